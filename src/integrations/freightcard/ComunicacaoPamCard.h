#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

namespace zelva::cartaofrete {

// The operations of the freight-card service, each sent as its context name.
enum class TContext {
    cFinCard,
    cFindFavored,
    cFindRNTRC,
    cFindFleet,
    cInsertCardFreight,
    cInsertFreightContract,
    cCancelTrip,
    cCloseFreightContract
};

// The request keys by number, 0 to 273, each one dotted key of the service;
// the carrier's card uses the ones named here.
enum TFields : int {
    fContratanteDocNum = 0,
    fCartaoNum = 3,
    fCartaoPortadorDocTipo = 22,
    fCartaoPortadorDocNum = 23,
    fCartaoPortadorRg = 24,
    fCartaoPortadorUfrg = 25,
    fCartaoPortadorRgEmissorId = 26,
    fCartaoPortadorRgEmissaoData = 27,
    fCartaoPortadorRntrc = 28,
    fCartaoPortadorNome = 29,
    fCartaoPortadorDataNasc = 30,
    fCartaoPortadorNacionalidadeId = 31,
    fCartaoPortadorSexo = 33,
    fCartaoPortadorEndLogradouro = 34,
    fCartaoPortadorEndNum = 35,
    fCartaoPortadorEndCocomplemento = 36,
    fCartaoPortadorEndBairro = 37,
    fCartaoPortadorEndCidade = 38,
    fCartaoPortadorEndUf = 39,
    fCartaoPortadorEndPais = 40,
    fCartaoPortadorEndCep = 41,
    fCartaoPortadorEndPropTipoId = 42,
    fCartaoPortadorEndResideDesde = 43,
    fCartaoPortadorTelFoneDdd = 44,
    fCartaoPortadorTelFoneNum = 45,
    fCartaoPortadorCelOperadoraId = 46,
    fCartaoPortadorCelDdd = 47,
    fCartaoPortadorCelNumero = 48,
    fCartaoEmpresaNome = 50,
    fCartaoEmpresaCnpj = 51,
    fCartaoEmpresaRntrc = 52,
    fFreteItemTipo = 272,
    fFreteItemValor = 273
};
inline constexpr int kQuantidadeCampos = 274;

// One input pair of a call.
struct RFields {
    TFields field;
    QString value;
};
using ARFields = std::vector<RFields>;
using AFields = std::vector<TFields>;

// One answer pair.
struct TRecResposta {
    QString codigo;
    QString valor;
};
using TArrayReturn = std::vector<TRecResposta>;

// The answer of a call: the first pair's value as the result code (0 is
// success) and every pair in the order received.
struct TReturnPamCard {
    int codigoResultado = 0;
    TArrayReturn retorno;

    // Each pair as a carriage return, the key, " - " and the value.
    [[nodiscard]] QString toString() const;
    // The answer key that holds a context's status description.
    [[nodiscard]] static QString status(TContext context);
    // Commas turned into points and points into commas.
    [[nodiscard]] static QString TrocaVirgPPto(const QString& Valor);
};

// A pair as it goes to the service.
struct ParEnviado {
    QString key;
    QString value;
};

// The pairs of a request: empty values left out, the freight items numbered
// (each "tipo" opens the next item, its "valor" follows it).
[[nodiscard]] std::vector<ParEnviado> ParesEnviados(const ARFields& keys);

// The envelope of "execute" with its requestTO, in UTF-8, every text escaped.
[[nodiscard]] QByteArray EnvelopeExecute(const QString& ns, const QString& context,
                                         const std::vector<ParEnviado>& pares);

// The responseTO of an answer. Raises net::SoapFault for a fault, and
// Exception for an answer that is no envelope, another HTTP error, or a first
// value that is no integer.
[[nodiscard]] TReturnPamCard LeRespostaExecute(int status, const QByteArray& body);

// What a call logs of what it sent: each pair's key, " = ", its value and a
// carriage return, the holder's documents and birth date masked.
[[nodiscard]] QString TextoEnvio(const ARFields& keys);

// Where the service is, from the installation's settings: [pamcard] url
// (scheme and host), path, namespace; its client's certificate and
// password ([pamcard] certificado, senha) when the service asks for one,
// never logged.
struct EnderecoPamCard {
    QString url;
    QString ns;
    [[nodiscard]] static EnderecoPamCard fromSettings();
};

// The client of the port WSTransacional: each call builds the request,
// posts it over HTTPS through a fresh client and reads the answer. Holds no
// state of its own.
class TTComunicacaoPamCard {
public:
    [[nodiscard]] static QString contextTitle(TContext context);
    // The key, with the item placeholder still in it for 272 and 273.
    [[nodiscard]] static QString fieldsTitle(TFields field);
    [[nodiscard]] static AFields getFields(TContext context);

    // Errors of the exchange and of the answer reach the caller.
    [[nodiscard]] TReturnPamCard getPamCard(TContext context, const ARFields& keys) const;
};

}  // namespace zelva::cartaofrete
