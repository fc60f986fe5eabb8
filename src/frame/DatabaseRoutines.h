#pragma once

#include <memory>
#include <utility>
#include <optional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/core/DateTime.h"
#include "platform/database/Query.h"

namespace zelva {

// The common look-ups of the screens. Each runs one statement on a query of
// its own on the alias "Data_Base" and frees it before returning (the
// settings and the server's day on one the database keeps); database
// errors reach the caller unchanged unless told otherwise. Null is an
// invalid QVariant.

class TDatabase;

// The connection of the alias "Data_Base", for units that run their own
// statements and transactions on it; an error when it is not open.
[[nodiscard]] TDatabase& BaseDeDados();

// One column of a look-up's row, as PegaValoresRegistro hands it over: the
// column's name and type and its value as text (empty for null).
struct TParamValue {
    QString Name;
    TFieldType DataType = TFieldType::Unknown;
    QString AsString;
};

// The columns of one row, in the statement's order.
class TParamList {
public:
    void Add(TParamValue value) { m_params.push_back(std::move(value)); }
    [[nodiscard]] int Count() const { return int(m_params.size()); }
    [[nodiscard]] const TParamValue& operator[](int i) const { return m_params.at(std::size_t(i)); }
    // Matched without regard to case; nullptr when absent.
    [[nodiscard]] const TParamValue* FindParam(const QString& name) const;
    // Raises when absent.
    [[nodiscard]] const TParamValue& ParamByName(const QString& name) const;

private:
    std::vector<TParamValue> m_params;
};

// Look-ups by key. The statement is "SELECT <column> FROM <table> WHERE
// <key column> = :1", plus the line "AND (<condition>)" when a condition is
// given. Table (or table list), column (or list, or *) and key column must
// be names (SqlText's checks) and the key is always bound; the condition is
// SQL text pasted as it is, so it must be written by the calling code and
// never built from what a user typed or a file brought.
//
// PegaValorCampo binds the key as text and gives the first column of the
// first row, or Null when no row is there.
[[nodiscard]] QVariant PegaValorCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                                      const QString& Condicao, const QVariant& ValorChave);
// Binds the key with its own type and gives every column of the first row,
// or nothing when no row is there.
[[nodiscard]] std::optional<TParamList> PegaValoresRegistro(const QString& Tabela, const QString& Campo,
                                                            const QString& CampoChave, const QString& Condicao,
                                                            const QVariant& ValorChave);

// A statement of the calling code's own: the first column of its first
// row, or Null when no row is there; each parameter bound by name with the
// type of its value.
[[nodiscard]] QVariant PegaValorConsulta(const QString& Sql,
                                         const std::vector<std::pair<QString, QVariant>>& Parametros = {});
// The same on a query the caller keeps with its statement: a look-up run
// on every show is prepared once.
[[nodiscard]] QVariant PegaValorConsulta(TQuery& Consulta,
                                         const std::vector<std::pair<QString, QVariant>>& Parametros = {});

// Configuration and company.
// A column (a checked name) of the one configuration row; Null without a row.
// Read anew on every call (a user may change a setting at any moment) on a
// query the database keeps prepared, as PegaDataServidor's.
[[nodiscard]] QVariant PegaConfiguracao(const QString& Campo);
[[nodiscard]] int PegaEmpresa();
// "<Todas>" for a code of 0 or less, without asking the database.
[[nodiscard]] QString PegaNomeEmpresa(double CodigoEmpresa);
// The current company's logo; nothing when there is none or anything fails.
[[nodiscard]] std::optional<QImage> PegaLogotipoEmpresa();
[[nodiscard]] QString PegaRamoAtividadeEmpresa(double CodigoEmpresa);
[[nodiscard]] QString PegaNomeParametro();
[[nodiscard]] double PegaLayoutExportacaoAtivo(double IdLayoutExp);
[[nodiscard]] int PegaEntidadeAtiva(double IdEntidade);

// Session facts.
[[nodiscard]] QString PegaUsuario();
[[nodiscard]] int PegaCodigoUsuario();
[[nodiscard]] TDateTime PegaDataServidor();
[[nodiscard]] bool VerificaRoleUsuario(const QString& Role);
// The remote-desktop client's name ("ClientName") when it is a real one,
// else this computer's name (at most 15 characters); upper case.
[[nodiscard]] QString PegaNomeEstacao();
[[nodiscard]] QString NomeComputador();

// Sequences and messages.
// The sequence name (trimmed) must be a checked name. A missing sequence
// raises "Sequence <name> não existe!"; other failures keep their own text.
[[nodiscard]] double PegaProximoSequencial(const QString& NomeSequence);
// The text the database gives the user for an error text, or the text itself.
[[nodiscard]] QString PegaMensagemErro(const QString& Mensagem);
// "Janeiro" to "Dezembro"; empty text outside 1 to 12 (the month table of
// PegaMesExtenso, which the common unit offers under this name too).
[[nodiscard]] QString PegaNomeMes(int Mes);

// Query helpers.
// A new query on "data_base" with the text, opened; the caller's variable
// owns it.
TQuery& CriaQuery(std::unique_ptr<TQuery>& Query, const QString& Texto);
// Closes every open query that belongs to the form.
void FechaQueries(const QObject* Form);
// Closes the query, binds the named values and opens it again; its grids
// and controls hear it once (TQuery::Reopen).
void ReabreQuery(TQuery& Query, const std::vector<std::pair<QString, QVariant>>& Valores);
// The first row of a statement the calling code wrote, its values bound by
// name: every column in order, or nothing without a row.
// (PegaValorConsulta gives its first column.)
[[nodiscard]] std::vector<QVariant> PegaLinhaConsulta(const QString& Sql,
                                                      const std::vector<std::pair<QString, QVariant>>& Valores);
// The field holds nothing: null, or only blanks.
[[nodiscard]] bool CampoVazio(const TField& Campo);
// The second value when the first converts to true (Null is false), else the third.
[[nodiscard]] QVariant Iif(const QVariant& Condicao, const QVariant& Verdadeiro, const QVariant& Falso);

}  // namespace zelva
