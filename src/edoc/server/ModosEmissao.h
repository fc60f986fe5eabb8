#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"

// The document server's transmission modes as the manager shows them: the
// items of the mode combo for NF-e and CT-e, the emission type a chosen item
// stands for, the word the server is asked to switch to, the reasons of
// contingency, and the reading of the server's status and mode answers.
// None of it touches a widget or the server: the screen applies what these
// return.
namespace zelva::edoc {

// The items of a mode combo and what the screen keeps beside them: the
// items marked disabled (FS-DA where the company does not allow it) and
// the combo's Tag, the last index the user could choose.
struct ListaModos {
    QStringList itens;
    QList<bool> desabilitado;
    int tag = 0;
    int atual = 0;
};

// "Normal", "FS-DA", the company's SVC ("SVC-AN" or "SVC-RS"), "EPEC".
[[nodiscard]] ListaModos carregarModosNFe(const QString& svc, bool permiteFSDA);
// "Normal", "FS-DA", "SVC-RS", "SVC-SP".
[[nodiscard]] ListaModos carregarModosCTe(bool permiteFSDA);

// "Normal", "Contingência": a manifest goes out normally or in contingency.
[[nodiscard]] ListaModos carregarModosMDFe();

// Marks the item disabled, once, only where FS-DA is not allowed; the
// combo's Tag goes to -1 when the marked item is the current one.
void desabilitarItemModo(ListaModos& lista, int indice, bool desabilitar, bool permiteFSDA);

// The index the combo keeps after the user chose `novo`: a disabled item
// takes it back to the Tag; otherwise the Tag follows the choice.
[[nodiscard]] int escolherModo(ListaModos& lista, int novo, bool permiteFSDA);

[[nodiscard]] TFormaEmissao lerModoNFe(int indice, const QString& texto);
[[nodiscard]] TFormaEmissao lerModoCTe(int indice);
// The second item is contingency (2 "CONTINGENCIA"), any other 1 "NORMAL".
[[nodiscard]] TFormaEmissao lerModoMDFe(int indice);

// The word of the mode request: "FSDA", "SVCAN", "SVCRS" for NF-e, the name
// without its hyphens for CT-e.
[[nodiscard]] QString nomeModoServidorNFe(const TFormaEmissao& modo);
[[nodiscard]] QString nomeModoServidorCTe(const TFormaEmissao& modo);

// The reasons of the company's text, separated by ";", trimmed, the empty
// ones skipped.
[[nodiscard]] QStringList carregarMotivosContingencia(const QString& lista);

// A mode answer without everything up to its first delimiter, trimmed.
[[nodiscard]] QString validarModo(const QString& retorno, const QString& delimitador);

// A status answer read: the labels' texts, the server's mode word and the
// combo item it selects (-1 leaves the combo as it is).
struct StatusServico {
    QString ambiente;
    QString modo;
    QString scan;
    QString sefaz;
    int indice = -1;
};

[[nodiscard]] StatusServico lerStatusNFe(const QString& resposta);
[[nodiscard]] StatusServico lerStatusCTe(const QString& resposta);
// The NF-e status as a point of sale reads it: modes 0 Normal, 1 FS-DA,
// 2 DPEC, 3 SCAN, 4 SVC-AN or EPEC, 5 SVC-RS; an unknown mode word keeps
// `modoAnterior`.
[[nodiscard]] TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, int modoAnterior = 0);
// The consumer-note status as a point of sale reads it: modes 0 Normal,
// 1 FS-DA, 2 DPEC, 3 SCAN; an unknown mode word keeps `modoAnterior`.
[[nodiscard]] TStatusNFCe ValidarStatusNFCe(const QString& retorno, int modoAnterior = 0);
// An MDF-e status: environment and authority labels, no scan label; any
// mode but "Normal" selects the contingency item.
[[nodiscard]] StatusServico lerStatusMDFe(const QString& resposta);

// The reason group shows for every NF-e contingency item, for CT-e only for
// FS-DA.
[[nodiscard]] constexpr bool motivoVisivelNFe(int indice) { return indice != 0; }
[[nodiscard]] constexpr bool motivoVisivelCTe(int indice) { return indice == 1; }

// "Atenção! " and the 43 characters from the expired-certificate notice,
// when the answer carries one.
[[nodiscard]] std::optional<QString> avisoCertificadoVencido(const QString& resposta);

struct LinhaLog {
    QString texto;
    CorLog cor = CorLog::Preto;
};

// One progress line for a document's answer.
[[nodiscard]] LinhaLog exibirRetornoDocumento(const TRetornoManager& ret, const QString& prefixo);

// The alert's text over the notes left in EPEC contingency.
[[nodiscard]] QString textoDocumentosPendentes(int quantidade);

}  // namespace zelva::edoc
