/*
 * Reads the expected bytes of a printed form from the fixtures folder and tells a test where the
 * bytes it obtained part from them. The comparison loads the fixture by name, answers at once on
 * equal bytes, and otherwise keeps a copy of the obtained text and walks both texts line by line.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace zelva::test {

inline QString caminhoFormulario(const QString& nome)
{
    return QStringLiteral(ZELVA_FIXTURES_DIR "/logistics/printed/") + nome;
}

inline QByteArray fixtureFormulario(const QString& nome)
{
    QFile f(caminhoFormulario(nome));
    // A file that does not open reads as empty, so a wrong name shows up as an empty expected
    // line.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two texts part: "igual", or the first line and column that differ
// with both lines. What was obtained is left beside the build for a look.
inline QString comparaComFixture(const QString& nome, const QByteArray& obtido)
{
    const QByteArray esperado = fixtureFormulario(nome);
    if (esperado == obtido)
        return QStringLiteral("igual");
    QFile copia(QDir::temp().filePath(QStringLiteral("obtido-") + nome));
    if (copia.open(QIODevice::WriteOnly))
        copia.write(obtido);
    const QList<QByteArray> e = esperado.split('\n');
    const QList<QByteArray> o = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), o.size()); ++i) {
        const QByteArray le = i < e.size() ? e[i] : QByteArray("<fim>");
        const QByteArray lo = i < o.size() ? o[i] : QByteArray("<fim>");
        if (le == lo)
            continue;
        qsizetype c = 0;
        while (c < le.size() && c < lo.size() && le[c] == lo[c])
            ++c;
        return QStringLiteral("linha %1, coluna %2 (obtido em %3)\nesperado: %4\nobtido:   %5")
            .arg(i + 1)
            .arg(c + 1)
            .arg(copia.fileName(), QString::fromLatin1(le), QString::fromLatin1(lo));
    }
    return QStringLiteral("diferem");
}

}  // namespace zelva::test
