#include "edoc/common/LogotipoRelatorio.h"

#include "frame/DatabaseRoutines.h"

namespace zelva::edoc {

void carregarLogotipoRelatorio(TQRImage& imagem)
{
    if (!imagem.Enabled || imagem.Tag != 0)
        return;
    imagem.Tag = 1;
    try {
        if (const auto logo = PegaLogotipoEmpresa())
            imagem.Picture = *logo;
    } catch (const std::exception&) {
        // A report without its logo still prints.
    }
}

}  // namespace zelva::edoc
