#pragma once

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/server/ConexaoManager.h"
#include "platform/database/Query.h"

namespace zelva::edoc {

// The document server's renderings of the manager's documents: a PDF whose
// address the server answers, downloaded into the private temporary
// folder, or a print on a printer the server manages; the PDFs merged and
// handed to the desktop to print or show.
class TImpressaoEdoc {
public:
    explicit TImpressaoEdoc(TConexaoManager& conexao) : m_conexao(conexao) {}

    // GET of the request; its answer is the PDF's address, fetched only from
    // the server's own host (scheme, host and port of the connection's base
    // address) into the temporary folder as `nomeArquivo`. An answer with
    // "EXCEPTION", an address elsewhere or a failed download raises, and no
    // file is left.
    QString baixarPdf(const QString& pedido, const QString& nomeArquivo);
    // GET of a print on the server's printer; an answer with "EXCEPTION"
    // raises, as a transport failure does.
    void imprimirNoServidor(const QString& pedido);

    // `prefixo` + "ddmmyyyyhhmmss" + ".pdf" in the temporary folder, merged
    // from the files in order.
    [[nodiscard]] static QString juntarPdfs(const QStringList& arquivos, const QString& prefixo);

    // The base address of the server's requests.
    [[nodiscard]] QString base() const { return m_conexao.ServerURL(); }

private:
    TConexaoManager& m_conexao;
};

// "Nenhum Documento Selecionado para ser Impresso!", the warning of every
// print and preview of an empty selection.
void avisaNenhumDocumentoImpressao();
// The warning above and the silent abort when the selection is empty.
void exigeSelecaoImpressao(TQuery& selecao);

// The rows of the selection that may be printed: authorised ones, and those
// in typing or processing issued in a contingency mode. The numbers of the
// others joined by ","; an empty selection and a refused one are told and
// abort.
void verificaSelecaoAutorizada(TQuery& query);

// A row the authority has not authorised, issued in normal mode: shown by
// the conference report instead of the server.
[[nodiscard]] bool linhaConferencia(TQuery& query);

// What a print run tells at its end: the numbers not printed (not
// authorised, cancelled or denied), those the server failed to print, and
// whether any was printed.
void mostrarResultadoImpressao(const QStringList& naoImpressos, const QStringList& falhas, bool algumImpresso);

}  // namespace zelva::edoc
