/*
 * Keeps the visit frequencies and weekday names in two constant tables and answers look-ups from
 * them. Searches compare the exact text, case and accents included, and an unknown input gives an
 * empty result, not an error.
 */
#include "entities/customer/VisitaCliente.h"

#include <array>

namespace zelva {

namespace {

// The three flags follow the struct's order: first weekday, second weekday, day of the month. "B"
// sets the first two, so it uses two weekdays.
const std::array<TPeriodicidadeVisita, 5> kPeriodicidades{{
    {QStringLiteral("S"), QStringLiteral("Semanal"), true, false, false},
    {QStringLiteral("B"), QStringLiteral("Bi-Semanal"), true, true, false},
    {QStringLiteral("Q"), QStringLiteral("Quinzenal"), true, false, false},
    {QStringLiteral("M"), QStringLiteral("Mensal"), false, false, true},
    {QStringLiteral("D"), QStringLiteral("Diário"), false, false, false},
}};

// The position fixes the number, index plus one, so reordering would change the meaning of stored
// days.
const std::array<QString, 7> kDiasSemana{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                                         QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                                         QStringLiteral("Sábado")};

}  // namespace

std::optional<TPeriodicidadeVisita> PeriodicidadeVisita(const QString& codigo)
{
    for (const TPeriodicidadeVisita& p : kPeriodicidades)
        if (p.Codigo == codigo)
            return p;
    return std::nullopt;
}

// The span refers to the constant table itself, so it stays valid after the call.
std::span<const TPeriodicidadeVisita> PeriodicidadesVisita() { return kPeriodicidades; }

std::optional<int> NumeroDiaSemana(const QString& nome)
{
    for (std::size_t i = 0; i < kDiasSemana.size(); ++i)
        if (kDiasSemana[i] == nome)
            return int(i) + 1;
    return std::nullopt;
}

// Numbers outside 1 to 7 give an empty text: 1 reads index 0, "Domingo", while 0 and 8 never reach
// the array.
QString NomeDiaSemana(int numero)
{
    return numero >= 1 && numero <= int(kDiasSemana.size()) ? kDiasSemana[std::size_t(numero - 1)] : QString();
}

}  // namespace zelva
