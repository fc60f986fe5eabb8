/*
 * Builds the TX2 text of two demo notes and checks its lines, their order and the refusals. A test
 * usually changes the demo's rows by script, builds the note through the fixture and filters the
 * resulting lines by prefix or by position. The builder works on the connection held by the shared
 * TDatabase, so a test that lends it another one must give the fixture's back before building
 * through the fixture again. Messages are recorded with their colours, because some outcomes are
 * told through the log as well as by an exception or by the builder's answer.
 */
#include "edoc/server/Tx2NFe.h"

#include <gtest/gtest.h>

#include "edoc/server/NotaFiscalEdoc.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Text and colour go into two lists that grow together. Some tests clear only the texts, after
// which equal indexes no longer belong together; the last entries still do once a new message
// arrives, and those are the ones compared.
class LogTx2 : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override
    {
        linhas << texto;
        cores.push_back(cor);
    }
    QStringList linhas;
    std::vector<CorLog> cores;
};

// The demo's notes 9001 (a sale with references, invoice and an imported
// item) and 9002 (a card sale through a marketplace), built in
// homologation.
class Tx2NFe : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Each call uses a new builder and a new note but the same log. The key's length is checked on
    // every build that returns; it is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    QStringList monta(int id, const QString& ambiente = QStringLiteral("Homologação"), const QString& impressora = QString())
    {
        TNFe nfe;
        nfe.id_nota = id;
        TTx2NFe(ContextoTx2NFe{ambiente, impressora, &log, {}}).MontarTX2NFe(nfe);
        EXPECT_EQ(nfe.chave_acesso.size(), 44);
        return nfe.NFe;
    }
    // Matches by prefix, with case, and keeps the order of the text. A field name without its
    // value thus finds every occurrence, and "INCLUIRPARTE=Y" finds both YA and YB. Nothing found
    // gives an empty list.
    static QStringList com(const QStringList& linhas, const QString& inicio)
    {
        QStringList achadas;
        for (const QString& l : linhas)
            if (l.startsWith(inicio))
                achadas << l;
        return achadas;
    }
    // Turns a refusal into its message so that it can be compared in one line. A note that is
    // accepted gives a text no refusal has, so the comparison fails and shows what happened.
    QString erroDe(int id)
    {
        try {
            (void)monta(id);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<sem erro>");
    }

    // Must stay above the TDatabase: members are destroyed in reverse order, and the TDatabase
    // holds a pointer to this connection.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    LogTx2 log;
};

TEST_F(Tx2NFe, TheOrderOfOneNote)
{
    // The place of shipment is filled in so that the text has a UFSaidaPais_ZA02 line to take its
    // place among the marks below.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET UF_EMBARQUE = 'SP', LOCAL_EMBARQUE = 'Porto de Santos' WHERE ID_NOTA_FISCAL = 9001;"));
    const QStringList l = monta(9001);
    const auto posicao = [&](const QString& linha) { return l.indexOf(linha); };
    // Each mark is a whole line and stands for its first occurrence. ADI lies between the opening
    // and the closing of DI, which shows that it is nested there and does not follow it.
    const QStringList marcos{QStringLiteral("INCLUIR"),
                             QStringLiteral("infCpl_Z03=Pedido 9061. Entrega agendada para 17/12/2026."),
                             QStringLiteral("INCLUIRPARTE=Nref"),
                             QStringLiteral("INCLUIRCOBRANCA"),
                             QStringLiteral("UFSaidaPais_ZA02=SP"),
                             QStringLiteral("xCampo_Z05=Vendedor"),
                             QStringLiteral("INCLUIRPARTE=AUTXML"),
                             QStringLiteral("INCLUIRITEM"),
                             QStringLiteral("INCLUIRPARTE=DI"),
                             QStringLiteral("INCLUIRPARTE=ADI"),
                             QStringLiteral("SALVARPARTE=DI"),
                             QStringLiteral("INCLUIRPARTE=YA"),
                             QStringLiteral("EmailDestinatario=faturamento@valeverde.com.br"),
                             QStringLiteral("SALVAR")};
    // Comparing neighbours is enough to prove the whole order. It also catches a mark that is
    // absent, from the second on: its position is -1, and no position is less than that.
    for (qsizetype i = 1; i < marcos.size(); ++i)
        EXPECT_LT(posicao(marcos[i - 1]), posicao(marcos[i])) << marcos[i - 1].toStdString() << " / " << marcos[i].toStdString();
    EXPECT_EQ(l.last(), QStringLiteral("SALVAR"));
    // Eighteen characters are the 7 of INCLUIR, the 2 of the line break and the 9 of "versao_A0",
    // so the check also fixes the stored line ending as CR LF.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SUBSTR(ARQUIVO_TX2, 1, 18) FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001")),
              QStringLiteral("INCLUIR\r\nversao_A0"))
        << "the text is stored on the note";
}

TEST_F(Tx2NFe, WithoutAnInvoiceNoCollectionBlockIsWritten)
{
    // Only the invoice number is cleared. The titles stay in the database, so their absence from
    // the text shows that they depend on the invoice.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET NUMERO_FATURA = NULL WHERE ID_NOTA_FISCAL = 9001;"));
    const QStringList l = monta(9001);
    EXPECT_TRUE(com(l, QStringLiteral("INCLUIRCOBRANCA")).isEmpty());
    EXPECT_TRUE(com(l, QStringLiteral("nDup_Y08")).isEmpty()) << "the note still has its two titles";
}

TEST_F(Tx2NFe, TheNfeSendsNoCsrtWhateverTheHashSettings)
{
    // Everything a hash would need is supplied, the switch, the id 1 and the secret in the
    // variable ending in that id, so that the missing lines cannot be put down to missing
    // settings.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 1;"));
    test::EnvScope codigo{"ZELVA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"};
    const QStringList l = monta(9001);
    EXPECT_TRUE(com(l, QStringLiteral("idCSRT_ZD08")).isEmpty());
    EXPECT_TRUE(com(l, QStringLiteral("hashCSRT_ZD09")).isEmpty());
}

TEST_F(Tx2NFe, AMissingKeyOrAnUnsetEntryCategoryRefusesTheNote)
{
    // A key of blanks counts as no key. A note that does not exist is refused with the same
    // message, so the message alone does not tell the two cases apart.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '   ' WHERE ID_NOTA_FISCAL = 9002;"));
    EXPECT_EQ(erroDe(9002), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    EXPECT_EQ(erroDe(9099), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!")) << "no such note";

    // Note 9001 becomes an entry note of a category that has no movement type for its reversal.
    // The message names the category by id and description, after a lone carriage return.
    run(QStringLiteral("INSERT INTO ZELVA_MAT.CATEGORIA_NOTA_ENTRADA (ID_CATEGORIA_NOTA_ENTRADA, DESCRICAO, ATUALIZA_ESTOQUE_ENTRADA)"
                       " VALUES (9061, 'Devolução sem estoque', 'N');"
                       "UPDATE ZELVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'ES', CATEGORIA = 9061 WHERE ID_NOTA_FISCAL = 9001;"));
    EXPECT_EQ(erroDe(9001), QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                           "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 9061-Devolução sem estoque"));
    // Filling in the movement type is the only change, so it alone turns the refusal into a
    // finished note.
    run(QStringLiteral("UPDATE ZELVA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_MOVIMENTACAO_CANCELAMENTO = 12 WHERE ID_CATEGORIA_NOTA_ENTRADA = 9061;"));
    // Earlier builds in this test share the log, and the comparison below is with the whole list.
    log.linhas.clear();
    EXPECT_EQ(monta(9001).last(), QStringLiteral("SALVAR"));
    EXPECT_EQ(log.linhas, (QStringList{QStringLiteral("Validando Categoria da Nota de Entrada"),
                                       QStringLiteral("Categoria da Nota de Entrada Validada!!")}));
}

TEST_F(Tx2NFe, ANaturalPersonIssuerSendsSeries920To969)
{
    // Both ends are tried from inside and outside: 920 and 969 pass, 919 and 970 do not. The last
    // two cases show that the range binds natural persons only, as 1 and 919 pass for a company.
    const struct {
        const char* serie;
        bool pessoaFisica;
        bool aceita;
    } casos[] = {{"919", true, false}, {"920", true, true}, {"969", true, true}, {"970", true, false},
                 {"1", true, false},   {"1", false, true},  {"919", false, true}};
    for (const auto& c : casos) {
        const QString serie = QLatin1String(c.serie);
        if (c.aceita) {
            // The check is called directly, without building a note; the last lines of the test
            // then show that the build calls it too.
            EXPECT_NO_THROW(validarSerieEmitentePessoaFisica(serie, c.pessoaFisica)) << c.serie;
            continue;
        }
        try {
            validarSerieEmitentePessoaFisica(serie, c.pessoaFisica);
            ADD_FAILURE() << c.serie << " accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Série ") + serie
                                       + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de "
                                                        "emitente utilize série entre 920 e 969"));
        }
    }
    run(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA = 1;"));
    EXPECT_TRUE(erroDe(9001).startsWith(QStringLiteral("Atenção! Série 1 não permitida"))) << "the build runs the check";
}

TEST_F(Tx2NFe, TheEnvironmentThePrinterAndTheVehicle)
{
    const QStringList producao = monta(9001, QStringLiteral("Produção"), QStringLiteral("HP-Expedicao"));
    EXPECT_EQ(com(producao, QStringLiteral("tpAmb_B24")), QStringList{QStringLiteral("tpAmb_B24=1")});
    EXPECT_EQ(com(producao, QStringLiteral("xNome_E04")),
              QStringList{QStringLiteral("xNome_E04=DISTRIBUIDORA VALE VERDE LTDA")});
    EXPECT_EQ(com(producao, QStringLiteral("impressora")), QStringList{QStringLiteral("impressora=HP-Expedicao")});
    // An empty label has to be passed explicitly, as leaving the argument out would give
    // homologation.
    EXPECT_EQ(com(monta(9001, QString()), QStringLiteral("tpAmb_B24")), QStringList{QStringLiteral("tpAmb_B24=1")})
        << "no label: production";

    // Told not to send the vehicle of an operation between towns: Campinas
    // is not São Paulo.
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET NAO_ENVIAR_TRANSP_OP_INTERMUN = 1 WHERE CODIGO_EMPRESA = 1;"));
    // The prefix "placa_" covers the plates of both the vehicle and the trailer, X19 and X23, so
    // one empty list proves that neither went.
    const QStringList semVeiculo = monta(9001);
    EXPECT_TRUE(com(semVeiculo, QStringLiteral("placa_")).isEmpty());
    EXPECT_TRUE(com(semVeiculo, QStringLiteral("RNTC_X21")).isEmpty());
    EXPECT_EQ(com(semVeiculo, QStringLiteral("xNome_X06")).size(), 1) << "the carrier stays";
    // The setting that holds back the vehicle is still on. Only the recipient's town changes, so
    // the plates return because the operation no longer crosses towns.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET CIDADE = 'São Paulo' WHERE ID_ENTIDADE = 1;"));
    EXPECT_EQ(com(monta(9001), QStringLiteral("placa_")),
              (QStringList{QStringLiteral("placa_X19=ABC1D23"), QStringLiteral("placa_X23=XYZ9A87")}))
        << "inside one town: the master list's vehicle, cleaned";
}

TEST_F(Tx2NFe, TheIcmsTotalsFollowTheRegimeAndTheItems)
{
    // The first case is the plain demo: 18% of 2760.00 is 496.80. With CRT 1 both totals drop to a
    // bare 0, without decimals, unless an item has situation 900, which brings them back.
    // Situation 015 also gives 0, but adds the single-phase total, whose line is counted by the
    // last field.
    const struct {
        const char* script;
        const char* vBC;
        const char* vICMS;
        bool mono;
    } casos[] = {
        {"", "vBC_W03=2760.00", "vICMS_W04=496.80", false},
        {"UPDATE ZELVA_NFE.PARAMETROS SET CRT = 1 WHERE CODIGO_EMPRESA = 1;", "vBC_W03=0", "vICMS_W04=0", false},
        {"UPDATE ZELVA_NFE.PARAMETROS SET CRT = 1 WHERE CODIGO_EMPRESA = 1;"
         "UPDATE ZELVA_NFE.ITEM_NOTA SET CST_ICMS = '900' WHERE ID_ITEM_NOTA = 90011;",
         "vBC_W03=2760.00", "vICMS_W04=496.80", false},
        {"UPDATE ZELVA_NFE.ITEM_NOTA SET CST_ICMS = '015' WHERE ID_ITEM_NOTA = 90011;", "vBC_W03=0", "vICMS_W04=0", true},
    };
    for (const auto& c : casos) {
        // A new database for each case keeps one script's changes out of the next. It lives for
        // one pass only, and the shared handle points to it meanwhile.
        test::TestDatabase outra{QString(), true};
        database.SetHandle(&outra.connection());
        outra.connection().runScript(QString::fromUtf8(c.script));
        TNFe nfe;
        nfe.id_nota = 9001;
        TTx2NFe(ContextoTx2NFe{QStringLiteral("H"), {}, &log, {}}).MontarTX2NFe(nfe);
        EXPECT_EQ(com(nfe.NFe, QStringLiteral("vBC_W03")), QStringList{QLatin1String(c.vBC)}) << c.script;
        EXPECT_EQ(com(nfe.NFe, QStringLiteral("vICMS_W04")), QStringList{QLatin1String(c.vICMS)}) << c.script;
        EXPECT_EQ(com(nfe.NFe, QStringLiteral("qBCMono_W06c")).size(), c.mono ? 1 : 0) << c.script;
    }
    // The last case's database is gone by now, so the handle must return to the fixture's before
    // monta is called.
    database.SetHandle(&tdb.connection());
    // With CRT 1 and situation 102 on both items, the code goes out as CSOSN, once for each item,
    // and no CST line is left.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET CRT = 1 WHERE CODIGO_EMPRESA = 1;"
                       "UPDATE ZELVA_NFE.ITEM_NOTA SET CST_ICMS = '102' WHERE ID_NOTA_FISCAL = 9001;"));
    const QStringList simples = monta(9001);
    EXPECT_EQ(com(simples, QStringLiteral("CSOSN_N12a")),
              (QStringList{QStringLiteral("CSOSN_N12a=102"), QStringLiteral("CSOSN_N12a=102")}));
    EXPECT_TRUE(com(simples, QStringLiteral("CST_N12")).isEmpty());
}

// The sharing with the destination state goes with the item that has its
// base, with the defaults of the rates it leaves blank, and not with the
// others.
TEST_F(Tx2NFe, TheDestinationStatesSharingGoesOnlyWithItsBase)
{
    // The value agrees with the rates: 18 less 12 is 6%, and 6% of 1260 is 75.60. The poverty
    // fund's rate and the sharing percentage are left blank, and go as 0.0000 and 100.0000.
    run(QStringLiteral("UPDATE ZELVA_NFE.ITEM_NOTA SET BASE_ICMS_UF_DEST = 1260, ALIQUOTA_ICMS_UF_DEST = 18,"
                       " ALIQUOTA_ICMS_INTERESTADUAL = 12, VALOR_ICMS_UF_DEST = 75.6 WHERE ID_ITEM_NOTA = 90011;"));
    const QStringList l = monta(9001);
    const qsizetype segundo = l.indexOf(QStringLiteral("nItem_H02=2"));
    ASSERT_GT(segundo, 0);
    // Everything before the second item's number is searched for "_NA", so the exact list also
    // proves that no further field of this group went with the first item.
    EXPECT_EQ(l.mid(0, segundo).filter(QStringLiteral("_NA")),
              (QStringList{"vBCUFDest_NA03=1260.00", "pFCPUFDest_NA05=0.0000", "pICMSUFDest_NA07=18.0000", "pICMSInter_NA09=12.00",
                           "pICMSInterPart_NA11=100.0000", "vFCPUFDest_NA13=0.00", "vICMSUFDest_NA15=75.60",
                           "vICMSUFRemet_NA17=0.00"}));
    EXPECT_TRUE(l.mid(segundo).filter(QStringLiteral("_NA")).isEmpty());
}

// A part asked on its own, outside the note's build, reads its item's note.
TEST_F(Tx2NFe, AnItemsPartAskedOnItsOwn)
{
    // The method adds to the caller's list and answers whether the item has such a part. No note
    // is built first, which is the case under test.
    QStringList l;
    EXPECT_TRUE(TTx2NFe(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &log, {}})
                    .adicionarImportacaoItemNFe(l, 90012, QStringLiteral("55"), QStringLiteral("H")));
    EXPECT_EQ(l.first(), QStringLiteral("INCLUIRPARTE=DI"));
    EXPECT_EQ(com(l, QStringLiteral("nDI_I19")), QStringList{"nDI_I19=2612345678"});
    EXPECT_EQ(com(l, QStringLiteral("INCLUIRPARTE=ADI")).size(), 1);
    l.clear();
    // Item 90011 has no declaration; item 90012 has one but is asked for with model 65. The list
    // was cleared just before, so finding it empty at the end shows that a refusal adds no line.
    EXPECT_FALSE(TTx2NFe().adicionarImportacaoItemNFe(l, 90011, QStringLiteral("55"), QStringLiteral("H")));
    EXPECT_FALSE(TTx2NFe().adicionarImportacaoItemNFe(l, 90012, QStringLiteral("65"), QStringLiteral("H")))
        << "an NFC-e has no import declaration";
    EXPECT_TRUE(l.isEmpty());
}

// Note 9002 is a card sale, American Express, through the marketplace.
// The acquirer registered as an entity of its own.
constexpr const char* kCredenciadoraCadastrada =
    "INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF, CIDADE, UF, ATIVA)"
    " VALUES (9069, 'Credenciadora de Demonstração', 'J', '33.444.555/0001-81', 'Barueri', 'SP', 1);";

TEST_F(Tx2NFe, TheCardSalesPartsAndTheIntermediary)
{
    run(QString::fromLatin1(kCredenciadoraCadastrada));
    const QStringList l = monta(9002);
    EXPECT_EQ(com(l, QStringLiteral("indIntermed_B25c")), QStringList{QStringLiteral("indIntermed_B25c=1")});
    // The slices are counted from the payment part's opening, so the position must be valid first.
    const qsizetype ya = l.indexOf(QStringLiteral("INCLUIRPARTE=YA"));
    ASSERT_GE(ya, 0);
    // Fourteen lines make up the YA part, and the fifteenth opens YB, which shows that nothing
    // stands between them. The intermediary's CNPJ and profile appear twice, inside YA and again
    // in their own part.
    EXPECT_EQ(
        l.mid(ya, 15),
        (QStringList{"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=189.90", "TPINTEGRA_YA04A=1",
                     "CNPJ_YA05=27182818000129", "TBAND_YA06=03", "CAUT_YA07=654321", "VTROCO_YA09=0.00",
                     "CNPJ_YB02=27182818000129", "idCadIntTran_YB03=loja-ipe-amarelo", "CNPJPag_YA03c=33444555000181",
                     "UFPag_YA03d=SP", "CNPJReceb_YA07a=11222333000181", "SALVARPARTE=YA", "INCLUIRPARTE=YB"}));
    EXPECT_EQ(l.mid(ya + 15, 3),
              (QStringList{"CNPJ_YB02=27182818000129", "idCadIntTran_YB03=loja-ipe-amarelo", "SALVARPARTE=YB"}));

    // Case and surrounding blanks do not matter, as "visa" and " ELO " show, and a brand outside
    // the table goes as 99. Each pass overwrites the same transaction, so one database serves them
    // all.
    const struct {
        const char* bandeira;
        const char* codigo;
    } bandeiras[] = {{"visa", "01"}, {"Mastercard", "02"}, {" ELO ", "06"}, {"Ticket", "27"}, {"Banricompras", "99"}};
    for (const auto& b : bandeiras) {
        run(QStringLiteral("UPDATE ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO SET BANDEIRA = '%1' WHERE ID_HISTORICO_TRANSACAO = 9061;")
                .arg(QLatin1String(b.bandeira)));
        EXPECT_EQ(com(monta(9002), QStringLiteral("TBAND_YA06")), QStringList{QStringLiteral("TBAND_YA06=") + QLatin1String(b.codigo)})
            << b.bandeira;
    }
}

// The acquirer's CNPJ and state go together or not at all: without the
// entity of that CNPJ, or without its state, neither is written.
TEST_F(Tx2NFe, TheCardsAcquirerGoesWithItsStateOrNotAtAll)
{
    // The registered CNPJ is written with punctuation in the first case and as bare digits in the
    // third, so the third differs in having no state, not in being harder to find.
    const struct {
        const char* label;
        const char* script;
        QStringList pair;
    } cases[] = {
        {"registered", kCredenciadoraCadastrada, {"CNPJPag_YA03c=33444555000181", "UFPag_YA03d=SP"}},
        {"not registered", "", {}},
        {"registered without a state",
         "INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF, ATIVA)"
         " VALUES (9069, 'Credenciadora de Demonstração', 'J', '33444555000181', 1);",
         {}},
    };
    for (const auto& c : cases) {
        test::TestDatabase proprio{QString(), true};
        // Each case starts from a new database, so the acquirer inserted by one is not found by
        // the next.
        database.SetHandle(&proprio.connection());
        if (*c.script)
            proprio.connection().runScript(QString::fromUtf8(c.script));
        TNFe nfe;
        nfe.id_nota = 9002;
        TTx2NFe(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &log, {}}).MontarTX2NFe(nfe);
        // The two searches are joined into one list, so that either field going alone would make
        // it differ from the full pair and from the empty one.
        QStringList pair = com(nfe.NFe, QStringLiteral("CNPJPag_YA03c")) + com(nfe.NFe, QStringLiteral("UFPag_YA03d"));
        EXPECT_EQ(pair, c.pair) << c.label;
    }
    // The handle still points to the last case's database, which has just been destroyed.
    database.SetHandle(&tdb.connection());
}

TEST_F(Tx2NFe, CardCodesBeforeTheTechnicalNoteSendTheNoteBackToTyping)
{
    // The situation is set to P beforehand, so that the D read at the end can only come from the
    // refused build. Only the homologation row of version 1 is moved to 2027; production keeps its
    // own start date.
    run(QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET FORMA_PGTO_SEFAZ = '17', SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9002;"
                       "UPDATE ZELVA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_INICIO = TO_DATE('01/01/2027', 'DD/MM/YYYY')"
                       " WHERE CODIGO_TECNICO = '2020.006' AND VERSAO = 1 AND AMBIENTE = 'H';"));
    TNFe nfe;
    nfe.id_nota = 9002;
    EXPECT_THROW(TTx2NFe(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &log, {}}).MontarTX2NFe(nfe), EAbort);
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(log.linhas.isEmpty());
    EXPECT_EQ(log.linhas.last(), QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                                "partir do dia 01/01/2027 00:00:00 para o ambiente de H."));
    EXPECT_EQ(log.cores.back(), CorLog::Vermelho);
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9002")), QStringLiteral("D"));

    // The same note with the same code 17 now builds in production, where the start date was not
    // moved; the empty log shows that no warning was given either.
    log.linhas.clear();
    (void)monta(9002, QStringLiteral("Produção"));
    EXPECT_TRUE(log.linhas.isEmpty()) << "in force in production";
}

// Note 9002 paid otherwise than by card: the intermediary goes only where
// the technical note is in force.
TEST_F(Tx2NFe, WithoutACardTheIntermediaryNeedsTheTechnicalNote)
{
    // Changing the order's kind of collection takes the note off the card path, while the sale
    // still belongs to the marketplace.
    run(QStringLiteral("UPDATE ZELVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 9103 WHERE SEQUENCIAL_PEDIDO = 9062;"));
    const QStringList emVigor = monta(9002);
    EXPECT_EQ(com(emVigor, QStringLiteral("indIntermed_B25c")), QStringList{QStringLiteral("indIntermed_B25c=1")});
    EXPECT_EQ(com(emVigor, QStringLiteral("INCLUIRPARTE=Y")),
              (QStringList{QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("INCLUIRPARTE=YB")}));
    // On this path the field's name ends in a small a, and in the card sale in a capital A. The
    // prefix search minds the case, so the two spellings cannot be exchanged.
    EXPECT_EQ(com(emVigor, QStringLiteral("TPINTEGRA_YA04a")), QStringList{QStringLiteral("TPINTEGRA_YA04a=1")});

    run(QStringLiteral("UPDATE ZELVA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_INICIO = TO_DATE('01/01/2027', 'DD/MM/YYYY')"
                       " WHERE CODIGO_TECNICO = '2020.006' AND VERSAO = 1 AND AMBIENTE = 'H';"));
    // With the note no longer in force, the indicator and the YB part disappear together, but the
    // payment part stays and still carries means 03.
    const QStringList foraDeVigor = monta(9002);
    EXPECT_TRUE(com(foraDeVigor, QStringLiteral("indIntermed_B25c")).isEmpty());
    EXPECT_EQ(com(foraDeVigor, QStringLiteral("INCLUIRPARTE=Y")), QStringList{QStringLiteral("INCLUIRPARTE=YA")});
    EXPECT_EQ(com(foraDeVigor, QStringLiteral("TPAG_YA02")), QStringList{QStringLiteral("TPAG_YA02=03")});
}

// A note that cannot keep its text (a user who may not change it) still
// has its lines; the reason is the log's red line and the builder's answer.
TEST_F(Tx2NFe, ANoteThatCannotKeepItsTextIsToldInRed)
{
    // The second connection belongs to a user who may read the note but not update it. It is held
    // until the test ends, so the handle is never left on a closed connection.
    const auto consulta = tdb.login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    database.SetHandle(consulta.get());
    TNFe nfe;
    nfe.id_nota = 9001;
    TTx2NFe montador(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &log, {}});
    montador.MontarTX2NFe(nfe);
    database.SetHandle(&tdb.connection());
    // The count shows that the text is complete although it was not stored. It is tied to the
    // demo's note 9001 and to every line the builder writes, so a line added to either changes it.
    EXPECT_EQ(nfe.NFe.size(), 222);
    const QString falha = QStringLiteral(
        "Seu usuário não tem permissão para esta operação no banco de dados: falta-lhe o "
        "direito UPDATE em ZELVA_NFE.NOTA_FISCAL.");
    // Failing to store the text throws nothing: the build returns as usual, and a caller has to
    // ask the builder for the reason, which is the same one that ends the red line in the log.
    EXPECT_EQ(montador.falhaAoGuardarTX2(), falha);
    ASSERT_FALSE(log.linhas.isEmpty());
    EXPECT_EQ(log.linhas.last(), QStringLiteral("Atenção! O TX2 não foi guardado na nota: ") + falha);
    EXPECT_EQ(log.cores.back(), CorLog::Vermelho);

    // A new builder over the same note, now with the right to update, gives an empty answer, which
    // is how success is told.
    TTx2NFe comDireito(ContextoTx2NFe{QStringLiteral("Homologação"), {}, &log, {}});
    comDireito.MontarTX2NFe(nfe);
    EXPECT_TRUE(comDireito.falhaAoGuardarTX2().isEmpty());
}

TEST_F(Tx2NFe, TheExportPartsOfAnItem)
{
    // A drawback number alone is enough to open the export part, with no export record on the
    // item.
    run(QStringLiteral("UPDATE ZELVA_NFE.ITEM_NOTA SET NUMERO_DRAWNBACK = '20260012345' WHERE ID_ITEM_NOTA = 90011;"));
    QStringList l = monta(9001);
    qsizetype i = l.indexOf(QStringLiteral("INCLUIRPARTE=detExport"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.mid(i, 3), (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20260012345", "SALVARPARTE=detExport"}));
    EXPECT_EQ(com(l, QStringLiteral("INCLUIRPARTE=detExport")).size(), 1);

    // The registration has 16 digits and goes with its first 12: 2612345678901234 becomes
    // 261234567890. The quantity 6 goes with four places.
    run(QStringLiteral("INSERT INTO ZELVA_NFE.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, ID_ITEM_NOTA, REGISTRO_EXPORTACAO,"
                       " CHAVE_ACESSO, QUANTIDADE_EXPORTADA) VALUES (1, 90011, '2612345678901234', '%1', 6);")
            .arg(QStringLiteral("35261244555666000262550010000123451000012340")));
    l = monta(9001);
    i = l.indexOf(QStringLiteral("INCLUIRPARTE=detExport"));
    ASSERT_GE(i, 0);
    // The record's own part is nested inside detExport, after the drawback number, and closes
    // before it.
    EXPECT_EQ(l.mid(i, 8), (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20260012345", "INCLUIRPARTE=ExportInd",
                                        "nRE_I53=261234567890", "chNFe_I54=35261244555666000262550010000123451000012340",
                                        "qExport_I55=6.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}));
    EXPECT_TRUE(com(l, QStringLiteral("nDraw_I51")).size() == 1) << "the version 2 export fields are not sent on 4.00";
}

// Under a version 3 layout the fuel's origins go as LA18 parts; the
// imported item's declaration goes once.
TEST_F(Tx2NFe, AFuelItemCarriesItsImportDeclarationOnce)
{
    // Item 90011 has one origin and the imported item 90012 has two, 60% and 40%, which makes the
    // three LA18 parts. The two origins of 90012 are what could repeat its declaration, so DI is
    // counted as well.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1;"
                       "INSERT INTO ZELVA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (ID_ITEM_NOTA_ORIGEM, ID_ITEM_NOTA, UF_ORIGEM, PERCENTUAL_ORIGEM)"
                       " VALUES (1, 90011, 'SP', 100);"
                       "INSERT INTO ZELVA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (ID_ITEM_NOTA_ORIGEM, ID_ITEM_NOTA, UF_ORIGEM, PERCENTUAL_ORIGEM)"
                       " VALUES (2, 90012, 'PR', 60);"
                       "INSERT INTO ZELVA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (ID_ITEM_NOTA_ORIGEM, ID_ITEM_NOTA, UF_ORIGEM, PERCENTUAL_ORIGEM)"
                       " VALUES (3, 90012, 'SP', 40);"));
    const QStringList l = monta(9001);
    EXPECT_EQ(com(l, QStringLiteral("INCLUIRPARTE=LA18")).size(), 3);
    EXPECT_EQ(com(l, QStringLiteral("INCLUIRPARTE=DI")).size(), 1);
    EXPECT_EQ(com(l, QStringLiteral("nDI_I19")).size(), 1);
    const qsizetype la18 = l.indexOf(QStringLiteral("INCLUIRPARTE=LA18"));
    // The first part found belongs to the first item: the state SP goes as its code 35, and the
    // percentage with four places.
    EXPECT_EQ(l.mid(la18, 5), (QStringList{"INCLUIRPARTE=LA18", "indImport_LA19=0", "cUFOrig_LA20=35", "pOrig_LA21=100.0000",
                                           "SALVARPARTE=LA18"}));
    EXPECT_TRUE(com(l, QStringLiteral("INCLUIRPARTE=YA")).isEmpty()) << "a version 3 layout has no payment part here";
}

}  // namespace
}  // namespace zelva::edoc
