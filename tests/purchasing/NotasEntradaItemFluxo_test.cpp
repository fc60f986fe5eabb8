// Around the material items of the demo's note 6201: the item list's save
// statement, the tax summary the database makes again from the items, the
// change of an item (the summary made once after a change that was posted,
// never after the editor closed without one), the ICMS ST total after a
// post, and the service and species rows' checks and summary.
#include "purchasing/NotasEntradaItemFluxo.h"

#include "frame/forms/DetailGridRules.h"
#include "platform/core/Errors.h"
#include "purchasing/NotasEntradaItensServicoGado.h"
#include "support/RecordingConnection.h"
#include "ItensNotaTeste.h"

namespace zelva::test {
namespace {

// Base of the fixtures below. The tests change data through the inherited item list and session,
// then read the outcome back from the database, so what they check is what was stored and not what
// the list holds.
class FluxoItens : public ItensNotaTeste {
protected:
    // The summary rows of the note: tax, taxation type, CFOP, base, rate,
    // value and origin.
    QStringList resumo(int nota = 6201)
    {
        // Each row comes back as one text joined by "|", and the masks fix two decimals and a
        // digit before the point, so a value of 0.05 reads "0.05". The order makes positions
        // meaningful: first() and index 0 are the row of tax 1, type 1.
        return rowsOf(tdb.connection(),
                      QStringLiteral("SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO,\n"
                                     "       TO_CHAR(BASE_CALCULO, 'FM9999990.00'), TO_CHAR(ALIQUOTA, 'FM990.00'),\n"
                                     "       TO_CHAR(IMPOSTO_CREDITADO, 'FM9999990.00'), ORIGEM\n"
                                     "  FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1\n"
                                     " ORDER BY CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ORIGEM")
                          .arg(nota));
    }
    void bloco(const char* sql)
    {
        TQuery q(database);
        q.SQL.Add(QString::fromLatin1(sql));
        q.ExecSQL();
    }
};

// In the order resumo() returns them. The first row's value is a sum of the items' own values and
// not base times rate: 12 % of 3390,00 would be 406,80, while the row holds 286,80. Tests that
// change one item copy this list and replace only the row they expect to move.
const QStringList kResumo6201{
    QStringLiteral("1|1|1102|3390.00|12.00|286.80|A"), QStringLiteral("1|2|1102|800.00|0.00|0.00|A"),
    QStringLiteral("2|1|1102|2000.00|10.00|200.00|A"), QStringLiteral("2|2|1102|0.00|0.00|0.00|A"),
    QStringLiteral("3|1|1102|4300.00|1.65|70.95|A"),   QStringLiteral("4|1|1102|4300.00|7.60|326.80|A")};

TEST_F(FluxoItens, TheSummaryComesFromTheItemsAndKeepsTypedRows)
{
    // Two rows that differ in ORIGEM. The 'M' row must survive the remake with its odd figures;
    // the 'A' row, with a value of 99 that no item gives, must be gone, its place taken by the 2|1
    // row of 2000,00 at 10 %.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,\n"
        "       IMPOSTO_CREDITADO, ORIGEM) VALUES (1, 6201, 1, 3, 1102, 5, 1, 0.05, 'M');\n"
        "INSERT INTO ZELVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
        "       CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,\n"
        "       IMPOSTO_CREDITADO, ORIGEM) VALUES (2, 6201, 2, 1, 1102, 1, 1, 99, 'A');\n"));
    GeraTributacaoItem(6201);
    GeraTributacaoItem(6201);  // again: the package's rows give way, none doubles
    QStringList esperado = kResumo6201;
    // Index 2 because resumo() sorts by tax and then by type: 1|3 falls after 1|1 and 1|2 and
    // before 2|1.
    esperado.insert(2, QStringLiteral("1|3|1102|5.00|1.00|0.05|M"));
    EXPECT_EQ(resumo(), esperado);
    EXPECT_EQ(value(QStringLiteral("SELECT TRIBUTACAO || ' ' || DESCRICAO FROM ZELVA_MAT.V_TRIBUTACAO_ENTRADA\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 6201 AND CODIGO_TIPO_IMPOSTO = 1\n"
                                   "   AND CODIGO_TIPO_TRIBUTACAO = 2")),
              QStringLiteral("Isentas Compra para comercialização"));
}

TEST_F(FluxoItens, TheSummaryOfANoteThatIsNotThereIsRefused)
{
    // Caught by hand instead of with EXPECT_THROW because the text is checked too. ADD_FAILURE is
    // what makes a call that returns normally fail; without it the test would pass when nothing is
    // refused.
    try {
        GeraTributacaoItem(999999);
        ADD_FAILURE() << "a key of no note was taken";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nota de entrada 999999 não encontrada")))
            << e.Message().toStdString();
    }
}

TEST_F(FluxoItens, TheItemIsSavedWithItsEmptyValuesAsZero)
{
    abreItens(6201);
    ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6204}));
    itens.Edit();
    // Seven columns emptied, read back below as the seven leading zeros. The save has to turn null
    // into 0 itself, since nothing in this test fills them again.
    for (const char* vazio : {"VALOR_TOTAL", "ICMS", "QUANTIDADE", "REDUCAO_ICMS", "VALOR_DESONERACAO",
                              "LIBERA_VICMSMONORET", "QUANTIDADE_CONFERIDA"})
        item(vazio).Clear();
    // Only the PIS code is typed, and the stored COFINS code is expected to be 70 as well.
    // Likewise the two percentage fields are read back from ALIQUOTA_PIS and ALIQUOTA_COFINS, so
    // 0.65 must reach both the plain and the percentage column of PIS.
    item("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("70"));
    item("ALIQUOTA_PERCENTUAL_PIS").SetAsDecimal(Decimal::fromString(u"0.65"));
    item("ALIQUOTA_PERCENTUAL_COFINS").SetAsDecimal(Decimal::fromString(u"3"));
    // Leading zeros show that the number is kept as text: through a numeric conversion it would
    // come back as 42.
    item("NOTA_REMESSA").SetAsString(QStringLiteral("000042"));
    gravaRegistro(itens, {}, {});
    EXPECT_EQ(rowsOf(tdb.connection(),
                     QStringLiteral("SELECT VALOR_TOTAL, ICMS, QUANTIDADE, REDUCAO_ICMS, VALOR_DESONERACAO,\n"
                                    "       LIBERA_VICMSMONORET, QUANTIDADE_CONFERIDA, SITUACAO_TRIBUTARIA_COFINS,\n"
                                    "       TO_CHAR(ALIQUOTA_PIS, 'FM0.00'), TO_CHAR(ALIQUOTA_COFINS, 'FM0.00'),\n"
                                    "       TO_CHAR(ALIQUOTA_PERCENTUAL_PIS, 'FM0.00'), NOTA_REMESSA\n"
                                    "  FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = 6204")),
              QStringList{QStringLiteral("0|0|0|0|0|0|0|70|0.65|3.00|0.65|000042")});
}

TEST_F(FluxoItens, EveryColumnOfTheItemIsWrittenBack)
{
    const QString gravacao = QString::fromUtf8(kSqlModificaItemEntrada);
    // The columns are taken from the database catalogue, not from a list kept here, so a column
    // added to the table fails this test until the save statement writes it. The keys are left out
    // because they identify the row and are not changed by a save.
    const QStringList colunas =
        firstColumn(tdb.connection(),
                    QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZELVA_MAT'\n"
                                   "   AND TABLE_NAME = 'ITEM_ENTRADA' AND COLUMN_NAME NOT IN\n"
                                   "       ('ID_ITEM_ENTRADA', 'SEQUENCIAL_ITEM_ENTRADA', 'SEQUENCIAL_NOTA_ENTRADA')"));
    // An empty answer, as from a wrong owner or table name, would let the loop below pass without
    // checking anything.
    ASSERT_FALSE(colunas.isEmpty());
    // The leading space and the trailing " = " make the match whole: "ICMS" is not found inside
    // "REDUCAO_ICMS = ". In return, the statement must keep a space before each column name and
    // one on both sides of the equals sign.
    for (const QString& coluna : colunas)
        EXPECT_TRUE(gravacao.contains(QStringLiteral(" ") + coluna.toUpper() + QStringLiteral(" = ")))
            << coluna.toStdString() << " is not written by the item's save";
}

// The header editor as the change of an item sees it: its item list, the
// note's header row (saved by its own statement), and the summary list's
// reopening counted.
class NotaDeTeste final : public NotaItensEditor {
public:
    NotaDeTeste(TDatabase& database, TQuery& itens) : m_itens(itens), cabecalho(database)
    {
        cabecalho.SQL.Add(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, SUBSTITUICAO_ICMS FROM ZELVA_MAT.NOTA_ENTRADA\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = 6201"));
        // OLD_ binds the key as it was loaded. SUBSTITUICAO_ICMS is the one column this header can
        // store, which is enough to see the ST total arrive.
        gravacao.ModifySQL.SetText(
            QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET SUBSTITUICAO_ICMS = :SUBSTITUICAO_ICMS\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"));
        cabecalho.UpdateObject = &gravacao;
        // With cached updates a post stays in memory until it is applied through the update
        // object, so the note's row changes only when Grava runs.
        cabecalho.CachedUpdates = true;
        cabecalho.Open();
        // Left in edit as the user would have it while changing an item; the hook that runs after
        // an item's post receives this row.
        cabecalho.Edit();
    }
    TQuery& Itens() override { return m_itens; }
    TQuery& Cabecalho() override { return cabecalho; }
    void Grava() override
    {
        // Counted and also really saved, because the tests check both the number of saves and the
        // value stored in the note.
        ++gravacoes;
        gravaRegistro(cabecalho, {}, {});
    }
    void ReabreResumoTributacao() override { ++reaberturas; }

    TQuery& m_itens;
    TQuery cabecalho;
    TUpdateSQL gravacao;
    int gravacoes = 0;
    int reaberturas = 0;
};

// The item editor: what the user does in it, then its save as the base
// form's (post and apply of the list); a refused post leaves it open, and
// the user then leaves it.
class ItemDeTeste final : public EditorItemAlteracao {
public:
    void PreparaAlteracao() override { preparado = true; }
    // Three ways out: no change set, the row is cancelled; change accepted, it is posted and
    // applied; change refused, it is cancelled. ModificaItem gets no result from here, so it has
    // to learn from the post hooks whether anything was saved.
    void AlteraRegistro(TQuery& itens) override
    {
        itens.Edit();
        if (!altera) {
            itens.Cancel();
            return;
        }
        altera(itens);
        try {
            // A refused post arrives as EAbort and leaves the row in edit; the cancel then drops
            // the typed values. Other exceptions are not caught, so a database error still fails
            // the test.
            gravaRegistro(itens, {}, {});
        } catch (const EAbort&) {
            itens.Cancel();
        }
    }
    std::function<void(TQuery&)> altera;
    bool preparado = false;
};

class ModificaItemNota : public FluxoItens {
protected:
    void SetUp() override
    {
        FluxoItens::SetUp();
        // Put between the database object and the real session before the list is opened, so the
        // statements sent from then on are kept for geracoes() to count.
        gravando = std::make_unique<RecordingConnection>(*sessao);
        database.SetHandle(gravando.get());
        abreItens(6201);
        // Runs inside the post made by gravaRegistro; a refusal here aborts before anything is
        // written, and AfterPost is then not reached.
        itens.BeforePost = [this](TQuery& q) {
            VerificaAntesGravarItem(q, NotaDoItem{.codigoFornecedor = 3, .formaCalculoDifal = QStringLiteral("U")},
                                    editor, estado());
        };
        // Reads nota through this when it runs, not when it is set. That is why nota may be
        // created on the next line, but it must exist before the first post.
        itens.AfterPost = [this](TQuery& q) { ItemEntradaGravado(q, nota->cabecalho, estado()); };
        nota = std::make_unique<NotaDeTeste>(database, itens);
        ASSERT_TRUE(itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {6201}));
    }
    void TearDown() override
    {
        // The note holds a query open on the database, so it goes before the base fixture takes
        // the session down.
        nota.reset();
        FluxoItens::TearDown();
    }
    [[nodiscard]] qsizetype geracoes() const
    {
        qsizetype n = 0;
        // Counts statements by the procedure's name in their text, whatever else they contain,
        // from SetUp on.
        for (const QString& sql : gravando->sent)
            n += sql.contains(QLatin1String("GERA_TRIBUTACAO_ITEM")) ? 1 : 0;
        return n;
    }

    std::unique_ptr<RecordingConnection> gravando;
    std::unique_ptr<NotaDeTeste> nota;
    ItemDeTeste item;
};

TEST_F(ModificaItemNota, APostedChangeMakesTheSummaryOnceAndReopensIt)
{
    item.altera = [](TQuery& q) {
        // The item held 120,00, so this adds 30,00 to the note's ICMS: 286,80 becomes 316,80 in
        // the first summary row, while the base of 3390,00 stays.
        q.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).SetAsDecimal(Decimal::fromString(u"150.00"));
        // A retained ST without credit, with its format and value.
        q.FieldByName(QStringLiteral("VALOR_ICMS_ST")).SetAsDecimal(Decimal::fromString(u"4.00"));
        q.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).SetAsInteger(1);
        q.FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).SetAsDecimal(Decimal::fromString(u"4.00"));
    };
    ModificaItem(*nota, item, estado());
    EXPECT_TRUE(item.preparado);
    EXPECT_EQ(geracoes(), 1);
    EXPECT_EQ(nota->reaberturas, 1);
    EXPECT_EQ(nota->gravacoes, 1);
    EXPECT_EQ(nota->cabecalho.State(), dsEdit);  // back in edit for what the user does next
    EXPECT_FALSE(alterou);
    EXPECT_FALSE(confirmou);
    QStringList esperado = kResumo6201;
    esperado[0] = QStringLiteral("1|1|1102|3390.00|12.00|316.80|A");
    EXPECT_EQ(resumo(), esperado);
    // The note's "Subst. ICMS": 36,00 of item 6203 and the 4,00 typed.
    EXPECT_EQ(value(QStringLiteral("SELECT TO_CHAR(SUBSTITUICAO_ICMS, 'FM990.00') FROM ZELVA_MAT.NOTA_ENTRADA\n"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 6201")),
              QStringLiteral("40.00"));
}

TEST_F(ModificaItemNota, AnEditorClosedWithoutAChangeMakesNothing)
{
    // item.altera is empty, so the editor enters edit and cancels. No post happens, and neither
    // the summary nor the header may be touched.
    ModificaItem(*nota, item, estado());
    EXPECT_EQ(geracoes(), 0);
    EXPECT_EQ(nota->reaberturas, 0);
    EXPECT_EQ(nota->gravacoes, 0);
    EXPECT_EQ(resumo(), kResumo6201);  // the demo's summary, as the package made it
}

TEST_F(ModificaItemNota, ARefusedPostMakesNothing)
{
    // One above the limit of 100. The check before the post tells the message and aborts, the
    // editor cancels, and the stored 0 must remain.
    item.altera = [](TQuery& q) { q.FieldByName(QStringLiteral("ICMS_DIFERIDO")).SetAsInteger(101); };
    responder.expectMessage(
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"));
    ModificaItem(*nota, item, estado());
    EXPECT_EQ(geracoes(), 0);
    EXPECT_EQ(nota->reaberturas, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT ICMS_DIFERIDO FROM ZELVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_ENTRADA = 6201")),
              QStringLiteral("0"));
}

TEST_F(ModificaItemNota, AnEmptyListEndsSilently)
{
    // Reopens the list on a key of no note. EAbort carries no message to the user, and preparado
    // staying false shows that the emptiness is noticed before the editor is prepared.
    abreItens(999999);
    EXPECT_THROW(ModificaItem(*nota, item, estado()), EAbort);
    EXPECT_FALSE(item.preparado);
}

class ItensServicoEspecie : public FluxoItens {
protected:
    void SetUp() override
    {
        FluxoItens::SetUp();
        // The classification stores the NCM with points, '0102.29.90', and the rows without,
        // '01022990'; the checks must find one by the other. The service row is given no COFINS
        // code, which the first check is expected to fill.
        run(QStringLiteral(
            "INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, DESCRICAO)\n"
            "    VALUES (990102, '0102.29.90', 'Bovinos vivos');\n"
            "INSERT INTO ZELVA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ESPECIE,\n"
            "       QUANTIDADE, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS,\n"
            "       BASE_CALCULO_ICMS, VALOR_ICMS_NFE, SITUACAO_TRIBUTARIA_PIS, NCM)\n"
            "    VALUES (1, 6221, 'BOI', 10, 30000, 1102, '000', 12, 30000, 3600, '70', '01022990');\n"
            "INSERT INTO ZELVA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO,\n"
            "       NCM, SITUACAO_TRIBUTARIA_PIS, ICMS_DIFERIDO) VALUES (1, 6221, 'Frete de gado', '01022990', '70', "
            "0);\n"));
        abre(
            especies, "ZELVA_PEC.ITEM_ESPECIE_NOTA", "ID_ITEM_ESPECIE_NOTA",
            "UPDATE ZELVA_PEC.ITEM_ESPECIE_NOTA SET QUANTIDADE = :QUANTIDADE, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,\n"
            "       VALOR_ICMS_NFE = :VALOR_ICMS_NFE, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
            " WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA",
            gravaEspecies);
        abre(servicos, "ZELVA_PEC.ITEM_DESCRICAO_NOTA", "ID_ITEM_DESCRICAO_NOTA",
             "UPDATE ZELVA_PEC.ITEM_DESCRICAO_NOTA SET SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS\n"
             " WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA",
             gravaServicos);
    }
    void TearDown() override
    {
        // Both queries are still in edit on the shared database, so they are closed before the
        // base ends the session.
        especies.Close();
        servicos.Close();
        FluxoItens::TearDown();
    }
    void abre(TQuery& q, const char* tabela, const char* chave, const char* gravacao, TUpdateSQL& upd)
    {
        // Table and key names are put into the text because SQL cannot bind identifiers; they come
        // from the literals in SetUp.
        q.SQL.SetText(QStringLiteral("SELECT * FROM %1 WHERE SEQUENCIAL_NOTA_ENTRADA = 6221 ORDER BY %2")
                          .arg(QLatin1String(tabela), QLatin1String(chave)));
        upd.ModifySQL.SetText(QString::fromLatin1(gravacao));
        q.UpdateObject = &upd;
        q.CachedUpdates = true;
        q.Open();
        // Left in edit so that a test can set fields straight away and call the checks without
        // posting.
        q.Edit();
    }
    TQuery especies{database}, servicos{database};
    TUpdateSQL gravaEspecies, gravaServicos;
};

TEST_F(ItensServicoEspecie, RowsAreCheckedBeforeTheirPost)
{
    // Compared whole, message and flags together, so a refusal with the right text but the wrong
    // flag also fails.
    const RecusaLinhaItens ncm{
        QStringLiteral("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!")};
    const RecusaLinhaItens maior{
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"), true};
    const RecusaLinhaItens cfop{QStringLiteral("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !"),
                                false, true};
    // The check also writes: accepting the row copies the PIS code 70 into the empty COFINS code,
    // so it needs a row in edit.
    EXPECT_EQ(RecusaServico(servicos), std::nullopt);
    EXPECT_EQ(servicos.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).AsString(), QStringLiteral("70"));
    servicos.FieldByName(QStringLiteral("NCM")).Clear();  // an empty NCM is refused, as an unknown one
    EXPECT_EQ(RecusaServico(servicos), ncm);
    // Both faults stand at once, an NCM that is not registered and 100,01 % deferred. The
    // percentage is the one reported, which fixes the order of the checks.
    servicos.FieldByName(QStringLiteral("NCM")).SetAsString(QStringLiteral("99887766"));
    servicos.FieldByName(QStringLiteral("ICMS_DIFERIDO")).SetAsDecimal(Decimal::fromString(u"100.01"));
    EXPECT_EQ(RecusaServico(servicos), maior);

    EXPECT_EQ(RecusaEspecie(especies), std::nullopt);
    especies.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Clear();
    EXPECT_EQ(RecusaEspecie(especies), cfop);
    // The same refusal, now through the hook's entry point: it shows the message and then aborts
    // the post.
    responder.expectMessage(cfop.mensagem);
    EXPECT_THROW(VerificaAntesGravarEspecie(especies, nullptr), EAbort);
}

TEST_F(ItensServicoEspecie, ASavedSpeciesRowRemakesTheSummaryFromTheStoredRows)
{
    // 12 % of the new 20000,00 is 2400,00. With item 6221's 500,00 and 60,00 the summary must give
    // 20500,00 and 2460,00; 30500,00 and 3660,00 would mean it was made from the row as it stood
    // before this save.
    especies.FieldByName(QStringLiteral("BASE_CALCULO_ICMS")).SetAsInteger(20000);
    especies.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).SetAsInteger(2400);
    // Called during the post, while the list still caches its updates, so the changed row has to
    // reach the table before the summary is made from it.
    especies.AfterPost = [](TQuery& q) { EspecieGravada(q, 6221); };
    gravaRegistro(especies, {}, {});
    // Item 6221 (500,00 at 12 %) and the species row as saved; the service
    // row has no ICMS value of its own.
    EXPECT_EQ(resumo(6221).first(), QStringLiteral("1|1|1102|20500.00|12.00|2460.00|A"));
}

}  // namespace
}  // namespace zelva::test
