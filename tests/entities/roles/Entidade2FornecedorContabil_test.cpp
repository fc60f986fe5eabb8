#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "entities/registry/ContaContabilRegras.h"
#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo supplier has no account of its own, 22101 for company 2 and two
// accounts by category; company 1 (a branch: company 2) makes analytic
// accounts for suppliers under a liability (211 and its 21101, 21102, the
// inactive 21103); 411 is an expense, 41101 is not released for suppliers.

class FornecedorContabil : public DetalheTeste {
protected:
    TF_Entidade2_Fornecedor& fornecedor()
    {
        form.reset();
        abre(kSerraAzul);
        form = std::make_unique<TF_Entidade2_Fornecedor>();
        form->FormShow();
        // As the entity detail opens the role form: inside its transaction.
        if (!form->Q_Fornecedor.Database().InTransaction())
            form->Q_Fornecedor.Database().StartTransaction();
        responder.allowOpenTransaction();
        form->PageControl1->setCurrentWidget(form->tsContabilidade);
        return *form;
    }
    TQuery& porEmpresa() { return form->Q_ParametroFornecedor; }
    TField& linha(const char* campo) { return porEmpresa().FieldByName(QString::fromLatin1(campo)); }
    QString contasPorEmpresa()
    {
        return values(QStringLiteral("SELECT CODIGO_EMPRESA || ':' || CODIGO_CONTA_CONTABIL FROM "
                                     "ZELVA_FIS.PARAMETRO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301 ORDER BY 1"))
            .join(u' ');
    }
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Fornecedor> form;
};

// Per-company rows wait for the supplier's own account to be empty; then
// "Adiciona" appends one, and only it may.
TEST_F(FornecedorContabil, AnAccountPerCompanyOnlyWithoutTheSuppliersOwn)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    f.Q_Fornecedor.Edit();
    f.Q_Fornecedor.FieldByName(QStringLiteral("CONTA")).SetAsString(QStringLiteral("21101"));
    responder.expectMessage(
        QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode "
                       "conter informação."));
    EXPECT_THROW(f.b_AdicionaContaEmpresaClick(), EAbort);
    EXPECT_EQ(porEmpresa().State(), dsBrowse);

    f.Q_Fornecedor.FieldByName(QStringLiteral("CONTA")).Clear();
    f.b_AdicionaContaEmpresaClick();
    EXPECT_EQ(porEmpresa().State(), dsInsert);
    EXPECT_EQ(linha("CODIGO_FORNECEDOR").AsInteger(), kSerraAzul);
    porEmpresa().Cancel();
    EXPECT_THROW(porEmpresa().Append(), EAbort) << "the grid's own insert is refused";
}

// Leaving a column checks the company's chart and the account in it; an
// empty company or account drops the row, an accepted account writes it
// inside the entity's transaction.
TEST_F(FornecedorContabil, TheCompanyGridChecksEachColumnAsItIsLeft)
{
    struct Caso {
        const char* nome;
        QVariant empresa;
        const char* conta;  // nullptr: the company column is left
        const char* mensagem;
        const char* gravadas;
    };
    const Caso casos[] = {
        {"empty company", QVariant(), nullptr, "", "2:5321"},
        {"company without chart", 3, nullptr, "Empresa inexistente ou não possui Plano de Contas cadastrado!",
         "2:5321"},
        {"empty account", 1, "", "", "2:5321"},
        {"account of another company", 2, "21101", "Conta inexistente ou não cadastrada para esta empresa!", "2:5321"},
        {"account not released", 1, "41101", "Conta inexistente ou não cadastrada para esta empresa!", "2:5321"},
        {"inactive account", 1, "21103", "Conta Contábil informada está desativada!", "2:5321"},
        {"accepted", 1, "21102", "", "1:5302 2:5321"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_Entidade2_Fornecedor& f = fornecedor();
        f.b_AdicionaContaEmpresaClick();
        if (caso.empresa.isValid())
            linha("CODIGO_EMPRESA").SetValue(caso.empresa);
        const int coluna = caso.conta ? 2 : 0;
        if (caso.conta)
            linha("CONTA").SetAsString(QString::fromUtf8(caso.conta));
        if (*caso.mensagem) {
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(f.dbgContaEmpresaColExit(coluna), EAbort);
            EXPECT_EQ(porEmpresa().State(), dsInsert) << "the row stays to be mended";
        } else {
            f.dbgContaEmpresaColExit(coluna);
            EXPECT_EQ(porEmpresa().State(), dsBrowse);
        }
        EXPECT_EQ(contasPorEmpresa(), QString::fromLatin1(caso.gravadas));
        EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.PARAMETRO_FORNECEDOR")),
                  QStringLiteral("1"));
        f.Q_Fornecedor.Database().Rollback();
    }
}

// F3 in the per-company grid searches companies and accounts with the
// column search whose operator starts at "Finalizado".
TEST_F(FornecedorContabil, TheCompanyGridSearchesEndingWith)
{
    TF_PesquisaGlobal2 pesquisa;
    F_PesquisaGlobal2 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal2 = nullptr; });
    TF_Entidade2_Fornecedor& f = fornecedor();
    f.b_AdicionaContaEmpresaClick();
    for (const int coluna : {0, 2}) {
        if (coluna == 2)
            linha("CODIGO_EMPRESA").SetAsInteger(1);
        f.dbgContaEmpresa->SetFocusedColumn(coluna);
        QString operador;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [&](QDialog& d) {
            operador = dynamic_cast<TF_PesquisaGlobal2&>(d).ComboBox2->currentText();
            return mrCancel;
        });
        int tecla = Qt::Key_F3;
        f.dbgContaEmpresaKeyDown(tecla);
        EXPECT_EQ(operador, QStringLiteral("Finalizado")) << coluna;
    }
}

// Leaving the grid with a row still being typed posts it: its checks
// before post tell what is wrong and keep it; an accepted one is written.
TEST_F(FornecedorContabil, LeavingTheCompanyGridPostsThePendingRow)
{
    struct Caso {
        const char* nome;
        const char* conta;  // nullptr: no row pending
        const char* mensagem;
        const char* gravadas;
    };
    const Caso casos[] = {
        {"nothing pending", nullptr, "", "2:5321"},
        {"account not released", "41101", "Conta não parametrizada, ou não existe no Morvenix", "2:5321"},
        {"accepted", "21102", "", "1:5302 2:5321"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_Entidade2_Fornecedor& f = fornecedor();
        if (caso.conta) {
            f.b_AdicionaContaEmpresaClick();
            linha("CODIGO_EMPRESA").SetAsInteger(1);
            linha("CONTA").SetAsString(QString::fromLatin1(caso.conta));
        }
        if (*caso.mensagem) {
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(f.dbgContaEmpresa->Leave(), EAbort);
            EXPECT_EQ(porEmpresa().State(), dsInsert) << "the row stays to be mended";
        } else {
            f.dbgContaEmpresa->Leave();
            EXPECT_EQ(porEmpresa().State(), dsBrowse);
        }
        EXPECT_EQ(contasPorEmpresa(), QString::fromLatin1(caso.gravadas));
        f.Q_Fornecedor.Database().Rollback();
    }
}

// The dialog's checks before its row is written, each with its own text;
// an account of the company of which the row's company is a branch is
// the row's too.
TEST_F(FornecedorContabil, TheAccountByCategoryIsCheckedBeforeItIsWritten)
{
    struct Caso {
        const char* nome;
        QVariant empresa;
        int categoria;
        const char* conta;
        const char* mensagem;  // empty: written
    };
    const Caso casos[] = {
        {"no account", 1, 2, "", "A conta contábil deve ser informada!"},
        {"not released", 1, 2, "41101", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"of no company in scope", 1, 2, "22101",
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"inactive account", 1, 2, "21103", "Conta Contábil informada está desativada!!"},
        {"inactive category", 1, 3, "21102", "A categoria informada não está ativa!"},
        {"category that does not exist", 1, 99, "21102", "A categoria informada não está ativa!"},
        {"branch without chart", 3, 2, "21102",
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        {"head company's account", 2, 2, "21102", ""},
        {"current company's", QVariant(), 2, "21102", ""},
    };
    // Company 3, a branch of company 1, has no chart of its own.
    run(QStringLiteral("INSERT INTO ZELVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 3);"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_Entidade2_Fornecedor& f = fornecedor();
        TF_Entidade2_Fornecedor_Conta_Categoria d(f);
        d.PreparaDetalhe(kSerraAzul, 0, true);
        TQuery& q = d.Q_ContaCategoria;
        if (caso.empresa.isValid())
            q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(caso.empresa);
        q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsInteger(caso.categoria);
        q.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QString::fromLatin1(caso.conta));
        if (*caso.mensagem) {
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(d.B_GravaClick(), EAbort);
            EXPECT_EQ(q.State(), dsInsert);
            EXPECT_EQ(f.Q_ContaCategoria.RecordCount(), 2);
        } else {
            d.B_GravaClick();
            EXPECT_EQ(d.result(), mrOk);
            EXPECT_EQ(f.Q_ContaCategoria.RecordCount(), 3) << "the supplier's list is read again";
            EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_MAT.CONTA_CATEGORIA"
                                           " WHERE CODIGO_FORNECEDOR = 7301 AND SEQUENCIAL_CONTA_CATEGORIA >= 1000")),
                      QStringLiteral("5302"));
        }
        f.Q_Fornecedor.Database().Rollback();
    }
}

// The same category and account twice is told by the constraint's name;
// the dialog keeps the row.
TEST_F(FornecedorContabil, TheSameCategoryAndAccountTwiceIsTold)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    TF_Entidade2_Fornecedor_Conta_Categoria d(f);
    d.PreparaDetalhe(kSerraAzul, 0, true);
    d.Q_ContaCategoria.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsInteger(2);
    d.Q_ContaCategoria.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("21101"));
    responder.expectMessage(QStringLiteral("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."),
                            mrOk, QStringLiteral("Mensagem"));
    EXPECT_THROW(d.B_GravaClick(), EAbort);
    EXPECT_EQ(d.result(), mrNone);
    EXPECT_EQ(d.Q_ContaCategoria.State(), dsEdit);
}

// Another category empties the account chosen for the former one.
TEST_F(FornecedorContabil, AnotherCategoryAsksForItsAccountAgain)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    TF_Entidade2_Fornecedor_Conta_Categoria d(f);
    d.PreparaDetalhe(kSerraAzul, 1, false);
    EXPECT_EQ(d.txtConta->text(), QStringLiteral("FORNECEDORES - MATÉRIA-PRIMA"));
    d.Q_ContaCategoria.Edit();
    d.Q_ContaCategoria.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsInteger(1);
    EXPECT_TRUE(d.Q_ContaCategoria.FieldByName(QStringLiteral("NUMERO_CONTA")).IsNull());
}

// The row's category and account show their names as soon as they are put
// in, an account out of the company's reach none, with no message until
// its edit is left; "&Grava" follows the row's mode.
TEST_F(FornecedorContabil, TheCategoryDialogNamesWhatTheRowHolds)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    TF_Entidade2_Fornecedor_Conta_Categoria d(f);
    d.PreparaDetalhe(kSerraAzul, 1, false);
    EXPECT_FALSE(d.B_Grava->isEnabled());
    TQuery& q = d.Q_ContaCategoria;
    q.Edit();
    EXPECT_TRUE(d.B_Grava->isEnabled());
    q.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("21102"));
    const QString nome = q.FieldByName(QStringLiteral("DESCRICAO_CONTA")).AsString();
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_EQ(d.txtConta->text(), nome);
    q.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("99999"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DESCRICAO_CONTA")).IsNull());
    q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetAsInteger(3);
    EXPECT_EQ(d.txtCategoria->text(), value(QStringLiteral("SELECT DESCRICAO FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA"
                                                           " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3")));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NUMERO_CONTA")).IsNull());
    q.Cancel();
    EXPECT_FALSE(d.B_Grava->isEnabled());
}

// The panel shows only where the company's group makes analytic accounts
// for suppliers, and its controls wait while the supplier has its account
// for the company.
TEST_F(FornecedorContabil, TheAnalyticAccountPanelFollowsTheParametersAndTheSupplier)
{
    {
        run(QStringLiteral("UPDATE ZELVA_FIS.PARAMETROS SET CRIAR_CONTA_ANALIT_FORNECEDOR = 0;"));
        TF_Entidade2_Fornecedor& f = fornecedor();
        EXPECT_FALSE(f.Pnl_ContaAnaliticaAutomatica->isVisibleTo(f.tsContabilidade));
        run(QStringLiteral("UPDATE ZELVA_FIS.PARAMETROS SET CRIAR_CONTA_ANALIT_FORNECEDOR = 1;"));
    }
    {
        TF_Entidade2_Fornecedor& f = fornecedor();
        EXPECT_TRUE(f.Pnl_ContaAnaliticaAutomatica->isVisibleTo(f.tsContabilidade));
        EXPECT_TRUE(f.SpB_ConfirmaContaAnalitica->isEnabled());
    }
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, "
                       "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL) VALUES (2, 7301, 1, 5301);"));
    TF_Entidade2_Fornecedor& f = fornecedor();
    EXPECT_FALSE(f.Edt_ContaSintetica->isEnabled());
    EXPECT_FALSE(f.SpB_ContaSintetica->isEnabled());
    EXPECT_FALSE(f.SpB_ConfirmaContaAnalitica->isEnabled());
}

// Only an active synthetic account of the type set for suppliers is taken;
// the type's warning names both types and the supplier's tab.
TEST_F(FornecedorContabil, TheSyntheticAccountIsChecked)
{
    EXPECT_EQ(MensagemTipoClassificacao(QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("Fornecedor")),
              QStringLiteral("Atenção! O Tipo da Conta Sintética Informada \"Despesas\" não é o mesmo tipo de conta "
                             "parametrizado em Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica "
                             "Automática/Fornecedor \"Passivo\"."));
    TF_Entidade2_Fornecedor& f = fornecedor();
    struct Caso {
        const char* conta;
        QString aviso;  // empty: accepted
        const char* descricao;
    };
    const Caso casos[] = {
        {"999", QStringLiteral("Atenção! Conta não cadastrada."), ""},
        {"21103", QStringLiteral("Atenção! Conta cadastrada e não ativa."), ""},
        {"21101", QStringLiteral("Atenção! A conta não é Sintética."), ""},
        {"411", MensagemTipoClassificacao(QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("Fornecedor")), ""},
        {"211", QString(), "FORNECEDORES NACIONAIS"},
        {"", QString(), ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta);
        f.Edt_ContaSintetica->setText(QString::fromLatin1(caso.conta));
        if (!caso.aviso.isEmpty()) {
            responder.expectMessage(caso.aviso);
            EXPECT_THROW(f.Edt_ContaSinteticaExit(f.Edt_ContaSintetica), EAbort);
        } else {
            f.Edt_ContaSinteticaExit(f.Edt_ContaSintetica);
        }
        EXPECT_EQ(f.Lbl_ContaAnalitica->text(), QString::fromUtf8(caso.descricao));
    }
}

// Confirmed, the database makes the next account under the synthetic one,
// named after the supplier: its own account and its account for the
// company. All of it stays inside the entity's transaction, for the entity
// detail to commit.
TEST_F(FornecedorContabil, TheAnalyticAccountIsCreatedInsideTheEntitysTransaction)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    f.Edt_ContaSintetica->setText(QStringLiteral("211"));
    responder.expectMessage(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    responder.expectMessage(QStringLiteral("Processo realizado com sucesso."));
    f.SpB_ConfirmaContaAnaliticaClick();
    const QString nova =
        value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '21104'"));
    ASSERT_FALSE(nova.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT CT.CLASSIFICACAO || '|' || CT.TIPO_CLASSIFICACAO || '|' || CT.DESCRICAO"
                                   "  FROM ZELVA_FIS.CONTA_CONTABIL CT WHERE CT.CODIGO_CONTA_CONTABIL = ")
                    + nova),
              QStringLiteral("2.1.1.04|P|FRIGORÍFICO SERRA AZUL LTDA"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301")),
        nova);
    EXPECT_EQ(contasPorEmpresa(), QStringLiteral("1:") + nova + QStringLiteral(" 2:5321"));
    EXPECT_EQ(f.Q_Fornecedor.FieldByName(QStringLiteral("CONTA")).AsString(), QStringLiteral("21104"));
    EXPECT_EQ(porEmpresa().RecordCount(), 2);
    EXPECT_FALSE(f.SpB_ConfirmaContaAnalitica->isEnabled()) << "the supplier has its account for the company";
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '21104'")),
              QStringLiteral("0"));

    // With an account tied, the user is asked before it is replaced.
    run(QStringLiteral("DELETE FROM ZELVA_FIS.PARAMETRO_FORNECEDOR WHERE CODIGO_EMPRESA = 1;"));
    f.PreparaContaAnaliticaAutomatica();
    f.Edt_ContaSintetica->setText(QStringLiteral("211"));
    responder.expectMessage(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    responder.expectMessage(QStringLiteral("Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?"),
                            mrNo);
    EXPECT_THROW(f.SpB_ConfirmaContaAnaliticaClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '21105'")),
              QStringLiteral("0"));
}

}  // namespace
}  // namespace zelva::test
