#pragma once

// The freight links of a freight note (Q_Frete_Nota of the header editor,
// which the link dialog edits): each goods note with its number, series,
// species, entry date, total and supplier. Bound by :SEQUENCIAL_NOTA_FRETE.
namespace zelva {

class TQuery;
class TUpdateSQL;

void PreparaFretesNota(TQuery& Q_Frete_Nota, TUpdateSQL& Upd_Frete_Nota);

}  // namespace zelva
