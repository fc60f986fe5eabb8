/*
 * Gives a test of the return readers a whole working environment: a test database filled with
 * payment items, the host's form pointed at it, and scripted answers to dialogs. A test names a
 * file on the form, with bytes, lines or a stored fixture, then runs a reader on the form and
 * compares the rows it left in Q_Retorno as text. The form finds its database through the alias,
 * so the alias is connected before the form is built and let go only after the form is gone.
 */
#pragma once

#include <memory>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>

#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The items the remittances carried: item 1xx belongs to title 50xx and
// modality 70xx; item 109 was already returned ('O') and is never matched.
inline constexpr const char* kItensRetorno = R"(
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (101, 1, 5001, 7001, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (102, 1, 5002, 7002, 'E');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (103, 1, 5003, 7003, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (104, 1, 5004, 7004, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (105, 1, 5005, 7005, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (106, 1, 5006, 7006, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (107, 1, 5007, 7007, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (108, 1, 5008, 7008, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (109, 1, 5009, 7009, 'O');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (110, 1, 5010, 7010, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR, RETORNO) VALUES (301, 1, 2, 10, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR, RETORNO) VALUES (302, 1, 2, 10, 'O');
)";

// The columns a result row is compared by, in this order, '|' between them.
inline const QStringList kColunasRetorno{
    QStringLiteral("ID"),          QStringLiteral("SITUACAO"),         QStringLiteral("FORNECEDOR"),
    QStringLiteral("BANCO"),       QStringLiteral("AGENCIA"),          QStringLiteral("DIGITO_AGENCIA"),
    QStringLiteral("CONTA_CORRENTE"), QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("CAMPO_TOTAL"),
    QStringLiteral("NUMERO_PAGAMENTO"), QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("VALOR_PAGAMENTO"),
    QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("FORMA_PAGAMENTO"), QStringLiteral("DATA_VENCIMENTO"),
    QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("IR1"),            QStringLiteral("IR2"),
    QStringLiteral("IR3"),         QStringLiteral("IR4"),              QStringLiteral("IR5"),
    QStringLiteral("NUMERO_TITULO"), QStringLiteral("TIPO"),           QStringLiteral("CODIGO_BANCO"),
    QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QStringLiteral("AGENDAMENTO"), QStringLiteral("CGC"),
    QStringLiteral("PROCESSAR")};

// A database with the items, the library's alias on it, the host's return
// form and a scripted responder: what a reading needs.
class ReturnFixture {
public:
    // The extra script runs after the standard items, so it can add rows that refer to them, such
    // as a modality for title 5001.
    explicit ReturnFixture(const QString& extraScript = QString())
        : db(QString::fromUtf8(kItensRetorno) + extraScript)
    {
        // This comes before the form is built, so that the form finds the alias already connected.
        database.SetHandle(&db.connection());
        form = std::make_unique<TF_Processar_Retorno>();
    }
    // Undoes the constructor in reverse. The body runs before any member is destroyed, so the
    // responder and the connection still exist while the form goes away.
    ~ReturnFixture()
    {
        form.reset();
        database.SetHandle(nullptr);
    }

    // The file named on the form: the bytes as they are.
    void arquivo(const QByteArray& bytes, const QString& nome = QStringLiteral("retorno.ret"))
    {
        // The directory belongs to this fixture, so a test can reuse the default name without
        // meeting another test's file. A second call with the same name replaces the first file.
        const QString path = dir.filePath(nome);
        QFile f(path);
        // A short write counts as a failure too, since a cut file would make a reader fail for the
        // wrong reason. The file is closed when the method returns, before a reader opens the
        // path.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw Exception(QStringLiteral("não foi possível gravar ") + path);
        form->Edit2->setText(path);
    }
    // The lines, in Windows-1252 with CR LF after each.
    void linhas(const QStringList& lines)
    {
        // Windows-1252 takes one byte per character, so the positions of a record stay the byte
        // offsets in the file. An empty list makes an empty file; an empty string makes a bare CR
        // LF.
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += toWindows1252(l) + "\r\n";
        arquivo(bytes);
    }
    // Points the form at the stored file itself, without a copy or any re-encoding. The directory
    // macro must be a string literal, because it is joined to the text beside it at compile time.
    void fixture(const QString& relative)
    {
        form->Edit2->setText(QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/") + relative);
    }

    // Every row of Q_Retorno, the columns of kColunasRetorno joined by '|'.
    [[nodiscard]] QStringList rows()
    {
        QStringList out;
        TQuery& q = form->Q_Retorno;
        // A closed dataset and an open one without rows both give an empty list; a test that must
        // tell them apart checks Active() itself.
        if (!q.Active())
            return out;
        // The walk below leaves the cursor at the end, so the current record is noted here and
        // restored afterwards. With no current record there is nothing to go back to, hence the
        // test for a number above zero.
        const int keep = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (const QString& c : kColunasRetorno)
                cells << q.FieldByName(c).AsString();
            out << cells.join(QLatin1Char('|'));
        }
        if (keep > 0)
            q.SetRecNo(keep);
        return out;
    }

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. The database outlives the alias that holds a pointer to its connection, and
    // the responder outlives the scope that refers to it.
    TestDatabase db;
    TDatabase database{QStringLiteral("Data_Base")};
    // Built in the constructor's body, when every other member is ready, including the scope that
    // handles dialogs.
    std::unique_ptr<TF_Processar_Retorno> form;
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    QTemporaryDir dir;
};

}  // namespace zelva::test
