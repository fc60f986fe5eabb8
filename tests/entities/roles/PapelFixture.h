#pragma once

#include <memory>

#include <QApplication>
#include <QStringList>

#include "entities/registry/DetalheFixture.h"
#include "frame/search/C_PesquisaGlobal2.h"

namespace zelva::test {

// A role form made for a demo entity (by its code) open in its detail, as
// the detail makes it; the form goes before the detail.
template <class Form>
class PapelTeste : public DetalheTeste {
protected:
    Form& criaPapel(int codigo)
    {
        form.reset();
        abre(codigo);
        form = std::make_unique<Form>();
        return *form;
    }
    // The columns of the role's row of the entity, as the table holds them.
    QString gravado(const char* tabela, int codigo, const char* colunas)
    {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE ID_ENTIDADE = %3")
                         .arg(QString::fromLatin1(colunas), QString::fromLatin1(tabela))
                         .arg(idDe(codigo)));
    }
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<Form> form;
};

// A role form whose look-ups go through the global search, shown as the
// detail shows it.
template <class Form>
class PapelComPesquisaTeste : public PapelTeste<Form> {
protected:
    void SetUp() override { F_PesquisaGlobal2 = &pesquisa; }
    void TearDown() override
    {
        this->form.reset();
        F_PesquisaGlobal2 = nullptr;
        PapelTeste<Form>::TearDown();
    }
    Form& mostraPapel(int codigo)
    {
        Form& f = this->criaPapel(codigo);
        f.show();
        QApplication::processEvents();
        return f;
    }
    TF_PesquisaGlobal2 pesquisa;
};

// A form on the entity's row of ZELVA_RH.FUNCIONARIO (the employee's or the
// outsourced worker's), shown through its FormShow unless told not to.
template <class Form>
class FormFuncionarioTeste : public PapelTeste<Form> {
protected:
    Form& funcionarioDe(int codigo, bool mostra)
    {
        Form& f = this->criaPapel(codigo);
        if (mostra)
            f.FormShow();
        return f;
    }
    TField& campo(const char* nome) { return this->form->qryFuncionario.FieldByName(QString::fromLatin1(nome)); }
    void edita()
    {
        if (this->form->qryFuncionario.State() == dsBrowse)
            this->form->qryFuncionario.Edit();
    }
    QStringList lista(TQuery& q, const char* nome)
    {
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(QString::fromUtf8(nome)).AsString();
        return valores;
    }
};

}  // namespace zelva::test
