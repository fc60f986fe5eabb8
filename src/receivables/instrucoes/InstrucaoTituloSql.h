#pragma once

#include <QString>

namespace zelva {

// The statements of the collection instructions screen's title list: the
// open titles of a company (:empresa, 0 all) and local company
// (:codigo_empresa_local, 0 all), by due or issue period, and those of
// closed loading lists still waiting for the bank.
[[nodiscard]] QString SqlTitulosAbertos();
[[nodiscard]] QString SqlTitulosVencimento();
[[nodiscard]] QString SqlTitulosEmissao();
[[nodiscard]] QString SqlPastasFechadas();
// The closed-folders condition on the title species (:CODIGO_ESPECIE).
[[nodiscard]] QString CondicaoEspeciePastas();

// The candidate accounts of a species change: of the species' bank
// (:codigo_banco), of the local company or a company it is a branch of
// (:codigo_empresa).
[[nodiscard]] QString SqlContasCorrentesCandidatas();
// The local companies the user may work in.
[[nodiscard]] QString SqlEmpresasLocais();

}  // namespace zelva
