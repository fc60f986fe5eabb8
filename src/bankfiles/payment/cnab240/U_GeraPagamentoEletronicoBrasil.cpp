#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBrasil.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteBrasil.h"
#include "bankfiles/records/cnab240/Cnab240RegistrosBrasil.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace cnab240 {
namespace {

using remessa::CamposQuery;
using remessa::FonteCampos;

const QString kBanco = QStringLiteral("001");

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

void RegistrosItem(const QString& bancoPagador, const FonteCampos& item, Detalhe& d, const ValoresItem& v,
                   const std::function<void(const QString&)>& detalhe)
{
    const QString& m = d.modalidade;
    ++d.sequencia;
    if (brasil::GrupoA(m)) {
        detalhe(brasil::SegmentoA(d, item, v));
        ++d.sequencia;
        detalhe(brasil::SegmentoB(d, item, v));
    } else if (brasil::GrupoJ(m)) {
        detalhe(brasil::SegmentoJ(d, item, v));
        ++d.sequencia;
        detalhe(brasil::SegmentoJ52(d, item, bancoPagador));
    } else if (m == QStringLiteral("11")) {
        detalhe(brasil::SegmentoO(d, item));
        if (item.Numero("PAGAMENTO_FGTS") == 1) {
            ++d.sequencia;
            detalhe(brasil::SegmentoW(d, item));
        }
    } else if (brasil::GrupoN(m)) {
        detalhe(brasil::SegmentoN(d, item));
    }
}

void GravaArquivoBrasil(PaymentRunContext& ctx)
{
    const CamposQuery parametro(ctx.F.Q_Parametro);
    HeaderArquivo header;
    header.codigoBanco = kBanco;
    header.nomeBanco = QStringLiteral("BANCO DO BRASIL");
    header.numeroPagamento = ctx.F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString();
    header.versaoLeiaute = QStringLiteral("030");
    header.densidade = QStringLiteral("00000");

    const QString bancoPagador = texto(parametro, "CODIGO_BANCO");
    EscritaCNAB240 escrita;
    escrita.tabelaHeaderLote = &leiaute::brasil::headerLote();
    escrita.completaLote = [](Lote& lote) { lote.versao = QStringLiteral("020"); };
    escrita.headerArquivo = brasil::HeaderArquivo;
    escrita.trailerLote = brasil::TrailerLote;
    escrita.registrosItem = [&bancoPagador](const FonteCampos& item, Detalhe& d, const ValoresItem& v,
                                            const std::function<void(const QString&)>& detalhe) {
        RegistrosItem(bancoPagador, item, d, v, detalhe);
    };
    GravaLotesCNAB240(ctx, header, escrita);
}

}  // namespace

QStringList VerificaTituloBrasil(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    const QString servico = texto(item, "FINALIDADE_DOC").trimmed();
    if (m == QStringLiteral("04") && servico != QStringLiteral("30"))
        rejeicoes << QStringLiteral(
            "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
    if (m == QStringLiteral("05") && servico == QStringLiteral("20"))
        rejeicoes << QStringLiteral(
            "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
    if (brasil::GrupoJ(m)) {
        if (servico != QStringLiteral("98"))
            rejeicoes << QStringLiteral(
                "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
        else if (texto(item, "CAMPO_LIVRE").isEmpty())
            rejeicoes << QStringLiteral(
                "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    }
    return rejeicoes;
}

QStringList VerificaItemBrasil(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    // An item of a modality this layout has no record for would be counted
    // in its lote and marked sent without being in the file.
    if (!m.isEmpty() && !brasil::TemRegistro(m))
        rejeicoes << RejeicaoSemRegistro(m);
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    // A boleto without its document value gets its bar code rebuilt, whose
    // due-date factor needs a due date the factor can name.
    if (brasil::GrupoJ(m) && item.Valor("VALOR_DOCUMENTO") == Currency()) {
        try {
            (void)CodigoBarrasSegmentoJ(item, item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
        } catch (const Exception& e) {
            rejeicoes << e.Message();
        }
    }
    return rejeicoes;
}

const PaymentWriter& EscritorBrasil()
{
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7863*/");
        w.refusesEmptyFinalidadeDoc = true;
        w.checkTitleItem = RejeitaCada(VerificaTituloBrasil);
        w.checkEveryItem = RejeitaCada(VerificaItemBrasil);
        w.writeRecords = GravaArquivoBrasil;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                   TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoBrasil", cnab240::EscritorBrasil(), F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(brasil, 1, "", zelva::GeraPagamentoEletronicoBrasil)
