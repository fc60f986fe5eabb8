/*
 * Checks and takes apart the digits of payment codes, and tells which screen fields each bank uses
 * for them. CamposDoCodigoBoleto runs VerificaCodigoBoleto before it cuts any slice, so columns
 * are filled just from a code whose length and check digits passed. Collection codes have two ways
 * in: a whole bar code goes to DecodificaCodigoBarra, while a line typed in four blocks goes
 * through VerificaBlocoArrecadacao, which yields the bar code once the line is complete. Refusals
 * come back as values for the caller to show. Nothing is kept between calls except the constant
 * table of field names, built on first use.
 */
#include "payables/CodigoBarrasFebraban.h"

#include <algorithm>
#include <cmath>

#include "frame/text/CheckDigits.h"
#include "frame/text/CodigoFebraban.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

RecusaCodigo erro(const char* mensagem) { return {QString::fromUtf8(mensagem), false}; }
RecusaCodigo advertencia(const char* mensagem) { return {QString::fromUtf8(mensagem), true}; }

// A slice of digits read as cents.
Currency centavos(const QString& digitos)
{
    // The last two digits are the cents: "00000012345" becomes "000000123.45", that is 123.45.
    // Slices of one or two digits get a zero whole part, so "5" is padded to "0.05".
    const QString inteiro = digitos.size() > 2 ? digitos.left(digitos.size() - 2) : QStringLiteral("0");
    return Currency::fromString(inteiro + u'.' + digitos.right(2).rightJustified(2, u'0'));
}

// "0.##" with the decimal comma: at most two decimals, none that are 0.
QString formato0Cerquilha(Currency valor)
{
    QString texto = valor.toString();  // "1234.50"
    // Trailing zeros go first and the bare point after them, so 1234.50 gives "1234,5" and 1200.00
    // gives "1200". The loop stops at the decimal point, which is what protects the zeros of the
    // whole part.
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.'))
        texto.chop(1);
    return texto.replace(u'.', u',');
}

// The free field's first eight digits as a date, when they are one.
std::optional<TDateTime> dataDoCampoLivre(QStringView codigo)
{
    // The second digit of the code is its segment. The offsets are 0-based, and both slices run to
    // the end of a 44-digit code: 23 + 21 and 19 + 25.
    const QStringView livre = codigo.size() > 1 && codigo[1] == u'6' ? codigo.mid(23, 21) : codigo.mid(19, 25);
    if (livre.size() < 8)
        return std::nullopt;
    bool okAno = false;
    bool okMes = false;
    bool okDia = false;
    const int ano = livre.mid(0, 4).toInt(&okAno);
    const int mes = livre.mid(4, 2).toInt(&okMes);
    const int dia = livre.mid(6, 2).toInt(&okDia);
    // The free field may hold anything the biller likes, so eight digits that form no calendar
    // date, such as 20240230, mean "no date" and not an error.
    if (!okAno || !okMes || !okDia || !QDate::isValid(ano, mes, dia))
        return std::nullopt;
    return EncodeDate(ano, mes, dia);
}

// Adds the emission-date rule to the date read from the free field; decoding and the yes/no date
// check both come here, so they cannot disagree.
std::optional<TDateTime> vencimentoArrecadacao(QStringView codigo, TDateTime dataEmissao)
{
    const auto data = dataDoCampoLivre(codigo);
    // The emission date may carry a time of day as its fraction. Dropping it lets a due date on
    // the same day pass, since the decoded date stands at midnight.
    if (!data || std::trunc(dataEmissao) > *data)
        return std::nullopt;
    return data;
}

}  // namespace

// The length is tested before the check digits so that the user learns which of the two is wrong.
// Every layout value other than kLayoutLinhaDigitavel is handled as a bar code.
std::optional<RecusaCodigo> VerificaCodigoBoleto(QStringView texto, int layout)
{
    if (texto.isEmpty())
        return std::nullopt;
    if (layout == kLayoutLinhaDigitavel) {
        if (texto.size() != 47 && texto.size() != 48)
            return erro("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        if (!ValidaCodigoFebraban(texto))
            return erro("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        return std::nullopt;
    }
    if (texto.size() != 44)
        return erro("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodigoFebraban(texto))
        return erro("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    return std::nullopt;
}

// Works in two passes over the rows: the first finds how far into the code they reach, the second
// cuts and joins the slices. Nothing is returned half filled, because both refusals happen before
// the second pass.
CamposDoCodigo CamposDoCodigoBoleto(QStringView texto, int layout, const std::vector<CampoBoleto>& campos,
                                    const std::function<bool(const QString&)>& numerica)
{
    if (texto.isEmpty() || texto == u"!" || campos.empty())
        return {};
    if (auto recusa = VerificaCodigoBoleto(texto, layout))
        return {std::move(recusa), {}};
    int posicaoMaxima = 0;
    // Positions are 1-based and inclusive, so a row at position 10 with length 5 ends at 14; the
    // largest such end is the shortest text that can serve all rows.
    for (const CampoBoleto& c : campos)
        posicaoMaxima = std::max(posicaoMaxima, c.posicao + c.tamanho - 1);
    if (texto.size() < posicaoMaxima)
        return {RecusaCodigo{
                    QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                                   "banco!\rExistem campos parametrizados que vão até a posição ")
                    + QString::number(posicaoMaxima) + QStringLiteral(" e o código de barras informado possui apenas ")
                    + QString::number(texto.size()) + QStringLiteral(" posições.")},
                {}};

    CamposDoCodigo resultado;
    for (const CampoBoleto& c : campos) {
        // The 1-based position becomes a 0-based offset. The length test above guarantees that the
        // slice is not cut short.
        const QString fatia = texto.mid(c.posicao - 1, c.tamanho).toString();
        const bool numero = numerica(c.nomeCampo);
        // Column names are matched without regard to case, so rows that spell a name differently
        // still feed one entry, which keeps the spelling of the first.
        auto ja = std::find_if(resultado.valores.begin(), resultado.valores.end(), [&](const ValorCampoBoleto& v) {
            return v.coluna.compare(c.nomeCampo, Qt::CaseInsensitive) == 0;
        });
        if (ja == resultado.valores.end()) {
            ValorCampoBoleto v{c.nomeCampo, fatia, std::nullopt};
            // This column is read as cents whatever numerica says about it: "0000012345" is stored
            // as 123.45, where another number column would take 12345.
            if (c.nomeCampo.compare(QStringLiteral("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0)
                v.valor = centavos(fatia);
            else if (numero)
                v.valor = Currency::fromString(fatia);
            // The text is rebuilt from the amount, so a number column loses its leading zeros:
            // "0012" shows as "12". Text columns keep the slice as it was cut.
            if (v.valor)
                v.texto = formato0Cerquilha(*v.valor);
            resultado.valores.push_back(std::move(v));
        } else if (ja->valor || numero) {
            // Digits are appended, not added: an entry holding 12 followed by the slice "034"
            // becomes "12034", and the amount is then read again from that text. Only the earlier
            // part is reformatted; the new slice keeps its zeros.
            ja->texto = (ja->valor ? formato0Cerquilha(*ja->valor) : ja->texto) + fatia;
            ja->valor = Currency::fromString(ja->texto);
        } else {
            ja->texto += fatia;
        }
    }
    return resultado;
}

// The null test comes before the numeric one, so a missing number shows as a blank while a real
// zero shows as "0".
QString TextoCampoBoleto(const QVariant& valor, bool numerica)
{
    if (valor.isNull() || !valor.isValid())
        return QStringLiteral(" ");
    if (numerica)
        return formato0Cerquilha(Currency::fromValue(valor));
    const QString texto = valor.toString();
    return texto.isEmpty() ? QStringLiteral(" ") : texto;
}

std::optional<RecusaCodigo> DecodificaCodigoBarra(QStringView codigo, TDateTime dataEmissao, TCodBarFEBRABAN& resultado)
{
    // The record is cleared before any check, so after a refusal the caller finds an empty one and
    // not the fields of an earlier code.
    resultado = TCodBarFEBRABAN{};
    if (codigo.size() != 44)
        return erro("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodigoArrecadacao(codigo))
        return erro("Atenção! Dígito Verificador não confere!");
    // The converted line has 48 digits, cut below into four blocks of 12: eleven digits of the
    // code and the check digit of that block.
    const QString linha = ConverteCodigoBarraLinhaArrecadacao(codigo);
    resultado.codigoBarra = codigo.toString();
    resultado.linhaDigitavelBloco1 = linha.mid(0, 12);
    resultado.linhaDigitavelBloco2 = linha.mid(12, 12);
    resultado.linhaDigitavelBloco3 = linha.mid(24, 12);
    resultado.linhaDigitavelBloco4 = linha.mid(36, 12);
    // Positions 5 to 15 of the code hold the amount in cents, so "00000012345" there gives 123.45.
    resultado.Valor = centavos(codigo.mid(4, 11).toString());
    resultado.DataVencimento = vencimentoArrecadacao(codigo, dataEmissao).value_or(0);
    return std::nullopt;
}

bool VerificaDataCodigoBarraArrecadacao(QStringView codigo, TDateTime dataEmissao)
{
    // Tests just the length and the date; the check digits are DecodificaCodigoBarra's business.
    return codigo.size() == 44 && vencimentoArrecadacao(codigo, dataEmissao).has_value();
}

// bloco is a 0-based index, shown to the user as 1 to 4; at() throws for an index outside the
// array. Length and order problems are warnings, a wrong check digit is an error.
BlocoArrecadacao VerificaBlocoArrecadacao(const std::array<QString, 4>& blocos, int bloco, int layout)
{
    const QString& texto = blocos.at(std::size_t(bloco));
    if (layout != kLayoutLinhaDigitavel || texto.isEmpty())
        return {};
    // Comes before the other tests because the check-digit arithmetic further down takes each
    // character to be a digit.
    ExigeDigitos(texto, QStringLiteral("Bloco %1 da linha digitável").arg(bloco + 1));
    if (texto.size() != 12)
        return {advertencia("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."), {}};
    // The modulus is read from block 1, so no other block can be verified until that one has its
    // 12 digits. This also keeps the index 2 below within the text.
    if (blocos[0].size() < 12)
        return {advertencia("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
                {}};
    // The third digit of block 1 tells the value kind, and the modulus it selects applies to all
    // four blocks. A modulus of 0 means the digit selects none, and the block is refused with the
    // same message as a wrong check digit.
    const int modulo = ModuloArrecadacao(blocos[0][2]);
    if (modulo == 0 || CalculaDigitoModulo(QStringView(texto).left(11), modulo) != texto[11].unicode() - u'0')
        return {erro("Atenção! Dígito Verificardo não confere!"), {}};
    const QString linha = blocos[0] + blocos[1] + blocos[2] + blocos[3];
    // While blocks are still to be typed the result carries neither refusal nor code, so an
    // unfinished line is not reported as an error.
    if (linha.size() != 48)
        return {};
    return {std::nullopt, ConverteLinhaArrecadacaoCodigoBarra(linha)};
}

const std::vector<CaixasCodigoBanco>& TabelaCaixasCodigo()
{
    // Built once, on the first call, and constant afterwards, so pointers to its rows stay valid
    // while the program runs. The names are string literals, which the rows can point to without
    // owning them.
    static const std::vector<CaixasCodigoBanco> tabela = [] {
        std::vector<CaixasCodigoBanco> t;
        const auto boleto = [&t](int banco, const char* aba, const char* caixa, const char* layout, const char* lampada,
                                 const char* rotulo) -> CaixasCodigoBanco& {
            // The reference returned points into the growing vector and is good only until the
            // next row is added. Finish setting up a row before calling boleto again.
            CaixasCodigoBanco& c = t.emplace_back();
            c.banco = banco;
            c.abaBoleto = aba;
            c.caixaBoleto = caixa;
            c.layoutBoleto = layout;
            c.lampadaBoleto = lampada;
            c.rotuloBoleto = rotulo;
            return c;
        };
        // Fills the collection half of a row. The lamp and its label are left out because some
        // banks with a collection tab have neither; the rows that have them set them separately.
        const auto arrecadacao = [](CaixasCodigoBanco& c, const char* caixa, std::array<const char*, 4> blocos,
                                    const char* layout, const char* vencimento, const char* valor) {
            c.caixaArrecadacao = caixa;
            c.blocos = blocos;
            c.layoutArrecadacao = layout;
            c.vencimentoArrecadacao = vencimento;
            c.valorArrecadacao = valor;
        };
        boleto(1, "TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "ComLed3", "lblCodBarBrasil");
        {
            CaixasCodigoBanco& c = boleto(33, "TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander",
                                          "ComLed8", "lblCodBarraSantander");
            arrecadacao(c, "edtCodBarraSantanderCtaTriComCodigoBarra",
                        {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                         "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
                        "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                        "edtValorSantanderCtaTriComCodigoBarra");
            c.lampadaArrecadacao = "ComLed11";
            c.rotuloArrecadacao = "Label269";
        }
        {
            CaixasCodigoBanco& c = boleto(41, "tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "ComLed13",
                                          "lblBanrisulLeitorCodBarraDesativado");
            c.bancoFornecedor = "edtBanrisulBancoFornecedorTT";
            arrecadacao(c, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
                        {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
                         "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
                        "RdGTipoLayoutTributosBanrisul", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
                        "edtValorBanrisulCtaTriComCodigoBarra");
        }
        // Bank 237 has two rows, told apart by the cnab240 flag: this one leaves it false, the
        // next sets it.
        boleto(237, "TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "ComLed1", "lblCodBarBrd");
        {
            CaixasCodigoBanco& c = boleto(237, "TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco",
                                          "ComLed9", "Label235");
            c.cnab240 = true;
            arrecadacao(c, "edtCodBarraBradescoCtaTriComCodigoBarra",
                        {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                         "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
                        "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra",
                        "edtValorCtaTriComCodigoBarra");
            c.lampadaArrecadacao = "ComLed10";
            c.rotuloArrecadacao = "Label263";
        }
        boleto(341, "TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "ComLed7", "lblCodBarraItau");
        boleto(356, "TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "ComLed4", "lblCodBarraReal");
        boleto(399, "TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "ComLed2", "lblCodBarHSBC");
        boleto(409, "TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "ComLed5", "lblCodBarraUnb");
        boleto(422, "tabSafraTitulo", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "ComLed14", "lblSafraLeitorCodBarraDesativado")
            .bancoFornecedor = "edtSafraBancoFornecedorTT";
        {
            CaixasCodigoBanco& c = boleto(637, "tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "ComLed12",
                                          "lblSofisaLeitorCodBarraDesativado");
            c.bancoFornecedor = "edtSofisaBancoFornecedorTT";
            arrecadacao(c, "EdtCodBarraSofisaCtaTriComCodigoBarra",
                        {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
                         "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
                        "RdGTipoLayoutTributosSofisa", "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
                        "edtValorSofisaCtaTriComCodigoBarra");
        }
        boleto(745, "TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "ComLed6", "lblCodBarraCtb");
        {
            CaixasCodigoBanco& c = boleto(756, "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob",
                                          "ComLedSicoob", "LblCodBarSicoob");
            c.bancoFornecedor = "DBEdtCodBancoFornSicoob";
            arrecadacao(c, "EdtCodBarraSicoobCtaTriComCodigoBarra",
                        {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
                         "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
                        "RdGTipoLayoutTributosSicoob", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
                        "edtValorSicoobCtaTriComCodigoBarra");
            c.lampadaArrecadacao = "ComLedCtoSicoob";
            c.rotuloArrecadacao = "LblCodBarCtoSicoob";
        }
        return t;
    }();
    return tabela;
}

const CaixasCodigoBanco* CaixasCodigoDoBanco(int banco, const QString& leiaute)
{
    const bool cnab240 = leiaute == u"CNAB 240";
    // The flag is compared for bank 237 alone. The other rows leave it false, so comparing it for
    // them would find nothing whenever their layout is "CNAB 240". The layout text must match
    // exactly, case included; any other text gives 237 its first row.
    for (const CaixasCodigoBanco& c : TabelaCaixasCodigo())
        if (c.banco == banco && (banco != 237 || c.cnab240 == cnab240))
            return &c;
    return nullptr;
}

}  // namespace zelva
