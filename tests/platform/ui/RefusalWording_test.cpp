// What the database refuses reaches the user in the words of the screen:
// each field by the caption it shows under, the row by what the dataset
// calls it; never a table's, column's or constraint's own name, nor the
// engine's words.
#include <functional>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/DataSource.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/QueryModel.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

const char* const kTabelas =
    "CREATE TABLE ZELVA.BANCO_T (CODIGO NUMBER(5) PRIMARY KEY, NOME VARCHAR2(10) NOT NULL,\n"
    "    MULTA NUMBER(5,2) CONSTRAINT CK_BANCO_T_MULTA CHECK (MULTA >= 0), ATIVO NUMBER(1));\n"
    "CREATE TABLE ZELVA.CONTA_CORRENTE_T (CONTA NUMBER(9) PRIMARY KEY,\n"
    "    CODIGO NUMBER(5) CONSTRAINT FK_CONTA_T_BANCO REFERENCES ZELVA.BANCO_T (CODIGO));\n"
    "INSERT INTO ZELVA.BANCO_T (CODIGO, NOME, MULTA, ATIVO) VALUES (237, 'Bradesco', 2, 1);\n"
    "INSERT INTO ZELVA.BANCO_T (CODIGO, NOME, MULTA, ATIVO) VALUES (341, 'Itaú', 0, 1);\n"
    "INSERT INTO ZELVA.CONTA_CORRENTE_T (CONTA, CODIGO) VALUES (54321, 237);\n";

// The bank editor: the code and its check box on one row of a form layout,
// the name on the next, the fine after a label of a grid; the account's
// bank on a row of its own, placed by hand.
class Tela {
public:
    Tela() : db(QString::fromUtf8(kTabelas))
    {
        database.SetHandle(&db.connection());
        Q_Banco.SQL.Add(QStringLiteral("SELECT CODIGO, NOME, MULTA, ATIVO FROM ZELVA.BANCO_T ORDER BY CODIGO"));
        UPD_Banco.InsertSQL.Add(
            QStringLiteral("INSERT INTO ZELVA.BANCO_T (CODIGO, NOME, MULTA, ATIVO) VALUES (:CODIGO, :NOME, :MULTA, :ATIVO)"));
        UPD_Banco.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.BANCO_T SET CODIGO = :CODIGO, NOME = :NOME, MULTA = :MULTA"));
        UPD_Banco.ModifySQL.Add(QStringLiteral(" WHERE CODIGO = :OLD_CODIGO"));
        UPD_Banco.DeleteSQL.Add(QStringLiteral("DELETE FROM ZELVA.BANCO_T WHERE CODIGO = :OLD_CODIGO"));
        Q_Banco.CachedUpdates = true;
        Q_Banco.UpdateObject = &UPD_Banco;
        Q_Banco.RecordName = QStringLiteral("um banco");
        Q_Conta.SQL.Add(QStringLiteral("SELECT CONTA, CODIGO FROM ZELVA.CONTA_CORRENTE_T ORDER BY CONTA"));
        UPD_Conta.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA.CONTA_CORRENTE_T (CONTA, CODIGO) VALUES (:CONTA, :CODIGO)"));
        Q_Conta.CachedUpdates = true;
        Q_Conta.UpdateObject = &UPD_Conta;

        auto* codigo = edit(DS_Banco, "CODIGO");
        auto* ativo = new TDBCheckBox(&form);
        ativo->setText(QStringLiteral("&Ativo"));
        ativo->SetDataSource(&DS_Banco);
        ativo->SetDataField(QStringLiteral("ATIVO"));
        auto* linha = new QHBoxLayout;
        linha->addWidget(codigo);
        linha->addWidget(ativo);
        auto* cabecalho = new QFormLayout;
        cabecalho->addRow(QStringLiteral("Código"), linha);
        cabecalho->addRow(QStringLiteral("&Nome:"), edit(DS_Banco, "NOME"));
        auto* grade = new QGridLayout;
        grade->addWidget(new QLabel(QStringLiteral("Multa"), &form), 0, 0);
        grade->addWidget(edit(DS_Banco, "MULTA"), 0, 1);
        auto* principal = new QVBoxLayout(&form);
        principal->addLayout(cabecalho);
        principal->addLayout(grade);
        principal->addWidget(&solto);
        auto* rotulo = new QLabel(QStringLiteral("Banco da conta"), &solto);
        rotulo->setGeometry(0, 0, 100, 20);
        edit(DS_Conta, "CODIGO", &solto)->setGeometry(110, 0, 60, 20);
        Q_Banco.Open();
        Q_Conta.Open();
    }

    TDBEdit* edit(TDataSource& fonte, const char* campo, QWidget* pai = nullptr)
    {
        auto* e = new TDBEdit(pai ? pai : &form);
        e->SetDataSource(&fonte);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    }

    // What applying the query's cache raised; empty when it went through.
    static QString recusa(TQuery& q)
    {
        try {
            q.ApplyUpdates();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }

    test::TestDatabase db;
    TDatabase database{QStringLiteral("Data_Base")};
    TQuery Q_Banco{database};
    TUpdateSQL UPD_Banco;
    TDataSource DS_Banco{&Q_Banco};
    TQuery Q_Conta{database};
    TUpdateSQL UPD_Conta;
    TDataSource DS_Conta{&Q_Conta};
    QWidget form;
    QWidget solto{&form};
};

// Nothing the database or the engine calls things by.
void semNomesDoBanco(const QString& mensagem, const char* caso)
{
    static const QRegularExpression nomes(QStringLiteral(
        "ORA-|SQLITE|ZELVA|_T\\b|[A-Z]+_[A-Z]+|constraint|failed|violated|cannot|NULL|found|database|locked"));
    EXPECT_FALSE(nomes.match(mensagem).hasMatch()) << caso << ": " << mensagem.toStdString();
}

TEST(RefusalWording, EachRefusalNamesWhatTheScreenShows)
{
    struct Caso {
        const char* caso;
        std::function<void(Tela&)> faz;
        TQuery Tela::*query;
        const char* mensagem;
    } casos[] = {
        {"chave repetida",
         [](Tela& t) {
             t.Q_Banco.Append();
             t.Q_Banco.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(237);
             t.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Outro"));
         },
         &Tela::Q_Banco, "Já existe um banco com Código 237."},
        {"campo obrigatório numa inclusão",
         [](Tela& t) {
             t.Q_Banco.Append();
             t.Q_Banco.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
         },
         &Tela::Q_Banco, "Campo obrigatório não preenchido: Nome."},
        {"campo obrigatório numa alteração",
         [](Tela& t) {
             t.Q_Banco.Edit();
             t.Q_Banco.FieldByName(QStringLiteral("NOME")).Clear();
         },
         &Tela::Q_Banco, "Campo obrigatório não preenchido: Nome."},
        {"regra de valores",
         [](Tela& t) {
             t.Q_Banco.Edit();
             t.Q_Banco.FieldByName(QStringLiteral("MULTA")).SetText(QStringLiteral("-1"));
         },
         &Tela::Q_Banco, "Valor não permitido para Multa: -1."},
        {"referência a um cadastro que não há",
         [](Tela& t) {
             t.Q_Conta.Append();
             t.Q_Conta.FieldByName(QStringLiteral("CONTA")).SetAsInteger(9);
             t.Q_Conta.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(999);
         },
         &Tela::Q_Conta, "Banco da conta 999 não existe no cadastro de banco t."},
        {"exclusão de um registro ainda referido",
         [](Tela& t) { t.Q_Banco.Delete(); },
         &Tela::Q_Banco, "O banco não pode ser excluído: ainda há registros de conta corrente t que se referem a ele."},
        {"texto longo demais",
         [](Tela& t) {
             t.Q_Banco.Edit();
             t.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x"));
             t.UPD_Banco.ModifySQL.Clear();
             t.UPD_Banco.ModifySQL.Add(QStringLiteral("UPDATE ZELVA.BANCO_T SET NOME = :NOME || '12345678901' WHERE CODIGO = :OLD_CODIGO"));
         },
         &Tela::Q_Banco, "Texto longo demais para Nome: 12 caracteres, o máximo é 10."},
    };
    for (const Caso& c : casos) {
        Tela t;
        c.faz(t);
        const QString mensagem = Tela::recusa(t.*c.query);
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.caso;
        semNomesDoBanco(mensagem, c.caso);
        EXPECT_TRUE((t.*c.query).UpdatesPending()) << c.caso << ": the edit is kept to be corrected";
    }
}

// A statement run by no dataset of the screen still names no table: its
// columns go by their readable names, its values by the parameters'.
TEST(RefusalWording, AStatementOfItsOwnNamesColumnsReadably)
{
    Tela t;
    TQuery insere(t.database);
    insere.SQL.Add(QStringLiteral("INSERT INTO ZELVA.BANCO_T (CODIGO, NOME) VALUES (:CODIGO, :NOME)"));
    insere.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(341);
    insere.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Itaú"));
    try {
        insere.ExecSQL();
        FAIL() << "the key is taken";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Já existe um registro com Codigo 341."));
        EXPECT_TRUE(e.ServerMessage().startsWith(QStringLiteral("ORA-00001: unique constraint (ZELVA.SYS_C")))
            << "the t.database's own words stay for those who match them: " << e.ServerMessage().toStdString();
    }
}

// A text typed where a number goes is refused naming the field's caption.
TEST(RefusalWording, ATypedValueIsRefusedByTheFieldsCaption)
{
    Tela t;
    t.Q_Banco.Edit();
    try {
        t.Q_Banco.FieldByName(QStringLiteral("MULTA")).SetText(QStringLiteral("abc"));
        FAIL() << "not a number";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' não é um valor numérico válido (campo Multa)"));
    }
}

// A label declared with the dataset stands over the screen's caption.
TEST(RefusalWording, ADeclaredLabelComesFirst)
{
    Tela t;
    EXPECT_EQ(t.Q_Banco.FieldByName(QStringLiteral("ATIVO")).DisplayLabel(), QStringLiteral("Ativo"));
    EXPECT_EQ(t.Q_Banco.FieldByName(QStringLiteral("CODIGO")).DisplayLabel(), QStringLiteral("Código"));
    t.Q_Banco.SetDisplayLabel(QStringLiteral("CODIGO"), QStringLiteral("Número do banco"));
    EXPECT_EQ(t.Q_Banco.FieldByName(QStringLiteral("CODIGO")).DisplayLabel(), QStringLiteral("Número do banco"));
    TQuery semTela(t.database);
    semTela.SQL.Add(QStringLiteral("SELECT CODIGO CODIGO_DO_BANCO FROM ZELVA.BANCO_T"));
    semTela.Open();
    EXPECT_EQ(semTela.FieldByName(QStringLiteral("CODIGO_DO_BANCO")).DisplayLabel(), QStringLiteral("Codigo do banco"));
    const TQueryModel grade(t.Q_Conta, {{QStringLiteral("CONTA"), QStringLiteral("&Número da conta")}});
    EXPECT_EQ(t.Q_Conta.FieldByName(QStringLiteral("CONTA")).DisplayLabel(), QStringLiteral("Número da conta"))
        << "a grid's column title";
}

// A label showing a field's value, placed between an edit and its caption,
// is a value beside it: the edit is still named by its caption.
TEST(RefusalWording, AValueShownBesideAnEditIsNotItsCaption)
{
    Tela t;
    auto* nome = new TDBText(&t.solto);
    nome->SetDataSource(&t.DS_Banco);
    nome->SetDataField(QStringLiteral("NOME"));
    nome->setGeometry(70, 0, 35, 20);
    ASSERT_EQ(nome->text(), QStringLiteral("Bradesco"));
    EXPECT_EQ(t.Q_Conta.FieldByName(QStringLiteral("CODIGO")).DisplayLabel(), QStringLiteral("Banco da conta"));
}

// A writer that waits past the timeout for another session's write is told
// so in Portuguese, and what it was saving stays in the cache.
TEST(RefusalWording, AWriterThatCannotWaitMoreIsToldWhatItWaitedFor)
{
    Tela t;
    auto outra = t.db.login(QStringLiteral("ZELVA"), QString::fromLatin1(test::TestDatabase::kOwnerPassword));
    outra->startTransaction();
    outra->prepare(QStringLiteral("UPDATE ZELVA.BANCO_T SET MULTA = 1 WHERE CODIGO = 341"))->execute();
    // Past its wait at once: the message is the one the timeout gives.
    sqlite3_busy_handler(t.db.connection().handle(), nullptr, nullptr);
    t.Q_Banco.Edit();
    t.Q_Banco.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bradesco SA"));
    const QString mensagem = Tela::recusa(t.Q_Banco);
    EXPECT_EQ(mensagem, QStringLiteral("Outra sessão está gravando no banco de dados e não terminou em 10 segundos: "
                                       "nada foi gravado. Tente de novo em instantes."));
    semNomesDoBanco(mensagem, "espera");
    EXPECT_TRUE(t.Q_Banco.UpdatesPending());
    outra->rollback();
    EXPECT_EQ(Tela::recusa(t.Q_Banco), QString()) << "the kept edit is saved once the other session is done";
}

}  // namespace
}  // namespace zelva
