#pragma once

#include <memory>

#include "entities/EntidadeFixture.h"
#include "entities/registry/U_Entidade2_Detalhe.h"

namespace zelva::test {

// The entity detail as the list opens it: for a change of a demo entity
// (by its code) or for a new one, shown.
class DetalheTeste : public EntidadeTeste {
protected:
    using EntidadeTeste::EntidadeTeste;

    int idDe(int codigo)
    {
        return value(QStringLiteral("SELECT ID_ENTIDADE FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = %1").arg(codigo)).toInt();
    }

    TF_Entidade2_Detalhe& abre(int codigo)
    {
        detalhe = std::make_unique<TF_Entidade2_Detalhe>();
        F_Entidade2_Detalhe = detalhe.get();
        detalhe->PreparaDetalhe(idDe(codigo), false);
        detalhe->situacao = QStringLiteral("A");
        detalhe->show();
        return *detalhe;
    }

    TF_Entidade2_Detalhe& novo()
    {
        detalhe = std::make_unique<TF_Entidade2_Detalhe>();
        F_Entidade2_Detalhe = detalhe.get();
        detalhe->PreparaDetalhe(0, true);
        detalhe->situacao = QStringLiteral("N");
        detalhe->show();
        return *detalhe;
    }

    TField& campo(const char* nome) { return detalhe->qryEntidade.FieldByName(QString::fromLatin1(nome)); }
    void poe(const char* nome, const QString& valor) { campo(nome).SetAsString(valor); }

    // A company in Campinas with every field the checks ask for.
    void preencheEmpresa()
    {
        poe("NOME", QStringLiteral("Laticínios Serra Verde Ltda"));
        poe("CPF_CNPJ", QStringLiteral("11.444.777/0001-61"));
        poe("RG_INSCRICAO", QStringLiteral("ISENTO"));
        poe("CEP", QStringLiteral("13010-111"));
        poe("ENDERECO", QStringLiteral("Avenida Francisco Glicério"));
        poe("NUMERO", QStringLiteral("77"));
        poe("BAIRRO", QStringLiteral("Centro"));
        poe("CIDADE", QStringLiteral("Campinas"));
        poe("UF", QStringLiteral("SP"));
    }

    // Starts a change of the loaded entity, as typing does.
    void edita()
    {
        if (detalhe->qryEntidade.State() == dsBrowse)
            detalhe->qryEntidade.Edit();
    }

    // The first column of a select as another session sees it: only what
    // was committed.
    QString committed(const QString& sql)
    {
        auto outra = tdb.login(QStringLiteral("ZELVA"), QString::fromLatin1(TestDatabase::kOwnerPassword));
        return firstValue(*outra, sql);
    }

    void TearDown() override
    {
        detalhe.reset();
        EntidadeTeste::TearDown();
    }

    std::unique_ptr<TF_Entidade2_Detalhe> detalhe;
};

}  // namespace zelva::test
