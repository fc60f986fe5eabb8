#pragma once

#include <QString>

namespace zelva::documentos {

// The statements on the model tables that the document-model screen and
// the CT-e documents printout share, each tagged as its screen (7730)
// tags them.

// The model's data sets (:ID_MODELO_DOCUMENTO): ID_MODELO_DOCUMENTO_QUERY,
// NOME, COMANDO_SQL and NOME_MASTER, the top-level ones first.
[[nodiscard]] QString SqlConsultasModelo();
// Every parameter of the model, internal ones included: NOME, TIPO,
// VALOR_DEFAULT, PARAMETRO_INTERNO.
[[nodiscard]] QString SqlParametrosConsultasModelo();
// The NOME of the model's top-level data sets.
[[nodiscard]] QString SqlConsultasMestreModelo();
// The NOME of the model's data sets whose master is :NOME.
[[nodiscard]] QString SqlConsultasDetalheModelo();

}  // namespace zelva::documentos
