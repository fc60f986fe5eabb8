#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "platform/core/DateTime.h"

// The look-ups, checks and setters of one NF-e that the document builders
// and the send run share, each on "Data_Base".
namespace zelva::edoc {

// The code of the note's document model of the bookkeeping, "55" when it
// has none.
[[nodiscard]] QString buscarModeloNota(double idNota);
[[nodiscard]] int buscarEmpresaNotaFiscal(double idNota);
// 0 entry, 1 exit.
[[nodiscard]] int buscarTipoDocumentoNota(double idNota);
// The intermediary's CNPJ and the seller's profile there, of the order
// category of the note; empty when none.
[[nodiscard]] QString buscarCNPJIntermediadorNota(double idNota);
[[nodiscard]] QString buscarPerfilIntermediadorNota(double idNota);
// The day a technical note of the authority comes into force for the
// company, model, version and environment ("P" or "H"); nothing when none
// is recorded, which reads as "not in force".
[[nodiscard]] std::optional<TDateTime> buscarVigenciaNotaTecnica(const QString& nota, int empresa, const QString& modelo,
                                                                 double versao, const QString& ambiente);
// The name of a situation letter, at most 100 characters.
[[nodiscard]] QString descricaoSituacaoNFe(const QString& letra);

// The note back in typing ("D"), committed; a failure raises "Problemas ao
// setar a NFe em digitação", a carriage return and the database's text.
void setarSituacaoNFeDigitacao(double idNota);
// The note in processing ("P") by the database's user, committed before
// any request that changes it at the authority.
void setarSituacaoNFeProcessamento(double idNota);
// An answer of situation "A": the note authorised with its protocol and
// the date-time of the answer ("dd/mm/yyyy hh:nn:ss"); any other answer
// changes nothing.
void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
// The authority denied the note ("G", through the fiscal package).
void setarSituacaoNFeDenegada(double idNota);
// The carrier's rules of the note; their refusal raises "Problemas na
// Validação" with the database's text.
void validarRegraTransportadora(double idNota);
// The note's emission type (1 normal) and its contingency reason.
void setarFormaEmissaoNFe(double idNota, int forma, const QString& motivo);

// An entry note (tpNF 0) whose entry category moves no stock needs the
// category's movement type of reversal; the check is logged.
void validarCategoriaNotaEntrada(const QString& tpNF, double idNota, TLogManager& log);

// A natural-person issuer sends series 920 to 969 only.
void validarSerieEmitentePessoaFisica(const QString& serie, bool pessoaFisica);

// The note's TX2 stored on it (ARQUIVO_TX2). The text is a copy for
// reference only, so a failure does not stop the document: it is answered,
// in the user's words, for the caller to tell; empty when stored.
[[nodiscard]] QString GravarArquivoTX2NFe(double idNota, const QStringList& linhas);

// The e-mail lines of the note's TX2: its addressee's and its carrier's
// invoicing addresses ("FA"), the subject, text and PDF flag.
void adicionarEmailNFeTX2(QStringList& lista, double idNota);
// The same for a service note's RPS: the addresses joined by ";", its own
// subject and text, no PDF flag.
void adicionarEmailNFSeTX2(QStringList& lista, double idNota);

}  // namespace zelva::edoc
