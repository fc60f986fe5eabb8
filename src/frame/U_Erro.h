#pragma once

#include <exception>

#include <QDialog>

namespace zelva {

// The error dialog every unhandled exception reaches. For now it shows the
// exception's own text under ".:: Erro ::."; the translation of the text
// through the database comes with the dialog itself.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    void Translate(QObject* Sender, const std::exception& E);
};

}  // namespace zelva
