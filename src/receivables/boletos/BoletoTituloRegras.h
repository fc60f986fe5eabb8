#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace zelva {

// What the boleto buttons of the title editor know of a title when they
// decide whether an action is allowed.
struct SituacaoBoletoTitulo {
    bool possuiBoleto = false;
    bool especiePlugBoleto = false;      // its kind of charge has a PlugBoleto covenant
    bool originadoPorBoleto = false;     // made by a complementary or substitute boleto
    bool possuiHistoricoBaixa = false;
    bool valorModificado = false;        // a value instruction after its first boleto
    int possuiRetiradaBanco = 0;         // the bank-withdrawal instruction
    Currency valorAtualizado;
    QString codigoInstrucaoCancelamento;
};

// A refusal: the box (information, warning or error) and whether a silent
// abort follows it.
struct RecusaBoleto {
    enum Tipo { Informacao, Aviso, Erro };
    Tipo tipo = Informacao;
    QString texto;
    bool aborta = false;
};

// The three issuing buttons. The invoice-situation check and the
// homologation of the account are the editor's, around these.
[[nodiscard]] std::optional<RecusaBoleto> RecusaAtualizar(const SituacaoBoletoTitulo& s);
[[nodiscard]] std::optional<RecusaBoleto> RecusaSubstituir(const SituacaoBoletoTitulo& s);
[[nodiscard]] std::optional<RecusaBoleto> RecusaComplementar(const SituacaoBoletoTitulo& s);
// Before the invoice check of "Substituir" and "Complementar": a title
// without boleto gets neither.
[[nodiscard]] std::optional<RecusaBoleto> RecusaSemBoleto(const SituacaoBoletoTitulo& s);

// The boleto dialog's checks of what the user typed.
[[nodiscard]] std::optional<QString> RecusaDataBaseJustificativa(TDateTime dataBase, const QString& justificativa,
                                                                 bool envio);
// The base date of the updated value: not before the original due date
// while it is still ahead, else not before today.
[[nodiscard]] std::optional<QString> ValidaDataBase(TDateTime dataBase, TDateTime vencimentoOriginal, TDateTime hoje);

// A remittance kind that sends the title to PlugBoleto ("PM", "PA", "PB").
[[nodiscard]] bool RemessaPlugBoleto(const QString& tipoRemessa);

// The confirmation of the list's "&Boleto" for that many marked titles.
[[nodiscard]] QString ConfirmacaoBoletos(int marcados);

// One line of the list's export: each value quoted, so a comma or a quote
// inside a value (a customer's name) cannot shift the columns. The header
// keeps its own texts and separators.
[[nodiscard]] QString CabecalhoCsv();
[[nodiscard]] QString LinhaCsv(const QStringList& valores);
// An amount with two decimals, a point and no thousands separator.
[[nodiscard]] QString ValorCsv(Currency valor);

// A title's number split as the complementary dialog reads it, with the
// company's installment separator.
struct NumeroTituloPartes {
    QString prefixo;
    qint64 parcela = 1;
    QString sufixo;
};
[[nodiscard]] NumeroTituloPartes SeparaNumeroTitulo(const QString& numero, const QString& separador);

// The number of the new title: the next installment of the source's
// number, formatted by the company's rule; while a title of that number
// exists the next installment after that one is taken, and so on.
struct ProcuraNumeroComplementar {
    // The parts of a title's number, by key.
    std::function<NumeroTituloPartes(double sequencial)> partes;
    // The formatted number of an installment: prefix (empty for a number
    // without one) and installment.
    std::function<QString(const QString& prefixo, qint64 parcela)> formata;
    // The key of a title of that number (0 when there is none).
    std::function<double(const QString& numero)> localiza;
};
[[nodiscard]] QString GeraNumeroTituloComplementar(double sequencial, const ProcuraNumeroComplementar& procura);

// The variable tags of a boleto notice, in the order the notice replaces
// them; the values are the title row's (by column), the file name and the
// due date as text.
struct TagNotificacao {
    QString variavel;
    QString coluna;  // empty: the value is given apart or empty
};
[[nodiscard]] const std::vector<TagNotificacao>& TagsNotificacaoBoleto();

}  // namespace zelva
