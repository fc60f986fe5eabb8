#pragma once

#include <QString>

namespace zelva {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
}

namespace zelva::formularios {

// A print routine of a plant's guide or certificate: it prints the screen's
// note through the screen's open job and helpers.
using RotinaImpressao = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela);

// The routines the library has, by the name the configuration gives them,
// exactly: a closed list compiled in, so a setting chooses among them and
// never makes the library look a symbol up. Null for any other name.
[[nodiscard]] RotinaImpressao RotinaDeImpressao(const QString& nome);

}  // namespace zelva::formularios
