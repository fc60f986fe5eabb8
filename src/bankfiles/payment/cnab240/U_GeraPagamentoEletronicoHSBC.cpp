#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.h"

#include <cstdint>
#include <functional>

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteHSBC.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"

namespace zelva {
namespace cnab240 {
namespace {

namespace hsbc = leiaute::hsbc;
using layout::Record;
using remessa::Caractere;
using remessa::CamposQuery;
using remessa::FonteCampos;
using remessa::Primeiros;
using remessa::UmaDe;
using remessa::Vazio;

const QString kBanco = QStringLiteral("399");

// Bills with a bar code go in segment J; the other modalities the bank pays
// are credits to the payee in segments A and B.
bool grupoJ(const QString& m) { return UmaDe(m, {u"30", u"31"}); }
bool grupoA(const QString& m) { return UmaDe(m, {u"01", u"02", u"03", u"05", u"07", u"34"}); }

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t centavos(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }
// No characters at all; blanks are something, as the bank's checks tell.
bool semTexto(const FonteCampos& f, const char* campo) { return texto(f, campo).isEmpty(); }
bool bancoHSBC(const FonteCampos& item) { return texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 399; }

// The 14 digits of a CNPJ; a CPF comes out as three zeros and its 11 digits.
QString cnpj14(const QString& documento) { return FormataNumero15(documento).mid(1, 14); }

// An item's amounts in cents: A, what the item adds to the title (charges,
// fine, interest), and D, what it takes off (rebate and discounts).
struct ValoresHSBC {
    std::int64_t bruto = 0;
    std::int64_t acrescimos = 0;
    std::int64_t descontos = 0;
    // Segments A and D: the gross amount less the additions, the discounts
    // not taken, as the bank's layout has it; the lote trailer of a credit
    // lote sums these same amounts.
    [[nodiscard]] std::int64_t credito() const { return bruto - acrescimos; }
    // Segment J's title value.
    [[nodiscard]] std::int64_t titulo() const { return bruto - acrescimos + descontos; }
};

ValoresHSBC valoresItem(const FonteCampos& item, TDateTime dataPagamento)
{
    const remessa::AcrescimosDescontos ad = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
    return {centavos(item, "VALOR_BRUTO"), ad.acrescimos, ad.descontos};
}

Record detalhe(const layout::RecordKind& kind, int lote, int sequencia, const FonteCampos& item)
{
    Detalhe d;
    d.codigoBanco = kBanco;
    d.lote = lote;
    d.sequencia = sequencia;
    return RegistroInicioDetalhe(kind, d, item);
}

// Positions 19-102 of both headers. The account's number and digit are the
// bank's split of it: a check-digit text of two characters gives its first to
// the number.
void empresa(Record& r, const FonteCampos& p, const QString& digitoConta)
{
    r.set("CNPJ da empresa", cnpj14(texto(p, "CNPJ_EMPRESA")));
    r.set("Código da empresa", texto(p, "IDENTIFICACAO_EMPRESA"));
    r.set("Agência", texto(p, "CODIGO_AGENCIA"));
    r.set("Conta corrente", texto(p, "NUMERO_CONTA_HSBC"));
    r.set("Dígito da conta", digitoConta);
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
}

QString headerArquivo(const FonteCampos& p, const QString& numeroPagamento, TDateTime gravacao)
{
    Record r(hsbc::headerArquivo());
    r.set("Código do banco", kBanco);
    // The file header keeps the digit whole; a longer one is the check's to refuse.
    empresa(r, p, texto(p, "DIGITO_CONTA_HSBC"));
    r.set("Nome do banco", Primeiros(texto(p, "BANCO"), 30));
    r.setDate("Data de geração", gravacao).setDate("Hora de geração", gravacao);
    r.set("Número sequencial do arquivo", numeroPagamento);
    return r.text();
}

QString headerLote(const FonteCampos& p, const Lote& lote)
{
    Record r(hsbc::headerLote());
    r.set("Banco", kBanco).set("Lote", lote.numero);
    // A bill lote is a payment of titles (01) whatever its DOC purpose.
    r.set("Tipo de serviço", grupoJ(lote.modalidade) ? QStringLiteral("01") : lote.finalidadeDoc);
    r.set("Forma de lançamento", lote.modalidade);
    empresa(r, p, Primeiros(texto(p, "DIGITO_CONTA_HSBC"), 1));
    EnderecoEmpresa(r, p);
    return r.text();
}

QString segmentoA(int lote, int sequencia, const FonteCampos& item, const ValoresHSBC& v)
{
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    Record r = detalhe(hsbc::segmentoA(), lote, sequencia, item);
    r.set("Câmara de compensação", Primeiros(texto(item, "CODIGO_COMPENSACAO"), 3));
    r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
    // Modalities 05, 07 and 34 name no payee agency, 02, 07 and 34 no
    // account: the bank's own fillers stand in for them.
    const bool semAgencia = UmaDe(m, {u"05", u"07", u"34"});
    r.set("Agência do favorecido", semAgencia ? QStringLiteral("00000") : texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
    if (UmaDe(m, {u"02", u"34"})) {
        r.set("Conta do favorecido", QStringLiteral("000000000000")).set("Dígito da conta do favorecido", "0");
    } else if (m == QStringLiteral("07")) {
        r.set("Conta do favorecido", QStringLiteral("111111111111")).set("Dígito da conta do favorecido", "1");
    } else {
        r.set("Conta do favorecido", texto(item, "CONTA_CORRENTE_HSBC"));
        r.set("Dígito da conta do favorecido", Caractere(texto(item, "DIGITO_CONTA_CORRENTE_HSBC").trimmed(), 1));
    }
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.set("Seu número", texto(item, "SEQUENCIAL_ITEM_PAGAMENTO").trimmed());
    r.setDate("Data do pagamento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    r.set("Valor do pagamento", v.credito());
    return r.text();
}

// The address is always the supplier's, also when segment A names a payee.
QString segmentoB(int lote, int sequencia, const FonteCampos& item)
{
    const QString cep = texto(item, "CEP_FORNECEDOR");
    Record r = detalhe(hsbc::segmentoB(), lote, sequencia, item);
    r.set("Tipo de inscrição do favorecido", remessa::TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ do favorecido", cnpj14(texto(item, "CNPJ_FAVORECIDO")));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Bairro", Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15));
    r.set("Cidade", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20));
    // Stored with a dash after its fifth digit.
    r.set("CEP", cep.mid(0, 5)).set("Complemento do CEP", cep.mid(6, 3));
    r.set("UF", texto(item, "UF_FORNECEDOR"));
    return r.text();
}

QString segmentoD(int lote, int sequencia, const FonteCampos& item, const ValoresHSBC& v)
{
    Record r = detalhe(hsbc::segmentoD(), lote, sequencia, item);
    r.set("CNPJ do contribuinte", cnpj14(texto(item, "CNPJ_FAVORECIDO")));
    r.set("Código de pagamento do INSS", texto(item, "CODIGO_PARAMETRO_PAG_INSS"));
    // The competence is the due date's month, MMYYYY, taken from the date
    // itself: the query lays DATA_VENCIMENTO out day first only for
    // modalities registered at this bank.
    r.set("Competência",
          layout::dateText(layout::Kind::DataDDMMAAAA, item.Data("DATA_VENCIMENTO_SEM_FORMATO")).mid(2, 6));
    r.set("Valor do tributo", v.credito());
    r.set("Acréscimos", v.acrescimos);
    return r.text();
}

QString segmentoJ(int lote, int sequencia, const FonteCampos& item, const ValoresHSBC& v, TDateTime dataPagamento)
{
    Record r = detalhe(hsbc::segmentoJ(), lote, sequencia, item);
    r.set("Banco do código de barras", texto(item, "CODIGO_BANCO_FORNECEDOR"));
    r.set("Dígito do código de barras", Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1));
    r.set("Fator de vencimento", texto(item, "FATOR_VENCIMENTO"));
    r.set("Valor do código de barras", centavos(item, "VALOR_DOCUMENTO"));
    r.set("Campo livre", texto(item, "CAMPO_LIVRE"));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    // Day first, from the date itself: the query's DATA_VENCIMENTO text is
    // day first only for bills of this bank, and a bill of another (31) is
    // due on a day all the same.
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    r.set("Valor do título", v.titulo());
    // A discount leaves the addition out.
    if (v.descontos > 0)
        r.set("Valor do desconto", v.descontos);
    else if (v.acrescimos > 0)
        r.set("Valor do acréscimo", v.acrescimos);
    r.setDate("Data do pagamento", dataPagamento);
    r.set("Valor do pagamento", centavos(item, "VALOR_DOCUMENTO"));
    r.set("Seu número", Primeiros(texto(item, "SEQUENCIAL_ITEM_PAGAMENTO"), 20));
    return r.text();
}

QString trailerLote(const Lote& lote, int registros, std::int64_t valor)
{
    Record r(grupoJ(lote.modalidade) ? hsbc::trailerLoteJ() : hsbc::trailerLote());
    r.set("Banco", kBanco).set("Lote", lote.numero);
    r.set("Quantidade de registros do lote", registros);
    r.set("Somatória dos valores", valor);
    return r.text();
}

void GravaArquivoHSBC(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const CamposQuery parametro(F.Q_Parametro);
    const CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();

    // Q_Arquivo still holds the validation pass's items: the batch total.
    F.Q_Arquivo.First();
    S.ValorTotalPagamento = F.Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    S.QuantidadeRegistros = 0;
    S.QuantidadeRegistrosControle = 0;
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;

    const auto grava = [&](const QString& registro, bool controle) {
        ctx.GravaLinha(registro);
        S.QuantidadeRegistros += 1;
        if (controle)
            S.QuantidadeRegistrosControle += 1;
    };

    const int quantidadeLotes = AbreLotes(F);
    grava(headerArquivo(parametro, F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(),
                        ctx.DataServidor()),
          true);

    TQuery& Q_Lote = F.Q_Lote;
    for (Q_Lote.First(); !Q_Lote.Eof(); Q_Lote.Next()) {
        const Lote lote = LoteCorrente(F, kBanco);
        grava(headerLote(parametro, lote), true);
        int registrosLote = 2;  // the header and, ahead, the trailer
        // What the lote's records pay: the trailer's sum is the sum of the
        // payment values its records carry.
        std::int64_t valorLote = 0;
        int sequencia = 0;
        const auto registro = [&](const QString& texto) {
            grava(texto, false);
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
            ++registrosLote;
        };
        for (const int linha : ctx.LinhasDoLote(lote.modalidade, lote.finalidadeDoc)) {
            F.Q_Arquivo.SetRecNo(linha);
            const ValoresHSBC v = valoresItem(item, dataPagamento);
            if (grupoJ(lote.modalidade)) {
                registro(segmentoJ(lote.numero, ++sequencia, item, v, dataPagamento));
                valorLote += centavos(item, "VALOR_DOCUMENTO");
            } else {
                registro(segmentoA(lote.numero, ++sequencia, item, v));
                registro(segmentoB(lote.numero, ++sequencia, item));
                if (texto(item, "MODALIDADE_PAGAMENTO").trimmed() == QStringLiteral("34"))
                    registro(segmentoD(lote.numero, ++sequencia, item, v));
                valorLote += v.credito();
            }
            S.ValorTotalArquivo += Currency::fromCents(v.bruto);
        }
        grava(trailerLote(lote, registrosLote, valorLote), true);
    }

    S.QuantidadeRegistros += 1;
    S.QuantidadeRegistrosControle += 1;
    Record trailer(hsbc::trailerArquivo());
    trailer.set("Banco", kBanco).set("Quantidade de lotes", quantidadeLotes);
    trailer.set("Quantidade de registros", S.QuantidadeRegistros);
    ctx.GravaLinha(trailer.text());
}

}  // namespace

QStringList VerificaItemHSBC(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    const bool hsbc = bancoHSBC(item);
    const QString verifiqueConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (UmaDe(m, {u"01", u"02", u"03", u"05", u"07", u"30", u"31", u"34"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        rejeicoes << QStringLiteral("Código banco fornecedor incorreto!");
    if (UmaDe(m, {u"01", u"30", u"31"}) && hsbc
        && (semTexto(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE")
            || semTexto(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << verifiqueConta;
    if (m == QStringLiteral("02") && Vazio(item, "CODIGO_AGENCIA_FORNECEDOR"))
        rejeicoes << QStringLiteral("Verifique a Agencia e dígito da Agência!");
    if (m == QStringLiteral("03")
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE")
            || semTexto(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << verifiqueConta;
    if (grupoJ(m) && hsbc && Vazio(item, "CARTEIRA"))
        rejeicoes << QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!");
    // A boleto of this bank names its own number; a DOC has none, so the
    // check is the boleto's, as its message says. Transfer lotes (50) are
    // no boletos.
    if (m == QStringLiteral("31") && hsbc && texto(item, "FINALIDADE_DOC").trimmed() != QStringLiteral("50")
        && Vazio(item, "NOSSO_NUMERO"))
        rejeicoes << QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    // Any other modality would go out as a credit in segment A that the bank
    // pays to the supplier's account, or be marked sent without being paid.
    if (!m.isEmpty() && !grupoA(m) && !grupoJ(m))
        rejeicoes << RejeicaoSemRegistro(m);
    return rejeicoes;
}

const PaymentWriter& EscritorHSBC()
{
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7325*/");
        w.refusesEmptyFinalidadeDoc = true;
        w.checkEveryItem = RejeitaCada(VerificaItemHSBC);
        w.writeRecords = GravaArquivoHSBC;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                 TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoHSBC", cnab240::EscritorHSBC(), F_Enviar_Pagamento_Banco,
                               F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

ZELVA_PAYMENT_EXPORT(hsbc, 399, "", zelva::GeraPagamentoEletronicoHSBC)
