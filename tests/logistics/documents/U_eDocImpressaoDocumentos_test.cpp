#include "logistics/documents/U_eDocImpressaoDocumentos.h"

#include <QFileInfo>

#include "frame/SqlRoutines.h"
#include "logistics/documents/DocumentosTeste.h"
#include "logistics/documents/PortaImpressaoCte.h"
#include "platform/ui/DataChoices.h"

namespace zelva {
namespace {

// The manager's printouts as the door's stand-in records them: which, with
// which owner, printing or previewing.
class PortaGravada : public PortaImpressaoCte {
public:
    void imprimeCartaFrete(QWidget* gerenciador, bool imprimindo) const override
    {
        chamadas << QStringLiteral("carta %1").arg(imprimindo ? QStringLiteral("impressa") : QStringLiteral("vista"));
        donos.push_back(gerenciador);
    }
    void previewAbastecimentoViagem(QWidget* gerenciador, bool imprimindo) const override
    {
        chamadas << QStringLiteral("abastecimento %1")
                        .arg(imprimindo ? QStringLiteral("impresso") : QStringLiteral("visto"));
        donos.push_back(gerenciador);
    }
    mutable QStringList chamadas;
    mutable std::vector<QWidget*> donos;
};

class ImpressaoDocumentos : public test::DocumentosDemo {
protected:
    void SetUp() override
    {
        DocumentosDemo::SetUp();
        seleciona({8001, 8002});
    }
    void seleciona(std::initializer_list<int> ctes)
    {
        LimpaClausulaIn(TF_eDocImpressaoDocumentos::kChaveSelecionados);
        for (const int id : ctes)
            InsereClausulaIn(TF_eDocImpressaoDocumentos::kChaveSelecionados, id);
    }
    // The screen as the manager opens it, shown.
    std::unique_ptr<TF_eDocImpressaoDocumentos> tela()
    {
        auto t = std::make_unique<TF_eDocImpressaoDocumentos>(&gerenciador);
        t->FormShow();
        return t;
    }
    // The kinds listed, "CO 8001" ... in the list's order.
    static QStringList linhas(TF_eDocImpressaoDocumentos& t)
    {
        QStringList l;
        for (t.ppQ_Reports.First(); !t.ppQ_Reports.Eof(); t.ppQ_Reports.Next())
            l << t.ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString() + u' '
                     + t.ppQ_Reports.FieldByName(QStringLiteral("ID_CTE")).AsString();
        return l;
    }
    // DEMO may use the declaration too.
    void declaracaoParaDemo()
    {
        executa(QStringLiteral("INSERT INTO ZELVA.GRUPO_DOCUMENTO_USUARIO VALUES (2, 'DEMO')"));
    }
    void esperaConcluido()
    {
        responder.expectMessage(QStringLiteral("Processo Concluído!"), mrOk, QStringLiteral(".:: Aviso ::."));
    }

    QDialog gerenciador;
    std::optional<PortaGravada> porta{std::in_place};
};

TEST_F(ImpressaoDocumentos, TicksTheKindsEachSelectedCteHas)
{
    const auto t = tela();
    EXPECT_EQ(t->ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("AB"))
        << "on its first row";
    EXPECT_EQ(linhas(*t), (QStringList{"AB 8001", "CA 8001", "CO 8001", "CO 8002"}));
    EXPECT_TRUE(t->chkContrato->isEnabled() && t->chkContrato->isChecked());
    EXPECT_TRUE(t->chkCartaFrete->isEnabled() && t->chkCartaFrete->isChecked());
    EXPECT_TRUE(t->chkAbastecimento->isEnabled() && t->chkAbastecimento->isChecked());
    EXPECT_FALSE(t->chkDeclaracao->isEnabled()) << "DEMO's groups do not give it the declaration";
    EXPECT_FALSE(t->chkDeclaracao->isChecked());
}

// A declaration is the taker's, of each CT-e that nothing replaced; a CT-e
// whose carrier is one of the companies has neither contract nor letter.
TEST_F(ImpressaoDocumentos, TheListFollowsTheCteAndTheCarrier)
{
    declaracaoParaDemo();
    EXPECT_EQ(linhas(*tela()), (QStringList{"AB 8001", "CA 8001", "CO 8001", "DE 8001", "CO 8002", "DE 8002"}));

    executa(
        QStringLiteral("INSERT INTO ZELVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, TIPO_CTE, "
                       "FORMA_EMISSAO, ID_CTE_SUBSTITUIDO) VALUES (8003, 1, 1203, 'A', 3, 1, 8002)"));
    EXPECT_EQ(linhas(*tela()), (QStringList{"AB 8001", "CA 8001", "CO 8001", "DE 8001", "CO 8002"}));

    executa(
        QStringLiteral("INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, RAZAO_SOCIAL, CNPJ_CPF) "
                       "VALUES (8091, 8091, 'Frota Ipê', 'Frota Ipê', '11.222.333/0001-81')"));
    executa(
        QStringLiteral("INSERT INTO ZELVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL) "
                       "VALUES (8091, 8091, 'Frota Ipê')"));
    executa(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = 8091 WHERE ID_CTE = 8001"));
    EXPECT_EQ(linhas(*tela()), (QStringList{"AB 8001", "DE 8001", "CO 8002"}));
}

// Each contract row runs the model on its own CT-e under key 17, and every
// copy of the run is kept: the preview shows them all at its end, the
// first named by the model's file, "-" and the first CT-e's id.
TEST_F(ImpressaoDocumentos, EachContractRowMergesItsOwnCteAndEveryCopyIsKept)
{
    const auto t = tela();
    t->chkCartaFrete->setChecked(false);
    t->chkAbastecimento->setChecked(false);
    esperaConcluido();
    t->B_VisualizaClick(t->B_Visualiza);
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(QFileInfo(desktop.opened[0]).fileName().startsWith(QStringLiteral("contrato-8001")))
        << desktop.opened[0].toStdString();
    EXPECT_TRUE(test::paragrafos(desktop.opened[0]).value(2).endsWith(QStringLiteral("(CT-e nº 1201)")));
    EXPECT_TRUE(test::paragrafos(desktop.opened[1]).value(2).endsWith(QStringLiteral("(CT-e nº 1202)")));
    EXPECT_EQ(test::paragrafos(desktop.opened[1]).value(3).left(27), QStringLiteral("Valor do frete: R$ 1875,4, "));
    EXPECT_EQ(lista(TF_eDocImpressaoDocumentos::kChaveDocumentado), QStringList{"8002"}) << "the last CT-e documented";
    EXPECT_EQ(t->cont, 2);
}

// Printing sends one copy per contract or declaration row to the current
// printer, once each, and then the freight letter and the fuelling of the
// manager, printing.
TEST_F(ImpressaoDocumentos, PrintingSendsEachRowsCopyOnceAndThenTheManagersPrintouts)
{
    declaracaoParaDemo();
    const auto t = tela();
    esperaConcluido();
    t->B_VisualizaClick(t->B_Imprime);
    QStringList nomes;
    for (const QString& c : spooler.printed)
        nomes << QFileInfo(c).fileName();
    EXPECT_EQ(nomes, (QStringList{"contrato-80010.docx", "declaracao-80011.odt", "contrato-80022.docx",
                                  "declaracao-80023.odt"}));
    for (const PrintRequest& pedido : spooler.requests) {
        EXPECT_TRUE(pedido.queue.isEmpty()) << "the current printer";
        EXPECT_EQ(pedido.copies, 1);
    }
    EXPECT_EQ(porta->chamadas, (QStringList{"carta impressa", "abastecimento impresso"}));
    EXPECT_EQ(porta->donos, (std::vector<QWidget*>{&gerenciador, &gerenciador}));
    EXPECT_TRUE(desktop.opened.isEmpty());
    for (const QString& c : spooler.printed)
        EXPECT_FALSE(QFile::exists(c)) << "the run ended";
}

TEST_F(ImpressaoDocumentos, UntickingTheContractRunsOnlyTheRest)
{
    declaracaoParaDemo();
    const auto t = tela();
    t->chkContrato->setChecked(false);
    esperaConcluido();
    t->B_VisualizaClick(t->B_Visualiza);
    ASSERT_EQ(desktop.opened.size(), 2);
    for (const QString& c : desktop.opened)
        EXPECT_TRUE(QFileInfo(c).fileName().startsWith(QStringLiteral("declaracao-"))) << c.toStdString();
    EXPECT_EQ(test::paragrafos(desktop.opened[1]).value(1).left(36),
              QStringLiteral("Declaramos que o CT-e nº 1202 de Com"));
    EXPECT_EQ(porta->chamadas, (QStringList{"carta vista", "abastecimento visto"}));
}

TEST_F(ImpressaoDocumentos, NothingRunsWithoutAKindOrWithACteNotAuthorised)
{
    const auto t = tela();
    for (TDBCheckBox* caixa : {t->chkContrato, t->chkDeclaracao, t->chkCartaFrete, t->chkAbastecimento})
        caixa->setChecked(false);
    responder.expectMessage(QStringLiteral("É Necessário Informar um Tipo de Documento!"));
    EXPECT_THROW(t->B_VisualizaClick(t->B_Visualiza), EAbort);

    // In contingency a CT-e prints whatever its situation; in normal
    // emission only authorised.
    executa(QStringLiteral("UPDATE ZELVA_FIS.CTE SET SITUACAO = 'P', FORMA_EMISSAO = 2 WHERE ID_CTE = 8001"));
    const auto contingencia = tela();
    contingencia->chkContrato->setChecked(false);
    esperaConcluido();
    contingencia->B_VisualizaClick(contingencia->B_Visualiza);
    EXPECT_EQ(porta->chamadas.size(), 2);

    executa(QStringLiteral("UPDATE ZELVA_FIS.CTE SET FORMA_EMISSAO = 1 WHERE ID_CTE = 8001"));
    const auto pendente = tela();
    responder.expectMessage(QStringLiteral("O CT-e 1201 Não esta com situação Autorizada! Por favor Verifique."));
    EXPECT_THROW(pendente->B_VisualizaClick(pendente->B_Imprime), EAbort);
    EXPECT_EQ(porta->chamadas.size(), 2) << "not even the freight letter";
    EXPECT_TRUE(spooler.printed.isEmpty());
}

// When key 17 cannot take a row's CT-e, that row's model is not run (it
// would merge the CT-e before it); the next row runs, and the run does not
// end as concluded.
TEST_F(ImpressaoDocumentos, ARowWhoseCteCannotBeHandedOverIsSkipped)
{
    tdb.connection().runScript(
        QStringLiteral("CREATE TRIGGER ZELVA.TG_TESTE_CHAVE_17 BEFORE INSERT ON ZELVA.CLAUSULA_IN FOR EACH ROW\n"
                       "BEGIN\n"
                       "  IF :NEW.CHAVE = 17 AND :NEW.NUMERO = 8001 THEN\n"
                       "    RAISE_APPLICATION_ERROR(-20001, 'Chave recusada.');\n"
                       "  END IF;\n"
                       "END;\n"
                       "/\n"));
    const auto t = tela();
    t->chkCartaFrete->setChecked(false);
    t->chkAbastecimento->setChecked(false);
    responder.expectMessage(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"), mrOk,
                            QStringLiteral(".:: Advertência ::."));
    t->B_VisualizaClick(t->B_Visualiza);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(test::paragrafos(desktop.opened[0]).value(2).endsWith(QStringLiteral("(CT-e nº 1202)")));
}

// Until the managers open the door, the user hears that the freight
// letter is not there yet, and the run is not concluded.
TEST_F(ImpressaoDocumentos, WithoutTheManagersDoorTheUserIsTold)
{
    porta.reset();
    ASSERT_EQ(PortaImpressaoCte::current(), nullptr);
    const auto t = tela();
    t->chkContrato->setChecked(false);
    t->chkAbastecimento->setChecked(false);
    responder.expectMessage(
        QStringLiteral("Atenção! A impressão da carta frete ainda não está disponível nesta versão."), mrOk,
        QStringLiteral(".:: Opção Não Disponível ::."));
    t->B_VisualizaClick(t->B_Visualiza);
}

}  // namespace
}  // namespace zelva
