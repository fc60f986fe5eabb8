#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "host/interface/U_Nota_Saida.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva {

class TExtenso;

// The duplicatas (trade bills) of the host's invoice form, printed on two
// client firms' pre-printed forms.

// One duplicata of the Lunquavert file, as its duplicata query gives it.
struct DuplicataLunquavert {
    TDateTime dataEmissao;
    int notaSaida = 0;
    Currency valor;
    QString numeroTitulo;
    TDateTime dataVencimento;
    QString razaoSocial;
    QString endereco;
    QString cidade;  // the statement's "descricao"
    QString uf;
    QString cep;
    QString cgc;
    QString inscricaoEstadual;
};

// The amount in words in upper case, in pieces of the width: what does not
// fit the pieces given is not lost but left for the caller to see.
[[nodiscard]] QStringList PartesExtenso(const QString& extenso, int largura, int partes);

// The 36 lines of one duplicata, the words of its amount being given (upper
// case, in pieces of 90).
[[nodiscard]] QStringList LinhasDuplicataLunquavert(const DuplicataLunquavert& duplicata, const QStringList& extenso);

// The whole file: condensed print on before each duplicata, off after the
// last, lines ended by CR LF, in Windows-1252.
[[nodiscard]] QByteArray ArquivoDuplicatasLunquavert(const std::vector<DuplicataLunquavert>& duplicatas,
                                                     const TExtenso& extenso);

// Reads the duplicatas of the invoices the host listed under key 0 of
// ZELVA.CLAUSULA_IN (those of the merchant's order of the invoice's shipping
// list when the invoices have none), writes them as "Dup.txt" and sends it
// to the dot-matrix printer's queue from a folder of this user's own. Only
// when the queue took it are the titles' duplicatas marked printed ('I'
// from 'G'), in one transaction; a refused file raises with the queue's
// answer and marks nothing.
void ImprimeDuplicataLunquavert(TF_Nota_Saida*& nota);

// The conditions text of the Vordalina duplicata from the answer to
// "Condições Especiais": empty for a blank answer.
[[nodiscard]] QString TextoCondicoesEspeciais(const QString& resposta);

// One dot-matrix job per title the host listed under key 2 of
// ZELVA.CLAUSULA_IN, on the pre-printed duplicata form; a title whose job
// was confirmed and reached its destination has its duplicata marked
// printed ('I' from 'G').
void ImprimeDuplicataVordalina(TF_Nota_Saida*& nota);

// The statements the Vordalina duplicata puts into the host's queries.
[[nodiscard]] QString SqlTitulosVordalina();
[[nodiscard]] QString SqlObservacoesVordalina();

}  // namespace zelva
