// The item editor's ICMS rules on the demo's notes of November: the
// differential-rate method by ranked rules and the database's base and
// value, the DIEF operations a CFOP offers, the CFOP and ICMS code exits,
// the DIFAL tab, the monophasic fuel ICMS and the relieved ICMS.
#include <memory>

#include <QTabWidget>

#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/NotasEntradaDifal.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// The tests call the form's handlers directly: abre goes from the note list to the detail form and
// its editor, then a test sets fields through item() and runs an exit handler or a calculation.
// Editor and test share the dataset Q_Item_Entrada, so what the editor writes can be read back at
// once. Call abre before item(), since detalhe is empty until then.
class ItemIcmsEditor : public SessaoNotas {
protected:
    // The item editor on the item of the note, in edit, as the modify
    // button opens it.
    TF_NotasEntradaDetalheItem& abre(double nota, double item)
    {
        lista(2);
        // The period has to cover the note, or vaiPara would have no such row in the list to move
        // to.
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(nota);
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing item
        // therefore lets the setup go on with another row, and later failures may just follow from
        // this one.
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {item})) << item;
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        // The editor works on the detail form's own dataset, assigned and put in edit before
        // FormShow so that the form opens on the item and the tests can set fields afterwards.
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        return editor;
    }
    TField& item(const char* nome) { return detalhe->Q_Item_Entrada.FieldByName(QString::fromLatin1(nome)); }
    // Asks the tab control and not the page itself: a page whose tab is not the current one is
    // hidden as a widget even though its tab is there.
    bool abaVisivel(TF_NotasEntradaDetalheItem& e, QWidget* aba)
    {
        return e.PageControl2->isTabVisible(e.PageControl2->indexOf(aba));
    }
    // The detail form was built on *notas, so it is destroyed first, while the session's objects
    // still stand.
    void TearDown() override
    {
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

// The cases lean on single values of this key: natureza 1 for the rule with more keys, CFOP 2102
// against a rule for 2101, and midnight of 20 November for the rule's last day.
ChaveFormaDifal chaveAraucaria()
{
    return {.situacaoTributaria = QStringLiteral("000"),
            .ufOrigem = QStringLiteral("PR"),
            .ufDestino = QStringLiteral("RS"),
            .fornecedor = 3,
            .material = 9001,
            .categoria = 1,
            .natureza = 1,
            .enquadramento = 0,
            .idClassificacaoFiscal = 4819,
            .cfop = 2102,
            .dataEntrada = EncodeDate(2026, 11, 20)};
}

// Follows the order of the lookup: the matching rule with the most keys, the classification's
// exception, the supplier's own method, and at last U. In the demo D comes from a rule and U from
// the exception, except in the first case, where the better ranked rule itself gives U.
TEST_F(ItemIcmsEditor, DifferentialRateMethodByRankedRules)
{
    DifalBanco difal;
    // A rank-7 rule beats the classification's exception.
    EXPECT_EQ(difal.PegaFormaCalculoDifal(chaveAraucaria()), QStringLiteral("D"));

    // Each case changes the demo's rules and puts them back.
    struct Caso {
        const char* nome;
        const char* muda;
        const char* desfaz;
        const char* forma;
    } casos[] = {
        {"a rule with more keys set wins",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET NATUREZA_ESTABELECIMENTO = 1 WHERE ID_PARAMETRO_IMP_ENT_ICMS = "
         "2;",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET NATUREZA_ESTABELECIMENTO = 3 WHERE ID_PARAMETRO_IMP_ENT_ICMS = "
         "2;",
         "U"},
        {"equal ranks: the lowest key",
         "INSERT INTO ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, UF_ORIGEM, UF_DESTINO,\n"
         "       SEQUENCIAL_CATEGORIA_ENTRADA, DIFAL_FORMA_CALCULO) VALUES (0, 'PR', 'RS', 1, 'X');",
         "DELETE FROM ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = 0;", "X"},
        {"entry on the rule's last day",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = TO_DATE('20/11/2026 10:00', 'DD/MM/YYYY HH24:MI');",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = NULL;", "D"},
        {"rule over", "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = TO_DATE('19/11/2026', 'DD/MM/YYYY');",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = NULL;", "U"},
        {"a CFOP of its own", "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_NATUREZA_OPERACAO = 2101;",
         "UPDATE ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_NATUREZA_OPERACAO = 0;", "U"},
        {"no automatic taxes: the exception", "UPDATE ZELVA.CONFIG_ZELVA SET INICIO_IMPOSTO_ENTRADA_AUTO = ' ';",
         "UPDATE ZELVA.CONFIG_ZELVA SET INICIO_IMPOSTO_ENTRADA_AUTO = '01/01/2026';", "U"},
        {"no rule nor exception: the supplier",
         "UPDATE ZELVA.CONFIG_ZELVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL;\n"
         "UPDATE ZELVA_FIS.CLASSIFICACAO_FISCAL SET POSSUI_EXCECAO_REGRA_DIFAL = 0;\n"
         "UPDATE ZELVA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D' WHERE CODIGO_FORNECEDOR = 3;",
         "", "D"},
    };
    // Each change is committed before the lookup and undone after it. EXPECT matters here: a
    // failed case still reaches its undo statement and does not carry its rules into the next one.
    for (const Caso& c : casos) {
        run(QString::fromUtf8(c.muda) + QStringLiteral("\nCOMMIT;\n"));
        EXPECT_EQ(difal.PegaFormaCalculoDifal(chaveAraucaria()), QString::fromLatin1(c.forma)) << c.nome;
        run(QString::fromUtf8(c.desfaz) + QStringLiteral("\nCOMMIT;\n"));
    }
    ChaveFormaDifal semFornecedor = chaveAraucaria();
    semFornecedor.fornecedor = 999;
    semFornecedor.material = 0;
    semFornecedor.ufOrigem = QStringLiteral("SC");
    EXPECT_EQ(difal.PegaFormaCalculoDifal(semFornecedor), QStringLiteral("U"));
}

// The figures are 1000 of merchandise, difference 6, origin rate 12 and internal rate 18. U
// applies the difference to the plain base: 1000 * 6 % = 60. D takes the origin's ICMS out and
// grosses up by the internal rate: (1000 - 120) / 0.82 = 1073.17, then 1073.17 * 18 % - 120 =
// 73.17.
TEST_F(ItemIcmsEditor, DifferenceBaseAndValueInTheDatabase)
{
    DifalBanco difal;
    // The difference is absolute, so the order of the two rates does not matter.
    EXPECT_DOUBLE_EQ(difal.Diferencial(12, 4), 8);
    EXPECT_DOUBLE_EQ(difal.Diferencial(4, 12), 8);
    struct Caso {
        const char* forma;
        // With libera 1 the typed base replaces the merchandise value for U, 800 * 6 % = 48; for D
        // it changes nothing.
        double libera, digitada;
        double base, valor;
    } casos[] = {{"U", 0, 0, 1000, 60},
                 {"U", 1, 800, 800, 48},
                 {"D", 0, 0, 1073.17, 73.17},
                 {"D", 1, 800, 1073.17, 73.17},
                 {"", 0, 0, 1000, 60}};
    for (const Caso& c : casos) {
        // Both start at -1, which no case expects, so a result left unwritten fails. The value
        // comes before the base in the call; both are doubles, so swapping them would still
        // compile.
        double valor = -1, base = -1;
        difal.CalculaBaseEValorDifal(QString::fromLatin1(c.forma), valor, base, 1000, 6, 12, 18, c.libera, c.digitada);
        EXPECT_DOUBLE_EQ(base, c.base) << c.forma << c.libera;
        EXPECT_DOUBLE_EQ(valor, c.valor) << c.forma << c.libera;
    }
    // An internal rate of 100 makes the divisor 1 - 100 / 100 zero, and the database's error
    // reaches the caller as an exception.
    EXPECT_THROW((void)difal.Base(QStringLiteral("D"), 1000, 88, 12, 100, 0, 0), EDatabaseError);
}

// For an entry, an ICMS-ST value above zero leaves just operation 1, while zero leaves the
// operations without it; 2 is offered for FE but not for DE.
TEST_F(ItemIcmsEditor, DiefOperationsByKindAndIcmsSt)
{
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    struct Caso {
        const char *operacao, *tipo;
        double valor;
        QStringList oferecidas;
    } casos[] = {{"E", "DE", 0, {"NULL", "3 - ", "4 - ", "5 - "}},
                 {"E", "DE", 10, {"NULL", "1 - "}},
                 {"E", "FE", 0, {"NULL", "2 - ", "3 - ", "4 - ", "5 - "}},
                 {"E", "FE", 5, {"NULL", "1 - "}},
                 {"E", "EI", 0, {"NULL"}},
                 {"S", "DE", 0, {}}};
    // One editor is reconfigured case after case, so each call also has to drop the rows of the
    // case before.
    for (const Caso& c : casos) {
        editor.configurarDief(QString::fromLatin1(c.operacao), QString::fromLatin1(c.tipo), c.valor);
        QStringList lidas;
        for (editor.qryDief.First(); !editor.qryDief.Eof(); editor.qryDief.Next()) {
            const QString texto = editor.qryDief.FieldByName(QStringLiteral("DESCRITIVO")).AsString();
            // Four characters keep the code and its dash, so the check does not depend on the
            // wording of the description.
            lidas << (texto == QLatin1String("NULL") ? texto : texto.left(4));
        }
        EXPECT_EQ(lidas, c.oferecidas) << c.operacao << c.tipo << c.valor;
        // The import turns the box off, and the S case after it has to turn it on again.
        EXPECT_EQ(editor.lkpcb_Dief->isEnabled(), QLatin1String(c.tipo) != QLatin1String("EI"));
    }
    EXPECT_TRUE(item("OPERACAO_ST_DIEF").IsNull()) << "an import clears the operation";
}

// 1102 is a purchase inside the state and 2102 the same purchase from another one. An accepted
// CFOP brings its description, the DIEF operation and the credits into the item.
TEST_F(ItemIcmsEditor, CfopExitChecksTheKindAndTakesItsCredits)
{
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(1102);
    // The message is announced before the call because it comes up inside the exit handler.
    responder.expectMessage(QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!"));
    EXPECT_THROW(editor.DBEdit22Exit(editor.DBEdit22), EAbort);
    EXPECT_FALSE(abaVisivel(editor, editor.tbDifal)) << "the DIFAL tab follows the CFOP even after a refusal";

    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(2102);
    // Cleared first, so that the 5 read below must have been put there by the exit.
    item("OPERACAO_ST_DIEF").Clear();
    editor.DBEdit22Exit(editor.DBEdit22);
    EXPECT_TRUE(abaVisivel(editor, editor.tbDifal));
    EXPECT_EQ(item("DESCRICAO_NATUREZA_OPERACAO").AsString(),
              QStringLiteral("Compra para comercialização de outro estado"));
    EXPECT_EQ(item("OPERACAO_ST_DIEF").AsInteger(), 5) << "no ICMS-ST: the operation without it";
    EXPECT_EQ(item("CODIGO_TIPO_CREDITO").AsInteger(), 101);

    // A freight note takes any CFOP.
    notas->Q_Nota_Entrada.Edit();
    // The flag is set in the note's edit buffer and not posted; the exit sees it there, so 1102,
    // refused a moment ago, now passes. The Cancel at the end drops it again.
    notas->Q_Nota_Entrada.FieldByName(QStringLiteral("EH_FRETE")).SetAsInteger(1);
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(1102);
    editor.DBEdit22Exit(editor.DBEdit22);
    EXPECT_EQ(item("DESCRICAO_NATUREZA_OPERACAO").AsString(), QStringLiteral("Compra para comercialização"));
    EXPECT_TRUE(item("CREDITA_PIS").AsInteger() == 1 && item("CREDITA_COFINS").AsInteger() == 1)
        << "1102 has PIS and COFINS observations";
    notas->Q_Nota_Entrada.Cancel();
}

TEST_F(ItemIcmsEditor, IcmsCodeExitGuardsMonophasicCodes)
{
    TF_NotasEntradaDetalheItem& editor = abre(6302, 6311);
    EXPECT_TRUE(editor.V_TributacaoMonofasica);
    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("015"));
    responder.expectMessage(QStringLiteral(
        "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!."));
    EXPECT_THROW(editor.DBEdit23Exit(editor.DBEdit23), EAbort);

    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("053"));
    editor.DBEdit23Exit(editor.DBEdit23);
    EXPECT_EQ(item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(),
              QStringLiteral("Tributação monofásica sobre combustíveis com recolhimento diferido"));
    EXPECT_DOUBLE_EQ(item("ICMS").AsFloat(), 1.5) << "the ad rem rate of the fuel table";
    EXPECT_DOUBLE_EQ(item("BASE_CALCULO_ICMS").AsFloat(), 1000);
    // The rate is an amount per unit and not a percentage: 1000 * 1.5 = 1500. The label's new text
    // goes with that.
    EXPECT_DOUBLE_EQ(item("VICMSMONOOP").AsFloat(), 1500);
    EXPECT_EQ(editor.lblAliquotaIcms->text(), QStringLiteral("Valor ad rem"));
}

TEST_F(ItemIcmsEditor, OrdinaryItemCannotTakeAMonophasicCode)
{
    // The ordinary code is stored before the editor opens, so that 060 is the item's starting code
    // and 061 the change the exit has to judge.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '060' WHERE ID_ITEM_ENTRADA = 6301;\n"
        "COMMIT;\n"));
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    item("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(QStringLiteral("061"));
    responder.expectMessage(QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
        "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
        "mesmo tipo."));
    EXPECT_THROW(editor.DBEdit23Exit(editor.DBEdit23), EAbort);
}

// The three rounds run on one item, each starting from what the last one left. A No or a refused
// rate has to leave the figures of the first round in the fields.
TEST_F(ItemIcmsEditor, DifalTabSplitsTheDifferenceAndAsksBeforeRecomputing)
{
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    EXPECT_TRUE(abaVisivel(editor, editor.tbDifal));
    item("DIFAL_PERCENTUAL_PARTILHA").SetAsFloat(60);
    responder.expectMessage(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                            mrYes);
    editor.btnCalculoDifalClick();
    // Base: 1000 less 12 % is 880, and 880 / (1 - 0.18 - 0.02) = 1100. ICMS: 1100 * 20 % - 120 =
    // 100, less the fund of 20 leaves 80, which the share of 60 splits into 48 and 32.
    EXPECT_DOUBLE_EQ(item("DIFAL_BASE_ICMS_DESTINO").AsFloat(), 1100);
    EXPECT_DOUBLE_EQ(item("DIFAL_VALOR_ICMS_DESTINO").AsFloat(), 48);
    EXPECT_DOUBLE_EQ(item("DIFAL_VALOR_ICMS_INICIO").AsFloat(), 32);
    EXPECT_DOUBLE_EQ(item("DIFAL_VALOR_COMBATE_POBREZA").AsFloat(), 20);
    EXPECT_EQ(item("FORMA_CALCULO_DIFAL").AsString(), QStringLiteral("D"));

    // No keeps the values.
    item("DIFAL_PERCENTUAL_PARTILHA").SetAsFloat(100);
    responder.expectMessage(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                            mrNo);
    editor.btnCalculoDifalClick();
    // A share of 100 would have turned 48 into 80, so this shows that nothing was computed after
    // the No.
    EXPECT_DOUBLE_EQ(item("DIFAL_VALOR_ICMS_DESTINO").AsFloat(), 48);

    // A destination rate the double base cannot divide by is refused, the values left.
    item("DIFAL_ALIQUOTA_ICMS_DESTINO").SetAsFloat(100);
    responder.expectMessage(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                            mrYes);
    // Second message of the same click: the question is answered Yes first, and the rate is
    // refused after it.
    responder.expectMessage(QStringLiteral(
        "Atenção! A Alíquota UF Término deve ser menor que 100% para a Base Dupla. Por favor verifique!"));
    EXPECT_THROW(editor.btnCalculoDifalClick(), EAbort);
    EXPECT_DOUBLE_EQ(item("DIFAL_VALOR_ICMS_DESTINO").AsFloat(), 48);
    EXPECT_DOUBLE_EQ(item("DIFAL_BASE_ICMS_DESTINO").AsFloat(), 1100);
}

TEST_F(ItemIcmsEditor, IcmsBaseExitRecomputesTheDifferentialRate)
{
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    // The previous base is set by hand, because the exit is called directly and the box is not
    // entered first.
    editor.base_Old = 1000;
    item("BASE_CALCULO_ICMS").SetAsFloat(2000);
    editor.DBEdit4Exit(editor.DBEdit4);
    // By method D: (2000 - 240) / 0.82 = 2146.34, and 2146.34 * 18 % - 240 = 146.34.
    EXPECT_DOUBLE_EQ(item("BASE_DIFERENCIAL_ALIQUOTA").AsFloat(), 2146.34);
    EXPECT_DOUBLE_EQ(item("VALOR_DIFERENCIAL_ALIQUOTA").AsFloat(), 146.34);

    // The origin rate's exit keeps the difference.
    editor.aliq_estado_origem_old = 12;
    item("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(7);
    editor.Edt_AliquotaEstadoOrigemExit(editor.Edt_AliquotaEstadoOrigem);
    // The internal rate less the new origin rate: 18 - 7 = 11.
    EXPECT_DOUBLE_EQ(item("DIFERENCIAL_ALIQUOTA").AsFloat(), 11);
}

TEST_F(ItemIcmsEditor, FuelItemShowsItsTabAndRecomputesItsRetention)
{
    TF_NotasEntradaDetalheItem& editor = abre(6302, 6312);
    EXPECT_TRUE(abaVisivel(editor, editor.TbS_TributacaoMonofasica));
    EXPECT_FALSE(abaVisivel(editor, editor.tbDifal));
    EXPECT_TRUE(editor.Edt_adRemICMSReten->isEnabled()) << "015 takes the retention's ad rem rate";
    EXPECT_FALSE(editor.Edt_adRemICMSRet->isEnabled());

    item("QUANTIDADE_UND").SetAsFloat(2000);
    editor.CalculaIcmsMonofasico();
    // A blend of 27 % splits 2000 into 1460 for the own operation and 540 for the retention, and
    // 540 * 1.5 = 810.
    EXPECT_DOUBLE_EQ(item("BASE_CALCULO_ICMS").AsFloat(), 1460);
    EXPECT_DOUBLE_EQ(item("QBCMONORETEN").AsFloat(), 540);
    EXPECT_DOUBLE_EQ(item("VICMSMONORETEN").AsFloat(), 810);

    // A destination share of 2 on a blended fuel of the list scales the
    // retention by 2 %, not by 2.
    editor.PercentualDestino_Old = 0;
    item("PERCENTUAL_DESTINO").SetAsFloat(2);
    editor.Edt_PercentualDestinoExit(editor.Edt_PercentualDestino);
    // 810 * 2 % = 16.2, where a plain factor of 2 would give 1620.
    EXPECT_DOUBLE_EQ(item("VICMSMONORETEN").AsFloat(), 16.2);
}

TEST_F(ItemIcmsEditor, RelievedIcmsRateOfAHundredIsRefusedWithTheValuesLeft)
{
    // Sets a method, a company that requires the benefit and a code with a resolution, which the
    // item then carries. It runs before abre so that the editor opens on these settings.
    run(QStringLiteral(
        "UPDATE ZELVA.CONFIG_ZELVA SET CALCULO_FATURAMENTO = 'METODO_E';\n"
        "UPDATE ZELVA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1 WHERE CODIGO_EMPRESA = 2;\n"
        "UPDATE ZELVA_FIS.SITUACAO_TRIBUTARIA SET POSSUI_RESOLUCAO_ICMS_SEFAZ = 1\n"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = '040';\n"
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '040' WHERE ID_ITEM_ENTRADA = 6301;\n"
        "COMMIT;\n"));
    TF_NotasEntradaDetalheItem& editor = abre(6301, 6301);
    editor.V_Codigo_TipoTributacao = 2;
    item("ALIQUOTA_DESONERACAO").SetAsFloat(12);
    editor.CalculaDesoneracaoIcms();
    // 1000 / 0.88 * 0.12: the tax is worked on the value with the ICMS put back in. The result is
    // kept beyond the cents, hence the tolerance.
    EXPECT_NEAR(item("VALOR_DESONERACAO").AsFloat(), 136.363636, 1e-6);
    EXPECT_EQ(item("MOTIVO_DESONERACAO_ICMS").AsInteger(), 9);
    EXPECT_EQ(item("COD_AJUSTE_ICMS_DESONERADO").AsString(), QStringLiteral("RS10000001"));

    item("ALIQUOTA_DESONERACAO").SetAsFloat(100);
    responder.expectMessage(
        QStringLiteral("Atenção! A Alíquota de Desoneração deve ser menor que 100%. Por favor verifique!"));
    EXPECT_THROW(editor.CalculaDesoneracaoIcms(), EAbort);
    // Still the figure of the 12 % rate: the refusal comes before the value is written.
    EXPECT_NEAR(item("VALOR_DESONERACAO").AsFloat(), 136.363636, 1e-6);
}

}  // namespace
}  // namespace zelva::test
