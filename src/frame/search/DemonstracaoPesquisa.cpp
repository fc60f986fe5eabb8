#include "frame/search/DemonstracaoPesquisa.h"

#include <cstdio>

#include <QByteArray>
#include <QVariant>

#include "frame/search/C_PesquisaGlobal5.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Opened as a form export, the flag ignored (a search is always modal): the
// chosen bank is told in a message, and in a line on the standard output for
// the person at a terminal.
void mostraDemonstracaoPesquisa(bool)
{
    const QString escolha = DemonstracaoPesquisa();
    const QByteArray linha = escolha.toUtf8() + '\n';
    std::fputs(linha.constData(), stdout);
    std::fflush(stdout);
    MessageDlg(escolha, mtInformation, {mbOK});
}

}  // namespace

QString DemonstracaoPesquisa()
{
    // Columns: 1 code, 2 name; operators: 3 is "Contendo".
    const QVariant banco = PesquisaGlobal5Aberta().Open(QString::fromLatin1(kSqlDemonstracaoBancos), 1, 2, 3,
                                                        pgWordSearch, QStringLiteral("CODIGO_BANCO"));
    if (banco.isNull())
        return QStringLiteral("Nenhum banco escolhido");
    return QStringLiteral("Banco escolhido: ") + banco.toString();
}

}  // namespace zelva

ZELVA_FORM_EXPORT(ex_demonstracao_pesquisa, "Cadastros", "&Pesquisa de bancos (demonstração)...",
                  zelva::mostraDemonstracaoPesquisa)
