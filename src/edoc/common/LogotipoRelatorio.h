#pragma once

#include "platform/report/Report.h"

namespace zelva::edoc {

// The company's logo into a report's image, once per report object: a
// visible image whose Tag is still 0 takes it and keeps Tag 1. A logo that
// cannot be read leaves the image empty; the report prints on.
void carregarLogotipoRelatorio(TQRImage& imagem);

}  // namespace zelva::edoc
