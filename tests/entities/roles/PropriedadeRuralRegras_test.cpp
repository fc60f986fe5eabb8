/*
 * Checks the small decisions behind the rural property's form: which caption a registration takes,
 * whether the ADEPARA number shows, whether a distance is complete, and what the monitoring button
 * offers. They are free functions of plain values, so no form or database is needed.
 */
#include "entities/roles/PropriedadeRuralRegras.h"

#include <gtest/gtest.h>

namespace zelva::propriedade {
namespace {

// A foreign name wins only outside country 55 and when it is not blank. Otherwise the person
// decides: "F" with a CNPJ reads "Inscrição Estadual", while "F" without one, or "J" without one,
// reads "Inscrição Produtor". So 5860 with two spaces falls back to "Inscrição Estadual".
TEST(PropriedadeRuralRegras, ProducerRegistrationCaption)
{
    const struct {
        int pais;
        const char* nomenclatura;
        const char* tipo;
        int possuiCnpj;
        const char* rotulo;
    } cases[] = {
        {55, "", "J", 0, "Inscrição Produtor"},
        {55, "", "F", 0, "Inscrição Produtor"},
        {55, "", "F", 1, "Inscrição Estadual"},
        {55, "RUC", "F", 1, "Inscrição Estadual"},  // Brazil keeps its own
        {5860, "RUC", "F", 1, "RUC"},
        {5860, "  ", "F", 1, "Inscrição Estadual"},
        {5860, "", "J", 0, "Inscrição Produtor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotuloInscricaoProdutor(c.pais, QString::fromLatin1(c.nomenclatura), QString::fromLatin1(c.tipo),
                                          c.possuiCnpj),
                  QString::fromUtf8(c.rotulo))
            << c.pais << c.nomenclatura << c.tipo << c.possuiCnpj;
}

// The state is compared without regard to case or outer spaces, so " pa" matches, and a null
// string does not.
TEST(PropriedadeRuralRegras, AdeparaOnlyInPara)
{
    EXPECT_TRUE(ExibeNumeroAdepara(QStringLiteral("PA")));
    EXPECT_TRUE(ExibeNumeroAdepara(QStringLiteral(" pa")));
    EXPECT_FALSE(ExibeNumeroAdepara(QStringLiteral("SP")));
    EXPECT_FALSE(ExibeNumeroAdepara(QString()));
}

// Half an answer has its own value, whichever half is there, so a caller can tell it from a
// distance left blank.
TEST(PropriedadeRuralRegras, DistanceNeedsBothOrNeither)
{
    EXPECT_EQ(VerificaDistancia(true, true), DistanciaInformada::Completa);
    EXPECT_EQ(VerificaDistancia(false, false), DistanciaInformada::Vazia);
    EXPECT_EQ(VerificaDistancia(true, false), DistanciaInformada::Parcial);
    EXPECT_EQ(VerificaDistancia(false, true), DistanciaInformada::Parcial);
}

// Without a request nothing is pending, whatever the status. With one, an empty status counts as
// pending like "0" and "1", while "2" and "3" do not.
TEST(PropriedadeRuralRegras, PendingRequestAndButtonHint)
{
    const struct {
        bool tem;
        const char* situacao;
        bool pendente;
    } cases[] = {{false, "", false}, {true, "", true},   {true, "0", true},
                 {true, "1", true},  {true, "2", false}, {true, "3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(SolicitacaoPendente(c.tem, QString::fromLatin1(c.situacao)), c.pendente) << c.tem << c.situacao;
    // The hint turns to consulting only while a request exists and the second text is empty. Once
    // that text is filled, as with "M77", the button offers a new request again.
    EXPECT_EQ(HintMonitoramento(false, QString()), QStringLiteral("Solicitar Monitoramento"));
    EXPECT_EQ(HintMonitoramento(true, QStringLiteral("M77")), QStringLiteral("Solicitar Monitoramento"));
    EXPECT_EQ(HintMonitoramento(true, QString()), QStringLiteral("Consultar Monitoramento"));
}

}  // namespace
}  // namespace zelva::propriedade
