#include "entities/registry/DemonstracaoEntidade.h"

#include "platform/core/Errors.h"

namespace zelva {

std::unique_ptr<TF_Entidade2_Detalhe> DetalheDemonstracao()
{
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>();
    F_Entidade2_Detalhe = detalhe.get();
    TQuery entidade(QStringLiteral("Data_Base"));
    entidade.SQL.Add(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 1001"));
    entidade.Open();
    if (entidade.IsEmpty())
        throw Exception(QStringLiteral("A entidade 1001 da demonstração não está cadastrada."));
    detalhe->PreparaDetalhe(entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    detalhe->situacao = QStringLiteral("A");
    detalhe->FormShow();
    return detalhe;
}

}  // namespace zelva
