/*
 * Checks the record tables against real files in two ways. Each remittance line is matched to a
 * table, parsed into a RecordLine, rebuilt from the parsed fields and compared with the original
 * text. The T lines of a return are parsed twice, once whole and once cut short, and must give
 * equal fields. Files are decoded from Windows-1252 first, so one byte is one character and string
 * indexes match file columns.
 */
#include "boletos/engine/files/LeiautesCobranca.h"

#include <functional>

#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/Ansi.h"
#include "support/LayoutRoundTrip.h"

// Every line of the expected remittance files of the engine read with the
// table of its record kind and written back from what was read.
namespace zelva::boletos {
namespace {

using layout::RecordKind;

// The callback picks the table from the line itself, so one loop serves layouts with different
// records. A failed ASSERT leaves just this function, and the caller goes on to its next file.
void confereIdaEVolta(const char* arquivo, const std::function<const RecordKind&(const QString&)>& tabela)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/") + QLatin1String(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    const QStringList linhas = splitLines(fromWindows1252(f.readAll()));
    ASSERT_FALSE(linhas.isEmpty()) << arquivo;
    for (int i = 0; i < linhas.size(); ++i) {
        const RecordKind& kind = tabela(linhas[i]);
        const layout::RecordLine l(kind, linhas[i], i + 1);
        EXPECT_EQ(linhas[i].size(), kind.length()) << arquivo << " linha " << i + 1;
        EXPECT_EQ(test::reescritaPelaTabela(l).toStdString(), linhas[i].toStdString())
            << arquivo << " linha " << i + 1 << " (" << kind.name() << ")";
    }
}

// Picks by the first character: '0' header, '1' detail, anything else the trailer, so a stray line
// shows up as a trailer mismatch.
const RecordKind& porTipo400(const QString& linha, const RecordKind& header, const RecordKind& detalhe)
{
    if (linha.startsWith(u'0'))
        return header;
    return linha.startsWith(u'1') ? detalhe : leiaute::trailer400();
}

TEST(LeiautesCobranca, EveryRemittanceLineReadsAndWritesBackByItsTable)
{
    for (const char* arquivo : {"remessa_341_cnab400.txt", "remessa_653_cnab400.txt"})
        confereIdaEVolta(arquivo, [](const QString& l) -> const RecordKind& {
            // The lambda spells out its reference return type; without it the table would be
            // returned by value and the std::function would refer to a temporary.
            return porTipo400(l, leiaute::header400Itau(), leiaute::detalhe400Itau());
        });
    confereIdaEVolta("remessa_104_cnab400.txt", [](const QString& l) -> const RecordKind& {
        return porTipo400(l, leiaute::header400Caixa(), leiaute::detalhe400Caixa());
    });
    confereIdaEVolta("remessa_104_cnab240.txt", [](const QString& l) -> const RecordKind& {
        // Position 8 holds the record type. Details fall to the default branch, where position 14
        // tells P from the rest, so a line needs at least 14 characters.
        switch (l[7].unicode()) {
        case u'0': return leiaute::headerArquivo240();
        case u'1': return leiaute::headerLote240();
        case u'5': return leiaute::trailerLote240();
        case u'9': return leiaute::trailerArquivo240();
        default: return l[13] == u'P' ? leiaute::segmentoP() : leiaute::segmentoQ();
        }
    });
}

// A trimmed return reads as the untrimmed one: the trailing fields of a
// short line read empty.
TEST(LeiautesCobranca, AReturnLineWithoutItsTrailingBlanksReadsTheSame)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/retorno_104_cnab240.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = splitLines(fromWindows1252(f.readAll()));
    for (int i = 0; i < linhas.size(); ++i) {
        // The length test comes first, so index 13 is never read past the end of a short line.
        if (linhas[i].size() < 14 || linhas[i][13] != u'T')
            continue;
        QString cortada = linhas[i];
        while (cortada.endsWith(u' '))
            cortada.chop(1);
        const layout::RecordLine inteira(leiaute::segmentoT(), linhas[i], i + 1);
        const layout::RecordLine curta(leiaute::segmentoT(), cortada, i + 1);
        for (const layout::Field& campo : leiaute::segmentoT().fields())
            EXPECT_EQ(curta.text(campo.name).toStdString(), inteira.text(campo.name).toStdString())
                << "linha " << i + 1 << ", " << campo.name;
    }
}

}  // namespace
}  // namespace zelva::boletos
