#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "entities/customer/U_Tipo_Tabela.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

using ClienteComercial = ClienteTeste;

// Demo customer 1001 is a supermarket (type 1) served as a neighbourhood
// shop (service type 1), in the traditional channel (3) its type gives for
// that service; tables 20 (the default) and 10; categories 1 and 2; an
// account for company 2 and one for its sales.

// --- the order categories -----------------------------------------------------

// What goes wrong while the categories dialog is open is told, and the
// list is read again as the database holds it: the change made in the
// dialog before the failure is not kept.
TEST_F(ClienteComercial, AFailureOfTheCategoriesDialogIsShownAndTheListIsTheDatabases)
{
    struct Caso {
        const char* botao;
        const char* erro;
    };
    const Caso casos[] = {
        {"B_ModificaCategoria", "Falha ao ler a categoria."},
        {"B_AdicionaCategoria", "Falha ao gravar a categoria."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        TF_Entidade2_Cliente& c = cliente(1001);
        TQuery& categorias = c.Q_Categoria_Pedido_Cliente;
        responder.expectForm(QStringLiteral("F_Entidade2_ClienteCateg"), [&categorias, &caso](QDialog&) -> TModalResult {
            categorias.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(3);
            throw Exception(QString::fromUtf8(caso.erro));
        });
        responder.expectMessage(QString::fromUtf8(caso.erro));
        c.findChild<QToolButton*>(QString::fromLatin1(caso.botao))->click();
        EXPECT_EQ(categorias.State(), dsBrowse);
        QStringList lista;
        for (categorias.First(); !categorias.Eof(); categorias.Next())
            lista << categorias.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString();
        EXPECT_EQ(lista, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(values(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE"
                                        " WHERE CODIGO_CLIENTE = 1001 ORDER BY 1")),
                  lista);
    }
}

// --- the client type, the service type and the sales channel ---------------------

TEST(CanalDeVendas, TheServiceTypesChannelComesFirst)
{
    const struct {
        QVariant doAtendimento, doTipo, esperado;
    } casos[] = {
        {3, 1, 3},
        {QVariant(), 1, 1},
        {0, 2, 2},
        {QVariant(), QVariant(), QVariant()},
        {3, QVariant(), 3},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CanalDeVendas(caso.doAtendimento, caso.doTipo), caso.esperado)
            << caso.doAtendimento.toString().toStdString() << "/" << caso.doTipo.toString().toStdString();
}

// Each exit of the client type resolves the channel; only a new type that
// imposes its standard table calls the package, which leaves that table
// the customer's only one, its default, and locks the list.
TEST_F(ClienteComercial, TheClientTypeExitResolvesTheChannelAndImposesTheStandardTable)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    RecordingConnection sessao{tdb.connection()};
    database.SetHandle(&sessao);
    const auto chamadas = [&sessao] {
        return sessao.sent.filter(QStringLiteral("ATUALIZAR_TABELA_PRECO_CLIENTE")).size();
    };
    struct Caso {
        int tipo;
        const char* canal;  // null: none
        int chamadas;       // of the package, counted from the start
        bool travado;
        const char* tabelas;  // the customer's tables in the database, "seq:padrão"
    };
    const Caso casos[] = {
        {3, nullptr, 0, false, "1:0,2:1"},
        {2, "Food Service", 1, true, "2:1"},
        {2, "Food Service", 1, true, "2:1"},
        {1, "Varejo Tradicional", 1, false, "2:1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        campoCliente("CODIGO_TIPO_CLIENTE").SetAsInteger(caso.tipo);
        c.edtTipoClienteExit(c.edtTipoCliente);
        if (caso.canal)
            EXPECT_EQ(campoCliente("DESCRICAO_CANAL_VENDAS").AsString(), QString::fromUtf8(caso.canal));
        else
            EXPECT_TRUE(campoCliente("ID_CANAL_VENDAS").IsNull());
        EXPECT_EQ(chamadas(), caso.chamadas);
        EXPECT_EQ(c.V_UtilizaTabelaPrecoPadrao, caso.travado);
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(SEQUENCIAL_TABELA_PRECO || ':' || PADRAO, ',') FROM"
                                       " (SELECT * FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 1001"
                                       "   ORDER BY SEQUENCIAL_TABELA_PRECO)")),
                  QString::fromLatin1(caso.tabelas));
    }
    EXPECT_EQ(c.Q_TabelaPreco.RecordCount(), 1) << "the list shows the imposed table";

    // An unknown code is told on every exit, and changes nothing.
    for (int vez = 0; vez < 2; ++vez) {
        campoCliente("CODIGO_TIPO_CLIENTE").SetAsInteger(9);
        responder.expectMessage(QStringLiteral("Tipo Cliente não Cadastrado!"));
        EXPECT_THROW(c.edtTipoClienteExit(c.edtTipoCliente), EAbort);
    }
    EXPECT_EQ(chamadas(), 1);
    database.SetHandle(&tdb.connection());
}

// A service type brings the bands of its first item and the channel its
// type gives for it, else the type's own; unknown ones, and ones without
// items, are refused.
TEST_F(ClienteComercial, TheServiceTypeExitBringsItsBandsAndChannel)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    struct Caso {
        int atendimento;
        const char* aviso;  // null: accepted
        const char* canal;
        const char* metragem;
    };
    const Caso casos[] = {
        {2, nullptr, "Autosserviço", "Acima de 500 m²"},
        {9, "Tipo de Atendimento não Cadastrado!", "Autosserviço", "Acima de 500 m²"},
        {3, "Itens do Tipo de Atendimento não Cadastrado!", "Autosserviço", "Acima de 500 m²"},
        {1, nullptr, "Varejo Tradicional", "Até 100 m²"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.atendimento);
        campoCliente("ID_TIPO_ATENDIMENTO").SetAsInteger(caso.atendimento);
        if (caso.aviso) {
            responder.expectMessage(QString::fromUtf8(caso.aviso));
            EXPECT_THROW(c.edtTipoAtendimentoExit(c.edtTipoAtendimento), EAbort);
        } else {
            c.edtTipoAtendimentoExit(c.edtTipoAtendimento);
        }
        EXPECT_EQ(campoCliente("DESCRICAO_CANAL_VENDAS").AsString(), QString::fromUtf8(caso.canal));
        EXPECT_EQ(c.txtMetragem->text(), QString::fromUtf8(caso.metragem));
    }
}

// --- price tables --------------------------------------------------------------------

// Only one table is the default: a second one is refused until the first
// is no longer the default in the database.
TEST_F(ClienteComercial, OnlyOnePriceTableIsTheDefault)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& tabelas = c.Q_TabelaPreco;
    struct Caso {
        int id;
        int padrao;
        bool recusada;
    };
    const Caso casos[] = {
        {2, 1, true},   // table 10 while 20 is the default
        {1, 1, false},  // the default itself, saved again
        {1, 0, false},
        {2, 1, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id * 10 + caso.padrao);
        ASSERT_TRUE(tabelas.Locate(QStringLiteral("ID_CLIENTE_TABELA_PRECO"), {caso.id}));
        tabelas.Edit();
        tabelas.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(caso.padrao);
        if (caso.recusada) {
            responder.expectMessage(QStringLiteral("Atenção! Marque somente uma tabela de preço como padrão!"));
            EXPECT_THROW(tabelas.Post(), EAbort);
            tabelas.Cancel();
        } else {
            tabelas.Post();
        }
    }
    EXPECT_EQ(values(QStringLiteral("SELECT ID_CLIENTE_TABELA_PRECO FROM ZELVA_FIN.CLIENTE_TABELA_PRECO"
                                    " WHERE CODIGO_CLIENTE = 1001 AND PADRAO = 1")),
              QStringList{QStringLiteral("2")});
}

// A type with a standard table keeps the list: neither adding nor
// deleting is let through.
TEST_F(ClienteComercial, TheTypesStandardTableLocksTheList)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    campoCliente("CODIGO_TIPO_CLIENTE").SetAsInteger(2);
    c.edtTipoClienteExit(c.edtTipoCliente);
    const QString aviso = MensagemTabelaPrecoDoTipo(QStringLiteral("2"), QStringLiteral("Rede de Franquias"));
    responder.expectMessage(aviso);
    EXPECT_THROW(c.btnAdicionaTabelaPrecoClick(), EAbort);
    responder.expectMessage(aviso);
    EXPECT_THROW(c.btnExcluiTabelaPrecoClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("1"));
}

// --- accounts by category ------------------------------------------------------------

// The checks of the account of a category, each with its message, the
// company only where the user may work; a row that passes is written with
// the account's key.
TEST_F(ClienteComercial, TheAccountByCategoryIsCheckedBeforeItIsPosted)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& contas = c.Q_CategoriaSaida;
    struct Caso {
        const char* nome;
        QVariant empresa, categoria;
        const char* conta;
        QVariant historico;
        bool soEmpresa1;    // the user limited to company 1
        const char* aviso;  // null: accepted
    };
    const Caso casos[] = {
        {"no category", 1, QVariant(), "11202", 501, false, "É necessário informar a categoria do pedido!"},
        {"unknown category", 1, 9, "11202", 501, false, "Categoria do pedido não cadastrada!"},
        {"no account", 1, 1, "", 501, false, "A conta contábil deve ser informada!"},
        {"not released", 1, 1, "11204", 501, false,
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"of another company", 1, 1, "21201", 501, false,
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"inactive", 1, 1, "11203", 501, false, "Conta Contábil informada está desativada!!"},
        {"unknown history", 1, 1, "11202", 999, false, "Histórico não cadastrado!!"},
        {"company not allowed", 2, 1, "21201", 501, true,
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        {"a branch books on its head's chart", 2, 1, "11201", QVariant(), false, nullptr},
        {"allowed", 2, 1, "21201", 501, false, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.soEmpresa1)
            run(QStringLiteral("INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ZELVA', 1);"));
        contas.First();
        contas.Edit();
        contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(caso.empresa);
        contas.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(caso.categoria);
        contas.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QString::fromLatin1(caso.conta));
        contas.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(caso.historico);
        if (caso.aviso) {
            responder.expectMessage(QString::fromUtf8(caso.aviso));
            EXPECT_THROW(contas.Post(), EAbort);
            contas.Cancel();
        } else {
            contas.Post();
            contas.ApplyUpdates();
            contas.CommitUpdates();
        }
        run(QStringLiteral("DELETE FROM ZELVA.EMPRESA_USUARIO;"));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || CODIGO_CONTA_CONTABIL || '|' || ID_HISTORICO"
                                   " FROM ZELVA_VEN.CONTA_CATEGORIA WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("2|5201|501"));
}

// The dialog shows the row's company, category, account and history with
// their descriptions.
TEST_F(ClienteComercial, TheAccountByCategoryDialogShowsTheDescriptions)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2ClienteContaCategoria& d = *c.F_Entidade2ClienteContaCategoria;
    c.Q_CategoriaSaida.First();
    EXPECT_EQ(d.dbtCategoria->text(), QStringLiteral("Venda"));
    EXPECT_EQ(d.dbtConta->text(), QStringLiteral("CLIENTES - ATACADO"));
    EXPECT_EQ(d.dbtHistorico->text(), QStringLiteral("Vendas a prazo de mercadorias"));
    EXPECT_FALSE(d.dbtEmpresa->text().isEmpty());
}

// --- accounts by company --------------------------------------------------------------

// The row of a company: an empty company or account drops it without a
// word; the company must have a chart and the account must be that
// company's, of the last level and active.
TEST_F(ClienteComercial, TheAccountByCompanyIsCheckedBeforeItIsPosted)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& contas = c.Q_ParametroConta;
    struct Caso {
        QVariant empresa;
        const char* conta;
        const char* aviso;  // null: dropped or accepted, as `gravada`
        bool gravada;
    };
    const Caso casos[] = {
        {QVariant(), "11201", nullptr, false},
        {1, "", nullptr, false},
        {9, "11201", "Empresa inexistente ou não possui Plano de Contas cadastrado!", false},
        {1, "21201", "Conta inexistente ou não cadastrada para esta empresa!", false},
        {1, "112", "A conta não é do último nível !", false},
        {1, "11203", "Conta Contábil informada está desativada!", false},
        {1, "11201", nullptr, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.conta) + "@" + caso.empresa.toString().toStdString());
        c.SpeedButton21Click();
        ASSERT_EQ(contas.State(), dsInsert);
        contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(caso.empresa);
        contas.FieldByName(QStringLiteral("CONTA")).SetAsString(QString::fromLatin1(caso.conta));
        if (caso.aviso)
            responder.expectMessage(QString::fromUtf8(caso.aviso));
        if (caso.gravada) {
            contas.Post();
        } else {
            EXPECT_THROW(contas.Post(), EAbort);
            if (contas.State() != dsBrowse)
                contas.Cancel();
        }
    }
    EXPECT_EQ(values(QStringLiteral("SELECT CODIGO_EMPRESA || ':' || CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.PARAMETRO_CLIENTE"
                                    " WHERE CODIGO_CLIENTE = 1001 ORDER BY CODIGO_EMPRESA")),
              (QStringList{QStringLiteral("1:5101"), QStringLiteral("2:5201")}));
    EXPECT_EQ(contas.RecordCount(), 2);
}

// --- the automatic analytic account --------------------------------------------------------

// Only an active synthetic account of the type set for customers is taken.
TEST_F(ClienteComercial, TheSyntheticAccountIsChecked)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    struct Caso {
        const char* conta;
        QString aviso;  // empty: accepted
        const char* descricao;
    };
    const Caso casos[] = {
        {"999", QStringLiteral("Atenção! Conta não cadastrada."), ""},
        {"11203", QStringLiteral("Atenção! Conta cadastrada e não ativa."), ""},
        {"11201", QStringLiteral("Atenção! A conta não é Sintética."), ""},
        {"311", MensagemTipoClassificacao(QStringLiteral("R"), QStringLiteral("A")), ""},
        {"112", QString(), "CLIENTES NACIONAIS"},
        {"", QString(), ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conta);
        c.Edt_ContaSintetica->setText(QString::fromLatin1(caso.conta));
        if (!caso.aviso.isEmpty()) {
            responder.expectMessage(caso.aviso);
            EXPECT_THROW(c.Edt_ContaSinteticaExit(), EAbort);
        } else {
            c.Edt_ContaSinteticaExit();
        }
        EXPECT_EQ(c.Lbl_ContaAnalitica->text(), QString::fromUtf8(caso.descricao));
    }
}

// Confirmed, the database makes the next account under the synthetic one,
// named after the customer: it becomes the customer's account and its
// account for the company, and the panel closes for that company.
TEST_F(ClienteComercial, TheAnalyticAccountIsCreatedUnderTheSyntheticOne)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.SpB_ConfirmaContaAnalitica->isEnabled());
    c.Edt_ContaSintetica->setText(QStringLiteral("112"));
    c.Edt_ContaSinteticaExit();
    responder.expectMessage(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    responder.expectMessage(QStringLiteral("Processo realizado com sucesso."));
    c.SpB_ConfirmaContaAnaliticaClick();
    const QString nova = value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '11205'"));
    EXPECT_EQ(value(QStringLiteral("SELECT CT.CODIGO_EMPRESA || '|' || CT.CLASSIFICACAO || '|' || CT.TIPO_CLASSIFICACAO || '|'"
                                   "       || CT.ATIVA || '|' || (CT.DESCRICAO = UPPER(E.NOME))"
                                   "  FROM ZELVA_FIS.CONTA_CONTABIL CT, ZELVA_FIN.CLIENTE C, ZELVA_VEN.ENTIDADE E"
                                   " WHERE CT.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND E.ID_ENTIDADE = C.ID_ENTIDADE"
                                   "   AND C.CODIGO_CLIENTE = 1001")),
              QStringLiteral("1|1.1.2.05|A|1|1"));
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), nova);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL_CLIENTE WHERE CODIGO_CONTA_CONTABIL = ")
                    + nova),
              QStringLiteral("1"));
    EXPECT_EQ(values(QStringLiteral("SELECT CODIGO_EMPRESA || ':' || CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.PARAMETRO_CLIENTE"
                                    " WHERE CODIGO_CLIENTE = 1001 ORDER BY CODIGO_EMPRESA")),
              (QStringList{QStringLiteral("1:") + nova, QStringLiteral("2:5201")}));
    EXPECT_EQ(campoCliente("CONTA").AsString(), QStringLiteral("11205"));
    EXPECT_FALSE(c.SpB_ConfirmaContaAnalitica->isEnabled()) << "the customer has its account for the company";
}

// With an account already tied, the user is asked before it is replaced;
// No writes nothing.
TEST_F(ClienteComercial, ATiedAccountIsReplacedOnlyWhenConfirmed)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = 5101 WHERE CODIGO_CLIENTE = 1001;"));
    TF_Entidade2_Cliente& c = cliente(1001);
    c.Edt_ContaSintetica->setText(QStringLiteral("112"));
    responder.expectMessage(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    responder.expectMessage(QStringLiteral("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"), mrNo);
    EXPECT_THROW(c.SpB_ConfirmaContaAnaliticaClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '11205'")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("5101"));
}

// --- price-table types -------------------------------------------------------------------

// The flags show as "Sim"/"Não", as read and after a change; a new type
// starts with its defaults.
TEST_F(ClienteComercial, ThePriceTableTypesShowTheirFlagsAsSimNao)
{
    TF_Tipo_Tabela lista;
    TQuery& tipos = lista.Q_Tipo_Tabela;
    tipos.Open();
    const auto colunas = [&tipos] {
        QStringList texto;
        for (const char* coluna : {"CONFIRMAR", "PERMISSAO", "ALTERACAO", "CUSTO", "VENDA"})
            texto << tipos.FieldByName(QString::fromLatin1(coluna)).AsString();
        return texto.join(u'|');
    };
    ASSERT_TRUE(tipos.Locate(QStringLiteral("ID_TIPO_TABELA"), {3}));
    EXPECT_EQ(colunas(), QStringLiteral("Sim|Sim|Não|Sim|Não"));
    ASSERT_TRUE(tipos.Locate(QStringLiteral("ID_TIPO_TABELA"), {2}));
    EXPECT_EQ(tipos.FieldByName(QStringLiteral("DESCRICAO_TIPO_ALCADA")).AsString(), QStringLiteral("Gerência Comercial"));

    tipos.Edit();
    tipos.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).SetAsInteger(0);
    tipos.FieldByName(QStringLiteral("TABELA_CUSTO")).SetAsInteger(1);
    tipos.Post();
    EXPECT_EQ(tipos.FieldByName(QStringLiteral("CONFIRMAR")).AsString(), QStringLiteral("Não"));
    EXPECT_EQ(tipos.FieldByName(QStringLiteral("CUSTO")).AsString(), QStringLiteral("Sim"));

    tipos.Append();
    tipos.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Tabela Nova"));
    tipos.Post();
    EXPECT_EQ(colunas(), QStringLiteral("Não|Não|Sim|Não|Sim"));
    EXPECT_EQ(tipos.FieldByName(QStringLiteral("CAMPANHA_VENDA")).AsInteger(), 0);
}

}  // namespace
}  // namespace zelva::test
