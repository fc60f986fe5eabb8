/*
 * Looks a card name up in an ordered table of patterns and returns the code of the first match, or
 * "99" when there is none.
 */
#include "edoc/server/BandeiraCartao.h"

#include <array>

#include <QRegularExpression>

namespace zelva::edoc {

QString BandeiraCartao(const QString& nome)
{
    struct Bandeira {
        const char* padrao;
        const char* codigo;
    };
    // Tried from the top as regular expressions found anywhere in the name: "VISA ELECTRON" gives
    // "01". A new brand must stand above any shorter name it contains.
    static const std::array<Bandeira, 27> kTabela{{
        {"VISA", "01"},        {"MASTERCARD", "02"},   {"AMERICAN.*EXPRESS", "03"},
        {"SOROCRED", "04"},    {"DINERS.*CLUB", "05"}, {"ELO", "06"},
        {"HIPERCARD", "07"},   {"AURA", "08"},         {"CABAL", "09"},
        {"ALELO", "10"},       {"BANES CARD", "11"},   {"CALCARD", "12"},
        {"CREDZ", "13"},       {"DISCOVER", "14"},     {"GOODCARD", "15"},
        {"GREENCARD", "16"},   {"HIPER", "17"},        {"JCB", "18"},
        {"MAIS", "19"},        {"MAXVAN", "20"},       {"POLICARD", "21"},
        {"REDECOMPRAS", "22"}, {"SODEXO", "23"},       {"VALECARD", "24"},
        {"VEROCHEQUE", "25"},  {"VR", "26"},           {"TICKET", "27"},
    }};
    // The patterns are in capitals and case counts, so "Visa" would otherwise end as "99".
    const QString maiusculo = nome.toUpper();
    for (const Bandeira& b : kTabela)
        if (QRegularExpression(QString::fromLatin1(b.padrao)).match(maiusculo).hasMatch())
            return QString::fromLatin1(b.codigo);
    return QStringLiteral("99");
}

}  // namespace zelva::edoc
