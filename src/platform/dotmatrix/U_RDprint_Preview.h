#pragma once

#include <vector>

#include <QDialog>

#include "platform/dotmatrix/TextPages.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace zelva {

// The preview of a dot-matrix job: each page as the printer lays it out, one
// character a column, with page navigation and the button that sends the
// job to the printer's queue after all.
class TF_RDprint_Preview : public QDialog {
    Q_OBJECT
public:
    TF_RDprint_Preview(std::vector<PaginaTexto> paginas, const FormatoPagina& formato, const QString& titulo,
                       QWidget* parent = nullptr);

    QToolButton* B_Imprime;
    QToolButton* B_Primeira;
    QToolButton* B_Anterior;
    QToolButton* B_Proxima;
    QToolButton* B_Ultima;
    QToolButton* B_Sair;
    QLabel* L_Pagina;
    QPlainTextEdit* Pagina;

    // 0-based.
    [[nodiscard]] int PaginaAtual() const { return m_atual; }
    [[nodiscard]] int PageCount() const { return int(m_paginas.size()); }
    void MostraPagina(int indice);
    void B_ImprimeClick();

private:
    std::vector<PaginaTexto> m_paginas;
    FormatoPagina m_formato;
    QString m_titulo;
    int m_atual = 0;
};

}  // namespace zelva
