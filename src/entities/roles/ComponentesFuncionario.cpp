#include "entities/roles/ComponentesFuncionario.h"

#include "frame/DatabaseRoutines.h"

namespace zelva {

TField& ComponentesFuncionario::campo(const char* nome)
{
    return qryFuncionario.FieldByName(QString::fromLatin1(nome));
}

double ComponentesFuncionario::CodigoFuncionario()
{
    return qryFuncionario.Active() && !qryFuncionario.IsEmpty() ? campo("CODIGO_FUNCIONARIO").AsFloat() : 0;
}

void ComponentesFuncionario::abreFuncionario(double codigoEmpresa, double codigoRe, double idEntidade)
{
    qryFuncionario.Close();
    qryFuncionario.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_RE")).SetAsFloat(codigoRe);
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    qryFuncionario.Open();
    // The lists of the record it stands on; a new record has none yet, so
    // they are not read again at each change of the record.
    for (TQuery* lista : {&qryFuncEmpresa, &qryFuncDependente})
        ReabreQuery(*lista, {{QStringLiteral("CODIGO_FUNCIONARIO"), CodigoFuncionario()}});
}

}  // namespace zelva
