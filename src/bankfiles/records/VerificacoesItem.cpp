#include "bankfiles/records/VerificacoesItem.h"

#include "bankfiles/records/PaymentText.h"

namespace zelva::remessa {

QString ChaveItem(const FonteCampos& item)
{
    return (item.Texto(QStringLiteral("TIPO")) + item.Texto(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"))).trimmed();
}

QString TipoPessoa(const QString& tipo)
{
    return tipo == QStringLiteral("F") ? QStringLiteral("1") : QStringLiteral("2");
}

bool UmaDe(const QString& modalidade, std::initializer_list<const char16_t*> lista)
{
    for (const char16_t* m : lista)
        if (modalidade == QStringView(m))
            return true;
    return false;
}

bool Vazio(const FonteCampos& f, const char* campo) { return f.Texto(QLatin1String(campo)).trimmed().isEmpty(); }

std::optional<QString> RejeicaoNumeroTitulo(const FonteCampos& item)
{
    const QString tipoDocumento = item.Texto(QStringLiteral("TIPO_DOCUMENTO"));
    if (item.Texto(QStringLiteral("TIPO")) == QStringLiteral("D")
        && item.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed() == QStringLiteral("01")
        && (tipoDocumento == QStringLiteral("01") || tipoDocumento == QStringLiteral("03"))
        && !NumeroTituloValido(item.Texto(QStringLiteral("NUMERO_TITULO"))))
        return QStringLiteral(
            "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    return std::nullopt;
}

QStringList RejeicoesCodigoBarras(const FonteCampos& item)
{
    QStringList rejeicoes;
    if (item.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed() != QStringLiteral("31"))
        return rejeicoes;
    const bool bradesco = item.Texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed() == QStringLiteral("237");
    const QString referencia =
        item.Texto(bradesco ? QStringLiteral("NOSSO_NUMERO") : QStringLiteral("CAMPO_LIVRE")).trimmed();
    if (referencia.size() < 5 || Vazio(item, "DIGITO_CODIGO_BARRA") || Vazio(item, "CODIGO_INDICE"))
        rejeicoes << QStringLiteral(
            "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    if (Vazio(item, "FATOR_VENCIMENTO"))
        rejeicoes << QStringLiteral(
            "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    return rejeicoes;
}

}  // namespace zelva::remessa
