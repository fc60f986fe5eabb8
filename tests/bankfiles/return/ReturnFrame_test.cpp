/*
 * Tests the parts the return readers are built from, in the order a reading uses them: bytes split
 * into numbered lines, lines cut into fields by a layout, fields turned into keys and dates, keys
 * looked up in the database, and rows written to the host's result. The conversion tests build
 * their lines in memory, while those that need a database or a form use ReturnFixture. Two tests
 * run a complete reader on a fixture file to show that transactions and database errors behave the
 * same from end to end. Messages are compared in full where possible, because the line number and
 * field name in them are what the user has to go by.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/return/ReturnFixture.h"
#include "bankfiles/return/ReturnFrame.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "support/ErrorText.h"
#include "support/RecordingConnection.h"

namespace zelva::test {
namespace {

using namespace zelva::retorno;

// Makes comparisons and failure output use plain UTF-8 text instead of a dump of QString's
// insides.
std::string texto(const QString& s) { return s.toStdString(); }

// lines of the file

TEST(ReturnFrame, LinesOfTheFile)
{
    // A line end closes a line and does not open another, so "ab\r\ncd\r\n" has two lines, while a
    // lone "\r\n" has one empty line. The encoding is settled for the whole file: in the last case
    // C3 83 would be valid UTF-8, but the final C9 starts a sequence that never ends, so all the
    // bytes are read as Windows-1252 and C3 83 becomes two characters.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"LF", "ab\ncd\n", {"ab", "cd"}},
        {"a lone CR", "ab\rcd", {"ab", "cd"}},
        {"the last line without its end", "ab\r\ncd", {"ab", "cd"}},
        {"an empty line inside", "ab\r\n\r\ncd\r\n", {"ab", "", "cd"}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"Ctrl-Z ends the text", "ab\r\ncd\r\n\x1a", {"ab", "cd"}},
        {"Windows-1252", "S\xc3O PAULO\xa0\r\n", {QStringLiteral("SÃO PAULO\u00a0")}},
        // Saved as UTF-8 by an editor or a mail system: one position per
        // character all the same, the byte order mark dropped.
        {"UTF-8", "S\xc3\x83O PAULO\r\nIP\xc3\x8a\r\n", {QStringLiteral("SÃO PAULO"), QStringLiteral("IPÊ")}},
        {"UTF-8 with its mark", "\xef\xbb\xbfIP\xc3\x8a", {QStringLiteral("IPÊ")}},
        {"Windows-1252 that looks like UTF-8 at first", "\xc3\x83O \xc9", {QStringLiteral("Ã\u0192O É")}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.ret"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing writes out what QFile still buffers; leLinhas opens the path anew and would
        // otherwise miss it.
        f.close();
        const std::vector<Linha> lines = leLinhas(path);
        QStringList got;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            got << lines[i].texto();
            EXPECT_EQ(lines[i].numero(), int(i) + 1) << c.name;
        }
        EXPECT_EQ(got, c.lines) << c.name << ": " << texto(got.join(u'|'));
    }
}

// Only the beginning of the message is compared, so whatever follows the path may differ between
// systems. The second call is there because errorOf returns the text alone and the exception type
// needs its own check.
TEST(ReturnFrame, AnUnreadablePathNamesIt)
{
    const QString message = errorOf([] { (void)leLinhas(QStringLiteral("/nao/existe/retorno.ret")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Não foi possível abrir o arquivo de retorno \"/nao/existe/retorno.ret\"")))
        << texto(message);
    EXPECT_THROW((void)leLinhas(QStringLiteral("/nao/existe/retorno.ret")), EInOutError);
}

// tables, keys and conversions

// A reader's own table: the fields it reads and, between them, reserves
// named by their place, so that the table is whole. Banks and mail systems
// trim the blanks that end a record: what lies past the end of a short line
// reads blank.
TEST(ReturnFrame, AReadersOwnTable)
{
    // Three fields are declared and the layout fills the gaps 1-2, 12-14 and 17-20 itself, so the
    // fields cover all 20 positions without a hole.
    const LeiauteRetorno leiaute("Teste", 20, {{"Nome", 3, 6}, {"Número", 7, 11, layout::Kind::Num}, {"Código", 15, 16}});
    QStringList campos;
    for (const Field& f : leiaute.kind().fields())
        campos << QString::fromUtf8(f.name.data(), qsizetype(f.name.size())) + QLatin1Char(' ') + f.positions();
    EXPECT_EQ(texto(campos.join(u'|')),
              "Reserva 1-2 posições 1-2|Nome posições 3-6|Número posições 7-11|Reserva 12-14 posições 12-14|"
              "Código posições 15-16|Reserva 17-20 posições 17-20");
    EXPECT_EQ(leiaute.kind().length(), 20);
    // The text has 11 characters: "AB" and two blanks fill 3-6, "12345" fills 7-11, and positions
    // 15-16 lie past its end. The 7 is the line number that the error below must show.
    const RecordLine r = Linha(QStringLiteral("  AB  12345"), 7).registro(leiaute);
    EXPECT_EQ(texto(r.text("Nome")), "AB");
    EXPECT_EQ(r.number("Número"), 12345);
    EXPECT_EQ(texto(r.text("Código")), "");
    // The same blank field is fine as text but not as a number: it raises an error instead of
    // passing for zero.
    EXPECT_EQ(texto(errorOf([&] { (void)r.number("Código"); })),
              "Linha 7, Código (posições 15-16): \"\" não é numérico");
    // Fields must be declared in ascending order. Breaking that is a mistake in the program, not
    // in a file, so it raises std::logic_error and not a reading error.
    EXPECT_THROW(LeiauteRetorno("Fora de ordem", 20, {{"B", 5, 6}, {"A", 3, 4}}), std::logic_error);
}

// Look-up keys: leading zeros are the fields' filling, a 20- or 24-digit
// item number zero-filled by the bank is a key; anything else is none.
TEST(ReturnFrame, Keys)
{
    // The limit is 18 digits once the leading zeros are gone: 24 positions with six zeros and
    // eighteen nines make a key, while a 19-digit number makes none, even one that would fit in 64
    // bits. All zeros give the key 0, but all blanks give no key.
    struct Case {
        const char* text;
        const char* chave;  // "-" for nothing
    } cases[] = {
        {"000000000150075", "150075"},
        {"  12  ", "12"},
        {"00000000000000004711", "4711"},
        {"000000000000000000004711", "4711"},
        {"000000999999999999999999", "999999999999999999"},
        {"000000000000000000000000", "0"},
        {"1234567890123456789", "-"},
        {"12A4", "-"},
        {"-125", "-"},
        {"1 25", "-"},
        {"      ", "-"},
    };
    for (const Case& c : cases) {
        const auto k = chave(QString::fromLatin1(c.text));
        EXPECT_EQ(k ? std::to_string(*k) : std::string("-"), c.chave) << c.text;
    }
}

TEST(ReturnFrame, Dates)
{
    // Zeros or blanks throughout mean no date and raise nothing; one blank among digits is an
    // error. With 2026 as the reference year, DDMMAA reads 76 as 1976 and 75 as 2075, whereas
    // DDMMAA20 puts every year in the 2000s, so 99 is 2099.
    struct Case {
        const char* text;
        FormatoData formato;
        const char* data;  // "" nothing, "<erro>" raises
    } cases[] = {
        {"10032025", FormatoData::DDMMAAAA, "10/03/2025"},
        {"29022024", FormatoData::DDMMAAAA, "29/02/2024"},
        {"29022025", FormatoData::DDMMAAAA, "<erro>"},
        {"00000000", FormatoData::DDMMAAAA, ""},
        {"        ", FormatoData::DDMMAAAA, ""},
        {"1003202 ", FormatoData::DDMMAAAA, "<erro>"},
        {"10/03/25", FormatoData::DDMMAAAA, "<erro>"},
        {"20250310", FormatoData::AAAAMMDD, "10/03/2025"},
        {"20251310", FormatoData::AAAAMMDD, "<erro>"},
        {"100325", FormatoData::DDMMAA, "10/03/2025"},
        {"100376", FormatoData::DDMMAA, "10/03/1976"},
        {"100375", FormatoData::DDMMAA, "10/03/2075"},
        {"250310", FormatoData::AAMMDD, "10/03/2025"},
        {"000000", FormatoData::AAMMDD, ""},
        {"100399", FormatoData::DDMMAA20, "10/03/2099"},
        {"310425", FormatoData::DDMMAA20, "<erro>"},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        // The layout is as wide as the text, so one field covers it whole for both six-digit and
        // eight-digit forms.
        const LeiauteRetorno leiaute("Teste", int(t.size()), {{"Data", 1, int(t.size())}});
        const RecordLine l = Linha(t, 2).registro(leiaute);
        std::string got;
        try {
            const auto d = data(l, "Data", c.formato, 2026);
            got = d ? texto(DateToStr(*d)) : std::string();
        } catch (const ERetornoInvalido&) {
            // Only the reading error is expected here; an exception of another type escapes and
            // fails the test.
            got = "<erro>";
        }
        EXPECT_EQ(got, c.data) << c.text << " " << int(c.formato);
        // A due date that is no date leaves the column empty; the reading goes on.
        const auto vencimento = dataVencimento(l, "Data", c.formato, 2026);
        // Must agree with data() on every row except the invalid ones, where it gives nothing
        // instead of raising.
        EXPECT_EQ(vencimento ? texto(DateToStr(*vencimento)) : std::string(), got == "<erro>" ? "" : got)
            << c.text << " " << int(c.formato);
    }
    const LeiauteRetorno pagamento("Teste", 8, {{"Data do pagamento", 1, 8}});
    EXPECT_EQ(texto(errorOf([&] {
                  (void)data(Linha(QStringLiteral("31022025"), 5).registro(pagamento), "Data do pagamento",
                             FormatoData::DDMMAAAA);
              })),
              "Linha 5, Data do pagamento (posições 1-8): \"31022025\" não é uma data válida");
    // These values mark the edges of the window of a hundred years: for 2026 it runs from 1976 to
    // 2075.
    EXPECT_EQ(anoJanela(25, 2026), 2025);
    EXPECT_EQ(anoJanela(76, 2026), 1976);
    EXPECT_EQ(anoJanela(75, 2026), 2075);
    EXPECT_EQ(anoJanela(0, 2000), 2000);
}

// look-ups

TEST(ReturnFrame, LookUps)
{
    ReturnFixture f(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, "
        "CODIGO_RASTREAMENTO) VALUES (7101, 5001, 10, 'RASTRO-1');\n"));
    Localizador loc(QStringLiteral("/*PRG# 7327*/"));
    // The line only supplies the number for error messages; the key is passed separately, so its
    // text does not matter.
    const Linha l(QStringLiteral("x"), 1);
    const auto item = loc.itemTitulo(l, 101);
    // Ends the test here on a miss, because the next lines dereference the result.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sequencialTituloPagar, 5001);
    EXPECT_EQ(item->idTituloPagarModalidade, 7001);
    EXPECT_FALSE(loc.itemTitulo(l, 109)) << "returned 'O'";
    // Item 102 is marked 'E' and item 101 has NULL, and both must match. In SQL a bare comparison
    // with NULL is never true, so a condition that only says "not 'O'" would lose item 101.
    EXPECT_TRUE(loc.itemTitulo(l, 102)) << "another mark than 'O'";
    EXPECT_FALSE(loc.itemTitulo(l, 999));
    EXPECT_EQ(loc.itemTransferencia(l, 301), std::optional<std::int64_t>(301));
    EXPECT_FALSE(loc.itemTransferencia(l, 302));
    EXPECT_EQ(loc.rastreamento(l, QStringLiteral("RASTRO-1")), std::optional<std::int64_t>(7101));
    EXPECT_FALSE(loc.rastreamento(l, QStringLiteral("RASTRO-2")));
    // Pasted into the SQL text, this key would close the literal and match every row; as a bound
    // value it is merely a code that does not exist.
    EXPECT_FALSE(loc.rastreamento(l, QStringLiteral("X' OR '1'='1"))) << "the key is bound";
}

// A file's look-ups, one per record, share one read transaction: one state
// of the items, one lock, and none held once the reading is over.
TEST(ReturnFrame, TheLookUpsOfAFileShareOneReadTransaction)
{
    ReturnFixture f;
    // A second session on the same database, needed to change an item while the first one is
    // reading.
    auto other = f.db.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
    const Linha l(QStringLiteral("x"), 1);
    {
        // The block sets the life of the Localizador: the transaction starts with its first
        // look-up, not with its construction, and is over once the object is destroyed.
        Localizador loc(QString{});
        EXPECT_FALSE(f.database.InTransaction()) << "nothing looked up yet";
        EXPECT_TRUE(loc.itemTitulo(l, 101));
        EXPECT_TRUE(f.database.InTransaction());
        auto marca = other->prepare(QStringLiteral(
            "UPDATE ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 103"));
        EXPECT_EQ(errorOf([&] { marca->execute(); }), kNoError) << "another session writes meanwhile";
        // Item 103 is already 'O' for the other session, yet the open transaction still sees it as
        // it was when the look-ups began.
        EXPECT_TRUE(loc.itemTitulo(l, 103)) << "the items as the reading found them";
    }
    EXPECT_FALSE(f.database.InTransaction());

    f.fixture(QStringLiteral("cnab240/brasil.ret"));
    TF_Processar_Retorno* form = f.form.get();
    ProcessarRetornoBrasil(form);
    EXPECT_FALSE(f.rows().isEmpty());
    EXPECT_FALSE(f.database.InTransaction()) << "the reading ends its transaction";
}

// The session of the look-ups failing: the database's own error, not "not found".
class FailingConnection : public ForwardingConnection {
public:
    using ForwardingConnection::ForwardingConnection;
    // Fails as soon as a statement that names the item table is prepared, in whatever letter case,
    // and forwards the others to the real connection. The rest of the reading therefore works
    // until its first item look-up.
    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        if (sql.contains(QLatin1String("ITEM_PAGAMENTO_ELETRONICO"), Qt::CaseInsensitive))
            throw EDatabaseError(QStringLiteral("ORA-03113: fim de arquivo no canal de comunicação"));
        return ForwardingConnection::prepare(sql);
    }
};

TEST(ReturnFrame, ADatabaseErrorEndsTheReading)
{
    ReturnFixture f;
    FailingConnection failing(f.db.connection());
    f.fixture(QStringLiteral("cnab240/brasil.ret"));
    // From here on the form's queries go through the failing wrapper, while the fixture's own
    // connection stays intact underneath.
    f.database.SetHandle(&failing);
    TF_Processar_Retorno* form = f.form.get();
    const QString message = errorOf([&] { ProcessarRetornoBrasil(form); });
    EXPECT_EQ(texto(message), "Linha 3: a consulta do item 101 falhou: ORA-03113: fim de arquivo no canal de comunicação");
    // Read a second time to check the type: the line and item put before the message must not turn
    // the database error into another kind.
    EXPECT_THROW(ProcessarRetornoBrasil(form), EDatabaseError);
    EXPECT_TRUE(f.rows().isEmpty());
    EXPECT_FALSE(f.form->b_processa->isEnabled()) << "processing stays off";
    // The wrapper is destroyed before the fixture, so the alias must be given the real connection
    // back, or the form would be torn down with a pointer to an object that no longer exists.
    f.database.SetHandle(&f.db.connection());
}

// the reading

TEST(ReturnFrame, TheResultStartsEmptyAndIsEmptiedOnAnyFailure)
{
    // One form serves all the cases in turn, so each reading also has to cope with what the
    // previous failure left behind.
    ReturnFixture f;
    f.linhas({QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    TQuery& q = f.form->Q_Retorno;
    struct Case {
        const char* name;
        std::function<void(Leitura&)> body;
        const char* message;
    } cases[] = {
        {"no failure", [](Leitura&) {}, ""},
        {"bad input after two rows",
         [](Leitura& l) {
             // Two complete rows are stored before the failure, which shows that rows already
             // written are removed as well.
             for (const Linha& linha : l.linhas()) {
                 l.resultado().nova(linha);
                 l.resultado().texto("FORNECEDOR", linha.texto());
                 l.resultado().grava();
             }
             l.linhas()[1].falha(QStringLiteral("o registro não é deste leiaute"));
         },
         "Linha 2: o registro não é deste leiaute"},
        {"a failure in the middle of a row",
         [](Leitura& l) {
             // The row is begun but grava is never reached, so the dataset is still inserting when
             // the error strikes; the check for dsBrowse below makes sure the half-made row was
             // dropped.
             l.resultado().nova(l.linhas()[0]);
             l.resultado().texto("BANCO", QStringLiteral("12X"));
         },
         "Linha 1: BANCO: '12X' não é um valor numérico válido (campo Banco)"},
        {"the refusal", [](Leitura& l) { l.recusaRemessa(); }, "Operation aborted"},
    };
    for (const Case& c : cases) {
        // Only the refusal opens a dialog, so the expected message is queued for that case alone;
        // verify() after the loop catches one that never appeared.
        if (std::string(c.name) == "the refusal")
            f.responder.expectMessage(QString::fromUtf8(kMensagemRemessa));
        const QString message = errorOf([&] { executaLeitura(*f.form, 2026, c.body); });
        EXPECT_EQ(texto(message == kNoError ? QString() : message), c.message) << c.name;
        // The result stays open after a failure: it is emptied, not closed.
        EXPECT_TRUE(q.Active()) << c.name;
        EXPECT_TRUE(q.IsEmpty()) << c.name << ": " << texto(f.rows().join(u'\n'));
        EXPECT_EQ(q.State(), dsBrowse) << c.name;
    }
    EXPECT_TRUE(f.responder.verify()) << texto(f.responder.problems());
}

// A line longer than its record has its fields out of place; a shorter one
// lost only the blanks that ended it.
TEST(ReturnFrame, ALineLongerThanItsRecordIsRefused)
{
    ReturnFixture f;
    // The lengths are 5, 3, 6 and 7. Against a record of 5 the third line is the first one too
    // long, and the check stops there without reaching the fourth; against a record of 7 even the
    // longest line just fits.
    f.linhas({QStringLiteral("12345"), QStringLiteral("123"), QStringLiteral("123456"), QStringLiteral("1234567")});
    const LeiauteRetorno cinco("Teste", 5, {{"Número", 1, 5}});
    const LeiauteRetorno sete("Teste", 7, {{"Número", 1, 7}});
    const QString message = errorOf([&] { executaLeitura(*f.form, 2026, [&](Leitura& l) { l.confereTamanho(cinco); }); });
    EXPECT_EQ(texto(message), "Linha 3: a linha tem 6 posições, mais que as 5 do registro Teste");
    EXPECT_EQ(texto(errorOf([&] { executaLeitura(*f.form, 2026, [&](Leitura& l) { l.confereTamanho(sete); }); })),
              texto(kNoError));
}

TEST(ReturnFrame, TheHostResultRow)
{
    TF_Processar_Retorno form;
    EXPECT_FALSE(form.b_processa->isEnabled()) << "disabled at open";
    EXPECT_EQ(form.b_processa->text(), QStringLiteral("&Processa Retorno"));
    ReturnFixture f;
    // Opens the result for the checks below, which need its columns and then append to it.
    reiniciaRetorno(f.form->Q_Retorno);
    TQuery& q = f.form->Q_Retorno;
    EXPECT_TRUE(q.IsEmpty()) << "the placeholder never reaches the user";
    struct Case {
        const char* column;
        int size;  // declared width; 0 for numbers and dates
    } cases[] = {{"SITUACAO", 26}, {"CGC", 26}, {"FORNECEDOR", 26}, {"AGENCIA", 26}, {"CAMPO_TOTAL", 51},
                 {"NUMERO_PAGAMENTO", 26}, {"IR1", 26}, {"IR5", 26}, {"NUMERO_TITULO", 26}, {"TIPO", 1},
                 {"BANCO", 0}, {"VALOR_PAGAMENTO", 0}, {"DATA_PAGAMENTO", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.column)).Size(), c.size) << c.column;
    q.Append();
    // A name of 44 characters is cut without an error at the column's 26, which here falls right
    // after "SANTOS".
    q.FieldByName(QStringLiteral("FORNECEDOR")).SetAsString(QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA DA SILVA"));
    q.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).SetAsString(QStringLiteral("1500.75"));
    // The account comes back as a number would, without its leading zeros: 000000123456 reads
    // 123456.
    q.FieldByName(QStringLiteral("CONTA_CORRENTE")).SetAsString(QStringLiteral("000000123456"));
    q.Post();
    // The values are read back only after both Post and ApplyUpdates, so they are the stored ones
    // and not the text just assigned.
    q.ApplyUpdates();
    EXPECT_EQ(q.FieldByName(QStringLiteral("FORNECEDOR")).AsString(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).AsString(), QStringLiteral("1500.75"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTA_CORRENTE")).AsString(), QStringLiteral("123456"));
}

}  // namespace
}  // namespace zelva::test
