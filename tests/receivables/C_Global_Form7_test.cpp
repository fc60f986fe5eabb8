#include "receivables/C_Global_Form7.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

class Form7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        q.SQL.Add(QStringLiteral("SELECT 1 A, 2 B, 3 C, 4 D FROM DUAL"));
        q.Open();
    }
    TProviderFlags flags(const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).ProviderFlags(); }

    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery q{database};
};

// The keys A and B stay in the WHERE (and become the key); every other
// field leaves it, keeping what else it had.
TEST_F(Form7, SetFlagKeyLeavesOnlyTheKeysInTheWhere)
{
    q.FieldByName(QStringLiteral("C")).SetProviderFlags(pfInUpdate | pfInWhere | pfHidden);
    TCF_Global_Form7::SetFlagKey(q, {QStringLiteral("a"), QStringLiteral("B")});
    EXPECT_EQ(flags("A"), pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(flags("B"), pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(flags("C"), pfInUpdate | pfHidden);
    EXPECT_EQ(flags("D"), TProviderFlags(pfInUpdate));
}

// Exactly the flags given, no longer required; kept when the dataset
// opens again, as the fields of the original's forms kept them.
TEST_F(Form7, SetFlagFieldSetsExactlyTheFlagsAndDropsRequired)
{
    for (const char* c : {"A", "B"})
        q.FieldByName(QString::fromLatin1(c)).SetRequired(true);
    TCF_Global_Form7::SetFlagField(q, {QStringLiteral("A"), QStringLiteral("B")}, pfHidden);
    q.Close();
    q.Open();
    EXPECT_EQ(flags("A"), TProviderFlags(pfHidden));
    EXPECT_EQ(flags("B"), TProviderFlags(pfHidden));
    EXPECT_FALSE(q.FieldByName(QStringLiteral("A")).Required());
    EXPECT_EQ(flags("C"), pfInUpdate | pfInWhere) << "a field not named keeps the defaults";
    EXPECT_THROW(TCF_Global_Form7::SetFlagField(q, {QStringLiteral("E")}, pfInKey), std::exception);
}

// Each short cut of the two menus: the form's in an edit, the child
// menu's in a grid (an edit keeps Ctrl+Insert to copy).
TEST(DetailGrid7, ShortCutsOfBothMenus)
{
    TCF_DetailGrid7 form;
    auto* edit = new QLineEdit(&form);
    auto* grade = new QTableView(&form);
    QStandardItemModel linhas(2, 2);
    grade->setModel(&linhas);
    form.layout()->addWidget(edit);
    form.layout()->addWidget(grade);
    int mostrou = 0;
    QStringList acionados;
    form.OnShow = [&] { ++mostrou; };
    QObject::connect(form.B_Grava, &QToolButton::clicked, [&] { acionados << QStringLiteral("Grava"); });
    for (QAction* item : {form.Adiciona1, form.Modifica1, form.Exclui1})
        QObject::connect(item, &QAction::triggered, [&, item] { acionados << item->objectName(); });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const int aoMostrar = mostrou;

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Insert);
    EXPECT_EQ(mostrou, aoMostrar + 1) << "Insert presses Novo, which shows the form again";
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(grade, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(grade, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(acionados, QStringList({"Grava", "Adiciona1", "Modifica1", "Modifica1", "Exclui1"}));
    EXPECT_EQ(mostrou, aoMostrar + 1);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible()) << "Ctrl+F4 closes";
}

}  // namespace
}  // namespace zelva
