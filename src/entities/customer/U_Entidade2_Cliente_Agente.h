#pragma once

#include <optional>

#include "frame/forms/C_DetailGrid2.h"

class QGridLayout;
class QLabel;
class QToolButton;

namespace zelva {

class TDBComboBox;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
class TF_Entidade2_Cliente;

// One sales agent of the customer with its visit plan ("Detalhes
// Agente"): its controls are bound to the customer form's agent list
// (DS_ClienteRepresentante), so the row the list added or chose is the one
// shown and saved. Saving a new link to an agent whose earlier link to the
// customer was removed brings that link back instead.
class TF_Entidade2_Cliente_Agente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Agente(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit1;
    QToolButton* b_agente;
    TDBText* DBText1;
    TDBRadioGroup* rgPeriodicidade;
    TDBEdit* DBEdit2;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdit4;
    TDBEdit* DBEdit5;
    QLabel* lblDiaSemana;
    TDBComboBox* cbDiaVisita;
    TDBComboBox* cbDiaVisita2;
    QLabel* lblDiaMes;
    TDBComboBox* cbDiaMesVisita;

    void FormShow() override;
    void FormActivate() override;
    // The boxes of the chosen periodicity and its name in the row.
    void rgPeriodicidadeClick();
    // The agent must sell in the customer's region and not be blocked:
    // whether it passed (its message shown when not).
    bool VerificaAgente();
    void b_agenteClick();
    // Clears the visit days the periodicity does not use and writes the
    // days of a stored link at once.
    void ValidaVisita();
    void LimpaDadosVisita(bool D1, bool D2, bool DM);
    // The save; a link to an agent removed before is restored instead.
    void Grava() override;

private:
    [[nodiscard]] bool emEdicao() const;
    [[nodiscard]] bool verificaAgente();
    QGridLayout* m_grade = nullptr;
    // What the last check answered, so that a save right after leaving
    // the agent's box does not tell the same thing twice.
    std::optional<bool> m_agenteVerificado;
};

}  // namespace zelva
