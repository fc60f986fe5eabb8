#pragma once

#include <memory>
#include <type_traits>

#include <QDialog>

#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe.h"
#include "banking/U_TipoCodBar.h"

namespace zelva {

// The demo bank list behind the registry's companion screens, which bind
// to the list's row and never stand alone: open on a demo bank (by default
// Bradesco, which has the demo's bar-code types, statement texts and
// products), with its dependent rows read. A bank the demo lacks raises.
class BancoDemonstracao {
public:
    explicit BancoDemonstracao(int codigoBanco = 237);
    BancoDemonstracao(const BancoDemonstracao&) = delete;
    BancoDemonstracao& operator=(const BancoDemonstracao&) = delete;

    // What each companion is built on: the list's data source, the list,
    // the bank editor or the type editor.
    template <class Dialogo>
    decltype(auto) contexto()
    {
        if constexpr (std::is_constructible_v<Dialogo, TDataSource&>)
            return (m_lista->DS_Banco);
        else if constexpr (std::is_constructible_v<Dialogo, TF_Banco&>)
            return (*m_lista);
        else if constexpr (std::is_constructible_v<Dialogo, TF_Banco_Detalhe&>)
            return (*m_lista->F_Banco_Detalhe);
        else {
            // The type editor is shown before its Adiciona and Modifica open
            // the field editor on its field rows.
            TF_TipoCodBar& tipo = *m_lista->F_Banco_Detalhe->F_TipoCodBar;
            tipo.FormShow();
            return (tipo);
        }
    }

private:
    std::unique_ptr<TF_Banco> m_lista;
};

template <class Dialogo>
class NaListaDeBancosDemonstracao final : private BancoDemonstracao, public Dialogo {
public:
    // Ready as its show leaves it, for a screenshot that never shows it.
    explicit NaListaDeBancosDemonstracao(int codigoBanco)
        : BancoDemonstracao(codigoBanco), Dialogo(BancoDemonstracao::contexto<Dialogo>())
    {
        this->FormShow();
    }
};

// The bank a caller chose for the demo: its code, 237 when none is given.
[[nodiscard]] int CodigoBancoDemonstracao(const QString& registro);

// A companion screen as the bank registry opens it, on the demo list.
template <class Dialogo>
[[nodiscard]] std::unique_ptr<QDialog> NaListaDeBancos(const QString& registro = QString())
{
    return std::make_unique<NaListaDeBancosDemonstracao<Dialogo>>(CodigoBancoDemonstracao(registro));
}

}  // namespace zelva
