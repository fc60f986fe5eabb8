// The checks of a material item before its post, over the demo's note 6201
// (an item taxed in full, one with a reduced base, one under ICMS-ST, an
// exempt one and a deferred one), with the item editor's controls as plain
// views of the item's fields: the first refusal and its edit, and what the
// chain writes into the row on its way.
#include "purchasing/NotasEntradaItemVerificacoes.h"

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "purchasing/NotasEntradaItemGravacaoSql.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "ItensNotaTeste.h"

namespace zelva::test {
namespace {

// Googletest builds a fresh fixture for each test, so changes to nota, editor or the rule sources
// never reach the next one. Within one test they do last: the row and these members are shared by
// successive checks, and each case has to put back what it changed.
class VerificacoesItem : public ItensNotaTeste {
protected:
    // The item in edit, as the item editor holds it while the user types.
    TQuery& edita(double sequencial)
    {
        // The note is fixed, so sequencial has to name an item of note 6201. A failed Locate only
        // marks the test as failed and goes on, which is why the key is printed. Edit comes before
        // the return because the checks write into the row as well as read it.
        abreItens(6201);
        EXPECT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {sequencial})) << sequencial;
        itens.Edit();
        return itens;
    }
    // Runs the whole chain again on the current row. What an earlier call wrote into the row is
    // still there, so a second call starts from the completed values and not from the typed ones.
    ItemVerificado verifica() { return PrimeiraRecusaItem(itens, nota, editor, regras, fatos); }
    // Keeps only the refusal, for tests that don't look at alterouQuery or diferencaMercadoria.
    [[nodiscard]] std::optional<RecusaItemNota> recusa() { return verifica().recusa; }

    // The starting note asks for neither an internal rate nor a remittance note. A test turns
    // those demands on by changing formaCalculoDifal to "D" or by setting
    // realizaApontamentoRetornoNotaRemessa.
    NotaDoItem nota{.codigoFornecedor = 3, .formaCalculoDifal = QStringLiteral("U")};
    FatosRegrasBanco regras;
    FatosVerificacaoItemBanco fatos;
};

// Builds a refusal with the plain error box and an empty caption. The whole struct is compared,
// text included, so the trailing blank in a message such as "Informe Valor ICMS ST " counts.
// Without a field given, the refusal is expected to point at no control.
RecusaItemNota erro(const char* texto, CampoItemNota campo = CampoItemNota::Nenhum)
{
    return {QString::fromUtf8(texto), CaixaRecusaItem::Erro, {}, campo};
}

TEST_F(VerificacoesItem, AnItemThatPassesIsCompletedOnItsWay)
{
    edita(6201);
    item("NCM_ITEM").SetAsString(QStringLiteral("99999999"));  // from "99" on, nothing is read
    item("BASE_CALCULO_ICMS_ST").SetAsInteger(300);            // typed on a code without ST
    item("ALIQUOTA_ICMS_ST").SetAsInteger(18);
    item("ALIQUOTA_REDUCAO_ICMS_ST").SetAsInteger(5);
    // Contrast with the category test below: there the flag for return notes is 1 and the same 77
    // is kept, while here the flag is unset and the key has to be dropped.
    item("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(77);
    item("VALOR_TOTAL").SetAsDecimal(Decimal::fromString(u"1150.00"));
    item("QUANTIDADE").SetAsInteger(0);  // 120 in the stock unit, as the database converts it
    // This choice lives in the editor and not in the row, so the chain has to carry it over; it is
    // read back as 1 from APLICACAO_DIRETA.
    editor.aplicacaoDireta = true;

    // A single call whose result and side effects are both inspected, so everything below
    // describes one pass over the typed row.
    const ItemVerificado v = verifica();
    EXPECT_EQ(v.recusa, std::nullopt);
    EXPECT_EQ(v.alterouQuery, true);
    EXPECT_EQ(v.diferencaMercadoria, Currency::fromString(QStringLiteral("50,00")));
    EXPECT_EQ(item("NCM").AsString(), QStringLiteral("99999999"));
    EXPECT_EQ(item("APLICACAO_DIRETA").AsInteger(), 1);
    for (const char* zerado : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        EXPECT_TRUE(item(zerado).AsDecimal().isZero()) << zerado;
    EXPECT_TRUE(item("SEQUENCIAL_NOTA_SAIDA").IsNull());  // the category records no return
    EXPECT_EQ(item("QUANTIDADE").AsDecimal(), Decimal::fromInteger(120));
    EXPECT_EQ(editor.focado, CampoItemNota::Nenhum);
}

// Both limits are inclusive: 0 and 100 pass, and one hundredth beyond either is refused with its
// own text.
TEST_F(VerificacoesItem, DeferredIcmsKeepsItsBounds)
{
    // Written out in full because these two refusals use another box and a caption, which erro()
    // does not produce.
    const RecusaItemNota maior{
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
        CaixaRecusaItem::AtencaoErro, QStringLiteral("Atenção"), CampoItemNota::Nenhum};
    const RecusaItemNota menor{
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
        CaixaRecusaItem::AtencaoErro, QStringLiteral("Atenção"), CampoItemNota::Nenhum};
    struct Caso {
        const char* diferido;
        const RecusaItemNota* recusa;
    } casos[] = {{"100", nullptr}, {"0", nullptr}, {"100.01", &maior}, {"-0.01", &menor}};
    edita(6201);
    for (const Caso& c : casos) {
        item("ICMS_DIFERIDO").SetAsDecimal(Decimal::fromString(QString::fromLatin1(c.diferido)));
        // A null pointer in the table becomes an empty optional, so one assertion covers both
        // accepted and refused percentages.
        EXPECT_EQ(recusa(), c.recusa ? std::optional{*c.recusa} : std::nullopt) << c.diferido;
    }
}

TEST_F(VerificacoesItem, AnStCodeWithItsValuesSkipsTheRetainedChecks)
{
    edita(6203);  // '010': ST with credit, base 1.200,00 at 18 % giving 36,00
    // A retained value of 5 without a format is exactly what the next test sees refused. Under
    // '010', with its own ST base, rate and value filled, the same pair has to pass.
    item("FORMATO_ICMS_ST_RETIDO").Clear();
    item("VALOR_ICMS_ST_RETIDO").SetAsInteger(5);
    EXPECT_EQ(recusa(), std::nullopt);
    // Under this code the base must survive the check, whereas the first test expects a base typed
    // on a code without ST to be zeroed.
    EXPECT_EQ(item("BASE_CALCULO_ICMS_ST").AsDecimal(), Decimal::fromInteger(1200));

    struct Caso {
        const char* vazio;
        RecusaItemNota recusa;
    } casos[] = {{"BASE_CALCULO_ICMS_ST", erro("Informe Base Calculo ICMS ST ", CampoItemNota::BaseIcmsSt)},
                 {"ALIQUOTA_ICMS_ST", erro("Informe Aliquota ICMS ST ", CampoItemNota::AliquotaIcmsSt)},
                 {"VALOR_ICMS_ST", erro("Informe Valor ICMS ST ", CampoItemNota::ValorIcmsSt)}};
    for (const Caso& c : casos) {
        // The old value is put back after each case. Otherwise the second case would have two
        // empty fields, and the refusal could still name the base instead of the rate.
        const QVariant antes = item(c.vazio).Value();
        item(c.vazio).Clear();
        EXPECT_EQ(recusa(), c.recusa) << c.vazio;
        item(c.vazio).SetValue(antes);
    }
}

TEST_F(VerificacoesItem, RetainedStWithoutCreditAsksWhatItsFormatNeeds)
{
    const RecusaItemNota semFormato = erro(
        "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
        "Formato!",
        CampoItemNota::FormatoIcmsSt);
    const RecusaItemNota formato2 = erro(
        "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
        "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
        CampoItemNota::FormatoIcmsSt);
    const RecusaItemNota semValor = erro(
        "Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório Informar o valor de "
        "ICMS ST!",
        CampoItemNota::FormatoIcmsSt);
    struct Caso {
        const char* nome;
        // An absent format is a case of its own, so it is optional here and not a zero.
        std::optional<int> formato;
        int base, aliquota, retido;
        const RecusaItemNota* recusa;
    } casos[] = {
        {"format 1, retained value alone", 1, 0, 0, 9, nullptr},
        {"format 2, retained value alone", 2, 0, 0, 9, &formato2},
        {"format 2 whole", 2, 100, 18, 9, nullptr},
        {"no format", std::nullopt, 0, 0, 9, &semFormato},
        {"format 1 without retained value", 1, 100, 18, 0, &semValor},
    };
    edita(6201);  // '000': no ST with credit
    // Set once for all five cases. The accepted ones show that this value alone causes no refusal;
    // the outcome depends on the format and the retained fields.
    item("VALOR_ICMS_ST").SetAsInteger(12);
    for (const Caso& c : casos) {
        if (c.formato)
            item("FORMATO_ICMS_ST_RETIDO").SetAsInteger(*c.formato);
        else
            item("FORMATO_ICMS_ST_RETIDO").Clear();
        // All three retained fields are rewritten in each round, so nothing is left from the case
        // before. The last case stores 0 and not null as the retained value, and that has to count
        // as missing.
        item("BASE_CALCULO_ICMS_ST_RETIDO").SetAsInteger(c.base);
        item("ALIQUOTA_ICMS_ST_RETIDO").SetAsInteger(c.aliquota);
        item("VALOR_ICMS_ST_RETIDO").SetAsInteger(c.retido);
        EXPECT_EQ(recusa(), c.recusa ? std::optional{*c.recusa} : std::nullopt) << c.nome;
    }
}

TEST_F(VerificacoesItem, NcmMatchesTheClassificationByItsDigits)
{
    // The registry row holds digits only, so the dotted "0201.10.00" can match it only after its
    // points are removed.
    run(
        QStringLiteral("INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, DESCRICAO)\n"
                       "    VALUES (990201, '02011000', 'Carcaças de bovino');\n"));
    const RecusaItemNota desconhecido =
        erro("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!");
    struct Caso {
        const char* ncm;
        // "99010000" is accepted although this test registers no such code, because codes from
        // "99" on are not looked up. "12345678" has neither that prefix nor a row and is refused.
        bool aceito;
    } casos[] = {{"0201.10.00", true}, {"02011000", true}, {"99010000", true}, {"12345678", false}};
    edita(6201);
    for (const Caso& c : casos) {
        item("NCM_ITEM").SetAsString(QString::fromLatin1(c.ncm));
        EXPECT_EQ(recusa(), c.aceito ? std::nullopt : std::optional{desconhecido}) << c.ncm;
    }
    item("NCM_ITEM").Clear();  // an item without NCM is not looked up
    EXPECT_EQ(recusa(), std::nullopt);
}

TEST_F(VerificacoesItem, AnItemOfLotsKeepsTheQuantityOfItsLots)
{
    // The lot comparison applies to materials with this flag, so it has to be stored before the
    // item is checked.
    run(QStringLiteral("UPDATE ZELVA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 9001;\n"));
    edita(6201);  // 120 units
    // 100 in lots against 120 on the item is refused. The absent total further down must be
    // refused as well, not skipped as if there were nothing to compare; only 120 passes.
    editor.totalLote = Decimal::fromInteger(100);
    EXPECT_EQ(recusa(), erro("Quantidade da Nota divergente da Quantidade do Lote!"));
    // Shows that the lot total was asked for with the key of the item in edit.
    EXPECT_EQ(editor.loteLido.toInt(), 6201);
    editor.totalLote = std::nullopt;  // no lots at all
    EXPECT_EQ(recusa(), erro("Quantidade da Nota divergente da Quantidade do Lote!"));
    editor.totalLote = Decimal::fromInteger(120);
    EXPECT_EQ(recusa(), std::nullopt);
}

TEST_F(VerificacoesItem, CodesCategoryAndDifalFormAskForTheirFields)
{
    edita(6202);  // '020': a reduced base, 10 %
    // Zero has to count as not informed, just like an empty field.
    item("REDUCAO_ICMS").SetAsInteger(0);
    EXPECT_EQ(recusa(), erro("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar "
                             "a Aliquota de Redução.",
                             CampoItemNota::ReducaoIcms));
    // Filled again so that the refusals below come from the category and the DIFAL form, not from
    // the missing reduction.
    item("REDUCAO_ICMS").SetAsInteger(10);

    nota.realizaApontamentoRetornoNotaRemessa = 1;
    EXPECT_EQ(recusa(), erro("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
                             "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
                             "preenchimento da Nota Remessa!",
                             CampoItemNota::NotaRemessa));
    item("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(77);
    EXPECT_EQ(recusa(), std::nullopt);
    EXPECT_EQ(item("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 77);

    nota.formaCalculoDifal = QStringLiteral("D");
    item("DIFERENCIAL_ALIQUOTA").SetAsInteger(6);
    item("ALIQUOTA_ICMS_INTERNO").Clear();
    const RecusaItemNota interna = erro(
        "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota "
        "Interna referente ao Diferencial de Alíquota.",
        CampoItemNota::AliquotaInterna);
    EXPECT_EQ(recusa(), interna);
    // The row still has a differential of 6 and no internal rate. Only the form changed back,
    // which shows that the demand comes from "D" and not from the row.
    nota.formaCalculoDifal = QStringLiteral("U");
    EXPECT_EQ(recusa(), std::nullopt);
}

TEST_F(VerificacoesItem, TheSituationRulesGiveTheirOwnRefusalFirst)
{
    edita(6201);
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(5102);  // an outgoing CFOP
    const ItemVerificado cfop = verifica();
    EXPECT_EQ(cfop.recusa, erro("O CFOP informado não é de Entrada! Por favor, verifique! "));
    EXPECT_EQ(cfop.alterouQuery, std::nullopt);  // stopped before the change was asked
    // The CFOP has to be valid again first, or its refusal would hide the one for the zero rate.
    item("CODIGO_NATUREZA_OPERACAO").SetAsInteger(1102);
    item("ICMS").SetAsInteger(0);
    EXPECT_EQ(recusa(), erro("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
}

TEST_F(VerificacoesItem, ARefusedPostIsToldFocusedAndStopped)
{
    edita(6203);
    item("VALOR_ICMS_ST").Clear();
    // Hooked to BeforePost so that the check runs inside Post: a refusal becomes a message, a
    // focused control and an EAbort that keeps the row from being written.
    itens.BeforePost = [this](TQuery& q) { VerificaAntesGravarItem(q, nota, editor, estado()); };
    responder.expectMessage(QStringLiteral("Informe Valor ICMS ST "));
    // Both flags start at the opposite of the expected value, so the assertions below prove that
    // the handler set them.
    alterou = false;
    confirmou = true;
    EXPECT_THROW(itens.Post(), EAbort);
    // The row stays in edit with what was typed, so the user can correct the field and save again.
    EXPECT_EQ(itens.State(), dsEdit);
    EXPECT_EQ(editor.focado, CampoItemNota::ValorIcmsSt);
    EXPECT_TRUE(alterou);
    EXPECT_FALSE(confirmou);
    EXPECT_EQ(difMercadoria, Currency{});
}

}  // namespace
}  // namespace zelva::test
