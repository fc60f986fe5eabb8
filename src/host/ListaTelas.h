#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "platform/ui/ScreenRegistry.h"

class QLineEdit;
class QTableWidget;

namespace zelva::host {

// Every registered screen in one list that fits the screen, filtered as the
// user types: each word of the search must be in the title, the class name,
// the menu place or what opens the screen, whatever the case and accents.
// Enter or a double click chooses the current row.
class ListaTelas : public QDialog {
    Q_OBJECT
public:
    explicit ListaTelas(std::vector<RegisteredScreen> telas, QWidget* parent = nullptr);

    QLineEdit* E_Procura;
    QTableWidget* G_Telas;

    // Shows only the rows that match the text (all when it is blank) and
    // makes the first of them current.
    void filtra(const QString& texto);
    // The class name of the current row, when a row is current and shown.
    [[nodiscard]] QString escolhida() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<RegisteredScreen> m_telas;
    std::vector<QString> m_textos;  // what a search looks in, one per row
};

// Where a screen stands: "Financeiro > Contas a Receber > Títulos a receber",
// or what opens it when no menu holds it.
[[nodiscard]] QString ondeFica(const RegisteredScreen& tela);

}  // namespace zelva::host
