#pragma once

// The correction letters of an NF-e as the screens that send them are
// reached from outside the managers: the document server's form
// TF_CartaCorrecaoEletronica and the component kit's
// TF_CartaCorrecaoEletronicaComponente, each opened by its name.
namespace zelva::edoc {

// What both correction-letter forms do for their caller.
class GerenciadorCartaCorrecao {
public:
    // Shows the form on the NF-e and gives, when it closes, the NF-e's
    // number of correction letters.
    virtual void gerenciarCCE(int idNotaFiscal, short& quantidade) = 0;

protected:
    ~GerenciadorCartaCorrecao() = default;
};

// The correction letter of the NF-e through the kit's form (componente) or
// the server's. Only an authorised NF-e takes one: another is refused in a
// box captioned "Atenção" and the action stops silently, as it does when
// this version has no such form yet (the user is told). `quantidade` holds
// the NF-e's number of letters when the form closes.
void GerenciarCartaCorrecao(bool componente, int idNotaFiscal, short& quantidade);

}  // namespace zelva::edoc
