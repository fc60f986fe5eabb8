#pragma once

#include <optional>

#include <QString>

#include "platform/dotmatrix/TextPages.h"

namespace zelva::formularios {

// The two documents of a note on the inspection service's paper: the
// transit guide (the first item of the screen's choice) and the sanitary
// certificate.
enum class TipoDocumento { GuiaTransito = 0, CertificadoSanitario = 1 };

// The page of the screen's own dot-matrix component, which every print
// starts from: what a form's set-up leaves "as set" is this, never what an
// earlier print on the same screen left.
inline constexpr FormatoPagina kPaginaDaTela{44, 142, Seis, S17cpp};

// Whether the form of a guide changes with the products: its page needs
// the note's edible-product answer before it is set.
[[nodiscard]] bool PaginaPedeComestivel(TipoDocumento tipo, const QString& chave);

// The page of the paper form named by the configured key (the routine's
// name), over the screen's own page. `comestivel` is the edible-product
// answer, read only for the forms that ask for it.
[[nodiscard]] FormatoPagina PaginaDoFormulario(TipoDocumento tipo, const QString& chave, int comestivel);

}  // namespace zelva::formularios
