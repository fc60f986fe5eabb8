#pragma once

#include <vector>

#include <QString>

namespace zelva::boletos {

// JSON text written member by member, in the order the caller gives them
// (the service's layouts are lists, and a JSON object of Qt's would sort
// them). Strings keep their characters as they are; only the quote, the
// backslash and the control characters are escaped.
class TEscritaJson {
public:
    void InicioObjeto() { abre(u'{'); }
    void FimObjeto() { fecha(u'}'); }
    void InicioLista() { abre(u'['); }
    void FimLista() { fecha(u']'); }
    // The member's name; its value follows.
    void Nome(const QString& nome);
    void Texto(const QString& valor);
    void Inteiro(qint64 valor);
    void Booleano(bool valor);
    void Nulo();
    // JSON text written elsewhere, as one value.
    void Json(const QString& json);

    [[nodiscard]] const QString& Resultado() const { return m_texto; }

private:
    void abre(char16_t c);
    void fecha(char16_t c);
    void valor();
    QString m_texto;
    std::vector<bool> m_vazio;  // per open object or list: nothing in it yet
    bool m_depoisDoNome = false;
};

// The JSON text with each character past US-ASCII written as its "\uXXXX"
// escape: the same document in bytes that read alike in every code page,
// whatever charset the service assumes.
[[nodiscard]] QString JsonEmAscii(const QString& json);

}  // namespace zelva::boletos
