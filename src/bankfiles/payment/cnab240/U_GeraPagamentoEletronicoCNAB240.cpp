#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "frame/layout/RecordKind.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {
namespace cnab240 {
namespace {

using remessa::CamposQuery;
using remessa::FonteCampos;
using remessa::UmaDe;
using remessa::Vazio;

// The modalities whose items this layout writes, and with which segments.
bool grupoA(const QString& m) { return UmaDe(m, {u"01", u"03", u"05", u"41", u"43"}); }
bool grupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool grupoN(const QString& m) { return UmaDe(m, {u"16", u"17", u"18"}); }
bool temRegistro(const QString& m) { return grupoA(m) || grupoJ(m) || m == QStringLiteral("11") || grupoN(m); }

// Every boleto and bill bar code is 44 digits.
bool CodigoDeBarras44(const QString& codigo)
{
    return codigo.size() == 44 && layout::onlyDigits(codigo);
}

// The credit and PIX lotes: layout "045" and the payment form "01".
bool grupoCredito(const QString& m)
{
    return UmaDe(m, {u"01", u"02", u"03", u"05", u"41", u"43", u"44", u"45", u"47"});
}

}  // namespace

QString VersaoLoteCNAB240(const QString& modalidade, const QString& codigoBanco, const QString& versaoLeiauteArquivo)
{
    if (grupoCredito(modalidade))
        return codigoBanco.trimmed().toInt() == 41 ? versaoLeiauteArquivo : QStringLiteral("045");
    if (grupoJ(modalidade))
        return QStringLiteral("040");
    if (UmaDe(modalidade, {u"11", u"16", u"17", u"18", u"21", u"22", u"23", u"24"}))
        return QStringLiteral("012");
    return {};
}

QStringList VerificaItemCNAB240(const FonteCampos& item, const FonteCampos& parametro)
{
    QStringList rejeicoes;
    const QString modalidade = item.Texto("MODALIDADE_PAGAMENTO").trimmed();
    const QString bancoFornecedor = item.Texto("CODIGO_BANCO_FORNECEDOR").trimmed();

    if (UmaDe(modalidade, {u"01", u"03", u"05", u"41", u"43", u"30", u"31"}) && bancoFornecedor.isEmpty())
        rejeicoes << QStringLiteral("Código banco fornecedor incorreto!");
    if (modalidade == QStringLiteral("02")
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        rejeicoes << QStringLiteral("Verifique a Agencia e dígito da Agência!");
    if (grupoA(modalidade)
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")
            || Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << QStringLiteral(
            "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (modalidade == QStringLiteral("31") && bancoFornecedor.toInt() == 237 && Vazio(item, "CARTEIRA"))
        rejeicoes << QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    rejeicoes << remessa::RejeicoesCodigoBarras(item);
    if (const auto numeroTitulo = remessa::RejeicaoNumeroTitulo(item))
        rejeicoes << *numeroTitulo;
    if (Vazio(parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || Vazio(parametro, "DENSIDADE_GRAVACAO_PAGFOR"))
        rejeicoes << QStringLiteral(
                         "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão "
                         "preenchidos corretamente no Cadastro do Banco ")
                         + parametro.Texto("CODIGO_BANCO");

    // What the segments write must be whole, or the bank reads another
    // bill: a due date, a free field of 25 characters, a bar code of 44
    // digits.
    const QString semVencimento = QStringLiteral("A data de vencimento não está preenchida: o arquivo a exige!");
    const QString barrasErrado = QStringLiteral("O código de barras deve ter 44 dígitos!");
    if (grupoJ(modalidade)) {
        if (item.Data("DATA_VENCIMENTO_ORIGINAL") == 0)
            rejeicoes << semVencimento;
        if (item.Texto("CAMPO_LIVRE").trimmed().size() != 25) {
            rejeicoes << QStringLiteral("O campo livre do código de barras deve ter 25 caracteres!");
        } else {
            try {
                if (!CodigoDeBarras44(CodigoBarrasSegmentoJ(item)))
                    rejeicoes << barrasErrado;
            } catch (const Exception& e) {
                // The due date outside the factor's period, in its own words.
                if (item.Data("DATA_VENCIMENTO_ORIGINAL") != 0)
                    rejeicoes << e.Message();
            }
        }
    }
    if (modalidade == QStringLiteral("11")) {
        if (!CodigoDeBarras44(item.Texto("CODIGO_BARRA_BOLETO").trimmed()))
            rejeicoes << barrasErrado;
        if (item.Data("DATA_VENCIMENTO_BOLETO") == 0)
            rejeicoes << semVencimento;
    }
    if (modalidade == QStringLiteral("16") && item.Data("DATA_VENCIMENTO_SEM_FORMATO") == 0)
        rejeicoes << semVencimento;

    // An item of a modality this layout has no record for would be counted
    // and marked sent without being in the file.
    if (!modalidade.isEmpty() && !temRegistro(modalidade))
        rejeicoes << RejeicaoSemRegistro(modalidade);
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    return rejeicoes;
}

QString RejeicaoSemRegistro(const QString& modalidade)
{
    return QStringLiteral("A modalidade de pagamento ") + modalidade
           + QStringLiteral(" não tem registro no arquivo CNAB 240!");
}

std::optional<QString> RejeicaoReceitaBruta(const FonteCampos& item)
{
    // The DARF Simples carries the payment's share of the gross revenue.
    if (item.Texto("MODALIDADE_PAGAMENTO").trimmed() == QStringLiteral("18")
        && item.Valor("VALOR_RECEITA_BRUTA_ACUMULADA").cents() == 0)
        return QStringLiteral("Para a modalidade de pagamento 18, a receita bruta acumulada não pode ser zero!");
    return std::nullopt;
}

int AbreLotes(TF_Enviar_Pagamento_Banco& F)
{
    TQuery& Q_Lote = F.Q_Lote;
    Q_Lote.Close();
    Q_Lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetAsFloat(F.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat());
    Q_Lote.Open();
    return Q_Lote.IsEmpty() ? 0 : Q_Lote.FieldByName(QStringLiteral("QTDE_LOTES")).AsInteger();
}

Lote LoteCorrente(TF_Enviar_Pagamento_Banco& F, const QString& codigoBanco)
{
    Lote lote;
    lote.codigoBanco = codigoBanco;
    lote.numero = F.Q_Lote.FieldByName(QStringLiteral("NUMERO_LOTE")).AsInteger();
    lote.finalidadeDoc = F.Q_Lote.FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString();
    lote.modalidade = F.Q_Lote.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    return lote;
}

void GravaLotesCNAB240(PaymentRunContext& ctx, HeaderArquivo header, const EscritaCNAB240& escrita)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const CamposQuery parametro(F.Q_Parametro);
    const CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();

    S.QuantidadeRegistros = 0;
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;
    if (escrita.confereTotal) {
        // Q_Arquivo still holds the validation pass's items: the batch total.
        F.Q_Arquivo.First();
        S.ValorTotalPagamento = F.Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    }

    const auto grava = [&ctx](const QString& registro) {
        ctx.GravaLinha(registro);
        ctx.S.QuantidadeRegistros += 1;
    };
    const auto gravaControle = [&](const QString& registro) {
        grava(registro);
        S.QuantidadeRegistrosControle += 1;
    };

    const int quantidadeLotes = AbreLotes(F);
    // Written even when the batch has no lote, so that the file is a whole
    // file of no payments rather than a trailer alone.
    header.gravacao = ctx.DataServidor();
    gravaControle(escrita.headerArquivo ? escrita.headerArquivo(parametro, header)
                                        : RegistroHeaderArquivo(parametro, header));

    TQuery& Q_Lote = F.Q_Lote;
    for (Q_Lote.First(); !Q_Lote.Eof(); Q_Lote.Next()) {
        Lote lote = LoteCorrente(F, header.codigoBanco);
        escrita.completaLote(lote);
        gravaControle(RegistroHeaderLote(*escrita.tabelaHeaderLote, parametro, lote));
        int registrosLote = 2;  // the header and, ahead, the trailer
        std::int64_t valorLote = 0;

        Detalhe d;
        d.codigoBanco = header.codigoBanco;
        d.lote = lote.numero;
        d.modalidade = lote.modalidade;
        d.dataPagamento = dataPagamento;
        // Each record of an item takes the next number of the lote.
        const std::function<void(const QString&)> detalhe = [&](const QString& registro) {
            grava(registro);
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
            ++registrosLote;
        };
        // The items of the lote, from the items query the run has read.
        for (const int linha : ctx.LinhasDoLote(lote.modalidade, lote.finalidadeDoc)) {
            F.Q_Arquivo.SetRecNo(linha);
            const ValoresItem v = escrita.valoresItem ? escrita.valoresItem(item, dataPagamento)
                                                      : ValoresItemCNAB240(item, dataPagamento);
            escrita.registrosItem(item, d, v, detalhe);
            valorLote += v.bruto;
            if (escrita.confereTotal)
                S.ValorTotalArquivo += Currency::fromCents(v.bruto);
        }
        gravaControle(escrita.trailerLote
                          ? escrita.trailerLote(lote, registrosLote, valorLote)
                          : RegistroTrailerLote(header.codigoBanco, lote.numero, registrosLote, valorLote));
    }

    S.QuantidadeRegistros += 1;
    S.QuantidadeRegistrosControle += 1;
    ctx.GravaLinha(RegistroTrailerArquivo(header.codigoBanco, quantidadeLotes, S.QuantidadeRegistros));
}

void GravaArquivoCNAB240(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    const CamposQuery parametro(F.Q_Parametro);
    const QString codigoBanco = parametro.Texto("CODIGO_BANCO");
    const QString versaoArquivo = parametro.Texto("VERSAO_LEIAUTE_ARQUIVO_PAGFOR");

    HeaderArquivo header;
    header.codigoBanco = codigoBanco;
    header.nomeBanco = parametro.Texto("BANCO");
    header.numeroPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString();
    header.versaoLeiaute = versaoArquivo;
    header.densidade = parametro.Texto("DENSIDADE_GRAVACAO_PAGFOR");
    header.pix = F.Q_Pagamento.FieldByName(QStringLiteral("REMESSA_PIX")).AsFloat() == 1;

    EscritaCNAB240 escrita;
    escrita.completaLote = [&](Lote& lote) {
        lote.versao = VersaoLoteCNAB240(lote.modalidade, codigoBanco, versaoArquivo);
        lote.formaDebito = grupoCredito(lote.modalidade);
    };
    escrita.registrosItem = [&F](const FonteCampos& item, Detalhe& d, const ValoresItem& v,
                                 const std::function<void(const QString&)>& detalhe) {
        ++d.sequencia;
        if (grupoA(d.modalidade)) {
            detalhe(SegmentoA(d, item, v));
            ++d.sequencia;
            detalhe(SegmentoB(d, item, v));
        } else if (grupoJ(d.modalidade)) {
            detalhe(SegmentoJ(d, item, v));
            ++d.sequencia;
            detalhe(SegmentoJ52(d, item));
        } else if (d.modalidade == QStringLiteral("11")) {
            detalhe(SegmentoO(d, item));
            if (item.Numero("PAGAMENTO_FGTS") == 1) {
                ++d.sequencia;
                Detalhe w = d;
                w.codigoBanco = F.Q_Pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
                detalhe(SegmentoW(w, item));
            }
        } else if (grupoN(d.modalidade)) {
            detalhe(SegmentoN(d, item));
        }
    };
    GravaLotesCNAB240(ctx, header, escrita);
}

const PaymentWriter& EscritorCNAB240()
{
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7863*/");
        w.refusesEmptyFinalidadeDoc = true;
        // An account without parameters reads as one without version and
        // density; the run then also asks for its directory.
        w.checkEveryItem = RejeitaCada(VerificaItemCNAB240);
        w.writeRecords = GravaArquivoCNAB240;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240
}  // namespace zelva

namespace zelva {

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                    TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoCNAB240", cnab240::EscritorCNAB240(), F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(cnab240, 0, "CNAB 240", zelva::GeraPagamentoEletronicoCNAB240)
