// The PIS/COFINS rates an entry code brings to an item: the fiscal
// classification's rates by the supplier's kind of person, the code's
// defaults by the company's regime, and the credit boxes.
#include "purchasing/NotasEntradaItemPisCofins.h"

#include <memory>

#include "platform/ui/DataChoices.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// A classification stored without dots, its rates for CFOP 1101 and code
// '50' apart for companies and natural persons; three suppliers, a
// company, a natural person and a foreign one; code '50' with its default
// rates, and '73', taxed without average-cost credit; company 2 under the
// cumulative regime.
const char* const kClassificacoes = R"(
INSERT INTO ZELVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (91101, 'Compra para industrialização');
INSERT INTO ZELVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (91102, 'Compra para comercialização');
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, DESCRICAO) VALUES (9701, '02011000', 'Carcaças bovinas');
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL_PC (ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
    VALUES (9701, 91101, '50', 1.1, 5.06);
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA (ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
    VALUES (9701, 91101, '50', 0.5775, 2.66);
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA) VALUES (97001, 'Frigorífico Serrano', 'J');
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA) VALUES (97002, 'Osmar Teixeira', 'F');
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA) VALUES (97003, 'Estancia del Plata', 'E');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (97001, 'Frigorífico Serrano', 97001);
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (97002, 'Osmar Teixeira', 97002);
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (97003, 'Estancia del Plata', 97003);
UPDATE ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET INCIDE_CUSTO_MEDIO = 1, ALIQ_PIS_NAO_CUMULATIVO = 1.65,
       ALIQ_PIS_CUMULATIVO = 0.65, ALIQ_COFINS_NAO_CUMULATIVO = 7.6, ALIQ_COFINS_CUMULATIVO = 3,
       DEDUZ_ICMS_BASE_PIS = 1, DEDUZ_ICMS_BASE_COFINS = 1, DEDUZ_FECP_BASE_PIS = NULL
 WHERE CODIGO_SITUACAO_PIS_COFINS = '50';
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO,
       INCIDE_CUSTO_MEDIO, ALIQ_PIS_NAO_CUMULATIVO, ALIQ_COFINS_NAO_CUMULATIVO, POSSUI_EXCECAO_BASE_PIS_COFINS)
    VALUES ('73', 'Operação de Aquisição a Alíquota Zero', 'E', 1, 0, 0, 0, 1);
UPDATE ZELVA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = 2 WHERE CODIGO_EMPRESA = 2;
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL_PC (ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
    SELECT 9701, CODIGO_NATUREZA_OPERACAO, '50', 1.1, 5.06 FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 6301
       AND CODIGO_NATUREZA_OPERACAO <> 91101;
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA (ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
    SELECT 9701, CODIGO_NATUREZA_OPERACAO, '50', 0.5775, 2.66 FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 6301
       AND CODIGO_NATUREZA_OPERACAO <> 91101;
)";

class ItemPisCofins : public SessaoNotas {
protected:
    // The script carries accented letters, as in 'industrialização', so it is decoded as UTF-8;
    // fromLatin1, which serves for the plain ASCII names elsewhere in the class, would garble
    // them.
    ItemPisCofins() : SessaoNotas(QString::fromUtf8(kClassificacoes)) {}

    // The item editor on a November item, in edit, as the modify button
    // opens it.
    TF_NotasEntradaDetalheItem& abre()
    {
        lista(2);
        // Order matters here: the November range is in the edits before b_executaClick, and the
        // detail form is built only once the list has been moved to 6301.
        notas->edtDataInicial->SetValue(EncodeDate(2026, 11, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 11, 30));
        notas->b_executaClick();
        vaiPara(6301);
        detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*notas);
        detalhe->AbreItens();
        // EXPECT and not ASSERT, because the ASSERT_ macros need a void function and abre()
        // returns a reference. A missed Locate is therefore reported but does not stop the lines
        // below.
        EXPECT_TRUE(detalhe->Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6301}));
        TF_NotasEntradaDetalheItem& editor = *detalhe->ItemEditor;
        // The editor gets the address of detalhe's own query, so it is usable only while detalhe
        // lives. Edit() precedes FormShow() so that the form is shown over a row already being
        // edited.
        editor.MainTable = &detalhe->Q_Item_Entrada;
        detalhe->Q_Item_Entrada.Edit();
        editor.FormShow();
        return editor;
    }
    TField& item(const char* nome) { return detalhe->Q_Item_Entrada.FieldByName(QString::fromLatin1(nome)); }
    void TearDown() override
    {
        // detalhe was built on *notas, so it goes before the base class tears its session down;
        // left to the member's destructor, it would go only after TearDown() had run.
        detalhe.reset();
        SessaoNotas::TearDown();
    }
    std::unique_ptr<TF_NotasEntradaDetalhe> detalhe;
};

// Inputs first, then the expected parts of the rule. An empty optional means that the rule leaves
// that part of the item alone, which is not the same as false or 0.0. Rows are filled by position,
// so the order of the members counts.
struct CasoPisCofins {
    const char* nome;
    const char* cst;
    bool mudou;
    const char* ncm;
    double fornecedor, cfop;
    int empresa;
    std::optional<bool> credita;
    std::optional<double> pis, cofins;
    std::optional<FlagsPisCofins> flags;
};

TEST_F(ItemPisCofins, RatesComeFromTheClassificationElseFromTheCodeByTheRegime)
{
    // The two 1s are the DEDUZ_ICMS columns the script sets for '50', and the NULL it writes to
    // DEDUZ_FECP_BASE_PIS is expected as a plain 0. The first flag is the exception, which is 1
    // for '73'.
    const FlagsPisCofins flags50{0, 1, 1, 0, 0};
    // Classification 9701 has rates of '50' for CFOP 91101, so supplier 97001 gets 1.1 and 5.06,
    // without flags. For 91102 there are none and the code's defaults come with their flags: 1.65
    // and 7.6. Company 2 gets 0.65 and 3 as its defaults. An unchanged code returns nothing at all
    // where the classification has rates, yet still returns credit and flags where only the
    // defaults apply.
    const CasoPisCofins casos[] = {
        {"company supplier, NCM typed with dots", "50", true, "0201.10.00", 97001, 91101, 1, true, 1.1, 5.06, {}},
        {"company supplier, NCM as digits", "50", true, "02011000", 97001, 91101, 1, true, 1.1, 5.06, {}},
        {"natural person", "50", true, "02011000", 97002, 91101, 1, true, 0.5775, 2.66, {}},
        {"foreign supplier counts as natural person", "50", true, "02011000", 97003, 91101, 1, true, 0.5775, 2.66, {}},
        {"same code keeps typed rates", "50", false, "02011000", 97001, 91101, 1, {}, {}, {}, {}},
        {"no rates for the CFOP: code defaults", "50", true, "02011000", 97001, 91102, 1, true, 1.65, 7.6, flags50},
        {"unknown NCM, non-cumulative by default", "50", true, "99999999", 97001, 91101, 1, true, 1.65, 7.6, flags50},
        {"cumulative regime", "50", true, "99999999", 97001, 91101, 2, true, 0.65, 3.0, flags50},
        {"unknown supplier: code defaults", "50", true, "02011000", 99999, 91101, 1, true, 1.65, 7.6, flags50},
        {"code unchanged, defaults keep the rates", "50", false, "99999999", 97001, 91101, 1, true, {}, {}, flags50},
        {"taxed without average-cost credit", "73", true, "99999999", 97001, 91101, 1, false, 0.0, 0.0,
         FlagsPisCofins{1, 0, 0, 0, 0}},
        {"code without a row changes nothing", "66", true, "99999999", 97001, 91101, 1, {}, {}, {}, {}},
    };
    for (const CasoPisCofins& c : casos) {
        SCOPED_TRACE(c.nome);
        const RegraPisCofins r = RegraSituacaoPisCofins(
            QString::fromLatin1(c.cst), c.mudou,
            {.ncm = QString::fromLatin1(c.ncm), .fornecedor = c.fornecedor, .cfop = c.cfop, .empresa = c.empresa});
        EXPECT_EQ(r.credita, c.credita);
        EXPECT_EQ(r.aliquotaPis, c.pis);
        EXPECT_EQ(r.aliquotaCofins, c.cofins);
        EXPECT_EQ(r.flags, c.flags);
        // A recomputation is asked for whenever rates are brought, even rates of 0: '73' yields
        // 0.0 twice and still asks for it, while kept rates do not.
        EXPECT_EQ(r.recalcula, c.pis.has_value());
    }
}

TEST_F(ItemPisCofins, CreditBoxesFollowTheCodeAlone)
{
    // The answer matches INCIDE_CUSTO_MEDIO, 1 for '50' and 0 for '73'. Callers have to look
    // inside the optional: the one for '73' holds false, but as an optional it still tests true.
    EXPECT_EQ(CreditaDaSituacao(QStringLiteral("50")), std::optional<bool>{true});
    EXPECT_EQ(CreditaDaSituacao(QStringLiteral("73")), std::optional<bool>{false});
    EXPECT_EQ(CreditaDaSituacao(QStringLiteral("66")), std::nullopt);
}

// The code's exit on the editor: the classification's rates for the
// supplier's kind reach the item with the NCM typed with dots, the credit
// boxes follow the code, and the same code typed again keeps a typed rate.
TEST_F(ItemPisCofins, CodeExitBringsTheClassificationRatesAndKeepsTypedOnes)
{
    TF_NotasEntradaDetalheItem& editor = abre();
    const bool juridico =
        value(QStringLiteral("SELECT E.TIPO_ENTIDADE FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.FORNECEDOR F,"
                             " ZELVA_VEN.ENTIDADE E WHERE N.SEQUENCIAL_NOTA_ENTRADA = 6301"
                             " AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND E.ID_ENTIDADE = F.ID_ENTIDADE"))
        == QLatin1String("J");
    item("NCM").SetAsString(QStringLiteral("0201.10.00"));
    // '73' is entered first so that the '50' below counts as a changed code whatever the item held
    // before; an unchanged code would leave the old rates in place.
    item("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("73"));
    editor.DBEdit51Exit(nullptr);
    EXPECT_FALSE(editor.cbPis->isChecked());
    // Classification 9701 has rates for '50' only, so '73' falls back to its own defaults, and
    // with them comes the exception flag, 1 in its row.
    EXPECT_EQ(item("POSSUI_EXCECAO_BASE_PIS_COFINS").AsInteger(), 1);

    item("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("50"));
    editor.DBEdit51Exit(nullptr);
    // The script also gives the classification rates under the item's own CFOP, so these win over
    // the code's defaults of 1.65 and 7.6.
    EXPECT_DOUBLE_EQ(item("ALIQUOTA_PERCENTUAL_PIS").AsFloat(), juridico ? 1.1 : 0.5775);
    EXPECT_DOUBLE_EQ(item("ALIQUOTA_PERCENTUAL_COFINS").AsFloat(), juridico ? 5.06 : 2.66);
    EXPECT_TRUE(editor.cbPis->isChecked());
    EXPECT_TRUE(editor.cbCofins->isChecked());
    EXPECT_FALSE(editor.cbPis->isEnabled());

    // 2.5 is neither a classification rate nor a default, so finding it after the next two exits
    // shows that the repeated '50' brought no rates.
    item("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(2.5);
    editor.DBEdit53Exit(nullptr);
    editor.DBEdit51Exit(nullptr);
    EXPECT_DOUBLE_EQ(item("ALIQUOTA_PERCENTUAL_PIS").AsFloat(), 2.5);
}

}  // namespace
}  // namespace zelva::test
