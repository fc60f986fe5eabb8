/*
 * Reads a CNAB 240 return file into Q_Retorno, one reader serving several banks through tables of
 * differences. A Perfil chooses the bank, the key form, the status rule and the segments; each
 * Segmento names the record table and the fields that feed the columns. leRetorno first checks
 * line width, file header and trailers, so a wrong or partial file is refused before any look-up.
 * Then each accepted detail record goes through leChave, the look-up, leCampos and gravaLinha, in
 * that order, sharing one Registro. The flags algumPago and rejeitou gather over the loop and
 * decide at the end whether processing is enabled.
 */
#include "bankfiles/return/cnab240/RetornoCNAB240.h"

#include <array>

#include <QStringBuilder>

#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Query.h"

namespace zelva::retorno::cnab240 {

namespace leiaute = ::zelva::cnab240::leiaute;

// The table every line is read through first, before its kind is known: only the control fields
// and the occurrence codes. Once the record type and segment are read, the same line is reread
// through the fuller table with as().
const RecordKind& registro()
{
    // Built on the first call and kept, since the function hands out a reference and a
    // LeiauteRetorno cannot be copied.
    static const LeiauteRetorno k("CNAB 240", 240,
                                  {
                                      {"Banco", 1, 3, layout::Kind::Num},
                                      {"Lote", 4, 7, layout::Kind::Num},
                                      {"Tipo de registro", 8, 8, layout::Kind::Num},
                                      {"Segmento", 14, 14},
                                      {"Ocorrência 1", 231, 232},
                                      {"Ocorrência 2", 233, 234},
                                      {"Ocorrência 3", 235, 236},
                                      {"Ocorrência 4", 237, 238},
                                      {"Ocorrência 5", 239, 240},
                                  });
    return k;
}

namespace {

// The order matters: entry i fills Registro::ir[i], which gravaLinha writes to column IR(i+1), and
// some status rules look at the first code alone.
constexpr std::array<std::string_view, 5> kOcorrencias{"Ocorrência 1", "Ocorrência 2", "Ocorrência 3",
                                                       "Ocorrência 4", "Ocorrência 5"};

// Itaú lays segments O and N out its own way.
const RecordKind& segmentoOItau()
{
    static const LeiauteRetorno k("Segmento O (Itaú)", 240,
                                  leiaute::detalhe("O", {
                                      {"Tipo de movimento", 15, 15},
                                      {"Banco do código de barras", 18, 20, layout::Kind::Num},
                                      {"Agência", 38, 41, layout::Kind::Num},
                                      {"Conta corrente", 42, 48, layout::Kind::Num},
                                      {"Nome do favorecido", 66, 95},
                                      {"Data de vencimento", 96, 103, layout::Kind::DataDDMMAAAA},
                                      {"Valor do pagamento", 122, 136, layout::Kind::Valor},
                                      {"Data do pagamento", 137, 144, layout::Kind::DataDDMMAAAA},
                                      {"Seu número", 175, 194},
                                  }));
    return k;
}

// Itaú's segment N shares position 100 between the paid amount (86-100)
// and the date (100-107), so its dates are read by a table of their own.
const RecordKind& segmentoNItau()
{
    static const LeiauteRetorno k("Segmento N (Itaú)", 240,
                                  leiaute::detalhe("N", {
                                      {"Tipo de movimento", 15, 15},
                                      {"Valor do documento", 44, 58, layout::Kind::Valor},
                                      {"Valor do pagamento", 86, 100, layout::Kind::Valor},
                                      {"Nome do contribuinte", 166, 195},
                                      {"Seu número", 196, 215},
                                  }));
    return k;
}

// Reached through Segmento::tabelaDatas. Both leCampos and leRetorno switch to it with as(),
// because the date field's name exists in this table and not in segmentoNItau.
const RecordKind& datasSegmentoNItau()
{
    static const LeiauteRetorno k("Segmento N (Itaú), data", 240,
                                  {{"Data do pagamento", 100, 107, layout::Kind::DataDDMMAAAA}});
    return k;
}

// Santander's segment I: a tax, with the taxpayer's name in 40.
const RecordKind& segmentoISantander()
{
    static const LeiauteRetorno k("Segmento I (Santander)", 240,
                                  leiaute::detalhe("I", {
                                      {"Tipo de movimento", 15, 15},
                                      {"Nome do contribuinte", 33, 72},
                                      {"Valor do pagamento", 113, 127, layout::Kind::Valor},
                                      {"Data do pagamento", 128, 135, layout::Kind::DataDDMMAAAA},
                                      {"Seu número", 136, 155},
                                  }));
    return k;
}

// Segment A: a credit to the payee's account. The remittance's payment
// date (94-101) is the date the item was due to be paid.
constexpr Segmento segmentoA(std::string_view valorDocumento, std::string_view valorPagamento,
                             std::string_view seZerado = {})
{
    // The readers differ in which field gives each amount, hence the parameters. An empty seZerado
    // means there is no second date to fall back on. Total::Conta makes CAMPO_TOTAL the bank,
    // agency and account form.
    return {.letra = 'A', .tabela = leiaute::segmentoA, .item = "Seu número", .fornecedor = "Nome do favorecido",
            .banco = Banco::Campo, .campoBanco = "Banco do favorecido", .conta = Conta::Sempre, .bancoDaConta = 0,
            .total = Total::Conta, .agencia = "Agência do favorecido",
            .digitoAgencia = "Dígito da agência do favorecido", .contaCorrente = "Conta do favorecido",
            .digitoConta = "Dígito da conta do favorecido", .contaNoCodigoBarras = false,
            .valorDocumento = valorDocumento, .valorPagamento = valorPagamento, .vencimento = "Data do pagamento",
            .pagamento = "Data real do pagamento", .pagamentoSeZerado = seZerado};
}

// Segment J: a boleto paid by its bar code, whose bank digits name the bank.
constexpr Segmento segmentoJ(Banco banco, std::string_view valorDocumento)
{
    // With Conta::Nunca the account columns are not written, so CAMPO_TOTAL becomes bank and
    // payee. The empty field names are not read, as leCampos looks at them only for a record with
    // an account.
    return {.letra = 'J', .tabela = leiaute::segmentoJ, .item = "Seu número", .fornecedor = "Nome do favorecido",
            .banco = banco, .campoBanco = {}, .conta = Conta::Nunca, .bancoDaConta = 0,
            .total = Total::BancoFornecedor, .agencia = {}, .digitoAgencia = {}, .contaCorrente = {},
            .digitoConta = {}, .contaNoCodigoBarras = false, .valorDocumento = valorDocumento,
            .valorPagamento = "Valor do pagamento", .vencimento = "Data de vencimento",
            .pagamento = "Data do pagamento", .pagamentoSeZerado = {}};
}

// Segment O: a bill or tax paid by its bar code; the bank's own agreements
// carry the agency and account in the bar code.
constexpr Segmento segmentoO(Banco banco, Conta conta, int bancoDaConta)
{
    // The account is sought in the bar code unless conta is Nunca. With SoDoBanco and 356, a bar
    // code starting "356" gives agency and account, and one starting "237" gives the bank alone.
    // The record has one amount field, used for both document and payment.
    return {.letra = 'O', .tabela = leiaute::segmentoO, .item = "Seu número", .fornecedor = "Nome do favorecido",
            .banco = banco, .campoBanco = {}, .conta = conta, .bancoDaConta = bancoDaConta,
            .total = Total::BancoFornecedor, .agencia = {}, .digitoAgencia = {}, .contaCorrente = {},
            .digitoConta = {}, .contaNoCodigoBarras = conta != Conta::Nunca,
            .valorDocumento = "Valor do pagamento", .valorPagamento = "Valor do pagamento",
            .vencimento = "Data de vencimento", .pagamento = "Data do pagamento", .pagamentoSeZerado = {}};
}

// Here agency and account are fields of the record, not parts of the bar code, and are read only
// when the bar code's bank is 341. The check digits have no field and stay empty.
constexpr Segmento kSegmentoOItau{
    .letra = 'O', .tabela = segmentoOItau, .item = "Seu número", .fornecedor = "Nome do favorecido",
    .banco = Banco::Campo, .campoBanco = "Banco do código de barras", .conta = Conta::SoDoBanco,
    .bancoDaConta = 341, .total = Total::BancoFornecedor, .agencia = "Agência", .digitoAgencia = {},
    .contaCorrente = "Conta corrente", .digitoConta = {}, .contaNoCodigoBarras = false,
    .valorDocumento = "Valor do pagamento", .valorPagamento = "Valor do pagamento",
    .vencimento = "Data de vencimento", .pagamento = "Data do pagamento", .pagamentoSeZerado = {}};

// Segment N: a tax paid without a bar code; the file's bank stands for the
// payee's, and CAMPO_TOTAL keeps the account form with nothing in it.
constexpr Segmento kSegmentoN{
    .letra = 'N', .tabela = leiaute::segmentoNDarf, .item = "Seu número", .fornecedor = "Nome do contribuinte",
    .banco = Banco::DoArquivo, .campoBanco = {}, .conta = Conta::Nunca, .bancoDaConta = 0, .total = Total::Conta,
    .agencia = {}, .digitoAgencia = {}, .contaCorrente = {}, .digitoConta = {}, .contaNoCodigoBarras = false,
    .valorDocumento = "Valor do pagamento", .valorPagamento = "Valor do pagamento",
    .vencimento = "Data do pagamento", .pagamento = "Data do pagamento", .pagamentoSeZerado = {}};

// Unlike kSegmentoN it has separate document and paid amounts, and its dates come from
// tabelaDatas. Both date names must therefore exist in that second table.
constexpr Segmento kSegmentoNItau{
    .letra = 'N', .tabela = segmentoNItau, .item = "Seu número", .fornecedor = "Nome do contribuinte",
    .banco = Banco::DoArquivo, .campoBanco = {}, .conta = Conta::Nunca, .bancoDaConta = 0, .total = Total::Conta,
    .agencia = {}, .digitoAgencia = {}, .contaCorrente = {}, .digitoConta = {}, .contaNoCodigoBarras = false,
    .valorDocumento = "Valor do documento", .valorPagamento = "Valor do pagamento",
    .vencimento = "Data do pagamento", .pagamento = "Data do pagamento", .pagamentoSeZerado = {},
    .tabelaDatas = datasSegmentoNItau};

// The file's bank stands for the payee's, as in kSegmentoN, but CAMPO_TOTAL takes the bank and
// payee form. One date serves as due date and payment date.
constexpr Segmento kSegmentoISantander{
    .letra = 'I', .tabela = segmentoISantander, .item = "Seu número", .fornecedor = "Nome do contribuinte",
    .banco = Banco::DoArquivo, .campoBanco = {}, .conta = Conta::Nunca, .bancoDaConta = 0,
    .total = Total::BancoFornecedor, .agencia = {}, .digitoAgencia = {}, .contaCorrente = {}, .digitoConta = {},
    .contaNoCodigoBarras = false, .valorDocumento = "Valor do pagamento", .valorPagamento = "Valor do pagamento",
    .vencimento = "Data do pagamento", .pagamento = "Data do pagamento", .pagamentoSeZerado = {}};

// Shared by three profiles: perfilBradesco, perfilGenerico and perfilBrasil. A change here reaches
// all of them. A segment whose letter is not in the list is passed over by segmentoAceito without
// a look-up or a warning.
constexpr std::array kSegmentosFebraban{
    segmentoA("Valor real do pagamento", "Valor real do pagamento"),
    segmentoJ(Banco::DoCodigoBarras, "Valor do pagamento"),
    segmentoO(Banco::DoCodigoBarras, Conta::SoDoBanco, 356),
    kSegmentoN,
};

// The document amount is the one asked for and the payment amount the one really paid, so the two
// columns can differ on a row of segment A, J or N.
constexpr std::array kSegmentosItau{
    segmentoA("Valor do pagamento", "Valor real do pagamento"),
    segmentoJ(Banco::DoCodigoBarras, "Valor do documento"),
    kSegmentoOItau,
    kSegmentoNItau,
};

// Real's effective date at 155-162 when the bank fills it; the date of the
// remittance at 94-101 otherwise, as its return has always been read.
constexpr std::array kSegmentosReal{
    segmentoA("Valor do pagamento", "Valor do pagamento", "Data do pagamento"),
    segmentoJ(Banco::DoCodigoBarras, "Valor do pagamento"),
    segmentoO(Banco::DoCodigoBarras, Conta::SoDoBanco, 356),
    kSegmentoN,
};

// For J and O the bank column takes the file's bank instead of the bar code's first digits, and O
// never yields an account, so its bar code is not parsed at all.
constexpr std::array kSegmentosSantander{
    segmentoA("Valor do pagamento", "Valor real do pagamento"),
    kSegmentoISantander,
    segmentoJ(Banco::DoArquivo, "Valor do documento"),
    segmentoO(Banco::DoArquivo, Conta::Nunca, 0),
    kSegmentoN,
};

constexpr char kTagPadrao[] = "/*PRG #8027*/";

// Takes its own copy and removes inner blanks as well as outer ones: "T 12 3" becomes "T123".
QString semBrancos(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

// What every accepted record gives before its look-up: its codes, its bank
// and its key. The rest is read only for a matched record: a J-52 that a
// reader takes for a J carries names where the amounts would be.
struct Registro {
    // The five occurrence codes in file order, trimmed as text() gives them.
    std::array<QString, 5> ir;
    // The bank in positions 1-3 of the record, written to CODIGO_BANCO. It is apart from banco
    // below, which is the payee's bank as the segment defines it.
    std::int64_t codigoBanco = 0;
    // The writers key a transfer "T" + its own number: its digits are no
    // title item's, and looking them up as one could settle another title.
    bool transferencia = false;
    // Nothing here means no look-up is made and the record is listed as not found.
    std::optional<std::int64_t> chave;
    // What NUMERO_PAGAMENTO shows; it may keep zeros or letters that the key does not, depending
    // on ChaveItem.
    QString numeroPagamento;

    // From here on the members are filled by leCampos, so they hold their defaults until a look-up
    // has matched.
    QString fornecedor;
    // Nothing when the field is blank; BANCO is then not written.
    std::optional<std::int64_t> banco;
    QString agencia, digitoAgencia, digitoConta;
    std::optional<std::int64_t> conta;
    // Whether the record carries an account at all. It governs the four agency and account columns
    // and takes part in choosing the form of CAMPO_TOTAL.
    bool comConta = false;
    Currency valorDocumento, valorPagamento;
    std::optional<TDateTime> vencimento;
    // The payment date is converted only for a row it settles: a refused
    // record may carry anything there.
    enum class Pagamento { Zerada, EmBranco, Preenchida } estadoPagamento = Pagamento::Zerada;
    // The name of the field the payment date is to be read from, after the fallback has been
    // settled. It is valid only with the table leCampos chose for the dates.
    std::string_view pagamento;
};

// What the look-up found: a title item or a transfer item.
struct Achado {
    // "D" for a title item, "T" for a transfer item. For a transfer, numeroTitulo holds the
    // transfer's own key and idTituloPagarModalidade is 0.
    const char* tipo;
    std::int64_t numeroTitulo;
    std::int64_t idTituloPagarModalidade;
};

// The position of the code among the five does not matter here, unlike the rules that test ir[0].
// The match is exact, so "0" is not "00".
bool algumCodigo(const std::array<QString, 5>& ir, const char* codigo)
{
    for (const QString& c : ir)
        if (c == QLatin1String(codigo))
            return true;
    return false;
}

// Reads just enough to look the item up. The codes and the bank come through the common table, the
// item number through the segment's own. For an item "T 00123" the blanks go, the leading T marks
// a transfer and is cut off, and "00123" gives the key 123.
Registro leChave(const RecordLine& reg, const RecordLine& seg, const Segmento& s, const Perfil& p)
{
    Registro r;
    for (std::size_t i = 0; i < kOcorrencias.size(); ++i)
        r.ir[i] = reg.text(kOcorrencias[i]);
    r.codigoBanco = reg.number("Banco");
    QString item = semBrancos(seg.text(s.item));
    // The T must be the first character once the blanks are gone and must be a capital; only that
    // one letter is removed.
    r.transferencia = item.startsWith(u'T');
    if (r.transferencia)
        item.remove(0, 1);
    const QString digitos = SomenteNumeros(item);
    switch (p.chave) {
    case ChaveItem::ExtraiNumero:
        // The number shown is the key written back, so "000123" shows as "123", and a text that
        // gives no key shows as empty.
        r.chave = chave(digitos);
        r.numeroPagamento = r.chave ? QString::number(*r.chave) : QString();
        break;
    case ChaveItem::SomenteNumeros:
        // The same key as above, but the digits are shown as the file has them: "000123" keeps its
        // zeros.
        r.chave = chave(digitos);
        r.numeroPagamento = digitos;
        break;
    case ChaveItem::Numero:
        // The item goes to chave with nothing stripped but blanks and a leading T. A stray letter,
        // as in "12A4", therefore gives no key here, instead of a key made from the digits around
        // it.
        r.chave = chave(item);
        r.numeroPagamento = item;
        break;
    }
    return r;
}

// The bank digits of a bar code are its first three; the bank's own
// agreements carry the agency at 21-24 and the account at 25-31.
constexpr std::string_view kCodigoBarras = "Código de barras";

// Cuts a number out of a longer field; de counts from 1, as the layout does, so 25 with length 7
// takes positions 25-31. A blank part is nothing, while one that is not a number fails with the
// field's name and the offending text.
std::optional<std::int64_t> parteNumerica(const RecordLine& seg, std::string_view campo, int de, int tamanho,
                                          const char* oque)
{
    // The raw field is cut and only the piece is trimmed: trimming the whole field first would
    // shift the positions if it began with blanks.
    const QString parte = seg.raw(campo).mid(de - 1, tamanho).trimmed();
    if (parte.isEmpty())
        return std::nullopt;
    const auto n = chave(parte);
    if (!n)
        seg.fail(campo, QLatin1Char('"') + parte + QStringLiteral("\": ") + QLatin1String(oque)
                            + QStringLiteral(" não é numérico"));
    return n;
}

// Fills the rest of r, and must run only for a record whose look-up matched: the numeric fields
// are converted here, and a complement record would fail on them. It relies on leChave having set
// nothing beyond the key and the codes.
void leCampos(const RecordLine& reg, const RecordLine& seg, const Segmento& s, const Perfil& p, Registro& r)
{
    r.fornecedor = seg.text(s.fornecedor);
    switch (s.banco) {
    case Banco::Campo: r.banco = seg.numberIfAny(s.campoBanco); break;
    case Banco::DoArquivo: r.banco = reg.numberIfAny("Banco"); break;
    case Banco::DoCodigoBarras: r.banco = parteNumerica(seg, kCodigoBarras, 1, 3, "o banco do código de barras"); break;
    }
    // An empty r.banco compares unequal to any number, so with SoDoBanco a blank bank means no
    // account.
    r.comConta = s.conta == Conta::Sempre || (s.conta == Conta::SoDoBanco && r.banco == s.bancoDaConta);
    if (r.comConta && s.contaNoCodigoBarras) {
        // mid counts from 0, so this is positions 21-24. The agency stays text and keeps its
        // leading zeros, while the account that follows is a number and loses them.
        r.agencia = seg.raw(kCodigoBarras).mid(20, 4).trimmed();
        r.conta = parteNumerica(seg, kCodigoBarras, 25, 7, "a conta do código de barras");
    } else if (r.comConta) {
        // An empty name in the Segmento means the record has no such field, and reading by it
        // would ask the table for a field it lacks.
        if (!s.agencia.empty())
            r.agencia = seg.text(s.agencia);
        if (!s.digitoAgencia.empty())
            r.digitoAgencia = seg.text(s.digitoAgencia);
        if (!s.contaCorrente.empty())
            r.conta = seg.numberIfAny(s.contaCorrente);
        if (!s.digitoConta.empty())
            r.digitoConta = seg.text(s.digitoConta);
    }
    r.valorDocumento = seg.amount(s.valorDocumento);
    r.valorPagamento = seg.amount(s.valorPagamento);

    // The segment's own table unless it names another for its dates. gravaLinha must be given a
    // record read through the same one, since r.pagamento is a name in it.
    const RecordLine datas = s.tabelaDatas ? seg.as(s.tabelaDatas()) : seg;
    // A due date that is no date comes back as nothing and does not stop the reading, unlike the
    // payment date.
    r.vencimento = dataVencimento(datas, s.vencimento, FormatoData::DDMMAAAA);
    r.pagamento = s.pagamento;
    // Blank counts as zeroed here, so the fallback also applies to a blank field. With
    // kSegmentosReal, "00000000" at 155-162 sends the reader to 94-101.
    if (!s.pagamentoSeZerado.empty() && dataZerada(datas, s.pagamento))
        r.pagamento = s.pagamentoSeZerado;
    // Three outcomes, with Zerada as the starting value. A blank date is Zerada where the profile
    // has pagamentoBrancoZerado, and the row then gets no status; elsewhere it is EmBranco, and an
    // accepted record fails for it in gravaLinha. All zeros are Zerada in both cases.
    if (datas.text(r.pagamento).isEmpty() && !p.pagamentoBrancoZerado)
        r.estadoPagamento = Registro::Pagamento::EmBranco;
    else if (!dataZerada(datas, r.pagamento))
        r.estadoPagamento = Registro::Pagamento::Preenchida;
}

// A J-52 that a reader takes for a J: the names of its complement stand
// where a payment's number would.
bool eJ52(const RecordLine& reg)
{
    return reg.as(leiaute::segmentoJ52()).text("Identificação do registro opcional") == QLatin1String("52");
}

// Picks the entry of the profile that reads this record, or nullptr to pass it over. The result
// points into the profile's table, not into the record.
const Segmento* segmentoAceito(const RecordLine& reg, const Perfil& p)
{
    const QString letra = reg.text("Segmento");
    // Guards front() below against a blank segment.
    if (letra.size() != 1)
        return nullptr;
    for (const Segmento& s : p.segmentos) {
        if (letra.front() != QLatin1Char(s.letra))
            continue;
        // With J52::Segmento any record marked "52" is passed over; with MovimentoEmBranco only
        // one whose movement type is blank too, so a J whose other text happens to read "52" there
        // still counts. With Nunca the test is skipped and a J-52 is handled as a J.
        if (s.letra == 'J' && p.j52 != J52::Nunca) {
            const RecordLine j52 = reg.as(leiaute::segmentoJ52());
            if (j52.text("Identificação do registro opcional") == QLatin1String("52")
                && (p.j52 == J52::Segmento || j52.text("Tipo de movimento").isEmpty()))
                return nullptr;
        }
        return &s;
    }
    return nullptr;
}

// The file header: a CNAB 240 return of the reader's bank, never its
// remittance, so no record can match an item by accident.
void testaHeader(Leitura& leitura, const Perfil& p)
{
    // front() needs at least one line; leRetorno calls this only when there is one.
    const RecordLine h = leitura.linhas().front().registro(leiaute::headerArquivo());
    if (h.text("Tipo de registro") != QLatin1String("0"))
        h.fail("Tipo de registro", QLatin1Char('"') + h.raw("Tipo de registro")
                                       + QStringLiteral("\": o arquivo não começa pelo header de arquivo (tipo \"0\")"));
    // Compared as raw text, so the leading zeros count: "001" matches and "1" would not. number()
    // is called for its check of the digits alone.
    const QString banco = h.raw("Banco");
    (void)h.number("Banco");
    // A profile with a null banco takes a file of any bank.
    if (p.banco && banco != QLatin1String(p.banco))
        h.fail("Banco", QLatin1Char('"') + banco + QStringLiteral("\": o arquivo não é do banco %1, que este leitor lê")
                            .arg(QLatin1String(p.banco)));
    // Tested last, so a file of another bank is refused for its bank even when it is also a
    // remittance.
    if (h.text("Código remessa/retorno") == QLatin1String("1"))
        leitura.recusaRemessa();
}

struct Status {
    // False leaves SITUACAO, DATA_PAGAMENTO and AGENDAMENTO unwritten for the row.
    bool aplicado = false;
    bool ok = false;
    // Set by RegraStatus::Bradesco alone; the payment is scheduled, not yet made.
    bool agendamento = false;
};

// Turns the codes into accepted or rejected by the profile's rule. With codes "AA" and "00" in
// that order, the Bradesco and Real rules reject, because they read the first code only, while
// Itau and Santander accept. With "BD" alone, all but Santander accept.
Status status(const Registro& r, RegraStatus regra)
{
    Status s;
    // Without a payment date the bank has settled nothing: the row is written, but neither as OK
    // nor as REJEITADO.
    if (r.estadoPagamento == Registro::Pagamento::Zerada)
        return s;
    s.aplicado = true;
    switch (regra) {
    case RegraStatus::Bradesco:
        s.ok = r.ir[0] == QLatin1String("00") || r.ir[0] == QLatin1String("BD");
        s.agendamento = r.ir[0] == QLatin1String("BD");
        break;
    case RegraStatus::Real: s.ok = r.ir[0] == QLatin1String("00") || r.ir[0] == QLatin1String("BD"); break;
    case RegraStatus::Itau: s.ok = algumCodigo(r.ir, "00") || algumCodigo(r.ir, "BD"); break;
    case RegraStatus::Santander: s.ok = algumCodigo(r.ir, "00"); break;
    }
    return s;
}

// Writes one row for a matched record, between nova and grava. rejeitou is only ever set to true
// here, so it gathers over the whole file. The id is the running count of records tried, so
// unmatched records leave gaps in the ID column.
void gravaLinha(Leitura& leitura, const Linha& l, const RecordLine& datas, const Perfil& p, const Segmento& s,
                const Registro& r, const Achado& item, int id, const QString& formaPagamento, bool& rejeitou)
{
    Resultado& res = leitura.resultado();
    res.nova(l);
    res.inteiro("ID", id);
    res.texto("FORNECEDOR", r.fornecedor);
    if (r.banco)
        res.inteiro("BANCO", *r.banco);
    if (r.comConta) {
        res.texto("AGENCIA", r.agencia);
        res.texto("DIGITO_AGENCIA", r.digitoAgencia);
        if (r.conta)
            res.inteiro("CONTA_CORRENTE", *r.conta);
        res.texto("DIGITO_CONTA_CORRENTE", r.digitoConta);
    }
    // The columns as they read back, joined in one text (QStringBuilder's %).
    const auto coluna = [&res](const char* nome) { return res.coluna(nome).AsString(); };
    // Joined from the columns, so it must come after they are written, and text cut to its
    // column's width is cut here too. Bank 237, agency 1234-5 and account 67890-1 give
    // "237/1234-5/67890-1"; the other form is bank, slash, payee.
    if (s.total == Total::Conta || r.comConta)
        res.texto("CAMPO_TOTAL", QString(coluna("BANCO") % u'/' % coluna("AGENCIA") % u'-' % coluna("DIGITO_AGENCIA")
                                         % u'/' % coluna("CONTA_CORRENTE") % u'-' % coluna("DIGITO_CONTA_CORRENTE")));
    else
        res.texto("CAMPO_TOTAL", QString(coluna("BANCO") % u'/' % coluna("FORNECEDOR")));
    res.texto("NUMERO_PAGAMENTO", r.numeroPagamento);
    res.valor("VALOR_DOCUMENTO", r.valorDocumento);
    res.valor("VALOR_PAGAMENTO", r.valorPagamento);
    res.inteiro("TIPO_DOCUMENTO", 0);
    res.texto("FORMA_PAGAMENTO", formaPagamento);
    res.data("DATA_VENCIMENTO", r.vencimento);
    static constexpr std::array<const char*, 5> kIR{"IR1", "IR2", "IR3", "IR4", "IR5"};
    // Written for every row whatever its status, so a rejection's reasons stay visible.
    for (std::size_t i = 0; i < kIR.size(); ++i)
        res.texto(kIR[i], r.ir[i]);
    res.texto("NUMERO_TITULO", QString::number(item.numeroTitulo));
    res.texto("TIPO", QString::fromLatin1(item.tipo));
    res.inteiro("ID_TITULO_PAGAR_MODALIDADE", item.idTituloPagarModalidade);

    const Status st = status(r, p.status);
    if (st.aplicado) {
        // An accepted payment must have a real date. A blank one fails the whole line, and data()
        // raises on one that is no day; either way the frame then empties the dataset, rows
        // already written included.
        if (st.ok) {
            if (r.estadoPagamento == Registro::Pagamento::EmBranco)
                l.falha(QStringLiteral("a data do pagamento de um registro aceito está em branco"));
            res.texto("SITUACAO", QStringLiteral("OK"));
            res.data("DATA_PAGAMENTO", data(datas, r.pagamento, FormatoData::DDMMAAAA));
        } else {
            // The date is left unconverted, since a rejected record may hold anything there. The
            // flag lets the Itau confirmation rule enable processing for a file of rejections.
            res.texto("SITUACAO", QStringLiteral("REJEITADO"));
            res.data("DATA_PAGAMENTO", std::nullopt);
            rejeitou = true;
        }
        // Written only under this rule, and with 0 for a rejected record.
        if (p.status == RegraStatus::Bradesco)
            res.inteiro("AGENDAMENTO", st.agendamento ? 1 : 0);
    }
    res.inteiro("CODIGO_BANCO", r.codigoBanco);
    res.grava();
}

}  // namespace

// The values are positional: reader name, bank, look-up tag, key form, J-52 rule, whether a blank
// payment date counts as zeroed, status rule, confirmation rule, segments. The neighbouring
// profiles follow the same order.
const Perfil& perfilBradesco()
{
    static const Perfil p{"ProcessarRetornoBradescoCNAB240", "237", kTagPadrao, ChaveItem::ExtraiNumero, J52::Segmento,
                          true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos, kSegmentosFebraban};
    return p;
}

// The null bank switches off the bank test of testaHeader. All else but the reader's name is as in
// perfilBrasil.
const Perfil& perfilGenerico()
{
    static const Perfil p{"ProcessarRetornoCNAB240", nullptr, kTagPadrao, ChaveItem::SomenteNumeros,
                          J52::MovimentoEmBranco, true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos,
                          kSegmentosFebraban};
    return p;
}

const Perfil& perfilBrasil()
{
    static const Perfil p{"ProcessarRetornoBrasil", "001", kTagPadrao, ChaveItem::SomenteNumeros, J52::MovimentoEmBranco,
                          true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos, kSegmentosFebraban};
    return p;
}

// The item must be a plain number, a J-52 goes through as a J, and a blank payment date is not
// taken as zeroed. This is the one profile that can also enable processing on rejections alone.
const Perfil& perfilItau()
{
    static const Perfil p{"ProcessarRetornoItau", "341", "/*PRG# 7327*/", ChaveItem::Numero, J52::Nunca, false,
                          RegraStatus::Itau, RegraConfirmacao::Itau, kSegmentosItau};
    return p;
}

// Keys and J-52 records are treated as in perfilItau, but only the first occurrence code decides
// the status.
const Perfil& perfilReal()
{
    static const Perfil p{"ProcessarRetornoREAL", "356", "/*PRG #7967*/", ChaveItem::Numero, J52::Nunca, false,
                          RegraStatus::Real, RegraConfirmacao::Pagamentos, kSegmentosReal};
    return p;
}

// Only "00" counts as accepted, so a record with just "BD" and a payment date is written as
// REJEITADO.
const Perfil& perfilSantander()
{
    static const Perfil p{"ProcessarRetornoSantander", "033", "", ChaveItem::SomenteNumeros, J52::MovimentoEmBranco,
                          false, RegraStatus::Santander, RegraConfirmacao::Santander, kSegmentosSantander};
    return p;
}

// Walks the file once, checking that every lote is closed and that the counts in the trailers
// equal what was read. For lines of types 0, 1, 3, 3, 5, 9 the lote must count 4, and the file 1
// lote and 6 records. It must run after testaHeader, which ensures that the first line is not
// blank.
void confereTrailers(Leitura& leitura)
{
    const Linha* ultima = ultimaLinha(leitura.linhas());
    // A count that is no number gives nothing, which compares unequal to any count, so the file is
    // refused and not read as zero.
    const auto contagem = [](const RecordLine& r, std::string_view campo) { return layout::digitsNumber(r.raw(campo)); };
    const auto numero = [](std::int64_t n) { return QString::number(n); };
    bool aberto = false;  // a lote header read, its trailer not yet
    std::int64_t lote = 0;
    int linhaLote = 0;
    // Includes the lote's own header and trailer.
    std::int64_t registrosLote = 0;
    std::int64_t lotes = 0;
    // Every line that is not blank, the file's header and trailer included.
    std::int64_t registros = 0;
    for (const Linha& l : leitura.linhas()) {
        const RecordLine reg = l.registro(registro());
        if (QStringView(reg.text()).trimmed().isEmpty())
            continue;
        ++registros;
        const QString tipo = reg.text("Tipo de registro");
        // Counted before the type is looked at, so the lote trailer is in the total when its own
        // count is compared.
        if (aberto)
            ++registrosLote;
        if (tipo == QLatin1String("1")) {
            if (aberto)
                leitura.recusaIncompleto(QStringLiteral("falta o trailer do lote %1 (aberto na linha %2)")
                                             .arg(numero(lote))
                                             .arg(linhaLote));
            aberto = true;
            // Used only in the messages; a blank number shows as 0.
            lote = reg.numberIfAny("Lote").value_or(0);
            linhaLote = l.numero();
            registrosLote = 1;
            ++lotes;
        } else if (tipo == QLatin1String("5")) {
            const RecordLine t = reg.as(leiaute::trailerLote());
            const auto quantidade = contagem(t, "Quantidade de registros do lote");
            // A trailer with no lote open is refused as well, whatever it counts.
            if (!aberto || quantidade != registrosLote)
                leitura.recusaIncompleto(
                    QStringLiteral("o trailer de lote da linha %1 conta %2 registros, e o lote lido tem %3")
                        .arg(l.numero())
                        .arg(quantidade ? numero(*quantidade) : QStringLiteral("nenhum"))
                        .arg(aberto ? numero(registrosLote) : QStringLiteral("nenhum header de lote")));
            aberto = false;
        } else if (tipo == QLatin1String("9")) {
            // Compared by address, which works because ultima points into the same vector the loop
            // runs over. Blank lines after the trailer do no harm.
            if (&l != ultima)
                leitura.recusaIncompleto(QStringLiteral("há registros depois do trailer do arquivo (linha %1)")
                                             .arg(l.numero()));
            if (aberto)
                leitura.recusaIncompleto(QStringLiteral("falta o trailer do lote %1 (aberto na linha %2)")
                                             .arg(numero(lote))
                                             .arg(linhaLote));
            const RecordLine t = reg.as(leiaute::trailerArquivo());
            const auto quantidadeLotes = contagem(t, "Quantidade de lotes");
            const auto quantidadeRegistros = contagem(t, "Quantidade de registros");
            if (quantidadeLotes != lotes || quantidadeRegistros != registros)
                leitura.recusaIncompleto(
                    QStringLiteral("o trailer do arquivo conta %1 lotes e %2 registros, e foram lidos %3 e %4")
                        .arg(quantidadeLotes ? numero(*quantidadeLotes) : QStringLiteral("?"))
                        .arg(quantidadeRegistros ? numero(*quantidadeRegistros) : QStringLiteral("?"))
                        .arg(lotes)
                        .arg(registros));
            // The file trailer is the only successful way out; leaving the loop means that none
            // was found.
            return;
        }
    }
    // ultima is not null here, as the header line is never blank.
    leitura.recusaIncompleto(QStringLiteral("falta o trailer do arquivo; o que foi recebido termina na linha %1")
                                 .arg(ultima->numero()));
}

// Runs as the body given to executaLeitura. The checks come before the loop because they may warn
// the user, and the Localizador is created after them because its read transaction must not be
// held while a message is on screen. It is destroyed before processing is enabled.
void leRetorno(Leitura& leitura, const Perfil& p)
{
    TF_Processar_Retorno& form = leitura.form();
    // Sets the starting confirmation. Two rules begin as a scheduling (1) and turn to payments (0)
    // once a record carries "00".
    switch (p.confirmacao) {
    case RegraConfirmacao::Pagamentos: leitura.confirmacao(0, kConfirmacaoPagamentos); break;
    case RegraConfirmacao::Itau:
    case RegraConfirmacao::Santander: form.TipoConfirmacao = 1; break;
    }

    // Before any field is read, since in a line that is too long the fields would be out of place.
    leitura.confereTamanho(registro());
    const auto& linhas = leitura.linhas();
    const int n = leitura.N();
    bool algumPago = false;
    bool rejeitou = false;
    if (n > 0) {
        testaHeader(leitura, p);
        confereTrailers(leitura);
        Localizador localizador(QString::fromLatin1(p.tag));
        QString formaPagamento;
        int consultados = 0;
        // Starts after the file header. The limit is the number of lines between header and
        // trailer, so it cannot cut off a record: with 6 lines, at most 4 are looked up.
        for (int i = 1; i < n && consultados < n - 2; ++i) {
            const Linha& l = linhas[std::size_t(i)];
            const RecordLine reg = l.registro(registro());
            const QString tipo = reg.text("Tipo de registro");
            // Nothing after the file trailer is a record (a blank line the
            // transfer added, say).
            if (tipo == QLatin1String("9"))
                break;
            if (tipo == QLatin1String("1")) {
                const RecordLine lote = reg.as(leiaute::headerLote());
                // Kept for all the detail records that follow, until the next lote header replaces
                // it. The text goes into the row, and numberIfAny is called for its check alone.
                formaPagamento = lote.text("Forma de lançamento");
                (void)lote.numberIfAny("Forma de lançamento");
                continue;
            }
            if (tipo != QLatin1String("3"))
                continue;
            const Segmento* s = segmentoAceito(reg, p);
            if (!s)
                continue;
            const RecordLine seg = reg.as(s->tabela());
            Registro r = leChave(reg, seg, *s, p);
            // Taken before the look-up, so a paid record counts for the confirmation even when it
            // matches no item here.
            const bool pago = algumCodigo(r.ir, "00");
            algumPago = algumPago || pago;
            if (p.confirmacao == RegraConfirmacao::Itau)
                leitura.confirmacao(pago ? 0 : 1, pago ? kConfirmacaoPagamentos : kConfirmacaoAgendamento);
            else if (p.confirmacao == RegraConfirmacao::Santander && pago)
                leitura.confirmacao(0, kConfirmacaoPagamentos);

            // Counts matched and unmatched records alike, and doubles as the row's ID.
            ++consultados;
            // A number that gives no key (no digits, a letter) is looked up
            // nowhere and matches no payment.
            std::optional<Achado> achado;
            // The T decides which table is searched, so a transfer and a title with the same
            // number are never confused.
            if (r.chave && r.transferencia) {
                if (const auto t = localizador.itemTransferencia(l, *r.chave))
                    achado = Achado{"T", *t, 0};
            } else if (r.chave) {
                if (const auto item = localizador.itemTitulo(l, *r.chave))
                    achado = Achado{"D", item->sequencialTituloPagar, item->idTituloPagarModalidade};
            }
            // The number is listed as the record holds it, T included, and the reading goes on.
            if (!achado) {
                // A J-52 read as a J is the complement of a bill, no payment
                // of its own.
                if (!(s->letra == 'J' && eJ52(reg)))
                    leitura.naoEncontrado(l, seg.text(s->item));
                continue;
            }
            // Only now are amounts and dates converted, so bad data in a record that matches
            // nothing does not stop the file.
            leCampos(reg, seg, *s, p, r);
            const RecordLine datas = s->tabelaDatas ? seg.as(s->tabelaDatas()) : seg;
            gravaLinha(leitura, l, datas, p, *s, r, *achado, consultados, formaPagamento, rejeitou);
        }
    }

    // Decides whether the host may apply the rows. The Pagamentos rule enables it for any file
    // read to the end. A file with only "BD" records leaves it disabled under Itau, as nothing was
    // paid or rejected; a matched rejection enables it there, but not under Santander.
    switch (p.confirmacao) {
    case RegraConfirmacao::Pagamentos: leitura.processa(true); break;
    case RegraConfirmacao::Itau:
        form.TipoConfirmacao = algumPago ? 0 : 1;
        leitura.processa(algumPago || rejeitou);
        break;
    case RegraConfirmacao::Santander:
        form.TipoConfirmacao = algumPago ? 0 : 1;
        leitura.processa(algumPago);
        break;
    }
}

}  // namespace zelva::retorno::cnab240
