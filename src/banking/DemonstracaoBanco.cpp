/*
 * Opens the bank list for the demo screens, places it on the chosen bank and reads the editor's
 * dependent queries for that bank.
 */
#include "banking/DemonstracaoBanco.h"

#include "platform/core/Errors.h"

namespace zelva {

BancoDemonstracao::BancoDemonstracao(int codigoBanco) : m_lista(std::make_unique<TF_Banco>())
{
    m_lista->Q_Banco.Open();
    if (!m_lista->Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), {codigoBanco}))
        throw Exception(QStringLiteral("A demonstração não tem o banco %1 (237 é o Bradesco).").arg(codigoBanco));
    TF_Banco_Detalhe& editor = *m_lista->F_Banco_Detalhe;
    // The bank code is bound before each query opens, so that its rows are this bank's.
    for (TQuery* q : {&editor.Q_TipoCodBar, &editor.Q_HistConcBanco, &editor.Q_ProdutoFinanceiro}) {
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(codigoBanco);
        q->Open();
    }
}

int CodigoBancoDemonstracao(const QString& registro)
{
    const QString codigo = registro.trimmed();
    if (codigo.isEmpty())
        return 237;
    // " 341 " gives 341, while "abc", "0" and "-5" raise, quoting the text as it was given.
    bool numero = false;
    const int banco = codigo.toInt(&numero);
    if (!numero || banco <= 0)
        throw Exception(QStringLiteral("\"%1\" não é o código de um banco (um número, por exemplo 341).").arg(registro));
    return banco;
}

}  // namespace zelva
