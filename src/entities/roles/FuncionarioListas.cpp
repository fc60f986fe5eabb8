#include "entities/roles/FuncionarioListas.h"

#include "entities/roles/U_Entidade2_Funcionario_Dependente.h"
#include "entities/roles/U_Entidade2_Funcionario_Empresa.h"
#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

// The row deleted after the question; the list read again also when the
// delete fails, so it shows what the table holds.
void excluiComPergunta(TQuery& lista, const char* nome, const QString& sql,
                       const std::vector<std::pair<const char*, const char*>>& chaves, const AtualizaLista& atualiza)
{
    if (lista.IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?")
                       .arg(lista.FieldByName(QString::fromLatin1(nome)).AsString().trimmed()),
                   QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION)
        == mrYes) {
        TQuery exclui(QStringLiteral("Data_Base"));
        exclui.SQL.Add(sql);
        for (const auto& [parametro, coluna] : chaves)
            exclui.ParamByName(QString::fromLatin1(parametro))
                .SetValue(lista.FieldByName(QString::fromLatin1(coluna)).Value());
        try {
            exclui.ExecSQL();
        } catch (...) {
            atualiza(-1);
            throw;
        }
    }
    atualiza(-1);
}

}  // namespace

void AdicionaEmpresaPermitida(QWidget* dono, int codigoFuncionario, const AtualizaLista& atualiza)
{
    TF_Entidade2_Funcionario_Empresa dialogo(dono);
    dialogo.AtualizaLista = atualiza;
    dialogo.PreparaDetalhe(codigoFuncionario, -1, true);
    ShowModal(dialogo);
}

void ExcluiEmpresaPermitida(TQuery& lista, const AtualizaLista& atualiza)
{
    excluiComPergunta(lista, "RAZAO_SOCIAL",
                      QStringLiteral("DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_EMPRESA"
                                     " WHERE CODIGO_FUNCIONARIO = :FUNCIONARIO AND CODIGO_EMPRESA = :EMPRESA"),
                      {{"FUNCIONARIO", "CODIGO_FUNCIONARIO"}, {"EMPRESA", "CODIGO_EMPRESA"}}, atualiza);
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

void ExcluiDependente(TQuery& lista, const AtualizaLista& atualiza)
{
    excluiComPergunta(lista, "NOME",
                      QStringLiteral("DELETE /*PRG #4375*/ FROM ZELVA_RH.DEPENDENTE"
                                     " WHERE CODIGO_FUNCIONARIO = :FUNCIONARIO AND ID_DEPENDENTE = :DEPENDENTE"),
                      {{"FUNCIONARIO", "CODIGO_FUNCIONARIO"}, {"DEPENDENTE", "ID_DEPENDENTE"}}, atualiza);
}

void ReabreLista(TQuery& lista, double codigoFuncionario, const char* chave, int valor)
{
    ReabreQuery(lista, {{QStringLiteral("CODIGO_FUNCIONARIO"), codigoFuncionario}});
    if (!lista.Locate(QString::fromLatin1(chave), {valor}))
        lista.Last();
}

}  // namespace zelva
