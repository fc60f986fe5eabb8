#include "frame/text/SqlBlocks.h"

#include <QRegularExpression>

namespace zelva {
namespace {

struct Marcadores {
    QString abertura;
    QString fechamento;
};

Marcadores inativos(const QString& nome)
{
    return {QStringLiteral("/*") + nome + QStringLiteral("(R)"), nome + QStringLiteral("(R)*/")};
}

Marcadores ativos(const QString& nome)
{
    return {QStringLiteral("/*") + nome + QStringLiteral("(I)*/"), QStringLiteral("/*") + nome + QStringLiteral("(F)*/")};
}

bool letraAscii(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace

QString SubstituiTexto(const QString& texto, const QString& busca, const QString& substituto)
{
    if (busca.isEmpty())
        return texto;
    QString resultado;
    qsizetype desde = 0;
    for (qsizetype achado = texto.indexOf(busca); achado >= 0; achado = texto.indexOf(busca, desde)) {
        resultado += QStringView(texto).mid(desde, achado - desde);
        resultado += substituto;
        desde = achado + busca.size();
    }
    resultado += QStringView(texto).mid(desde);
    return resultado;
}

QString AtivaBlocoSQLTexto(const QString& sql, const QStringList& blocos, bool ativar)
{
    QString texto = sql;
    for (const QString& nome : blocos) {
        const Marcadores procura = ativar ? inativos(nome) : ativos(nome);
        const Marcadores poe = ativar ? ativos(nome) : inativos(nome);
        for (;;) {
            const qsizetype inicio = texto.indexOf(procura.abertura);
            if (inicio < 0)
                break;
            const qsizetype fim = texto.indexOf(procura.fechamento, inicio + procura.abertura.size());
            if (fim < 0)
                break;
            const qsizetype depois = fim + procura.fechamento.size();
            QString bloco = texto.mid(inicio, depois - inicio);
            bloco = SubstituiTexto(bloco, procura.abertura, poe.abertura);
            bloco = SubstituiTexto(bloco, procura.fechamento, poe.fechamento);
            bloco = ativar ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                           : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(inicio) + bloco + texto.mid(depois);
        }
    }
    return texto;
}

QString JuntaLinhas(const QString& texto)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QString resultado;
    for (const QString& linha : texto.split(quebra))
        resultado += linha.trimmed() + QLatin1Char(' ');
    return resultado.trimmed();
}

QStringList SeparaTexto(const QString& texto, const QString& delimitadores)
{
    QString corrido = texto;
    corrido.remove(QStringLiteral("\r\n"));
    corrido.remove(QLatin1Char('\r'));
    corrido.remove(QLatin1Char('\n'));
    QStringList pecas;
    QString peca;
    for (const QChar c : corrido) {
        if (delimitadores.contains(c)) {
            pecas << peca;
            peca.clear();
        } else {
            peca += c;
        }
    }
    pecas << peca;
    return pecas;
}

QString RemoveCaracteresEspeciais(const QString& texto)
{
    static const QString removidos = QStringLiteral("!:<>?Çç");
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto)
        if (!removidos.contains(c))
            resultado += c;
    return resultado;
}

bool VerificaCaracteresValidos(const QString& texto)
{
    for (const QChar c : texto)
        if (!letraAscii(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'-' && c != u'.')
            return false;
    return true;
}

bool ValidaEmail(const QString& email)
{
    if (email.trimmed().isEmpty())
        return true;
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    if (arroba < 0)
        return false;
    const QString local = email.left(arroba);
    const QString dominio = email.mid(arroba + 1);
    if (local.isEmpty() || dominio.size() < 5)
        return false;
    const qsizetype ponto = dominio.indexOf(QLatin1Char('.'));
    if (ponto < 0 || ponto >= dominio.size() - 2)
        return false;
    return VerificaCaracteresValidos(local) && VerificaCaracteresValidos(dominio);
}

}  // namespace zelva
