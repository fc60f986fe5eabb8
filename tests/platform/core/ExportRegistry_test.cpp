/*
 * Drives the process-wide registry through the lifetime of ExportRegistration objects and checks
 * how it chooses, finds, lists and drops entries. The fixture holds five payment writers while a
 * test runs, so its tests start from the same set; the form test creates and ends its
 * registrations by hand. The instance may also hold entries from elsewhere in the program, so
 * listings are narrowed to the test's own names before they are compared.
 */
#include "platform/core/ExportRegistry.h"

#include <memory>

#include <gtest/gtest.h>

namespace zelva {
namespace {

// Bank codes and layouts no real writer has, so the library's own entries,
// when a unit of it is linked into this program, never mix in.
constexpr int kBancoProprio = 9001;
constexpr int kOutroBanco = 9002;
const QString kLeiaute = QStringLiteral("CNAB 9240");
const QString kOutroLeiaute = QStringLiteral("CNAB 9500");

ExportEntry escritor(const char* key, int bankCode, const QString& layout)
{
    ExportEntry entry;
    entry.kind = ExportKind::PaymentWriter;
    entry.key = QString::fromLatin1(key);
    entry.name = QStringLiteral("ex_gera_pagamento_eletronico_") + entry.key;
    entry.bankCode = bankCode;
    entry.layout = layout;
    return entry;
}

// The writers of two made-up banks, registered in an order of their own.
class Escritores : public ::testing::Test {
protected:
    // An entry stays registered only while its registration lives, so the vector keeps them for
    // the whole test. Holding pointers lets the vector grow without moving a registration.
    void registra(const ExportEntry& entry) { m_registros.push_back(std::make_unique<ExportRegistration>(entry)); }

    void SetUp() override
    {
        registra(escritor("teste_generico", 0, kLeiaute));
        // "b" goes in before "a", so a result in key order cannot come from the order of
        // registration.
        registra(escritor("teste_proprio_b", kBancoProprio, kLeiaute));
        registra(escritor("teste_proprio_a", kBancoProprio, kLeiaute));
        registra(escritor("teste_outro_leiaute", kBancoProprio, kOutroLeiaute));
        registra(escritor("teste_qualquer_leiaute", kOutroBanco, QString()));
    }

    std::vector<std::unique_ptr<ExportRegistration>> m_registros;
};

TEST_F(Escritores, EachBankAndLayoutGoesToItsWriters)
{
    // An entry with bank 0 serves any bank and one with an empty layout serves any layout. Bank
    // 9001 with CNAB 9240 gets its own two writers by key, then the generic one. An empty layout
    // in the question is no wildcard: bank 9001 has three writers and gets none.
    struct Case {
        int banco;
        QString leiaute;
        const char* escritores;
    } cases[] = {
        {kBancoProprio, kLeiaute, "teste_proprio_a teste_proprio_b teste_generico"},
        {kBancoProprio, kOutroLeiaute, "teste_outro_leiaute"},
        {kOutroBanco, kLeiaute, "teste_qualquer_leiaute teste_generico"},
        {kOutroBanco, kOutroLeiaute, "teste_qualquer_leiaute"},
        {9003, kLeiaute, "teste_generico"},
        {9003, kOutroLeiaute, ""},
        {kBancoProprio, QString(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportRegistry::instance().writersFor(c.banco, c.leiaute).join(QLatin1Char(' ')),
                  QString::fromLatin1(c.escritores))
            << c.banco << " " << c.leiaute.toStdString();
}

TEST_F(Escritores, AWriterIsFoundByKeyAndListedInKeyOrder)
{
    const auto found = ExportRegistry::instance().find(ExportKind::PaymentWriter, QStringLiteral("teste_proprio_a"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, QStringLiteral("ex_gera_pagamento_eletronico_teste_proprio_a"));
    EXPECT_EQ(found->bankCode, kBancoProprio);
    EXPECT_EQ(found->layout, kLeiaute);
    EXPECT_FALSE(ExportRegistry::instance().find(ExportKind::ReturnReader, QStringLiteral("teste_proprio_a")));

    QStringList nossos;
    for (const QString& key : ExportRegistry::instance().keys(ExportKind::PaymentWriter))
        if (key.startsWith(QLatin1String("teste_")))
            nossos.append(key);
    EXPECT_EQ(nossos.join(u' '), QStringLiteral("teste_generico teste_outro_leiaute teste_proprio_a teste_proprio_b "
                                                 "teste_qualquer_leiaute"));
}

// A test program may hold its own copy of a unit besides the loaded
// library's: the export is listed once, and stays while either is there.
TEST(ExportRegistry, AnEntryLastsAsLongAsARegistrationOfIt)
{
    const auto contagem = [] {
        int n = 0;
        for (const ExportEntry& entry : ExportRegistry::instance().entries(ExportKind::Form))
            n += entry.name == QLatin1String("ex_teste_formulario");
        return n;
    };
    // No key is set: a form is found by its name further down.
    ExportEntry form;
    form.kind = ExportKind::Form;
    form.name = QStringLiteral("ex_teste_formulario");
    form.caption = QStringLiteral("&Teste...");
    auto primeira = std::make_unique<ExportRegistration>(form);
    {
        const ExportRegistration segunda(form);
        EXPECT_EQ(contagem(), 1);
        // The first registration ends while the second still stands, so the count must stay 1; it
        // falls to 0 only when the block ends the second.
        primeira.reset();
        EXPECT_EQ(contagem(), 1);
        EXPECT_EQ(ExportRegistry::instance().find(ExportKind::Form, form.name)->caption, form.caption);
    }
    EXPECT_EQ(contagem(), 0);
    EXPECT_FALSE(ExportRegistry::instance().find(ExportKind::Form, form.name));
}

}  // namespace
}  // namespace zelva
