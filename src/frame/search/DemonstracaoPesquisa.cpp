#include "frame/search/DemonstracaoPesquisa.h"

#include <cstdio>

#include <QByteArray>
#include <QVariant>

#include "frame/search/C_PesquisaGlobal5.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Opened as a form export, the flag ignored (a search is always modal): the
// chosen bank goes to the standard output, a line for the person at the
// terminal.
void imprimeDemonstracaoPesquisa(bool)
{
    const QByteArray linha = DemonstracaoPesquisa().toUtf8() + '\n';
    std::fputs(linha.constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

QString DemonstracaoPesquisa()
{
    if (!F_PesquisaGlobal5)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal5 não existe: a biblioteca já foi encerrada"));
    // Columns: 1 code, 2 name; operators: 3 is "Contendo".
    const QVariant banco = F_PesquisaGlobal5->Open(QString::fromLatin1(kSqlDemonstracaoBancos), 1, 2, 3, pgWordSearch,
                                                   QStringLiteral("CODIGO_BANCO"));
    if (banco.isNull())
        return QStringLiteral("Nenhum banco escolhido");
    return QStringLiteral("Banco escolhido: ") + banco.toString();
}

}  // namespace zelva

ZELVA_FORM_EXPORT(ex_demonstracao_pesquisa, "&Pesquisa de bancos (demonstração)...", zelva::imprimeDemonstracaoPesquisa)
