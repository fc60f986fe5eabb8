#pragma once

#include <QByteArray>
#include <QString>

namespace zelva {

// Opening an attachment kept in the database, made safe: the
// file goes into a folder of the user's own (0700, the setting
// [anexos] pasta, else <temporary folder>/zelva-anexos-<uid>), under a name
// made from the last component of the stored name alone, its characters
// outside a file name's replaced; only document kinds are written and
// opened (never a program, whatever its name says), and the desktop gets
// the path as one argument (platform/shell).
namespace anexos {

// The local name of a stored file name: no folder, the extension kept, its
// text taken out of the rest and the rest's unsafe characters made "_"
// ("relatorio.final.pdf" gives "relatorio_final.pdf", "a.pdf.pdf" "a.pdf",
// "../../x/nota.pdf" "nota.pdf").
[[nodiscard]] QString NomeLocal(const QString& nomeArquivo);
// Whether the extension (with or without its dot) is of a document the
// system opens: PDF, images, text, spreadsheets, office documents.
[[nodiscard]] bool TipoDocumento(const QString& extensao);
// Whether the extension is of a PDF or a picture.
[[nodiscard]] bool TipoPdfImagem(const QString& extensao);
// Whether the bytes begin as a program does (ELF, PE "MZ", Mach-O, "#!").
[[nodiscard]] bool ConteudoExecutavel(const QByteArray& bytes);

// The kinds of file a caller keeps and opens, and their names in its
// refusal.
struct TiposArquivo {
    bool (*aceita)(const QString& extensao);
    const char* descricao;
};
// Every document kind of TipoDocumento.
extern const TiposArquivo kDocumentos;
// PDF and pictures alone: what a scanned card or certificate is.
extern const TiposArquivo kPdfImagens;
// Refuses, with a message and a silent abort, a file that is not of the
// kinds or whose bytes are a program's.
void ExigeTipo(const QString& nomeArquivo, const QByteArray& bytes, const TiposArquivo& tipos = kDocumentos);

// The private folder of the attachments, made (or checked) at 0700.
[[nodiscard]] QString Pasta();
// Writes the bytes whole under the local name (0600, replacing a copy
// there) and gives the path; refuses as ExigeTipo does.
[[nodiscard]] QString Grava(const QString& nomeArquivo, const QByteArray& bytes,
                            const TiposArquivo& tipos = kDocumentos);
// Grava, then the desktop's "open" of the file.
void Abre(const QString& nomeArquivo, const QByteArray& bytes, const TiposArquivo& tipos = kDocumentos);

}  // namespace anexos

}  // namespace zelva
