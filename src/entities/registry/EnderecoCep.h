#pragma once

#include <optional>

#include <QString>

namespace zelva {

// The installation's own postal-code tables (ZELVA_FIN.CEP and CIDADE) as
// the registry's address forms read them. The city of a CEP is the row
// whose key is the CEP's CODIGO_CIDADE; the validity check reads the same
// column as the city's code, as the registry always has, so a CEP whose
// city code and key differ is refused there.
struct TCidadeCep {
    QString Descricao;
    QString UF;
    double IDCidade = 0;
};

inline const QString kCepNaoEncontrado = QStringLiteral("CEP não encontrado!");
inline const QString kFalhaComunicacao = QStringLiteral("Falha na Comunicação!");
inline const QString kCepInvalido = QStringLiteral("CEP Inválido!!");

// "O CEP 13010-111 não está cadastrado."
[[nodiscard]] QString MensagemCepNaoCadastrado(const QString& cep);

[[nodiscard]] bool CepCadastrado(const QString& cep);
// The CEP's street; empty when the CEP is not there.
[[nodiscard]] QString LogradouroCep(const QString& cep);
[[nodiscard]] std::optional<TCidadeCep> CidadeDoCep(const QString& cep);
// Whether the CEP is there with a city of the code it names.
[[nodiscard]] bool CepComCidadeValida(const QString& cep);

// The search over every CEP with its city: "CEP", "Logradouro", "Cidade",
// "Estado".
[[nodiscard]] QString SqlPesquisaCep();

}  // namespace zelva
