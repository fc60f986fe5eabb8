#pragma once

#include <QList>
#include <QString>

#include "platform/database/Query.h"
#include "platform/report/Report.h"

namespace zelva::boletos {

// The standard duplicata (the trade bill of an outgoing note): one page
// per receivable title of the notes listed in ZELVA.CLAUSULA_IN under key
// 8, each with the bill twice, "1ª Via" above and "2ª Via" below. Titles
// of a company the user may not work with print nothing.
//
// Q_Duplicata holds one row per title: the note's own titles at their
// value, and the titles that hang on the note's order (and on no note) at
// the note's total, each with that value in words; ordered by payer,
// note and due date. ppRpDuplicata prints them on A4.
class TDuplicataPadrao {
public:
    TDuplicataPadrao();
    TQuery Q_Duplicata;
    TQuickRep ppRpDuplicata;

private:
    TQRImage* m_logotipos[2];
};

// What the managers do when their duplicata layout is the standard one:
// the report in the viewer when the notes have titles to print. Whether it
// had any.
bool VisualizaDuplicataPadrao(const QList<qint64>& notas);

// The same pages as a PDF, written whole or not at all; the number of
// duplicatas (pages) written, none when the notes have nothing to print
// (and no file is written then).
int GravaDuplicataPadraoPDF(const QList<qint64>& notas, const QString& arquivo);

}  // namespace zelva::boletos
