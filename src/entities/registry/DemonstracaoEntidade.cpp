/*
 * Loads a demonstration entity by its code into a detail form and leaves that form as the global
 * current one. CodigoEntidadeDemonstracao turns typed text into a code that DetalheDemonstracao
 * can look up.
 */
#include "entities/registry/DemonstracaoEntidade.h"

#include "platform/core/Errors.h"

namespace zelva {

std::unique_ptr<TF_Entidade2_Detalhe> DetalheDemonstracao(int codigo)
{
    TQuery entidade(QStringLiteral("Data_Base"));
    entidade.SQL.Add(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE"));
    entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsInteger(codigo);
    entidade.Open();
    if (entidade.IsEmpty())
        throw Exception(QStringLiteral("A entidade %1 da demonstração não está cadastrada.").arg(codigo));
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>();
    // Set before PreparaDetalhe and FormShow, so both run with the global already on this form.
    // The global does not own it; the returned pointer does.
    F_Entidade2_Detalhe = detalhe.get();
    detalhe->PreparaDetalhe(entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    detalhe->situacao = QStringLiteral("A");
    detalhe->FormShow();
    return detalhe;
}

int CodigoEntidadeDemonstracao(const QString& registro)
{
    if (registro.trimmed().isEmpty())
        return kEntidadeDemonstracao;
    bool numero = false;
    const int codigo = registro.trimmed().toInt(&numero);
    // " 1006 " gives 1006, while "abc" and "0" raise.
    if (!numero || codigo <= 0)
        throw Exception(QStringLiteral("\"%1\" não é o código de uma entidade (um número, por exemplo 1006).").arg(registro));
    return codigo;
}

}  // namespace zelva
