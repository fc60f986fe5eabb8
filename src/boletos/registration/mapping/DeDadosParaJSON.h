#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "boletos/registration/mapping/EscritaJson.h"

// The JSON documents the boleto-registration service takes, as data: each
// entry of a mapping list names a column of the caller's row, the JSON
// member that receives it and the member's JSON type, in the members'
// order. Pure: the caller hands over the row's values.
namespace zelva::boletos {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString ANomeColunaDataSet, QString ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(std::move(ANomeColunaDataSet)), NomeColunaAPI(std::move(ANomeColunaAPI)),
          TipoDoCampoJSON(ATipoDoCampoJSon)
    {
    }
    // Empty: no column is read, and the member always gets its type's
    // empty value.
    QString NomeColunaDataSet;
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// A mapping list: its entries in the members' order, each under its key
// (the dataset column, or the member's name in the lists of the service's
// own registers).
class TListaDeDadosParaJSON {
public:
    enum Chave { PorColuna, PorMembro };
    TListaDeDadosParaJSON(Chave chave, std::initializer_list<TDeDadosParaJSON> entradas)
        : m_chave(chave), m_entradas(entradas)
    {
    }
    [[nodiscard]] int Count() const { return int(m_entradas.size()); }
    [[nodiscard]] const TDeDadosParaJSON& operator[](int i) const { return m_entradas.at(std::size_t(i)); }
    [[nodiscard]] QString Chaves(int i) const;
    // The first entry of that key, matched without regard to case; -1 without one.
    [[nodiscard]] int IndexOf(const QString& chave) const;
    [[nodiscard]] auto begin() const { return m_entradas.begin(); }
    [[nodiscard]] auto end() const { return m_entradas.end(); }

private:
    Chave m_chave;
    std::vector<TDeDadosParaJSON> m_entradas;
};

// The layout of one boleto, of a print request, and the service's own
// registers of assignor, account and covenant (which the program fills
// from nothing: no column names them).
[[nodiscard]] const TListaDeDadosParaJSON& ListaTituloPlugBoleto();
[[nodiscard]] const TListaDeDadosParaJSON& ListaImpressaoPlugBoleto();
[[nodiscard]] const TListaDeDadosParaJSON& ListaCedentePlugBoleto();
[[nodiscard]] const TListaDeDadosParaJSON& ListaContaPlugBoleto();
[[nodiscard]] const TListaDeDadosParaJSON& ListaConvenioPlugBoleto();

// A column's value in the row, as the mapping reads it.
struct TValorColuna {
    enum Tipo { Texto, Inteiro, Flutuante, Data, Outro };
    Tipo tipo = Texto;
    bool nulo = true;
    // The field's text as the program shows it unformatted: a date
    // dd/mm/yyyy, a number with its decimal comma (2,5).
    QString texto;
    // Numbers, and a date's day number.
    double numero = 0;
};

// For each entry of a list, the row's value of its column; nothing when
// the row has no such column (or the entry names none).
using ValoresLinha = std::vector<std::optional<TValorColuna>>;

// The list's members with the row's values, by the member's type:
//   tpString    the text, with each "Á" made "A"; no column: ""
//   tpNumeric   a floating-point column as its text in a string, an
//               integer column as a number; another column: left out
//   tpInteger   a number (a float rounds); no column: 0
//   tpBoolean   a number other than 0, or a text starting with T, t, Y or y
//   tpDate      "dd-mm-yyyy", or null when blank or without column
//   tpDateTime  "dd-mm-yyyyThh:nn:ss.zzz", or null
//   tpMoney     a floating-point column as "1.234,50"; another: left out
// Every other type without column: 0. A text that does not read as the
// number or date its member needs raises EConvertError naming the column.
void EscreveMembros(TEscritaJson& json, const TListaDeDadosParaJSON& lista, const ValoresLinha& valores);

// The eight messages of a boleto from its observation (placeholders
// already replaced): sentence by sentence, trimmed, cut at 70 characters
// and folded to plain ASCII; text after the last "." goes as the next
// message, so nothing the user wrote is lost while a message is left.
[[nodiscard]] QStringList MensagensBoletoPlugBoleto(const QString& observacao);

// One boleto's object: the title list's members, then each non-empty
// message as TituloMensagem01 ... TituloMensagem08.
[[nodiscard]] QString ObjetoBoletoPlugBoleto(const TListaDeDadosParaJSON& lista, const ValoresLinha& valores,
                                             const QStringList& mensagens);
// The same object written as the next value of a writer's.
void EscreveBoletoPlugBoleto(TEscritaJson& json, const TListaDeDadosParaJSON& lista, const ValoresLinha& valores,
                             const QStringList& mensagens);

// A print request: the print list's members, then Boletos, the service's
// ids as an array (an id of digits alone as a number, any other as a string).
[[nodiscard]] QString ObjetoImpressaoPlugBoleto(const TListaDeDadosParaJSON& lista, const ValoresLinha& valores,
                                                const QStringList& ids);

// The discard request: an array of the one id, as a string.
[[nodiscard]] QString ListaDescartePlugBoleto(const QString& id);

}  // namespace zelva::boletos
