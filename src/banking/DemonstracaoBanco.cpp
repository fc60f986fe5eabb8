#include "banking/DemonstracaoBanco.h"

namespace zelva {

BancoDemonstracao::BancoDemonstracao() : m_lista(std::make_unique<TF_Banco>())
{
    m_lista->Q_Banco.Open();
    // Bradesco has the demo's bar-code types, statement texts and products.
    m_lista->Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {237});
    TF_Banco_Detalhe& editor = *m_lista->F_Banco_Detalhe;
    for (TQuery* q : {&editor.Q_TipoCodBar, &editor.Q_HistConcBanco, &editor.Q_ProdutoFinanceiro}) {
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(237);
        q->Open();
    }
}

}  // namespace zelva
