#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QVariant>

#include "boletos/generation/ObservacaoTitulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/OleAutomation.h"
#include "platform/database/Query.h"

namespace zelva::boletos {

// The boleto of an account that prints through the outside boleto
// component ("CobreBemX.ContaCorrente", UTILIZA_COBREBEMX 1 on its
// account): the component is set up with the account, its e-mail and
// printing defaults, given one charge document from the title row and told
// to print without preview. What the boleto run holds for it are the
// members below; the datasets are the run's: the title row (the run's
// selection), the company's financial parameters (CAMINHO_IMAGENS_COBREBEMX)
// and sales parameters (DESCONTO_ABATIMENTO_BOLETO), and the agency and
// observation queries of ConsultasBoleto.h, which this reopens per title.
//
// The settings [cobrebemx] smtp_servidor (default "localhost"),
// smtp_usuario and smtp_senha give the component's mail server (port 25),
// and site the component maker's web address, whose bar-code images and
// banner the component's e-mails show.
class TBoletoCobreBemX {
public:
    TBoletoCobreBemX(TQuery& titulo, TQuery& Q_ParametrosFinanceiro, TQuery& Q_Parametros, TQuery& Q_AgenciaBoleto,
                     TQuery& Q_Observacao_Banco);

    // The run's state this reads and writes.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString NumeroBoletoTitulo;  // for bank 104 already without its first character
    QVariant Banco_Correspondente;
    double Codigo_Banco = 0;
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
    std::unique_ptr<TOleObject> CobreBemX;
    QString CaminhoExe;
    // Today, for the document's dates.
    std::function<TDateTime()> Hoje = [] { return Date(); };

    // Creates the component anew, sets up the account, fills the document
    // and prints the component's documents without preview.
    void CriaCobreBemX();
    void ConfiguraContaCobreBemX();
    void PreencheDocumentoCobreBemX();
    // The bank's personalised receipt; empty when it has none.
    [[nodiscard]] QString CarregaHtmlBoletoCobreBemX(const QVariant& banco);

private:
    TQuery& m_titulo;
    TQuery& m_parametrosFinanceiro;
    TQuery& m_parametros;
    TQuery& m_agencia;
    TQuery& m_observacao;
    TQuery m_html;
    TConsultaObservacaoTitulo m_valoresObservacao;
};

}  // namespace zelva::boletos
