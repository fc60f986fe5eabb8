#pragma once

#include <QStringList>

namespace zelva {

// Merges the PDF files, in the order given, into one file at output: every
// page of the first, then of the second, ... The output appears only once
// whole, replacing a file that was there. A file that is missing or is no
// PDF raises Exception naming it, and nothing is written.
void MergePdfFiles(const QStringList& inputs, const QString& output);

// The version of the PDF library that merges: empty when none answers.
[[nodiscard]] QString VersaoJuncaoPDF();

// The number of pages of a PDF file; raises Exception naming a file that
// is missing or is no PDF.
[[nodiscard]] int PdfPageCount(const QString& path);

}  // namespace zelva
