#pragma once

#include <vector>

namespace zelva {
class TQuery;
class TQRBand;
class TQRImage;
class TQRLabel;
class TQRMemo;
}  // namespace zelva

namespace zelva::edoc {

// One copy of the freight letter: what is filled while the letter prints.
struct ViaCartaFrete {
    TQRMemo* memo = nullptr;
    TQRLabel* titulo = nullptr;
    TQRLabel* subtitulo = nullptr;
    TQRImage* logo = nullptr;
};

// A copy's height in report units: the three copies of a letter share an A4
// page, cut apart along dashed lines.
inline constexpr int kAlturaViaCartaFrete = 345;

// Lays out the three copies of the current letter of `cartas` on the band:
// header with the issuer block, subcontractor and driver, vehicles and
// freight payer, cargo and the values with their deductions, the warning
// memo, "Sem Valor" over each copy when `semValor`, and a signature line.
// The issuer block's elements are named "ppEmitente...", "ppLogoEmpresa<via>"
// and the labels "ADIANTAMENTO DE FRETE", "MOTORISTA" and "RODOVIARIO DE
// BENS"; the title "pplblcontrato<via>"; a field "<COLUMN>_<via>".
std::vector<ViaCartaFrete> montarViasCartaFrete(TQRBand& detalhe, TQuery& cartas, bool semValor);

}  // namespace zelva::edoc
