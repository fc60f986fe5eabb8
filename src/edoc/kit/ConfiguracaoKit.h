#pragma once

#include <memory>

#include <QString>

#include "edoc/common/PastaTemporariaEdoc.h"
#include "edoc/kit/ComponenteKit.h"

// The component kit's set-up from the company's e-document settings, as
// the kit manager and the purchase-note browser use it, and the export of
// listed notes' DANFEs or XML files through the kit.
namespace zelva::edoc {

// The folder of the kit's configuration files ("nfeConfig.ini" ...), ending
// with "/": the setting [edoc] pasta_componente, else the host program's
// folder.
[[nodiscard]] QString PastaConfiguracaoKit();

// Configures the component from its kind's file of that folder: the kit's
// update of its server list off, the file loaded, then the CNPJ, state,
// certificate path and password of the company last loaded
// (CarregarParametrosEdocEmpresa) and, when there is one, the logo. Without
// the file the component is left as it was.
void ConfigurarComponenteNFe(TspdNFe& componente);
void ConfigurarComponenteCTe(TspdCTe& componente);
void ConfigurarComponenteMDFe(TspdMDFe& componente);
void ConfigurarComponenteNFCe(TspdNFCe& componente);

// A new component of the company, its settings loaded and configured.
[[nodiscard]] std::unique_ptr<TspdNFe> CriarComponenteNFe(int empresa);
[[nodiscard]] std::unique_ptr<TspdNFCe> CriarComponenteNFCe(int empresa);

// The notes listed in ZELVA.CLAUSULA_IN under key 25, through the company's
// NF-e component: tipo 0 their XML files, 1 their DANFEs (with the report
// template `modelo`, or the kit's portrait DANFE). One note's file goes to
// `diretorio` as key.xml or key.pdf; several go to the temporary folder and
// are zipped into diretorio/"ArquivosCompactados - XML.zip" (or
// "- Danfe.zip"). With `exportar` off the DANFEs are merged into one PDF
// and opened instead. A kit failure stops the run; files written stay.
void ImprimirDanfeCompactarXml(bool exportar, int tipo, int empresa, int quantidade, const QString& diretorio,
                               const QString& modelo);

}  // namespace zelva::edoc
