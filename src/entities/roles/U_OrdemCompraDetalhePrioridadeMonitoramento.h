#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

class TDBLookupComboBox;
class TDBRadioGroup;

// Asks the priority ("Normal" or "Urgente") and an observation before a
// new geo-monitoring request goes out; with several properties listed
// under key 26 of ZELVA.CLAUSULA_IN, also which property.
class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* parent = nullptr);

    // Whether the user pressed "&Solicitar".
    bool vConfirmaSolicitacao = false;

    TQuery Q_Propriedade;
    TDataSource DS_Propriedade;
    QFrame* pnlDados;
    QFrame* pnlPropriedade;
    TDBLookupComboBox* lcbPropriedade;
    TDBRadioGroup* rgPrioridade;
    QFrame* pnlObservacao;
    QToolButton* btnSolicitar;
    QPlainTextEdit* mmObservacao;

    // "0" Normal, "1" Urgente.
    [[nodiscard]] QString Prioridade() const;
    void SetPrioridade(int item);
    [[nodiscard]] QString Observacao() const;

    void FormShow() override;
    void btnSolicitarClick();
};

}  // namespace zelva
