// The taxes of a purchase note on the demo's note 6201 (company 1, entry
// category 1, five items under CFOP 1102, its summary rows 901 to 906) and
// note 6211 (category 7, one item under CFOP 1152, its IRRF 911 at the
// fixed 1.5% under code 1708): the discount spread over the items, the
// discount rule of the header, the checks of an other-tax row, the labels
// and enabling of the tax tab, and both tax dialogs.
#include "purchasing/NotasEntradaTributacao.h"

#include <functional>

#include <QAction>
#include <QFrame>
#include <QToolButton>

#include "frame/Recusa.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/U_NotasEntradaDetalheOutraTributacao.h"
#include "purchasing/U_NotasEntradaDetalheTributacao.h"
#include "SessaoNotas.h"

namespace zelva::test {
namespace {

// Two ways into the same spread: rateia calls the database package directly, while cabecalho,
// grava and saiDoDesconto play the header editor leaving its discount field. Results are read back
// from the tables as text, so a stored 11.11 is compared as "11.11".
class TributacaoNota : public SessaoNotas {
protected:
    QString doItem(int id, const char* coluna)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = %2")
                         .arg(QLatin1String(coluna))
                         .arg(id));
    }
    void rateia(int nota)
    {
        // The package does all the work inside the database. An error it raises comes out of
        // ExecSQL as EDatabaseError, which the test of the unknown note relies on.
        TQuery bloco;
        bloco.SQL.Add(QStringLiteral(
            "BEGIN ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS(:p_sequencial_nota_entrada); END;"));
        bloco.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetValue(nota);
        bloco.ExecSQL();
    }
    // The note's header as the editor edits it, its save writing the
    // discount.
    TQuery& cabecalho(int nota)
    {
        // The statements are appended to the SQL lists, so this is called once per test. OLD_
        // binds the key as it was read, and the update writes nothing but the discount.
        m_atualiza.ModifySQL.Add(
            QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = :DESCONTOS\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"));
        m_cabecalho.SQL.Add(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, DESCONTOS FROM ZELVA_MAT.NOTA_ENTRADA\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :nota"));
        m_cabecalho.UpdateObject = &m_atualiza;
        m_cabecalho.ParamByName(QStringLiteral("nota")).SetValue(nota);
        m_cabecalho.Open();
        return m_cabecalho;
    }
    std::function<void()> grava()
    {
        // Stands for the editor's save. Counting the posts lets the tests tell a discount that was
        // stored from one that was only typed.
        return [this] {
            m_cabecalho.Post();
            ++gravacoes;
        };
    }
    // Leaving the discount field with the value typed.
    ResultadoDesconto saiDoDesconto(DescontoNota& estado, const char* digitado)
    {
        // A row that an earlier exit left in edit is used as it stands; Edit is called only when
        // the header is not being edited.
        if (!m_cabecalho.Editing())
            m_cabecalho.Edit();
        m_cabecalho.FieldByName(QStringLiteral("DESCONTOS")).SetAsString(QString::fromLatin1(digitado));
        // Read back from the field and not from the typed text, so the rule compares the amount as
        // the field holds it.
        estado.new_descontos = m_cabecalho.FieldByName(QStringLiteral("DESCONTOS")).AsCurrency();
        return Valor_Total(m_cabecalho, estado, grava());
    }
    QString descontoDaNota() { return m_cabecalho.FieldByName(QStringLiteral("DESCONTOS")).AsCurrency().toString(); }

    TQuery m_cabecalho;
    TUpdateSQL m_atualiza;
    int gravacoes = 0;
};

// The expected question, compared in full. It comes up only while an item of the note is marked as
// changed by hand.
const char* const kPergunta =
    "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
    "reprocessadas e as alterações manuais serão perdidas, deseja continuar?";

TEST_F(TributacaoNota, TheDiscountIsSpreadOverTheItemsByTheirTotalsAndAddsUp)
{
    // Three items of 1.000,00, 1.000,00 and 1.000,00 and 33,34 of discount:
    // 11,11 each, the last taking 11,12.
    run(QStringLiteral(
        "DELETE FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6201 AND ID_ITEM_ENTRADA > 6203;\n"
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 1000, DESCONTO_NOTA = 0, BASE_CALCULO_ICMS = 1000,\n"
        "       ICMS = 12, TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET BASE_CALCULO_ICMS = 0, VALOR_ICMS_NFE = 0 WHERE ID_ITEM_ENTRADA = 6203;\n"
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = 33.34 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"));
    // The script marked all items as changed by hand, so the 0 checked further down proves that
    // the spread itself clears the marker.
    rateia(6201);
    EXPECT_EQ(doItem(6201, "DESCONTO_NOTA"), QStringLiteral("11.11"));
    EXPECT_EQ(doItem(6202, "DESCONTO_NOTA"), QStringLiteral("11.11"));
    // The last item takes the remainder: 33.34 less twice 11.11 is 11.12. Rounding each share on
    // its own would give 33.33 and lose a cent.
    EXPECT_EQ(doItem(6203, "DESCONTO_NOTA"), QStringLiteral("11.12"));
    // The base a taxed item bears drops by its share, and its value follows
    // at its rate: 988,89 x 12% = 118,67; an untaxed item stays untaxed.
    EXPECT_EQ(doItem(6201, "BASE_CALCULO_ICMS"), QStringLiteral("988.89"));
    EXPECT_EQ(doItem(6201, "VALOR_ICMS_NFE"), QStringLiteral("118.67"));
    // This item gets 11.12 of discount like the others, but its base was zero and must not become
    // negative.
    EXPECT_EQ(doItem(6203, "BASE_CALCULO_ICMS"), QStringLiteral("0"));
    EXPECT_EQ(doItem(6201, "TRIBUTACAO_ALTERADA_MANUAL"), QStringLiteral("0"));
    // The summary follows the items: the taxed ICMS of CFOP 1102.
    EXPECT_EQ(
        value(QStringLiteral("SELECT BASE_CALCULO FROM ZELVA_MAT.TRIBUTACAO_ENTRADA\n"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = 6201 AND ORIGEM = 'A' AND CODIGO_TIPO_IMPOSTO = 1\n"
                             "   AND CODIGO_TIPO_TRIBUTACAO = 1")),
        value(QStringLiteral("SELECT SUM(BASE_CALCULO_ICMS) FROM ZELVA_MAT.ITEM_ENTRADA I,\n"
                             "       ZELVA_FIS.SITUACAO_TRIBUTARIA S\n"
                             " WHERE I.SEQUENCIAL_NOTA_ENTRADA = 6201\n"
                             "   AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA\n"
                             "   AND S.CODIGO_TIPO_TRIBUTACAO = 1")));
    // A second spread of the same discount moves nothing.
    rateia(6201);
    // The base moves by the difference between the new share and the one already stored. With the
    // same discount that is 11.11 less 11.11, so 988.89 stays instead of falling to 977.78.
    EXPECT_EQ(doItem(6201, "BASE_CALCULO_ICMS"), QStringLiteral("988.89"));
    // Spreading a smaller discount gives the difference back to the bases.
    run(QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"));
    rateia(6201);
    EXPECT_EQ(doItem(6201, "DESCONTO_NOTA"), QStringLiteral("0"));
    // The stored share comes back in full: 988.89 plus 11.11 is 1000, and 12% of that gives the
    // 120 below.
    EXPECT_EQ(doItem(6201, "BASE_CALCULO_ICMS"), QStringLiteral("1000"));
    EXPECT_EQ(doItem(6201, "VALOR_ICMS_NFE"), QStringLiteral("120"));
}

TEST_F(TributacaoNota, TheSpreadOfAnUnknownNoteIsRefused) { EXPECT_THROW(rateia(999999), EDatabaseError); }

TEST_F(TributacaoNota, AnUnchangedDiscountOrANoteWithoutItemsChangesNothing)
{
    cabecalho(6201);
    DescontoNota estado{.old_descontos = Currency(), .new_descontos = Currency()};
    // Old and new are both zero, so the rule stops before it looks at any item.
    EXPECT_EQ(saiDoDesconto(estado, "0"), ResultadoDesconto::Nada);
    // Now the amount does change, from 0 to 50, but there is no item to spread it over. The rule
    // answers Nada again and the header is not saved.
    run(QStringLiteral("DELETE FROM ZELVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"));
    EXPECT_EQ(saiDoDesconto(estado, "50"), ResultadoDesconto::Nada);
    EXPECT_EQ(gravacoes, 0);
}

// The discount applied becomes the one compared with: leaving the field
// again with it asks nothing and spreads nothing again.
TEST_F(TributacaoNota, WithoutManualTaxesTheDiscountIsSpreadAtOnceAndOnlyOnce)
{
    // Mixes 0 and NULL markers. Neither counts as a manual change, so no question is expected.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = NULL WHERE ID_ITEM_ENTRADA = 6201;\n"));
    cabecalho(6201);
    DescontoNota estado;
    // The package reads the discount from the stored note, so the header has to be saved before
    // the spread; the sum of 100 over the items below depends on that order.
    EXPECT_EQ(saiDoDesconto(estado, "100"), ResultadoDesconto::Rateado);
    EXPECT_EQ(gravacoes, 1);
    // Post ends the edit, so the rule has to reopen the header for the user to go on typing.
    EXPECT_TRUE(m_cabecalho.Editing());
    EXPECT_EQ(estado.old_descontos.toString(), QStringLiteral("100.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(DESCONTO_NOTA) FROM ZELVA_MAT.ITEM_ENTRADA WHERE "
                                   "SEQUENCIAL_NOTA_ENTRADA = 6201")),
              QStringLiteral("100"));
    EXPECT_EQ(saiDoDesconto(estado, "100"), ResultadoDesconto::Nada);
    EXPECT_EQ(gravacoes, 1);
}

// Items without any marker have no manual taxes: their note gets its
// discount spread too.
TEST_F(TributacaoNota, ItemsWithoutAnyMarkerGetTheDiscountSpread)
{
    // Here no item holds a 0 or a 1, a state that the mixed markers of the previous test do not
    // cover.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"));
    cabecalho(6201);
    DescontoNota estado;
    EXPECT_EQ(saiDoDesconto(estado, "10"), ResultadoDesconto::Rateado);
}

TEST_F(TributacaoNota, WithManualTaxesNoRestoresTheDiscountEachTime)
{
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE ID_ITEM_ENTRADA = 6202;\n"
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET DESCONTOS = 20 WHERE SEQUENCIAL_NOTA_ENTRADA = 6201;\n"));
    // Opened after the update, so the header already shows the 20 that a refusal has to bring
    // back.
    cabecalho(6201);
    // Both amounts start at 20.00, given in cents, as for a note whose discount was already
    // applied.
    DescontoNota estado{.old_descontos = Currency::fromCents(2000), .new_descontos = Currency::fromCents(2000)};
    responder.expectMessage(QString::fromUtf8(kPergunta), mrNo);
    EXPECT_EQ(saiDoDesconto(estado, "50"), ResultadoDesconto::Restaurado);
    EXPECT_EQ(descontoDaNota(), QStringLiteral("20.00"));
    // An expected message answers one question. The second exit asks again because No put 20 back
    // as the amount to compare with, and 70 differs from it.
    responder.expectMessage(QString::fromUtf8(kPergunta), mrNo);
    EXPECT_EQ(saiDoDesconto(estado, "70"), ResultadoDesconto::Restaurado);
    EXPECT_EQ(descontoDaNota(), QStringLiteral("20.00"));
    // Neither No reached the save: the discount was restored in the field alone.
    EXPECT_EQ(gravacoes, 0);
    EXPECT_EQ(doItem(6202, "TRIBUTACAO_ALTERADA_MANUAL"), QStringLiteral("1"));
    // Yes spreads it, and the manual changes are the package's again.
    responder.expectMessage(QString::fromUtf8(kPergunta), mrYes);
    EXPECT_EQ(saiDoDesconto(estado, "70"), ResultadoDesconto::Rateado);
    EXPECT_EQ(descontoDaNota(), QStringLiteral("70.00"));
    EXPECT_EQ(doItem(6202, "TRIBUTACAO_ALTERADA_MANUAL"), QStringLiteral("0"));
    // After Yes the 70 becomes the amount compared with, so leaving the field again asks nothing,
    // and no message is expected.
    EXPECT_EQ(saiDoDesconto(estado, "70"), ResultadoDesconto::Nada);
}

TEST_F(TributacaoNota, SummaryLabelsFollowOnlyTheCodesOneToFour)
{
    TQuery linha;
    linha.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
    linha.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6201);
    // With this country code the query lists row 901 as "IVA". The label function then has to
    // replace or keep that text.
    linha.ParamByName(QStringLiteral("codigo_pais")).SetValue(5860);
    linha.ParamByName(QStringLiteral("frete")).SetValue(0);
    TUpdateSQL upd;
    upd.ModifySQL.Add(QString::fromLatin1(kUpdGridTributacao));
    // Cached updates keep the edits of the loop away from the database.
    linha.CachedUpdates = true;
    linha.UpdateObject = &upd;
    linha.Open();
    ASSERT_TRUE(linha.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {901}));
    // Row 901 is a taxed ICMS, listed as "IVA" and "Tributado": a type 1 is
    // "ICMS" again, a type 11 or a taxation type 5 leaves its label as it was.
    struct Caso {
        // The two codes are mapped independently: {11, 2} keeps the "IVA" label yet changes the
        // taxation to "Isentas".
        int imposto, tributacao;
        const char* tipoImposto;
        const char* rotulo;
    } casos[] = {{1, 1, "ICMS", "Tributado"},   {2, 2, "IPI", "Isentas"},    {3, 3, "PIS", "Outras"},
                 {4, 4, "COFINS", "Diferença"}, {11, 5, "IVA", "Tributado"}, {11, 2, "IVA", "Isentas"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imposto);
        linha.Edit();
        linha.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetValue(c.imposto);
        linha.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetValue(c.tributacao);
        bool alterou = false;
        RotulaResumo(linha, alterou);
        // The change is reported even for {11, 5}, where neither label moves.
        EXPECT_TRUE(alterou);
        EXPECT_EQ(linha.FieldByName(QStringLiteral("TIPO_IMPOSTO")).AsString(), QString::fromLatin1(c.tipoImposto));
        EXPECT_EQ(linha.FieldByName(QStringLiteral("TRIBUTACAO")).AsString(), QString::fromUtf8(c.rotulo));
        // Brings the row back to "IVA" and "Tributado". Without it, the case {11, 5} would find
        // the "COFINS" and "Diferença" left by the case before.
        linha.Cancel();
    }
}

TEST_F(TributacaoNota, ANewSummaryRowStartsTypedAndAtZero)
{
    TQuery linha;
    TUpdateSQL upd;
    upd.ModifySQL.Add(QString::fromLatin1(kUpdGridTributacao));
    linha.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
    linha.CachedUpdates = true;
    linha.UpdateObject = &upd;
    linha.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6201);
    linha.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
    linha.ParamByName(QStringLiteral("frete")).SetValue(0);
    linha.Open();
    linha.Append();
    NovaLinhaResumo(linha, 6201);
    // The demo's summary ends at 906, so a higher key shows that the row got a new one.
    EXPECT_GT(linha.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).AsInteger(), 906);
    // "M" sets the row apart from the package's own "A" rows, and the enabling rules use this to
    // decide whether it can be deleted.
    EXPECT_EQ(linha.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
    EXPECT_EQ(linha.FieldByName(QStringLiteral("BASE_CALCULO")).AsCurrency(), Currency());
    linha.Cancel();
}

TEST_F(TributacaoNota, AFreightNoteListsNoIssInItsSummary)
{
    // Type 11 is the one that depends on the freight parameter, so the row is added here and
    // looked for in both modes.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)\n"
        "VALUES (950, 6201, 11, 1, 100, 5, 5, 'A');\n"));
    for (const int frete : {0, 1}) {
        TQuery linha;
        linha.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
        linha.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6201);
        linha.ParamByName(QStringLiteral("codigo_pais")).SetValue(5860);
        linha.ParamByName(QStringLiteral("frete")).SetValue(frete);
        linha.Open();
        EXPECT_EQ(linha.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {950}), frete == 0) << frete;
        // Row 901 is present with and without freight, so the filter takes out row 950 without
        // emptying the list.
        ASSERT_TRUE(linha.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {901}));
        EXPECT_EQ(linha.FieldByName(QStringLiteral("TIPO_IMPOSTO")).AsString(), QStringLiteral("IVA"));
    }
}

TEST(HabilitacaoTributacao, ApprovalLocksEverythingAndPackageRowsStayWhileItemsShow)
{
    // Items are shown and the row is an "M", a mix that allows deletion without approval, as
    // checked below. With approval all four answers must be false.
    const HabilitacaoTributacao aprovacao = HabilitacaoDaTributacao(true, QStringLiteral("COMPRA"), true, "M");
    EXPECT_EQ(aprovacao.adicionarResumo, false);
    EXPECT_EQ(aprovacao.modificaResumo, false);
    EXPECT_EQ(aprovacao.excluirResumo, false);
    EXPECT_EQ(aprovacao.outrosImpostos, false);
    // Only the row's origin differs between this call and the next: an "A" row cannot be deleted
    // while the items show, an "M" row can.
    EXPECT_EQ(HabilitacaoDaTributacao(false, QString(), true, QStringLiteral("A")).excluirResumo, false);
    EXPECT_EQ(HabilitacaoDaTributacao(false, QString(), true, QStringLiteral("M")).excluirResumo, true);
    const HabilitacaoTributacao semItens = HabilitacaoDaTributacao(false, QString(), false, QStringLiteral("A"));
    EXPECT_EQ(semItens.adicionarResumo, true);
    // Without the items showing, even an "A" row can be deleted.
    EXPECT_EQ(semItens.excluirResumo, true);
    // An empty optional is not the same as false: the rule gives no answer for this button. A
    // caller has to tell the two apart, or it would disable a control that the rule leaves alone.
    EXPECT_FALSE(semItens.modificaResumo.has_value());
    const HabilitacaoTributacao devolucao =
        HabilitacaoDaTributacao(false, QStringLiteral("DEVOLUCAO"), true, QStringLiteral("M"));
    EXPECT_FALSE(devolucao.excluirResumo.has_value());
    EXPECT_FALSE(devolucao.adicionarResumo.has_value());
}

// The other taxes of note 6211 as the header editor lists them, and the
// note as the browser holds it.
class OutrosImpostos : public TributacaoNota {
protected:
    void abre(int frete = 0, const char* origem = "COMPRA")
    {
        // The origin is a constant pasted into the select, so a test can present note 6211 as a
        // return without changing the stored note.
        m_nota.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_EMPRESA,\n"
                                      "       '%1' DESC_ORIGEM FROM ZELVA_MAT.NOTA_ENTRADA\n"
                                      " WHERE SEQUENCIAL_NOTA_ENTRADA = 6211")
                           .arg(QLatin1String(origem)));
        m_nota.Open();
        // All three statements are needed because the tests add and change rows in this list. They
        // are appended, so abre is called once per test.
        m_upd.InsertSQL.Add(QString::fromLatin1(kUpdOutraTributacaoInsert));
        m_upd.ModifySQL.Add(QString::fromLatin1(kUpdOutraTributacaoModify));
        m_upd.DeleteSQL.Add(QString::fromLatin1(kUpdOutraTributacaoDelete));
        m_lista.SQL.Add(QString::fromLatin1(kSqlOutraTributacao));
        m_lista.UpdateObject = &m_upd;
        m_lista.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6211);
        m_lista.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
        m_lista.ParamByName(QStringLiteral("frete")).SetValue(frete);
        m_lista.Open();
        // Kept so that nota() describes the same kind of note as the list just opened.
        m_fretes = frete;
    }
    // Built by hand for the check function. Its category is the argument and not the one stored
    // for note 6211, so a test can try a tax type under several categories without touching the
    // database.
    NotaDaTributacao nota(int categoria = 1) const
    {
        return {.sequencial = 6211,
                .empresa = 1,
                .categoria = categoria,
                .codigoPais = 55,
                .frete = m_fretes != 0,
                .origem = {}};
    }
    TField& f(const char* nome) { return m_lista.FieldByName(QString::fromLatin1(nome)); }
    // A new row of the type, base and rate given, under CFOP 1152.
    void nova(int imposto)
    {
        // The new row gets its defaults before the type and the CFOP are set. 1152 is the CFOP of
        // the note's item, so the row starts with a nature of operation that belongs to the note.
        m_lista.Append();
        NovaLinhaOutraTributacao(m_lista, 6211);
        f("CODIGO_TIPO_IMPOSTO").SetValue(imposto);
        f("CODIGO_NATUREZA_OPERACAO").SetValue(1152);
    }
    TF_NotasEntradaDetalheOutraTributacao& dialogo()
    {
        // Needs abre first, since the dialog works on the opened list and note. The table is
        // assigned and put in edit before FormShow, which sets up the controls from the current
        // row. The window is never really shown, so the tests ask isVisibleTo and not isVisible.
        m_dialogo = std::make_unique<TF_NotasEntradaDetalheOutraTributacao>(m_fonte, m_nota);
        m_dialogo->MainTable = &m_lista;
        m_lista.Edit();
        m_dialogo->FormShow();
        return *m_dialogo;
    }
    void TearDown() override
    {
        // The dialog goes before the base class cleans up, while the queries it is bound to still
        // exist.
        m_dialogo.reset();
        TributacaoNota::TearDown();
    }
    TQuery m_nota;
    TQuery m_lista;
    TUpdateSQL m_upd;
    TDataSource m_fonte{&m_lista};
    std::unique_ptr<TF_NotasEntradaDetalheOutraTributacao> m_dialogo;
    int m_fretes = 0;
};

TEST_F(OutrosImpostos, TheListShowsTheWithholdingWithItsRegistry)
{
    abre();
    ASSERT_EQ(m_lista.RecordCount(), 1);
    EXPECT_EQ(f("NOME_IMPOSTO").AsString(), QStringLiteral("IRRF retido"));
    EXPECT_EQ(f("TIPO_ALIQUOTA_IMP_RETENCAO").AsString(), QStringLiteral("F"));
    EXPECT_EQ(f("DESCRICAO_CODIGO_RETENCAO").AsString(), QStringLiteral("Remuneração de serviços profissionais"));
    // The same row is used in both calls, so only the second argument decides whether it can be
    // modified.
    EXPECT_TRUE(ModificaOutrosHabilitado(m_lista, false));
    EXPECT_FALSE(ModificaOutrosHabilitado(m_lista, true));
}

TEST_F(OutrosImpostos, ARowIsCheckedInOrderBeforeItIsPosted)
{
    struct Caso {
        const char* nome;
        int imposto;
        int categoria;
        int frete;
        // Passed as the third argument of the check. When true, an empty retention code is
        // refused; when false, the code may be missing.
        bool painel;
        const char* retencao;  // nullptr: none
        bool natureza;
        const char* recusa;  // nullptr: accepted
    } casos[] = {
        {"ICMS in Brazil", 1, 1, 0, false, nullptr, true, "Tipo imposto inválido !"},
        {"COFINS in Brazil", 4, 1, 0, false, nullptr, true, "Tipo imposto inválido !"},
        {"ISS outside a freight note", 11, 1, 0, false, nullptr, true, "Tipo imposto inválido !"},
        {"ISS on a freight note", 11, 1, 1, false, nullptr, true, nullptr},
        {"type of another category", 7, 1, 0, false, nullptr, true, "Tipo imposto inválido !"},
        {"type of its category", 7, 2, 0, false, nullptr, true, nullptr},
        {"unknown type", 99, 1, 0, false, nullptr, true, "Tipo imposto inválido !"},
        {"retention code asked", 5, 1, 0, true, nullptr, true,
         "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."},
        {"retention code not allowed", 5, 1, 0, true, "0588", true,
         "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"},
        {"no nature of operation", 6, 1, 0, false, nullptr, false,
         "É obrigatório informar a Natureza de Operação! Por favor Verifique!"},
        {"allowed retention", 5, 1, 0, true, "3280", true, nullptr},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Changes only what nota() reports; the list stays as opened. This is how type 11 is
        // refused in one case and accepted in the next.
        m_fretes = c.frete;
        nova(c.imposto);
        if (c.retencao)
            f("CODIGO_RETENCAO").SetValue(QString::fromLatin1(c.retencao));
        if (!c.natureza)
            f("CODIGO_NATUREZA_OPERACAO").Clear();
        try {
            VerificaOutraTributacao(m_lista, nota(c.categoria), c.painel);
            // Reached only when the check did not throw, so it fails for a case that should have
            // been refused.
            EXPECT_EQ(c.recusa, nullptr);
        } catch (const ERecusa& e) {
            // If an accepted case is refused after all, the message is compared with an empty text
            // and the failure prints what was said.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.recusa ? c.recusa : ""));
        }
        // An accepted code also completes the row: 3280 brings retention type 2 with it.
        if (c.retencao && !c.recusa) {
            EXPECT_EQ(f("ID_TIPO_RETENCAO_IRRF").AsInteger(), 2);
        }
        // Drops the appended row whether it was accepted or refused, so the next case starts from
        // the stored list.
        m_lista.Cancel();
    }
}

TEST_F(OutrosImpostos, ClearingTheRetentionCodeClearsItsRetentionType)
{
    abre();
    m_lista.Edit();
    f("CODIGO_RETENCAO").Clear();
    // The last argument is false, so the empty code is not demanded. The check still has to clear
    // the type that belonged to the old code.
    VerificaOutraTributacao(m_lista, nota(), false);
    EXPECT_TRUE(f("ID_TIPO_RETENCAO_IRRF").IsNull());
    m_lista.Post();
    // NVL turns the null into -1, which keeps a cleared type distinct from an empty text result.
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(ID_TIPO_RETENCAO_IRRF, -1) FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE "
                                   "SEQUENCIAL_TRIBUTACAO_ENTRADA = 911")),
              QStringLiteral("-1"));
}

TEST_F(OutrosImpostos, ANewRowIsStoredAsTaxedWithZerosForEmptyValues)
{
    abre();
    // Base, rate and value are left empty on purpose; the zeros have to come from saving the row.
    nova(6);
    EXPECT_EQ(f("DESTACADO").AsInteger(), 1);
    m_lista.Post();
    const QString chave = f("SEQUENCIAL_TRIBUTACAO_ENTRADA").AsString();
    // Oracle joins a null as an empty text, so a value left null would show as a gap between the
    // slashes instead of a 0.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO || '/' || BASE_CALCULO || '/' || ALIQUOTA || '/' ||\n"
                                   "       IMPOSTO_CREDITADO FROM ZELVA_MAT.TRIBUTACAO_ENTRADA\n"
                                   " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = ")
                    + chave),
              QStringLiteral("1/0/0/0"));
}

TEST_F(OutrosImpostos, TheBaseExitComputesTheValueToTheCent)
{
    abre();
    TF_NotasEntradaDetalheOutraTributacao& d = dialogo();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Imposto"));
    EXPECT_TRUE(d.PanelCodigoRetencao->isVisibleTo(&d));
    EXPECT_TRUE(d.DBCheckBox1->isVisibleTo(&d));
    // Either way of locking the rate counts. The row is the IRRF, whose rate comes from the
    // registry and cannot be typed.
    EXPECT_TRUE(d.DBEdit2->isReadOnly() || !d.DBEdit2->isEnabled());
    f("BASE_CALCULO").SetValue(100000);
    f("ALIQUOTA").SetValue(1.5);
    // The exit handler is called directly, as no focus moves in the test: 1.5% of 100000 gives
    // 1500.00.
    d.DBEdit1Exit(d.DBEdit1);
    EXPECT_EQ(f("IMPOSTO_CREDITADO").AsCurrency().toString(), QStringLiteral("1500.00"));
    f("BASE_CALCULO").SetValue(333.33);
    f("ALIQUOTA").SetValue(1.5);
    // 333.33 at 1.5% is 4.99995, so the value is rounded to 5.00 and not cut to 4.99. Leaving the
    // rate field computes it just as leaving the base does.
    d.DBEdit2Exit(d.DBEdit2);
    EXPECT_EQ(f("IMPOSTO_CREDITADO").AsCurrency().toString(), QStringLiteral("5.00"));
}

TEST_F(OutrosImpostos, AFixedRateTypeTakesItsRateAndOneWithoutRetentionLosesItsCode)
{
    abre();
    TF_NotasEntradaDetalheOutraTributacao& d = dialogo();
    // INSS: typed rate, no retention code, a withholding shown on request.
    f("CODIGO_TIPO_IMPOSTO").SetValue(6);
    // Leaving the type field looks the type up again and sets up the row and the controls
    // together: name, retention code, panel and the lock on the rate.
    d.DBEdit4Exit(d.DBEdit4);
    EXPECT_EQ(f("NOME_IMPOSTO").AsString(), QStringLiteral("INSS retido"));
    EXPECT_TRUE(f("CODIGO_RETENCAO").IsNull());
    EXPECT_FALSE(d.PanelCodigoRetencao->isVisibleTo(&d));
    EXPECT_TRUE(d.DBCheckBox1->isVisibleTo(&d));
    EXPECT_TRUE(d.DBEdit2->isEnabled() && !d.DBEdit2->isReadOnly());
    // IRRF again: the registry's 1.5%, the rate locked, the code asked.
    f("ALIQUOTA").SetValue(3);
    f("CODIGO_TIPO_IMPOSTO").SetValue(5);
    d.DBEdit4Exit(d.DBEdit4);
    // The 3 set just before is overwritten, because a type with a fixed rate imposes its own. The
    // text shows four decimals.
    EXPECT_EQ(f("ALIQUOTA").AsDecimal().toString(), QStringLiteral("1.5000"));
    EXPECT_FALSE(d.DBEdit2->isEnabled() && !d.DBEdit2->isReadOnly());
    EXPECT_TRUE(d.PanelCodigoRetencao->isVisibleTo(&d));
}

TEST_F(OutrosImpostos, TheExitsRefuseWhatTheRegistryDoesNotAllow)
{
    abre();
    TF_NotasEntradaDetalheOutraTributacao& d = dialogo();
    // This type belongs to another entry category than that of note 6211, so the exit refuses it
    // before the row is ever posted.
    f("CODIGO_TIPO_IMPOSTO").SetValue(7);
    responder.expectMessage(
        QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                       "cadastro de Tipo Imposto!"));
    EXPECT_THROW(d.DBEdit4Exit(d.DBEdit4), EAbort);
    // Back to the IRRF, so that the code 0588 below is judged against a type that takes retention
    // codes.
    f("CODIGO_TIPO_IMPOSTO").SetValue(5);
    f("CODIGO_RETENCAO").SetValue(QStringLiteral("0588"));
    responder.expectMessage(QStringLiteral(
        "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"));
    EXPECT_THROW(d.DBEdit6Exit(d.DBEdit6), EAbort);
    // Leaving the field empty is refused here, while the check before the post accepts an empty
    // code when its last argument is false.
    f("CODIGO_RETENCAO").Clear();
    responder.expectMessage(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."));
    EXPECT_THROW(d.DBEdit6Exit(d.DBEdit6), EAbort);
    f("CODIGO_RETENCAO").SetValue(QStringLiteral("3280"));
    // The accepted code needs no message and fills in the description, which shows that the lookup
    // ran.
    d.DBEdit6Exit(d.DBEdit6);
    EXPECT_EQ(f("DESCRICAO_CODIGO_RETENCAO").AsString(),
              QStringLiteral("Serviços pessoais prestados por cooperativas"));
    // The note's one item is under 1152, so a CFOP that no item uses is refused even though the
    // row is otherwise complete.
    f("CODIGO_NATUREZA_OPERACAO").SetValue(5101);
    responder.expectMessage(
        QStringLiteral("Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!"));
    EXPECT_THROW(d.DBEdit5Exit(d.DBEdit5), EAbort);
    m_lista.Cancel();
}

TEST_F(OutrosImpostos, AReturnNotesTaxesAreOnlyShown)
{
    // Only the origin differs from the other dialog tests; it alone makes the dialog read-only.
    abre(0, "DEVOLUCAO");
    TF_NotasEntradaDetalheOutraTributacao& d = dialogo();
    EXPECT_FALSE(d.b_imposto->isEnabled());
    EXPECT_FALSE(d.B_Grava->isEnabled());
    EXPECT_FALSE(d.DBCheckBox1->isEnabled());
    EXPECT_TRUE(d.DBEdit1->isReadOnly() || !d.DBEdit1->isEnabled());
    // Closing has to stay possible when everything else is locked.
    EXPECT_TRUE(d.B_Sair->isEnabled());
    m_lista.Cancel();
}

// The summary of note 6201 in the summary dialog, row 903 (taxed IPI).
class ResumoImpostos : public TributacaoNota {
protected:
    // Opens the summary and puts the dialog on the row given. nota_devolucao, the table and the
    // edit state are all set before FormShow, which decides from them which controls are enabled.
    // Call it once per test, since it appends the SQL.
    TF_NotasEntradaDetalheTributacao& dialogo(double devolucao, int linha = 903)
    {
        m_resumo.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
        m_upd.ModifySQL.Add(QString::fromLatin1(kUpdGridTributacao));
        m_resumo.UpdateObject = &m_upd;
        m_resumo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6201);
        m_resumo.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
        m_resumo.ParamByName(QStringLiteral("frete")).SetValue(0);
        m_resumo.Open();
        EXPECT_TRUE(m_resumo.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {linha}));
        m_dialogo = std::make_unique<TF_NotasEntradaDetalheTributacao>(m_fonte);
        m_dialogo->nota_devolucao = devolucao;
        m_dialogo->MainTable = &m_resumo;
        m_resumo.Edit();
        m_dialogo->FormShow();
        return *m_dialogo;
    }
    TField& f(const char* nome) { return m_resumo.FieldByName(QString::fromLatin1(nome)); }
    void TearDown() override
    {
        // Same order as in the other dialog fixture: the form is released before its table and the
        // session behind it.
        m_dialogo.reset();
        TributacaoNota::TearDown();
    }
    TQuery m_resumo;
    TUpdateSQL m_upd;
    TDataSource m_fonte{&m_resumo};
    std::unique_ptr<TF_NotasEntradaDetalheTributacao> m_dialogo;
};

TEST_F(ResumoImpostos, OnlyTheAnnotationIsWrittenBack)
{
    TF_NotasEntradaDetalheTributacao& d = dialogo(0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nota Entrada Tributacão  Detalhes"));
    EXPECT_FALSE(d.cxDBRadioGroup1->isEnabled());
    f("OBSERVACOES").SetValue(QStringLiteral("conferido"));
    // Typed only to be ignored: the update statement writes the annotation alone, so the stored
    // base remains 2000.
    f("BASE_CALCULO").SetValue(1);
    m_resumo.Post();
    EXPECT_EQ(value(QStringLiteral("SELECT OBSERVACOES || '/' || BASE_CALCULO FROM ZELVA_MAT.TRIBUTACAO_ENTRADA\n"
                                   " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = 903")),
              QStringLiteral("conferido/2000"));
}

TEST_F(ResumoImpostos, AReturnNotesRowOffersOnlyTheAnnotation)
{
    TF_NotasEntradaDetalheTributacao& d = dialogo(1);
    EXPECT_FALSE(d.cx->isEnabled());
    // The casts give the list one common element type, because the controls are of different
    // classes.
    for (QWidget* campo : {static_cast<QWidget*>(d.DBEdit6), static_cast<QWidget*>(d.DBEdit7),
                           static_cast<QWidget*>(d.DBEdit8), static_cast<QWidget*>(d.DBEdit9)})
        EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();
    EXPECT_TRUE(d.DBMemo1->isEnabled());
    m_resumo.Cancel();
}

TEST_F(ResumoImpostos, IpiWithoutRecoveryIsZeroedAndLocked)
{
    // Set before the dialog is created, so that its rules see IPI without recovery from the start.
    run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET RECUPERA_IPI = 0;\n"));
    TF_NotasEntradaDetalheTributacao& d = dialogo(0);
    // Called directly to apply the rule for the tax type. On this IPI row it has to zero the rate
    // and the value and also lock both fields, so they cannot be typed again.
    d.cxDBRadioGroup1Click();
    EXPECT_EQ(f("ALIQUOTA").AsDecimal().toString(), QStringLiteral("0.0000"));
    EXPECT_EQ(f("IMPOSTO_CREDITADO").AsCurrency(), Currency());
    EXPECT_FALSE(d.DBEdit7->isEnabled());
    EXPECT_FALSE(d.DBEdit8->isEnabled());
    m_resumo.Cancel();
}

TEST_F(ResumoImpostos, TaxedIpiWithRecoveryFreesRateAndValueAndTheRateExitComputesTheValue)
{
    TF_NotasEntradaDetalheTributacao& d = dialogo(0);
    d.cxDBRadioGroup1Click();
    // The same click as in the test above, but with the configuration untouched: rate and value
    // open up, while DBEdit9 stays locked.
    EXPECT_TRUE(d.DBEdit7->isEnabled());
    EXPECT_TRUE(d.DBEdit8->isEnabled());
    EXPECT_FALSE(d.DBEdit9->isEnabled());
    f("ALIQUOTA").SetValue(7.5);
    // 7.5% of the row's base of 2000 gives 150.00.
    d.DBEdit7Exit(d.DBEdit7);
    EXPECT_EQ(f("IMPOSTO_CREDITADO").AsCurrency().toString(), QStringLiteral("150.00"));
    m_resumo.Cancel();
}

TEST_F(ResumoImpostos, ModifyOpensTheRowWithItsTaxationTypeLocked)
{
    // Opens the list without the fixture's dialogo(), because preparing and showing the dialog is
    // the job of ModificaResumo here.
    m_resumo.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
    m_resumo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(6201);
    m_resumo.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
    m_resumo.ParamByName(QStringLiteral("frete")).SetValue(0);
    m_upd.ModifySQL.Add(QString::fromLatin1(kUpdGridTributacao));
    m_resumo.UpdateObject = &m_upd;
    m_resumo.Open();
    TF_NotasEntradaDetalheTributacao d(m_fonte);
    // The checks look at d itself and not at the dialog passed in, since ModificaResumo shows this
    // very form. They run while it is open and then cancel it.
    responder.expectForm(QStringLiteral("F_NotasEntradaDetalheTributacao"), [&](QDialog&) {
        EXPECT_FALSE(d.cx->isEnabled());
        // The true passed below reaches the dialog as 1, the same value that marks a return note
        // in dialogo().
        EXPECT_EQ(d.nota_devolucao, 1);
        return mrCancel;
    });
    ModificaResumo(d, m_resumo, true);
}

}  // namespace
}  // namespace zelva::test
