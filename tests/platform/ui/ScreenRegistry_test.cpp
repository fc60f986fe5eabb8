/*
 * Checks how the process-wide screen registry adds, lists, builds and drops screens. Each test
 * holds ScreenRegistration objects as locals, and a screen stays registered while they live, so
 * the tests leave none of their names behind for one another. Names go through the shared instance
 * to a factory, which returns a dialog whose object name tells which factory ran. Other screens
 * may be registered in the same process, so the checks look for the test names and don't compare
 * whole lists.
 */
#include "platform/ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include "support/ErrorText.h"

namespace zelva {
namespace {

using test::errorOf;

// Makes a factory that builds an empty dialog under the given object name, a new one on each call
// and owned by the caller.
ScreenFactory telaChamada(const QString& objectName)
{
    // The name is captured by value because the registry calls the factory after this function has
    // returned; a reference would dangle.
    return [objectName] {
        auto form = std::make_unique<QDialog>();
        form->setObjectName(objectName);
        return form;
    };
}

TEST(ScreenRegistry, BuildsARegisteredScreenByItsClassName)
{
    // The registrations need names: an unnamed temporary would be destroyed at the end of its
    // statement and take its screen with it.
    const ScreenRegistration a("TF_TesteA", {.caption = "Tela TF_TesteA"}, telaChamada(QStringLiteral("F_TesteA")));
    const ScreenRegistration b("TF_TesteB", {.caption = "Tela TF_TesteB"}, telaChamada(QStringLiteral("F_TesteB")));
    ASSERT_TRUE(ScreenRegistry::instance().contains(QStringLiteral("TF_TesteB")));
    const std::unique_ptr<QDialog> form = ScreenRegistry::instance().build(QStringLiteral("TF_TesteB"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("F_TesteB"));
    EXPECT_LT(ScreenRegistry::instance().names().indexOf(QStringLiteral("TF_TesteA")),
              ScreenRegistry::instance().names().indexOf(QStringLiteral("TF_TesteB")));
}

// The list the host prints and its menus show: by name, each once, with
// what its registration told.
TEST(ScreenRegistry, ListsEachScreenOnceWithWhatItsRegistrationTells)
{
    const ScreenRegistration b("TF_TesteB", {.caption = "Títulos a pagar", .openedBy = "ex_teste_b"},
                               telaChamada(QStringLiteral("F_TesteB")));
    // Registered after TF_TesteB yet expected before it, which tells order by name from order of
    // registration.
    const ScreenRegistration a("TF_TesteA", {.caption = "Pesquisa "}, telaChamada(QStringLiteral("F_TesteA")));
    // A second live registration of the same name must not add a second entry: three
    // registrations, two screens listed.
    const ScreenRegistration copia("TF_TesteB", {.caption = "Títulos a pagar", .openedBy = "ex_teste_b"},
                                   telaChamada(QStringLiteral("F_TesteB")));
    std::vector<RegisteredScreen> testes;
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens())
        if (screen.name.startsWith(QLatin1String("TF_Teste")))
            testes.push_back(screen);
    // An assert, since the lines below index both elements and would read past the end of a
    // shorter vector.
    ASSERT_EQ(testes.size(), 2u);
    EXPECT_EQ(testes[0].name, QStringLiteral("TF_TesteA"));
    // The trailing space must survive: a caption is listed exactly as registered.
    EXPECT_EQ(testes[0].caption, QStringLiteral("Pesquisa "));
    EXPECT_EQ(testes[0].openedBy, QString());
    EXPECT_EQ(testes[1].name, QStringLiteral("TF_TesteB"));
    EXPECT_EQ(testes[1].caption, QStringLiteral("Títulos a pagar"));
    EXPECT_EQ(testes[1].openedBy, QStringLiteral("ex_teste_b"));
}

TEST(ScreenRegistry, AnUnknownNameListsTheRegisteredOnes)
{
    const ScreenRegistration b("TF_TesteB", {.caption = "Tela TF_TesteB"}, telaChamada(QStringLiteral("F_TesteB")));
    const ScreenRegistration a("TF_TesteA", {.caption = "Tela TF_TesteA"}, telaChamada(QStringLiteral("F_TesteA")));
    const QString erro = errorOf([] { (void)ScreenRegistry::instance().build(QStringLiteral("TF_Nenhuma")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\"TF_Nenhuma\" não é uma tela registrada; use uma destas: ")))
        << erro.toStdString();
    // The two names must stand side by side and sorted, though B was registered first.
    EXPECT_TRUE(erro.contains(QStringLiteral("TF_TesteA, TF_TesteB"))) << erro.toStdString();
}

// The factory is code of the library that registered it: it goes with it.
TEST(ScreenRegistry, AScreenLeavesWithItsRegistration)
{
    {
        const ScreenRegistration a("TF_TesteA", {.caption = "Tela TF_TesteA"}, telaChamada(QStringLiteral("F_TesteA")));
        const ScreenRegistration copia("TF_TesteA", {.caption = "Tela TF_TesteA"},
                                       telaChamada(QStringLiteral("F_TesteA_copia")));
        // Both registrations are alive here, and the name still counts once.
        EXPECT_EQ(ScreenRegistry::instance().names().count(QStringLiteral("TF_TesteA")), 1);
    }
    // The block's end destroyed copia first, then a; with both gone the name is unknown and
    // building it fails.
    EXPECT_FALSE(ScreenRegistry::instance().contains(QStringLiteral("TF_TesteA")));
    EXPECT_NE(errorOf([] { (void)ScreenRegistry::instance().build(QStringLiteral("TF_TesteA")); }), test::kNoError);
}

// A screen may let its caller choose its demo record: the key reaches its
// factory (empty when none is given); a screen without the choice refuses
// a key rather than open on other data than asked.
TEST(ScreenRegistry, ARecordIsChosenOnlyOfAScreenThatOffersIt)
{
    // The RecordScreenFactory wrapper marks a factory that takes the key; here key 1006 gives the
    // object name F_TesteA_1006.
    const ScreenRegistration escolhe("TF_TesteA", {.caption = "Tela TF_TesteA", .record = "o código"},
                                     RecordScreenFactory([](const QString& registro) {
                                         auto form = std::make_unique<QDialog>();
                                         form->setObjectName(QStringLiteral("F_TesteA_") + registro);
                                         return form;
                                     }));
    // This factory takes no key, so the record text given with it is dropped and listed as empty,
    // as the loop below checks.
    const ScreenRegistration fixa("TF_TesteB", {.caption = "Tela TF_TesteB", .record = "ignorado"},
                                  telaChamada(QStringLiteral("F_TesteB")));
    ScreenRegistry& telas = ScreenRegistry::instance();
    // The temporary dialog lives until the end of the full expression, long enough for its name to
    // be read.
    EXPECT_EQ(telas.build(QStringLiteral("TF_TesteA"), QStringLiteral("1006"))->objectName(), QStringLiteral("F_TesteA_1006"));
    EXPECT_EQ(telas.build(QStringLiteral("TF_TesteA"))->objectName(), QStringLiteral("F_TesteA_"));
    EXPECT_EQ(telas.build(QStringLiteral("TF_TesteB"))->objectName(), QStringLiteral("F_TesteB"));
    EXPECT_EQ(errorOf([&] { (void)telas.build(QStringLiteral("TF_TesteB"), QStringLiteral("1006")); }),
              QStringLiteral("A tela TF_TesteB abre sempre sobre os mesmos dados de demonstração: não se escolhe o registro."));
    for (const RegisteredScreen& tela : telas.screens())
        if (tela.name == u"TF_TesteA" || tela.name == u"TF_TesteB") {
            EXPECT_EQ(tela.record, tela.name == u"TF_TesteA" ? QStringLiteral("o código") : QString()) << tela.name.toStdString();
        }
}

}  // namespace
}  // namespace zelva
