#include "purchasing/EventosNFe.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

// The server's answer: a record on every other line, the fields in the
// order of the query's Campos.
TEST(EventosNFe, TheServersRecordsAreReadFieldByField)
{
    const QString resposta = QStringLiteral(
        "880201|2026-12-16 10:41:02|Carta de Correção|135260000045102|135|Evento "
        "registrado|<![CDATA[<procEventoNFe/>]]>\r\n"
        "ignorada\r\n"
        "880202|2026-12-17 09:00:00|Cancelamento|135260000045300|135|Evento registrado|<![CDATA[<x/>]]>\r\n");
    const std::vector<EventoServidor> eventos = LeEventosServidor(resposta, QStringLiteral("|"));
    ASSERT_EQ(eventos.size(), 2U);
    EXPECT_EQ(eventos[0], (EventoServidor{QStringLiteral("880201"), QStringLiteral("2026-12-16 10:41:02"),
                                          QStringLiteral("Carta de Correção"), QStringLiteral("135260000045102"),
                                          QStringLiteral("135"), QStringLiteral("Evento registrado"),
                                          QStringLiteral("<![CDATA[<procEventoNFe/>]]>")}));
    EXPECT_EQ(eventos[1].handle, QStringLiteral("880202"));
    EXPECT_EQ(XmlEventoServidor(eventos[0].xml), QStringLiteral("<procEventoNFe/>"));
}

// Fixed fault: empty pieces were dropped by the split, so a record with an
// empty field moved every later field into the place before it.
TEST(EventosNFe, AnEmptyFieldKeepsTheOthersInTheirPlaces)
{
    const std::vector<EventoServidor> eventos = LeEventosServidor(
        QStringLiteral("880301;2026-12-16 10:41:02;Cancelamento;;135;Evento registrado;<x/>"), QStringLiteral(";"));
    ASSERT_EQ(eventos.size(), 1U);
    EXPECT_EQ(eventos[0].protocolo, QString());
    EXPECT_EQ(eventos[0].situacao, QStringLiteral("135"));
    EXPECT_EQ(eventos[0].motivo, QStringLiteral("Evento registrado"));
    EXPECT_EQ(eventos[0].xml, QStringLiteral("<x/>"));
}

TEST(EventosNFe, TheDayOfTheServersDate)
{
    const struct {
        const char* texto;
        std::optional<QDate> dia;
    } casos[] = {
        {"2026-12-16 10:41:02", QDate(2026, 12, 16)},
        {"2026-12-16", QDate(2026, 12, 16)},
        {"2026-02-30 10:00:00", std::nullopt},
        {"16/12/2026", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DataEventoServidor(QString::fromUtf8(c.texto)), c.dia) << c.texto;
}

// The request names the note by its key, encoded as a query value.
TEST(EventosNFe, TheRequestAsksTheEventsOfTheKey)
{
    EXPECT_EQ(CaminhoConsultaEventos(QStringLiteral("35261211222333000181550010000045011123456783")),
              QStringLiteral(
                  "/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,"
                  "xmldestinatario&Visao=TspdVWEventos&Filtro=chavenota=35261211222333000181550010000045011123456783"));
    EXPECT_TRUE(
        CaminhoConsultaEventos(QStringLiteral("1&Visao=x")).endsWith(QStringLiteral("chavenota=1%26Visao%3Dx")));
}

// An event's kind comes from outside (the server): a name made of it never
// leaves the folder chosen nor hides itself.
TEST(EventosNFe, TheFileNameOfAnEventStaysInItsFolder)
{
    const QString chave = QStringLiteral("35261211222333000181550010000045011123456783");
    const struct {
        const char* tipo;
        const char* nome;
    } casos[] = {
        {"Carta de Correção", "_Carta de Correção_7.xml"},
        {"../../etc/passwd", "_.._.._etc_passwd_7.xml"},
        {"C:\\Windows\\x", "_C__Windows_x_7.xml"},
        {"a\nb", "_a_b_7.xml"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeArquivoEvento(chave, QString::fromUtf8(c.tipo), 7), chave + QString::fromUtf8(c.nome)) << c.tipo;
    EXPECT_EQ(NomeArquivoEvento(QStringLiteral(".."), QStringLiteral("x"), 1), QStringLiteral("_._x_1.xml"));
}

}  // namespace
}  // namespace zelva
