#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

class QWidget;

namespace zelva {

class LookupButton;
class TDBEdit;
class TQuery;

// A code edit of a record with its search button and the description shown
// beside it, as the employee, outsourced-worker and dependant forms have
// them: the button searches (F3 in the edit presses it) and writes the
// chosen row's result column into the code, then runs the exit; leaving the
// edit reads the description of the code into its column.
struct CampoPesquisa {
    const char* coluna;
    // The search's SQL, binding :WordSearch when palavra.
    const char* pesquisa;
    int resultado = 2;
    bool palavra = true;
    // Where the description is read: table, column and key column; none
    // when tabela is empty.
    const char* tabela = "";
    const char* descricao = "";
    const char* chave = "";
    const char* destino = "";
    // The exit reads even for an empty code (clearing the description).
    bool saidaSempre = false;
    // The search writes the code and stops: the edit's own check waits for
    // the user to leave it.
    bool pesquisaSemSaida = false;
    // The column of tabela the search's result is, when the field keeps the
    // row's key (chave) instead: the search writes the key of the row
    // holding the chosen value.
    const char* colunaEscolhida = "";
};

using ParametrosPesquisa = std::vector<std::pair<QString, QVariant>>;

// The search of the field: focus on the edit, the dialog, and with a chosen
// row the record in edit with the code written, then the exit unless the
// field says otherwise. Cancel changes nothing.
void PesquisaCampo(TQuery& registro, const CampoPesquisa& campo, QWidget* edit,
                   const ParametrosPesquisa& parametros = {}, const std::function<void()>& saida = {});
// The exit's description: only while the record is in edit or insert, and
// for a filled code unless the field reads always.
void DescricaoCampo(TQuery& registro, const CampoPesquisa& campo);

// The search button and the edit's exit of a field, wired: the exit reads
// the description, then runs depois (a field's own rule). parametros gives
// the search's binds when it opens.
void LigaCampoPesquisa(TQuery& registro, const CampoPesquisa& campo, TDBEdit* edit, LookupButton* botao,
                       std::function<void()> depois = {}, std::function<ParametrosPesquisa()> parametros = {});

}  // namespace zelva
