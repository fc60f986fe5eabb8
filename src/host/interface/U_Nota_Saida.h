#pragma once

#include <QString>

#include "platform/database/Query.h"

namespace zelva {

class TExtenso;
class TRDprint;

// The members of the host's invoice form that the duplicata printouts read
// and write, and nothing else of it: the host's form gives them, a test
// gives its own. The statements are the host's; the printouts rebuild or
// replace some of them, and the host form keeps what they leave there.
class TF_Nota_Saida {
public:
    virtual ~TF_Nota_Saida() = default;

    // The duplicata query, whose statement the printouts rebuild or replace.
    virtual TQuery& Q_Duplicata() = 0;
    // The base text of the duplicata statement (up to its last condition).
    virtual QString& SQLDuplicata() = 0;
    // The invoice on screen: its field SEQUENCIAL_ROMANEIO.
    virtual TQuery& Q_Nota_Saida() = 0;
    // Whether the invoice's shipping list carries a merchant's order:
    // parameter SEQUENCIAL_ROMANEIO, field QUANTIDADE.
    virtual TQuery& Q_Verifica_Mercador() = 0;
    // The duplicatas of a merchant's order; only its statement is used.
    virtual TQuery& Q_Duplicata_Mercador() = 0;
    // The observations query, whose statement the printouts replace.
    virtual TQuery& Q_Observacao() = 0;

    // The amount-in-words component, and the words with their three pieces.
    virtual TExtenso& Extenso() = 0;
    virtual QString& ValorExtenso() = 0;
    virtual QString& ValorExtenso1() = 0;
    virtual QString& ValorExtenso2() = 0;
    virtual QString& ValorExtenso3() = 0;
    // The text file being written: its name while it is written.
    virtual QString& ArquivoTexto() = 0;

    // The dot-matrix component of the pre-printed duplicata forms.
    virtual TRDprint& RDprint() = 0;
    // The special conditions of the duplicatas, asked once per form.
    virtual QString& CondicoesEspeciais() = 0;
    virtual bool& PerguntouCondicoes() = 0;
};

}  // namespace zelva
