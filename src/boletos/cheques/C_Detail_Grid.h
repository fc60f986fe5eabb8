#pragma once

#include <QChar>

#include "frame/forms/C_Filter.h"

namespace zelva {

class TQuery;

// The small record dialog of the cheque form ("Inserir o nome"): it adds
// (operation 'N'), changes ('A') or shows ('C') the current row of the
// dataset its caller passes, with "&OK" and "&Cancela". A derived dialog
// lays its data-aware controls over the dataset and names the one focused
// first (FirstTabField).
class TF_Detail_Grid : public TFilterBase {
    Q_OBJECT
public:
    explicit TF_Detail_Grid(QWidget* parent = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QChar operation = u'C';
    QWidget* FirstTabField = nullptr;

    // Keep the dataset and show the dialog modally.
    void NovoRegistro(TQuery& dataset);
    void AlteraRegistro(TQuery& dataset);
    void ConsultaRegistro(TQuery& dataset);
    // The dataset and the operation, for a dialog shown by other means.
    void Prepara(TQuery& dataset, QChar operacao);

    // Once per showing: edit, insert or lock the controls. Without a
    // dataset the dialog closes and says it was opened the wrong way.
    void FormActivate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    virtual void B_OKClick();
    virtual void B_CancelaClick();

    [[nodiscard]] bool PressOk() const { return press_ok; }
    [[nodiscard]] TQuery* Dataset() const { return MainTable; }

private:
    void mostra(TQuery& dataset, QChar operacao);
    void cancelaAlteracoes();

    TQuery* MainTable = nullptr;
    bool press_ok = false;
    bool m_ativado = false;
};

}  // namespace zelva
