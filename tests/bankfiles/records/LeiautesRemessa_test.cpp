/*
 * Holds the record tables of the CNAB 240 and Pagfor layouts against real lines and against the
 * columns the return readers use. For the first, confereIdaEVolta takes each line of a fixture,
 * asks a lambda for the table of its record kind, and compares the line with what that table
 * writes back. The lambdas pick the kind from the line's own columns, and for CNAB 240 also from
 * the batch header read earlier. The last case checks field names and positions without a file.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/pagfor/PagforLeiaute.h"
#include "frame/layout/Record.h"
#include "frame/layout/RecordLine.h"
#include "platform/core/Ansi.h"
#include "support/LayoutRoundTrip.h"

// Every line of the expected remittance files read field by field with the
// table of its record kind, and written again from what was read: the
// tables cover the whole line, and each field holds what its kind takes.
namespace zelva {
namespace {

using layout::RecordKind;
using layout::RecordLine;

// Decoding from Windows-1252 gives one character per byte, so string positions match file columns
// even after an accent. A fixture that does not open is only reported here, as ASSERT cannot be
// used in a function that returns a value.
QStringList linhasFixture(const char* nome)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/payment/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return splitLines(fromWindows1252(f.readAll()));
}

void confereIdaEVolta(const char* arquivo, const std::function<const RecordKind&(const QString&)>& tabela)
{
    const QStringList linhas = linhasFixture(arquivo);
    // Without this an empty fixture would pass, as the loop would check nothing.
    ASSERT_FALSE(linhas.isEmpty());
    for (int i = 0; i < linhas.size(); ++i) {
        const RecordKind& kind = tabela(linhas[i]);
        const RecordLine l(kind, linhas[i], i + 1);
        EXPECT_EQ(linhas[i].size(), kind.length()) << arquivo << " linha " << i + 1;
        EXPECT_EQ(test::reescritaPelaTabela(l).toStdString(), linhas[i].toStdString())
            << arquivo << " linha " << i + 1 << " (" << kind.name() << ")";
    }
}

TEST(LeiautesRemessa, EveryLineOfTheCnab240FileReadsAndWritesBackByItsTable)
{
    namespace t = cnab240::leiaute;
    // Outlives the single line: it is set at each batch header and used for the segment N lines
    // after it, so the lines must be visited in file order.
    QString modalidadeDoLote;
    // The return type is spelled out because a deduced one would return a copy, and the
    // std::function would then hand back a reference to a dead temporary.
    confereIdaEVolta("cnab240_generico.REM", [&](const QString& linha) -> const RecordKind& {
        switch (linha[7].unicode()) {
        case u'0': return t::headerArquivo();
        case u'1': modalidadeDoLote = linha.mid(11, 2); return t::headerLote();
        case u'5': return t::trailerLote();
        case u'9': return t::trailerArquivo();
        default: break;
        }
        // Column 14 has the segment letter. J needs columns 18-19 too, where 52 marks the other J
        // record.
        switch (linha[13].unicode()) {
        case u'A': return t::segmentoA();
        case u'B': return t::segmentoB();
        case u'J': return linha.mid(17, 2) == QLatin1String("52") ? t::segmentoJ52() : t::segmentoJ();
        case u'O': return t::segmentoO();
        case u'W': return t::segmentoW();
        default: break;
        }
        // Segment N has one letter for three tables: 16 takes DARF, 17 GPS and the rest DARF
        // simples. An unlisted letter also ends here, so a new segment needs its own case above.
        return modalidadeDoLote == QLatin1String("16")   ? t::segmentoNDarf()
               : modalidadeDoLote == QLatin1String("17") ? t::segmentoNGps()
                                                         : t::segmentoNDarfSimples();
    });
}

TEST(LeiautesRemessa, EveryLineOfThePagforFilesReadsAndWritesBackByItsTable)
{
    namespace t = pagfor::leiaute;
    const auto tabela = [](const QString& linha) -> const RecordKind& {
        if (linha[0] == u'0')
            return t::header();
        if (linha[0] == u'9')
            return t::trailer();
        // Read only after header and trailer are ruled out, since columns 264-265 hold a modality
        // just in the transactions. Modality 30 also depends on the bank in columns 96-98: 237
        // falls through to the general table, another bank has its own.
        const QString modalidade = linha.mid(263, 2);
        if (modalidade == QLatin1String("03") || modalidade == QLatin1String("07") || modalidade == QLatin1String("08"))
            return t::transacaoDocTed();
        if (modalidade == QLatin1String("31"))
            return t::transacaoCodigoBarras();
        if (modalidade == QLatin1String("30") && linha.mid(95, 3) != QLatin1String("237"))
            return t::transacaoTituloOutroBanco();
        return t::transacao();
    };
    confereIdaEVolta("pagfor_bradesco.REM", tabela);
    confereIdaEVolta("pagfor_bradesco_v2.REM", tabela);
}

// What the return readers rely on: the fields they read are where the
// writers put them, under the same names.
TEST(LeiautesRemessa, TheReadersFieldsAreInTheTables)
{
    // The same name can sit elsewhere in each kind: "Seu número" is 74-93 in segment A but 183-202
    // in J, 20 columns in both. A reader must therefore look it up in the table of the right
    // record.
    struct Case { const RecordKind& kind; const char* campo; int de, ate; };
    const Case cases[] = {
        {cnab240::leiaute::headerArquivo(), "Código remessa/retorno", 143, 143},
        {cnab240::leiaute::headerLote(), "Forma de lançamento", 12, 13},
        {cnab240::leiaute::segmentoA(), "Seu número", 74, 93},
        {cnab240::leiaute::segmentoA(), "Ocorrência 5", 239, 240},
        {cnab240::leiaute::segmentoJ(), "Seu número", 183, 202},
        {cnab240::leiaute::segmentoO(), "Seu número", 123, 142},
        {cnab240::leiaute::segmentoNDarf(), "Seu número", 18, 37},
        {pagfor::leiaute::header(), "Tipo de confirmação", 68, 68},
        {pagfor::leiaute::header(), "Identificação remessa/retorno", 106, 106},
        {pagfor::leiaute::transacao(), "Número do pagamento", 120, 135},
        {pagfor::leiaute::transacao(), "Ocorrência 1", 279, 280},
        {pagfor::leiaute::transacaoCodigoBarras(), "Número do título", 416, 450},
    };
    for (const Case& c : cases) {
        const layout::Field& f = c.kind.field(c.campo);
        EXPECT_EQ(f.from, c.de) << c.kind.name() << ", " << c.campo;
        EXPECT_EQ(f.to, c.ate) << c.kind.name() << ", " << c.campo;
    }
}

}  // namespace
}  // namespace zelva
