/*
 * Exercises XmlSchema against the nota.xsd fixture: a document is built as text, parsed by
 * XmlDocument and handed to validate, which returns quietly or throws a SchemaError. The error is
 * checked both as a list of issues, each with a line and an element path, and as one message.
 * Constructing the schema from an unusable file is a failure of its own, an XmlError.
 */
#include "platform/xml/XmlSchema.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace zelva::xml {
namespace {

const QString kSchema = QStringLiteral(ZELVA_FIXTURES_DIR "/xml/nota.xsd");

// The value is spliced in as raw markup, so a caller changes the second item alone. The line
// breaks matter: they fix the line number the error test expects.
QByteArray nota(const QByteArray& secondValue)
{
    return "<nota xmlns=\"urn:zelva:teste:nota\" Id=\"N1\">\n"
           "  <cUF>35</cUF>\n"
           "  <itens>\n"
           "    <item nItem=\"1\"><xProd>Carne</xProd><valor>10.50</valor></item>\n"
           "    <item nItem=\"2\"><xProd>Osso</xProd>\n"
           "      <valor>" + secondValue + "</valor></item>\n"
           "  </itens>\n"
           "</nota>\n";
}

TEST(XmlSchema, AcceptsADocumentOfItsLayout)
{
    const XmlSchema schema(kSchema);
    EXPECT_NO_THROW(schema.validate(XmlDocument::parse(nota("3.00"))));
}

// Each departure names its line and its element, so the user finds the
// field the authority would refuse.
TEST(XmlSchema, NamesTheLineAndElementOfEachDeparture)
{
    const XmlSchema schema(kSchema);
    try {
        schema.validate(XmlDocument::parse(nota("3,00")), QStringLiteral("A nota N1"));
        FAIL() << "validated";
    } catch (const SchemaError& e) {
        ASSERT_FALSE(e.issues().empty());
        EXPECT_EQ(e.issues().front().line, 6);
        EXPECT_EQ(e.issues().front().element, QStringLiteral("nota/itens/item[2]/valor"));
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A nota N1 não segue o esquema nota.xsd:\nlinha 6, elemento "
                                                          "nota/itens/item[2]/valor: ")))
            << e.Message().toStdString();
    }
    // The order of elements counts too: here cUF comes after itens.
    const QByteArray misplaced = "<nota xmlns=\"urn:zelva:teste:nota\" Id=\"N1\"><itens/><cUF>35</cUF></nota>";
    EXPECT_THROW(schema.validate(XmlDocument::parse(misplaced)), SchemaError);
}

TEST(XmlSchema, RefusesAMissingOrBrokenSchema)
{
    EXPECT_THROW(XmlSchema(QStringLiteral("/nao/existe.xsd")), XmlError);
    EXPECT_THROW(XmlSchema(QStringLiteral(ZELVA_FIXTURES_DIR "/xml/../net/fake-server.crt")), XmlError);
}

}  // namespace
}  // namespace zelva::xml
