#pragma once

#include <QString>

#include "host/interface/U_Nota_Saida.h"
#include "platform/database/Query.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/validators/Extenso.h"

namespace zelva::host {

// The host's invoice form as the duplicata printouts see it: its queries on
// the session's database, the statements of its duplicatas (the invoices'
// titles whose duplicata was generated, and those of the merchant's order of
// a shipping list), its amount-in-words component and its dot-matrix
// component. The invoice on screen is the one given.
class NotaSaidaHost : public TF_Nota_Saida {
public:
    explicit NotaSaidaHost(int sequencialNotaSaida = 0);

    TQuery& Q_Duplicata() override { return m_duplicata; }
    QString& SQLDuplicata() override { return m_sqlDuplicata; }
    TQuery& Q_Nota_Saida() override { return m_notaSaida; }
    TQuery& Q_Verifica_Mercador() override { return m_verificaMercador; }
    TQuery& Q_Duplicata_Mercador() override { return m_duplicataMercador; }
    TQuery& Q_Observacao() override { return m_observacao; }
    TExtenso& Extenso() override { return m_extenso; }
    QString& ValorExtenso() override { return m_valorExtenso; }
    QString& ValorExtenso1() override { return m_valorExtenso1; }
    QString& ValorExtenso2() override { return m_valorExtenso2; }
    QString& ValorExtenso3() override { return m_valorExtenso3; }
    QString& ArquivoTexto() override { return m_arquivoTexto; }
    TRDprint& RDprint() override { return m_rdprint; }
    QString& CondicoesEspeciais() override { return m_condicoes; }
    bool& PerguntouCondicoes() override { return m_perguntouCondicoes; }

private:
    TQuery m_duplicata;
    QString m_sqlDuplicata;
    TQuery m_notaSaida;
    TQuery m_verificaMercador;
    TQuery m_duplicataMercador;
    TQuery m_observacao;
    TExtenso m_extenso;
    QString m_valorExtenso, m_valorExtenso1, m_valorExtenso2, m_valorExtenso3;
    QString m_arquivoTexto;
    TRDprint m_rdprint;
    QString m_condicoes;
    bool m_perguntouCondicoes = false;
};

}  // namespace zelva::host
