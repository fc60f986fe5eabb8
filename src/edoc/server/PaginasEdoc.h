#pragma once

#include <optional>

#include <QString>

namespace zelva::edoc {

// The item of the mode combo for the word the server reports as its
// "ModoOperacao" (any case); none for a word the combo does not know, which
// leaves the combo as it stands.
[[nodiscard]] std::optional<int> indiceModoOperacao(const QString& palavra);

// The value of one name in an answer of name=value lines; empty when the
// name is missing.
[[nodiscard]] QString valorConfiguracao(const QString& resposta, const QString& nome);

// How the communication-failure panel shows a text: a long one small and
// left-aligned so it fits, a short one large, bold and centred below two
// empty lines.
struct ApresentacaoFalha {
    QString texto;
    int pontos = 12;
    bool negrito = true;
    bool centralizado = true;
};
[[nodiscard]] ApresentacaoFalha apresentarFalhaComunicacao(const QString& texto);

// The pages whose opening sets the lower panel up for their documents.
enum class AbaEdoc { Viagem, Romaneio, MDFe, Outra };

// What the lower panel becomes on a page: each button shown, hidden or left
// as it is (none), and the name of the document "Imprime" prints (empty
// leaves the caption).
struct ArranjoPagina {
    std::optional<bool> comprovantes;
    std::optional<bool> documentos;
    std::optional<bool> termoCompromisso;
    std::optional<bool> preview;
    std::optional<bool> exporta;
    std::optional<bool> inutiliza;
    std::optional<bool> encerra;
    std::optional<bool> certificados;
    QString documentoImpresso;
};
[[nodiscard]] ArranjoPagina arranjoPagina(AbaEdoc pagina);

}  // namespace zelva::edoc
