/*
 * Turns payment items into the text of Pagfor records, each built by setting named fields on a
 * table of PagforLeiaute.h. An item passes through three steps: VerificaItemPagfor lists the
 * reasons to refuse it, ValoresItemPagfor works out its amounts, and RegistroTransacaoPagfor
 * writes both row and amounts into one record. That last step does not repeat the checks, so it
 * relies on them having been made. The modality, the item's TIPO and whether the bank is 237
 * decide which table is used and which fields are filled. Nothing is kept between calls: counters,
 * totals and dates come from the caller.
 */
#include "bankfiles/records/pagfor/PagforRegistros.h"

#include "bankfiles/records/AcrescimosDescontos.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/pagfor/PagforLeiaute.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::pagfor {

using layout::Record;
using remessa::Caractere;
using remessa::Primeiros;
using remessa::UmaDe;
using remessa::Vazio;

namespace {

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }
std::int64_t valor(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }

// Compared as a number, so "0237" matches too; an empty or non-numeric code converts to 0 and
// counts as another bank.
bool banco237(const FonteCampos& item) { return texto(item, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 237; }

// Oracle keeps an empty text as null.
bool nulo(const FonteCampos& f, const char* campo) { return f.Nulo(campo) || texto(f, campo).isEmpty(); }

// Whom the record names as paid. When `fornecedor` is false, `endereco` and `cep` are empty and
// must not be written.
struct Pessoa {
    QString tipo, cpf, cnpj, nome;
    bool fornecedor = true;  // with address and postal code
    QString endereco, cep;
};

// Takes the person from one side only, never mixing columns: the favorecido when the caller allows
// it and the row has its name, else the supplier. A row with a favorecido's CPF but no name
// therefore gives the supplier throughout.
Pessoa pessoaPaga(const FonteCampos& item, PessoaPaga quem)
{
    Pessoa p;
    if (quem == PessoaPaga::FavorecidoOuFornecedor && !nulo(item, "RAZAO_SOCIAL_FAVORECIDO")) {
        p.tipo = texto(item, "TIPO_PESSOA_FAVORECIDO");
        p.cpf = texto(item, "CPF_FAVORECIDO");
        p.cnpj = texto(item, "CNPJ_FAVORECIDO");
        p.nome = texto(item, "RAZAO_SOCIAL_FAVORECIDO");
        p.fornecedor = false;
        return p;
    }
    p.tipo = texto(item, "TIPO_PESSOA");
    p.cpf = texto(item, "CPF_FORNECEDOR");
    p.cnpj = texto(item, "CGC_FORNECEDOR");
    p.nome = texto(item, "RAZAO_SOCIAL_FORNECEDOR");
    p.endereco = texto(item, "ENDERECO_FORNECEDOR");
    p.cep = texto(item, "CEP_FORNECEDOR");
    return p;
}

}  // namespace

// Additions and discounts exist only for titles (TIPO "D") and must be settled before the document
// value, which is derived from them. Gross 10000 with additions 500 and discounts 200 gives a
// document value of 9700.
ValoresPagfor ValoresItemPagfor(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresPagfor v;
    v.bruto = valor(item, "VALOR_BRUTO");
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO");
    const bool titulo = texto(item, "TIPO") == QStringLiteral("D");
    if (titulo) {
        const remessa::AcrescimosDescontos ad = remessa::CalculaAcrescimosDescontos(item, dataPagamento);
        v.acrescimos = ad.acrescimos;
        v.descontos = ad.descontos;
        // A bar code without a value leaves nothing to add to or deduct from, so the record
        // carries only the gross, beside a document value of zero.
        if (modalidade == QStringLiteral("31") && item.Valor("VALOR_DOCUMENTO") == Currency())
            v.acrescimos = v.descontos = 0;
    }
    // Modality 31 keeps the value the row gives for the document; for other titles it is worked
    // back from the gross. Items that are not titles have none.
    if (!titulo)
        v.documento = 0;
    else if (modalidade == QStringLiteral("31"))
        v.documento = valor(item, "VALOR_DOCUMENTO");
    else
        v.documento = v.bruto - v.acrescimos + v.descontos;
    return v;
}

// Goes through every check instead of stopping at the first failure, so one item can return
// several messages. An empty list means no check objected.
QStringList VerificaItemPagfor(const FonteCampos& item)
{
    QStringList rejeicoes;
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    const bool b237 = banco237(item);
    // The full set of account data: agency, account and the digit of each. Modalities that need
    // less test their own columns below.
    const bool contaVazia = Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")
                            || Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE");
    const QString verifiqueConta =
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (UmaDe(modalidade, {u"03", u"07", u"08", u"31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        rejeicoes << QStringLiteral("Código banco fornecedor incorreto!");
    if (modalidade == QStringLiteral("31") && b237 && contaVazia)
        rejeicoes << verifiqueConta;
    // Only the agency is needed here, as the record of modality 02 carries no account.
    if (modalidade == QStringLiteral("02")
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        rejeicoes << QStringLiteral("Verifique a Agencia e dígito da Agência!");
    if (UmaDe(modalidade, {u"01", u"05"}) && contaVazia)
        rejeicoes << verifiqueConta;
    // Unlike 01 and 05, these do not require the agency's digit, and the message leaves it out.
    if (UmaDe(modalidade, {u"03", u"07", u"08"})
        && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "CONTA_CORRENTE")
            || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        rejeicoes << QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    // Carteira and nosso número are written only for a 31 of bank 237, so only there are they
    // required.
    if (modalidade == QStringLiteral("31") && b237 && Vazio(item, "CARTEIRA"))
        rejeicoes << QStringLiteral(
            "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (modalidade == QStringLiteral("31") && b237 && Vazio(item, "NOSSO_NUMERO"))
        rejeicoes << QStringLiteral(
            "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (const auto numeroTitulo = remessa::RejeicaoNumeroTitulo(item))
        rejeicoes << *numeroTitulo;
    rejeicoes << remessa::RejeicoesCodigoBarras(item);
    // What the record writes must be whole: a title's due date, and the free
    // field that a boleto of another bank carries at 374-398.
    const QString vencimento = texto(item, "DATA_VENCIMENTO").trimmed();
    // The date is compared with zeros of its own length, so "00000000" is refused like an empty
    // one. Transfers are not held to this.
    if (texto(item, "TIPO") == QStringLiteral("D") && (vencimento.isEmpty() || vencimento == QString(vencimento.size(), u'0')))
        rejeicoes << QStringLiteral("A data de vencimento não está preenchida: o arquivo a exige!");
    // Positions 374-398 take exactly 25 characters, so 24 or 26 are refused here rather than
    // filled out or cut when the record is written.
    if (UmaDe(modalidade, {u"30", u"31"}) && !b237 && texto(item, "CAMPO_LIVRE").trimmed().size() != 25)
        rejeicoes << QStringLiteral("O campo livre do código de barras deve ter 25 caracteres!");
    return rejeicoes;
}

// Sets only what varies from run to run; record type, service, return number and sequence keep the
// presets of the table.
QString RegistroHeaderPagfor(const FonteCampos& p, const QString& numeroPagamento, TDateTime gravacao)
{
    Record r(leiaute::header());
    r.set("Código de comunicação", texto(p, "IDENTIFICACAO_EMPRESA"));
    r.set("CNPJ da empresa", FormataNumero15(texto(p, "CNPJ_EMPRESA")));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 40));
    r.set("Número da remessa", numeroPagamento);
    // Both fields come from the same instant, so date and time cannot fall on different sides of
    // midnight.
    r.setDate("Data da gravação", gravacao).setDate("Hora da gravação", gravacao);
    return r.text();
}

namespace {

// Chooses the layout of positions 374-413. It must agree with the branches of
// RegistroTransacaoPagfor that fill them, since their field names exist only in the matching
// table: a modality moved here has to be moved there too. A 30 of bank 237 falls through to the
// plain table.
const layout::RecordKind& registroDaModalidade(const QString& modalidade, bool b237)
{
    if (UmaDe(modalidade, {u"03", u"07", u"08"}))
        return leiaute::transacaoDocTed();
    if (modalidade == QStringLiteral("31"))
        return leiaute::transacaoCodigoBarras();
    if (modalidade == QStringLiteral("30") && !b237)
        return leiaute::transacaoTituloOutroBanco();
    return leiaute::transacao();
}

}  // namespace

// Writes one item as a transaction record. `v` is expected to be the result of ValoresItemPagfor
// for the same item, and `contador` becomes the record's sequence number at 495-500.
QString RegistroTransacaoPagfor(const FonteCampos& item, const FonteCampos& parametro,
                                const QString& dataPagamentoArquivo, const ValoresPagfor& v, int contador,
                                PessoaPaga quem)
{
    const QString modalidade = texto(item, "MODALIDADE_PAGAMENTO");
    const bool titulo = texto(item, "TIPO") == QStringLiteral("D");
    const bool transferencia = texto(item, "TIPO") == QStringLiteral("T");
    const bool b237 = banco237(item);
    const bool boleto237 = modalidade == QStringLiteral("31") && b237;
    const QString tipoDocumento = texto(item, "TIPO_DOCUMENTO");
    const Pessoa pessoa = pessoaPaga(item, quem);

    // The item's name is passed as a function, so it is worked out only if Record calls it. The
    // capture by reference holds because `r` does not outlive this call.
    Record r(registroDaModalidade(modalidade, b237), [&item] { return remessa::NomeItem(item); });
    r.set("Tipo de inscrição do favorecido", remessa::TipoPessoa(pessoa.tipo));
    // The query gives the CPF already laid out in 15 positions.
    if (pessoa.tipo == QStringLiteral("F"))
        r.setUnfilled("CPF/CNPJ do favorecido", pessoa.cpf);
    else
        r.set("CPF/CNPJ do favorecido", FormataNumero15(pessoa.cnpj));
    r.set("Nome do favorecido", Primeiros(pessoa.nome, 30));
    // A favorecido comes without address and postal code, so both fields stay unset instead of
    // showing the supplier's.
    if (pessoa.fornecedor) {
        r.set("Endereço do favorecido", Primeiros(pessoa.endereco, 40));
        r.set("CEP do favorecido", Primeiros(FormataNumero8(pessoa.cep), 8));
    }

    // Modalities 01, 02 and 05 write 237 whatever bank the row holds; the second group takes the
    // row's bank.
    if (UmaDe(modalidade, {u"01", u"02", u"05"}))
        r.set("Banco do favorecido", QStringLiteral("237"));
    else if (UmaDe(modalidade, {u"03", u"07", u"08", u"30", u"31"}))
        r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
    else
        r.omit("Banco do favorecido");

    // Account data goes with credits to an account and with a 31 of bank 237. Boletos of other
    // banks leave these fields unset.
    if (UmaDe(modalidade, {u"01", u"03", u"05", u"07", u"08"}) || boleto237) {
        r.set("Agência do favorecido", texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
        r.set("Dígito da agência do favorecido", texto(item, "DIGITO_AGENCIA_FORNECEDOR"));
        r.set("Conta do favorecido", texto(item, "CONTA_CORRENTE"));
        // The two added spaces make the text long enough to cut at 2, with the digit on the left:
        // "7" becomes "7 ", an empty digit two spaces, and "12" stays as it is.
        r.set("Dígito da conta do favorecido",
              Primeiros(texto(item, "DIGITO_CONTA_CORRENTE").trimmed() + QStringLiteral("  "), 2));
    } else if (modalidade == QStringLiteral("02")) {
        r.set("Agência do favorecido", texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
        // Zero-filled as a number when empty; the bank's digit "X" stays.
        r.set("Dígito da agência do favorecido",
              remessa::CompletaZerosEsquerdaSemAparar(texto(item, "DIGITO_AGENCIA_FORNECEDOR"), 1));
    }

    // Modality 30 is identified by its tracking code, the others by the item's key.
    if (modalidade == QStringLiteral("30"))
        r.set("Número do pagamento", texto(item, "CODIGO_RASTREAMENTO").trimmed());
    else
        r.set("Número do pagamento", remessa::ChaveItem(item));
    if (boleto237) {
        r.set("Carteira", texto(item, "CARTEIRA"));
        r.set("Nosso número", texto(item, "NOSSO_NUMERO"));
    }
    r.set("Data de vencimento", texto(item, "DATA_VENCIMENTO"));
    r.set("Data de emissão", texto(item, "DATA_EMISSAO"));
    // A discount needs a limit date: with discounts above zero and no date of its own, the due
    // date stands in. Without a discount the field takes the row's date even when that is empty.
    r.set("Data limite para desconto", !nulo(item, "DATA_DESCONTO") || v.descontos <= 0
                                           ? texto(item, "DATA_DESCONTO")
                                           : texto(item, "DATA_VENCIMENTO"));
    if (modalidade == QStringLiteral("31"))
        r.set("Fator de vencimento", texto(item, "FATOR_VENCIMENTO"));
    // A transfer writes zero here whatever `v` holds.
    r.set("Valor do documento", transferencia ? std::int64_t(0) : v.documento);
    r.set("Valor do pagamento", v.bruto);
    r.set("Valor do desconto", v.campoDesconto());
    r.set("Valor do acréscimo", v.campoAcrescimo());
    // The transfer is tested first, so a transfer of modality 01 gets "01" and not the type in its
    // row. Only a modality 01 item that is not a transfer keeps its own type.
    if (transferencia)
        r.set("Tipo de documento", QStringLiteral("01"));
    else if (modalidade == QStringLiteral("01"))
        r.set("Tipo de documento", tipoDocumento);
    else
        r.set("Tipo de documento", QStringLiteral("04"));
    // The invoice number is filled only for titles of modality 01 with document type 01 or 03. The
    // title's number still goes to 416-450 for every item.
    const bool numeroTitulo = titulo && modalidade == QStringLiteral("01")
                              && (tipoDocumento == QStringLiteral("01") || tipoDocumento == QStringLiteral("03"));
    if (numeroTitulo)
        r.set("Número da nota fiscal", RemoveAcentos(remessa::NumeroTituloLimpo(texto(item, "NUMERO_TITULO"))));
    r.set("Modalidade de pagamento", modalidade);
    r.set("Data da efetivação do pagamento", dataPagamentoArquivo);
    r.set("Tipo de movimento", modalidade == QStringLiteral("30") ? QStringLiteral("5") : QStringLiteral("0"));
    r.set("Horário para consulta de saldo", texto(item, "HORA_CONSULTA_SALDO"));

    // Fills 374-413 by the same choice as registroDaModalidade. A 30 of bank 237 passes all the
    // branches, and like 01 and 05 leaves the complementary information unset.
    if (modalidade == QStringLiteral("02")) {
        r.set("Informações complementares", Primeiros(texto(item, "INSTRUCAO"), 40));
    } else if (UmaDe(modalidade, {u"03", u"07", u"08"})) {
        // For a DOC or TED the column CAMPO_LIVRE supplies this single character, not a bar code's
        // free field.
        r.set("Tipo do DOC/TED", Caractere(texto(item, "CAMPO_LIVRE"), 1));
        r.set("Finalidade do DOC/TED", texto(item, "FINALIDADE_DOC"));
        r.set("Tipo de conta do DOC/TED", texto(item, "TIPO_CONTA_TITULO_PAGAR"));
    } else if (modalidade == QStringLiteral("31")) {
        // Converted before it is cut, so the 25 characters are counted on the text that is
        // written.
        r.set("Campo livre", Primeiros(layout::toBankAlphabet(texto(item, "CAMPO_LIVRE")), 25));
        r.set("Dígito do código de barras", Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1));
        r.set("Código da moeda", Caractere(texto(item, "CODIGO_INDICE"), 1));
    } else if (modalidade == QStringLiteral("30") && !b237) {
        r.set("Campo livre", Primeiros(texto(item, "CAMPO_LIVRE"), 25));
        r.set("Dígito do código de barras", Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1));
        r.set("Código da moeda", Caractere(texto(item, "MOEDA"), 1));
        r.set("Reconhecimento da dívida", texto(item, "RECONHECIMENTO_DIVIDA"));
        r.set("Motivo da alegação", texto(item, "CODIGO_MOTIVO_ALEGACAO"));
    } else if (!UmaDe(modalidade, {u"01", u"05", u"30"})) {
        r.omit("Informações complementares");
    }

    r.set("Número do título", RemoveAcentos(texto(item, "NUMERO_TITULO")).trimmed());
    r.set("Código de lançamento",
          texto(item, "ORIGEM") == QStringLiteral("L") ? QStringLiteral("00298") : QStringLiteral("00000"));
    r.set("Tipo de conta do fornecedor",
          UmaDe(modalidade, {u"01", u"05"}) ? texto(item, "TIPO_CONTA") : QStringLiteral("0"));
    // Belongs to the paying side, hence read from `parametro` and not from the item.
    r.set("Conta complementar", texto(parametro, "CONTA_COMPLEMENTAR"));
    r.set("Número sequencial", contador);
    return r.text();
}

// Adds up nothing itself: the caller brings the count, the total in cents and the trailer's own
// sequence number, which is a separate value from the count.
QString RegistroTrailerPagfor(int quantidadeRegistros, std::int64_t totalCentavos, int sequencia)
{
    Record r(leiaute::trailer());
    r.set("Quantidade de registros", quantidadeRegistros);
    r.set("Total dos valores de pagamento", totalCentavos);
    r.set("Número sequencial", sequencia);
    return r.text();
}

}  // namespace zelva::pagfor
