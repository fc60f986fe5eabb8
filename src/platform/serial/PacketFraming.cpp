/*
 * Cuts a stream of bytes into packets, keeping between calls the bytes not yet used and whether
 * the start string has been passed.
 */
#include "platform/serial/PacketFraming.h"

#include <utility>

namespace zelva {

PacketFraming::PacketFraming(QByteArray startString, QByteArray stopString)
    : StartString(std::move(startString)), StopString(std::move(stopString))
{
}

std::vector<QByteArray> PacketFraming::Add(const QByteArray& bytes)
{
    m_pendente += bytes;
    std::vector<QByteArray> pacotes;
    // One turn per packet. With start "<" and stop ">", the piece "a<12" leaves "12" waiting; the
    // piece "3>x" then completes "123", and "x" is dropped for want of a start.
    for (;;) {
        if (!m_dentro) {
            if (StartString.isEmpty()) {
                m_dentro = true;
            } else {
                const qsizetype inicio = m_pendente.indexOf(StartString);
                if (inicio < 0) {
                    // Keep what could be the beginning of a start string.
                    m_pendente = m_pendente.right(StartString.size() - 1);
                    break;
                }
                m_pendente.remove(0, inicio + StartString.size());
                m_dentro = true;
            }
        }
        if (StopString.isEmpty()) {
            // No stop string: every piece received is a packet.
            if (!m_pendente.isEmpty())
                pacotes.push_back(std::exchange(m_pendente, {}));
            m_dentro = false;
            break;
        }
        // The search covers all that waits, so a stop string split between two pieces is still
        // found.
        const qsizetype fim = m_pendente.indexOf(StopString);
        if (fim < 0)
            break;
        pacotes.push_back(m_pendente.left(fim));
        m_pendente.remove(0, fim + StopString.size());
        m_dentro = false;
    }
    // Clear also resets m_dentro, so the next bytes must bring a new start string; packets already
    // cut in this call are still returned.
    if (m_pendente.size() > kMaximoPendente)
        Clear();
    return pacotes;
}

void PacketFraming::Clear()
{
    m_pendente.clear();
    m_dentro = false;
}

}  // namespace zelva
