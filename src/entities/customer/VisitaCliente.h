#pragma once

#include <optional>
#include <span>

#include <QString>

namespace zelva {

// How often an agent visits a customer (PERIODICIDADE_VISITA) and which
// of the visit-day columns that frequency uses: the weekly, fortnightly
// and twice-weekly plans name weekdays, the monthly one a day of the
// month, the daily one none.
struct TPeriodicidadeVisita {
    QString Codigo;     // "S", "B", "Q", "M", "D"
    QString Descricao;  // "Semanal" ...
    bool DiaSemana;     // DIA_VISITA
    bool DiaSemana2;    // DIA_VISITA2
    bool DiaMes;        // DIA_MES_VISITA
};

// The frequency of the code, or nothing for an empty or unknown one.
[[nodiscard]] std::optional<TPeriodicidadeVisita> PeriodicidadeVisita(const QString& codigo);
// The five frequencies in the order the dialog offers them.
[[nodiscard]] std::span<const TPeriodicidadeVisita> PeriodicidadesVisita();

// The weekday's number (1 "Domingo" to 7 "Sábado") of its name, or
// nothing for another text; and the name of a number.
[[nodiscard]] std::optional<int> NumeroDiaSemana(const QString& nome);
[[nodiscard]] QString NomeDiaSemana(int numero);

}  // namespace zelva
