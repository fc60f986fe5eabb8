/*
 * Sends the carrier e-mail for a selection of notes on a test database and checks the notification
 * rows and log lines that result. The fixture opens the selection and runs the sender once, then
 * reads the rows back in id order, so a test can tell from a row's index which message and which
 * address it stands for. Tests that need other data change the demo rows by script before sending.
 * One selected note is enough to send the whole loading list it is on.
 */
#include "edoc/server/EmailTransportadora.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Keeps the text of the lines in call order and drops the colour, so a test can compare the whole
// log as one list.
struct LogTransportadora : TLogManager {
    void exibirLog(const QString& texto, CorLog) override { linhas << texto; }
    QStringList linhas;
};

struct Notificacao {
    QString destinatario;
    QString remetente;
    QString assunto;
    QString mensagem;
    QString chave;
    QString empresa;
    QString tabela;
};

// The demo's loading list 9660: 23 authorised notes (96601 to 96623) of a
// carrier with two addresses.
class EmailTransportadora : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }
    void run(const QString& script) { tdb.connection().runScript(script); }

    // The selection of the manager: the notes given, in that order.
    void enviar(const QString& ids)
    {
        TQuery selecao;
        // The ids are pasted into the IN list, so the text must hold at least one, separated by
        // commas as in "96601, 96602". ORDER BY gives ascending ids whatever their order in the
        // text.
        selecao.SQL.SetText(QStringLiteral("SELECT ID_NOTA_FISCAL, SITUACAO FROM ZELVA_NFE.NOTA_FISCAL"
                                           " WHERE ID_NOTA_FISCAL IN (%1) ORDER BY ID_NOTA_FISCAL")
                                .arg(ids));
        selecao.Open();
        TEmailTransportadora(log).enviar(selecao);
    }
    std::vector<Notificacao> notificacoes()
    {
        TQuery q;
        // The filter is on the notification process, not on the loading list: a row written for
        // list 9659 comes back under 9660 too.
        q.SQL.SetText(
            QStringLiteral("SELECT DESTINATARIO, REMETENTE, ASSUNTO, MENSAGEM, CHAVE, CODIGO_EMPRESA, TABELA,"
                           " TIPO, ENVIADO, ID_PROCESSO_NOTIFICACAO FROM ZELVA.NOTIFICACAO"
                           " WHERE ID_PROCESSO_NOTIFICACAO = 9660 ORDER BY ID_NOTIFICACAO"));
        q.Open();
        std::vector<Notificacao> lista;
        for (; !q.Eof(); q.Next()) {
            // Checked on each row as it is read instead of being kept in Notificacao. The checks
            // are not fatal, so the list is still returned whole.
            EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("E"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("ENVIADO")).AsInteger(), 0);
            // The values go in by position and must follow the field order of Notificacao; all are
            // strings, so a swapped pair would still compile.
            lista.push_back({q.FieldByName(QStringLiteral("DESTINATARIO")).AsString(),
                             q.FieldByName(QStringLiteral("REMETENTE")).AsString(),
                             q.FieldByName(QStringLiteral("ASSUNTO")).AsString(),
                             q.FieldByName(QStringLiteral("MENSAGEM")).AsString(),
                             q.FieldByName(QStringLiteral("CHAVE")).AsString(),
                             q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString(),
                             q.FieldByName(QStringLiteral("TABELA")).AsString()});
        }
        return lista;
    }

    // Members are destroyed in reverse order: the responder must be declared before the scope that
    // refers to it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    LogTransportadora log;
};

// Only note 96605 is selected, yet all 23 notes of its list go: 10 + 10 + 3 notes make three
// messages, and two addresses make six rows.
TEST_F(EmailTransportadora, TwentyThreeNotesGoInThreeMessagesPerAddress)
{
    enviar(QStringLiteral("96605"));
    const auto lista = notificacoes();
    ASSERT_EQ(lista.size(), 6u);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Notificacao& n = lista[i];
        // Each message goes to every address before the next is written.
        EXPECT_EQ(n.destinatario, i % 2 == 0 ? QStringLiteral("expedicao@cerradofrio.com.br")
                                             : QStringLiteral("trafego@cerradofrio.com.br"));
        EXPECT_EQ(n.remetente, QStringLiteral("faturamento@ipeamarelo.com.br"));
        EXPECT_EQ(n.tabela, QStringLiteral("ZELVA_NFE.NOTA_FISCAL"));
        EXPECT_EQ(n.empresa, QStringLiteral("1"));
        // The placeholders are matched whatever their case.
        EXPECT_EQ(n.assunto, QStringLiteral("Romaneio 9660 - placa QRS-4T56"));
        EXPECT_TRUE(
            n.mensagem.startsWith(QStringLiteral("Prezada Transportadora Cerrado Frio Ltda,\r\n"
                                                 "seguem as notas do romaneio 9660 (veículo QRS-4T56):\r\n")))
            << n.mensagem.toStdString();
        // The closing name is read from the company's row, and endsWith proves that no line break
        // or text follows it.
        EXPECT_TRUE(n.mensagem.endsWith(
            QStringLiteral("Atenciosamente,\r\n")
            + tdb.value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"))));
        // Rows 0 to 3 are messages one and two, rows 4 and 5 the last one, which has nothing to
        // continue.
        const bool continua = i < 4;
        EXPECT_EQ(n.mensagem.contains(QStringLiteral("CONTINUE...")), continua) << i;
        EXPECT_EQ(n.mensagem.count(QStringLiteral("     Nota: ")), continua ? 10 : 3) << i;
    }
    // The notes newest loading list first, each in its block.
    EXPECT_TRUE(
        lista[0].mensagem.contains(QStringLiteral("     Pedido: 86601\r\n     Nota: 29601\r\n"
                                                  "     Data: 18/12/2026\r\n"
                                                  "     Chave de Acesso: 35261211222333000181550010000296011"
                                                  "000966011\r\n"
                                                  "     Peso Bruto: 1.012,500 Kg \r\n"
                                                  "     Valor Total: R$ 2.418,95\r\n\r\n")))
        << lista[0].mensagem.toStdString();
    // Row 4 is the first copy of the third message, so the highest note number is found in the
    // last message.
    EXPECT_TRUE(lista[4].mensagem.contains(QStringLiteral("     Nota: 29623\r\n")));
    // The sent line comes once per message, not once per address: three lines for six rows,
    // between one start and one end line.
    EXPECT_EQ(log.linhas, (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                       QStringLiteral("E-mail do Romaneio (9660) enviado para Transportadora "
                                                      "(Transportadora Cerrado Frio Ltda)."),
                                       QStringLiteral("E-mail do Romaneio (9660) enviado para Transportadora "
                                                      "(Transportadora Cerrado Frio Ltda)."),
                                       QStringLiteral("E-mail do Romaneio (9660) enviado para Transportadora "
                                                      "(Transportadora Cerrado Frio Ltda)."),
                                       QStringLiteral("Envio de email para Transportadora finalizado.")}));
}

TEST_F(EmailTransportadora, TenNotesGoInOneMessageWithoutContinue)
{
    // Notes 96611 to 96623 leave the authorised ones, so exactly ten remain: the full block must
    // not announce or write an empty second message.
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL > 96610"
                       " AND SEQUENCIAL_ROMANEIO = 9660;"));
    enviar(QStringLiteral("96601"));
    const auto lista = notificacoes();
    ASSERT_EQ(lista.size(), 2u);
    for (const Notificacao& n : lista) {
        EXPECT_FALSE(n.mensagem.contains(QStringLiteral("CONTINUE...")));
        EXPECT_EQ(n.mensagem.count(QStringLiteral("     Nota: ")), 10);
    }
}

// The other 21 notes of the list are still authorised, but a list is reached only through an
// authorised note of the selection. Not even the start line is logged.
TEST_F(EmailTransportadora, ASelectionWithoutAuthorisedNotesWritesAndLogsNothing)
{
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL IN (96601, 96602);"));
    enviar(QStringLiteral("96601, 96602"));
    EXPECT_TRUE(notificacoes().empty());
    EXPECT_TRUE(log.linhas.isEmpty());
}

// Each loading list's notifications are kept under a note of that list and
// its company, whichever note the selection ends with.
TEST_F(EmailTransportadora, EachNotificationIsKeptUnderANoteOfItsOwnLoadingList)
{
    // Two notes move to a new list of company 2, and one address is deleted so that each message
    // gives a single row. List 9660 keeps 21 notes.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (9659, 2, "
        "'XYZ-1A23');"
        "UPDATE ZELVA_NFE.NOTA_FISCAL SET SEQUENCIAL_ROMANEIO = 9659, CODIGO_EMPRESA = 2"
        " WHERE ID_NOTA_FISCAL IN (96601, 96602);"
        "UPDATE ZELVA_FIS.EMPRESA SET EMAIL_FATURAMENTO = 'notas@filial.com.br' WHERE CODIGO_EMPRESA = 2;"
        "DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE EMAIL = 'trafego@cerradofrio.com.br';"));
    // One note from each list is selected: 9660 gives three messages (10 + 10 + 1) and 9659 gives
    // one, hence four rows.
    enviar(QStringLiteral("96601, 96623"));
    const auto lista = notificacoes();
    ASSERT_EQ(lista.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        // A key that is not a number becomes 0 here and fails the range check.
        const int chave = lista[i].chave.toInt();
        EXPECT_TRUE(chave >= 96603 && chave <= 96623) << chave;
        EXPECT_EQ(lista[i].empresa, QStringLiteral("1"));
        // Note ids and numbers run in step: key 96603 gives 96603 - 96600 + 29600 = 29603, which
        // the same message must list.
        EXPECT_TRUE(lista[i].mensagem.contains(QStringLiteral("     Nota: %1\r\n").arg(chave - 96600 + 29600)))
            << "a note of its own message";
    }
    EXPECT_TRUE(lista[3].assunto.contains(QStringLiteral("9659 - placa XYZ-1A23")));
    // Either moved note will do as the key; which of the two is taken is left open.
    EXPECT_TRUE(lista[3].chave == QStringLiteral("96601") || lista[3].chave == QStringLiteral("96602"));
    EXPECT_EQ(lista[3].empresa, QStringLiteral("2"));
    EXPECT_EQ(lista[3].remetente, QStringLiteral("notas@filial.com.br"));
}

TEST_F(EmailTransportadora, AMissingTextOrAddressIsLoggedAndNothingWritten)
{
    // The cases share one database and run in order, so the second script first restores the text
    // id that the first one cleared.
    struct Caso {
        const char* preparo;
        const char* aviso;
    } casos[] = {
        {"UPDATE ZELVA_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 9660;",
         "Texto de E-mail da Transportadora (Transportadora Cerrado Frio Ltda) não configurado!"},
        {"UPDATE ZELVA_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = 9660 WHERE SEQUENCIAL_TRANSPORTADORA = 9660;"
         "DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE EMAIL LIKE '%cerradofrio%';",
         "Nenhum e-mail da Transportadora (Transportadora Cerrado Frio Ltda) configurado!"},
    };
    for (const Caso& c : casos) {
        run(QString::fromUtf8(c.preparo));
        log.linhas.clear();
        enviar(QStringLiteral("96601"));
        EXPECT_TRUE(notificacoes().empty()) << c.aviso;
        // The warning is repeated for each of the three messages the 23 notes would have made.
        EXPECT_EQ(log.linhas.count(QString::fromUtf8(c.aviso)), 3) << c.aviso;
    }
}

}  // namespace
}  // namespace zelva::edoc
