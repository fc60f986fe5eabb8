#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "boletos/engine/zbTitulo.h"
#include "platform/core/DateTime.h"

namespace zelva {
class ReportPdfFile;
}

// A filled boleto turned into what a person or a file holds: the preview,
// the print, the PDF and the two pictures. Each call creates its layout,
// fills it and frees it, also when the fill fails.
namespace zelva::boletos {

class TBoleto;

// The four layouts, chosen by the boleto's bank.
enum class LeiauteBoleto { Padrao, Banco104, Banco021, SemRegistro };

// In this order: bank 399 with unregistered collection, bank 104, bank
// 021, every other bank on the standard layout.
[[nodiscard]] LeiauteBoleto EscolheLeiaute(const TzbTitulo& titulo);

// The layout created and filled by its own fill.
[[nodiscard]] std::unique_ptr<TBoleto> PreparaLeiaute(TzbTitulo& titulo, LeiauteBoleto leiaute);

// The printer boletos print on: the setting [boletos] impressora
// (ZELVA_BOLETOS_IMPRESSORA), else the system's default printer.
[[nodiscard]] QString ImpressoraBoletos();

// The layout's report in the report viewer, fitted to the window.
void Visualizar(TzbTitulo& titulo);
// The layout on the boleto printer.
void Imprimir(TzbTitulo& titulo);

// The folder of this user's boleto PDFs: the setting [boletos] pasta_pdf
// (ZELVA_BOLETOS_PASTA_PDF), else zelva-boletos-<user id> in the system's
// temporary folder; made or taken only as a folder of this user alone
// (0700). PDFs there that are more than a day old (left by a run that
// ended before removing them) are removed as it is prepared, at most once
// an hour for a folder.
[[nodiscard]] QString PastaBoletosPDF();

// "Tit" + nosso número + document number + the digits of the date and time
// (dd/mm/yyyy hh:nn:ss) + ".pdf"; of the two numbers only letters, digits,
// "-" and "_" are kept, so no value can lead the file out of its folder.
[[nodiscard]] QString GeraNomeArquivoPDF(const TzbTitulo& titulo, TDateTime agora);

// Makes the layout's printer the first installed printer whose name holds
// "PDF" (in capitals); with none it stays as it was. Its former printer.
QString SelecionaImpressoraPDF(TBoleto& layout);

// The layout's pages as a PDF at `arquivo`, written whole or not at all.
// Unless the origin is "A" the PDF printer is chosen for the export, and
// the layout's own printer is back in place afterwards, so a print that
// follows goes to the printer chosen for printing. The same pages go on
// `juntado` too when one is given.
void ExportaBoletoPDF(TBoleto& layout, const QString& arquivo, const QString& OrigemGeracao,
                      ReportPdfFile* juntado = nullptr);

// Fills the layout, gives MensagemInstrucao the payer's receipt's
// instruction lines, writes the PDF under a name no other PDF of the
// folder has, and then prints it ("I..."), previews it ("V...") or neither;
// the full path of the PDF. The file is this process's: it is removed when
// DescartaBoletoPDF is called or the program ends. `leiaute` forces a
// layout in place of the bank's; the slip's pages also go on `juntado`
// when one is given.
QString GerarPDF(TzbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao, std::optional<LeiauteBoleto> leiaute = std::nullopt,
                 ReportPdfFile* juntado = nullptr);

// Writes a recorded boleto's PDF whole into the boleto folder as `nome`,
// readable by its owner only, and makes it this process's file as GerarPDF
// does; its full path. Raises Exception when it cannot be written.
QString GravaBoletoPDF(const QString& nome, const QByteArray& conteudo);

// Removes a PDF of GerarPDF or GravaBoletoPDF that is no longer needed.
void DescartaBoletoPDF(const QString& arquivo);

// Page 1 of the standard layout, whatever the bank, in black and white at
// 96 dots to the inch.
[[nodiscard]] QImage ImagemBoleto(TzbTitulo& titulo);
// The compensation form's area of that page (from 35, 720 to 762 and the
// bottom), stretched to the page's width.
[[nodiscard]] QImage ImagemFichaCompensacao(TzbTitulo& titulo);

}  // namespace zelva::boletos
