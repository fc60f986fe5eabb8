// The item editor's tax field edits on the demo's item 6201 (note 6201,
// November: goods 1000,00, IPI 10 % of 100,00, ICMS 12 % on 1000,00, codes
// 000, 00 and 50): the values kept on entry, the exits that unlock and
// recompute, the box quantity, the IPI code, the ICMS-ST value and format,
// the IVA tab and the remittance-note panel.
#include <functional>
#include <memory>

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

class ItemCampos : public SessaoNotas {
protected:
    explicit ItemCampos(const QString& script = QString()) : SessaoNotas(script) {}

    // The item editor on item 6201, in edit, as the modify button opens it.
    TF_NotasEntradaDetalheItem& abre(double vRealizaApontamentoRetornoNotaRemessa = 0)
    {
        detalhe.reset();
        lista(2);
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(6201);
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6201}));
        detalhe->vRealizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa;
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        return editor;
    }
    TField& item(const char* nome) { return detalhe->Q_Item_Entrada.FieldByName(QString::fromLatin1(nome)); }
    double numero(const char* nome) { return item(nome).AsFloat(); }
    // The focus coming into the edit, as the user's Tab brings it.
    static void entra(QWidget* edit)
    {
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &foco);
    }
    void TearDown() override
    {
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

TEST_F(ItemCampos, EnteringTheNcmEditCapturesTheCfop)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    item("NCM_ITEM").SetAsString(QStringLiteral("02011000"));
    editor.Cfop_Old.clear();
    entra(editor.DBEdit24);
    EXPECT_EQ(editor.Cfop_Old, QStringLiteral("1102"));

    // The other edits keep the value of their own column.
    item("IPI").SetAsFloat(7);
    entra(editor.DBEdit21);
    EXPECT_DOUBLE_EQ(editor.aliq_IPI_Old, 7);
    entra(editor.DBEdit38);
    EXPECT_EQ(editor.sitTribIPIOld, QStringLiteral("00"));
    item("QUANTIDADE_CAIXA").Clear();
    entra(editor.DBEdit19);
    EXPECT_DOUBLE_EQ(editor.qtde_caixas_Old, 0);
}

// Boxes from none to some are the first count: nothing is unlocked nor
// recomputed, a typed value and a base that holds a value stay. A count
// that was there and changes unlocks the values and recomputes them.
TEST_F(ItemCampos, BoxQuantityFromNoneRecomputesNothing)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    editor.chkLiberadoICMS->click();
    item("VALOR_ICMS_NFE").SetAsFloat(99);
    item("BASE_CALCULO_ICMS").SetAsFloat(900);
    item("BASE_CALCULO_IPI").SetAsFloat(950);
    item("QUANTIDADE_CAIXA").Clear();

    entra(editor.DBEdit19);
    item("QUANTIDADE_CAIXA").SetAsInteger(7);
    editor.DBEdit19Exit(editor.DBEdit19);
    EXPECT_TRUE(editor.chkLiberadoICMS->isChecked());
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 99);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 900);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_IPI"), 950);

    entra(editor.DBEdit19);
    item("QUANTIDADE_CAIXA").SetAsInteger(9);
    editor.DBEdit19Exit(editor.DBEdit19);
    EXPECT_FALSE(editor.chkLiberadoICMS->isChecked());
    EXPECT_EQ(item("LIBERADO_VALOR_ICMS_NFE").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 1000);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 120);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_IPI"), 1000);
    EXPECT_DOUBLE_EQ(numero("VALOR_IPI_NFE"), 100);
}

// Each exit of the table: leaving it unchanged recomputes only what its
// switches ask, so a value taken over by its box stays; a change unlocks
// the box first and recomputes the value.
TEST_F(ItemCampos, SimpleExitsUnlockOnChangeAndRecomputeByTheirSwitches)
{
    struct Caso {
        const char* nome;
        TDBEdit* TF_NotasEntradaDetalheItem::*edit;
        TDBCheckBox* TF_NotasEntradaDetalheItem::*caixa;
        const char* cst;  // the ICMS code
        const char* coluna;
        std::optional<double> novo;  // none: left as it was
        const char* valor;           // the value the box guards
        double digitado;             // typed by hand under the ticked box
        double esperado;
        bool caixaMarcada;
    } casos[] = {
        {"ICMS rate unchanged", &TF_NotasEntradaDetalheItem::DBEdit18, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "000", "ICMS", std::nullopt, "VALOR_ICMS_NFE", 99, 99, true},
        {"ICMS rate 12 to 18", &TF_NotasEntradaDetalheItem::DBEdit18, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "000", "ICMS", 18, "VALOR_ICMS_NFE", 99, 180, false},
        // On a reducing code the reduction is taken on the total, IPI
        // included: 1000 - 10 % of 1100.
        {"reduction 0 to 10", &TF_NotasEntradaDetalheItem::DBEdit20, &TF_NotasEntradaDetalheItem::chkLiberadoICMS,
         "020", "REDUCAO_ICMS", 10, "VALOR_ICMS_NFE", 99, 106.8, false},
        {"IPI rate unchanged", &TF_NotasEntradaDetalheItem::DBEdit21, &TF_NotasEntradaDetalheItem::chkLiberadoIPI,
         "000", "IPI", std::nullopt, "VALOR_IPI_NFE", 77, 77, true},
        {"IPI rate 10 to 5", &TF_NotasEntradaDetalheItem::DBEdit21, &TF_NotasEntradaDetalheItem::chkLiberadoIPI, "000",
         "IPI", 5, "VALOR_IPI_NFE", 77, 50, false},
        {"IPI base 1000 to 800", &TF_NotasEntradaDetalheItem::DBEdit47, &TF_NotasEntradaDetalheItem::chkLiberadoIPI,
         "000", "BASE_CALCULO_IPI", 800, "VALOR_IPI_NFE", 77, 80, false},
        {"ISS base 1000 to 400", &TF_NotasEntradaDetalheItem::DBEdit58, &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         "000", "BASE_CALCULO_ISS", 400, "VALOR_ISS", 33, 20, false},
        {"ISS rate 5 to 2", &TF_NotasEntradaDetalheItem::DBEdit59, &TF_NotasEntradaDetalheItem::chkLiberadoISS, "000",
         "ALIQUOTA_ISS", 2, "VALOR_ISS", 33, 20, false},
        {"ISS rate unchanged", &TF_NotasEntradaDetalheItem::DBEdit59, &TF_NotasEntradaDetalheItem::chkLiberadoISS,
         "000", "ALIQUOTA_ISS", std::nullopt, "VALOR_ISS", 33, 33, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_NotasEntradaDetalheItem& editor = abre();
        item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QString::fromLatin1(c.cst));
        item("BASE_CALCULO_ISS").SetAsFloat(1000);
        item("ALIQUOTA_ISS").SetAsFloat(5);
        (editor.*c.caixa)->click();
        ASSERT_TRUE((editor.*c.caixa)->isChecked());
        item(c.valor).SetAsFloat(c.digitado);
        TDBEdit* edit = editor.*c.edit;
        entra(edit);
        if (c.novo)
            item(c.coluna).SetAsFloat(*c.novo);
        editor.CampoTributoExit(edit);
        EXPECT_NEAR(numero(c.valor), c.esperado, 1e-9);
        EXPECT_EQ((editor.*c.caixa)->isChecked(), c.caixaMarcada);
    }
}

TEST_F(ItemCampos, IpiCodeOfAnotherTaxTypeRecomputesTheBaseThoughTheBoxWasTicked)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada com recuperação de crédito"));
    editor.chkLiberadoIPI->click();
    item("VALOR_IPI_NFE").SetAsFloat(77);
    entra(editor.DBEdit38);
    item("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("03"));
    editor.DBEdit38Exit(editor.DBEdit38);
    EXPECT_FALSE(editor.chkLiberadoIPI->isChecked());
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada não tributada"));
    // Not taxed: no rate, the base carries the goods and the IPI typed in the panel.
    EXPECT_DOUBLE_EQ(numero("IPI"), 0);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_IPI"), 1100);
    EXPECT_DOUBLE_EQ(numero("VALOR_IPI_NFE"), 0);
}

TEST_F(ItemCampos, IpiCodeRefusedOrEmptyStopsTheExit)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    editor.PageControl2->setCurrentWidget(editor.TabSheet3);
    entra(editor.DBEdit38);
    item("SITUACAO_TRIBUTARIA_IPI").SetAsString(QStringLiteral("50"));
    // The code changed: the unlocked box's own check tells it first, then
    // the exit's.
    for (int vez = 0; vez < 2; ++vez)
        responder.expectMessage(QStringLiteral(
            "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
    EXPECT_THROW(editor.DBEdit38Exit(editor.DBEdit38), EAbort);
    EXPECT_EQ(editor.PageControl2->currentWidget(), editor.TabSheet5);
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada com recuperação de crédito"));

    // Empty: the description goes, without a word.
    item("SITUACAO_TRIBUTARIA_IPI").Clear();
    EXPECT_THROW(editor.DBEdit38Exit(editor.DBEdit38), EAbort);
    EXPECT_TRUE(item("DESCRICAO_SITUACAO_IPI").IsNull());
}

TEST_F(ItemCampos, IpiSearchOffersTheEntryCodesAndRunsTheExit)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    int linhas = 0;
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& dialogo) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(dialogo);
        linhas = pesquisa.DBGrid1->model()->rowCount();
        pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(1, 0));
        pesquisa.DBGrid1DblClick();
        return TModalResult(pesquisa.result());
    });
    editor.SpeedButton11Click();
    EXPECT_EQ(linhas, 2);  // "00" and "03", by their descriptions; "50" is of exits
    EXPECT_EQ(item("SITUACAO_TRIBUTARIA_IPI").AsString(), QStringLiteral("03"));
    EXPECT_EQ(item("DESCRICAO_SITUACAO_IPI").AsString(), QStringLiteral("Entrada não tributada"));
}

// The ICMS code's searches of the ICMS and the IVA tabs: a word that finds
// one code chooses it, and the tab's exit runs.
TEST_F(ItemCampos, IcmsCodeSearchesChooseTheCodeAndRunTheExit)
{
    const std::pair<const char*, void (TF_NotasEntradaDetalheItem::*)()> buscas[] = {
        {"ICMS", &TF_NotasEntradaDetalheItem::b_STributariaClick}, {"IVA", &TF_NotasEntradaDetalheItem::B_RubroClick}};
    for (const auto& [aba, busca] : buscas) {
        SCOPED_TRACE(aba);
        TF_NotasEntradaDetalheItem& editor = abre();
        responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog& dialogo) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(dialogo);
            pesquisa.Word_Search->setText(QStringLiteral("Com redução"));
            pesquisa.B_LocalizaClick();
            return TModalResult(pesquisa.result());
        });
        (editor.*busca)();
        EXPECT_EQ(item("CODIGO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("020"));
        EXPECT_EQ(item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Com redução de base de cálculo"));
    }
}

// The CFOP search lists the CFOPs of the note's states (another state's
// here) and gives the chosen code to the CFOP exit.
TEST_F(ItemCampos, CfopSearchChoosesTheCodeAndRunsTheExit)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog& dialogo) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(dialogo);
        pesquisa.Word_Search->setText(QStringLiteral("Compra"));
        pesquisa.B_LocalizaClick();
        return TModalResult(pesquisa.result());
    });
    editor.b_cfopClick();
    EXPECT_EQ(item("CODIGO_NATUREZA_OPERACAO").AsString(), QStringLiteral("2102"));
    EXPECT_EQ(item("DESCRICAO_NATUREZA_OPERACAO").AsString(),
              QStringLiteral("Compra para comercialização de outro estado"));
}

TEST_F(ItemCampos, RetainedFormatCarriesTheRetainedValueAndSettlesItsEdits)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_EQ(editor.DBLCBFormatoICMSST->count(), 3);
    EXPECT_EQ(editor.DBLCBFormatoICMSST->itemText(0), QString());
    EXPECT_EQ(editor.DBLCBFormatoICMSST->itemText(2),
              QStringLiteral("ICMS/ST Apurado no Momento da Entrada no Estabelecimento"));

    // An interstate CFOP, as the note's states ask: the value's exit runs
    // the CFOP's.
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(2102);
    editor.Cfop_Old = QStringLiteral("2102");
    item("VALOR_ICMS_ST_RETIDO").SetAsFloat(36);
    editor.DbEdtValorAproveitamentoICMSSTExit(editor.DbEdtValorSemAproveitamentoICMSST);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_ST"), 0);  // no format: the value stays

    editor.DBLCBFormatoICMSST->setCurrentIndex(2);
    emit editor.DBLCBFormatoICMSST->activated(2);
    EXPECT_EQ(item("FORMATO_ICMS_ST_RETIDO").AsInteger(), 2);
    EXPECT_TRUE(editor.DBEditBaseIcmsStRetido->isEnabled());
    EXPECT_EQ(editor.DbEdtValorSemAproveitamentoICMSST->DataField(), QStringLiteral("VALOR_ICMS_ST_RETIDO"));
    editor.DbEdtValorAproveitamentoICMSSTExit(editor.DbEdtValorSemAproveitamentoICMSST);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_ST"), 36);

    editor.DBLCBFormatoICMSST->setCurrentIndex(0);
    emit editor.DBLCBFormatoICMSST->activated(0);
    EXPECT_TRUE(item("FORMATO_ICMS_ST_RETIDO").IsNull());
    EXPECT_FALSE(editor.DBEditBaseIcmsStRetido->isEnabled());
    EXPECT_EQ(editor.DbEdtValorSemAproveitamentoICMSST->DataField(), QStringLiteral("VALOR_ICMS_ST"));
}

TEST_F(ItemCampos, DifferentialCreditBoxWritesItsColumn)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    ASSERT_EQ(item("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), 0);
    editor.cbxDifAliquota->click();
    EXPECT_EQ(item("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), 1);
    editor.cbxDifAliquota->click();
    EXPECT_EQ(item("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), 0);
}

TEST_F(ItemCampos, RemittancePanelStandsBeforeTheSuppliersCodeOnlyWhenAsked)
{
    const auto coluna = [](TF_NotasEntradaDetalheItem& e, QWidget* w) {
        auto* grade = qobject_cast<QGridLayout*>(e.GroupBox3->layout());
        int linha = 0, col = -1, linhas = 0, colunas = 0;
        const int i = grade->indexOf(w);
        if (i >= 0)
            grade->getItemPosition(i, &linha, &col, &linhas, &colunas);
        return col;
    };
    TF_NotasEntradaDetalheItem& semRemessa = abre(0);
    EXPECT_FALSE(semRemessa.pnlNotaSaida->isVisibleTo(&semRemessa));
    EXPECT_EQ(coluna(semRemessa, semRemessa.pnlCodigoFabricante), 1);

    TF_NotasEntradaDetalheItem& comRemessa = abre(1);
    EXPECT_TRUE(comRemessa.pnlNotaSaida->isVisibleTo(&comRemessa));
    EXPECT_EQ(coluna(comRemessa, comRemessa.pnlNotaSaida), 1);
    EXPECT_EQ(coluna(comRemessa, comRemessa.pnlCodigoFabricante), 3);
}

class ItemCamposIva : public ItemCampos {
protected:
    ItemCamposIva() : ItemCampos(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_PAIS_EMPRESA = 5860;\n")) {}
};

TEST_F(ItemCamposIva, IvaTabShowsTheIcmsColumnsAndRecomputesThem)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    EXPECT_EQ(editor.PageControl2->currentWidget(), editor.TabIVA);
    EXPECT_FALSE(editor.PageControl2->isTabVisible(editor.PageControl2->indexOf(editor.TabSheet3)));
    EXPECT_FALSE(editor.cbIcms->isVisibleTo(&editor));
    EXPECT_FALSE(editor.cbxDifAliquota->isVisibleTo(&editor));

    // The same code again recomputes nothing.
    item("BASE_CALCULO_ICMS").SetAsFloat(500);
    item("VALOR_ICMS_NFE").SetAsFloat(60);
    entra(editor.DBEditRubro);
    editor.DBEditRubroExit(editor.DBEditRubro);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 500);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 60);

    // Another code recomputes base and value and names the code.
    entra(editor.DBEditRubro);
    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("020"));
    editor.DBEditRubroExit(editor.DBEditRubro);
    EXPECT_EQ(item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("Com redução de base de cálculo"));
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 1000);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 120);

    // A new rate recomputes base and value; a new base the value alone.
    item("BASE_CALCULO_ICMS").SetAsFloat(800);
    entra(editor.DBEditAliquotaIVA);
    item("ICMS").SetAsFloat(18);
    editor.DBEditAliquotaIVAExit(editor.DBEditAliquotaIVA);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 1000);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 180);
    entra(editor.DBEditBaseIVA);
    item("BASE_CALCULO_ICMS").SetAsFloat(800);
    editor.DBEditBaseIVAExit(editor.DBEditBaseIVA);
    EXPECT_DOUBLE_EQ(numero("BASE_CALCULO_ICMS"), 800);
    EXPECT_DOUBLE_EQ(numero("VALOR_ICMS_NFE"), 144);
}

TEST_F(ItemCamposIva, AnUnknownOrEmptyRubroIsRefusedOnItsTab)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    for (const char* rubro : {"999", ""}) {
        SCOPED_TRACE(rubro);
        editor.PageControl2->setCurrentWidget(editor.TabIVA);
        item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QString::fromLatin1(rubro));
        responder.expectMessage(
            QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        EXPECT_THROW(editor.DBEditRubroExit(editor.DBEditRubro), EAbort);
        EXPECT_EQ(editor.PageControl2->currentWidget(), editor.TabIVA);
    }
}

TEST_F(ItemCamposIva, ArticleAndBoxOfTheForeignTaxAreStoredWithTheItem)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    item("IVA_INCISO").SetAsString(QStringLiteral("b"));
    item("IVA_CAIXA").SetAsString(QStringLiteral("12"));
    editor.B_GravaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT IVA_INCISO || '|' || IVA_CAIXA FROM ZELVA_MAT.ITEM_ENTRADA"
                                   " WHERE ID_ITEM_ENTRADA = 6201")),
              QStringLiteral("b|12"));
}

}  // namespace
}  // namespace zelva::test
