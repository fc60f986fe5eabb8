#include "entities/roles/RepresentanteRegras.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

const QString kMaior = QStringLiteral("O Percentual Pagamento não pode ser maior que 100%");
const QString kMenor = QStringLiteral("O Percentual Pagamento não pode ser menor que 100%");

// The first company whose shares miss 100 decides; shares are kept to four
// places, so thirds that make 100 pass.
TEST(RepresentanteRegras, CriteriaTotalsMustBeAHundred)
{
    const struct {
        std::vector<double> totais;
        QString mensagem;
    } casos[] = {
        {{}, {}},
        {{100, 100}, {}},
        {{110, 110, 110}, kMaior},
        {{90}, kMenor},
        {{100, 100, 99.5}, kMenor},
        {{33.3333 + 33.3333 + 33.3334}, {}},
        {{100.0001}, kMaior},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VerificaPercentuais(c.totais), c.mensagem) << c.totais.size();
}

// A team leader may change to any type while paid on the team; once the
// team commission is set, a type that leads no team is refused.
TEST(RepresentanteRegras, TheTeamCommissionHoldsTheAgentType)
{
    const struct {
        const char* novo;
        bool recebe;
        QVariant tipoEquipe;
        bool recusado;
    } casos[] = {
        {"V", false, QVariant(), false},
        {"V", false, QVariant(0), false},
        {"V", false, QVariant(QStringLiteral(" ")), false},
        {"V", true, QVariant(), true},
        {"R", false, QVariant(3), true},
        {"S", true, QVariant(3), false},
        {"G", true, QVariant(), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(!RecusaTipoAgente(QString::fromLatin1(c.novo), c.recebe, c.tipoEquipe).isEmpty(), c.recusado)
            << c.novo << " " << c.recebe << " " << c.tipoEquipe.toString().toStdString();
    EXPECT_TRUE(RecusaTipoAgente(QStringLiteral("V"), true, {}).contains(QStringLiteral("estiver marcado")));
    EXPECT_TRUE(RecusaTipoAgente(QStringLiteral("V"), false, 3).contains(QStringLiteral("for informado")));
}

// Empty and a value differ; the same number in another type does not.
TEST(RepresentanteRegras, CommissionTypeChange)
{
    const struct {
        QVariant anterior;
        QVariant atual;
        bool mudou;
    } casos[] = {
        {QVariant(), QVariant(), false},
        {QVariant(), QVariant(1), true},
        {QVariant(1), QVariant(), true},
        {QVariant(1), QVariant(1.0), false},
        {QVariant(1), QVariant(QStringLiteral("1")), false},
        {QVariant(1), QVariant(2), true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TipoComissaoMudou(c.anterior, c.atual), c.mudou)
            << c.anterior.toString().toStdString() << " -> " << c.atual.toString().toStdString();
}

// The handheld's password is kept salted and hashed: never as typed, not
// the same for two salts, and a kept one is not hashed again.
TEST(RepresentanteRegras, HandheldPasswordIsKeptHashed)
{
    const QString guardada = GuardaSenhaPocket(QStringLiteral("1234"), "sal-um");
    EXPECT_FALSE(guardada.contains(QStringLiteral("1234")));
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("sha256$")));
    EXPECT_NE(GuardaSenhaPocket(QStringLiteral("1234"), "sal-dois"), guardada);
    EXPECT_EQ(GuardaSenhaPocket(guardada, "sal-dois"), guardada);
    EXPECT_TRUE(GuardaSenhaPocket(QString(), "sal").isEmpty());
}

}  // namespace
}  // namespace zelva
