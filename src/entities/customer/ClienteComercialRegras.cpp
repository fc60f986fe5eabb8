/*
 * Small rules of the customer's commercial data that work on their arguments alone, keeping no
 * state and reading no database.
 */
#include "entities/customer/ClienteComercialRegras.h"

#include <QStringList>

namespace zelva {

bool TemCodigo(const QVariant& codigo)
{
    if (!codigo.isValid() || codigo.isNull())
        return false;
    const QString texto = codigo.toString().trimmed();
    // The comparison is on trimmed text, so 0 and " 0 " hold no code, while "00" counts as one.
    return !texto.isEmpty() && texto != u"0";
}

QVariant CanalDeVendas(const QVariant& canalDoAtendimento, const QVariant& canalDoTipo)
{
    // A 0 counts as absent like a null: 0 for the service type and 7 for the client type give 7.
    if (TemCodigo(canalDoAtendimento))
        return canalDoAtendimento;
    if (TemCodigo(canalDoTipo))
        return canalDoTipo;
    return {};
}

QString MensagemTabelaPrecoDoTipo(const QString& codigoTipo, const QString& descricaoTipo)
{
    return QStringLiteral("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo de "
                          "Cliente  ")
           + codigoTipo + QStringLiteral(" - ") + descricaoTipo;
}

bool TeclaDiaPermitida(QChar key)
{
    // This judges single keys only, so "99" can be typed and is refused later by DiaDoMesInvalido.
    return (key >= u'0' && key <= u'9') || key == u',' || key == QChar(8) || key == QChar(13);
}

std::optional<QString> DiaDoMesInvalido(const QString& dias)
{
    // split keeps empty parts, so an empty text, "5," and "5,,15" are all refused at the empty
    // entry. In "5,32,40" the warning names 32, the first bad one.
    for (const QString& parte : dias.split(u',')) {
        const QString dia = parte.trimmed();
        bool numero = false;
        const int valor = dia.toInt(&numero);
        if (!numero || valor < 1 || valor > 31)
            return QStringLiteral("Atenção! O dia de vencimento \"") + dia
                   + QStringLiteral("\" não é válido: informe valores entre 1 e 31, separados por vírgula.");
    }
    return std::nullopt;
}

QString SimNao(int flag) { return flag == 0 ? QStringLiteral("Não") : QStringLiteral("Sim"); }

}  // namespace zelva
