#include "frame/UserPreferences.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// A group box with check boxes, one of them on an inner panel.
struct FiltrosTitulos {
    FiltrosTitulos()
    {
        for (QCheckBox* b : {abertos, liquidados, vencidos})
            b->setObjectName(b == abertos ? "CB_Abertos" : b == liquidados ? "CB_Liquidados" : "CB_Vencidos");
    }
    QGroupBox box;
    QCheckBox* abertos = new QCheckBox(&box);
    QCheckBox* liquidados = new QCheckBox(&box);
    QWidget* painel = new QWidget(&box);
    QCheckBox* vencidos = new QCheckBox(painel);
    void set(bool a, bool l, bool v)
    {
        abertos->setChecked(a);
        liquidados->setChecked(l);
        vencidos->setChecked(v);
    }
    [[nodiscard]] std::string states() const
    {
        std::string s;
        for (const QCheckBox* b : {abertos, liquidados, vencidos})
            s += b->isChecked() ? '1' : '0';
        return s;
    }
};

class Preferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        database.SetHandle(&tdb.connection());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTmp); }

    [[nodiscard]] QStringList rows()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA FROM ZELVA.PREFERENCIA_USUARIO "
                                 "ORDER BY ID_PREFERENCIA_USUARIO"));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0).AsString() + QLatin1Char(' ') + q.Fields(1).AsString() + QLatin1Char(' ')
                       + q.Fields(2).AsString() + QLatin1Char(' ') + QString::fromUtf8(q.Fields(3).AsBytes());
        return out;
    }

    QTemporaryDir temp;
    test::TestDatabase tdb{QStringLiteral("CREATE USER DEMO IDENTIFIED BY demo;\nGRANT ZELVA_SESSAO TO DEMO;\n")};
    TDatabase database{QStringLiteral("Data_Base")};

private:
    QByteArray m_oldTmp;
};

const char* const kIniTrueFalseTrue =
    "[CB_Abertos]\r\nChecked=True\r\n\r\n[CB_Liquidados]\r\nChecked=False\r\n\r\n[CB_Vencidos]\r\nChecked=True\r\n\r\n";

TEST_F(Preferences, FirstSaveInsertsTheSecondUpdates)
{
    FiltrosTitulos f;
    f.set(true, false, true);
    GravaPreferenciaUsuario(QStringLiteral("TF_TituloPagar"), &f.box);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1 ZELVA TF_TituloPagar ") + QString::fromLatin1(kIniTrueFalseTrue)});

    f.set(false, true, false);
    GravaPreferenciaUsuario(QStringLiteral("TF_TituloPagar"), &f.box);
    const QStringList after = rows();
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after[0].startsWith(QStringLiteral("1 ZELVA TF_TituloPagar [CB_Abertos]\r\nChecked=False"))) << after[0].toStdString();

    // Another key is a row of its own.
    GravaPreferenciaUsuario(QStringLiteral("TF_TituloReceber"), &f.box);
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(Preferences, EachUserHasHisOwn)
{
    FiltrosTitulos f;
    f.set(true, true, true);
    GravaPreferenciaUsuario(QStringLiteral("TF_Tela"), &f.box);
    auto demo = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    database.SetHandle(demo.get());
    FiltrosTitulos g;
    CarregaPreferenciaUsuario(QStringLiteral("TF_Tela"), &g.box);
    EXPECT_EQ(g.states(), "000") << "nothing saved for DEMO yet";
    g.set(false, true, false);
    GravaPreferenciaUsuario(QStringLiteral("TF_Tela"), &g.box);
    database.SetHandle(&tdb.connection());
    CarregaPreferenciaUsuario(QStringLiteral("TF_Tela"), &f.box);
    EXPECT_EQ(f.states(), "111");
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(Preferences, LoadRestoresTheBoxesAndLeavesTheFile)
{
    FiltrosTitulos f;
    f.set(true, false, true);
    GravaPreferenciaUsuario(QStringLiteral("TF_TituloPagar"), &f.box);
    FiltrosTitulos g;
    g.set(false, true, false);
    CarregaPreferenciaUsuario(QStringLiteral("TF_TituloPagar"), &g.box);
    EXPECT_EQ(g.states(), "101");
    QFile file(QDir(temp.path()).filePath(QStringLiteral("TF_TituloPagar.INI")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(kIniTrueFalseTrue));
}

TEST_F(Preferences, NoRowLeavesTheBoxesAndAnEmptyFile)
{
    FiltrosTitulos f;
    f.set(true, false, true);
    CarregaPreferenciaUsuario(QStringLiteral("TF_Nunca"), &f.box);
    EXPECT_EQ(f.states(), "101");
    EXPECT_EQ(QFileInfo(QDir(temp.path()).filePath(QStringLiteral("TF_Nunca.INI"))).size(), 0);
}

TEST(PreferenceText, ReadingBack)
{
    struct Case {
        const char* name;
        const char* ini;
        bool a, l, v;  // states before
        const char* expected;
    } cases[] = {
        // main path
        {"as written", kIniTrueFalseTrue, false, true, false, "101"},
        // limits: what the platform's ini reading accepts
        {"case of words, sections and keys", "[cb_abertos]\nchecked=TRUE\n[CB_LIQUIDADOS]\nCHECKED=false\n", false, true, true,
         "101"},
        {"numbers are Booleans", "[CB_Abertos]\nChecked=1\n[CB_Liquidados]\nChecked=0\n", false, true, false, "100"},
        {"blanks around the value", "[CB_Abertos]\n Checked = True \n", false, false, false, "100"},
        // blank and faulty values leave the box alone
        {"empty text", "", true, false, true, "101"},
        {"value that is no Boolean", "[CB_Abertos]\nChecked=Sim\n[CB_Vencidos]\nChecked=\n", true, false, true, "101"},
        {"section of another box", "[CB_Outro]\nChecked=True\n", false, false, false, "000"},
        {"key outside a section", "Checked=True\n", false, false, false, "000"},
    };
    for (const Case& c : cases) {
        FiltrosTitulos f;
        f.set(c.a, c.l, c.v);
        LeEstadoCheckBoxes(QByteArray(c.ini), &f.box);
        EXPECT_EQ(f.states(), c.expected) << c.name;
    }
}

TEST(PreferenceText, Writing)
{
    FiltrosTitulos f;
    f.set(true, false, true);
    EXPECT_EQ(GravaEstadoCheckBoxes(&f.box), QByteArray(kIniTrueFalseTrue));
    QGroupBox empty;
    EXPECT_EQ(GravaEstadoCheckBoxes(&empty), QByteArray());
    EXPECT_EQ(GravaEstadoCheckBoxes(nullptr), QByteArray());
}

}  // namespace
}  // namespace zelva
