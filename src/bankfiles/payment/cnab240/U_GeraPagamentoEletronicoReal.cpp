/*
 * Produces the CNAB 240 payment file of bank 356. EscritorReal bundles the item checks and
 * GravaArquivoReal into a PaymentWriter, which ExecutaPagamentoEletronico runs. GravaArquivoReal
 * prepares the file header and a set of callbacks, then leaves the walk over lotes and items to
 * GravaLotesCNAB240. For an item, RegistrosItem picks the segments from the modality held in
 * Detalhe, whose sequence number it advances record by record. Checking and writing rely on the
 * same modality groups and the same bar code routine, so a change to either affects both.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoReal.h"

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteReal.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace cnab240 {
namespace {

namespace real = leiaute::real;
using layout::Record;
using remessa::CamposQuery;
using remessa::CompletaZerosEsquerdaSemAparar;
using remessa::FonteCampos;
using remessa::Primeiros;
using remessa::UmaDe;

const QString kBanco = QStringLiteral("356");

// The credits that A and B carry: account, cheque, DOC, salary card,
// savings, payment order, payment with authentication, TED.
bool grupoA(const QString& m)
{
    return UmaDe(m, {u"01", u"02", u"03", u"04", u"05", u"10", u"20", u"41", u"43", u"44"});
}
bool grupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool grupoN(const QString& m)
{
    return UmaDe(m, {u"16", u"17", u"18", u"19", u"22", u"23", u"24", u"25", u"26", u"27"});
}
// The modalities RegistrosItem can write. Its last branch sends whatever is left over to segments
// A and B, so this test in VerificaItemReal is what keeps an unknown code from going out as a
// credit. A new modality needs a place in a group here as well as a branch there.
bool temRegistro(const QString& m) { return grupoA(m) || grupoJ(m) || m == QStringLiteral("11") || grupoN(m); }

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t centavos(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }
TDateTime vencimento(const FonteCampos& item) { return item.Data("DATA_VENCIMENTO_SEM_FORMATO"); }
// The company's document number: the item's own number, which the bank's
// return carries back and the return reader reads as a number.
QString seuNumero(const FonteCampos& item) { return Primeiros(texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed(), 20); }

QString segmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    // The shared builder fills the record first and the bank's own values are set over it, so the
    // calls below have to stay after it.
    Record r = RegistroSegmentoA(real::segmentoA(), d, item, v);
    r.set("Câmara de compensação", Primeiros(texto(item, "CODIGO_COMPENSACAO"), 3));
    r.set("Seu número", seuNumero(item));
    // The payment date of segment A is the item's own due date, not the batch's payment date that
    // segment O uses.
    r.setDate("Data do pagamento", vencimento(item));
    r.set("Complemento do tipo de serviço", QString()).set("Finalidade do DOC/TED", QString());
    r.set("Tipo da conta", QString());
    return r.text();
}

QString segmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    Record r = RegistroSegmentoB(leiaute::segmentoBBradesco(), d, item, v);
    // Due date and document value are set to zero on this bank's segment B, while the fine still
    // comes from the item.
    r.setDate("Data de vencimento", 0);
    r.set("Valor do documento", std::int64_t(0));
    r.set("Valor da multa", centavos(item, "MULTA"));
    return r.text();
}

QString segmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    // Building the bar code can throw. VerificaItemReal makes the same call beforehand and turns
    // the exception into a rejection of the item.
    Record r = RegistroSegmentoJ(real::segmentoJ(), d, item, v, CodigoBarrasReal(item));
    r.setDate("Data de vencimento", vencimento(item));
    r.set("Seu número", seuNumero(item));
    r.set("Nosso número", Primeiros(texto(item, "NOSSO_NUMERO"), 20));
    r.set("Código da moeda", QString());
    return r.text();
}

QString segmentoO(const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroSegmentoO(leiaute::segmentoO(), d, item);
    r.setDate("Data de vencimento", vencimento(item));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Seu número", seuNumero(item));
    return r.text();
}

// Chooses the field table of segment N by tax. segmentoN sets fields by name on the record built
// from it, so the two must divide the modalities alike: a field named there has to exist in the
// table returned here.
const layout::RecordKind& tabelaN(const QString& m)
{
    if (m == QStringLiteral("16"))
        return leiaute::segmentoNDarf();
    if (m == QStringLiteral("17"))
        return leiaute::segmentoNGps();
    if (m == QStringLiteral("18"))
        return leiaute::segmentoNDarfSimples();
    if (UmaDe(m, {u"22", u"23", u"24"}))
        return leiaute::segmentoNGare();
    if (UmaDe(m, {u"25", u"26", u"27"}))
        return real::segmentoNVeiculo();
    // Of the codes in grupoN only "19" reaches this line.
    return real::segmentoNMunicipal();
}

// The amount paid (96-110) is VALOR_BRUTO, as the lote trailer and the
// batch count it; the tax's principal is the item value.
QString segmentoN(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    const QString& m = d.modalidade;
    // Modality "19" matches none of the branches below, so beyond what this shared start fills in
    // it gets just the company's number.
    Record r = RegistroInicioSegmentoN(tabelaN(m), d, item);
    r.set("Seu número", seuNumero(item));
    // One column serves several fields: its first eight characters are an assessment period, the
    // first six a month of reference, the first four a vehicle tax's base year.
    const QString exercicio = texto(item, "EXERCICIO");
    const std::int64_t valorItem = v.nominal();
    if (m == QStringLiteral("16")) {
        r.set("Período de apuração", Primeiros(exercicio, 8));
        // Cut to 17 first, then zero-filled on the left to 17, so that the result has exactly the
        // field's width: "12345" gets twelve zeros in front.
        r.set("Número de referência",
              CompletaZerosEsquerdaSemAparar(Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17), 17));
        r.set("Valor principal", valorItem);
        r.set("Valor da multa", centavos(item, "MULTA"));
        r.set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
        r.setDate("Data de vencimento", vencimento(item));
    } else if (m == QStringLiteral("17")) {
        r.set("Competência", Primeiros(exercicio, 6));
        r.set("Valor do tributo", valorItem);
        r.set("Valor de outras entidades", v.acrescimos);
    } else if (m == QStringLiteral("18")) {
        const std::int64_t receita = centavos(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        r.set("Período de apuração", Primeiros(exercicio, 8));
        r.set("Receita bruta acumulada", receita);
        // Refused before writing when the revenue is 0.
        if (const auto percentual = PercentualReceitaBruta(valorItem, receita))
            r.set("Percentual sobre a receita bruta", *percentual);
        r.set("Valor principal", valorItem);
        r.set("Valor da multa", centavos(item, "MULTA"));
        r.set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
    } else if (UmaDe(m, {u"22", u"23", u"24"})) {
        r.setDate("Data de vencimento", vencimento(item));
        r.set("Inscrição estadual", Primeiros(ApenasNumeros(texto(item, "INSCRICAO_ESTADUAL_TRIBUTO")), 12));
        r.set("Dívida ativa", Primeiros(ApenasNumeros(texto(item, "CODIGO_DIVIDA_ATIVA")), 13));
        r.set("Período de referência", Primeiros(exercicio, 6));
        r.set("Parcela ou notificação", Primeiros(ApenasNumeros(texto(item, "NUMERO_PARCELA_NOTIFICACAO")), 13));
        r.set("Valor da receita", valorItem);
        r.set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
        r.set("Valor da multa", centavos(item, "MULTA"));
    } else if (UmaDe(m, {u"25", u"26", u"27"})) {
        r.set("Ano base", Primeiros(exercicio, 4));
        r.set("Renavam", Primeiros(ApenasNumeros(texto(item, "RENAVAM")), 9));
        r.set("UF", Primeiros(texto(item, "UNIDADE_FEDERATIVA"), 2));
        r.set("Município", Primeiros(ApenasNumeros(texto(item, "CODIGO_MUNICIPIO")), 5));
        r.set("Placa", Primeiros(ApenasNumeros(texto(item, "PLACA")), 7));
        r.set("Opção de pagamento", Primeiros(texto(item, "NUMERO_PARCELA_NOTIFICACAO"), 1));
        // Licensing lets the payer withdraw the vehicle's document.
        if (m == QStringLiteral("26"))
            r.set("Opção de retirada do CRLV", QStringLiteral("1"));
    }
    return r.text();
}

void RegistrosItem(const FonteCampos& item, Detalhe& d, const ValoresItem& v,
                   const std::function<void(const QString&)>& detalhe)
{
    const QString& m = d.modalidade;
    // The number goes up before a record is built, and d is a reference, so the count runs on from
    // item to item. Starting from 0, two credits are numbered 1 and 2 for the first A and B, 3 and
    // 4 for the second.
    ++d.sequencia;
    if (grupoJ(m)) {
        detalhe(segmentoJ(d, item, v));
    } else if (m == QStringLiteral("11")) {
        detalhe(segmentoO(d, item));
        // The FGTS supplement is a record of its own and takes the next number, right after the O
        // it belongs to.
        if (item.Numero("PAGAMENTO_FGTS") == 1) {
            ++d.sequencia;
            detalhe(SegmentoWBradesco(d, item));
        }
    } else if (grupoN(m)) {
        detalhe(segmentoN(d, item, v));
    } else {
        // Reached by the codes of grupoA. B follows its A immediately, with the next sequence
        // number.
        detalhe(segmentoA(d, item, v));
        ++d.sequencia;
        detalhe(segmentoB(d, item, v));
    }
}

void GravaArquivoReal(PaymentRunContext& ctx)
{
    const CamposQuery parametro(ctx.F.Q_Parametro);
    HeaderArquivo header;
    header.codigoBanco = kBanco;
    header.nomeBanco = QStringLiteral("ABN AMRO REAL S.A.");
    header.numeroPagamento = ctx.F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString();
    header.versaoLeiaute = QStringLiteral("040");
    header.densidade = QStringLiteral("00000");
    header.convenio = ConvenioReal(parametro);

    EscritaCNAB240 escrita;
    escrita.tabelaHeaderLote = &real::headerLote();
    // The lote header differs by modality in its version, so that is worked out lote by lote,
    // while the agreement is the one of the file header. It is captured by value, which leaves the
    // callback independent of the local header.
    escrita.completaLote = [convenio = header.convenio](Lote& lote) {
        lote.versao = VersaoLoteReal(lote.modalidade);
        lote.convenio = convenio;
    };
    escrita.registrosItem = RegistrosItem;
    escrita.valoresItem = ValoresItemReal;
    escrita.confereTotal = true;
    GravaLotesCNAB240(ctx, header, escrita);
}

}  // namespace

QString VersaoLoteReal(const QString& modalidade)
{
    // Text that is not a number converts to 0 and so gets "030", as does an empty modality. "17"
    // gives 17 and "010"; "01" gives 1 and "030".
    const int m = modalidade.trimmed().toInt();
    const bool contasETributos = m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27);
    return contasETributos ? QStringLiteral("010") : QStringLiteral("030");
}

QString CodigoBarrasReal(const FonteCampos& item)
{
    // The due date passed here is the one segmentoJ prints, so a factor rebuilt from it agrees
    // with the record's due date field.
    return CompletaZerosEsquerdaSemAparar(CodigoBarrasSegmentoJ(item, vencimento(item)), 44);
}

QString ConvenioReal(const FonteCampos& parametro)
{
    // Both parts are cut and then zero-filled to a fixed width, which keeps the "PG" in place:
    // agency "123" and account "45678" give "0123", "0045678" and "PG", that is "01230045678PG".
    // An account longer than seven characters keeps its first seven.
    return CompletaZerosEsquerdaSemAparar(Primeiros(texto(parametro, "CODIGO_AGENCIA"), 4), 4)
           + CompletaZerosEsquerdaSemAparar(Primeiros(texto(parametro, "NUMERO_CONTA"), 7), 7) + QStringLiteral("PG");
}

ValoresItem ValoresItemReal(const FonteCampos& item, TDateTime dataPagamento)
{
    // Additions and deductions depend on the payment date, but the gross amount is read from
    // VALOR_BRUTO as stored and is not recomputed from them.
    const remessa::AcrescimosDescontos a = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
    ValoresItem v;
    v.bruto = centavos(item, "VALOR_BRUTO");
    v.acrescimos = a.acrescimos;
    v.deducoes = a.descontos;
    return v;
}

QStringList VerificaItemReal(const FonteCampos& item)
{
    // An empty list means the item is accepted. The checks do not stop at the first failure, so
    // one item can return several messages.
    QStringList rejeicoes;
    // An empty modality adds no message about missing records here; EscritorReal gives the run a
    // separate text for that case.
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    // What has no record here would be counted in the batch and marked
    // sent without reaching the bank.
    if (!m.isEmpty() && !temRegistro(m))
        rejeicoes << RejeicaoSemRegistro(m);
    if (grupoJ(m)) {
        // The catch keeps one item's bad due date from ending the whole validation: it becomes a
        // message like the others.
        try {
            const QString codigo = CodigoBarrasReal(item);
            if (codigo.size() != 44 || !layout::onlyDigits(codigo))
                rejeicoes << QStringLiteral("O código de barras deve ter 44 dígitos!");
        } catch (const Exception& e) {
            // A bar code rebuilt for a due date the factor cannot name.
            rejeicoes << e.Message();
        }
    }
    // Pairs with the revenue percentage in segmentoN, which is left unset when it cannot be
    // computed.
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    return rejeicoes;
}

const PaymentWriter& EscritorReal()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the run that uses it.
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7863*/");
        w.emptiesLogFirst = true;
        w.refusesEmptyFinalidadeDoc = true;
        w.missingModalityText = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        // VerificaItemReal judges one item; RejeitaCada adapts it to the form of check the run
        // expects.
        w.checkEveryItem = RejeitaCada(VerificaItemReal);
        w.writeRecords = GravaArquivoReal;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoReal", cnab240::EscritorReal(), F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

// The bank number repeats kBanco as an integer, so the two have to be changed together.
ZELVA_PAYMENT_EXPORT(real, 356, "", zelva::GeraPagamentoEletronicoReal)
