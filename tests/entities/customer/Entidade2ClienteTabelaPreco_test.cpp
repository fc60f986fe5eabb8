#include <QCheckBox>
#include <QGroupBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataCheckGroup.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

// Demo customer 1001 buys from tables 20 (the default) and 10 of company 1;
// number 10 is also company 2's table 4, 40 and 77 are company 2's alone,
// and 30 is cancelled.
class TabelaPrecoCliente : public ClienteTeste {
protected:
    TabelaPrecoCliente()
    {
        F_PesquisaGlobal5 = &pesquisa;
    }
    ~TabelaPrecoCliente() override { F_PesquisaGlobal5 = nullptr; }

    // The search answered with the row of that number; the numbers offered
    // are kept.
    void escolhe(int numero)
    {
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [this, numero](QDialog&) {
            oferecidas.clear();
            TQuery& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidas << q.FieldByName(QStringLiteral("Código")).AsString();
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), {numero}));
            pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(q.RecNo() - 1, 0));
            pesquisa.DBGrid1DblClick();
            return TModalResult(pesquisa.result());
        });
    }
    QString tabelas()
    {
        return values(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO || '/' || PADRAO FROM ZELVA_FIN.CLIENTE_TABELA_PRECO"
                                     " WHERE CODIGO_CLIENTE = 1001 ORDER BY ID_CLIENTE_TABELA_PRECO"))
            .join(u'|');
    }

    TF_PesquisaGlobal5 pesquisa;
    QStringList oferecidas;
};

// price tables

// The first table of an empty list becomes the default, the next ones are
// not; the search offers neither cancelled tables nor those the customer
// already has.
TEST_F(TabelaPrecoCliente, TheFirstTableAddedIsTheDefault)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 1001"));
    TF_Entidade2_Cliente& c = cliente(1001);
    escolhe(20);
    c.btnAdicionaTabelaPreco->click();
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("30")));
    escolhe(10);
    c.btnAdicionaTabelaPreco->click();
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("20")));
    EXPECT_EQ(tabelas(), QStringLiteral("2/1|1/0"));
    EXPECT_EQ(c.Q_TabelaPreco.RecordCount(), 2);
}

// Where each company numbers its tables, the search offers the current
// company's and the key stored is that company's table of the number.
TEST_F(TabelaPrecoCliente, DecentralisedTablesAreTheCurrentCompanys)
{
    run(QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 1001;"
                       "UPDATE ZELVA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1;"
                       "INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA, TABELA_PRECO_DESCENTRALIZADA)"
                       " SELECT 2, 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2);"
                       "BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(2); END;"));
    TF_Entidade2_Cliente& c = cliente(1001);
    escolhe(10);
    c.btnAdicionaTabelaPreco->click();
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("10"), QStringLiteral("40"), QStringLiteral("77")}));
    EXPECT_EQ(tabelas(), QStringLiteral("4/1"));
}

// Nothing chosen adds nothing; "Exclui" asks and No keeps the table.
TEST_F(TabelaPrecoCliente, NothingChosenOrNoKeepsTheList)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog&) { return mrCancel; });
    c.btnAdicionaTabelaPreco->click();
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    c.btnExcluiTabelaPreco->click();
    EXPECT_EQ(tabelas(), QStringLiteral("2/1|1/0"));
    responder.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    c.btnExcluiTabelaPreco->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("1"));
}

// fixed due days

// The day inputs follow the check box and the kind chosen; the input of
// the other kind is disabled but keeps what it holds.
TEST_F(TabelaPrecoCliente, TheDayInputsFollowTheCheckAndTheKind)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    campoCliente("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(0);
    c.chkDiasFixosClick();
    EXPECT_FALSE(c.grpDiasFixos->isEnabled());

    campoCliente("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(1);
    campoCliente("TIPO_DIAS_PERMITIDOS").Clear();
    c.chkDiasFixosClick();
    EXPECT_TRUE(c.grpDiasFixos->isEnabled());
    EXPECT_FALSE(c.edtDiasPermitidos->isEnabled());
    EXPECT_FALSE(c.rdgDiasSemana->isEnabled());

    campoCliente("TIPO_DIAS_PERMITIDOS").SetAsString(QStringLiteral("M"));
    campoCliente("DIAS_VENCIMENTO_PERMITIDOS").SetAsString(QStringLiteral("5,15"));
    c.rdgTipoMesClick();
    EXPECT_TRUE(c.edtDiasPermitidos->isEnabled());
    EXPECT_FALSE(c.rdgDiasSemana->isEnabled());

    c.rdgTipoMes->Button(1)->click();
    EXPECT_FALSE(c.edtDiasPermitidos->isEnabled());
    EXPECT_TRUE(c.rdgDiasSemana->isEnabled());
    EXPECT_EQ(c.edtDiasPermitidos->text(), QStringLiteral("5,15"));
}

// The day-of-the-month edit takes digits and commas only.
TEST_F(TabelaPrecoCliente, TheDaysEditTakesDigitsAndCommas)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.show();
    c.PageControl1->setCurrentWidget(c.tsPreferencias);
    c.PgCtrl_Preferencias->setCurrentWidget(c.tsDiasFixos);
    campoCliente("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(1);
    campoCliente("TIPO_DIAS_PERMITIDOS").SetAsString(QStringLiteral("M"));
    c.chkDiasFixosClick();
    digita(c.edtDiasPermitidos, QStringLiteral("5, 1a;0,x25"));
    EXPECT_EQ(c.edtDiasPermitidos->text(), QStringLiteral("5,10,25"));
}

// the default charge species

// A second default species is refused when it is saved and stays in edit;
// without the mark it goes through.
TEST_F(TabelaPrecoCliente, ASecondDefaultChargeSpeciesIsRefused)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& especies = c.Q_Especie_Cobranca;
    ASSERT_EQ(especies.RecordCount(), 1);
    const QString outra = value(QStringLiteral("SELECT MAX(ID_ESPECIE_COBRANCA) FROM ZELVA_FIN.ESPECIE_COBRANCA"));
    especies.Append();
    especies.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsString(outra);
    especies.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(1);
    responder.expectMessage(QStringLiteral("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor "
                                           "verifique."));
    EXPECT_THROW(especies.Post(), EAbort);
    EXPECT_EQ(especies.State(), dsEdit);
    EXPECT_EQ(especies.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsString(), outra) << "back on the row posted";
    especies.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(0);
    especies.Post();
    EXPECT_EQ(especies.State(), dsBrowse);
}

}  // namespace
}  // namespace zelva::test
