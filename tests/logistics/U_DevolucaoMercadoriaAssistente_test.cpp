#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "host/interface/U_DevolucaoMercadoria.h"
#include "logistics/LogisticaFixture.h"
#include "logistics/returns/PassosDevolucao.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "support/ErrorText.h"

namespace zelva::test {
namespace {

using logistics::PassosDevolucao;
using logistics::TF_DevolucaoMercadoriaAssistente;

// The steps as a test stands for them: each call is recorded, and the
// registration and the titles end as the test says.
class PassosGravados final : public PassosDevolucao {
public:
    bool Registra(TF_DevolucaoMercadoriaAssistente& a) override
    {
        chamadas << QStringLiteral("Registra ") + a.tipo_devolucao + QStringLiteral(" motivo ")
                        + QString::number(a.CodigoMotivo());
        if (registra)
            a.Contexto().id_devolucao_pedido = 77;
        return registra;
    }
    void Instrucao(TF_DevolucaoMercadoriaAssistente&) override { chamadas << QStringLiteral("Instrucao"); }
    void InstrucaoIntegral(TF_DevolucaoMercadoriaAssistente&) override
    {
        chamadas << QStringLiteral("InstrucaoIntegral");
    }
    void BaixaTitulo(TF_DevolucaoMercadoriaAssistente&) override { chamadas << QStringLiteral("BaixaTitulo"); }
    bool TituloReceber(TF_DevolucaoMercadoriaAssistente& a) override
    {
        chamadas << QStringLiteral("TituloReceber");
        a.titulo_devolucao = true;
        return true;
    }
    bool TituloPagar(TF_DevolucaoMercadoriaAssistente& a) override
    {
        chamadas << QStringLiteral("TituloPagar");
        a.gerou_titulo = tituloPagar ? 55 : 0;
        return tituloPagar;
    }
    void NovoPedido(TF_DevolucaoMercadoriaAssistente&) override { chamadas << QStringLiteral("NovoPedido"); }
    void TransfereCaixas(TF_DevolucaoMercadoriaAssistente&) override { chamadas << QStringLiteral("TransfereCaixas"); }
    void ExportacaoManual(TF_DevolucaoMercadoriaAssistente&) override
    {
        chamadas << QStringLiteral("ExportacaoManual");
    }

    QStringList chamadas;
    bool registra = true;
    bool tituloPagar = true;
};

// The demo's return of note 61210 (order 3121 of 801, agent 51, items of
// picanha and costela) on the host's goods-return screen; order 9361 of
// the same customer and agent has an open title.
class Assistente : public LogisticaTeste {
protected:
    Assistente() : LogisticaTeste(QString(), QString(), true) { tela.EscolheNota(3121); }
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(logistics::TipoDevolucao tipo)
    {
        tela.cbTipo->setCurrentIndex(int(tipo));
        tela.PreparaContexto();
        auto a = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, &tela);
        a->Passos = &passos;
        a->FormShow();
        return a;
    }
    static void informaMotivo(TF_DevolucaoMercadoriaAssistente& a, int codigo)
    {
        a.CurrencyEdit1->setText(QString::number(codigo));
        a.CurrencyEdit1Exit(nullptr);
    }

    TF_DevolucaoMercadoria tela;
    PassosGravados passos;
};

// Shown for a re-invoicing, it asks the reason first, its forward button
// waiting for one; a reason without a description passes, none does not.
TEST_F(Assistente, TheReasonPageComesFirst)
{
    auto a = assistente(logistics::TipoDevolucao::Refaturamento);
    EXPECT_EQ(a->Notebook1->currentIndex(), 6);
    EXPECT_FALSE(a->SpeedButton14->isEnabled());
    EXPECT_EQ(tela.assistente_exibido, 1);
    EXPECT_EQ(a->tipo_devolucao, QStringLiteral("R"));
    responder.expectMessage(QStringLiteral("É necessário informar o motivo da Devolução! "));
    informaMotivo(*a, 0);
    EXPECT_FALSE(a->SpeedButton14->isEnabled());
    informaMotivo(*a, 3);
    EXPECT_EQ(a->Label16->text(), QStringLiteral("Temperatura inadequada na entrega"));
    EXPECT_TRUE(a->SpeedButton14->isEnabled());
    informaMotivo(*a, 999);
    EXPECT_EQ(a->Label16->text(), QString());
    a->SpeedButton14->click();
    EXPECT_EQ(a->Notebook1->currentIndex(), 0);
    EXPECT_FALSE(a->SpeedButton2->isEnabled());
    a->B_GerarPedido->click();
    EXPECT_EQ(passos.chamadas, QStringList{QStringLiteral("Registra R motivo 999")});
    EXPECT_TRUE(a->atualiza_item);
    EXPECT_FALSE(a->B_GerarPedido->isEnabled());
    a->SpeedButton2->click();
    EXPECT_EQ(a->Notebook1->currentIndex(), 4);
}

// A weight break sends "Q" whatever the kind.
TEST_F(Assistente, AWeightBreakRegistersAsQ)
{
    tela.chkQuebraPeso->setChecked(true);
    auto a = assistente(logistics::TipoDevolucao::Bonificacao);
    informaMotivo(*a, 2);
    a->SpeedButton14->click();
    a->B_GerarPedido->click();
    EXPECT_EQ(passos.chamadas, QStringList{QStringLiteral("Registra Q motivo 2")});
}

// A return with a payable title concludes on page 0 once the title is made.
TEST_F(Assistente, APayableTitleOnPageZeroThenTheConclusion)
{
    auto a = assistente(logistics::TipoDevolucao::TituloPagar);
    informaMotivo(*a, 1);
    a->SpeedButton14->click();
    a->B_GerarPedido->click();
    passos.tituloPagar = false;
    a->SpeedButton2->click();
    EXPECT_EQ(a->SpeedButton2->text(), QStringLiteral("&Avançar"));
    passos.tituloPagar = true;
    a->SpeedButton2->click();
    EXPECT_EQ(a->gerou_titulo, 55);
    EXPECT_EQ(a->SpeedButton2->text(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(a->SpeedButton25->isEnabled());
    a->SpeedButton2->click();
    EXPECT_TRUE(tela.concluido);
    EXPECT_EQ(a->result(), mrOk);
    EXPECT_EQ(passos.chamadas, (QStringList{QStringLiteral("Registra D motivo 1"), QStringLiteral("TituloPagar"),
                                            QStringLiteral("TituloPagar")}));
}

// The abatement order must be the customer's, of the returned order's
// agent, with a title not yet settled: found through the search's binds.
TEST_F(Assistente, TheAbatementOrderOfTheSameCustomerAndAgent)
{
    auto a = assistente(logistics::TipoDevolucao::AbatimentoOutraVenda);
    informaMotivo(*a, 1);
    a->SpeedButton14->click();
    EXPECT_EQ(a->Notebook1->currentIndex(), 10);
    for (const auto& [pedido, aceito] : {std::pair{3101, false}, std::pair{9361, true}}) {
        a->CurrencyEdit2->setText(QString::number(pedido));
        a->CurrencyEdit2Exit(nullptr);
        EXPECT_EQ(a->SpeedButton39->isEnabled(), aceito) << pedido;
    }
    EXPECT_EQ(a->sequencial_pedido_abatimento, 9361);
    a->SpeedButton39->click();
    EXPECT_EQ(a->Notebook1->currentIndex(), 0);
    a->B_GerarPedido->click();
    a->SpeedButton2->click();
    EXPECT_EQ(a->Notebook1->currentIndex(), 5);
    EXPECT_EQ(a->tipo_devolucao, QStringLiteral("O"));
}

// A cancellation takes every returned item off the goods-return screen and
// tells it the return was not concluded; after a registration the question
// says what stays.
TEST_F(Assistente, CancellationRemovesTheItemsAndSaysWhatStays)
{
    {
        auto a = assistente(logistics::TipoDevolucao::Devolucao);
        a->SpeedButton13->click();
        EXPECT_FALSE(tela.concluido);
        EXPECT_TRUE(tela.itens_devolvidos().IsEmpty());
    }
    tela.EscolheNota(3121);
    auto a = assistente(logistics::TipoDevolucao::Devolucao);
    informaMotivo(*a, 1);
    a->SpeedButton14->click();
    responder.expectMessage(
        QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), mrNo);
    a->SpeedButton25->click();
    EXPECT_EQ(tela.itens_devolvidos().RecordCount(), 2);
    a->B_GerarPedido->click();
    responder.expectMessage(
        QStringLiteral("Atenção! O registro da devolução e os títulos, instruções e baixas já feitos "
                       "não serão desfeitos. Deseja Continuar o Cancelamento? "),
        mrYes);
    a->SpeedButton25->click();
    EXPECT_FALSE(tela.concluido);
    EXPECT_TRUE(tela.itens_devolvidos().IsEmpty());
    EXPECT_EQ(a->result(), mrCancel);
}

// The steps of this version tell the user they are not there yet.
TEST_F(Assistente, StepsNotBuiltYetSaySo)
{
    auto a = assistente(logistics::TipoDevolucao::Devolucao);
    a->Passos = &PassosDevolucao::Padrao();
    informaMotivo(*a, 1);
    a->SpeedButton14->click();
    responder.expectMessage(
        QStringLiteral("Atenção! O registro da devolução no pedido devolvido ainda não está "
                       "disponível nesta versão."));
    a->B_GerarPedido->click();
    EXPECT_FALSE(a->SpeedButton2->isEnabled());
    EXPECT_TRUE(a->B_GerarPedido->isEnabled());
}

// The receivable-title detail works for the wizard that opened its list:
// the flag it consults is the wizard's, and a detail opened with no wizard
// has its own, never set.
TEST_F(Assistente, TheTitleDetailConsultsTheOpeningWizardsFlag)
{
    {
        auto a = assistente(logistics::TipoDevolucao::RetornoBonificacao);
        ASSERT_NE(::zelva::F_DevolucaoMercadoriaAssistente, nullptr);
        EXPECT_EQ(&::zelva::F_DevolucaoMercadoriaAssistente->titulo_devolucao, &a->titulo_devolucao);
        a->titulo_devolucao = true;
        TF_Titulo_Receber_Novo lista;
        EXPECT_TRUE(lista.F_Titulo_Receber_Novo_Detalhe->F_DevolucaoMercadoriaAssistente->titulo_devolucao);
        EXPECT_TRUE(::zelva::F_DevolucaoMercadoriaAssistente->titulo_devolucao);
    }
    EXPECT_EQ(::zelva::F_DevolucaoMercadoriaAssistente, nullptr);
    TF_Titulo_Receber_Novo lista;
    EXPECT_FALSE(lista.F_Titulo_Receber_Novo_Detalhe->F_DevolucaoMercadoriaAssistente->titulo_devolucao);
}

}  // namespace
}  // namespace zelva::test
