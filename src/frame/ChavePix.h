#pragma once

#include <optional>
#include <vector>

#include <QChar>
#include <QString>

// What the payment-modality editor and the supplier form decide about a PIX
// key as it is typed and left, and what the save and the supplier update
// check again: the kinds
// of key, the box's length by kind, the keys each kind takes, the check and
// the normalised key. Pure.
namespace zelva {

// The items of every kind group, in order: "Telefone" "01", "E-mail" "02",
// "CPF/CNPJ" "03", "Chave Aleatória" "04", "Dados Bancários" "05" (the
// Banrisul panel's fifth item). Nenhum: no item chosen.
enum class TipoChavePix { Nenhum = -1, Telefone = 0, Email = 1, CpfCnpj = 2, Aleatoria = 3, DadosBancarios = 4 };

struct ItemTipoChavePix {
    const char* legenda;
    const char* valor;  // TIPO_CHAVE
    int tamanhoMaximo;  // of the key box
};
[[nodiscard]] const std::vector<ItemTipoChavePix>& ItensTipoChavePix();

// The kind of a group's item index, or of a TIPO_CHAVE value ("01" to
// "05"); Nenhum for anything else.
[[nodiscard]] TipoChavePix TipoChavePixDoItem(int item);
[[nodiscard]] TipoChavePix TipoChavePixDoValor(const QString& tipoChave);

// The key box's maximum length for a kind: 14 for a phone ("+55" and 11
// digits) and a CPF/CNPJ, 77 for an e-mail, 40 otherwise.
[[nodiscard]] int TamanhoMaximoChavePix(TipoChavePix tipo);

// A key pressed in the key box holding texto: whether the box takes it, and
// the text to put before it. Phone and CPF/CNPJ boxes take only digits and
// backspace; in a phone box holding a single digit, that digit becomes
// "+55" and the digit, so an 11-digit national number ends as "+55" and 11
// digits. Other kinds take every key.
struct TeclaChavePix {
    bool aceita = true;
    std::optional<QString> texto;  // the box's new text before the key goes in
};
[[nodiscard]] TeclaChavePix TeclaNaChavePix(TipoChavePix tipo, const QString& texto, QChar tecla);

// The check of a key when the user leaves its box, run again by the save of
// a modality "45" and before the supplier update writes the key. An e-mail
// key needs an "@"; a CPF/CNPJ key is 11 or 14 digits once its dots, dashes,
// slashes and blanks are dropped (any other character refuses it); an empty
// key always passes. The key kept: phone and CPF/CNPJ keys as their digits
// (a phone keeps its leading "+"), e-mail and random keys exactly as typed,
// since the payment system keeps them in lower case.
struct ChavePixVerificada {
    std::optional<QString> recusa;  // the error shown before the silent abort
    QString chave;
};
[[nodiscard]] ChavePixVerificada VerificaChavePix(TipoChavePix tipo, const QString& chave);

// Banrisul: the payee account boxes and their bank look-up are editable only
// when the kind group is disabled, has "Dados Bancários" chosen or has no
// item; a key kind locks them.
[[nodiscard]] bool ContaFavorecidoEditavelBanrisul(bool grupoHabilitado, TipoChavePix tipo);

}  // namespace zelva
