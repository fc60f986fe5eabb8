#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace zelva {

// What the taxpayer-registry form shows the document as.
enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };
[[nodiscard]] QString NomeDocumento(TTipoDocumentoConsulta tipo);

// The registry's answer, all texts: the whole answer, its status (cStat)
// and reason (xMotivo, or the text of what failed), the taxpayer's
// situation (cSit, "1" active) and what the registry keeps of it.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// The text between the first "<tag>" and the first "</tag>"; empty when
// either is missing (or the closing one comes first).
[[nodiscard]] QString GetValueTag(const QString& sTag, const QString& sXML);
[[nodiscard]] bool FindString(const QString& sSubString, const QString& sString);

// The registry writes names and addresses with HTML entities ("&amp;",
// "&#231;"); an entity it does not know stays as written.
[[nodiscard]] QString DecodificaEntidades(const QString& texto);

// Whether the server answered with an exception instead of the registry's
// answer, and that answer's text without the exception's markers
// ("EspdManNFeException", "EXCEPTION", "|" and ";", in any case).
[[nodiscard]] bool RespostaComExcecao(const QString& resposta);
[[nodiscard]] QString TextoExcecao(const QString& resposta);

// The name of a city by its IBGE code and state, from the installation's
// own table; empty when it has none.
using CidadePorMunicipio = std::function<QString(const QString& codigoMunicipio, const QString& uf)>;

// The registry's answer read: status and reason of the whole answer, the
// taxpayer of its first infCad element (an exception answer gives only its
// cleaned text as reason). XML holds the answer itself.
[[nodiscard]] TXMLCadastro LeRespostaCadastro(const QString& resposta, const CidadePorMunicipio& cidade);

// The texts of the answer's infCad elements, in order.
[[nodiscard]] QStringList ElementosInfCad(const QString& resposta);

// The taxpayer of one infCad element: cSit, names, documents, regime and
// CNAE, and its address when it has an ender element.
[[nodiscard]] TXMLCadastro LeInfCad(const QString& elemento, const CidadePorMunicipio& cidade);

// 0 for an active taxpayer, 1 for any other situation.
[[nodiscard]] int RespostaSituacao(const TXMLCadastro& cadastro);

// Of a "112" answer (one element per state registration) the one the
// customer is: the element whose IE has the digits of the customer's own
// registration, else the first active one, else the last. Nothing when the
// answer holds no element.
[[nodiscard]] std::optional<TXMLCadastro> EscolheInscricao(const QString& resposta, const QString& ieCliente,
                                                           const CidadePorMunicipio& cidade);

// The summary a partial update asks about: each non-empty field on a line
// of its own with its label, empty when the registry gave none.
[[nodiscard]] QString ResumoCadastro(const TXMLCadastro& cadastro);

// Whether a company opts for the Simples: its regime says so and the
// registry does not have it as "0".
[[nodiscard]] bool OptanteSimples(const TXMLCadastro& cadastro);

}  // namespace zelva
