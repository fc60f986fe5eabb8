/*
 * Checks a payment batch and writes it as an Itau CNAB 240 file. The entry point at the end hands
 * EscritorItau's item checks and record writer to ExecutaPagamentoEletronico. GravaArquivoItau
 * then walks the lotes, and the grupo predicates decide which segment builders run for a modality
 * and in what order. The builders read whatever row Q_Arquivo stands on, so the row has to be
 * positioned before they are called. The amount paid is worked out once per item and feeds both
 * the segments and the running totals, which is what keeps the trailers in step with the details.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.h"

#include <cmath>
#include <functional>
#include <vector>

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteItau.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "bankfiles/records/cnab240/Cnab240TituloItem.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"

namespace zelva {
namespace cnab240 {
namespace {

namespace itau = leiaute::itau;
using layout::Record;
using remessa::Caractere;
using remessa::CamposQuery;
using remessa::FonteCampos;
using remessa::Primeiros;
using remessa::TipoPessoa;
using remessa::UmaDe;
using remessa::Vazio;

const QString kBanco = QStringLiteral("341");

// These modalities are written as segment A followed by B. The PIX modalities take the same path
// but are recognised by LotePix, so callers test both.
bool grupoA(const QString& m)
{
    return UmaDe(m, {u"01", u"02", u"03", u"05", u"06", u"07", u"10", u"41", u"43", u"60"});
}
bool grupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool grupoO(const QString& m) { return ModalidadeLinhaDigitavel(m); }
// Each modality listed here needs its own case in segmentoN: one added without it would get the
// IPVA record kind and then fall through to the fields of 18.
bool grupoN(const QString& m) { return UmaDe(m, {u"16", u"17", u"18", u"22", u"25", u"27"}); }
// Shared by VerificaItemItau, which refuses an item, and by the writing loop, which skips it. The
// loop's last branch treats whatever is not A, PIX, J or O as a tax, and that holds only because
// this test has run first.
bool temRegistro(const QString& m)
{
    return grupoA(m) || LotePix(m) || grupoJ(m) || grupoO(m) || grupoN(m);
}

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
// Amounts are handled as whole cents, so sums are exact: 150.00 is 15000.
std::int64_t centavos(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }
// "02" is written as 2.
QString comoNumero(const QString& t) { return QString::number(t.trimmed().toLongLong()); }
// The company's reference: the item's own number, which the return carries back.
QString seuNumero(const FonteCampos& item) { return texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed(); }

// Fills the company fields that the file header and the lote header have in common, so both
// layouts must keep these field names.
void empresa(Record& r, const FonteCampos& p)
{
    r.set("Tipo de inscrição da empresa", comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    // Punctuation is dropped before the cut; otherwise it would use up some of the 14 positions
    // and the last digits would be lost.
    r.set("CNPJ da empresa", Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    r.set("Agência", Primeiros(texto(p, "CODIGO_AGENCIA"), 5));
    r.set("Conta corrente", Primeiros(texto(p, "NUMERO_CONTA"), 12));
    r.set("Dígito da conta", Caractere(texto(p, "DIGITO_CONTA"), 1));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
}

QString headerArquivo(const FonteCampos& p, TDateTime gravacao)
{
    Record r(itau::headerArquivo());
    r.set("Banco", kBanco);
    empresa(r, p);
    // Date and time come from the same instant, so they cannot fall on either side of midnight.
    r.setDate("Data de geração", gravacao).setDate("Hora de geração", gravacao);
    return r.text();
}

QString headerLote(const FonteCampos& p, const Lote& lote)
{
    Record r(itau::headerLote());
    r.set("Banco", kBanco).set("Lote", lote.numero);
    // The pair that defines a lote: its service type and its modality.
    r.set("Tipo de serviço", lote.finalidadeDoc).set("Forma de lançamento", lote.modalidade);
    empresa(r, p);
    EnderecoEmpresa(r, p);
    return r.text();
}

QString segmentoA(const Detalhe& d, const FonteCampos& item, const ValoresTitulo& v)
{
    Record r = RegistroInicioDetalhe(itau::segmentoA(), d, item);
    r.set("Câmara e conta do favorecido", ContaFavorecidoItau(d.modalidade, item));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.set("Seu número", seuNumero(item));
    // The date here is the item's own; segments J, O and N take the batch's date from the Detalhe
    // instead.
    r.setDate("Data do pagamento", item.Data("DATA_PAGAMENTO_SEM_FORMATO"));
    if (LotePix(d.modalidade))
        r.set("Informação PIX", texto(item, "CODIGO_ISPB") + QStringLiteral("0400000"));
    r.set("Valor do pagamento", v.bruto);
    r.set("CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    return r.text();
}

// GravaSegmentoB: the payee's address, and its PIX key or e-mail.
QString segmentoB(const Detalhe& d, const FonteCampos& item)
{
    // Only 45 carries its key in this segment. 47 gets the e-mail here, and its key goes into the
    // J-52 that follows.
    const bool chave = d.modalidade == QStringLiteral("45");
    Record r = RegistroInicioDetalhe(itau::segmentoB(), d, item);
    if (chave)
        r.set("Tipo de chave", texto(item, "TIPO_CHAVE"));
    r.set("Tipo de inscrição do favorecido", TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    // Segment B is also written after the J and J-52 of a bill, so the payee fields are filled for
    // those items too.
    r.set("CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Bairro", Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15));
    r.set("Cidade", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20));
    r.set("CEP", Primeiros(FormataNumero8(texto(item, "CEP_FORNECEDOR")), 8));
    r.set("UF", texto(item, "UF_FORNECEDOR"));
    // A PIX key goes as the payee registered it: an e-mail or random key
    // upper-cased is another key.
    r.set("E-mail ou chave PIX", chave ? texto(item, "CHAVE_PIX")
                                       : Primeiros(layout::toBankAlphabet(texto(item, "EMAIL_FORNECEDOR")), 100));
    return r.text();
}

// The bar code from the parts the modality keeps; 44 digits when whole.
QString codigoBarras(const FonteCampos& item)
{
    using remessa::CompletaZerosEsquerdaSemAparar;
    // The widths add up to 44: bank 3, the fixed 9, check digit 1, due factor 4, amount 10, free
    // field 25. With bank 341, digit 5, factor 1000 and 150.00, the code starts 341 9 5 1000
    // 0000015000. Numeric parts are padded but not cut, so an overlong one makes the code longer
    // than 44, and a short free field is filled with spaces. Both show up in the length and digit
    // tests of VerificaItemItau.
    return CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3) + QStringLiteral("9")
           + CompletaZerosEsquerdaSemAparar(Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1), 1)
           + CompletaZerosEsquerdaSemAparar(texto(item, "FATOR_VENCIMENTO"), 4)
           + CompletaZerosEsquerdaSemAparar(QString::number(centavos(item, "VALOR_DOCUMENTO")), 10)
           + remessa::CompletaEspacosDireita(layout::toBankAlphabet(texto(item, "CAMPO_LIVRE")), 25);
}

QString segmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresTitulo& v)
{
    // The PIX case is modality 47, whose J comes after its A and B. It has no bar code, so the
    // field is filled with 44 zeros and the title's value is the amount paid.
    const bool pix = LotePix(d.modalidade);
    Record r = RegistroInicioDetalhe(itau::segmentoJ(), d, item);
    r.set("Código de barras", pix ? QString(44, u'0') : codigoBarras(item));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    // The title's face value beside what is paid: the bank pays the amount
    // due, the sum that the batch and the lote trailer add.
    r.set("Valor do título", pix ? v.bruto : v.titulo());
    r.set("Valor do desconto", v.deducoes());
    // Fine and late interest share one field: 2.00 and 1.35 are written as 335 cents.
    r.set("Valor da mora", centavos(item, "MULTA") + centavos(item, "VALOR_MORA"));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", v.bruto);
    r.set("Seu número", Primeiros(seuNumero(item), 20));
    return r.text();
}

// Completes the J before it with the parties to the payment. The two record kinds share the payer
// and the payee and differ in the fields after them: QR code and key for PIX, the sacador for a
// bill.
QString segmentoJ52(const Detalhe& d, const FonteCampos& item)
{
    const bool pix = LotePix(d.modalidade);
    Record r = RegistroInicioDetalhe(pix ? itau::segmentoJ52Pix() : itau::segmentoJ52(), d, item);
    r.set("Tipo de inscrição do pagador", TipoPessoa(texto(item, "TIPO_PESSOA_PAGADOR")));
    // The document fields of this record are 15 wide, against 14 in segments A and B.
    r.set("CNPJ/CPF do pagador", Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_PAGADOR")), 15));
    r.set("Nome do pagador", Primeiros(texto(item, "RAZAO_SOCIAL_PAGADOR"), 40));
    r.set("Tipo de inscrição do beneficiário", TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ/CPF do beneficiário", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 15));
    r.set("Nome do beneficiário", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 40));
    if (pix) {
        r.set("QR code PIX", texto(item, "PIX_QRCODE")).set("Chave PIX", texto(item, "CHAVE_PIX"));
    } else {
        r.set("Tipo de inscrição do sacador", TipoPessoa(texto(item, "TIPO_PESSOA_SACADOR")));
        r.set("CNPJ/CPF do sacador", Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_SACADOR")), 15));
        r.set("Nome do sacador", Primeiros(texto(item, "RAZAO_SOCIAL_SACADOR"), 40));
    }
    return r.text();
}

QString segmentoO(const Detalhe& d, const FonteCampos& item, const ValoresTitulo& v)
{
    Record r = RegistroInicioDetalhe(itau::segmentoO(), d, item);
    r.set("Linha digitável", Primeiros(texto(item, "LINHA_DIGITAVEL_BOLETO"), 48));
    r.set("Nome do contribuinte", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    // The currency quantity repeats the amount to pay, and trailerLote does the same with the
    // lote's sum.
    r.set("Quantidade da moeda", v.bruto).set("Valor a pagar", v.bruto);
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Seu número", seuNumero(item));
    return r.text();
}

// Picks the record kind by modality, fills the fields common to the taxes, then those of the one
// tax. 17, the pair 25 and 27, and 22 each return early; 16 and 18 share the code below them until
// 16 returns. The order matters, since a later block assumes the earlier modalities are gone.
QString segmentoN(const Detalhe& d, const FonteCampos& item, const ValoresTitulo& v)
{
    const QString& m = d.modalidade;
    const layout::RecordKind& kind = m == QStringLiteral("17")   ? itau::segmentoNGps()
                                     : m == QStringLiteral("16") ? itau::segmentoNDarf()
                                     : m == QStringLiteral("18") ? itau::segmentoNDarfSimples()
                                     : m == QStringLiteral("22") ? itau::segmentoNGare()
                                                                 : itau::segmentoNIpva();
    Record r = RegistroInicioDetalhe(kind, d, item);
    const QString contribuinte = Primeiros(ApenasNumeros(texto(item, "ID_CONTRIBUINTE")), 14);
    // One source field with several widths: cut to 6 for 17 and 22, to 4 for 25 and 27, and to 8
    // for 16 and 18.
    const QString exercicio = texto(item, "EXERCICIO");
    r.set("Identificação do contribuinte", contribuinte);
    r.set("Nome do contribuinte", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.set("Seu número", seuNumero(item));
    r.setDate("Data do pagamento", d.dataPagamento);
    if (m == QStringLiteral("17")) {
        r.set("Código de pagamento", Primeiros(texto(item, "CODIGO_PARAMETRO_PAG_INSS"), 4));
        r.set("Competência", Primeiros(exercicio, 6));
        r.set("Valor do INSS", v.bruto).set("Valor de outras entidades", v.acrescimos());
        r.set("Valor arrecadado", v.bruto);
        return r.text();
    }
    // Both modalities use the same record kind and are told apart by the tax identification, 07 or
    // 08.
    if (m == QStringLiteral("25") || m == QStringLiteral("27")) {
        r.set("Identificação do tributo", m == QStringLiteral("25") ? QStringLiteral("07") : QStringLiteral("08"));
        r.set("Tipo de contribuinte", Primeiros(texto(item, "TIPO_CONTRIBUINTE"), 1));
        r.set("Ano base", Primeiros(exercicio, 4));
        r.set("Renavam", Primeiros(ApenasNumeros(texto(item, "RENAVAM")), 9));
        r.set("UF", Primeiros(texto(item, "UNIDADE_FEDERATIVA"), 2));
        r.set("Município", Primeiros(ApenasNumeros(texto(item, "CODIGO_MUNICIPIO")), 5));
        r.set("Placa", Primeiros(ApenasNumeros(texto(item, "PLACA")), 7));
        r.set("Opção de pagamento", Primeiros(texto(item, "NUMERO_PARCELA_NOTIFICACAO"), 1));
        r.set("Valor do tributo", v.titulo()).set("Valor do desconto", v.deducoes());
        r.set("Valor do pagamento", v.bruto);
        r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
        return r.text();
    }
    // Only 16, 18 and 22 get this far.
    r.set("Código da receita", Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 4));
    r.set("Tipo de contribuinte", Primeiros(texto(item, "TIPO_CONTRIBUINTE"), 1));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    if (m == QStringLiteral("22")) {
        r.set("Inscrição estadual", Primeiros(ApenasNumeros(texto(item, "INSCRICAO_ESTADUAL_TRIBUTO")), 12));
        r.set("Dívida ativa", Primeiros(ApenasNumeros(texto(item, "CODIGO_DIVIDA_ATIVA")), 13));
        r.set("Período de referência", Primeiros(exercicio, 6));
        r.set("Parcela ou notificação", Primeiros(ApenasNumeros(texto(item, "NUMERO_PARCELA_NOTIFICACAO")), 13));
        r.set("Valor da receita", v.bruto).set("Valor dos juros", centavos(item, "VALOR_MORA"));
        r.set("Valor da multa", centavos(item, "MULTA")).set("Valor do pagamento", v.bruto);
        return r.text();
    }
    // Only 16 and 18 are left, and the period keeps up to 8 characters.
    r.set("Período de apuração", Primeiros(exercicio, 8));
    r.set("Valor principal", v.bruto).set("Valor total", v.bruto);
    if (m == QStringLiteral("16")) {
        r.set("Número de referência", Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17));
        r.set("Valor dos juros e encargos", v.acrescimos());
        return r.text();
    }
    // From here on the item is an 18. The accumulated revenue is written and also enters the
    // percentage below, so both come from one reading.
    const std::int64_t receita = centavos(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
    r.set("Receita bruta acumulada", receita);
    // Refused before writing when the revenue is 0.
    r.setUnfilled("Percentual sobre a receita bruta",
                  remessa::CompletaZerosEsquerdaSemAparar(QString::number(PercentualReceitaBruta(v.titulo(), receita).value_or(0)), 4));
    r.set("Valor da multa", centavos(item, "MULTA")).set("Valor dos juros e encargos", centavos(item, "VALOR_MORA"));
    return r.text();
}

// Follows each segment N. The address goes out for every tax, while phone, additions and fees are
// filled for 22 alone.
QString segmentoBTributo(const Detalhe& d, const FonteCampos& item, const ValoresTitulo& v)
{
    Record r = RegistroInicioDetalhe(itau::segmentoBTributo(), d, item);
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Bairro", Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15));
    r.set("Cidade", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20));
    r.set("CEP", Primeiros(FormataNumero8(texto(item, "CEP_FORNECEDOR")), 8));
    r.set("UF", texto(item, "UF_FORNECEDOR"));
    if (d.modalidade == QStringLiteral("22")) {
        // Reduced to digits first, so that brackets and dashes do not take any of the 11
        // positions.
        r.set("Telefone", layout::toBankAlphabet(Primeiros(ApenasNumeros(texto(item, "FONE_FORNECEDOR")), 11)));
        r.set("Valor dos acréscimos", v.acrescimos());
        r.set("Valor dos honorários", centavos(item, "VALOR_HONORARIO"));
    }
    return r.text();
}

// The lote trailer's form: the kind of the lote's items, kept from lote to
// lote for a lote that wrote none.
enum class Forma { AJ, O, Gps, Ipva, Tributo };

// 17, 25 and 27 also belong to grupoN, so they are tested before it; with the order reversed they
// would get the general tax form. A, PIX and J modalities end in the last return.
Forma formaDoLote(const QString& m)
{
    if (grupoO(m))
        return Forma::O;
    if (m == QStringLiteral("17"))
        return Forma::Gps;
    if (m == QStringLiteral("25") || m == QStringLiteral("27"))
        return Forma::Ipva;
    if (grupoN(m))
        return Forma::Tributo;
    return Forma::AJ;
}

// Counters of a single lote, created anew for each one, with amounts in cents. The record count
// includes the lote's header and trailer: two bills at three segments each give 1 + 1 + 6 = 8.
struct TotaisLote {
    int registros = 1;  // the trailer, counted ahead
    std::int64_t valor = 0;
    std::int64_t acrescimos = 0;
    std::int64_t descontoIpva = 0;
};

QString trailerLote(int numero, Forma forma, const TotaisLote& t)
{
    // The three tax forms share one trailer layout, which has three more sums than the A and J
    // one.
    const bool n = forma == Forma::Gps || forma == Forma::Ipva || forma == Forma::Tributo;
    Record r(n ? itau::trailerLoteN() : forma == Forma::O ? itau::trailerLoteO() : itau::trailerLoteAJ());
    r.set("Banco", kBanco).set("Lote", numero).set("Quantidade de registros do lote", t.registros);
    r.set("Somatória dos valores", t.valor);
    if (forma == Forma::O)
        r.set("Somatória de quantidade de moedas", t.valor);
    if (n) {
        // The meaning of this sum depends on the form: discounts for IPVA, the lote's value for
        // GPS and 0 for the other taxes.
        r.set("Segunda somatória", forma == Forma::Ipva ? t.descontoIpva : forma == Forma::Gps ? t.valor : 0);
        r.set("Somatória dos acréscimos", t.acrescimos);
        r.set("Somatória arrecadada", t.valor);
    }
    return r.text();
}

// Writes the records in file order and keeps three levels of counts as it goes: the lote's in
// TotaisLote, the file's on the password form, and the detail count in the run's state. Each count
// is raised together with its line, so a new record must go through grava or registro to be
// counted.
void GravaArquivoItau(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const CamposQuery parametro(F.Q_Parametro);
    const CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();
    // The time of day is cut off, leaving a whole day to compute the item's values with: 45000.75
    // becomes 45000.
    const TDateTime hoje = std::trunc(ctx.DataServidor());

    // Q_Arquivo still holds the validation pass's items: the batch total.
    F.Q_Arquivo.First();
    // The batch total is read from the first row, so it has to be taken before the loop moves the
    // query. An empty query gives zero.
    S.ValorTotalPagamento = F.Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    S.QuantidadeRegistros = 0;
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;

    // Writes a line and counts it. Headers and lote trailers pass true and are counted as control
    // records as well.
    const auto grava = [&](const QString& registro, bool controle) {
        ctx.GravaLinha(registro);
        S.QuantidadeRegistros += 1;
        if (controle)
            S.QuantidadeRegistrosControle += 1;
    };

    // Has to run before Q_Lote is walked; its result becomes the number of lotes in the file
    // trailer.
    const int quantidadeLotes = AbreLotes(F);
    // Lives outside the loop so that it outlasts a lote: after a lote of segment O, one that
    // writes no item still gets the O trailer. If the very first lote is empty, the A and J form
    // applies.
    Forma forma = Forma::AJ;
    TQuery& Q_Lote = F.Q_Lote;
    for (Q_Lote.First(); !Q_Lote.Eof(); Q_Lote.Next()) {
        const Lote lote = LoteCorrente(F, kBanco);
        // The file header goes out with the first lote, just ahead of that lote's own header.
        if (Q_Lote.RecNo() == 1)
            grava(headerArquivo(parametro, ctx.DataServidor()), true);
        grava(headerLote(parametro, lote), true);
        TotaisLote totais;
        // The lote header just written; with the trailer counted ahead, the count now stands at 2.
        totais.registros += 1;

        // One Detalhe serves the whole lote, so the sequence runs on from item to item and starts
        // over with the next lote. It must be raised before each segment is built: if a bill's J
        // has number n, its J-52 has n + 1, its B n + 2, and the next item's J n + 3.
        Detalhe d;
        d.codigoBanco = kBanco;
        d.lote = lote.numero;
        d.modalidade = lote.modalidade;
        d.dataPagamento = dataPagamento;
        const QString& m = lote.modalidade;
        // For detail lines only: adds the run's detail count and the lote's count to what grava
        // already counts.
        const auto registro = [&](const QString& texto) {
            grava(texto, false);
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
            totais.registros += 1;
        };
        // The items of the lote, from the items query the run has read; the
        // layout's lotes are those of a FINALIDADE_DOC, so a lote without one
        // holds no item.
        const std::vector<int> linhas =
            lote.finalidadeDoc.isEmpty() ? std::vector<int>{} : ctx.LinhasDoLote(lote.modalidade, lote.finalidadeDoc);
        for (const int linha : linhas) {
            // The object item reads from this query, so moving the row changes what every builder
            // below sees.
            F.Q_Arquivo.SetRecNo(linha);
            // Skipped before the sequence is raised, so the item leaves no gap in the numbering
            // and nothing in the totals.
            if (!temRegistro(m))
                continue;
            const ValoresTitulo v = ValoresTituloItem(item, dataPagamento, hoje);
            ++d.sequencia;
            if (grupoA(m) || LotePix(m)) {
                registro(segmentoA(d, item, v));
                ++d.sequencia;
                registro(segmentoB(d, item));
                // 47 writes four segments for one payment: A, B, J and J-52. Its amount still
                // enters the totals once, because they are added per item below and not per
                // segment.
                if (m == QStringLiteral("47")) {
                    ++d.sequencia;
                    registro(segmentoJ(d, item, v));
                    ++d.sequencia;
                    registro(segmentoJ52(d, item));
                }
            } else if (grupoJ(m)) {
                // A bill is written as J, J-52 and B, in that order.
                registro(segmentoJ(d, item, v));
                ++d.sequencia;
                registro(segmentoJ52(d, item));
                ++d.sequencia;
                registro(segmentoB(d, item));
            } else if (grupoO(m)) {
                registro(segmentoO(d, item, v));
            } else {
                // Reached by the grupoN modalities alone. The additions are summed here since only
                // the tax trailer reports them.
                registro(segmentoN(d, item, v));
                ++d.sequencia;
                registro(segmentoBTributo(d, item, v));
                totais.acrescimos += v.acrescimos();
                if (m == QStringLiteral("25"))
                    totais.descontoIpva += v.deducoes();
            }
            forma = formaDoLote(m);
            // The file's total and the lote's both grow by the amount written in the segment, so
            // the sum of the lote trailers matches the file's total.
            S.ValorTotalArquivo += Currency::fromCents(v.bruto);
            totais.valor += v.bruto;
        }
        grava(trailerLote(lote.numero, forma, totais), true);
    }

    // The file trailer counts itself, so the counters go up before its text is built, which is why
    // it does not pass through grava. A file with one lote and one segment O has 4 lines before it
    // and reports 5.
    S.QuantidadeRegistros += 1;
    S.QuantidadeRegistrosControle += 1;
    Record trailer(itau::trailerArquivo());
    trailer.set("Banco", kBanco).set("Quantidade de lotes", quantidadeLotes);
    trailer.set("Quantidade de registros", S.QuantidadeRegistros);
    ctx.GravaLinha(trailer.text());
}

}  // namespace

// Each branch is built to the field's 26 positions, so a change to one part's width must be made
// up within the same branch. For PIX by key the account stays blank, as the key is in segment B: 3
// characters and 23 spaces.
QString ContaFavorecidoItau(const QString& modalidade, const FonteCampos& item)
{
    using remessa::CompletaZerosEsquerdaSemAparar;
    if (modalidade == QStringLiteral("45"))
        return QStringLiteral("009") + Espacos(23);
    const QString banco = texto(item, "CODIGO_BANCO_FORNECEDOR");
    const QString agencia = texto(item, "CODIGO_AGENCIA_FORNECEDOR");
    const QString digito = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    const QString inicio = QStringLiteral("000") + CompletaZerosEsquerdaSemAparar(banco, 3);
    // Compared as a number, so leading zeros do not matter. An empty or non-numeric code gives 0
    // and takes the form for other banks.
    if (banco.trimmed().toInt() != 341) {
        // Always two characters, aligned to the right: "12" stays, "7" becomes " 7", and an empty
        // digit gives two spaces. Bank 237, branch 1234, account 56789 and digit 0 give 000237,
        // 01234, a space, 000000056789 and " 0".
        const QString digitos = digito.size() >= 2 ? digito.left(2) : u' ' + (digito.isEmpty() ? QStringLiteral(" ") : digito);
        return inicio + CompletaZerosEsquerdaSemAparar(Primeiros(agencia, 5), 5) + u' '
               + CompletaZerosEsquerdaSemAparar(Primeiros(texto(item, "CONTA_CORRENTE"), 12), 12) + digitos;
    }
    // A cheque or a payment order names no account.
    const bool semConta = UmaDe(modalidade, {u"02", u"10"});
    // An Itau account has a 4-digit branch and a 5-digit account, with fixed zeros filling the
    // rest. Branch 123, account 1234 and digit 5 give 000341, 0, 0123, a space, 0000000, 01234, a
    // space and 5.
    return inicio + u'0' + CompletaZerosEsquerdaSemAparar(Primeiros(agencia, 4), 4) + u' ' + QStringLiteral("0000000")
           + (semConta ? QStringLiteral("00000") : CompletaZerosEsquerdaSemAparar(texto(item, "CONTA_CORRENTE"), 5)) + u' '
           + (semConta ? QStringLiteral("0") : digito.isEmpty() ? QStringLiteral(" ") : digito.left(1));
}

// Gathers all the messages that apply instead of stopping at the first, and an empty list accepts
// the item. An empty modality gets no message of its own here, because the run checks for it
// separately.
QStringList VerificaItemItau(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    // A transfer without a service type falls into no lote either.
    if (texto(item, "TIPO") == QStringLiteral("T") && Vazio(item, "FINALIDADE_DOC"))
        rejeicoes << QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
    // What Itau has no record for would be missing from the file and its
    // total; refused here rather than by the check after writing.
    if (!m.isEmpty() && !temRegistro(m))
        rejeicoes << RejeicaoSemRegistro(m);
    // Tests the same string that segmentoJ will write. Length and content are both needed: a short
    // free field still gives 44 characters, but with spaces among them.
    if (grupoJ(m) && !(layout::onlyDigits(codigoBarras(item)) && codigoBarras(item).size() == 44))
        rejeicoes << QStringLiteral("O código de barras deve ter 44 dígitos!");
    // Catches an item whose percentage segmentoN could not work out, where it would otherwise
    // write 0.
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    return rejeicoes;
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PaymentWriter& EscritorItau()
{
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7990*/");
        // The checks work on one item at a time, and RejeitaCada adapts them to the form the
        // writer's slots expect.
        w.checkTitleItem = RejeitaCada(VerificaTituloLote);
        w.checkEveryItem = RejeitaCada(VerificaItemItau);
        w.writeRecords = GravaArquivoItau;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoItau", cnab240::EscritorItau(), F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(itau, 341, "", zelva::GeraPagamentoEletronicoItau)
