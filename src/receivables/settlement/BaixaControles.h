#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The controls the settlement screen and its dialogs share: their edits,
// date fields and bar buttons, the look-up that fills a field, and the
// account line of the bank and cheque dialogs.
namespace zelva {

struct ContaRecebimento;
class DateEdit;

[[nodiscard]] QLineEdit* CampoBaixa(QWidget* parent, const char* nome, int largura);
// The kit's date edit, "dd/mm/aaaa" with its calendar.
[[nodiscard]] DateEdit* DataBaixa(QWidget* parent, const char* nome);
// A button of the dialogs' bars, its caption with the accelerator's "&".
[[nodiscard]] QToolButton* BotaoBaixa(QWidget* parent, const char* nome, const char* texto);
// A total as the dialogs show it under their lists: "1.234,50".
[[nodiscard]] QString TotalBaixa(Currency valor);

// The single-choice search over the statement (word search on :WordSearch
// when palavra): the chosen row's column resultado goes into the field.
// False when the user chose nothing.
bool PesquisaNoCampo(QLineEdit& campo, const QString& sql, int resultado, bool palavra = true,
                     const std::vector<std::pair<QString, QVariant>>& parametros = {});

// The search of the accounts a receipt of the type may go into (active and
// allowed to it), by name: the account number chosen goes into the field.
bool PesquisaContaRecebimento(QLineEdit& campo, int tipoBaixa);

// The account line: account name, bank code and name, agency code and name.
struct LinhaContaCorrente {
    QLabel* nome;
    QLabel* banco;
    QLabel* nomeBanco;
    QLabel* agencia;
    QLabel* nomeAgencia;
    void Mostra(const ContaRecebimento& conta) const;
};

}  // namespace zelva
