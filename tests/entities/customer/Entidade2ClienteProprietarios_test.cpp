#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "frame/text/TextRoutines.h"

namespace zelva::test {
namespace {

// Customer 1001 in the demo, with credit-limit approval on: owners Marina Lopes (60 %, CPF 12345678909)
// and Ricardo Lopes (40 %), dependents Ana (active) and Pedro (inactive),
// and two pieces of information from supplier 1.
class ProprietariosCliente : public ClienteTeste {
protected:
    ProprietariosCliente() : ClienteTeste(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET APROVACAO_LIMITE_CREDITO = 1;")) {}

    TQuery& novoProprietario(TF_Entidade2_Cliente& c, const char* nome, const char* cpf, double percentual)
    {
        TQuery& p = c.Q_Entidade2_Proprietario;
        c.old_percentual = 0;
        p.Insert();
        p.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        p.FieldByName(QStringLiteral("CPF")).SetAsString(QString::fromLatin1(cpf));
        p.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(percentual);
        return p;
    }
    // The post's error text; empty when it went through.
    static QString erroDoPost(TQuery& q)
    {
        try {
            q.Post();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

// With the document check on, a document is judged by its length and its
// digits before anything else.
TEST_F(ProprietariosCliente, AnOwnersDocumentIsCheckedFirst)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    const struct {
        const char* cpf;
        const char* erro;
    } casos[] = {{"", "CPF inválido !"}, {"1234567890123", "CNPJ inválido !"}, {"52998224700", "CPF inválido !"}};
    for (const auto& caso : casos) {
        TQuery& p = novoProprietario(c, "Sócio Novo", caso.cpf, 0);
        EXPECT_EQ(erroDoPost(p), QString::fromUtf8(caso.erro)) << caso.cpf;
        EXPECT_EQ(p.State(), dsInsert);
        p.Cancel();
    }
    TQuery& p = novoProprietario(c, "A própria empresa", "", 0);
    p.FieldByName(QStringLiteral("CPF")).SetAsString(
        SomenteNumeros(c.Detalhe.qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString()));
    EXPECT_EQ(erroDoPost(p), QStringLiteral("CPF/CNPJ Inválido !"));
    p.Cancel();
}

// Beside 60 % and 40 % a third owner of 1 % is too much; a change is
// weighed without the row's own stored share.
TEST_F(ProprietariosCliente, TheSharesMayNotExceedAHundred)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& p = novoProprietario(c, "Terceiro Sócio", "11144477735", 1);
    EXPECT_EQ(erroDoPost(p), QStringLiteral("Percentual sobre participação Excede 100%"));
    p.Cancel();

    ASSERT_TRUE(p.Locate(QStringLiteral("ID_CLIENTE_PROPRIETARIO"), {1}));
    c.old_percentual = 60;
    p.Edit();
    p.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(70);
    EXPECT_EQ(erroDoPost(p), QStringLiteral("Percentual sobre participação Excede 100%"));
    p.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(50);
    responder.expectMessage(QStringLiteral("Percentual sobre participação não Excedeu 100%"));
    EXPECT_EQ(erroDoPost(p), QString());
    p.CancelUpdates();
}

// Through its buttons: the second of 60 % and 40 % passes silently, and an
// owner added right after a change counts from a previous share of 0.
TEST_F(ProprietariosCliente, TheOwnersButtonsKeepThePreviousShare)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE_PROPRIETARIO WHERE ID_CLIENTE_PROPRIETARIO = 2"));
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& p = c.Q_Entidade2_Proprietario;
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Proprietario"), [&](QDialog& d) {
        auto& dono = static_cast<TF_Entidade2_Cliente_Proprietario&>(d);
        p.FieldByName(QStringLiteral("DATA_ENTRADA")).SetAsDateTime(EncodeDate(2011, 1, 1));
        // Alone, the owner's 60 % is short of a hundred.
        responder.expectMessage(QStringLiteral("Percentual sobre participação não Excedeu 100%"));
        dono.B_GravaClick();
        return mrOk;
    });
    c.B_MODIFICA2->click();
    EXPECT_EQ(c.old_percentual, 60);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Proprietario"), [&](QDialog& d) {
        auto& dono = static_cast<TF_Entidade2_Cliente_Proprietario&>(d);
        p.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ricardo Lopes"));
        p.FieldByName(QStringLiteral("CPF")).SetAsString(QStringLiteral("52998224725"));
        p.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(40);
        dono.DBEdit3Exit();
        EXPECT_EQ(dono.percentual, 40);
        dono.B_GravaClick();
        return mrOk;
    });
    c.B_ADICIONA2->click();
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(PERCENTUAL) FROM ZELVA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("100"));
}

// The question about partners of other customers names the others only;
// "No" stops the save with a message of its own.
TEST_F(ProprietariosCliente, APartnerOfOtherCustomersIsAskedAbout)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& p = c.Q_Entidade2_Proprietario;
    ASSERT_TRUE(p.Locate(QStringLiteral("ID_CLIENTE_PROPRIETARIO"), {1}));
    c.old_percentual = 60;
    p.Edit();
    EXPECT_EQ(erroDoPost(p), QString());
    p.CommitUpdates();

    run(QStringLiteral("INSERT INTO ZELVA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, CPF, PERCENTUAL)"
                       " VALUES (50, 1007, 'Marina Lopes', '12345678909', 100)"));
    const QString pergunta = QStringLiteral("O sócio Marina Lopes é também sócio do(s) seguinte(s) cliente(s): 1007. Deseja "
                                            "continuar o Cadastramento do mesmo?");
    p.Edit();
    responder.expectMessage(pergunta, mrNo);
    EXPECT_EQ(erroDoPost(p), QStringLiteral("Cadastramento do sócio Marina Lopes cancelado."));
    EXPECT_EQ(p.State(), dsEdit);
    responder.expectMessage(pergunta, mrYes);
    EXPECT_EQ(erroDoPost(p), QString());
    p.CancelUpdates();
}

// An inactive dependent is drawn in red, the others as the grid draws them.
TEST_F(ProprietariosCliente, AnInactiveDependentIsDrawnInRed)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQueryModel* modelo = c.DBGrid9->Model();
    ASSERT_EQ(modelo->rowCount(), 2);
    for (int linha = 0; linha < 2; ++linha) {
        const QString nome = modelo->data(modelo->index(linha, 0)).toString();
        const QVariant cor = modelo->data(modelo->index(linha, 0), Qt::ForegroundRole);
        if (nome == u"Pedro Lopes")
            EXPECT_EQ(cor.value<QColor>(), QColor(Qt::red));
        else
            EXPECT_FALSE(cor.isValid()) << nome.toStdString();
    }
}

// The owners' and dependents' documents, kept as digits, read in their pattern.
TEST_F(ProprietariosCliente, TheGridsShowTheDocumentsMasked)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    const auto coluna = [](TQueryModel* modelo, const char* titulo) {
        QStringList valores;
        for (int k = 0; k < modelo->columnCount(); ++k)
            if (modelo->headerData(k, Qt::Horizontal).toString() == QLatin1String(titulo))
                for (int linha = 0; linha < modelo->rowCount(); ++linha)
                    valores << modelo->data(modelo->index(linha, k)).toString();
        return valores;
    };
    EXPECT_TRUE(coluna(c.DBGrid10->Model(), "CPF/CNPJ").contains(QStringLiteral("123.456.789-09")));
    EXPECT_TRUE(coluna(c.DBGrid9->Model(), "CPF").contains(QStringLiteral("111.444.777-35")));
}

// The dependent's CPF is judged only when the configuration asks for it.
TEST_F(ProprietariosCliente, ADependentsCpfIsCheckedOnlyWhenConfigured)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2_Cliente_Dependente& d = *c.F_Entidade2_Cliente_Dependente;
    d.DBEdit4->setText(QStringLiteral("12345678900"));
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 0"));
    d.DBEdit4Exit();
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET VALIDAR_CNPJ_CPF = 1"));
    responder.expectMessage(QStringLiteral("CPF inválido !"));
    EXPECT_THROW(d.DBEdit4Exit(), EAbort);
    d.DBEdit4->setText(QStringLiteral("52998224725"));
    d.DBEdit4Exit();
}

// A change of a dependent is saved by "Sair" with no question.
TEST_F(ProprietariosCliente, LeavingAChangedDependentSavesIt)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Dependentes.Locate(QStringLiteral("NOME"), {QStringLiteral("Pedro Lopes")}));
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Dependente"), [&](QDialog& d) {
        c.Q_Dependentes.FieldByName(QStringLiteral("INATIVO")).SetAsInteger(0);
        c.Q_Dependentes.FieldByName(QStringLiteral("DATA_NASCIMENTO")).SetAsDateTime(EncodeDate(1950, 9, 3) + 0.75);
        static_cast<TF_Entidade2_Cliente_Dependente&>(d).B_SairClick();
        return mrOk;
    });
    c.b_modifica_dependente->click();
    EXPECT_EQ(value(QStringLiteral("SELECT INATIVO || '|' || TO_CHAR(DATA_NASCIMENTO, 'DD/MM/YYYY HH24:MI')"
                                   "  FROM ZELVA_FIN.DEPENDENTES WHERE SEQUENCIAL_DEPENDENTES = 2")),
              QStringLiteral("0|03/09/1950 00:00"));
}

// A value outside a restricted kind's list is refused on leaving the
// field and again on saving.
TEST_F(ProprietariosCliente, ARestrictedKindTakesOnlyItsValues)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& i = c.Q_Entidade2_Informacao;
    ASSERT_TRUE(i.Locate(QStringLiteral("ID_TIPO_INFORMACAO"), {2}));
    i.Edit();
    i.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("Z"));
    responder.expectMessage(QStringLiteral("Valor inválido para este tipo de informação !"));
    EXPECT_THROW(c.F_Entidade2_Cliente_Informacao->DBEdit3Exit(), EAbort);
    responder.expectMessage(QStringLiteral("Valor inválido para este tipo de informação !"));
    EXPECT_THROW(i.Post(), EAbort);
    i.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("B"));
    c.F_Entidade2_Cliente_Informacao->DBEdit3Exit();
    EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_VALOR")).AsString(), QStringLiteral("Médio risco"));
    i.Post();
    i.CancelUpdates();
    // A kind that restricts nothing takes any value.
    ASSERT_TRUE(i.Locate(QStringLiteral("ID_TIPO_INFORMACAO"), {1}));
    i.Edit();
    i.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("45"));
    i.Post();
    i.CancelUpdates();
}

// A supplier with no information left leaves the suppliers' list.
TEST_F(ProprietariosCliente, ASupplierWithNothingLeftDisappears)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_EQ(c.Q_Entidade2_Fornecedor.RecordCount(), 1);
    ASSERT_EQ(c.Q_Entidade2_Informacao.RecordCount(), 2);
    for (int n = 0; n < 2; ++n) {
        responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
        c.B_Exclui_Info_Especificas->click();
    }
    EXPECT_TRUE(c.Q_Entidade2_Fornecedor.IsEmpty());
    EXPECT_TRUE(c.Q_Entidade2_Informacao.IsEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_FORNECEDOR WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("0"));
}

// A new piece of information picks its supplier and kind; a change only
// its value.
TEST_F(ProprietariosCliente, OnlyANewInformationChoosesItsSupplierAndKind)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Informacao"), [&](QDialog& d) {
        auto& info = static_cast<TF_Entidade2_Cliente_Informacao&>(d);
        EXPECT_FALSE(info.DBEdit1->isEnabled());
        EXPECT_FALSE(info.b_tipo_informacao->isEnabled());
        return mrCancel;
    });
    c.B_modifica_Info_Especificas->click();
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Informacao"), [&](QDialog& d) {
        auto& info = static_cast<TF_Entidade2_Cliente_Informacao&>(d);
        EXPECT_TRUE(info.DBEdit1->isEnabled());
        TQuery& i = c.Q_Entidade2_Informacao;
        i.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(2);
        info.DBEdit1Exit();
        i.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).SetAsInteger(1);
        info.DBEdit2Exit();
        EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Prazo médio de pagamento (dias)"));
        i.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("35"));
        info.B_GravaClick();
        return mrOk;
    });
    c.B_Adiciona_Info_Especificas->click();
    EXPECT_EQ(c.Q_Entidade2_Fornecedor.RecordCount(), 2);
}

}  // namespace
}  // namespace zelva::test
