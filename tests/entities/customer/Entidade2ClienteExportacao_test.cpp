#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"

namespace zelva::test {
namespace {

const QString kIntegrado = QStringLiteral("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!");

class ExportacaoCliente : public ClienteTeste {
protected:
    // The deliveries to the points of sale, as "id|situação|cancelled on a
    // date|by whom", in order.
    QString entregas()
    {
        return values(QStringLiteral("SELECT P.ID_TABELA_EXPORTAR_PONTO_VENDA || '|' || P.SITUACAO_INTEGRACAO || '|'"
                                     "       || NVL2(P.DATA_CANCELAMENTO, 'data', '-') || '|' || NVL(P.USUARIO_CANCELAMENTO, '-')"
                                     "  FROM ZELVA_PDV.TABELA_EXPORTAR_PONTO_VENDA P"
                                     " ORDER BY P.ID_TABELA_EXPORTAR_PONTO_VENDA"))
            .join(QLatin1Char(' '));
    }
};

const QString kEntregasDemo = QStringLiteral("1|P|-|- 2|P|-|- 3|P|data|ANA 4|I|-|- 5|I|-|-");

// Switching on needs no check and writes nothing to the point of sale.
TEST_F(ExportacaoCliente, SwitchingOnIsFree)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET EXPORTAR_MODULO_PDV = 0, DESCONTO_VENDA_ECF = 0 WHERE CODIGO_CLIENTE = 1001"));
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_TRUE(c.edtDescontoVendaECF->isReadOnly());
    c.cbExportarParaModuloPDV->click();
    EXPECT_EQ(campoCliente("EXPORTAR_MODULO_PDV").AsInteger(), 1);
    EXPECT_FALSE(c.edtDescontoVendaECF->isReadOnly());
    ASSERT_TRUE(c.GravaCliente());
    EXPECT_EQ(value(QStringLiteral("SELECT EXPORTAR_MODULO_PDV FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("1"));
    EXPECT_EQ(entregas(), kEntregasDemo);
}

// A customer never integrated may be switched off: its discount goes to 0
// and its pending deliveries are withdrawn by the save, signed; the one
// cancelled before keeps who cancelled it, and other customers' and other
// tables' rows stay as they were.
TEST_F(ExportacaoCliente, SwitchingOffWithdrawsThePendingDeliveriesWithTheSave)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_EQ(campoCliente("EXPORTAR_MODULO_PDV").AsInteger(), 1);
    EXPECT_FALSE(c.edtDescontoVendaECF->isReadOnly());
    c.cbExportarParaModuloPDV->click();
    EXPECT_FALSE(c.cbExportarParaModuloPDV->isChecked());
    EXPECT_EQ(campoCliente("EXPORTAR_MODULO_PDV").AsInteger(), 0);
    EXPECT_EQ(campoCliente("DESCONTO_VENDA_ECF").AsFloat(), 0.0);
    EXPECT_TRUE(c.edtDescontoVendaECF->isReadOnly());
    EXPECT_EQ(entregas(), kEntregasDemo) << "nothing is withdrawn before the customer is saved";

    ASSERT_TRUE(c.GravaCliente());
    EXPECT_EQ(entregas(), QStringLiteral("1|P|data|ZELVA 2|P|data|ZELVA 3|P|data|ANA 4|I|-|- 5|I|-|-"));
    EXPECT_EQ(value(QStringLiteral("SELECT EXPORTAR_MODULO_PDV || '|' || DESCONTO_VENDA_ECF FROM ZELVA_FIN.CLIENTE"
                                   " WHERE CODIGO_CLIENTE = 1001")),
              QStringLiteral("0|0"));
}

// Given up, the switch's change withdraws nothing: the customer stays
// exported with every delivery pending.
TEST_F(ExportacaoCliente, AChangeGivenUpLeavesTheDeliveriesPending)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    c.cbExportarParaModuloPDV->click();
    c.qryCliente.Cancel();
    form.reset();
    EXPECT_EQ(entregas(), kEntregasDemo);
    EXPECT_EQ(value(QStringLiteral("SELECT EXPORTAR_MODULO_PDV FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("1"));
}

// Once a point of sale took the customer in, the switch stays on: the click
// is refused before the box changes, and a save of a record switched off
// otherwise is refused too; nothing is withdrawn.
TEST_F(ExportacaoCliente, AnIntegratedCustomerStaysExported)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.TABELA_EXPORTAR_PONTO_VENDA SET SITUACAO_INTEGRACAO = 'I' WHERE ID_TABELA_EXPORTAR_PONTO_VENDA = 2"));
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectMessage(kIntegrado);
    c.cbExportarParaModuloPDV->click();
    EXPECT_TRUE(c.cbExportarParaModuloPDV->isChecked());
    EXPECT_EQ(campoCliente("EXPORTAR_MODULO_PDV").AsInteger(), 1);
    EXPECT_EQ(campoCliente("DESCONTO_VENDA_ECF").AsFloat(), 2.5);

    campoCliente("EXPORTAR_MODULO_PDV").SetAsInteger(0);
    responder.expectMessage(kIntegrado);
    EXPECT_THROW((void)c.GravaCliente(), EAbort);
    EXPECT_EQ(value(QStringLiteral("SELECT EXPORTAR_MODULO_PDV FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("1"));
    EXPECT_EQ(entregas(), QStringLiteral("1|P|-|- 2|I|-|- 3|P|data|ANA 4|I|-|- 5|I|-|-"));
}

// A delivery integrated and then cancelled no longer binds the customer.
TEST_F(ExportacaoCliente, ACancelledIntegrationDoesNotBind)
{
    run(QStringLiteral("UPDATE ZELVA_PDV.TABELA_EXPORTAR_PONTO_VENDA SET SITUACAO_INTEGRACAO = 'I' WHERE ID_TABELA_EXPORTAR_PONTO_VENDA = 3"));
    TF_Entidade2_Cliente& c = cliente(1001);
    c.cbExportarParaModuloPDV->click();
    EXPECT_EQ(campoCliente("EXPORTAR_MODULO_PDV").AsInteger(), 0);
}

// A new customer keeps the discount typed when the export is switched off.
TEST_F(ExportacaoCliente, ANewCustomerKeepsItsDiscount)
{
    TF_Entidade2_Cliente& c = cliente(1006);
    ASSERT_EQ(c.qryCliente.State(), dsInsert);
    EXPECT_TRUE(c.edtDescontoVendaECF->isReadOnly());
    campoCliente("DESCONTO_VENDA_ECF").SetAsFloat(3.5);
    c.habilitaDesabilitaECF(false);
    EXPECT_EQ(campoCliente("DESCONTO_VENDA_ECF").AsFloat(), 3.5);
}

// The expedition layout must exist, be active and be an expedition one; an
// inactive one is told as inactive whatever its kind. A refused layout
// leaves neither code nor description.
TEST_F(ExportacaoCliente, TheExpeditionLayoutChecks)
{
    struct Caso {
        int layout;
        const char* mensagem;  // none: accepted
        const char* descricao;
    };
    const Caso casos[] = {
        {1, nullptr, "Expedição padrão de caixas"},
        {99, "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!", ""},
        {3, "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!", ""},
        {4, "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!", ""},
        {2, "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout Arquivo "
            "Expedição/Recepção!", ""},
    };
    TF_Entidade2_Cliente& c = cliente(1001);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.layout);
        campoCliente("ID_LAYOUT_ARQUIVO_EXP_REC").SetAsInteger(caso.layout);
        if (caso.mensagem) {
            responder.expectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(c.DBEdit_LayoutExpedicaoExit(c.DBEdit_LayoutExpedicao), EAbort);
            EXPECT_TRUE(campoCliente("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull());
        } else {
            c.DBEdit_LayoutExpedicaoExit(c.DBEdit_LayoutExpedicao);
            EXPECT_EQ(campoCliente("ID_LAYOUT_ARQUIVO_EXP_REC").AsInteger(), caso.layout);
        }
        EXPECT_EQ(campoCliente("DESCRICAO_LAYOUT").AsString(), QString::fromUtf8(caso.descricao));
    }
    campoCliente("ID_LAYOUT_ARQUIVO_EXP_REC").Clear();
    campoCliente("DESCRICAO_LAYOUT").SetAsString(QStringLiteral("antiga"));
    c.DBEdit_LayoutExpedicaoExit(c.DBEdit_LayoutExpedicao);
    EXPECT_TRUE(campoCliente("DESCRICAO_LAYOUT").IsNull());
}

// Unchecking the e-mail locks the layout and its search, keeping the
// layout stored; checking it frees them again.
TEST_F(ExportacaoCliente, TheEmailSwitchLocksTheLayout)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.DBCHK_enviaemail->isChecked());
    EXPECT_TRUE(c.DBEdit_LayoutExpedicao->isEnabled());
    EXPECT_TRUE(c.btn_LayoutExpedicao->isEnabled());
    c.DBCHK_enviaemail->click();
    EXPECT_FALSE(c.DBEdit_LayoutExpedicao->isEnabled());
    EXPECT_FALSE(c.btn_LayoutExpedicao->isEnabled());
    EXPECT_EQ(campoCliente("ID_LAYOUT_ARQUIVO_EXP_REC").AsInteger(), 1);
    c.DBCHK_enviaemail->click();
    EXPECT_TRUE(c.DBEdit_LayoutExpedicao->isEnabled());
    EXPECT_TRUE(c.btn_LayoutExpedicao->isEnabled());
}

// Without a point-of-sale module the tab "ECF" is hidden; the export files
// stay at hand.
TEST_F(ExportacaoCliente, TheExportFilesDoNotHideWithThePointOfSale)
{
    TF_Entidade2_Cliente& com = cliente(1001);
    EXPECT_TRUE(com.PageControl1->isTabVisible(com.PageControl1->indexOf(com.tabECF)));
    run(QStringLiteral("DELETE FROM ZELVA_PDV.PARAMETRO_EMPRESA"));
    TF_Entidade2_Cliente& sem = cliente(1001);
    EXPECT_FALSE(sem.PageControl1->isTabVisible(sem.PageControl1->indexOf(sem.tabECF)));
    EXPECT_TRUE(sem.PageControl1->isTabVisible(sem.PageControl1->indexOf(sem.tabExportacao)));
}

// An inactive entity's customer is shown, not changed: its searches stay
// off, the e-mail's layout search too.
TEST_F(ExportacaoCliente, AnInactiveCustomersSearchesStayOff)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1 WHERE CODIGO_CLIENTE = 1002"));
    TF_Entidade2_Cliente& c = cliente(1002);
    for (QToolButton* b : {c.btn_LayoutExpedicao, c.Btn_LayoutEtiqueta, c.btnArquivoExportarFaturamento})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(c.DBEdit_LayoutExpedicao->isReadOnly());
}

// The label layout must exist and be active; the billing file shows its
// description, or none, without a word.
TEST_F(ExportacaoCliente, TheLabelLayoutAndBillingFileExits)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_EQ(campoCliente("LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString(), QStringLiteral("Exportação de clientes"));
    campoCliente("LAYOUT_ETQ_CLIENTE_EXPEDICAO").SetAsInteger(2);
    responder.expectMessage(QStringLiteral("O Layout (2) encontra-se inativo! Por favor, verifique! "));
    EXPECT_THROW(c.DBE_LayoutEtiquetaExit(c.DBE_LayoutEtiqueta), EAbort);
    EXPECT_TRUE(campoCliente("LAYOUT_ETQ_CLIENTE_DESCRICAO").IsNull());
    campoCliente("LAYOUT_ETQ_CLIENTE_EXPEDICAO").SetAsInteger(9);
    responder.expectMessage(QStringLiteral("Layout (9) inexistente! Por favor, verifique!"));
    EXPECT_THROW(c.DBE_LayoutEtiquetaExit(c.DBE_LayoutEtiqueta), EAbort);
    campoCliente("LAYOUT_ETQ_CLIENTE_EXPEDICAO").SetAsInteger(1);
    c.DBE_LayoutEtiquetaExit(c.DBE_LayoutEtiqueta);
    EXPECT_EQ(campoCliente("LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString(), QStringLiteral("Exportação de clientes"));

    campoCliente("ID_ARQUIVO_FATURAMENTO").SetAsInteger(2);
    c.edtArquivoExportarFaturamentoExit(c.edtArquivoExportarFaturamento);
    EXPECT_EQ(campoCliente("DESCRICAO_ARQUIVO_FATURAMENTO").AsString(), QStringLiteral("Planilha de notas do cliente"));
    campoCliente("ID_ARQUIVO_FATURAMENTO").SetAsInteger(77);
    c.edtArquivoExportarFaturamentoExit(c.edtArquivoExportarFaturamento);
    EXPECT_TRUE(campoCliente("DESCRICAO_ARQUIVO_FATURAMENTO").IsNull());
}

// Each search offers what may be chosen (the billing files by their
// description, only active expedition layouts, only active label layouts),
// proposes "Finalizado", and the code chosen shows its description.
TEST_F(ExportacaoCliente, TheSearchesOfferWhatMayBeChosen)
{
    run(QStringLiteral("INSERT INTO ZELVA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, DESCRICAO) VALUES (3, 'Arquivo CSV de notas')"));
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    const auto solta = qScopeGuard([] { F_PesquisaGlobal5 = nullptr; });
    struct Caso {
        QToolButton* botao;
        const char* codigo;
        const char* descricao;
        QStringList oferecidos;
        int escolhido;
        const char* descricaoEscolhida;
    };
    const Caso casos[] = {
        {c.btnArquivoExportarFaturamento, "ID_ARQUIVO_FATURAMENTO", "DESCRICAO_ARQUIVO_FATURAMENTO", {"3", "1", "2"}, 2,
         "Planilha de notas do cliente"},
        {c.btn_LayoutExpedicao, "ID_LAYOUT_ARQUIVO_EXP_REC", "DESCRICAO_LAYOUT", {"1"}, 1, "Expedição padrão de caixas"},
        {c.Btn_LayoutEtiqueta, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "LAYOUT_ETQ_CLIENTE_DESCRICAO", {"1", "11", "12"}, 1, "Exportação de clientes"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        campoCliente(caso.codigo).Clear();
        campoCliente(caso.descricao).Clear();
        QStringList oferecidos;
        QString operador;
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            TQuery& q = pesquisa.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.FieldByName(QStringLiteral("Código")).AsString();
            operador = pesquisa.ComboBox2->currentText();
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), {caso.escolhido}));
            pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(q.RecNo() - 1, 0));
            pesquisa.DBGrid1DblClick();
            return TModalResult(pesquisa.result());
        });
        caso.botao->click();
        EXPECT_EQ(oferecidos, caso.oferecidos);
        EXPECT_EQ(operador, QStringLiteral("Finalizado"));
        EXPECT_EQ(campoCliente(caso.codigo).AsInteger(), caso.escolhido);
        EXPECT_EQ(campoCliente(caso.descricao).AsString(), QString::fromUtf8(caso.descricaoEscolhida));
    }
}

}  // namespace
}  // namespace zelva::test
