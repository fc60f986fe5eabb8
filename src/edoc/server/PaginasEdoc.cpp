/*
 * Stateless rules that turn the document server's words and the open page into plain values a
 * screen can apply; no widget is touched here. A name's value is first cut out of the server's
 * answer, and a mode word found that way can then be mapped to its combo item. A missing result
 * comes back as an empty optional or an empty string rather than as an error.
 */
#include "edoc/server/PaginasEdoc.h"

#include <QRegularExpression>
#include <QStringList>

namespace zelva::edoc {

std::optional<int> indiceModoOperacao(const QString& palavra)
{
    const QString modo = palavra.trimmed().toUpper();
    if (modo == u"NORMAL")
        return 0;
    // Several words share one index, so the index cannot be turned back into the word the server
    // sent.
    if (modo == u"FSDA" || modo == u"FS")
        return 1;
    if (modo == u"SVCAN" || modo == u"SVCRS")
        return 2;
    if (modo == u"EPEC")
        return 3;
    return std::nullopt;
}

QString valorConfiguracao(const QString& resposta, const QString& nome)
{
    const QStringList linhas = resposta.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        // Only the first "=" splits, so "Chave=a=b" gives "a=b"; a line starting with "=" has no
        // name and is skipped, and the first matching name wins.
        if (igual > 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

ApresentacaoFalha apresentarFalhaComunicacao(const QString& texto)
{
    // A text of 99 characters is still shown large; the small form starts at 100.
    if (texto.size() > 99)
        return {.texto = texto, .pontos = 8, .negrito = false, .centralizado = false};
    return {.texto = QStringLiteral("\r\n\r\n") + texto, .pontos = 12, .negrito = true, .centralizado = true};
}

ArranjoPagina arranjoPagina(AbaEdoc pagina)
{
    switch (pagina) {
    case AbaEdoc::Viagem:
        return {.comprovantes = false,
                .documentos = true,
                .termoCompromisso = false,
                .preview = true,
                .exporta = true,
                .inutiliza = true,
                .encerra = false,
                .certificados = false,
                .documentoImpresso = QStringLiteral("DACTE")};
    case AbaEdoc::Romaneio:
        return {.comprovantes = true,
                .documentos = true,
                .termoCompromisso = true,
                .preview = true,
                .exporta = true,
                .inutiliza = true,
                .encerra = false,
                .certificados = false,
                .documentoImpresso = QStringLiteral("DANFE")};
    case AbaEdoc::MDFe:
        return {.comprovantes = false,
                .documentos = false,
                .termoCompromisso = false,
                .preview = false,
                .exporta = true,
                .inutiliza = false,
                .encerra = true,
                .certificados = false,
                .documentoImpresso = QStringLiteral("DAMDFE")};
    case AbaEdoc::Outra: break;
    }
    // Every optional stays unset here, so the panel keeps its present buttons and caption.
    return {};
}

}  // namespace zelva::edoc
