/*
 * Tests a form that picks a return file, passes itself to a reader callback and shows the
 * resulting rows in a grid. The fixture binds a test database to the Data_Base alias and answers
 * dialogs from a script. A test queues the expected message or file choice before it clicks, and
 * TearDown verifies the responder once the test is over.
 */
#include "host/interface/U_Processar_Retorno.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

class ReturnForm : public ::testing::Test {
protected:
    void SetUp() override { m_alias.SetHandle(&m_db.connection()); }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    // A grid without a model gives -1, so an expected 0 also proves that a model is attached.
    [[nodiscard]] int linhasNaGrade() const { return form.cxGrid1->model() ? form.cxGrid1->model()->rowCount() : -1; }

    test::TestDatabase m_db;
    TDatabase m_alias{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    // The scope refers to responder and so must be declared after it; form comes last and is
    // destroyed first.
    DialogResponderScope scope{responder};
    TF_Processar_Retorno form;
};

// The read button needs a file and a reader; with both, the grid shows
// what the reading left in Q_Retorno, also when the reading failed.
TEST_F(ReturnForm, ReadsTheFileThroughTheHostsReader)
{
    int leituras = 0;
    const auto leitor = [&](bool falha) {
        // falha is copied because it is a parameter of the outer lambda and is gone when the
        // reader runs.
        return [&leituras, falha](TF_Processar_Retorno& f) {
            ++leituras;
            f.Q_Retorno.Close();
            f.Q_Retorno.Open();
            if (falha)
                throw Exception(QStringLiteral("Linha 2: registro cortado"));
        };
    };
    struct Case {
        const char* caso;
        const char* arquivo;
        bool comLeitor;
        bool falha;
        const char* mensagem;  // empty: none
        int leituras;
        int linhas;
    } cases[] = {
        {"no file", "  ", true, false, "Atenção! Informe o arquivo de retorno.", 0, 0},
        {"no reader", "/tmp/RET.RET", false, false, "A leitura deste retorno não está disponível.", 0, 0},
        {"read", "/tmp/RET.RET", true, false, "", 1, 1},
        {"failed reading", "/tmp/RET.RET", true, true, "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caso);
        leituras = 0;
        // Closing first means that the one row expected after a reading was loaded by this case's
        // reader.
        form.Q_Retorno.Close();
        form.Edit2->setText(QString::fromLatin1(c.arquivo));
        form.OnLe = c.comLeitor ? std::function<void(TF_Processar_Retorno&)>(leitor(c.falha)) : nullptr;
        if (*c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        if (c.falha)
            EXPECT_THROW(form.B_LeClick(), Exception);
        else
            form.B_LeClick();
        EXPECT_EQ(leituras, c.leituras);
        EXPECT_EQ(linhasNaGrade(), c.linhas);
    }
}

TEST_F(ReturnForm, TheFileComesFromTheFileChoice)
{
    form.Edit2->setText(QStringLiteral("/tmp/ANTES.RET"));
    responder.expectFileDialog(QStringLiteral("/tmp/ANTES.RET"), QStringLiteral("/tmp/RETORNO.RET"));
    form.B_ArquivoClick();
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("/tmp/RETORNO.RET"));
    // The dialog must now start from the file chosen before; nullopt is the cancelled choice.
    responder.expectFileDialog(QStringLiteral("/tmp/RETORNO.RET"), std::nullopt);
    form.B_ArquivoClick();
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("/tmp/RETORNO.RET")) << "a cancelled choice keeps the file";
}

}  // namespace
}  // namespace zelva
