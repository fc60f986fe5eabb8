#pragma once

#include <QString>

namespace zelva::boletos {

// How the boleto operations report a failure: in batch mode (the
// receivables producing boletos from their title list) it is raised as an
// Exception with the text, for them to keep as the title's inconsistency;
// otherwise the text is shown in an error box and the operation ends with
// a silent abort.
[[noreturn]] void ReportaFalhaBoleto(bool emLote, const QString& textoLote, const QString& textoTela);
[[noreturn]] inline void ReportaFalhaBoleto(bool emLote, const QString& texto)
{
    ReportaFalhaBoleto(emLote, texto, texto);
}

}  // namespace zelva::boletos
