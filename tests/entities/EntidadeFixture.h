#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/QtPrinters.h"
#include "support/SqlValues.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// The tests run as the owner ZELVA: it may register every role, as DEMO
// may in the demo rows.
inline const char* const kSetupZelva = R"(
INSERT INTO ZELVA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (2, 'ZELVA');
INSERT INTO ZELVA_VEN.ITEM_SETUP_ENTIDADE (ID_ITEM_SETUP_ENTIDADE, ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO,
                                           PERMISSAO_APROVACAO, PERMISSAO_FULL, ALTERA_CPF_CNPJ)
    SELECT 100 + ID_TIPO_ENTIDADE, 2, ID_TIPO_ENTIDADE, 1, 1, 0, 1 FROM ZELVA_VEN.TIPO_ENTIDADE;
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, TIPO, SITUACAO, PERMITE_INCLUIR_AGENTE)
    VALUES (90, 'Dono do Esquema', 'ZELVA', 'PR', 'A', 1);
)";

// The demo database with the tests' setup and a script of the test's own.
class EntidadeTeste : public ::testing::Test {
protected:
    explicit EntidadeTeste(const QString& extra = QString(), bool comSetup = true)
        : tdb((comSetup ? QString::fromUtf8(kSetupZelva) : QString()) + extra, true)
    {
        database.SetHandle(&tdb.connection());
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    void run(const QString& script) { tdb.connection().runScript(script); }

    QString value(const QString& sql) { return firstValue(tdb.connection(), sql); }
    QStringList values(const QString& sql) { return firstColumn(tdb.connection(), sql); }

    // Types into an edit as the user does: focus (with the exit handler of
    // the edit left), the text selected, then the keys.
    static void digita(QWidget* edit, const QString& text)
    {
        if (!edit->window()->isActiveWindow())
            QApplication::setActiveWindow(edit->window());
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit)) {
            line->selectAll();
            if (line->hasSelectedText() && text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            if (!line->inputMask().isEmpty())
                line->setCursorPosition(0);
        }
        if (!text.isEmpty())
            QTest::keyClicks(edit, text);
    }

    TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

}  // namespace zelva::test
