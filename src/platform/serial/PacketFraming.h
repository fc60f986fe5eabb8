#pragma once

#include <vector>

#include <QByteArray>

// How the bytes a serial device sends are cut into packets: what comes after
// the start string (anything, when there is none) up to the stop string, as
// the bar-code reader ends each code with CR LF and the cheque reader frames
// its reading between STX "<" and ":" ETX. Pure: bytes in, packets out, in
// whatever pieces the port delivers them.
namespace zelva {

class PacketFraming {
public:
    PacketFraming() = default;
    PacketFraming(QByteArray startString, QByteArray stopString);

    // The strings themselves are left out of the packets.
    QByteArray StartString;
    QByteArray StopString;

    // A device that never sends its stop string cannot grow the buffer
    // without end: what waits beyond this is dropped.
    static constexpr qsizetype kMaximoPendente = 64 * 1024;

    // The packets these bytes complete, in order; what follows the last one
    // waits for the next call. Bytes before a start string are dropped.
    [[nodiscard]] std::vector<QByteArray> Add(const QByteArray& bytes);
    // Forgets what waits (the port was closed or reopened).
    void Clear();

private:
    QByteArray m_pendente;
    bool m_dentro = false;  // a start string was seen
};

}  // namespace zelva
