/*
 * Small helpers for running SQL with named values, opening the search dialogs and creating the
 * editor's buttons and labels. The query functions and the searches share one sequence: set the
 * statement text, bind the values through liga, then open or execute. The one-shot functions
 * create their own query on "Data_Base", while abre works on a query the caller owns.
 */
#include "payables/CompanheirosApoio.h"

#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/LookupButton.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControl.h"

namespace zelva::companheiros {

namespace {

// Binds the values of the names the statement has: a shared list of values
// serves statements that use only some of them.
void liga(TQuery& q, const Parametros& parametros)
{
    // A name the statement lacks is skipped without an error, so a misspelt name leaves its
    // parameter unbound.
    for (const auto& [nome, v] : parametros)
        if (TParam* p = q.FindParam(nome))
            p->SetValue(v);
}

}  // namespace

void abre(TQuery& q, const QString& sql, const Parametros& parametros)
{
    // The query may still be open from an earlier use, so it is closed before its text changes.
    // Binding must follow SetText, because the parameters are looked up in the new statement.
    q.Close();
    q.SQL.SetText(sql);
    liga(q, parametros);
    q.Open();
}

void executa(const QString& sql, const Parametros& parametros)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(sql);
    liga(q, parametros);
    q.ExecSQL();
}

QVariant valor(const QString& sql, const Parametros& parametros)
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, sql, parametros);
    // No row and a null first field both give an invalid QVariant, so callers cannot tell them
    // apart.
    return q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
}

// An empty or null result counts as 0, since an invalid QVariant converts to 0.
int contagem(const QString& sql, const Parametros& parametros) { return valor(sql, parametros).toInt(); }

QVariant pesquisa2(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal2 dialogo;
    // The text is set here, ahead of Open, so that the dialog's query has parameters for liga to
    // find.
    dialogo.Query.SQL.SetText(sql);
    liga(dialogo.Query, parametros);
    return dialogo.Open(sql, resultado, 1, 1, pgWordSearch);
}

QVariant pesquisa5(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal5 dialogo;
    dialogo.Query.SQL.SetText(sql);
    liga(dialogo.Query, parametros);
    return dialogo.Open(sql, resultado, 1, 1, pgWordSearch);
}

QVariant pesquisa(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal dialogo;
    dialogo.Query.SQL.SetText(sql);
    liga(dialogo.Query, parametros);
    dialogo.ResultField = resultado;
    dialogo.WordSearch = true;
    return dialogo.Open();
}

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    // The Qt parent owns and deletes the button; the object name lets it be found by name later.
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QToolButton* botaoPesquisa(QWidget* parent, const char* nome)
{
    auto* b = new LookupButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel* rotulo(QWidget* parent, const QString& texto, const char* nome)
{
    auto* l = new QLabel(texto, parent);
    // Without a name the label keeps Qt's empty object name.
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

void editavel(QWidget* edit, bool sim) { HabilitaEdicaoControle(edit, sim ? 1 : 0); }

QString usuarioBanco() { return PegaUsuario().trimmed().toUpper(); }

}  // namespace zelva::companheiros
