/*
 * Hands the query to TEmailTransportadora for sending, but only while the TabSheetRomaneio page is
 * visible.
 */
#include "edoc/server/EmailTransportadora.h"
#include "edoc/server/U_eDoc.h"

namespace zelva::edoc {

void TF_eDoc::EnviarEmailTransportadora(TQuery& query)
{
    if (!paginaVisivel(TabSheetRomaneio))
        return;
    TEmailTransportadora(*this).enviar(query);
}

}  // namespace zelva::edoc
