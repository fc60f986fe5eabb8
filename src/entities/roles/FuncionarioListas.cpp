/*
 * Runs the dialogs that add or change an employee's companies and dependants, and deletes from and
 * rereads the lists that show them. A dialog gets the form's callback before it is prepared and
 * shown, so that it can report what it saved. Changing and deleting act on the row the list stands
 * on and do nothing when the list is empty.
 */
#include "entities/roles/FuncionarioListas.h"

#include "entities/roles/U_Entidade2_Funcionario_Dependente.h"
#include "entities/roles/U_Entidade2_Funcionario_Empresa.h"
#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void AdicionaEmpresaPermitida(QWidget* dono, int codigoFuncionario, const AtualizaLista& atualiza)
{
    TF_Entidade2_Funcionario_Empresa dialogo(dono);
    dialogo.AtualizaLista = atualiza;
    dialogo.PreparaDetalhe(codigoFuncionario, -1, true);
    ShowModal(dialogo);
}

void AdicionaDependente(QWidget* dono, int codigoFuncionario, const AtualizaLista& atualiza)
{
    TF_Entidade2_Funcionario_Dependente dialogo(dono);
    dialogo.AtualizaLista = atualiza;
    dialogo.PreparaDetalhe(codigoFuncionario, -1, true);
    ShowModal(dialogo);
}

void ModificaDependente(QWidget* dono, int codigoFuncionario, TQuery& lista, const AtualizaLista& atualiza)
{
    if (lista.IsEmpty())
        return;
    TF_Entidade2_Funcionario_Dependente dialogo(dono);
    dialogo.AtualizaLista = atualiza;
    dialogo.PreparaDetalheAltera(codigoFuncionario, lista.FieldByName(QStringLiteral("ID_DEPENDENTE")).AsInteger(),
                                 true, -1);
    ShowModal(dialogo);
}

void ExcluiDaLista(TQuery& lista, const AtualizaLista& atualiza)
{
    if (lista.IsEmpty())
        return;
    try {
        lista.Delete();
    } catch (...) {
        // Whatever stopped the delete, the list is refreshed first and the exception then goes on
        // to the caller.
        atualiza(-1);
        throw;
    }
    atualiza(-1);
}

void ReabreLista(TQuery& lista, double codigoFuncionario, const char* chave, int valor)
{
    ReabreQuery(lista, {{QStringLiteral("CODIGO_FUNCIONARIO"), codigoFuncionario}});
    // A key that is not found, such as the -1 handed on after a delete, puts the list on its last
    // row.
    if (!lista.Locate(QString::fromLatin1(chave), {valor}))
        lista.Last();
}

}  // namespace zelva
