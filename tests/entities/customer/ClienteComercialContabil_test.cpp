#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/customer/U_Tipo_Tabela.h"
#include "entities/customer/U_Tipo_Tabela_Detalhe.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

using ClienteComercial = ClienteTeste;

// Demo customer 1001 is a supermarket (type 1) served as a neighbourhood
// shop (service type 1), in the traditional channel (3) its type gives for
// that service; tables 20 (the default) and 10; categories 1 and 2; an
// account for company 2 and one for its sales.

// the order categories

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

// the client type, the service type and the sales channel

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

// The synthetic account typed the Brazilian way: "1.234" is 1234, text that
// is no number is 0.
TEST(NumeroDaConta, ReadsTheBrazilianWay)
{
    const struct {
        const char* texto;
        QVariant numero;
    } casos[] = {{"1.234", qint64(1234)}, {"112", qint64(112)}, {"abc", qint64(0)}, {"1,5", 1.5}};
    for (const auto& caso : casos)
        EXPECT_EQ(NumeroDaConta(QString::fromLatin1(caso.texto)), caso.numero) << caso.texto;
}

// The keys the days-of-the-month edit takes.
TEST(TeclaDiaPermitida, DigitsCommaBackspaceAndEnter)
{
    for (const QChar tecla : {QChar(u'0'), QChar(u'9'), QChar(u','), QChar(8), QChar(13)})
        EXPECT_TRUE(TeclaDiaPermitida(tecla)) << int(tecla.unicode());
    for (const QChar tecla : {QChar(u'a'), QChar(u' '), QChar(u';'), QChar(u'.'), QChar(u'-')})
        EXPECT_FALSE(TeclaDiaPermitida(tecla)) << int(tecla.unicode());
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

// The bands, the level and the public are checked as they are left: an
// unknown code, or a band the service type's items do not hold, is told
// and stops; the level needs only to exist. With no service type the
// bands and the level are refused before any look-up.
TEST_F(ClienteComercial, TheBandExitsRefuseWhatTheServiceTypeDoesNotAdmit)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    struct Caso {
        const char* campo;
        QVariant valor;
        void (TF_Entidade2_Cliente::*saida)(QObject*);
        const char* aviso;      // null: accepted
        const char* descricao;  // the description field and what it then holds
        const char* texto;
    };
    const Caso casos[] = {
        {"ID_CLIENTE_TAMANHO", 9, &TF_Entidade2_Cliente::edtTamanhoExit, "Tamanho Cliente não Cadastrado!", nullptr, nullptr},
        {"ID_CLIENTE_TAMANHO", 2, &TF_Entidade2_Cliente::edtTamanhoExit, nullptr, "DESCRICAO_CLIENTE_TAMANHO", "Médio"},
        {"ID_CLIENTE_TAMANHO", 0, &TF_Entidade2_Cliente::edtTamanhoExit, nullptr, "DESCRICAO_CLIENTE_TAMANHO", ""},
        {"ID_CLIENTE_METRAGEM", 3, &TF_Entidade2_Cliente::edtMetragemExit,
         "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", nullptr, nullptr},
        {"ID_CLIENTE_METRAGEM", 2, &TF_Entidade2_Cliente::edtMetragemExit, nullptr, "DESCRICAO_CLIENTE_METRAGEM", "De 101 a 500 m²"},
        {"ID_CLIENTE_FUNCIONARIOS", 3, &TF_Entidade2_Cliente::edtFuncionariosExit, "Funcionário Cliente não Cadastrado!", nullptr,
         nullptr},
        {"ID_CLIENTE_FUNCIONARIOS", 2, &TF_Entidade2_Cliente::edtFuncionariosExit, nullptr, "DESCRICAO_CLIENTE_FUNCIONARIO",
         "De 11 a 50 funcionários"},
        {"ID_CLIENTE_NIVEIS", 3, &TF_Entidade2_Cliente::edtNivelExit, nullptr, "NIVEL", "Ouro"},
        {"ID_CLIENTE_NIVEIS", 9, &TF_Entidade2_Cliente::edtNivelExit, "Níveis Cliente não Cadastrado!", nullptr, nullptr},
        {"ID_PUBLICO_VENDAS", 9, &TF_Entidade2_Cliente::edtPublicoExit, "Publico Vendas não Cadastrado!", nullptr, nullptr},
        {"ID_PUBLICO_VENDAS", 2, &TF_Entidade2_Cliente::edtPublicoExit, nullptr, "DESCRICAO_PUBLICO_VENDAS", "Classes C e D"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + "=" + caso.valor.toString().toStdString());
        campoCliente(caso.campo).SetValue(caso.valor);
        if (caso.aviso) {
            responder.expectMessage(QString::fromUtf8(caso.aviso));
            EXPECT_THROW((c.*caso.saida)(nullptr), EAbort);
            EXPECT_EQ(campoCliente(caso.campo).AsString(), caso.valor.toString()) << "the code typed stays";
        } else {
            (c.*caso.saida)(nullptr);
            EXPECT_EQ(campoCliente(caso.descricao).AsString(), QString::fromUtf8(caso.texto));
        }
    }
    // The public emptied keeps its code; only its description goes.
    campoCliente("ID_PUBLICO_VENDAS").SetAsInteger(0);
    c.edtPublicoExit(nullptr);
    EXPECT_EQ(campoCliente("DESCRICAO_PUBLICO_VENDAS").AsString(), QString());
    EXPECT_EQ(campoCliente("ID_PUBLICO_VENDAS").AsString(), QStringLiteral("0"));

    campoCliente("ID_TIPO_ATENDIMENTO").Clear();
    c.edtTipoAtendimentoExit(nullptr);
    EXPECT_EQ(campoCliente("DESCRICAO_CANAL_VENDAS").AsString(), QStringLiteral("Autosserviço")) << "the type's own channel";
    for (const char* campo : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS"}) {
        SCOPED_TRACE(campo);
        campoCliente(campo).SetAsInteger(1);
        responder.expectMessage(QStringLiteral("É Necessário Informar o Tipo de Atendimento!"));
        EXPECT_THROW(std::string(campo) == "ID_CLIENTE_NIVEIS" ? c.edtNivelExit(nullptr) : c.edtMetragemExit(nullptr), EAbort);
    }
    for (QToolButton* botao : {c.btnMetragem, c.btnFuncionarios, c.btnNivel}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        responder.expectMessage(QStringLiteral("É Necessário Informar o Tipo de Atendimento!"));
        botao->click();
    }

    // No client type: the channel goes, service type or not; a service type
    // is then refused until a client type is given.
    campoCliente("ID_TIPO_ATENDIMENTO").SetAsInteger(1);
    c.edtTipoAtendimentoExit(nullptr);
    campoCliente("CODIGO_TIPO_CLIENTE").Clear();
    c.edtTipoClienteExit(nullptr);
    EXPECT_TRUE(campoCliente("ID_CANAL_VENDAS").IsNull());
    EXPECT_TRUE(campoCliente("DESCRICAO_CANAL_VENDAS").IsNull() || campoCliente("DESCRICAO_CANAL_VENDAS").AsString().isEmpty());
    campoCliente("ID_TIPO_ATENDIMENTO").SetAsInteger(2);
    responder.expectMessage(QStringLiteral("É Necessário informar o Tipo de Cliente!"));
    EXPECT_THROW(c.edtTipoAtendimentoExit(nullptr), EAbort);
}

// F3 in each code of the tab opens its search: the bands only those of
// the service type's items, the level all of them; a choice is written
// and checked by the code's exit.
TEST_F(ClienteComercial, F3OpensTheSearchOfEachCode)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.show();
    c.PageControl1->setCurrentWidget(c.TabInfoComerciais);
    QApplication::setActiveWindow(&c);
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    struct Caso {
        TDBEdit* edit;
        const char* oferecidos;
        int escolhido;
        const char* descricao;
        const char* texto;
    };
    const Caso casos[] = {
        {c.edtTipoCliente, "1|2|3", 3, "DESCRICAO_TIPO_CLIENTE", "Açougue"},
        {c.edtTamanho, "1|2|3", 3, "DESCRICAO_CLIENTE_TAMANHO", "Grande"},
        {c.edtTipoAtendimento, "1|2|3", 1, "DESCRICAO_TIPO_ATENDIMENTO", "Loja de Vizinhança"},
        {c.edtMetragem, "1|2", 2, "DESCRICAO_CLIENTE_METRAGEM", "De 101 a 500 m²"},
        {c.edtFuncionarios, "1|2", 1, "DESCRICAO_CLIENTE_FUNCIONARIO", "Até 10 funcionários"},
        {c.edtNivel, "1|2|3", 3, "NIVEL", "Ouro"},
        {c.edtPublico, "1|2", 1, "DESCRICAO_PUBLICO_VENDAS", "Classes A e B"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.edit->objectName().toStdString());
        QStringList oferecidos;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            TQuery& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.FieldByName(QStringLiteral("Código")).AsString();
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), {caso.escolhido}));
            pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(q.RecNo() - 1, 0));
            pesquisa.DBGrid1DblClick();
            return TModalResult(pesquisa.result());
        });
        caso.edit->setFocus();
        QTest::keyClick(caso.edit, Qt::Key_F3);
        oferecidos.sort();
        EXPECT_EQ(oferecidos.join(u'|'), QString::fromLatin1(caso.oferecidos));
        EXPECT_EQ(campoCliente(caso.descricao).AsString(), QString::fromUtf8(caso.texto));
    }
}

// price tables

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

// accounts by category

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
        {"a synthetic account", 1, 1, "112", 501, false, "Conta Contábil informada não é de último nível!!"},
        {"a branch books on its head's chart", 2, 1, "11201", QVariant(), false, nullptr},
        {"allowed", 2, 1, "21201", 501, false, nullptr},
        {"no company: the current one's chart", QVariant(), 2, "11202", QVariant(), false, nullptr},
    };
    // Released for customers, so that only its level refuses it.
    run(QStringLiteral("INSERT INTO ZELVA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL) VALUES (5100);"));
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
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(CODIGO_EMPRESA, 0) || '|' || SEQUENCIAL_CATEGORIA_PEDIDO || '|' || CODIGO_CONTA_CONTABIL"
                                   " || '|' || NVL(ID_HISTORICO, 0) FROM ZELVA_VEN.CONTA_CATEGORIA WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("0|2|5102|0"));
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

// A second account for a category and company the customer has is told by
// the constraint's name; nothing more is written.
TEST_F(ClienteComercial, ADuplicateAccountByCategoryIsTold)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2ClienteContaCategoria& d = *c.F_Entidade2ClienteContaCategoria;
    TQuery& contas = c.Q_CategoriaSaida;
    responder.expectForm(QStringLiteral("F_Entidade2ClienteContaCategoria"), [&](QDialog&) {
        contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        contas.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(1);
        contas.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(QStringLiteral("11201"));
        responder.expectMessage(QStringLiteral("Esta Categoria de Entrada já está cadastrada."));
        d.B_GravaClick();
        return mrCancel;
    });
    c.SpeedButton23Click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || MAX(CODIGO_CONTA_CONTABIL) FROM ZELVA_VEN.CONTA_CATEGORIA"
                                   " WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("1|5102"));
}

// The searches of the two dialogs: the account search opens even where the
// row's company has no account for customers, after saying so; companies
// are offered only where the user may work; the categories search offers
// only active categories the customer lacks.
TEST_F(ClienteComercial, TheSearchesOfTheCategoryDialogs)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    TQuery& contas = c.Q_CategoriaSaida;
    contas.First();
    contas.Edit();
    contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(3);
    responder.expectMessage(QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""));
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog&) { return mrCancel; });
    c.F_Entidade2ClienteContaCategoria->SpeedButton2Click();

    // A user limited to company 1 is offered that company alone.
    run(QStringLiteral("INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('ZELVA', 1);"));
    QStringList empresas;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        TQuery& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next())
            empresas << q.Fields(0).AsString();
        return mrCancel;
    });
    c.F_Entidade2ClienteContaCategoria->b_pesquisaEmpresaClick();
    EXPECT_EQ(empresas, QStringList{QStringLiteral("1")});
    contas.Cancel();

    QStringList oferecidas;
    responder.expectForm(QStringLiteral("F_Entidade2_ClienteCateg"), [&](QDialog& f) {
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            TQuery& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidas << q.Fields(0).AsString();
            return mrCancel;
        });
        static_cast<TF_Entidade2_ClienteCateg&>(f).psqCategoriaClick();
        return mrCancel;
    });
    c.B_AdicionaCategoria->click();
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("3"), QStringLiteral("9061")}));
}

// accounts by company

// The row of a company: an empty company or account drops it, and the user
// is told; the company must have a chart and the account must be that
// company's, of the last level and active.
TEST_F(ClienteComercial, TheAccountByCompanyIsCheckedBeforeItIsPosted)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& contas = c.Q_ParametroConta;
    struct Caso {
        QVariant empresa;
        const char* conta;
        const char* aviso;  // null: accepted
        bool gravada;
    };
    const char* const incompleta = "Informe a empresa e a conta contábil: a linha incompleta não foi gravada.";
    const Caso casos[] = {
        {QVariant(), "11201", incompleta, false},
        {1, "", incompleta, false},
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

// The general account takes an analytic, active account released for
// customers, of any company. While it holds one, no account by company is
// added; without it the grid's columns are checked as they are left: a
// company without chart keeps the cursor on it, an account not released
// for the company on the account, and a whole row is written when its
// account is left; a row left without company is dropped, and told.
TEST_F(ClienteComercial, TheAccountsByCompanyGridChecksItsColumnsAsTheyAreLeft)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    const struct {
        const char* conta;
        const char* descricao;  // null: refused
    } gerais[] = {{"11204", nullptr}, {"112", nullptr}, {"21201", "CLIENTES INDUSTRIAIS"}, {"", ""}};
    for (const auto& geral : gerais) {
        SCOPED_TRACE(geral.conta);
        campoCliente("CONTA").SetAsString(QString::fromLatin1(geral.conta));
        if (!geral.descricao) {
            responder.expectMessage(QStringLiteral("Conta não parametrizada, ou não existe no Morvenix"));
            EXPECT_THROW(c.DBEdit2Exit(c.DBEdit2), EAbort);
        } else {
            c.DBEdit2Exit(c.DBEdit2);
            EXPECT_EQ(campoCliente("DESCRICAO_CONTA").AsString(), QString::fromUtf8(geral.descricao));
        }
    }

    TQuery& contas = c.Q_ParametroConta;
    campoCliente("CONTA").SetAsString(QStringLiteral("11201"));
    responder.expectMessage(
        QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."));
    EXPECT_THROW(c.SpeedButton21Click(), EAbort);
    EXPECT_EQ(contas.State(), dsBrowse);
    campoCliente("CONTA").Clear();
    c.SpeedButton21Click();
    ASSERT_EQ(contas.State(), dsInsert);
    EXPECT_EQ(c.DBGrid15->SelectedIndex(), 0);

    contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(9);
    responder.expectMessage(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    c.DBGrid15->SetFocusedColumn(2);
    EXPECT_EQ(c.DBGrid15->SelectedIndex(), 0) << "back on the company";
    contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    c.DBGrid15->SetFocusedColumn(2);
    EXPECT_FALSE(contas.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString().isEmpty());

    contas.FieldByName(QStringLiteral("CONTA")).SetAsString(QStringLiteral("11204"));
    responder.expectMessage(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    c.DBGrid15->SetFocusedColumn(3);
    EXPECT_EQ(c.DBGrid15->SelectedIndex(), 2) << "back on the account";
    EXPECT_EQ(contas.State(), dsInsert);
    contas.FieldByName(QStringLiteral("CONTA")).SetAsString(QStringLiteral("11201"));
    c.DBGrid15->SetFocusedColumn(3);
    EXPECT_EQ(contas.State(), dsBrowse);

    // A row left without its company is dropped, and the user told.
    c.SpeedButton21Click();
    responder.expectMessage(QStringLiteral("Informe a empresa e a conta contábil: a linha incompleta não foi gravada."));
    c.DBGrid15->SetFocusedColumn(2);
    EXPECT_EQ(contas.State(), dsBrowse);
    EXPECT_EQ(contas.RecordCount(), 2);
    EXPECT_EQ(values(QStringLiteral("SELECT CODIGO_EMPRESA || ':' || CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.PARAMETRO_CLIENTE"
                                    " WHERE CODIGO_CLIENTE = 1001 ORDER BY CODIGO_EMPRESA")),
              (QStringList{QStringLiteral("1:5101"), QStringLiteral("2:5201")}));
}

// F3 on the account offers the company's last-level accounts released for
// customers, inactive ones too; an inactive one chosen is refused by the
// post that follows, the row kept in edit.
TEST_F(ClienteComercial, TheAccountSearchOfTheCompanyGrid)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TQuery& contas = c.Q_ParametroConta;
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    c.SpeedButton21Click();
    contas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
    c.DBGrid15->SetFocusedColumn(2);
    QStringList oferecidas;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        TQuery& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next())
            oferecidas << q.FieldByName(QStringLiteral("Código")).AsString();
        EXPECT_TRUE(q.Locate(QStringLiteral("Código"), {QStringLiteral("11203")}));
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(q.RecNo() - 1, 0));
        pesquisa.DBGrid1DblClick();
        return TModalResult(pesquisa.result());
    });
    responder.expectMessage(QStringLiteral("Conta Contábil informada está desativada!"));
    int tecla = Qt::Key_F3;
    EXPECT_THROW(c.DBGrid15KeyDown(tecla), EAbort);
    oferecidas.sort();
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("11201"), QStringLiteral("11202"), QStringLiteral("11203")}));
    EXPECT_EQ(contas.State(), dsInsert);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.PARAMETRO_CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("1"));
}

// the automatic analytic account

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

// The panel shows only where a company of the group makes analytic accounts
// for its customers. At confirm the customer is saved first; a blank
// synthetic account is refused before any question, and No creates
// nothing.
TEST_F(ClienteComercial, TheAnalyticAccountPanelAndItsRefusals)
{
    {
        run(QStringLiteral("UPDATE ZELVA_FIS.PARAMETROS SET CRIAR_CONTA_ANALIT_CLIENTE = 0;"));
        TF_Entidade2_Cliente& c = cliente(1001);
        c.PageControl1->setCurrentWidget(c.TbsContabilidade);
        EXPECT_FALSE(c.Pnl_ContaAnaliticaAutomatica->isVisibleTo(c.TbsContabilidade));
        run(QStringLiteral("UPDATE ZELVA_FIS.PARAMETROS SET CRIAR_CONTA_ANALIT_CLIENTE = 1;"));
    }
    TF_Entidade2_Cliente& c = cliente(1001);
    c.PageControl1->setCurrentWidget(c.TbsContabilidade);
    EXPECT_TRUE(c.Pnl_ContaAnaliticaAutomatica->isVisibleTo(c.TbsContabilidade));
    campoCliente("CONTATO").SetAsString(QStringLiteral("Rosa Almeida"));
    c.Edt_ContaSintetica->setText(QStringLiteral("  "));
    responder.expectMessage(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."));
    EXPECT_THROW(c.SpB_ConfirmaContaAnaliticaClick(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT CONTATO FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("Rosa Almeida"));

    c.Edt_ContaSintetica->setText(QStringLiteral("112"));
    responder.expectMessage(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mrNo);
    c.SpB_ConfirmaContaAnaliticaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = '11205'")), QStringLiteral("0"));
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

// price-table types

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

// A new type opens with "Tabela de Venda" and the price-view box ticked and
// the other three not; saved with "Tabela de Custo" ticked, the list shows
// "Sim" under "Tabela Custo" at once and the table holds the flags.
TEST_F(ClienteComercial, ANewPriceTableTypeThroughItsDialog)
{
    TF_Tipo_Tabela lista;
    TQuery& tipos = lista.Q_Tipo_Tabela;
    tipos.Open();
    QString marcas;
    responder.expectForm(QStringLiteral("F_Tipo_Tabela_Detalhe"), [&](QDialog& f) {
        auto& d = static_cast<TF_Tipo_Tabela_Detalhe&>(f);
        for (const TDBCheckBox* marca : {d.DBCheckBox1, d.DBCheckBox2, d.DBCheckBox3, d.DBCheckBox4, d.DBCheckBox5})
            marcas += marca->isChecked() ? u'1' : u'0';
        tipos.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Custo Industrial"));
        d.DBCheckBox3->click();
        d.B_GravaClick();
        return TModalResult(d.result());
    });
    lista.B_NovoClick();
    EXPECT_EQ(marcas, QStringLiteral("01001"));
    const QString id = tipos.FieldByName(QStringLiteral("ID_TIPO_TABELA")).AsString();
    EXPECT_EQ(value(QStringLiteral("SELECT TABELA_CUSTO || TABELA_VENDA || PERMITIR_ALTERAR_PRECO || NECESSITA_APROVACAO"
                                   " || CAMPANHA_VENDA FROM ZELVA_VEN.TIPO_TABELA WHERE ID_TIPO_TABELA = ")
                    + id),
              QStringLiteral("11100"));
    const TColumn* custo = lista.DBGrid1->Columns.FindByField(QStringLiteral("CUSTO"));
    ASSERT_NE(custo, nullptr);
    EXPECT_EQ(lista.DBGrid1->model()->index(tipos.RecNo() - 1, custo->Index()).data().toString(), QStringLiteral("Sim"));
}

}  // namespace
}  // namespace zelva::test
