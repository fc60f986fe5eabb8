#pragma once

#include <optional>

#include "frame/forms/C_Filter.h"
#include "platform/database/Query.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelva {

class DateEdit;

// What a requested credit means in a crop taken as guarantee: how much of
// the crop, in its unit, in hectares and in kilograms, the amount buys at a
// base date. The caller gives the amount in valor, may lock the OK button
// (B_OK) and reads valor back after the modal show: OK takes the typed
// amount, any other close leaves valor as it was given.
class TF_Simulador_Credito : public TFilter {
    Q_OBJECT
public:
    explicit TF_Simulador_Credito(QWidget* parent = nullptr);

    Currency valor;
    QLineEdit* edValor;
    QLineEdit* edCultura;
    QToolButton* SpeedButton1;
    QLabel* lbCultura;
    DateEdit* edDataBase;
    QLineEdit* edQuantidade;
    QLabel* lbUnidade;
    QLineEdit* edQuantidadeHA;
    QLineEdit* edQuantidadeKG;

    TQuery Q_Calculo_Quantidade;
    TQuery Q_Calculo_Conversao;

    void FormShow() override;
    void B_OKClick() override;
    void edCulturaExit();
    void SpeedButton1Click();
    void edDataBaseExit();
    void edQuantidadeExit();
    // The quantity the requested value buys of the culture at the base
    // date, then its hectares and kilograms. The quantities follow the
    // value only when this runs (the culture or the base date left).
    void CalculaValorSimulacao();
    // Hectares and kilograms of the quantity as it stands in its field.
    void ConverteQuantidade();

private:
    // The typed amount; a text that is no number is refused with a message
    // and the focus back on it.
    [[nodiscard]] std::optional<Currency> valorDigitado();
};

}  // namespace zelva
