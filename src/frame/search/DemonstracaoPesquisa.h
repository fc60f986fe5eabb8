#pragma once

#include <QString>

namespace zelva {

// The demo banks, as the search dialogs show them when opened on their own.
inline constexpr const char* kSqlDemonstracaoBancos = "SELECT CODIGO_BANCO, NOME_BANCO FROM ZELVA_FIN.BANCO";

// The library's word search (F_PesquisaGlobal5) over the banks, for a person
// or the host's screenshot job to see a form of the framework at work: by
// name, "Contendo", ordered by code. The line tells the chosen bank's code,
// or that none was chosen.
[[nodiscard]] QString DemonstracaoPesquisa();

}  // namespace zelva
