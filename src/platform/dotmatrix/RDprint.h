#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "platform/dotmatrix/TextPages.h"

namespace zelva {

// Where a closed job goes: the printer's queue (raw), a text file, or the
// preview window, from which it may still be printed.
enum TDestinoImpressao { diImpressora, diArquivo, diVisualizacao };

// The dot-matrix print component: a job of text pages written at lines and
// columns, which Fechar hands to its destination. The host owns one and
// lends it to the printouts; a routine opens the job, prints, shows the
// set-up and closes it.
class TRDprint {
public:
    // The page, as the job's pages are laid out when it is closed.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLinhasPorPolegada TamanhoQteLPP = Seis;
    TTamanhoFonte FonteTamanhoPadrao = S10cpp;

    TDestinoImpressao Destino = diImpressora;
    QString Arquivo;  // the file of diArquivo, written whole or not at all
    // The job's name in the queue and the preview's caption.
    QString Titulo = QStringLiteral("Impressão");

    // The set-up: the dialog TF_RDprint_Setup (destination, file) unless the
    // owner answers it itself (a host job that prints to a file, a test).
    // True when confirmed.
    std::function<bool(TRDprint& rdprint)> OnSetup;

    // A new job on page 1; pages of a job left open are dropped.
    void Abrir();
    // Shows the set-up; a job whose last set-up was cancelled is dropped
    // when it is closed.
    [[nodiscard]] bool Setup();
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes);
    void Novapagina();
    // Ends the job and hands its pages to the destination: raises when the
    // queue refused them or the file could not be written (the job is closed
    // all the same). A cancelled job is dropped and nothing is sent.
    void Fechar();

    [[nodiscard]] bool Aberto() const { return m_aberto; }
    [[nodiscard]] bool Cancelado() const { return m_cancelado; }
    // The job's pages so far (those of the last job once it is closed).
    [[nodiscard]] const std::vector<PaginaTexto>& Paginas() const { return m_paginas; }
    [[nodiscard]] FormatoPagina Formato() const;

private:
    void exigeAberto() const;

    std::vector<PaginaTexto> m_paginas;
    bool m_aberto = false;
    bool m_cancelado = false;
};

// Sends the pages to the printer's queue as its control codes; raises with
// the queue's answer when it does not take them.
void ImprimePaginas(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato, const QString& titulo);

}  // namespace zelva
