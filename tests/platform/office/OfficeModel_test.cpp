/*
 * Checks the filling of office templates: a Word or OpenDocument file is recognised from its
 * bytes, its <<NAME>> markers are collected, and a copy is written with values in their place. The
 * tests build a model from fixture files or from small archives made in memory, call WriteCopy,
 * then open the copy again as a ZIP and compare the text of its paragraphs. Input that cannot be
 * handled must raise from the model's constructor, before there is any copy to write.
 */
#include "platform/office/OfficeModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/office/ZipArchive.h"
#include "platform/xml/XmlDocument.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"

namespace zelva {
namespace {

// The check is an EXPECT because the ASSERT macros need a function that returns void. When the
// file is missing the test goes on with empty bytes, and the failure printed here names the cause.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/logistics/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// A document of its own: the parts given, in order, deflated.
QByteArray archive(const std::vector<std::pair<QString, QByteArray>>& members, bool storedFirst = false)
{
    // The folder is deleted on return, so the archive has to be read into memory before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    ZipArchiveWriter zip(path);
    bool first = true;
    for (const auto& [name, bytes] : members) {
        // The first member can be left uncompressed, which is how an OpenDocument file carries its
        // mimetype.
        zip.AddBytes(bytes, name, storedFirst && first);
        first = false;
    }
    // The archive appears at its path on Close, so reading it any earlier would find no file.
    zip.Close();
    return readFile(path);
}

// The body is pasted in as raw XML, so callers escape it themselves: the marker <<A>> is passed as
// &lt;&lt;A&gt;&gt;. One part is enough for the model to take the result as a Word document.
QByteArray wordDocument(const QByteArray& body)
{
    return archive({{QStringLiteral("word/document.xml"),
                     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                     "\n<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                         + body + "</w:body></w:document>"}});
}

// The text of each paragraph of a copy's part, as a reader of the
// document sees it.
QStringList paragraphs(const QString& copy, const QString& part)
{
    // The third figure in Read is a limit on the unpacked size, here 1 MiB.
    const ZipArchiveReader zip(readFile(copy), QStringLiteral("A cópia"));
    const xml::XmlDocument doc = xml::XmlDocument::parse(zip.Read(part, 1 << 20));
    QStringList found;
    // One expression serves both formats, since a part of one holds no paragraphs of the other.
    // The text of a paragraph is joined over its runs, so it does not show how a value was spread
    // among them.
    for (const xml::XmlNode& p : doc.select(
             QStringLiteral("//w:p | //text:p | //text:h"),
             {{QStringLiteral("w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main")},
              {QStringLiteral("text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0")}}))
        found << p.text();
    return found;
}

TEST(OfficeModel, TellsWordFromOpenDocumentFromAnythingElse)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        OfficeFormat format;
    };
    // The spreadsheet's mimetype is stored first, exactly as a text document's would be, so it can
    // be refused for its type and not for its layout. The binary .doc is given its signature and
    // some padding, and must still count as neither format.
    const Case cases[] = {
        {"the Word contract", fixture("contrato.docx"), OfficeFormat::Word},
        {"the OpenDocument declaration", fixture("declaracao.odt"), OfficeFormat::OpenDocument},
        {"a template's text", fixture("titulos.rtm"), OfficeFormat::None},
        {"an old binary .doc", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0'),
         OfficeFormat::None},
        {"a ZIP of something else", archive({{QStringLiteral("x.txt"), "x"}}), OfficeFormat::None},
        {"an OpenDocument spreadsheet",
         archive({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("content.xml"), "<a/>"}},
                 true),
         OfficeFormat::None},
        {"nothing", QByteArray(), OfficeFormat::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfficeFormatOf(c.bytes), c.format) << c.what;
    EXPECT_EQ(OfficeExtension(OfficeFormat::Word), QStringLiteral(".docx"));
    EXPECT_EQ(OfficeExtension(OfficeFormat::OpenDocument), QStringLiteral(".odt"));
}

TEST(OfficeModel, JoinsMarkersSplitAcrossRunsAndReplacesEachOccurrence)
{
    const OfficeModel model(fixture("contrato.docx"), QStringLiteral("O modelo contrato.docx"));
    // NUMERO_DOCUMENTO leads the list although the body mentions EMPRESA first: the page header
    // holds it too. SUBCONTRATADO stands in two paragraphs and is listed once.
    EXPECT_EQ(model.Markers(), (QStringList{"NUMERO_DOCUMENTO", "EMPRESA", "SUBCONTRATADO", "VALOR", "SEM_COLUNA"}));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("contrato0.docx"));
    // Values are matched by name, so their order here is free. One holds & and angle brackets,
    // which must be escaped on the way into the XML to read back as typed. SEM_COLUNA gets no
    // value, and its marker has to stay in the text untouched.
    model.WriteCopy(copy, {{"EMPRESA", "Comercial Ipê Amarelo Ltda"},
                           {"SUBCONTRATADO", "Transportes Rota & Cia <Ltda>"},
                           {"NUMERO_DOCUMENTO", "1201"},
                           {"VALOR", "2350"}});
    EXPECT_EQ(OfficeFormatOf(readFile(copy)), OfficeFormat::Word);
    EXPECT_EQ(paragraphs(copy, QStringLiteral("word/document.xml")),
              (QStringList{"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE", "Contratante: Comercial Ipê Amarelo Ltda",
                           "Contratado: Transportes Rota & Cia <Ltda> (CT-e nº 1201)",
                           "Valor do frete: R$ 2350, ajustado com Transportes Rota & Cia <Ltda>.",
                           "Campo sem dados: <<SEM_COLUNA>>"}));
    EXPECT_EQ(paragraphs(copy, QStringLiteral("word/header1.xml")), QStringList{"Contrato do CT-e 1201"});
    // The parts that hold no text come over as they were.
    const ZipArchiveReader original(fixture("contrato.docx"), QStringLiteral("O modelo"));
    const ZipArchiveReader copied(readFile(copy), QStringLiteral("A cópia"));
    // Comparing the lists covers order as well as names, so no part may be dropped, added or
    // moved.
    EXPECT_EQ(copied.Names(), original.Names());
    EXPECT_EQ(copied.Read(QStringLiteral("[Content_Types].xml"), 1 << 20),
              original.Read(QStringLiteral("[Content_Types].xml"), 1 << 20));
}

TEST(OfficeModel, AnOpenDocumentCopyKeepsItsMimetypeFirstAndStored)
{
    const OfficeModel model(fixture("declaracao.odt"), QStringLiteral("O modelo declaracao.odt"));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("declaracao0.odt"));
    model.WriteCopy(
        copy, {{"NUMERO_DOCUMENTO", "1201"}, {"EMPRESA", "Ipê"}, {"SUBCONTRATADO", "Rota Segura"}, {"VALOR", "2350"}});
    const ZipArchiveReader zip(readFile(copy), QStringLiteral("A cópia"));
    ASSERT_FALSE(zip.Names().isEmpty());
    // Programs recognise an OpenDocument file by finding its type in plain bytes at the start,
    // which works when this member is both first and uncompressed.
    EXPECT_EQ(zip.Names().front(), QStringLiteral("mimetype"));
    EXPECT_TRUE(zip.Stored(QStringLiteral("mimetype")));
    EXPECT_EQ(OfficeFormatOf(readFile(copy)), OfficeFormat::OpenDocument);
    EXPECT_EQ(paragraphs(copy, QStringLiteral("content.xml")),
              (QStringList{"DECLARAÇÃO DO TRANSPORTADOR",
                           "Declaramos que o CT-e nº 1201 de Ipê foi transportado por Rota Segura.",
                           "Frete: R$ 2350 (Rota Segura)."}));
}

// A value is put in once: one that holds its own marker, or another's,
// stays as it is rather than be searched again.
TEST(OfficeModel, AValueHoldingAMarkerIsNotReplacedAgain)
{
    const OfficeModel model(wordDocument("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt; e &lt;&lt;B&gt;&gt;</w:t></w:r></w:p>"),
                            QStringLiteral("O modelo"));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("c.docx"));
    // Traced through: "<<A>> e <<B>>" becomes A's value, then " e ", then "fim". Replacing one
    // marker after the other over the whole text would also turn the <<B>> that came in with A's
    // value into "fim".
    model.WriteCopy(copy, {{"A", "<<A>> <<B>>"}, {"B", "fim"}});
    EXPECT_EQ(paragraphs(copy, QStringLiteral("word/document.xml")), QStringList{"<<A>> <<B>> e fim"});
}

TEST(OfficeModel, MarkersAreTheShortestPairOfAngleBracketsInAParagraph)
{
    struct Case {
        const char* body;
        QStringList markers;
        // Null where the case has no marker and so nothing to fill in.
        const char* merged;
    };
    // In "<<<A>>" the inner pair counts, so one bracket is left over and the copy reads "<1". A
    // marker cut into three runs is joined, and the "!" after it stays. The name a is listed as A
    // and takes A's value. An empty "<<>>" names nothing, a marker does not run on into the next
    // paragraph, and a field instruction is not searched at all.
    const Case cases[] = {
        {"<w:p><w:r><w:t>&lt;&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>", {"A"}, "<1"},
        {"<w:p><w:r><w:t>&lt;&lt;</w:t></w:r><w:r><w:t>A</w:t></w:r><w:r><w:t>&gt;&gt;!</w:t></w:r></w:p>",
         {"A"},
         "1!"},
        {"<w:p><w:r><w:t>&lt;&lt;a&gt;&gt;</w:t></w:r></w:p>", {"A"}, "1"},
        {"<w:p><w:r><w:t>&lt;&lt;&gt;&gt; &lt;&lt;A</w:t></w:r></w:p><w:p><w:r><w:t>B&gt;&gt;</w:t></w:r></w:p>",
         {},
         nullptr},
        {"<w:p><w:r><w:instrText>&lt;&lt;A&gt;&gt;</w:instrText></w:r></w:p>", {}, nullptr},
    };
    for (const Case& c : cases) {
        const OfficeModel model(wordDocument(c.body), QStringLiteral("O modelo"));
        EXPECT_EQ(model.Markers(), c.markers) << c.body;
        if (!c.merged)
            continue;
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("c.docx"));
        model.WriteCopy(copy, {{"A", "1"}});
        EXPECT_EQ(paragraphs(copy, QStringLiteral("word/document.xml")), QStringList{QString::fromUtf8(c.merged)})
            << c.body;
    }
}

TEST(OfficeModel, RefusesWhatCannotBeReadSafely)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // The reserved character is refused in an attribute as well as in the text, although markers
    // are looked for in the text alone.
    const Case cases[] = {
        {"no office document", QByteArray("texto"), "não é um documento do Word (.docx) nem do OpenOffice (.odt)"},
        {"a DOCTYPE",
         archive(
             {{QStringLiteral("word/document.xml"), "<!DOCTYPE w [<!ENTITY e SYSTEM \"/etc/passwd\">]><w:document/>"}}),
         "DOCTYPE"},
        {"a reserved character", wordDocument("<w:p><w:r><w:t>\xEF\xB7\x90</w:t></w:r></w:p>"),
         "caracteres reservados"},
        {"a reserved character in an attribute",
         wordDocument("<w:p><w:r><w:t w:x=\"\xEF\xB7\x91\">a</w:t></w:r></w:p>"), "caracteres reservados"},
    };
    for (const Case& c : cases) {
        try {
            // Building the model is enough to raise; there is no later step that does the
            // checking.
            const OfficeModel model(c.bytes, QStringLiteral("O modelo"));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.message)))
                << c.what << ": " << e.Message().toStdString();
        }
    }
}

TEST(OfficeModel, APartPastTheXmlCapIsRefusedUnread)
{
    // The cap has to be in place before the model is built, because the constructor is what reads
    // the parts and raises.
    const test::EnvScope cap("ZELVA_XML_MAX_SIZE", "0.001");
    // Repeated letters deflate to very little, so the archive stays small and it is the unpacked
    // size of the part, over 4096 bytes, that passes the cap.
    const QByteArray big = wordDocument("<w:p><w:r><w:t>" + QByteArray(4096, 'a') + "</w:t></w:r></w:p>");
    EXPECT_THROW(OfficeModel(big, QStringLiteral("O modelo")), Exception);
}

}  // namespace
}  // namespace zelva
