#pragma once

#include <QVariant>

namespace zelva {

// The files kept with a customer, opened again through the attachments'
// safe opening (frame/AnexosArquivo.h): written whole into the user's
// private folder under the stored name's file-name part and handed to the
// desktop; a row without a file name is told and nothing is opened.

// The attachment of ZELVA_FIN.ANEXO_CLIENTE with the key.
void AbreAnexoCliente(const QVariant& idAnexo);

// The file of the customer occurrence: its bytes (ARQUIVO_OCORRENCIA) when
// it has them, else its text (ARQUIVO).
void AbreAnexoOcorrencia(const QVariant& sequencialOcorrencia);

}  // namespace zelva
