#pragma once

#include <utility>
#include <vector>

#include <QString>

namespace zelva::integracao {

// A JSON value written with its members in the order they were added, as
// the web hooks and the card checkout read their documents: strings,
// numbers kept as the text given, null, objects and arrays.
class JsonOrdenado {
public:
    enum class Tipo { Nulo, Texto, Numero, Objeto, Lista };

    [[nodiscard]] static JsonOrdenado objeto() { return JsonOrdenado(Tipo::Objeto); }
    [[nodiscard]] static JsonOrdenado lista() { return JsonOrdenado(Tipo::Lista); }
    [[nodiscard]] static JsonOrdenado texto(const QString& valor);
    // A number as its digits stand ("12", "-3.5"); raises when the text is
    // not a JSON number, so nothing but a number reaches the document.
    [[nodiscard]] static JsonOrdenado numero(const QString& valor);
    [[nodiscard]] static JsonOrdenado nulo() { return JsonOrdenado(Tipo::Nulo); }

    // Adds a member to an object (a name) or an item to an array.
    JsonOrdenado& adiciona(const QString& nome, JsonOrdenado valor);
    JsonOrdenado& adiciona(JsonOrdenado valor);
    JsonOrdenado& adiciona(const QString& nome, const QString& texto)
    {
        return adiciona(nome, JsonOrdenado::texto(texto));
    }

    [[nodiscard]] Tipo tipo() const { return m_tipo; }
    // The compact text.
    [[nodiscard]] QString texto() const;

private:
    explicit JsonOrdenado(Tipo tipo) : m_tipo(tipo) {}
    void escreve(QString& saida) const;

    Tipo m_tipo = Tipo::Nulo;
    QString m_valor;
    std::vector<std::pair<QString, JsonOrdenado>> m_membros;
};

}  // namespace zelva::integracao
