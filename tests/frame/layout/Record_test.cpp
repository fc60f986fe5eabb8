/*
 * Checks how fixed-width lines are written and read back from one table of fields. A RecordKind
 * validates the table, a Record fills its fields by name and yields the line with text(), and a
 * RecordLine reads such a line by the same names. Bad values and bad lines raise ELayoutError with
 * a message naming the item or line and the field, while a wrong table, field name or field kind
 * raises std::logic_error. Nearly all tests share the fifty-position table returned by exemplo().
 */
#include "frame/layout/Record.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "frame/layout/RecordLine.h"
#include "support/Utf8.h"

namespace zelva::layout {
namespace {

using zelva::test::s;

// Positions count from 1 and include both ends, so a field is found in the text with mid(first -
// 1, last - first + 1): Valor, 21 to 30, is mid(20, 10). The fifth value, where given, is the
// constant written when the field is not set. The fields cover 1 to 50 with no hole, and the
// tests' expected lengths and offsets depend on that.
const RecordKind& exemplo()
{
    static const RecordKind kind("Exemplo", {
        {"Tipo de registro", 1, 1, Kind::Num, "3"},
        {"Código", 2, 5, Kind::Num},
        {"Nome", 6, 15, Kind::AlfaMaiusculas},
        {"Documento", 16, 20, Kind::Alfa},
        {"Valor", 21, 30, Kind::Valor},
        {"Vencimento", 31, 38, Kind::DataDDMMAAAA},
        {"Emissão", 39, 44, Kind::DataAAMMDD},
        {"Moeda", 45, 47, Kind::Alfa, "BRL"},
        {"Brancos", 48, 50, Kind::Alfa},
    });
    return kind;
}

TEST(RecordKindTest, TablesWithGapsOverlapsOrRepeatsAreRefused)
{
    // The braces bound to the fields member live as long as the array itself, so the loop can
    // still read them.
    struct Case { const char* what; std::initializer_list<Field> fields; };
    const Case cases[] = {
        {"does not start at 1", {{"a", 2, 3, Kind::Num}}},
        {"gap", {{"a", 1, 3, Kind::Num}, {"b", 5, 6, Kind::Num}}},
        {"overlap", {{"a", 1, 3, Kind::Num}, {"b", 3, 6, Kind::Num}}},
        {"last before first", {{"a", 1, 3, Kind::Num}, {"b", 4, 2, Kind::Num}}},
        {"repeated name", {{"a", 1, 3, Kind::Num}, {"a", 4, 6, Kind::Num}}},
    };
    // Each faulty table must be refused by the constructor itself, before any record can be made
    // from it.
    for (const Case& c : cases)
        EXPECT_THROW(RecordKind("t", c.fields), std::logic_error) << c.what;
    EXPECT_EQ(exemplo().length(), 50);
    EXPECT_THROW((void)exemplo().field("Inexistente"), std::logic_error);
}

TEST(RecordTest, FieldsAreFilledByNameInTheTablesOrder)
{
    Record r(exemplo());
    // The calls deliberately do not follow the table: Emissão, the seventh field, is set first,
    // yet the line comes out in table order.
    r.setDate("Emissão", EncodeDate(2026, 12, 17));
    r.set("Valor", std::int64_t(123456)).set("Nome", QStringLiteral("José")).set("Código", QStringLiteral("42"));
    r.setDate("Vencimento", EncodeDate(2027, 1, 5));
    // One literal per field: constant 3 and 42 filled with zeros to 0042, the name in capitals
    // padded to ten, Documento left blank, 123456 cents in ten digits, 5 January 2027 as DDMMAAAA,
    // 17 December 2026 as AAMMDD, then the constant BRL and three blanks.
    EXPECT_EQ(s(r.text()), "30042" "JOSE      " "     " "0000123456" "05012027" "261217" "BRL" "   ");
}

TEST(RecordTest, UnsetFieldsAreTheirConstantOrTheirFilling)
{
    // Numbers, amounts and dates fall back to zeros and texts to blanks, so an unset date reads
    // 00000000 and not blanks.
    EXPECT_EQ(s(Record(exemplo()).text()), "30000" "          " "     " "0000000000" "00000000" "000000" "BRL" "   ");
}

// Fixed fault: letters outside the accent table reached the upper-case
// fields ("MÜLLER") or became another letter (ß as B, Œ as R, Þ a blank).
TEST(RecordTest, UpperCaseFieldsCarryTheBanksAlphabetOnly)
{
    struct Case { const char16_t* in; const char16_t* out; };
    // A letter may become two (ß to SS, Œ to OE), but a character with no counterpart becomes
    // exactly one blank. In the case with ©, the closing quote, the space and the © together give
    // the three blanks before 2026; in the Greek one, five letters and the tab give six.
    const Case cases[] = {
        {u"Ipê", u"IPE"},
        {u"São Paulo", u"SAO PAULO"},
        {u"açúcar", u"ACUCAR"},
        {u"Müller", u"MULLER"},
        {u"d'Ávila", u"D AVILA"},
        {u"Straße", u"STRASSE"},
        {u"Œuvre Æther", u"OEUVRE AETHER"},
        {u"Søren Ðuro Þór", u"SOREN DURO THOR"},
        {u"Łódź Ñandú Çığ", u"LODZ NANDU CIG"},
        {u"Rua 7, nº 12-A/3ª (fundos) & cia.", u"RUA 7, NO 12-A/3A (FUNDOS) & CIA."},
        {u"joao_silva@exemplo.com.br", u"JOAO_SILVA@EXEMPLO.COM.BR"},
        {u"\"Boi\" ©2026 €5 x²", u" BOI   2026  5 X2"},
        {u"Αθήνα\tZ", u"      Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(toBankAlphabet(QString::fromUtf16(c.in))), s(QString::fromUtf16(c.out)))
            << s(QString::fromUtf16(c.in));
    // A text that fitted its field still fits when a letter becomes two.
    EXPECT_EQ(s(Record(exemplo()).set("Nome", QStringLiteral("Weißbräu  ")).text().mid(5, 10)), "WEISSBRAU ");
    EXPECT_EQ(s(Record(exemplo()).set("Nome", QStringLiteral("Großfußweg")).text().mid(5, 10)), "GROSSFUSSW");
}

// The upper-case field of ten positions as the line carries it: filled with
// blanks to its width, and a text longer than the field kept whole.
TEST(RecordTest, UpperCaseFieldsAreFilledToTheirWidth)
{
    struct Case {
        const char16_t* in;
        const char16_t* field;
    };
    // The width is judged on the text as given: Ação ÉÉÉÉÉ has exactly ten characters and fits,
    // while Straßenbahnhof has fourteen before its ß is replaced, so it counts as too long and all
    // fifteen resulting letters are written.
    const Case cases[] = {
        {u"", u"          "},
        {u"Sé", u"SE        "},
        {u"Maß", u"MASS      "},
        {u"Ação ÉÉÉÉÉ", u"ACAO EEEEE"},
        {u"Straßenbahnhof", u"STRASSENBAHNHOF"},
    };
    for (const Case& c : cases) {
        const QString line = Record(exemplo()).set("Nome", QString::fromUtf16(c.in)).text();
        const QString field = QString::fromUtf16(c.field);
        EXPECT_EQ(s(line.mid(5, field.size())), s(field)) << s(QString::fromUtf16(c.in));
        // A field of ten leaves the line at 50; the fifteen letters of STRASSENBAHNHOF make it 50
        // + 15 - 10 = 55.
        EXPECT_EQ(line.size(), 50 + field.size() - 10) << s(QString::fromUtf16(c.in));
    }
}

TEST(RecordTest, ALongerTextIsWrittenWholeAndLengthensTheLine)
{
    Record r(exemplo());
    // Seven characters in the five positions of Documento push the fields after it two places to
    // the right.
    r.set("Documento", QStringLiteral("ABCDEFG"));
    EXPECT_EQ(r.text().size(), 50 + 2);
}

// Fixed fault: a number longer than its field was written whole, pushing
// every field after it out of place (an amount too long gave a line of 241
// characters, which only the check after writing refused).
TEST(RecordTest, ANumberLongerThanItsFieldIsRefused)
{
    // Here field is a label for failure output; the field really written is named inside each
    // function. The cases go through the different ways of setting a number, and setUnfilled is
    // refused as well although the surplus digit of 00001 is just a leading zero.
    struct Case {
        const char* field;
        std::function<void(Record&)> set;
        const char* message;
    } cases[] = {
        {"text of digits", [](Record& r) { r.set("Código", QStringLiteral("12345")); },
         "Item D4711, Código (posições 2-5): \"12345\" não cabe em 4 posições"},
        {"a number", [](Record& r) { r.set("Código", std::int64_t(10000)); },
         "Item D4711, Código (posições 2-5): \"10000\" não cabe em 4 posições"},
        {"an amount", [](Record& r) { r.set("Valor", Currency::fromCents(12345678901)); },
         "Item D4711, Valor (posições 21-30): \"12345678901\" não cabe em 10 posições"},
        {"unfilled", [](Record& r) { r.setUnfilled("Código", QStringLiteral("00001")); },
         "Item D4711, Código (posições 2-5): \"00001\" não cabe em 4 posições"},
    };
    for (const Case& c : cases) {
        Record r(exemplo(), QStringLiteral("Item D4711"));
        // The message is compared as well as the exception, so the call is wrapped by hand;
        // ADD_FAILURE catches the path where nothing is thrown.
        try {
            c.set(r);
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const ELayoutError& e) {
            EXPECT_EQ(s(e.Message()), c.message) << c.field;
        }
        // The width has to be checked before the line is touched: after a refusal the record must
        // equal a fresh one, not hold a partly written field.
        EXPECT_EQ(r.text(), Record(exemplo()).text()) << c.field << ": nothing of a refused value is written";
    }
    // Four digits in four positions is the longest number accepted.
    EXPECT_EQ(s(Record(exemplo()).set("Código", QStringLiteral("1234")).text().mid(1, 4)), "1234");
}

TEST(RecordTest, AnOmittedFieldShortensTheLine)
{
    Record r(exemplo());
    // Omitting takes the three positions of Moeda out altogether, instead of filling them, so 50
    // becomes 47 and Brancos moves left.
    r.omit("Moeda").set("Documento", QStringLiteral("X"));
    EXPECT_EQ(r.text().size(), 47);
}

TEST(RecordTest, NumericFieldsTakeDigitsOnlyAndTheMessageNamesItemAndField)
{
    struct Case { const char* field; QString value; const char* message; };
    // A sign makes the text non-numeric, even a plus, and so does a blank between digits. A field
    // of a single position is reported in the singular, as posição 1.
    const Case cases[] = {
        {"Código", QStringLiteral("-150"), "Item D4711, Código (posições 2-5): \"-150\" não é numérico"},
        {"Código", QStringLiteral("+1"), "Item D4711, Código (posições 2-5): \"+1\" não é numérico"},
        {"Código", QStringLiteral("12A4"), "Item D4711, Código (posições 2-5): \"12A4\" não é numérico"},
        {"Tipo de registro", QStringLiteral("1 2"), "Item D4711, Tipo de registro (posição 1): \"1 2\" não é numérico"},
    };
    for (const Case& c : cases) {
        Record r(exemplo(), QStringLiteral("Item D4711"));
        try {
            r.set(c.field, c.value);
            ADD_FAILURE() << "accepted " << c.value.toStdString();
        } catch (const ELayoutError& e) {
            EXPECT_EQ(s(e.Message()), c.message);
        }
    }
    Record r(exemplo(), QStringLiteral("Item D4711"));
    try {
        // A negative integer has its own message, é negativo, distinct from the não é numérico
        // given for text holding a minus.
        r.set("Valor", std::int64_t(-15000));
        ADD_FAILURE() << "a negative amount was accepted";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Item D4711, Valor (posições 21-30): \"-15000\" é negativo"));
    }
    EXPECT_EQ(r.text(), Record(exemplo()).text()) << "nothing of a refused value is written";
    // Blanks around digits are no part of the number.
    EXPECT_EQ(Record(exemplo()).set("Código", QStringLiteral(" 12 ")).text().mid(1, 4), QStringLiteral("0012"));
}

// A decimal at its scale: a numeric field takes its digits with the point
// implied, an amount its cents, a text field its text with every place.
TEST(RecordTest, ADecimalIsWrittenFromItsDigitsAndScale)
{
    struct Case {
        const char* field;
        Decimal value;
        int from, length;  // of the record's text
        const char* written;
    };
    // fromUnits(123, 2) is 1.23 and goes into Código as the digits 123, filled to 0123. Amounts
    // are rounded to cents: 123.4567 gives 12346 and 0.005 gives 1. In a text field 100000.00
    // keeps both places and, having nine characters for five positions, runs past the field's end.
    const Case cases[] = {
        {"Código", Decimal::fromUnits(123, 2), 1, 4, "0123"},
        {"Valor", Decimal::fromUnits(1234567, 4), 20, 10, "0000012346"},
        {"Valor", Decimal::fromUnits(5, 3), 20, 10, "0000000001"},
        {"Documento", Decimal::fromUnits(10000000, 2), 15, 9, "100000.00"},
        {"Documento", Decimal::fromUnits(-5, 1), 15, 5, "-0.5 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s(Record(exemplo()).set(c.field, c.value).text().mid(c.from, c.length)), c.written)
            << c.field << " " << c.value.toString().toStdString();
    Record r(exemplo(), QStringLiteral("Item D4711"));
    try {
        r.set("Valor", Decimal::fromUnits(-150, 2));
        ADD_FAILURE() << "a negative amount was accepted";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Item D4711, Valor (posições 21-30): \"-1.50\" é negativo"));
    }
    // 12345.6 loses its point and becomes 123456, six digits for four positions.
    EXPECT_THROW(r.set("Código", Decimal::fromUnits(123456, 1)), ELayoutError) << "longer than its field";
}

// The item's name is made for a message only: a record whose fields all
// fit never makes it, and a refused field names the item as an eager name
// would, the kind's name standing in for an empty one.
TEST(RecordTest, TheItemsNameIsMadeOnlyForAMessage)
{
    int made = 0;
    // Returns a function instead of the text, and each call to that function adds one to made. The
    // counter is captured by reference, so it must outlive the records built here.
    const auto nome = [&made](QString texto) {
        return [&made, texto] {
            ++made;
            return texto;
        };
    };
    Record escrito(exemplo(), nome(QStringLiteral("Item D4711")));
    escrito.set("Código", QStringLiteral("12")).set("Nome", QStringLiteral("Ana")).set("Valor", std::int64_t(150));
    EXPECT_EQ(escrito.text(), Record(exemplo())
                                  .set("Código", QStringLiteral("12"))
                                  .set("Nome", QStringLiteral("Ana"))
                                  .set("Valor", std::int64_t(150))
                                  .text());
    // Neither the three set calls nor text() may ask for the name.
    EXPECT_EQ(made, 0);

    struct Case {
        QString nome;
        const char* message;
    };
    const Case cases[] = {
        {QStringLiteral("Item D4711"), "Item D4711, Código (posições 2-5): \"12A4\" não é numérico"},
        {QString(), "Exemplo, Código (posições 2-5): \"12A4\" não é numérico"},
    };
    for (const Case& c : cases) {
        // Set back for each case, because the check below expects exactly one call per message.
        // The empty name is also asked for once before the kind's name, Exemplo, replaces it.
        made = 0;
        Record r(exemplo(), nome(c.nome));
        try {
            r.set("Código", QStringLiteral("12A4"));
            ADD_FAILURE() << "accepted 12A4";
        } catch (const ELayoutError& e) {
            EXPECT_EQ(s(e.Message()), c.message);
        }
        EXPECT_EQ(made, 1);
    }
}

TEST(RecordTest, AFieldOfAnotherKindIsOurMistake)
{
    Record r(exemplo());
    EXPECT_THROW(r.setDate("Nome", EncodeDate(2026, 1, 1)), std::logic_error);
    EXPECT_THROW(r.set("Vencimento", QStringLiteral("01012026")), std::logic_error);
    // A text field refuses an integer, although it takes a Decimal.
    EXPECT_THROW(r.set("Nome", std::int64_t(1)), std::logic_error);
    EXPECT_THROW(r.set("Inexistente", QStringLiteral("x")), std::logic_error);
}

// Formatar's way: trimmed, numbers keep their last digits and text its
// first characters.
QString cuts(const QString& text, int width, bool leftAligned, QChar fill)
{
    // Trimming comes first, so blanks around the text neither use up width nor get cut in place of
    // characters. With width 3, ABCDEF aligned left gives ABC, and 12345 aligned right gives 345.
    const QString t = text.trimmed();
    if (leftAligned)
        return t.left(width) + QString(std::max<qsizetype>(0, width - t.size()), fill);
    // The maximum with 0 keeps the fill count from going negative for a text longer than the
    // field; in that case there is no fill and right() does the cutting.
    return QString(std::max<qsizetype>(0, width - t.size()), fill) + t.right(width);
}

TEST(RecordTest, AShaperFitsTextButNeverCutsAnAmount)
{
    // The third argument is the shaper, which replaces the refusal of long numbers and the overrun
    // of long texts seen with exemplo().
    static const RecordKind kind("Cortado", {{"Número", 1, 3, Kind::Num}, {"Nome", 4, 6, Kind::Alfa},
                                             {"Valor", 7, 9, Kind::Valor}}, cuts);
    Record r(kind, QStringLiteral("Título 1"));
    r.set("Número", QStringLiteral("12345")).set("Nome", QStringLiteral("ABCDEF"));
    // 345 from 12345, ABC from ABCDEF, and 000 for the amount that was not set.
    EXPECT_EQ(r.text(), QStringLiteral("345ABC000"));
    // Cut to its last three digits, 1000 would be written as 000, so a long amount is refused even
    // though the kind has a shaper.
    EXPECT_THROW(r.set("Valor", std::int64_t(1000)), ELayoutError);
    // The shaper receives the text already in the banks' alphabet.
    static const RecordKind maiusculas("Cortado", {{"Nome", 1, 3, Kind::AlfaMaiusculas}}, cuts);
    EXPECT_EQ(Record(maiusculas).set("Nome", QStringLiteral("Þé")).text(), QStringLiteral("THE"));
    EXPECT_EQ(Record(maiusculas).set("Nome", QStringLiteral("é")).text(), QStringLiteral("E  "));
}

TEST(RecordLineTest, WrittenRecordsReadBackFieldByField)
{
    Record r(exemplo());
    r.set("Código", 17).set("Nome", QStringLiteral("Ana")).set("Documento", QStringLiteral("D9"));
    r.set("Valor", Currency::fromCents(150075)).setDate("Vencimento", EncodeDate(2049, 10, 14));
    r.setDate("Emissão", EncodeDate(1999, 3, 2));
    // The last argument is the line's number, which error messages quote as Linha 4.
    const RecordLine l(exemplo(), r.text(), 4);
    l.requireNotLonger();
    EXPECT_EQ(l.number("Tipo de registro"), 3);
    EXPECT_EQ(l.number("Código"), 17);
    // The name was set as Ana and reads back in capitals: writing changed it, and reading does not
    // restore it.
    EXPECT_EQ(l.text("Nome"), QStringLiteral("ANA"));
    // raw() keeps the filling of the field, where text() returns the name above without its
    // blanks.
    EXPECT_EQ(l.raw("Documento"), QStringLiteral("D9   "));
    EXPECT_EQ(l.amount("Valor"), Currency::fromCents(150075));
    EXPECT_EQ(l.date("Vencimento"), EncodeDate(2049, 10, 14));
    // Two digits do not tell the century, so the caller passes the rule: 99 is above 69 and gives
    // 1999, while 26 would give 2026.
    EXPECT_EQ(l.date("Emissão", [](int yy) { return yy > 69 ? 1900 + yy : 2000 + yy; }), EncodeDate(1999, 3, 2));
    EXPECT_EQ(l.text("Moeda"), QStringLiteral("BRL"));
}

TEST(RecordLineTest, AFieldPastTheEndOfAShortLineReadsEmpty)
{
    Record r(exemplo());
    r.set("Nome", QStringLiteral("Ana"));
    const QString trimmed = r.text().left(38);  // the bank cut the trailing fields
    const RecordLine l(exemplo(), trimmed, 2);
    // Position 38 ends Vencimento, so Emissão and Moeda lie wholly beyond the text. They read as
    // an empty text or as no value at all, never as an error or a zero.
    EXPECT_EQ(l.text("Moeda"), QString());
    EXPECT_EQ(l.numberIfAny("Moeda"), std::nullopt);
    EXPECT_EQ(l.date("Emissão", [](int yy) { return 2000 + yy; }), std::nullopt);
    EXPECT_EQ(l.text("Nome"), QStringLiteral("ANA"));
}

TEST(RecordLineTest, BadContentNamesTheLineAndTheField)
{
    // One literal per field of the table, fifty characters in all, so that each bad value sits
    // exactly where its message says it is.
    const QString line = QStringLiteral("3" " 12A" "ANA       " "D9   " "00000001X0" "312202A " "      " "BRL" "   ");
    // Building the reader checks nothing: the bad fields are reported one at a time as they are
    // read.
    const RecordLine l(exemplo(), line, 7);
    // The messages quote the field as it stands in the line, blanks included. fail() is for faults
    // that belong to no single field, so its message carries the line number alone.
    struct Case { std::function<void()> read; const char* message; };
    const Case cases[] = {
        {[&] { (void)l.number("Código"); }, "Linha 7, Código (posições 2-5): \" 12A\" não é numérico"},
        {[&] { (void)l.amount("Valor"); }, "Linha 7, Valor (posições 21-30): \"00000001X0\" não é numérico"},
        {[&] { (void)l.date("Vencimento"); }, "Linha 7, Vencimento (posições 31-38): \"312202A \" não é uma data"},
        {[&] { l.fail(QStringLiteral("registro desconhecido")); }, "Linha 7: registro desconhecido"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ELayoutError& e) {
            EXPECT_EQ(s(e.Message()), c.message);
        }
    }
    // All digits and of the right width, so it is the calendar that refuses it and not the numeric
    // check.
    const RecordLine invalida(exemplo(), QStringLiteral("3" "0000" "          " "     " "0000000000" "31022026" "000000" "BRL"), 1);
    EXPECT_THROW((void)invalida.date("Vencimento"), ELayoutError) << "31/02 is no day";
}

TEST(RecordLineTest, ALineLongerThanItsRecordIsRefused)
{
    // One position over the fifty. The constructor accepts the line, and the length is refused
    // when requireNotLonger() is called, so a reader that wants this check has to call it.
    const RecordLine l(exemplo(), QString(51, u' '), 9);
    try {
        l.requireNotLonger();
        ADD_FAILURE();
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Linha 9: a linha tem 51 posições, mais que as 50 do registro Exemplo"));
    }
}

}  // namespace
}  // namespace zelva::layout
