#pragma once

#include <vector>

#include <QDateTime>
#include <QString>

namespace zelva::integracao {

// A JSON text written member by member in the order given, the values JSON
// strings unless written as a literal (null, true, false, a number): compact,
// or indented by two blanks a level as the Trafegus trip insert sends it.
class EscritorJson {
public:
    explicit EscritorJson(bool indentado = false) : m_indentado(indentado) {}

    // A name is given inside an object and left empty inside an array.
    void abreObjeto(const QString& nome = QString());
    void fechaObjeto();
    void abreLista(const QString& nome);
    void fechaLista();
    void valor(const QString& nome, const QString& texto);
    // A value written as it stands: "null", "true", "false", "0".
    void literal(const QString& nome, const QString& texto);

    [[nodiscard]] const QString& texto() const { return m_texto; }

private:
    void membro(const QString& nome);
    void quebra();

    bool m_indentado;
    QString m_texto;
    // Per open object or array: whether a member was written in it.
    std::vector<bool> m_niveis;
};

// The place's street as the trip sends it: the trimmed address, ",", the
// trimmed number; when the three pass 50 characters, the address is first
// cut to 49 and then by as many characters as the number has.
[[nodiscard]] QString EnderecoLocal(const QString& endereco, const QString& numero);

// ISO 8601 with milliseconds and the moment's offset from UTC ("Z" at none):
// 2026-03-04T10:20:30.000-03:00.
[[nodiscard]] QString DataIso8601(const QDateTime& momento);

// A number's regional text with its first "," made "." (the services'
// "point"): the Trafegus cargo's value, the Ravex weights and values.
[[nodiscard]] QString ComPonto(QString valor);

// The body of a registry insert: {"<lista>":[{...}]}, compact, the fields
// as JSON strings in the order given.
[[nodiscard]] QString CorpoCadastro(const QString& lista, const std::vector<std::pair<QString, QString>>& campos);

}  // namespace zelva::integracao
