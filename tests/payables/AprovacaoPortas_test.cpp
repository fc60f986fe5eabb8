#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"
#include "frame/forms/FormRules.h"
#include "payables/PortasCompras.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/U_AprovacaoTituloPagarOcorrencia.h"
#include "payables/U_AprovacaoTituloPagarTitulosConvertido.h"
#include "payables/U_Detalhe_Aprovacao_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

const QString kNaoDisponivel = QString::fromUtf8(kCaptionOpcaoNaoDisponivel);

// The doors of the approval screen on the demo rows, as DEMO.
class AprovacaoPortas : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.SetHandle(sessao.get());
        tela = std::make_unique<TF_AprovacaoTituloPagar>();
        tela->FormShow();
    }
    void TearDown() override
    {
        tela.reset();
        database.SetHandle(nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }
    void vaiPara(int chave) { ASSERT_TRUE(tela->Q_Titulo.Locate(QStringLiteral("CHAVE"), {chave})); }

    test::TestDatabase tdb{QString(), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    std::unique_ptr<TF_AprovacaoTituloPagar> tela;
};

TEST_F(AprovacaoPortas, ConvertedTitleOpensItsOriginTitles)
{
    tela->AdrockRadioButton1->click();
    vaiPara(2009);
    ASSERT_TRUE(tela->b_Nota->isEnabled());
    responder.expectForm(QStringLiteral("F_AprovacaoTituloPagarTitulosConvertido"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_AprovacaoTituloPagarTitulosConvertido&>(d);
        EXPECT_EQ(dialogo.Q_TItulos.RecordCount(), 1);
        EXPECT_EQ(dialogo.Q_TItulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), 2003);
        EXPECT_FALSE(dialogo.B_NotaFiscal->isEnabled()) << "the origin title has no purchase note";
        return mrCancel;
    });
    tela->b_NotaClick();
    EXPECT_TRUE(tela->Timer1.isActive());
}

TEST_F(AprovacaoPortas, HistoryOfAMovementListsOnlyItsOwnRows)
{
    // A cancelled approval of movement 3001 and one of title 3001, whose key
    // is the same number: only the movement's is the movement's.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO (ID_OCORRENCIA_APROVACAO, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA,"
        " USUARIO_LIBERACAO, USUARIO_SOLICITANTE, MOTIVO) VALUES (10, 3001, SYSDATE, 'DEMO', 'ANALISTA', 'Valor errado');\n"
        "INSERT INTO ZELVA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO (ID_OCORRENCIA_APROVACAO, SEQUENCIAL_TITULO_PAGAR, DATA,"
        " USUARIO_LIBERACAO, USUARIO_SOLICITANTE, MOTIVO) VALUES (11, 3001, SYSDATE, 'DEMO', 'ANALISTA', 'Outro título');\n"
        "COMMIT;\n"));
    vaiPara(3001);
    responder.expectForm(QStringLiteral("F_AprovacaoTituloPagarOcorrencia"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_AprovacaoTituloPagarOcorrencia&>(d);
        EXPECT_EQ(dialogo.Q_Ocorrencia.RecordCount(), 1);
        EXPECT_EQ(dialogo.Q_Ocorrencia.FieldByName(QStringLiteral("MOTIVO")).AsString(), QStringLiteral("Valor errado"));
        return mrCancel;
    });
    tela->SpeedButton4Click();
}

TEST_F(AprovacaoPortas, ApprovalDatesOfATitle)
{
    vaiPara(2001);
    responder.expectForm(QStringLiteral("F_Detalhe_Aprovacao_Titulo_Pagar"), [](QDialog& d) {
        auto& dialogo = static_cast<TF_Detalhe_Aprovacao_Titulo_Pagar&>(d);
        QStringList linhas;
        for (dialogo.Q_Detalhe.First(); !dialogo.Q_Detalhe.Eof(); dialogo.Q_Detalhe.Next())
            linhas.append(dialogo.Q_Detalhe.Fields(0).AsString() + QLatin1Char(' ') + dialogo.Q_Detalhe.Fields(1).AsString()
                          + QLatin1Char(' ') + dialogo.Q_Detalhe.Fields(2).AsString());
        EXPECT_EQ(linhas, (QStringList{"Criação ANALISTA 02/12/2026 00:00", "Visto CONSULTA 03/12/2026 09:12"}));
        return mrCancel;
    });
    tela->SpeedButton2Click();
}

// Until purchasing and the goods returns build their screens, their doors
// say so; a note without signed orders has none to show either way.
TEST_F(AprovacaoPortas, DoorsToScreensNotYetBuiltSaySo)
{
    vaiPara(2002);
    ASSERT_FALSE(tela->b_OrdemCompra->isEnabled());
    responder.expectMessage(QStringLiteral("Ordem de Compra indisponível ou não encontrada!"), mrOk, QStringLiteral(".:: Aviso ::."));
    tela->b_OrdemCompraClick();
    vaiPara(2001);
    responder.expectMessage(
        QStringLiteral("Atenção! A aprovação de ordens de compra (TF_Aprovar_Compra_Detalhes_Novo) ainda não está disponível nesta versão."),
        mrOk, kNaoDisponivel);
    tela->b_OrdemCompraClick();
    responder.expectMessage(
        QStringLiteral("Atenção! A consulta da nota fiscal de entrada (TF_NotasEntrada) ainda não está disponível nesta versão."),
        mrOk, kNaoDisponivel);
    tela->b_NotaClick();
    EXPECT_TRUE(tela->Timer1.isActive());

    TF_AprovacaoTituloPagarDetalhe detalhe;
    detalhe.titulo_historico = true;
    detalhe.sequencial_titulo_receber = 4001;
    detalhe.sequencial_pedido = 9361;
    detalhe.FormShow();
    responder.expectMessage(QStringLiteral("Atenção! O pedido da devolução de mercadorias (TF_DevolucaoMercadoriaAssistente) ainda "
                                           "não está disponível nesta versão."),
                            mrOk, kNaoDisponivel);
    detalhe.b_imprimeClick();
}

// The purchase-order approval as its door needs it: the order list, the
// buttons the door turns off and the labels it binds.
class AprovacaoCompraDeTeste : public QDialog, public AprovacaoCompra {
public:
    AprovacaoCompraDeTeste()
    {
        setObjectName(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"));
        for (const char* b : {"B_AP_ORDEM", "B_NA_ORDEM", "b1"})
            (new QToolButton(this))->setObjectName(QString::fromLatin1(b));
        for (const char* r : {"DBText1", "DBText2", "DBText4", "DBText5", "DBText6", "DBText12"}) {
            auto* rotulo = new TDBText(this);
            rotulo->setObjectName(QString::fromLatin1(r));
            rotulo->SetDataSource(&DS_Ordem_Compra);
        }
    }
    QDialog& Form() override { return *this; }
    TQuery& OrdensCompra() override { return Q_Ordem_Compra; }
    void SetAprovacaoTitulo(bool aprovacao) override { aprovacao_titulo = aprovacao; }
    QString rotulo(const char* nome) const { return findChild<TDBText*>(QString::fromLatin1(nome))->text(); }
    bool botao(const char* nome) const { return findChild<QToolButton*>(QString::fromLatin1(nome))->isEnabled(); }

    TQuery Q_Ordem_Compra;
    TDataSource DS_Ordem_Compra{&Q_Ordem_Compra};
    bool aprovacao_titulo = false;
};

class PortaAprovacaoCompraDeTeste final : public PortaAprovarCompra {
public:
    std::unique_ptr<AprovacaoCompra> Cria() const override { return std::make_unique<AprovacaoCompraDeTeste>(); }
};

// Note 501's signed order 2026/77 goes to the purchase-order approval, shown
// and never signed from there; an order delivered on the note but not signed
// yet is left out.
TEST_F(AprovacaoPortas, OrderDoorShowsTheSignedOrdersOfTheNote)
{
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO,"
        " VALOR_TOTAL) VALUES (2026, 78, 1, 3, TO_DATE('25/11/2026', 'DD/MM/YYYY'), 100);\n"
        "INSERT INTO ZELVA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
        " NUMERO_ORDEM_COMPRA) VALUES (2, 501, 2026, 78);\nCOMMIT;\n"));
    const PortaAprovacaoCompraDeTeste porta;
    vaiPara(2001);
    responder.expectForm(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"), [this](QDialog& d) {
        auto& compra = static_cast<AprovacaoCompraDeTeste&>(d);
        TQuery& q = compra.Q_Ordem_Compra;
        EXPECT_EQ(q.SQL.Text(), tela->Q_Ordem_Compra.SQL.Text());
        EXPECT_EQ(q.RecordCount(), 1);
        const auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).DisplayText(); };
        EXPECT_EQ(campo("QUANTIDADE_REGISTROS"), QStringLiteral("1"));
        EXPECT_EQ(campo("TIPO"), QStringLiteral("PC"));
        EXPECT_EQ(campo("ANO_NUMERO_PROCESSO"), QStringLiteral("2026/00000012"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("SUBTOTAL")).AsCurrency(), Currency::fromCents(2395000)) << "total less freight";
        EXPECT_EQ(campo("APROVADO"), QStringLiteral("PA"));
        EXPECT_EQ(campo("FAMILIA"), QStringLiteral("Embalagens"));
        for (const char* b : {"B_AP_ORDEM", "B_NA_ORDEM", "b1"})
            EXPECT_FALSE(compra.botao(b)) << b;
        // The labels show the order's row.
        EXPECT_EQ(compra.rotulo("DBText2"), QStringLiteral("2026/00000077"));
        EXPECT_EQ(compra.rotulo("DBText6"), QStringLiteral("2026/00000077"));
        EXPECT_EQ(compra.rotulo("DBText1"), QStringLiteral("00000003 - Embalagens Araucária S.A."));
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL_PREVISTO")).AsCurrency(), Currency::fromCents(2395000))
            << "the items' totals";
        EXPECT_EQ(compra.rotulo("DBText4"), q.FieldByName(QStringLiteral("VALOR_TOTAL_PREVISTO")).DisplayText());
        EXPECT_EQ(compra.rotulo("DBText5"), QStringLiteral("ANALISTA"));
        EXPECT_EQ(compra.rotulo("DBText12"), QStringLiteral("Real"));
        EXPECT_TRUE(compra.aprovacao_titulo);
        EXPECT_FALSE(tela->Timer1.isActive()) << "the approval list waits while the door is open";
        return mrCancel;
    });
    tela->b_OrdemCompraClick();
    EXPECT_TRUE(tela->Timer1.isActive());
}

// The purchase note and the goods-return order, as their doors hand them on.
class NotasEntradaDeTeste final : public PortaNotasEntrada {
public:
    void MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial) const override
    {
        notas.append(QStringLiteral("%1|%2|%3").arg(empresa).arg(DateToStr(dataLivro)).arg(sequencial));
    }
    static inline QStringList notas;
};

class DevolucaoDeTeste final : public PortaDevolucaoMercadoria {
public:
    void MostraPedidoConsulta(double sequencialPedido) const override { pedidos.append(sequencialPedido); }
    static inline QList<double> pedidos;
};

// The row's note from the approval list, and an origin title's note from
// the converted-titles dialog; the goods-return order from its details.
TEST_F(AprovacaoPortas, NoteAndGoodsReturnDoorsHandOnTheirRecords)
{
    const NotasEntradaDeTeste notas;
    const DevolucaoDeTeste devolucao;
    NotasEntradaDeTeste::notas.clear();
    DevolucaoDeTeste::pedidos.clear();
    vaiPara(2001);
    tela->b_NotaClick();
    EXPECT_EQ(NotasEntradaDeTeste::notas, QStringList({"1|02/12/2026|501"}));

    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 502 WHERE SEQUENCIAL_TITULO_PAGAR = 2003;\nCOMMIT;\n"));
    TF_AprovacaoTituloPagarTitulosConvertido convertidos;
    convertidos.Q_TItulos.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetAsInteger(2009);
    convertidos.Q_TItulos.Open();
    ASSERT_TRUE(convertidos.B_NotaFiscal->isEnabled());
    convertidos.B_NotaFiscal->click();
    EXPECT_EQ(NotasEntradaDeTeste::notas, QStringList({"1|02/12/2026|501", "1|05/12/2026|502"}));

    TF_AprovacaoTituloPagarDetalhe detalhe;
    detalhe.titulo_historico = true;
    detalhe.sequencial_titulo_receber = 4001;
    detalhe.sequencial_pedido = 9361;
    detalhe.FormShow();
    detalhe.b_imprimeClick();
    EXPECT_EQ(DevolucaoDeTeste::pedidos, QList<double>({9361}));
}

// The receivable title of instruction 5001 (4001), read-only in the
// receivable editor, as the approval's doors show it.
TModalResult confereTituloReceber(QDialog& form)
{
    auto& editor = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(form);
    EXPECT_EQ(editor.MainTable->RecordCount(), 1);
    EXPECT_EQ(editor.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger(), 4001);
    EXPECT_TRUE(editor.B_Sair->isEnabled());
    EXPECT_FALSE(editor.Novo1->isVisible());
    EXPECT_FALSE(editor.Grava1->isVisible());
    EXPECT_FALSE(botaoVisivel(editor.b_parcela));
    EXPECT_TRUE(editor.AdrockDBRadioGroup1->ReadOnly());
    return mrCancel;
}

// An instruction of a title whose order moved the agent's current account
// opens the goods return's details; without such rows, or without an
// order, the receivable title itself.
TEST_F(AprovacaoPortas, InstructionDoorOpensTheGoodsReturnOrTheReceivableTitle)
{
    tela->AdrockRadioButton1->click();
    vaiPara(5001);
    ASSERT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Instrução"));
    responder.expectForm(QStringLiteral("F_AprovacaoTituloPagarDetalhe"), [this](QDialog& d) {
        auto& detalhe = static_cast<TF_AprovacaoTituloPagarDetalhe&>(d);
        EXPECT_EQ(detalhe.windowTitle(), QStringLiteral("Detalhes da Devolução"));
        EXPECT_EQ(detalhe.DBTextPedido->text(), QStringLiteral("9361"));
        EXPECT_EQ(detalhe.DBTextNotaSaida->text(), QStringLiteral("55801"));
        EXPECT_EQ(detalhe.DBTextTitulo->text(), QStringLiteral("55801/2"));
        EXPECT_EQ(detalhe.DBTextAgente->text(), QStringLiteral("00000051 - Carlos Menezes Representações Ltda"));
        EXPECT_EQ(detalhe.PageControl1->currentWidget(), detalhe.TabInstrucoes);
        EXPECT_EQ(detalhe.Q_Instrucao.RecordCount(), 1);
        EXPECT_EQ(detalhe.Q_Instrucao.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Concessão de abatimento"));
        QStringList itens;
        for (TQuery& q = detalhe.Q_Comissao; !q.Eof(); q.Next())
            itens.append(q.FieldByName(QStringLiteral("PRODUTO")).AsString() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("TOTAL_DESCONTO")).DisplayText() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("DESCONTO_COMISSAO")).DisplayText() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("TIPO_DEVOLUCAO")).AsString());
        EXPECT_EQ(itens, (QStringList{QStringLiteral("9001 - Caixa de papelão 40x30|100,00|5,00|Devolução"),
                                      QStringLiteral("9002 - Fita adesiva 48mm|15,00|0,75|Quebra de Peso")}));
        EXPECT_EQ(detalhe.Q_ContaCorrente.RecordCount(), 3);
        EXPECT_EQ(detalhe.DBTextValorPedido->text(), QStringLiteral("2.300,00"));
        EXPECT_EQ(detalhe.DBTextValorComissao->text(), QStringLiteral("115,00"));
        EXPECT_EQ(detalhe.DBTextExtornoComissao->text(), QStringLiteral("5,75"));
        EXPECT_TRUE(detalhe.b_imprime->isEnabled());
        EXPECT_FALSE(tela->Timer1.isActive()) << "the approval list waits while the door is open";
        responder.expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), confereTituloReceber);
        detalhe.b_detalheClick();
        return mrCancel;
    });
    tela->btnDetalhesClick();
    EXPECT_TRUE(tela->Timer1.isActive());

    tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA_FIN.CONTA_CORRENTE_AGENTE;\nCOMMIT;\n"));
    responder.expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), confereTituloReceber);
    tela->btnDetalhesClick();
    tdb.connection().runScript(QStringLiteral(
        "DELETE FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4001;\nCOMMIT;\n"));
    responder.expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), confereTituloReceber);
    tela->btnDetalhesClick();
    EXPECT_TRUE(tela->Timer1.isActive());
}

// Opened by the goods return's order entry: the title and the order given,
// the order entry's own button off.
TEST_F(AprovacaoPortas, GoodsReturnDetailOfTheOrderEntry)
{
    TF_AprovacaoTituloPagarDetalhe detalhe;
    detalhe.titulo_historico = true;
    detalhe.sequencial_titulo_receber = 4001;
    detalhe.sequencial_pedido = 9361;
    detalhe.FormShow();
    EXPECT_EQ(detalhe.DBTextTitulo->text(), QStringLiteral("55801/2"));
    EXPECT_EQ(detalhe.Q_Comissao.RecordCount(), 2);
    EXPECT_FALSE(detalhe.b_imprime->isEnabled());
    responder.expectForm(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), confereTituloReceber);
    detalhe.b_detalheClick();
}

TEST_F(AprovacaoPortas, MovementDoorShowsTheOneMovementReadOnly)
{
    // Movement 3001 of account 1 shares its day with nothing else there; one
    // more movement of that account and day must stay out of the door.
    tdb.connection().runScript(QStringLiteral(
        "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,"
        " CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO, VALOR, ORIGEM, SITUACAO)"
        " VALUES (3009, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 'DEP', 2, 77.00, 'B', 'L');\n"
        "COMMIT;\n"));
    vaiPara(3001);
    ASSERT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Movimento"));
    responder.expectForm(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"), [this](QDialog& form) {
        auto& editor = static_cast<TF_Movimento_Bancario_Detalhe_Novo&>(form);
        EXPECT_EQ(editor.consulta, 1);
        EXPECT_EQ(editor.MainTable->RecordCount(), 1);
        EXPECT_EQ(editor.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger(), 3001);
        EXPECT_EQ(editor.DBEdit8->text(), QStringLiteral("8.600,00"));
        EXPECT_TRUE(editor.DBEdit8->isReadOnly());
        EXPECT_FALSE(editor.Grava1->isVisible());
        EXPECT_FALSE(tela->Timer1.isActive()) << "the approval list waits while the door is open";
        return mrCancel;
    });
    tela->btnDetalhesClick();
    EXPECT_TRUE(tela->Timer1.isActive());
}

TEST_F(AprovacaoPortas, TitleDoorShowsTheTitleReadOnlyAndChangesNothing)
{
    // An exchange closing on a title in reais: what a change of the title
    // would clear, a look leaves as it is.
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET DATA_FECHAMENTO_CAMBIO = TO_DATE('06/12/2026', 'DD/MM/YYYY'),"
        " VALOR_FECHAMENTO_CAMBIO = 5.25 WHERE SEQUENCIAL_TITULO_PAGAR = 2002;\nCOMMIT;\n"));
    const auto linha = [this] {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2002"));
        q.Open();
        QStringList valores;
        for (int i = 0; i < q.FieldCount(); ++i)
            valores.append(q.Fields(i).AsString());
        return valores;
    };
    const QStringList antes = linha();
    vaiPara(2002);
    ASSERT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Título Pagar"));
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar->F_Titulo_Pagar_Detalhe;
    TQuery& titulo = F_Titulo_Pagar->Q_TituloPagar;
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
        EXPECT_TRUE(editor.aprovacao) << "the approval mode survives the show";
        EXPECT_EQ(titulo.RecordCount(), 1);
        EXPECT_EQ(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), 2002);
        EXPECT_EQ(titulo.State(), dsBrowse) << "nothing put into edit";
        EXPECT_FALSE(titulo.UpdatesPending());
        EXPECT_TRUE(editor.DBEdit1->isReadOnly());
        EXPECT_TRUE(editor.DBEdit7->isReadOnly());
        EXPECT_TRUE(editor.AdrockDBCalcEdit4->isReadOnly());
        EXPECT_FALSE(editor.B_Grava->isEnabled());
        EXPECT_FALSE(editor.Grava1->isVisible());
        EXPECT_TRUE(editor.B_Sair->isEnabled());
        EXPECT_EQ(editor.tela_aprovacao_titulo_chamou, QStringLiteral("SIM"));
        EXPECT_FALSE(editor.PageControl1->isTabEnabled(editor.PageControl1->indexOf(editor.TabSheet4)));
        EXPECT_EQ(editor.DBEdit3->text(), QStringLiteral("5,2500")) << "the closing value as it is stored";
        editor.DBEdit1->setFocus();
        editor.DBEdit2->setFocus();
        editor.B_Sair->click();  // no question: nothing changed
        return mrCancel;
    });
    tela->btnDetalhesClick();
    EXPECT_EQ(linha(), antes);
    EXPECT_EQ(titulo.State(), dsBrowse);
    EXPECT_FALSE(titulo.UpdatesPending());
    // The editor the list opens next is the list's again.
    EXPECT_FALSE(editor.aprovacao);
    EXPECT_FALSE(editor.DBEdit7->isReadOnly());
    EXPECT_TRUE(editor.Novo1->isVisible() || !editor.isVisible());
    EXPECT_TRUE(tela->Timer1.isActive());
}

TEST_F(AprovacaoPortas, OccurrenceDoorShowsTheTitlesOccurrencesOnly)
{
    tela->AdrockRadioButton1->click();
    vaiPara(6001);
    ASSERT_EQ(tela->btnDetalhes->text(), QStringLiteral("Detalhes Ocorrência"));
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar->F_Titulo_Pagar_Detalhe;
    responder.expectForm(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QDialog&) {
        QTabWidget* abas = editor.PageControl1;
        for (QWidget* aba : {editor.TabSheet1, editor.TabSheet2, editor.TabSheet3, editor.TabSheet4})
            EXPECT_FALSE(abas->isTabVisible(abas->indexOf(aba)));
        EXPECT_EQ(abas->currentWidget(), editor.TabSheet5);
        EXPECT_FALSE(editor.Q_HistoricoOcorrencia.IsEmpty());
        EXPECT_EQ(F_Titulo_Pagar->Q_TituloPagar.State(), dsBrowse);
        editor.B_Sair->click();
        return mrCancel;
    });
    tela->btnDetalhesClick();
    EXPECT_FALSE(F_Titulo_Pagar->Q_TituloPagar.UpdatesPending());
    QTabWidget* abas = editor.PageControl1;
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(editor.TabSheet1))) << "the tabs come back for the list";
}

}  // namespace
}  // namespace zelva
