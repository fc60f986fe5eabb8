#pragma once

#include <initializer_list>
#include <optional>

#include <QString>
#include <QStringList>

#include "bankfiles/records/FonteCampos.h"

// The checks of a payment item that several writers make alike, each with
// its message as the rejection log shows it, and the item's fields that
// they write alike.
namespace zelva::remessa {

// The item's own number as the bank returns it: TIPO and
// SEQUENCIAL_ITEM_PAGAMENTO, trimmed ("D4711").
[[nodiscard]] QString ChaveItem(const FonteCampos& item);
// A person-kind field: "1" for "F", "2" for anything else.
[[nodiscard]] QString TipoPessoa(const QString& tipo);

// Whether the modality is one of the list.
[[nodiscard]] bool UmaDe(const QString& modalidade, std::initializer_list<const char16_t*> lista);
// Whether the column is empty or blanks only (null included).
[[nodiscard]] bool Vazio(const FonteCampos& f, const char* campo);

// A title item (TIPO "D") of modality 01 whose TIPO_DOCUMENTO is 01 or 03
// needs a title number that reads as a number (NumeroTituloValido).
[[nodiscard]] std::optional<QString> RejeicaoNumeroTitulo(const FonteCampos& item);

// Modality 31, a boleto read from its bar code: the reading must be whole
// (the free field, or for a Bradesco boleto its nosso número, of at least 5
// characters, the bar code's check digit and the currency index), and the
// due-date factor must be there. The messages in that order; none for
// another modality.
[[nodiscard]] QStringList RejeicoesCodigoBarras(const FonteCampos& item);

// The bar codes and digitable lines the item carries, each checked by its
// FEBRABAN digits (ValidaCodigoFebraban) before any writer writes it: the
// boleto's or bill's code (CODIGO_BARRA_BOLETO), its line
// (LINHA_DIGITAVEL_BOLETO), and for a boleto read in its parts (modalities
// 30 and 31 with the document's amount) the code those parts make. A column
// left empty, a code of no FEBRABAN length (44, 47 or 48), or parts still
// incomplete are not checked here: the writer refuses them by their length
// (RejeicoesCodigoBarras and its own checks).
[[nodiscard]] QStringList RejeicoesDigitosFebraban(const FonteCampos& item);

// How a rejection names the item: "título 010001/1" or "transferência
// TRF005/12/2026", by its document (NUMERO_TITULO), never by keys alone.
[[nodiscard]] QString DocumentoItem(const FonteCampos& item);
// What a record's messages call the item: "Item D4711 do título 010001/1".
[[nodiscard]] QString NomeItem(const FonteCampos& item);

}  // namespace zelva::remessa
