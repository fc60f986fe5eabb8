#pragma once

#include <functional>

class QWidget;

namespace zelva {

class TQuery;

// The lists hanging on a row of ZELVA_RH.FUNCIONARIO that the employee and
// the outsourced-worker forms share: the allowed companies and the
// dependants. Their dialogs write at once; atualiza brings the form's list
// to the saved key (-1 after a delete, the list read again in every case).
using AtualizaLista = std::function<void(int chave)>;

void AdicionaEmpresaPermitida(QWidget* dono, int codigoFuncionario, const AtualizaLista& atualiza);
void AdicionaDependente(QWidget* dono, int codigoFuncionario, const AtualizaLista& atualiza);
void ModificaDependente(QWidget* dono, int codigoFuncionario, TQuery& lista, const AtualizaLista& atualiza);
// The list's current row, after the question its declaration asks; the
// list read again also when the row stays or the delete fails, so it shows
// what the table holds.
void ExcluiDaLista(TQuery& lista, const AtualizaLista& atualiza);

// The list read again for the row and standing on the key's row, or on
// its last row.
void ReabreLista(TQuery& lista, double codigoFuncionario, const char* chave, int valor);

}  // namespace zelva
