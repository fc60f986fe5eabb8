/*
 * Builds a JSON document as a tree of values and writes it as compact text. Each node keeps its
 * children in a vector, which is what preserves their order, and escreve walks the tree
 * recursively, appending to one shared string.
 */
#include "integrations/connectors/JsonOrdenado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "platform/core/Errors.h"

namespace zelva::integracao {
namespace {

QString textoJsonOrdenado(const QString& valor)
{
    // QJsonDocument's own escaping, taken from the one-element array it writes.
    const QByteArray lista = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets and keeps the quotes: for ab the list is ["ab"], 6 bytes, and
    // the 4 from position 1 are "ab".
    return QString::fromUtf8(lista.mid(1, lista.size() - 2));
}

}  // namespace

JsonOrdenado JsonOrdenado::texto(const QString& valor)
{
    JsonOrdenado j(Tipo::Texto);
    j.m_valor = valor;
    return j;
}

JsonOrdenado JsonOrdenado::numero(const QString& valor)
{
    // Follows JSON's own number form, so "007", "+5" and ".5" are refused.
    static const QRegularExpression formato(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    if (!formato.match(valor).hasMatch())
        throw Exception(QStringLiteral("Valor não numérico para o documento JSON: \"") + valor + u'"');
    JsonOrdenado j(Tipo::Numero);
    j.m_valor = valor;
    return j;
}

// The reference points into this node's vector, and a further adiciona on the same node may move
// it; finish a child before adding its sibling. A repeated name is kept twice, not replaced.
JsonOrdenado& JsonOrdenado::adiciona(const QString& nome, JsonOrdenado valor)
{
    m_membros.emplace_back(nome, std::move(valor));
    return m_membros.back().second;
}

JsonOrdenado& JsonOrdenado::adiciona(JsonOrdenado valor) { return adiciona(QString(), std::move(valor)); }

QString JsonOrdenado::texto() const
{
    QString saida;
    escreve(saida);
    return saida;
}

void JsonOrdenado::escreve(QString& saida) const
{
    switch (m_tipo) {
    case Tipo::Nulo: saida += QStringLiteral("null"); return;
    case Tipo::Texto: saida += textoJsonOrdenado(m_valor); return;
    case Tipo::Numero: saida += m_valor; return;
    case Tipo::Objeto:
    case Tipo::Lista: {
        const bool objeto = m_tipo == Tipo::Objeto;
        saida += objeto ? u'{' : u'[';
        bool primeiro = true;
        for (const auto& [nome, valor] : m_membros) {
            if (!primeiro)
                saida += u',';
            primeiro = false;
            if (objeto)
                saida += textoJsonOrdenado(nome) + u':';
            valor.escreve(saida);
        }
        saida += objeto ? u'}' : u']';
        return;
    }
    }
}

}  // namespace zelva::integracao
