#pragma once

#include <QString>
#include <QStringList>

namespace zelva {
class TQuickRep;
}

namespace zelva::edoc {

// The freight letter of a subcontracted CT-e: which CT-e get one, the texts
// that change with a transport-contract registration (CIOT), the right to a
// second copy and the register of each print.

// The warnings of the letter's three copies, its title and subtitle.
struct TextosCartaFrete {
    QStringList memo1;
    QStringList memo2;
    QStringList memo3;
    QString titulo;
    QString subtitulo;
};

// A letter registered in the CIOT is a transport contract: the same
// warning on every copy. Otherwise each copy warns of its own use.
[[nodiscard]] TextosCartaFrete textosCartaFrete(const QString& registroCiot);

// Where a selected CT-e's letter goes: none (a normal emission not
// authorised), the reprint run (a letter with a print record) or the first
// print.
enum class DestinoCartaFrete { Nenhum, Reimpressao, PrimeiraImpressao };
[[nodiscard]] DestinoCartaFrete destinoCartaFrete(const QString& situacao, int formaEmissao, bool impressa);

// The warning of a CT-e that gets no letter.
[[nodiscard]] QString avisoCTeNaoAutorizado(const QString& numero);

// The current database user may reprint printed letters.
[[nodiscard]] bool permiteSegundaViaCartaFrete();

// One print record of the letter, by the current database user at the
// server's time.
void registrarImpressaoCartaFrete(double sequencialCartaFrete);

// The reprint question's text for the letters' numbers.
[[nodiscard]] QString perguntaReimpressaoCartaFrete(const QStringList& numeros);

// The issuer block of the letter: the three logos, the elements named
// "ppEmitente..." (issuer name, CNPJ, state registration, address and postal
// code of each copy) and the labels "ADIANTAMENTO DE FRETE", "MOTORISTA" and
// "RODOVIARIO DE BENS". A carrier whose parameters take the block off
// (RETIRAR_CABECALHO_CARTA_FRETE 1) shows it only on letters registered as
// transport contracts (with a CIOT); the others keep the report as it is.
// The contract titles "pplblcontrato..." are hidden whenever the carrier
// takes the block off.
[[nodiscard]] bool retirarCabecalhoCartaFrete(double emitenteIdEntidade);
void exibirCabecalhoCartaFrete(TQuickRep& ppCartaFrete, bool comCiot);
void verificarCabecalhoCartaFrete(TQuickRep& ppCartaFrete, double emitenteIdEntidade, const QString& registroCiot);

}  // namespace zelva::edoc
