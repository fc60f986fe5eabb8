#include "frame/text/Documentos.h"

#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

QString digitos(const QString& texto, int largura)
{
    const QString numeros = SomenteNumeros(texto);
    if (numeros.isEmpty())
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um número de documento válido"));
    return CompletaZerosEsquerda(numeros, largura);
}

}  // namespace

QString FormataCNPJ(const QString& texto)
{
    const QString d = digitos(texto, 14);
    const qsizetype n = d.size() - 12;  // the first group
    return d.left(n) + u'.' + d.mid(n, 3) + u'.' + d.mid(n + 3, 3) + u'/' + d.mid(n + 6, 4) + u'-' + d.mid(n + 10, 2);
}

QString FormataCPF(const QString& texto)
{
    const QString d = digitos(texto, 11);
    const qsizetype n = d.size() - 8;
    return d.left(n) + u'.' + d.mid(n, 3) + u'.' + d.mid(n + 3, 3) + u'-' + d.mid(n + 6, 2);
}

QString DocumentoExibido(const QString& documento)
{
    const QString t = documento.trimmed();
    const bool soDigitos = !t.isEmpty() && SomenteNumeros(t) == t;
    if (soDigitos && t.size() == 11)
        return FormataCPF(t);
    if (soDigitos && t.size() == 14)
        return FormataCNPJ(t);
    return documento;
}

}  // namespace zelva
