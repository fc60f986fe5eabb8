#include "logistics/reinvoicing/U_DevolucaoDigitacaoPedido.h"

#include <sqlite3.h>

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/LogisticaFixture.h"
#include "logistics/reinvoicing/PedidoDevolucao.h"
#include "logistics/reinvoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "logistics/transfer/U_ExportacaoProdutosExpedidos.h"
#include "payables/PortasCompras.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace zelva::test {
namespace {

using logistics::TF_DevolucaoDigitacaoPedido;
using logistics::TF_DevolucaoMercadoriaAssistente;

const QString kConfirma = QStringLiteral("Confirma atualização do pedido? ");
const QString kConcluido = QStringLiteral("Processamento Concluído!");
const QString kZerado = QStringLiteral(
    "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");

// The demo's return of note 61210 (order 3121 of 801, agent 51, boxes of
// picanha and costela) on the host's goods-return screen, its order desk
// by sales team (the demo user's team 10 has agent 51).
class Refaturamento : public LogisticaTeste {
protected:
    Refaturamento() : LogisticaTeste(QString(), QString(), true)
    {
        // The tests' session is the owner's: it types orders for team 10 too.
        sql("INSERT INTO ZELVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA_USUARIO, ID_EQUIPE_VENDA, USERNAME)"
            " VALUES (99, 1, USER)");
        tela.EscolheNota(3121);
    }

    void sql(const char* texto) { tdb.connection().prepare(QString::fromUtf8(texto))->execute(); }

    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(int tipo, int extensao = 0)
    {
        tela.cbTipo->setCurrentIndex(tipo);
        if (QAbstractButton* b = tela.rgExtensao->Button(extensao))
            b->setChecked(true);
        tela.PreparaContexto();
        auto a = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, &tela);
        a->FormShow();
        a->CurrencyEdit1->setText(QStringLiteral("3"));
        a->CurrencyEdit1Exit(a->CurrencyEdit1);
        a->AvancarClick();
        return a;
    }

    void registra(TF_DevolucaoMercadoriaAssistente& a)
    {
        responder.expectMessage(kConfirma, mrYes).expectMessage(kConcluido);
        a.B_GerarPedidoClick();
    }

    // The header of a new order as the user types it for customer 801.
    static void digitaCabecalho(TF_DevolucaoDigitacaoPedido& e)
    {
        TQuery& p = e.Pedido();
        const std::pair<const char*, QVariant> campos[] = {
            {"CODIGO_ENTIDADE_REPRESENTANTE", 2006}, {"CODIGO_REPRESENTANTE", 51}, {"CODIGO_ENTIDADE_CLIENTE", 2001},
            {"CODIGO_CLIENTE", 801},           {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"NUMERO_TABELA", 70},
            {"CODIGO_CONDICAO_PAGAMENTO", 30}, {"ID_ESPECIE_COBRANCA", 2},         {"CODIGO_EQUIPE_VENDA", 10}};
        for (const auto& [campo, valor] : campos)
            p.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }

    TF_DevolucaoMercadoria tela;
};

// Type 1: registered, the new order typed, its returned items added and
// priced, saved with one loading list, and the boxes moved to it by ">>".
TEST_F(Refaturamento, AReinvoicingReturnRegistersTypesAndShipsItsNewOrder)
{
    sql("UPDATE ZELVA_VEN.PEDIDO SET SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = 3121");
    auto a = assistente(1, 1);
    registra(*a);
    const double devolucao = tela.id_devolucao_pedido;
    ASSERT_GT(devolucao, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, TIPO_DEVOLUCAO, CODIGO_MOTIVO_DEVOLUCAO FROM ZELVA_VEN.DEVOLUCAO_PEDIDO"
                                  " WHERE ID_DEVOLUCAO_PEDIDO = ")
                   + QString::number(devolucao, 'f', 0)),
              QStringList{QStringLiteral("3121|R|3")});
    EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA, TIPO_DEVOLUCAO FROM ZELVA_VEN.ITEM_PEDIDO"
                                  " WHERE SEQUENCIAL_PEDIDO = 3121 ORDER BY 1")),
              (QStringList{QStringLiteral("3101|3|R"), QStringLiteral("3104|2|R")}));
    a->AvancarClick();  // page 4

    responder.expectForm(QStringLiteral("F_DevolucaoDigitacaoPedido"), [&](QDialog& d) {
        auto& e = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        EXPECT_EQ(e.Pedido().State(), dsInsert);
        EXPECT_FALSE(e.Panel_RegiaoVenda->isVisibleTo(&e));  // sales-team mode
        EXPECT_TRUE(e.Panel_EquipeVenda->isVisibleTo(&e));
        digitaCabecalho(e);
        e.b_adicionaClick();
        e.b_adicionaClick();  // disabled now: nothing more
        EXPECT_FALSE(e.b_adiciona->isEnabled());
        EXPECT_TRUE(e.b_Composicao->isEnabled());
        EXPECT_EQ(e.Q_Item_Pedido.RecordCount(), 2);
        e.B_GravaClick();
        return mrOk;
    });
    a->b_PedidoClick();
    const QString pedido = QString::number(a->pedido, 'f', 0);
    ASSERT_NE(pedido, QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,"
                                  " VALOR_UNITARIO_TABELA FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ")
                   + pedido + QStringLiteral(" ORDER BY 1")),
              (QStringList{QStringLiteral("3101|3|42.9|U|B|41.5"), QStringLiteral("3104|2|19.5|U|B|18.5")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = ") + pedido),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") + pedido),
              QStringLiteral("1"));
    // One loading list, the order on it at loading order 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT P.ORDEM_CARREGAMENTO, R.LIBERADO, R.USUARIO_VISTO, R.CODIGO_EMPRESA"
                                  "  FROM ZELVA_VEN.PEDIDO P JOIN ZELVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                                  " WHERE P.SEQUENCIAL_PEDIDO = ")
                   + pedido),
              QStringList{QStringLiteral("0|1|ZELVA|1")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO >= 900000")),
              QStringLiteral("1"));

    a->AvancarClick();  // page 8
    responder
        .expectMessage(QStringLiteral("Deseja exportar todas as caixas do pedido origem (3121) para o pedido destino (")
                           + pedido + QStringLiteral(") gerado?"),
                       mrYes)
        .expectMessage(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido "
                                      "origem/destino ?"),
                       mrYes);
    a->SpeedButton22Click();
    // The five boxes of the returned order hang under the new order's items now.
    EXPECT_EQ(rows(QStringLiteral("SELECT I.SEQUENCIAL_PRODUTO, COUNT(*) FROM ZELVA_VEN.ITEM_PEDIDO_LOTE L, ZELVA_VEN.ITEM_PEDIDO I"
                                  " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = ")
                   + pedido + QStringLiteral(" GROUP BY I.SEQUENCIAL_PRODUTO ORDER BY 1")),
              (QStringList{QStringLiteral("3101|3"), QStringLiteral("3104|2")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.CONTROLE_ETIQUETA WHERE SEQUENCIAL_PEDIDO_DESTINO = ") + pedido),
              QStringLiteral("5"));
}

// A registration that fails half-way undoes what it did and says so: the
// return can then be registered again whole.
TEST_F(Refaturamento, AFailedRegistrationIsRolledBackAndTold)
{
    auto a = assistente(0);
    char* erro = nullptr;
    ASSERT_EQ(sqlite3_exec(tdb.connection().handle(),
                           "CREATE TRIGGER ITEM_TRAVADO BEFORE UPDATE OF QUANTIDADE_DEVOLVIDA ON \"ZELVA_VEN.ITEM_PEDIDO\""
                           " WHEN NEW.SEQUENCIAL_PRODUTO = 3104 BEGIN SELECT RAISE(ABORT, 'item travado'); END",
                           nullptr, nullptr, &erro),
              SQLITE_OK)
        << (erro ? erro : "");
    responder.expectMessage(kConfirma, mrYes);
    responder.expectMessage(QStringLiteral("A devolução não foi registrada; nada foi alterado no pedido devolvido.\n\n"
                                           "item travado\nORA-06512: em \"ZELVA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO\""));
    a->B_GerarPedidoClick();
    EXPECT_FALSE(a->atualiza_item);
    EXPECT_EQ(tela.id_devolucao_pedido, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.DEVOLUCAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121"
                                   " AND ID_DEVOLUCAO_PEDIDO <> 3201")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(SUM(QUANTIDADE_DEVOLVIDA), 0) FROM ZELVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 3121")),
              QStringLiteral("0"));
    EXPECT_TRUE(a->B_GerarPedido->isEnabled());
}

}  // namespace
}  // namespace zelva::test
