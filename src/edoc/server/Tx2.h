#pragma once

#include <QString>
#include <QStringList>

namespace zelva {
class TQuery;
}

// The TX2 text the document server (and the kit's converter) reads: lines
// that open and close blocks ("INCLUIR", "INCLUIRPARTE=DI" ...) and, inside
// them, one "name=value" line per field of the fiscal layout. The names are
// never written in code: they are the column aliases of the tag queries, so
// a layout change is a query change.
namespace zelva::edoc {

// One field line: the layout's name, "=", the value as given.
[[nodiscard]] QString LinhaTx2(const QString& campo, const QString& valor);

// The current row of the tag query as field lines appended to the list:
// every column but the last (the query's key, which never becomes a tag),
// in column order, when not null; the value's lines joined into one
// (JuntaLinhas) and trimmed. A value blank after that still gives its line
// ("name="). A row of fewer than two columns gives nothing.
void AdicionarCamposTX2(QStringList& lista, TQuery& query);

// A lot of documents for the server: "NumLote=" and the number,
// "Formato=tx2", then the documents' lines; a single note sent on its own
// ends with "ignorarmodo=true".
[[nodiscard]] QStringList LoteTX2(qint64 numeroLote, const QStringList& documentos, bool ignorarModo = false);

// The lines as one text, with CR LF between them, as the text is posted and
// stored.
[[nodiscard]] QString TextoTX2(const QStringList& linhas);

// The lines as a file: Windows-1252, each line ended by CR LF. The file
// takes its name only once written whole. A character outside the code page
// becomes "?".
void GravarArquivoTX2(const QString& arquivo, const QStringList& linhas);

// Keeps a document's TX2 text on its own row: ARQUIVO_TX2 of `tabela` where
// the key column `chave` is `id`. Empty when kept, else why not, in the
// user's words. The table and key are the caller's constants.
[[nodiscard]] QString GuardarTextoTX2(const QString& tabela, const QString& chave, double id,
                                      const QStringList& linhas);

// The technical responsible's hash of a document (hashCSRT): Base64 of the
// SHA-1 of the CSRT code followed by the access key. The code is a secret
// of the installation, the setting [edoc] csrt_<id>, and reaches no log;
// empty when the installation has no code for that id.
[[nodiscard]] QString HashCSRT(const QString& idCsrt, const QString& chaveAcesso);

}  // namespace zelva::edoc
