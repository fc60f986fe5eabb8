/*
 * Supplies the Bradesco side of the CNAB 240 payment file. The payment modality steers everything:
 * VerificaItemBradescoCNAB240 refuses items that lack data their modality needs, and RegistrosItem
 * picks the segments to write for an item. GravaArquivoBradescoCNAB240 fills in the file header
 * and hands RegistrosItem to GravaLotesCNAB240, which the other CNAB 240 code provides.
 * EscritorBradescoCNAB240 bundles check and writer for ExecutaPagamentoEletronico.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace cnab240 {
namespace {

using remessa::FonteCampos;
using remessa::UmaDe;
using remessa::Vazio;

const QString kBanco = QStringLiteral("237");

// These groups decide which segments an item gets. grupoTed is a part of grupoA, which adds 01, 02
// and 03.
bool grupoA(const QString& m) { return UmaDe(m, {u"01", u"02", u"03", u"41", u"43", u"44"}); }
bool grupoTed(const QString& m) { return UmaDe(m, {u"41", u"43", u"44"}); }
bool grupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool grupoN(const QString& m) { return UmaDe(m, {u"16", u"17", u"18", u"21", u"22", u"23", u"24"}); }
// Must accept the same modalities as the branches of RegistrosItem. A code added only here would
// pass the check and then produce no record.
bool temRegistro(const QString& m)
{
    return grupoA(m) || LotePix(m) || grupoJ(m) || m == QStringLiteral("11") || grupoN(m);
}

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

QString SegmentoABradesco(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    using remessa::CompletaZerosEsquerdaSemAparar;
    const QString& m = d.modalidade;
    // The shared function fills the record first; the calls below then replace the columns that
    // Bradesco wants otherwise, so they have to come after it.
    layout::Record r = RegistroSegmentoA(leiaute::segmentoABradesco(), d, item, v);
    r.set("Câmara de compensação", CamaraBradesco(m, texto(item, "CODIGO_BANCO_FORNECEDOR")));
    if (LotePix(m)) {
        // A PIX transfer names the payee by its key, in segment B.
        for (const char* campo : {"Banco do favorecido", "Agência do favorecido", "Dígito da agência do favorecido",
                                  "Conta do favorecido", "Dígito da conta do favorecido",
                                  "Dígito da agência/conta do favorecido"})
            r.set(campo, QString());
        r.set("Informação 2", texto(item, "INFORMACAO_PIX"));
    } else {
        r.set("Banco do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3));
        r.set("Agência do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_AGENCIA_FORNECEDOR"), 5));
        r.set("Conta do favorecido", CompletaZerosEsquerdaSemAparar(texto(item, "CONTA_CORRENTE"), 12));
    }
    const QString finalidade = texto(item, "FINALIDADE_DOC");
    // FINALIDADE_DOC lands in one of two columns: two wide for modality 03, five wide for 41, 43
    // and 44. For other modalities both stay empty.
    r.set("Complemento do tipo de serviço",
          m == QStringLiteral("03") ? CompletaZerosEsquerdaSemAparar(finalidade, 2) : QString());
    r.set("Finalidade do DOC/TED", grupoTed(m) ? CompletaZerosEsquerdaSemAparar(finalidade, 5) : QString());
    QString tipoConta;
    if (m == QStringLiteral("03") || grupoTed(m)) {
        const QString tipo = texto(item, "TIPO_CONTA_TITULO_PAGAR");
        // Account types 02 and 12 give "PP" and any other text, even none, gives "CC". Modalities
        // outside 03 and the TED group leave the column empty.
        tipoConta = tipo == QStringLiteral("02") || tipo == QStringLiteral("12") ? QStringLiteral("PP")
                                                                                 : QStringLiteral("CC");
    }
    r.set("Tipo da conta", tipoConta);
    return r.text();
}

void RegistrosItem(const FonteCampos& item, Detalhe& d, const ValoresItem& v,
                   const std::function<void(const QString&)>& detalhe)
{
    const QString& m = d.modalidade;
    // The sequence is raised before each record and kept in d, so numbering runs on from item to
    // item. Starting from 4, a PIX item gets A = 5, B = 6, J = 7 and J52 = 8, while a modality 01
    // item ends after A = 5 and B = 6.
    ++d.sequencia;
    if (grupoA(m) || LotePix(m)) {
        detalhe(SegmentoABradesco(d, item, v));
        ++d.sequencia;
        detalhe(LotePix(m) ? SegmentoBPix(d, item)
                           : RegistroSegmentoB(leiaute::segmentoBBradesco(), d, item, v).text());
        // Transfers are complete with segments A and B; a PIX item goes on to the J pair below.
        if (!LotePix(m))
            return;
        ++d.sequencia;
    }
    if (grupoJ(m) || LotePix(m)) {
        detalhe(SegmentoJ(d, item, v));
        ++d.sequencia;
        detalhe(SegmentoJ52(d, item));
    } else if (m == QStringLiteral("11")) {
        detalhe(SegmentoO(d, item));
        // The extra segment W follows segment O only for an FGTS payment and takes the next
        // number.
        if (item.Numero("PAGAMENTO_FGTS") == 1) {
            ++d.sequencia;
            detalhe(SegmentoWBradesco(d, item));
        }
    } else if (grupoN(m)) {
        detalhe(SegmentoN(d, item));
    }
}

void GravaArquivoBradescoCNAB240(PaymentRunContext& ctx)
{
    TQuery& Q_Pagamento = ctx.F.Q_Pagamento;
    HeaderArquivo header;
    header.codigoBanco = kBanco;
    header.nomeBanco = QStringLiteral("BANCO BRADESCO");
    header.numeroPagamento = Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString();
    header.versaoLeiaute = QStringLiteral("089");
    header.densidade = QStringLiteral("01600");
    header.pix = Q_Pagamento.FieldByName(QStringLiteral("REMESSA_PIX")).AsFloat() == 1;

    EscritaCNAB240 escrita;
    escrita.tabelaHeaderLote = &leiaute::headerLoteBradesco();
    // Sets what depends on the lote's own modality, so it works on the lote it is handed and not
    // on the file header.
    escrita.completaLote = [](Lote& lote) {
        lote.versao = VersaoLoteCNAB240(lote.modalidade, kBanco, QString());
        // Every lote is paid by debit to the account.
        lote.formaDebito = true;
    };
    escrita.registrosItem = RegistrosItem;
    GravaLotesCNAB240(ctx, header, escrita);
}

}  // namespace

// The order of the tests matters. PIX comes first, whatever the payee's bank; then a payee at
// Bradesco gives "000" even for a DOC or TED. So modality 03 gives "000" with bank 237 but "700"
// with bank 341, and modality 41 with bank 341 gives "018".
QString CamaraBradesco(const QString& modalidade, const QString& bancoFornecedor)
{
    if (LotePix(modalidade))
        return QStringLiteral("009");
    if (bancoFornecedor.trimmed() == kBanco)
        return QStringLiteral("000");
    if (modalidade == QStringLiteral("03"))
        return QStringLiteral("700");
    if (grupoTed(modalidade))
        return QStringLiteral("018");
    return QStringLiteral("000");
}

// Gathers all the reasons that apply instead of stopping at the first, so the user can mend an
// item in one go. An empty list accepts the item.
QStringList VerificaItemBradescoCNAB240(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    // The bank code is compared as text after trimming, so it must read exactly 237; a form with
    // extra zeros would count as another bank.
    const bool bradesco = texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed() == kBanco;
    // True as soon as one of the four account fields is missing.
    const bool semConta = Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")
                          || Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE");
    const QString verifiqueConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (UmaDe(m, {u"03", u"41", u"43", u"44", u"31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        rejeicoes << QStringLiteral("Código banco fornecedor incorreto!");
    // For modality 31 the account is asked for only when the payee's bank is Bradesco, as are the
    // carteira and Nosso Número below.
    if (m == QStringLiteral("31") && bradesco && semConta)
        rejeicoes << verifiqueConta;
    if (m == QStringLiteral("02")
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        rejeicoes << QStringLiteral("Verifique a Agencia e dígito da Agência!");
    if (UmaDe(m, {u"01", u"05"}) && semConta)
        rejeicoes << verifiqueConta;
    // Unlike the test before it, this one does not ask for the agency's check digit, and its
    // message leaves that digit out.
    if (UmaDe(m, {u"03", u"41", u"43", u"44"})
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE")
            || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (m == QStringLiteral("31") && bradesco && Vazio(item, "CARTEIRA"))
        rejeicoes << QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (m == QStringLiteral("31") && bradesco && Vazio(item, "NOSSO_NUMERO"))
        rejeicoes << QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (const auto numeroTitulo = remessa::RejeicaoNumeroTitulo(item))
        rejeicoes << *numeroTitulo;
    rejeicoes << remessa::RejeicoesCodigoBarras(item);
    // A boleto without its document value gets its bar code rebuilt, whose
    // due-date factor needs a due date the factor can name.
    if (grupoJ(m) && item.Valor("VALOR_DOCUMENTO") == Currency()) {
        // A trial run of the bar code, made only for the exception it may raise; the result is
        // dropped. The exception's text becomes a rejection of this item, where the same failure
        // during writing would break off the file.
        try {
            (void)CodigoBarrasSegmentoJ(item);
        } catch (const Exception& e) {
            rejeicoes << e.Message();
        }
    }

    // Modality 05 passes the account check above, yet this layout has no
    // record for it: refused here rather than counted into a file it is
    // not in.
    if (!m.isEmpty() && !temRegistro(m))
        rejeicoes << RejeicaoSemRegistro(m);
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    return rejeicoes;
}

const PaymentWriter& EscritorBradescoCNAB240()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7863*/");
        w.refusesEmptyFinalidadeDoc = true;
        // Adapts the list-returning check to the run, which takes its checks as callbacks.
        w.checkEveryItem = RejeitaCada(VerificaItemBradescoCNAB240);
        w.writeRecords = GravaArquivoBradescoCNAB240;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                            TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoBradescoCNAB240", cnab240::EscritorBradescoCNAB240(),
                               F_Enviar_Pagamento_Banco, F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

// Bank 237 with "CNAB 240" is also the pair that ValidaArquivoRemessa measures at 240 and checks
// as the Cnab240 family, so the name must stay the same in both places.
ZELVA_PAYMENT_EXPORT(bradescocnab240, 237, "CNAB 240", zelva::GeraPagamentoEletronicoBradescoCNAB240)
