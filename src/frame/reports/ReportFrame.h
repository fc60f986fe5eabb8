#pragma once

#include <QImage>

#include "platform/report/Report.h"

namespace zelva {

// What the two default report pages share: the page header with the
// company logo, the title and a line, and the page footer with the system
// line, the emission time and the page number.

// The picture the logo element carries until the company's logo replaces it.
[[nodiscard]] QImage LogotipoPadrao();

// The company's logo into the element, once per report object (the tag
// remembers it); a company without a logo, or any failure, keeps the
// picture there.
void CarregaLogotipoRelatorio(TQRImage& image);

// The footer's emission and page fields: moved together when a listing
// turns the page to landscape.
struct RodapeRelatorio {
    TQRLabel* emissao;
    TQRSysData* dataHora;
    TQRLabel* pagina;
    TQRSysData* numeroPagina;
};

// Report units the footer fields move right when the page turns to
// landscape: what the band gains in width.
inline constexpr int kDeslocamentoPaisagem = 328;

}  // namespace zelva
