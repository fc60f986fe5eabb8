#pragma once

#include <QStringList>

#include <memory>

#include "payables/SessaoPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/database/Query.h"

namespace zelva::test {

// The title editor's companions on the demo titles: the list opened on
// one title, in edit, the editor's datasets read as its show reads them.
// The script runs as the database's owner, before the session.
class SessaoCompanheiros : public SessaoPagar {
protected:
    explicit SessaoCompanheiros(const QString& script = QString()) : SessaoPagar(script) {}

    void SetUp() override
    {
        SessaoPagar::SetUp();
        lista = std::make_unique<TF_Titulo_Pagar>();
        lista->show();
    }
    void TearDown() override
    {
        lista.reset();
        SessaoPagar::TearDown();
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;

    TF_Titulo_Pagar_Detalhe& editor() { return *lista->F_Titulo_Pagar_Detalhe; }
    TQuery& titulo() { return lista->Q_TituloPagar; }
    TField& campo(const char* nome) { return lista->Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); }

    // The list on the title alone, the title in edit, the editor shown on it.
    void abreTitulo(int chave, bool edita = true)
    {
        TQuery& t = titulo();
        t.Close();
        t.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        t.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            t.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        t.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
        t.Open();
        ASSERT_FALSE(t.IsEmpty());
        editor().AtivaOuDesativa = edita;
        if (edita)
            t.Edit();
        editor().FormShow();
    }

    // The rows of a statement, each row's columns joined by '|'.
    QStringList linhas(const QString& sql)
    {
        TQuery q(database);
        q.SQL.SetText(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList valores;
            for (int i = 0; i < q.FieldCount(); ++i)
                valores.append(q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            out.append(valores.join(QLatin1Char('|')));
        }
        return out;
    }
    int contagem(const QString& sql) { return linhas(sql).value(0).toInt(); }
    void executa(const QString& sql)
    {
        TQuery q(database);
        q.SQL.SetText(sql);
        q.ExecSQL();
    }
};

}  // namespace zelva::test
