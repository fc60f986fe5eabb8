/*
 * Filters a text character by character: letters, digits, spaces and the listed symbols stay, ç
 * becomes c, a carriage return becomes two spaces, and anything else, line feeds and tabs
 * included, is dropped.
 */
#include "edoc/common/IImplementsCCe.h"

namespace zelva::edoc {

QString removeCaracteresEnter(const QString& texto)
{
    static const QString kSimbolos = QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`");
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'ç')
            c = u'c';
        else if (c == u'Ç')
            c = u'C';
        if (c.isLetterOrNumber() || c == u' ' || kSimbolos.contains(c))
            limpo += c;
        else if (c == u'\r')
            limpo += QStringLiteral("  ");
    }
    return limpo;
}

}  // namespace zelva::edoc
