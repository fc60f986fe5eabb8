#pragma once

#include <QString>

// The trade-bill texts a company's own duplicata routine prints from: one
// row per trade bill of the outgoing notes listed under key 8, with the
// payer's data and the value in words. Which text depends on how the
// company sells (its activity branch and its loading lists' agents).
namespace zelva::edoc {

enum class TextoDuplicata {
    // Each receivable title charged as a trade bill, payer the note's customer.
    Impressao,
    // The same titles, payer the title's own customer (method C).
    MetodoC,
    // One bill per note for its whole total, numbered as the note with "-1".
    Marchant,
    // The bills the order's payment condition will give, before any title.
    SemTitulo,
};

// The company's activity branch (RAMO_ATIVIDADE), the loading list's
// pass-through agents (the MARCHANT count), its `distribuir` and the count
// of its orders of agents of commission type 3. Meat-packing and
// soap-making companies ("FRIG", "SOAP") bill as their loading lists go;
// any other prints its titles as they stand.
[[nodiscard]] TextoDuplicata escolheTextoDuplicata(const QString& ramoAtividade, int marchant,
                                                   const QString& distribuir, int pedidosMarchant);

[[nodiscard]] QString sqlTextoDuplicata(TextoDuplicata texto);

// The orders of a loading list whose agent has commission type 3
// (QUANTIDADE; parameter SEQUENCIAL_ROMANEIO).
[[nodiscard]] QString sqlVerificaMarchant();

}  // namespace zelva::edoc
