#pragma once

#include <memory>
#include <type_traits>

#include <QDialog>

#include "payables/TituloPagarDemonstracao.h"

namespace zelva {

class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;

// The demo title behind the registry's companion screens of the title
// editor, which bind to the editor's datasets and never stand alone: the
// list on demo title 2020 (the first installment of purchase note 505, with
// its cost rows, occurrences and attachments), the editor shown on it, and
// each dataset on its first row.
class TituloCompanheirosDemonstracao : private ListaTitulosDemonstracao {
public:
    TituloCompanheirosDemonstracao();

    [[nodiscard]] TF_Titulo_Pagar& lista() { return *m_demo; }
    [[nodiscard]] TF_Titulo_Pagar_Detalhe& editor() { return *m_demo->F_Titulo_Pagar_Detalhe; }
    // What a screen shows before its show: the note form its note.
    void prepara(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& form);
    // The generator as the installment button leaves it.
    void prepara(TF_GerarParcelasContasPagar& form);
    template <class Dialogo>
    void prepara(Dialogo&)
    {
    }
};

template <class Dialogo>
class NoTituloDosCompanheirosDemonstracao final : private TituloCompanheirosDemonstracao, public Dialogo {
public:
    // Ready as its show leaves it, for a screenshot that never shows it.
    NoTituloDosCompanheirosDemonstracao() : Dialogo(editor(), lista())
    {
        prepara(static_cast<Dialogo&>(*this));
        this->FormShow();
    }
};

// A companion screen as the registry opens it, on the demo title.
template <class Dialogo>
[[nodiscard]] std::unique_ptr<QDialog> NoTituloDosCompanheiros()
{
    return std::make_unique<NoTituloDosCompanheirosDemonstracao<Dialogo>>();
}

}  // namespace zelva
