#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>

// The NF-e events as the document server answers them and as their files
// are named: plain text in, values out.
namespace zelva {

// The fields the events query asks the server for, in the order its
// answer gives them.
inline constexpr const char* kCamposEventosServidor =
    "handle,datahoraevento,tipo,protocolo,situacao,motivo,xmldestinatario";

// One event of the server's answer.
struct EventoServidor {
    QString handle;
    QString dataHora;
    QString tipo;
    QString protocolo;
    QString situacao;
    QString motivo;
    QString xml;  // as the server gave it, CDATA marks included

    bool operator==(const EventoServidor&) const = default;
};

// The path and query of the events of the note of that key, the key
// percent-encoded.
[[nodiscard]] QString CaminhoConsultaEventos(const QString& chave);

// The events of the answer: a record on every other line (the first, the
// third, ...), its fields apart at the delimiter's first character. An
// empty field stays in its place, so the fields after it keep theirs.
[[nodiscard]] std::vector<EventoServidor> LeEventosServidor(const QString& resposta, const QString& delimitador);

// The day of the server's date ("2026-12-16 10:41:02": year, month and
// day), the time dropped; nothing when it is no date.
[[nodiscard]] std::optional<QDate> DataEventoServidor(const QString& dataHora);

// The event's XML without the CDATA marks the server wraps it in.
[[nodiscard]] QString XmlEventoServidor(const QString& xml);

// The file an event's XML is saved to: the note's key, the event's kind
// and its id, apart by "_", with ".xml". A character that could name
// another folder or is no part of a file name ("/", "\\", ":", a control
// character, ...) becomes "_", and a name cannot start with a dot.
[[nodiscard]] QString NomeArquivoEvento(const QString& chave, const QString& tipo, qint64 idEvento);

}  // namespace zelva
