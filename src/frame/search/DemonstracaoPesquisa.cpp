#include "frame/search/DemonstracaoPesquisa.h"

#include <QVariant>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"

namespace zelva {

QString DemonstracaoPesquisa()
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal5 não existe: a biblioteca já foi encerrada"));
    // Columns: 1 code, 2 name; operators: 3 is "Contendo".
    const QVariant banco = F_PesquisaGlobal5->Open(QStringLiteral("SELECT CODIGO_BANCO, NOME_BANCO FROM ZELVA_FIN.BANCO"),
                                                   1, 2, 3, pgWordSearch, QStringLiteral("CODIGO_BANCO"));
    if (banco.isNull())
        return QStringLiteral("Nenhum banco escolhido");
    return QStringLiteral("Banco escolhido: ") + banco.toString();
}

}  // namespace zelva
