#pragma once

#include <memory>

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace zelva {

// The demo title list behind the registry's title editor, which edits the
// list's row and never stands alone: the list on demo title 2010 (freight,
// approved, partly paid, with its history, modality and occurrence), or on
// another demo title.
class ListaTitulosDemonstracao {
public:
    explicit ListaTitulosDemonstracao(int chave = 2010);
    ListaTitulosDemonstracao(const ListaTitulosDemonstracao&) = delete;
    ListaTitulosDemonstracao& operator=(const ListaTitulosDemonstracao&) = delete;

protected:
    std::unique_ptr<TF_Titulo_Pagar> m_demo;
};

// The editor on that title as the list's "Altera" leaves it: approved, so
// shown to look at, with every tab read.
class EditorTituloDemonstracao final : private ListaTitulosDemonstracao, public TF_Titulo_Pagar_Detalhe {
public:
    EditorTituloDemonstracao();
};

}  // namespace zelva
