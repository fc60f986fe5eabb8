#pragma once

#include <QString>

#include "edoc/common/RetornoManager.h"
#include "edoc/server/EnvioNFCe.h"
#include "edoc/server/ModosPDV.h"

// A point-of-sale coupon issued as a CF-e through the point of sale's SAT
// (CfeSat.h): sent, sent again after the SAT was asked for it, and
// cancelled. These decide the order of the steps, the coupon's situation
// around them and the transaction; every step goes to the caller's tape and
// to the coupon's log (TEnvioNFCe::RegistrarLogNFCe).
namespace zelva::edoc {

class TOperacoesCFe {
public:
    TOperacoesCFe(TEnvioNFCe& envio, TModosPDV& modos);

    // The connection the coupon is read on (the manager's FtipoConexao).
    TTipoConexao tipoConexao = tcDBE;

    // Never raises: the outcome is in the answer and on the tape.
    TRetornoManager EnviarCFeSAT(double id_Cupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    // True when the coupon ends authorised, or the SAT already had it
    // authorised or cancelled.
    bool ReenviarCFe(double idCupom, TFitaNFCe* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    // The coupon marked cancelled and the SAT asked, in one transaction: a
    // refusal by the SAT undoes the mark. A failure is shown after the
    // rollback and ends in EAbort.
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TFitaNFCe* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);

private:
    [[nodiscard]] bool existeCST900(double idCupom) const;

    TEnvioNFCe& m_envio;
    TModosPDV& m_modos;
};

}  // namespace zelva::edoc
