#include "receivables/credito/U_Simulador_Credito.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/core/DateTime.h"
#include "platform/ui/DateEdit.h"
#include "receivables/credito/CreditoFixture.h"

namespace zelva::test {
namespace {

// The demo's crops: 1 soy (58 sacks a hectare, 60 kg a sack; 128,50 from
// 02/01/2025, 135,40 from 05/01/2026), 2 corn (110 a hectare), 4 cattle
// (no yield by the hectare, 15 kg an arroba).
class Simulador : public Credito {
protected:
    void SetUp() override
    {
        Credito::SetUp();
        simulador = std::make_unique<TF_Simulador_Credito>();
        simulador->valor = Currency::fromCents(8000000);
        simulador->FormShow();
    }
    void TearDown() override
    {
        simulador.reset();
        Credito::TearDown();
    }
    QString resultado()
    {
        return simulador->edQuantidade->text() + u' ' + simulador->lbUnidade->text() + u'|'
               + simulador->edQuantidadeHA->text() + u'|' + simulador->edQuantidadeKG->text();
    }

    std::unique_ptr<TF_Simulador_Credito> simulador;
};

TEST_F(Simulador, OpensOnTheValueGivenAndTheServersDay)
{
    EXPECT_EQ(simulador->edValor->text(), QStringLiteral("80.000,00"));
    EXPECT_EQ(simulador->edDataBase->Value(), fromQDate(QDate::currentDate()));
}

// Hectares are the quantity over the yield, rounded half away from zero,
// and none without a yield; kilograms the quantity times the weight.
TEST_F(Simulador, ConvertsAQuantityToHectaresAndKilograms)
{
    const struct {
        const char* cultura;
        const char* quantidade;
        const char* hectares;
        const char* quilos;
    } casos[] = {
        {"1", "590", "10", "35.400,000"},
        {"1", "87", "2", "5.220,000"},   // 1,5 ha
        {"2", "55", "1", "3.300,000"},   // 0,5 ha
        {"2", "54", "0", "3.240,000"},
        {"4", "1200", "0", "18.000,000"},  // no yield by the hectare
        {"1", "0", "0", "0,000"},
        {"1", "-58", "-1", "-3.480,000"},
        {"1", "", "", ""},
        {"9", "100", "", ""},  // no such culture
    };
    for (const auto& c : casos) {
        simulador->edCultura->setText(QString::fromLatin1(c.cultura));
        simulador->edQuantidade->setText(QString::fromLatin1(c.quantidade));
        simulador->edQuantidadeExit();
        EXPECT_EQ(simulador->edQuantidadeHA->text(), QString::fromLatin1(c.hectares)) << c.cultura << ' ' << c.quantidade;
        EXPECT_EQ(simulador->edQuantidadeKG->text(), QString::fromLatin1(c.quilos)) << c.cultura << ' ' << c.quantidade;
    }
}

// The value buys the crop at the price in force at the base date; without
// a price by then there is no quantity.
TEST_F(Simulador, TheValueBuysTheCropAtTheBaseDatesPrice)
{
    const struct {
        QDate data;
        const char* esperado;
    } casos[] = {
        {QDate(2026, 3, 1), "591 SC|10|35.460,000"},   // 80.000 / 135,40
        {QDate(2026, 1, 4), "623 SC|11|37.380,000"},   // 80.000 / 128,50
        {QDate(2025, 1, 2), "623 SC|11|37.380,000"},
        {QDate(2025, 1, 1), " SC||"},
    };
    simulador->edCultura->setText(QStringLiteral("1"));
    simulador->edCulturaExit();
    EXPECT_EQ(simulador->lbCultura->text(), QStringLiteral("Soja em grão"));
    for (const auto& c : casos) {
        simulador->edDataBase->SetValue(fromQDate(c.data));
        simulador->edDataBaseExit();
        EXPECT_EQ(resultado(), QString::fromLatin1(c.esperado)) << c.data.toString().toStdString();
    }
}

// A new value waits for the culture or the date to be left again.
TEST_F(Simulador, AChangedValueIsSimulatedOnlyWhenTheCultureOrDateIsLeft)
{
    simulador->edDataBase->SetValue(EncodeDate(2026, 3, 1));
    simulador->edCultura->setText(QStringLiteral("1"));
    simulador->edCulturaExit();
    simulador->edValor->setText(QStringLiteral("40.000,00"));
    EXPECT_EQ(resultado(), QStringLiteral("591 SC|10|35.460,000"));
    simulador->edDataBaseExit();
    EXPECT_EQ(resultado(), QStringLiteral("295 SC|5|17.700,000"));

    simulador->edValor->setText(QStringLiteral("40.000,0x"));
    responder.expectMessage(QStringLiteral("Valor inválido: \"40.000,0x\""));
    simulador->edCulturaExit();
    EXPECT_EQ(resultado(), QStringLiteral("295 SC|5|17.700,000"));
}

TEST_F(Simulador, AnUnknownOrEmptyCultureLeavesNoQuantity)
{
    for (const char* codigo : {"9", ""}) {
        simulador->edCultura->setText(QString::fromLatin1(codigo));
        simulador->edCulturaExit();
        EXPECT_EQ(simulador->lbCultura->text(), QString()) << codigo;
        EXPECT_EQ(resultado(), QStringLiteral(" ||")) << codigo;
    }
}

TEST_F(Simulador, TheCultureSearchPutsTheChosenCultureAndSimulates)
{
    simulador->edDataBase->SetValue(EncodeDate(2026, 3, 1));
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
        pesquisa.Word_Search->setText(QStringLiteral("MILHO"));
        pesquisa.B_LocalizaClick();
        return TModalResult(pesquisa.result());
    });
    simulador->SpeedButton1->click();
    EXPECT_EQ(simulador->edCultura->text(), QStringLiteral("2"));
    EXPECT_EQ(simulador->lbCultura->text(), QStringLiteral("Milho em grão"));
    EXPECT_EQ(resultado(), QStringLiteral("1284 SC|12|77.040,000"));  // 80.000 / 62,30
}

}  // namespace
}  // namespace zelva::test
