// A clerk's open editor never locks a colleague out: while its refusal is
// on screen, and while it sits in edit after the refused save, another
// session on the same file starts (its hand-over rows), reads and writes
// the very tables the editor edits, and nothing waits.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "host/DemoLibrary.h"
#include "host/HandOver.h"
#include "host/HostSession.h"
#include "host/LibraryLoader.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// Takes every message with its first button (No to a question, so nothing
// is saved behind the test's back) and cancels every form; keeps them.
// While the first message or form is on screen, the clerk reads it: what
// runs meanwhile (whileReading) runs then.
class Clerk : public DialogResponder {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        if (whileReading)
            std::exchange(whileReading, {})();
        QString memo;
        if (request.form)
            if (auto* m = request.form->findChild<QPlainTextEdit*>())
                memo = QStringLiteral(": ") + m->toPlainText();
        seen.append(request.formName.isEmpty() ? request.text : request.formName + memo);
        if (request.kind != DialogRequest::Message)
            return mrCancel;
        return request.buttons.Contains(mbNo) ? mrNo : mrOk;
    }
    QStringList seen;
    std::function<void()> whileReading;
};

struct Editor {
    const char* screen;
    const char* record;  // empty: the registration's own
    const char* control;  // the bound control the clerk types into; empty: none
    const char* typed;    // what replaces its text (empty: cleared)
    bool refused;         // the save is refused, leaving the editor in edit
    const char* table;    // what the other session reads and writes
    const char* column;
};

const Editor kEditors[] = {
    {"TF_Movimento_Bancario_Detalhe_Novo", "", "DBEdit8", "", true, "ZELVA_FIN.MOVIMENTO_BANCARIO", "COMPLEMENTO"},
    {"TF_Titulo_Pagar_Detalhe", "", "DBEdit20", "", true, "ZELVA_FIN.TITULO_PAGAR", "NUMERO_TITULO"},
    {"TF_Titulo_Pagar_Detalhe_Modalidade", "", "DBEditValor5", "", true, "ZELVA_FIN.TITULO_PAGAR_MODALIDADE", "VALOR"},
    {"TF_Titulo_Receber_Novo_Detalhe", "", "DBEdit30", "", true, "ZELVA_FIN.TITULO_RECEBER", "NUMERO_TITULO"},
    {"TF_Recebimento_Titulo_Banco_Detalhe", "", "", "", false, "ZELVA_FIN.TITULO_RECEBER", "NUMERO_TITULO"},
    {"TF_Solicita_Alteracao_Limite_Credito_Detalhe", "", "DBE_ValorSolicitado", "", true,
     "ZELVA_FIN.LIMITE_SOLICITACAO", "MOTIVO"},
    {"TF_Entidade2_Detalhe", "", "dbeCpfCnpj", "", true, "ZELVA_VEN.ENTIDADE", "NOME"},
    {"TF_Entidade2_Cliente", "1006", "dbeContato", "Maria", true, "ZELVA_FIN.CLIENTE", "OBSERVACAO"},
    {"TF_Entidade2_Fornecedor", "", "", "", false, "ZELVA_MAT.FORNECEDOR", "RAZAO_SOCIAL"},
};

TDataControl* boundControl(QDialog& form, const QString& name)
{
    for (TDataControl* control : dataControlsOf(&form))
        if (control->Widget()->objectName() == name)
            return control;
    return nullptr;
}

QAbstractButton* saveButton(QDialog& form)
{
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>(QStringLiteral("B_Grava")))
        if (button->window() == &form)
            return button;
    return nullptr;
}

// What the clerk does: replaces the control's text as typed, then Grava.
void typeInto(TDataControl& control, const QString& text)
{
    QWidget* widget = control.Widget();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(widget, text);
    control.UpdateRecord();
}

int run(db::Connection& session, const QString& sql)
{
    auto statement = session.prepare(sql);
    statement->execute();
    int rows = statement->rowsAffected();
    while (statement->next())
        ++rows;
    return rows;
}

class SecondSession : public DemoLibrary {
protected:
    SecondSession() : DemoLibrary(1) {}

    // A colleague's session meanwhile: its start, a read and a write of the
    // table, each at once or failing (it does not wait for the lock).
    void colleagueWorks(const Editor& e)
    {
        HostSession other(SessionSettings{m_file, QStringLiteral(ZELVA_SOURCE_DIR "/db"), QStringLiteral("DEMO"), 1},
                          QStringLiteral("demo"));
        sqlite3_busy_handler(other.connection().handle(), nullptr, nullptr);
        const QString table = QString::fromLatin1(e.table);
        const QString column = QString::fromLatin1(e.column);
        try {
            {
                HandOver start(other.database(), {QStringLiteral("DEMO"), m_file, QStringLiteral("demo"), 1, 1});
            }
            EXPECT_GT(run(other.connection(), QStringLiteral("SELECT 1 FROM ") + table), 0) << e.screen;
            other.connection().startTransaction();
            EXPECT_GT(run(other.connection(), QStringLiteral("UPDATE %1 SET %2 = %2").arg(table, column)), 0) << e.screen;
            other.connection().commit();
        } catch (const Exception& failure) {
            ADD_FAILURE() << e.screen << ": the other session waited for the open editor: " << failure.what();
        }
    }

    const QString m_file = m_dir.filePath(QStringLiteral("zelva.db"));
};

TEST_F(SecondSession, ReadsAndWritesWhileEachEditorSitsInEdit)
{
    for (const Editor& e : kEditors) {
        Clerk clerk;
        DialogResponderScope scope(clerk);
        const QString record = QString::fromLatin1(e.record);
        std::unique_ptr<QDialog> form = ScreenRegistry::instance().build(
            QString::fromLatin1(e.screen), record.isEmpty() ? std::nullopt : std::optional<QString>(record));
        form->show();
        QApplication::processEvents();
        TDataControl* control = *e.control ? boundControl(*form, QString::fromLatin1(e.control)) : nullptr;
        if (*e.control) {
            ASSERT_NE(control, nullptr) << e.screen << ": " << e.control;
            typeInto(*control, QString::fromUtf8(e.typed));
        }
        QAbstractButton* grava = saveButton(*form);
        ASSERT_NE(grava, nullptr) << e.screen;
        clerk.seen.clear();
        clerk.whileReading = [&] { colleagueWorks(e); };
        grava->click();
        QApplication::processEvents();

        EXPECT_EQ(!clerk.seen.isEmpty(), e.refused) << e.screen << ": " << clerk.seen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(m_session->connection().inTransaction()) << e.screen << ": a transaction outlives the save";
        if (control) {
            TQuery* edited = control->DataSet();
            ASSERT_NE(edited, nullptr) << e.screen;
            EXPECT_TRUE(edited->State() == dsEdit || edited->State() == dsInsert) << e.screen << ": the edit is kept";
            EXPECT_EQ(edited->FieldByName(control->DataField()).AsString(), QString::fromUtf8(e.typed)) << e.screen;
        }
        colleagueWorks(e);
        form->hide();
        form.reset();
    }
}

}  // namespace
}  // namespace zelva::host
