/*
 * Checks the columns of a payment item and returns the reasons to refuse it as texts for the user,
 * instead of raising. An empty optional or an empty list means that the rule found nothing wrong
 * or does not apply to the item. Bar codes are checked in two separate ways: that the needed parts
 * are filled in, and that the check digits agree. The remaining functions build the key and the
 * name by which a message can point to the item.
 */
#include "bankfiles/records/VerificacoesItem.h"

#include "bankfiles/records/PaymentText.h"
#include "frame/text/CodigoFebraban.h"
#include "platform/core/Errors.h"

namespace zelva::remessa {

// The type is part of the key, so a transfer and a title with the same sequence number stay apart:
// type D with sequence 15 gives "D15".
QString ChaveItem(const FonteCampos& item)
{
    return (item.Texto("TIPO") + item.Texto("SEQUENCIAL_ITEM_PAGAMENTO")).trimmed();
}

QString TipoPessoa(const QString& tipo)
{
    // Whatever is not exactly "F", an empty text included, gives "2".
    return tipo == QStringLiteral("F") ? QStringLiteral("1") : QStringLiteral("2");
}

// Compares whole texts without trimming, so callers trim the modality first.
bool UmaDe(const QString& modalidade, std::initializer_list<const char16_t*> lista)
{
    for (const char16_t* m : lista)
        if (modalidade == QStringView(m))
            return true;
    return false;
}

bool Vazio(const FonteCampos& f, const char* campo) { return f.Texto(campo).trimmed().isEmpty(); }

std::optional<QString> RejeicaoNumeroTitulo(const FonteCampos& item)
{
    const QString tipoDocumento = item.Texto("TIPO_DOCUMENTO");
    // The title number is judged only when all the conditions before it hold; otherwise any number
    // passes. Under the rule "12345-67/8" is accepted as 12345678, and "NF123" is refused.
    if (item.Texto("TIPO") == QStringLiteral("D")
        && item.Texto("MODALIDADE_PAGAMENTO").trimmed() == QStringLiteral("01")
        && (tipoDocumento == QStringLiteral("01") || tipoDocumento == QStringLiteral("03"))
        && !NumeroTituloValido(item.Texto("NUMERO_TITULO")))
        return QStringLiteral(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    return std::nullopt;
}

QStringList RejeicoesCodigoBarras(const FonteCampos& item)
{
    QStringList rejeicoes;
    if (item.Texto("MODALIDADE_PAGAMENTO").trimmed() != QStringLiteral("31"))
        return rejeicoes;
    // For bank 237 the reference is read from NOSSO_NUMERO, for the others from CAMPO_LIVRE;
    // either must have at least five characters after trimming.
    const bool bradesco = item.Texto("CODIGO_BANCO_FORNECEDOR").trimmed() == QStringLiteral("237");
    const QString referencia = item.Texto(bradesco ? "NOSSO_NUMERO" : "CAMPO_LIVRE").trimmed();
    if (referencia.size() < 5 || Vazio(item, "DIGITO_CODIGO_BARRA") || Vazio(item, "CODIGO_INDICE"))
        rejeicoes << QStringLiteral(
            "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    // Tested apart from the parts above, so one item can receive both messages.
    if (Vazio(item, "FATOR_VENCIMENTO"))
        rejeicoes << QStringLiteral(
            "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    return rejeicoes;
}

namespace {

// A code of digits of another length than the four forms is no code whose
// digits could be checked: its length is the writer's to refuse. One of a
// form's length with a character that is not a digit fails its check.
bool confere(const QString& codigo)
{
    if (FormaCodigo(codigo) == FormaCodigoFebraban::Nenhuma)
        return true;
    try {
        return ValidaCodigoFebraban(codigo);
    } catch (const EConvertError&) {
        return false;
    }
}

// The 44 digits of a boleto's bar code from the parts its reading left:
// bank, currency, general digit, due factor, amount and free field; empty
// while a part is missing.
QString codigoDasPartes(const FonteCampos& item)
{
    const QString banco = item.Texto("CODIGO_BANCO_FORNECEDOR").trimmed();
    const QString moeda = item.Texto("CODIGO_INDICE").trimmed();
    const QString digito = item.Texto("DIGITO_CODIGO_BARRA").trimmed();
    const QString fator = item.Texto("FATOR_VENCIMENTO").trimmed();
    const QString campoLivre = item.Texto("CAMPO_LIVRE").trimmed();
    const std::int64_t valor = item.Valor("VALOR_DOCUMENTO").cents();
    // The zero filling further down never cuts, so a part that is too long must be turned away
    // here or the code would exceed 44 digits. The currency alone may be missing; it then becomes
    // 9.
    if (banco.isEmpty() || banco.size() > 3 || digito.size() != 1 || fator.isEmpty() || fator.size() > 4
        || campoLivre.size() != 25 || valor <= 0 || moeda.size() > 1)
        return {};
    // The amount goes in as cents without a separator: 123.45 is 12345 and fills its ten positions
    // as 0000012345.
    const QString valorTexto = QString::number(valor);
    if (valorTexto.size() > 10)
        return {};
    // The widths add up to the 44 digits: 3 + 1 + 1 + 4 + 10 + 25.
    return CompletaZerosEsquerdaSemAparar(banco, 3) + (moeda.isEmpty() ? QStringLiteral("9") : moeda) + digito
           + CompletaZerosEsquerdaSemAparar(fator, 4) + CompletaZerosEsquerdaSemAparar(valorTexto, 10) + campoLivre;
}

}  // namespace

QStringList RejeicoesDigitosFebraban(const FonteCampos& item)
{
    QStringList rejeicoes;
    // An empty column is skipped, since a code that was not given has no digits to compare.
    // Refusals are collected, so the user sees every code that fails at once.
    const auto verifica = [&](const char* coluna, const char* oQue) {
        const QString codigo = item.Texto(coluna).trimmed();
        if (!codigo.isEmpty() && !confere(codigo))
            rejeicoes << QString::fromUtf8(oQue) + codigo
                             + QStringLiteral(" não confere com os seus dígitos verificadores (FEBRABAN)!");
    };
    verifica("CODIGO_BARRA_BOLETO", "O código de barras ");
    verifica("LINHA_DIGITAVEL_BOLETO", "A linha digitável ");
    // The code rebuilt from the parts is checked even when the columns above passed, because the
    // parts are stored separately and may disagree with them. An incomplete set gives an empty
    // text and is not refused here.
    if (UmaDe(item.Texto("MODALIDADE_PAGAMENTO").trimmed(), {u"30", u"31"})) {
        const QString partes = codigoDasPartes(item);
        if (!partes.isEmpty() && !confere(partes))
            rejeicoes << QStringLiteral("O código de barras ") + partes
                             + QStringLiteral(" (banco, dígito, fator de vencimento, valor e campo livre do boleto)"
                                              " não confere com os seus dígitos verificadores (FEBRABAN)!");
    }
    return rejeicoes;
}

QString DocumentoItem(const FonteCampos& item)
{
    const QString documento = item.Texto("NUMERO_TITULO").trimmed();
    return (item.Texto("TIPO") == QStringLiteral("T") ? QStringLiteral("transferência ") : QStringLiteral("título "))
           + documento;
}

QString NomeItem(const FonteCampos& item)
{
    const bool transferencia = item.Texto("TIPO") == QStringLiteral("T");
    // The preposition follows the gender of the noun that DocumentoItem puts first, so both must
    // test the type alike: "Item D15 do título 123", but "Item T15 da transferência 123".
    return QStringLiteral("Item ") + ChaveItem(item) + (transferencia ? QStringLiteral(" da ") : QStringLiteral(" do "))
           + DocumentoItem(item);
}

}  // namespace zelva::remessa
