#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

class QLabel;
class QToolButton;
class QWidget;

namespace zelva {

class TQuery;

// What the companion screens of the payable-title editor share: their
// statements bound by name (never built from a value), their look-ups,
// buttons and labels.
namespace companheiros {

using Parametros = std::vector<std::pair<QString, QVariant>>;

// Opens a statement on "Data_Base" with its parameters bound.
void abre(TQuery& q, const QString& sql, const Parametros& parametros = {});
// Runs a statement (or block) with its parameters bound.
void executa(const QString& sql, const Parametros& parametros = {});
// The first column of the first row, null without rows.
[[nodiscard]] QVariant valor(const QString& sql, const Parametros& parametros = {});
// The count of a "SELECT COUNT(...)" statement.
[[nodiscard]] int contagem(const QString& sql, const Parametros& parametros = {});

// The single-choice look-ups (TF_PesquisaGlobal2, TF_PesquisaGlobal5 and
// TF_PesquisaGlobal), word search on, the statement's parameters bound
// before the dialog wraps the text. Null when nothing was chosen.
[[nodiscard]] QVariant pesquisa2(const QString& sql, const Parametros& parametros, int resultado);
[[nodiscard]] QVariant pesquisa5(const QString& sql, const Parametros& parametros, int resultado);
[[nodiscard]] QVariant pesquisa(const QString& sql, const Parametros& parametros, int resultado);

[[nodiscard]] QToolButton* botao(QWidget* parent, const char* nome, const QString& texto);
// The kit's look-up button, under its name.
[[nodiscard]] QToolButton* botaoPesquisa(QWidget* parent, const char* nome);
[[nodiscard]] QLabel* rotulo(QWidget* parent, const QString& texto, const char* nome = nullptr);

// An edit made editable (white) or read-only (the menu colour).
void editavel(QWidget* edit, bool sim);

// The cost objects the user may charge, as a sub-query ("... IN (" + it + ")").
inline constexpr char kObjetosUsuario[] =
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, ZELVA_RH.FUNCIONARIO FU\n"
    "  WHERE FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER";

// The user as the database names him: trimmed, upper case.
[[nodiscard]] QString usuarioBanco();

}  // namespace companheiros
}  // namespace zelva
