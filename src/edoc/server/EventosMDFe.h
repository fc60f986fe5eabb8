#pragma once

#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

// The events an authorised manifest takes at the document server (its
// cancellation, its closing and one more driver) as the one-line forms the
// server reads, the reading of their answers, and the checks the MDF-e
// page runs on its selection before any of its operations. No widget and
// no database: the screen hands the rows in.
namespace zelva::edoc {

// A form posted to the server: name=value pairs joined by "&". Each value
// is already encoded, so a "&" or "=" typed in a justification or carried
// in a driver's name stays inside its own field.
using CamposEvento = QList<std::pair<QString, QString>>;

[[nodiscard]] CamposEvento camposCancelamentoMDFe(const QString& chave, const QString& justificativa,
                                                  const QString& dhEvento);

// The closing of a manifest: its key, the event's time, the authorisation
// protocol, the closing date ("YYYY-MM-DD") and the place it closes at
// (state's IBGE code and city code).
struct EncerramentoMDFe {
    QString chave;
    QString dhEvento;
    QString protocolo;
    QString dataEncerramento;
    QString ufIbge;
    QString municipio;
};
[[nodiscard]] CamposEvento camposEncerramentoMDFe(const EncerramentoMDFe& encerramento);

// One more driver of an authorised manifest. `sequencia` is the event's
// number among the manifest's driver events (1 for the first): the
// authority refuses a second event of one type under a number it has.
struct InclusaoCondutorMDFe {
    QString chave;
    QString dhEvento;
    QString protocolo;
    int sequencia = 1;
    QString nome;
    QString cpf;
};
[[nodiscard]] CamposEvento camposInclusaoCondutorMDFe(const InclusaoCondutorMDFe& inclusao);

// The server's answer to a cancellation: protocol, status code, and the
// free text after the second delimiter (delimiters in it kept). A field
// missing stays empty.
struct RetornoCancelamentoMDFe {
    QString protocolo;
    QString codigo;
    QString texto;
    // The authority's "cancelamento homologado".
    [[nodiscard]] bool cancelado() const { return codigo.trimmed() == u"135"; }
};
[[nodiscard]] RetornoCancelamentoMDFe lerRetornoCancelamentoMDFe(const QString& retorno, const QString& delimitador);

// The cancellation XML out of the server's query answer: the nine
// characters of its field header dropped, the text kept up to and
// including "</procCancMDFe>"; empty when the closing tag is missing (a
// part of an XML is no XML to keep).
[[nodiscard]] QString recortarXmlCancelamentoMDFe(const QString& resposta);

// The seven lines of one address's e-mail request, in the server's order.
[[nodiscard]] CamposEvento camposEmailMDFe(const QString& endereco, const QString& chave);

// A manifest of the page's selection as its checks see it.
struct ManifestoSelecionado {
    QString numero;
    QString situacao;
    int formaEmissao = 1;
};

// The warning each operation refuses the selection with; empty when it
// may go on.
[[nodiscard]] QString recusaCancelamentoMDFe(const QList<ManifestoSelecionado>& selecao);
[[nodiscard]] QString recusaEmailMDFe(const QList<ManifestoSelecionado>& selecao);
[[nodiscard]] QString recusaExportacaoMDFe(const QList<ManifestoSelecionado>& selecao);
[[nodiscard]] QString recusaObservacoesMDFe(const QList<ManifestoSelecionado>& selecao);

// Whether the DAMDFE of a manifest can be printed: closed, authorised or
// cancelled, or any manifest issued in contingency (printed before its
// authorisation, as the road demands).
[[nodiscard]] bool imprimivelMDFe(const ManifestoSelecionado& manifesto);
// The warning of a preview that refused some manifests (their numbers);
// `outrosImpressos` when others were downloaded and are shown.
[[nodiscard]] QString avisoPreviewMDFe(const QStringList& recusados, bool outrosImpressos);

}  // namespace zelva::edoc
