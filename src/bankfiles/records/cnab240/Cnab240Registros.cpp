/*
 * Fills the records of a payment file from the company's and the items' named fields. Most records
 * come in two forms: one takes a RecordKind, so that a bank's own layout can be filled by the same
 * code, and the other passes it the shared layout and returns the text. Detail records all begin
 * in RegistroInicioDetalhe, which writes bank, lote and sequence number. The caller supplies those
 * numbers, the totals and the order of the records, as nothing is counted or kept here between
 * calls. Amounts travel as whole centavos in 64-bit integers.
 */
#include "bankfiles/records/cnab240/Cnab240Registros.h"

#include <cmath>

#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "boletos/engine/zbCodigoBarra.h"
#include "frame/text/CheckDigits.h"
#include "frame/layout/Record.h"
#include "frame/text/TextRoutines.h"

namespace zelva::cnab240 {

using layout::Record;
using remessa::Caractere;
using remessa::ChaveItem;
using remessa::PercentualCentavos;
using remessa::Primeiros;
using remessa::TipoPessoa;

namespace {

// "02" is written as 2: the text read as a number.
QString comoNumero(const QString& texto) { return QString::number(texto.trimmed().toLongLong()); }

std::int64_t valor(const FonteCampos& f, const char* campo) { return f.Valor(campo).cents(); }

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

// Positions 53-102 of the file and lote headers: the paying account and
// the company's name.
void contaEmpresa(Record& r, const FonteCampos& p)
{
    // The stored digit may have two characters, and the layout has a separate place for each: "12"
    // puts "1" in the account digit and "2" in the agency/account digit.
    const QString digitoConta = texto(p, "DIGITO_CONTA");
    r.set("Agência", Primeiros(texto(p, "CODIGO_AGENCIA"), 5));
    r.set("Dígito da agência", Caractere(texto(p, "DIGITO_AGENCIA"), 1));
    r.set("Conta corrente", Primeiros(texto(p, "NUMERO_CONTA"), 12));
    r.set("Dígito da conta", Caractere(digitoConta, 1));
    r.set("Dígito da agência/conta", Caractere(digitoConta, 2));
    r.set("Nome da empresa", Primeiros(texto(p, "RAZAO_SOCIAL_EMPRESA"), 30));
}

}  // namespace

// Common start of the detail records. It returns the Record itself, not its text, so that the
// caller can go on setting the fields of its segment.
Record RegistroInicioDetalhe(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item)
{
    // The callable names the item and the segment, and holds references to both, not copies. It
    // goes into a Record that is returned, so item and kind must outlive that Record; a temporary
    // passed as item would leave it dangling. The layouts are passed by reference for the same
    // reason.
    Record r(kind, [&item, &kind] {
        return remessa::NomeItem(item) + QStringLiteral(" (")
               + QString::fromUtf8(kind.name().data(), qsizetype(kind.name().size())) + u')';
    });
    r.set("Banco", d.codigoBanco).set("Lote", d.lote).set("Número do registro", d.sequencia);
    return r;
}

// Works out what is added to and taken from an item's gross amount if it is paid on the given
// date. For example, a rebate of 5.00, a fixed discount of 10.00 still in time and a daily
// discount of 0.50 with four days to go give 500 + 1000 + 200 = 1700 centavos of deductions.
ValoresItem ValoresItemCNAB240(const FonteCampos& item, TDateTime dataPagamento)
{
    ValoresItem v;
    v.bruto = valor(item, "VALOR_BRUTO");
    // Items of type "T" carry their gross amount alone: additions and deductions are left as
    // ValoresItem starts them.
    if (texto(item, "TIPO") == QStringLiteral("T"))
        return v;
    // The whole part of a date is its day and the fraction its time. Cutting the time off here and
    // below makes the comparisons go by day, so a payment late on the last day still earns the
    // discount.
    const double pagamento = std::trunc(dataPagamento);
    v.acrescimos = valor(item, "DESPESAS") + valor(item, "TAXA_BOLETO") + valor(item, "VALOR_MORA")
                   + valor(item, "MULTA");
    v.deducoes = valor(item, "ABATIMENTO");
    const Currency desconto = item.Valor("DESCONTO");
    // The last day of the discount counts as in time. "P" marks a percentage of the gross amount;
    // any other type, blank included, is taken as a fixed amount.
    if (std::trunc(item.Data("DATA_DESCONTO1")) >= pagamento) {
        if (texto(item, "TIPO_DESCONTO") != QStringLiteral("P"))
            v.deducoes += desconto.cents();
        else
            v.deducoes += PercentualCentavos(v.bruto, desconto);
    }
    const double vencimento = std::trunc(item.Data("DATA_VENCIMENTO_ORIGINAL"));
    // The daily discount rewards early payment only. On or after the due date nothing is added,
    // which also keeps the number of days from going negative and turning the deduction into a
    // charge.
    if (vencimento > pagamento) {
        const auto dias = std::int64_t(vencimento - pagamento);
        v.deducoes += (item.Valor("DESCONTO_DIARIO") * dias).cents();
    }
    return v;
}

QString CodigoBarrasSegmentoJ(const FonteCampos& item)
{
    return CodigoBarrasSegmentoJ(item, item.Data("DATA_VENCIMENTO_ORIGINAL"));
}

// Builds the 44 positions of the bar code: bank 3, currency "9", check digit 1, due date factor 4,
// amount 10 and free field 25. The vencimento argument matters only when the item has no document
// amount of its own; otherwise the item's stored factor is used.
QString CodigoBarrasSegmentoJ(const FonteCampos& item, TDateTime vencimento)
{
    using remessa::CompletaEspacosDireita;
    using remessa::CompletaZerosEsquerdaSemAparar;
    const QString banco = CompletaZerosEsquerdaSemAparar(texto(item, "CODIGO_BANCO_FORNECEDOR"), 3);
    // Converted to the bank's characters first and padded afterwards, so that the 25 positions are
    // counted on the text that is really written.
    const QString campoLivre = CompletaEspacosDireita(layout::toBankAlphabet(texto(item, "CAMPO_LIVRE")), 25);
    // A document amount means the item keeps the parts of an existing code, so its digit and
    // factor are copied and not worked out again. An amount of 1234.56 becomes 123456 and then
    // "0000123456".
    if (item.Valor("VALOR_DOCUMENTO") != Currency()) {
        return banco + QStringLiteral("9") + CompletaZerosEsquerdaSemAparar(Caractere(texto(item, "DIGITO_CODIGO_BARRA"), 1), 1)
               + CompletaZerosEsquerdaSemAparar(texto(item, "FATOR_VENCIMENTO"), 4)
               + CompletaZerosEsquerdaSemAparar(QString::number(valor(item, "VALOR_DOCUMENTO")), 10) + campoLivre;
    }
    const QString fator = boletos::CalcularFatorVencimento(vencimento);
    // The "0" after the currency only holds the check digit's place, so that the positions that
    // follow are already right when the digit is worked out.
    QString codigo = banco + QStringLiteral("90") + CompletaZerosEsquerdaSemAparar(fator, 4)
                     + CompletaZerosEsquerdaSemAparar(QString::number(valor(item, "VALOR_BRUTO")), 10) + campoLivre;
    // Index 4 is the fifth position, where the placeholder stands. The digit is worked out over
    // the complete code and must be a single one, 0 to 9, for the sum with '0' to give a digit
    // character.
    codigo[4] = QChar(u'0' + CalculaDigitoCodigoBarras(codigo));
    return codigo;
}

// Gives the gross amount as a percentage of the revenue in hundredths of a percent, or nothing
// when the revenue is zero. Only integers are used, and ties go to the even neighbour: 7 over
// 20000 is 70000 / 20000 = 3 with 10000 left, exactly half, so 3 becomes 4, while 5 over 20000
// gives 2.5 and stays 2. The gross amount must stay below about 9.2e14 centavos for the
// multiplication by 10000 to fit.
std::optional<std::int64_t> PercentualReceitaBruta(std::int64_t brutoCentavos, std::int64_t receitaCentavos)
{
    if (receitaCentavos == 0)
        return std::nullopt;
    const std::int64_t numerador = brutoCentavos * 10000;
    std::int64_t q = numerador / receitaCentavos;
    std::int64_t resto = numerador % receitaCentavos;
    // C++ gives the remainder the sign of the dividend, so sign and size are handled apart: the
    // test for half uses absolute values, and the step goes away from zero on the side of the true
    // quotient. The sign cannot be read from q, which is 0 for small negative results.
    if (resto < 0)
        resto = -resto;
    const std::int64_t divisor = receitaCentavos < 0 ? -receitaCentavos : receitaCentavos;
    const bool negativo = (numerador < 0) != (receitaCentavos < 0);
    if (2 * resto > divisor || (2 * resto == divisor && q % 2 != 0))
        q += negativo ? -1 : 1;
    return q;
}

QString RegistroHeaderArquivo(const FonteCampos& p, const HeaderArquivo& h)
{
    return RegistroHeaderArquivo(leiaute::headerArquivo(), p, h).text();
}

// Fills the file header on the given layout and returns the Record, which leaves the caller free
// to set a bank's extra fields before taking its text.
Record RegistroHeaderArquivo(const layout::RecordKind& kind, const FonteCampos& p, const HeaderArquivo& h)
{
    Record r(kind);
    r.set("Banco", h.codigoBanco);
    // The layout has a single position for this, so a stored "02" has to become "2". Text that is
    // not a number becomes "0".
    r.set("Tipo de inscrição da empresa", comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    // Punctuation goes before the cut. Cutting "12.345.678/0001-90" to 14 characters first would
    // leave "12.345.678/000", only 11 digits.
    r.set("CNPJ da empresa", Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    // An agreement given in the header data replaces the company's stored one, which here goes in
    // whole, unlike in the lote header.
    r.set("Convênio", h.convenio.value_or(texto(p, "CODIGO_CONVENIO_PAGAMENTO")));
    contaEmpresa(r, p);
    r.set("Nome do banco", Primeiros(h.nomeBanco, 30));
    // Both fields are filled from the same instant, so the date and the time cannot disagree
    // around midnight.
    r.setDate("Data de geração", h.gravacao).setDate("Hora de geração", h.gravacao);
    r.set("Número sequencial do arquivo", h.numeroPagamento);
    r.set("Versão do leiaute", h.versaoLeiaute);
    r.set("Densidade de gravação", h.densidade);
    if (h.pix)
        r.set("Reservado do banco", QStringLiteral("PIX"));
    return r;
}

QString RegistroHeaderLote(const FonteCampos& p, const Lote& lote)
{
    return RegistroHeaderLote(leiaute::headerLote(), p, lote);
}

// The type of service comes from the lote's finalidadeDoc and the form of entry from its
// modalidade, so all items under this header share the two.
QString RegistroHeaderLote(const layout::RecordKind& kind, const FonteCampos& p, const Lote& lote)
{
    Record r(kind);
    r.set("Banco", lote.codigoBanco).set("Lote", lote.numero);
    r.set("Tipo de serviço", lote.finalidadeDoc).set("Forma de lançamento", lote.modalidade);
    r.set("Versão do leiaute do lote", lote.versao);
    r.set("Tipo de inscrição da empresa", comoNumero(texto(p, "TIPO_INSCRICAO_EMPRESA")));
    r.set("CNPJ da empresa", Primeiros(ApenasNumeros(texto(p, "CNPJ_EMPRESA")), 14));
    // Only the stored agreement is cut to nine characters. One given with the lote goes in as it
    // is, so its length is up to the caller.
    r.set("Convênio", lote.convenio.value_or(Primeiros(texto(p, "CODIGO_CONVENIO_PAGAMENTO"), 9)));
    contaEmpresa(r, p);
    EnderecoEmpresa(r, p);
    if (lote.formaDebito)
        r.set("Forma de pagamento do serviço", QStringLiteral("01"));
    return r.text();
}

// Expects the company's CEP already stored in two parts, whereas the payee's is one number that
// RegistroSegmentoB splits.
void EnderecoEmpresa(Record& r, const FonteCampos& p)
{
    r.set("Endereço", Primeiros(texto(p, "ENDERECO"), 30));
    r.set("Cidade", Primeiros(texto(p, "CIDADE"), 20));
    r.set("CEP", texto(p, "CEP")).set("Complemento do CEP", texto(p, "COMPLEMENTO_CEP"));
    r.set("UF", Primeiros(texto(p, "UF"), 2));
}

// Tells the two PIX forms: 45 is the transfer by key and 47 the QR code payment. Segments J and
// J-52 both ask here, so the two records of one payment agree on whether it is PIX.
bool LotePix(const QString& modalidade) { return remessa::UmaDe(modalidade, {u"45", u"47"}); }

QString SegmentoA(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    return RegistroSegmentoA(leiaute::segmentoA(), d, item, v).text();
}

// Writes the gross amount as the amount to pay; the additions and deductions in v have no field in
// this record.
Record RegistroSegmentoA(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    // Trimmed first because the digits are taken by position: a leading space would otherwise pass
    // for the first digit and push the real one into the next field.
    const QString digitoConta = texto(item, "DIGITO_CONTA_CORRENTE").trimmed();
    Record r = RegistroInicioDetalhe(kind, d, item);
    r.set("Câmara de compensação", texto(item, "CODIGO_COMPENSACAO"));
    r.set("Banco do favorecido", texto(item, "CODIGO_BANCO_FORNECEDOR"));
    r.set("Agência do favorecido", texto(item, "CODIGO_AGENCIA_FORNECEDOR"));
    r.set("Dígito da agência do favorecido", Caractere(texto(item, "DIGITO_AGENCIA_FORNECEDOR"), 1));
    r.set("Conta do favorecido", texto(item, "CONTA_CORRENTE"));
    r.set("Dígito da conta do favorecido", Caractere(digitoConta, 1));
    r.set("Dígito da agência/conta do favorecido", Caractere(digitoConta, 2));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.set("Seu número", ChaveItem(item));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", v.bruto);
    r.set("Complemento do tipo de serviço", texto(item, "COMP_TIPO_SERVICO"));
    r.set("Finalidade do DOC/TED", texto(item, "FINALIDADE_DOC"));
    // The kind of account is stated for forms 41 and 43 alone, and the field is left unset for the
    // rest. Types "02" and "12" give "PP"; any other, blank included, counts as "CC".
    if (d.modalidade == QStringLiteral("41") || d.modalidade == QStringLiteral("43")) {
        const QString tipoConta = texto(item, "TIPO_CONTA_TITULO_PAGAR");
        const bool poupanca = tipoConta == QStringLiteral("02") || tipoConta == QStringLiteral("12");
        r.set("Tipo da conta", poupanca ? QStringLiteral("PP") : QStringLiteral("CC"));
    }
    return r;
}

QString SegmentoB(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    return RegistroSegmentoB(leiaute::segmentoB(), d, item, v).text();
}

Record RegistroSegmentoB(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    // Brought to eight digits first so that the split below falls in the right place: 12345678
    // gives "12345" and "678".
    const QString cep = FormataNumero8(texto(item, "CEP_FORNECEDOR"));
    Record r = RegistroInicioDetalhe(kind, d, item);
    r.set("Tipo de inscrição do favorecido", TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    r.set("Endereço do favorecido", Primeiros(texto(item, "ENDERECO_FORNECEDOR"), 30));
    r.set("Bairro", Primeiros(texto(item, "BAIRRO_FORNECEDOR"), 15));
    r.set("Cidade", Primeiros(texto(item, "CIDADE_FORNECEDOR"), 20));
    r.set("CEP", cep.mid(0, 5)).set("Complemento do CEP", cep.mid(5, 3));
    r.set("UF", texto(item, "UF_FORNECEDOR"));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    r.set("Valor do documento", v.bruto);
    r.set("Valor do abatimento", valor(item, "ABATIMENTO"));
    r.set("Valor do desconto", v.deducoes);
    r.set("Valor da mora", valor(item, "VALOR_MORA"));
    return r;
}

// For a PIX transfer the address is converted and cut to 30, while a QR code goes in uncut, since
// a shortened code could not be paid.
QString SegmentoBPix(const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroInicioDetalhe(leiaute::segmentoBPix(), d, item);
    r.set("Tipo de chave", texto(item, "TIPO_CHAVE"));
    r.set("Tipo de inscrição do favorecido", TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ do favorecido", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 14));
    // The QR code payment names its code where a transfer names the address.
    r.set("Endereço ou QR code", d.modalidade == QStringLiteral("47")
                                     ? texto(item, "PIX_QRCODE")
                                     : Primeiros(layout::toBankAlphabet(texto(item, "ENDERECO_FORNECEDOR")), 30));
    r.set("Informação PIX", texto(item, "INFORMACAO_PIX"));
    r.set("Chave PIX", texto(item, "CHAVE_PIX"));
    return r.text();
}

QString SegmentoJ(const Detalhe& d, const FonteCampos& item, const ValoresItem& v)
{
    // A PIX payment has no bar code: the bank reads the key of its other records.
    const QString codigo = LotePix(d.modalidade) ? QString(44, u'0') : CodigoBarrasSegmentoJ(item);
    return RegistroSegmentoJ(leiaute::segmentoJ(), d, item, v, codigo).text();
}

// The bar code comes from the caller, so a bank with rules of its own can pass another code and
// still share the remaining fields. The payment date is the one of the detail, the due date the
// item's own.
Record RegistroSegmentoJ(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item, const ValoresItem& v,
                         const QString& codigoBarras)
{
    Record r = RegistroInicioDetalhe(kind, d, item);
    r.set("Código de barras", codigoBarras);
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_ORIGINAL"));
    r.set("Valor do documento", v.nominal());
    r.set("Valor do desconto", v.deducoes);
    r.set("Valor da mora", v.acrescimos);
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", v.bruto);
    r.set("Seu número", ChaveItem(item));
    r.set("Código da moeda", texto(item, "CODIGO_INDICE"));
    return r;
}

QString SegmentoJ52(const Detalhe& d, const FonteCampos& item)
{
    const bool pix = LotePix(d.modalidade);
    // The layout has to be chosen before anything is set, because the two share the payer and the
    // payee but end in different fields.
    Record r = RegistroInicioDetalhe(pix ? leiaute::segmentoJ52Pix() : leiaute::segmentoJ52(), d, item);
    if (pix)
        r.set("Código da instrução", QStringLiteral("01"));
    r.set("Tipo de inscrição do pagador", TipoPessoa(texto(item, "TIPO_PESSOA_PAGADOR")));
    r.set("CNPJ/CPF do pagador", Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_PAGADOR")), 15));
    r.set("Nome do pagador", Primeiros(texto(item, "RAZAO_SOCIAL_PAGADOR"), 40));
    r.set("Tipo de inscrição do beneficiário", TipoPessoa(texto(item, "TIPO_PESSOA_FAVORECIDO")));
    r.set("CNPJ/CPF do beneficiário", Primeiros(ApenasNumeros(texto(item, "CNPJ_FAVORECIDO")), 15));
    r.set("Nome do beneficiário", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 40));
    if (pix) {
        // A transfer by key carries nothing more; a QR code payment its code and key.
        if (d.modalidade == QStringLiteral("47"))
            r.set("QR code PIX", texto(item, "PIX_QRCODE")).set("Chave PIX", texto(item, "CHAVE_PIX"));
        // PIX ends here: the drawer's fields set below belong to the plain J-52.
        return r.text();
    }
    r.set("Tipo de inscrição do sacador", TipoPessoa(texto(item, "TIPO_PESSOA_SACADOR")));
    r.set("CNPJ/CPF do sacador", Primeiros(ApenasNumeros(texto(item, "CNPJ_CPF_SACADOR")), 15));
    r.set("Nome do sacador", Primeiros(texto(item, "RAZAO_SOCIAL_SACADOR"), 40));
    return r.text();
}

QString SegmentoO(const Detalhe& d, const FonteCampos& item)
{
    return RegistroSegmentoO(leiaute::segmentoO(), d, item).text();
}

// Both dates and the amount are read straight from the item. The payment date of the detail is not
// used, so changing it there does not change this record.
Record RegistroSegmentoO(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroInicioDetalhe(kind, d, item);
    r.set("Código de barras", Primeiros(texto(item, "CODIGO_BARRA_BOLETO"), 44));
    r.set("Nome do favorecido", Primeiros(texto(item, "RAZAO_SOCIAL_FAVORECIDO"), 30));
    r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_BOLETO"));
    r.setDate("Data do pagamento", item.Data("DATA_PAGAMENTO_BOLETO"));
    r.set("Valor do pagamento", valor(item, "VALOR_BRUTO"));
    r.set("Seu número", ChaveItem(item));
    r.set("Nosso número", Primeiros(texto(item, "NOSSO_NUMERO"), 20));
    return r;
}

QString SegmentoW(const Detalhe& d, const FonteCampos& item)
{
    // Works on a copy because the bank's code must be cut to three characters before
    // RegistroInicioDetalhe writes it, and d belongs to the caller.
    Detalhe w = d;
    w.codigoBanco = Primeiros(d.codigoBanco, 3);
    Record r = RegistroInicioDetalhe(leiaute::segmentoW(), w, item);
    r.set("Lacre da Conectividade Social", Primeiros(texto(item, "NUMERO_LACRE_CONECT_SOCIAL"), 9));
    r.set("Dígito do lacre", Primeiros(texto(item, "DIGITO_LACRE_CONECT_SOCIAL"), 2));
    return r.text();
}

QString SegmentoWBradesco(const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroInicioDetalhe(leiaute::segmentoWBradesco(), d, item);
    r.set("Código da receita", Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 6));
    r.set("Tipo de contribuinte", Primeiros(texto(item, "TIPO_CONTRIBUINTE"), 2));
    // Letters are kept here, whereas segment N reduces the same ID_CONTRIBUINTE to its digits.
    r.set("Identificação do contribuinte", Primeiros(ApenasAlfanumericos(texto(item, "ID_CONTRIBUINTE")), 14));
    r.set("Identificador do FGTS", Primeiros(texto(item, "ID_FGTS"), 16));
    r.set("Lacre da Conectividade Social", Primeiros(texto(item, "NUMERO_LACRE_CONECT_SOCIAL"), 9));
    r.set("Dígito do lacre", Primeiros(texto(item, "DIGITO_LACRE_CONECT_SOCIAL"), 2));
    return r.text();
}

QString SegmentoN(const Detalhe& d, const FonteCampos& item)
{
    const bool gare = remessa::UmaDe(d.modalidade, {u"22", u"23", u"24"});
    // DARF Simples is the fallback and not a test for "18", so any form not listed ends up on its
    // layout. Forms with a layout of their own have to call RegistroSegmentoN or
    // RegistroInicioSegmentoN directly.
    const layout::RecordKind& kind = d.modalidade == QStringLiteral("16")   ? leiaute::segmentoNDarf()
                                     : d.modalidade == QStringLiteral("17") ? leiaute::segmentoNGps()
                                     : d.modalidade == QStringLiteral("21") ? leiaute::segmentoNDarj()
                                     : gare                                 ? leiaute::segmentoNGare()
                                                                            : leiaute::segmentoNDarfSimples();
    return RegistroSegmentoN(kind, d, item).text();
}

// Picks the fields by the detail's modalidade and not by the kind it was given, so the two must
// name the same tax. In every branch EXERCICIO gives the period, cut to eight characters for the
// two DARF forms and to six for the others.
Record RegistroSegmentoN(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item)
{
    const std::int64_t bruto = valor(item, "VALOR_BRUTO");
    // For the DARF, GARE and DARF Simples, late interest and the amount for other entities go into
    // one field: 10.00 and 2.50 make 1250 centavos. The GPS gives the second amount a field of its
    // own and does not use this sum.
    const std::int64_t juros = valor(item, "VALOR_MORA") + valor(item, "VALOR_OUTRAS_ENTIDADES");
    const bool gare = remessa::UmaDe(d.modalidade, {u"22", u"23", u"24"});
    Record r = RegistroInicioSegmentoN(kind, d, item);
    if (d.modalidade == QStringLiteral("16")) {
        r.set("Período de apuração", Primeiros(texto(item, "EXERCICIO"), 8));
        r.set("Número de referência", Primeiros(texto(item, "NUMERO_REFERENCIA_TRIBUTO"), 17));
        r.set("Valor principal", bruto);
        r.set("Valor da multa", valor(item, "MULTA"));
        r.set("Valor dos juros e encargos", juros);
        r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
    } else if (d.modalidade == QStringLiteral("17")) {
        r.set("Competência", Primeiros(texto(item, "EXERCICIO"), 6));
        r.set("Valor do tributo", bruto);
        r.set("Valor de outras entidades", valor(item, "VALOR_OUTRAS_ENTIDADES"));
    } else if (d.modalidade == QStringLiteral("21")) {
        // Reduced to digits before the cut, as the limit of eight counts digits: "12.345.678"
        // gives "12345678", while cutting first would keep only "12.345.6".
        r.set("Inscrição estadual", Primeiros(ApenasNumeros(texto(item, "INSCRICAO_ESTADUAL_TRIBUTO")), 8));
        r.set("Documento de origem", Primeiros(ApenasNumeros(texto(item, "NUMERO_TITULO")), 16));
        r.set("Valor principal", bruto);
        r.set("Valor da mora", valor(item, "VALOR_MORA"));
        r.set("Valor da multa", valor(item, "MULTA"));
        r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
        r.set("Período ou parcela", Primeiros(texto(item, "EXERCICIO"), 6));
    } else if (gare) {
        r.setDate("Data de vencimento", item.Data("DATA_VENCIMENTO_SEM_FORMATO"));
        r.set("Inscrição estadual", Primeiros(ApenasNumeros(texto(item, "INSCRICAO_ESTADUAL_TRIBUTO")), 12));
        r.set("Dívida ativa", Primeiros(ApenasNumeros(texto(item, "CODIGO_DIVIDA_ATIVA")), 13));
        r.set("Período de referência", Primeiros(texto(item, "EXERCICIO"), 6));
        r.set("Parcela ou notificação", Primeiros(ApenasNumeros(texto(item, "NUMERO_PARCELA_NOTIFICACAO")), 13));
        r.set("Valor da receita", bruto);
        r.set("Valor dos juros e encargos", juros);
        r.set("Valor da multa", valor(item, "MULTA"));
    } else {
        const std::int64_t receita = valor(item, "VALOR_RECEITA_BRUTA_ACUMULADA");
        const auto percentual = PercentualReceitaBruta(bruto, receita);
        r.set("Período de apuração", Primeiros(texto(item, "EXERCICIO"), 8));
        r.set("Receita bruta acumulada", receita);
        // With no accumulated revenue there is no percentage, and the field is left unset instead
        // of being given a computed zero.
        if (percentual)
            r.set("Percentual sobre a receita bruta", *percentual);
        r.set("Valor principal", bruto);
        r.set("Valor da multa", valor(item, "MULTA"));
        r.set("Valor dos juros e encargos", juros);
    }
    return r;
}

// Writes what the taxes have in common, up to the tax's code. It is separate from
// RegistroSegmentoN so that a layout whose own fields are not covered there can begin with it.
Record RegistroInicioSegmentoN(const layout::RecordKind& kind, const Detalhe& d, const FonteCampos& item)
{
    Record r = RegistroInicioDetalhe(kind, d, item);
    r.set("Seu número", ChaveItem(item));
    r.set("Nome do contribuinte", Primeiros(texto(item, "NOME_CONTRIBUINTE"), 30));
    r.setDate("Data do pagamento", d.dataPagamento);
    r.set("Valor do pagamento", valor(item, "VALOR_BRUTO"));
    r.set("Código da receita", Primeiros(texto(item, "CODIGO_RECEITA_TRIBUTO"), 6));
    r.set("Tipo de contribuinte", Primeiros(texto(item, "TIPO_CONTRIBUINTE"), 2));
    r.set("Identificação do contribuinte", Primeiros(ApenasNumeros(texto(item, "ID_CONTRIBUINTE")), 14));
    // The DARJ alone names no tax at 133-134.
    if (d.modalidade != QStringLiteral("21"))
        r.set("Identificação do tributo", Primeiros(d.modalidade, 2));
    return r;
}

QString RegistroTrailerLote(const QString& codigoBanco, int numeroLote, int quantidadeRegistros,
                            std::int64_t valorCentavos)
{
    return RegistroTrailerLote(leiaute::trailerLote(), codigoBanco, numeroLote, quantidadeRegistros, valorCentavos)
        .text();
}

// Writes the count and the total exactly as given. The caller must keep both in step with the
// records it wrote, with the total in centavos.
Record RegistroTrailerLote(const layout::RecordKind& kind, const QString& codigoBanco, int numeroLote,
                           int quantidadeRegistros, std::int64_t valorCentavos)
{
    Record r(kind);
    r.set("Banco", codigoBanco).set("Lote", numeroLote);
    r.set("Quantidade de registros do lote", quantidadeRegistros);
    r.set("Somatória dos valores", valorCentavos);
    return r;
}

// Has no form that takes a layout, so it writes the shared trailer whatever the bank; the two
// counts are again the caller's.
QString RegistroTrailerArquivo(const QString& codigoBanco, int quantidadeLotes, int quantidadeRegistros)
{
    Record r(leiaute::trailerArquivo());
    r.set("Banco", codigoBanco);
    r.set("Quantidade de lotes", quantidadeLotes).set("Quantidade de registros", quantidadeRegistros);
    return r.text();
}

}  // namespace zelva::cnab240
