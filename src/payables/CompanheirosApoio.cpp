#include "payables/CompanheirosApoio.h"

#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControl.h"

namespace zelva::companheiros {

void abre(TQuery& q, const QString& sql, const Parametros& parametros)
{
    q.Close();
    q.SQL.SetText(sql);
    for (const auto& [nome, v] : parametros)
        q.ParamByName(nome).SetValue(v);
    q.Open();
}

void executa(const QString& sql, const Parametros& parametros)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(sql);
    for (const auto& [nome, v] : parametros)
        q.ParamByName(nome).SetValue(v);
    q.ExecSQL();
}

QVariant valor(const QString& sql, const Parametros& parametros) { return PegaValorConsulta(sql, parametros); }

int contagem(const QString& sql, const Parametros& parametros) { return valor(sql, parametros).toInt(); }

QVariant pesquisa2(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal2 dialogo;
    dialogo.Query.SQL.SetText(sql);
    for (const auto& [nome, v] : parametros)
        dialogo.Query.ParamByName(nome).SetValue(v);
    return dialogo.Open(sql, resultado, 1, 1, pgWordSearch);
}

QVariant pesquisa5(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal5 dialogo;
    dialogo.Query.SQL.SetText(sql);
    for (const auto& [nome, v] : parametros)
        dialogo.Query.ParamByName(nome).SetValue(v);
    return dialogo.Open(sql, resultado, 1, 1, pgWordSearch);
}

QVariant pesquisa(const QString& sql, const Parametros& parametros, int resultado)
{
    TF_PesquisaGlobal dialogo;
    dialogo.Query.SQL.SetText(sql);
    for (const auto& [nome, v] : parametros)
        dialogo.Query.ParamByName(nome).SetValue(v);
    dialogo.ResultField = resultado;
    dialogo.WordSearch = true;
    return dialogo.Open();
}

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QToolButton* botaoPesquisa(QWidget* parent, const char* nome)
{
    QToolButton* b = botao(parent, nome, QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisa (F3)"));
    return b;
}

QLabel* rotulo(QWidget* parent, const QString& texto, const char* nome)
{
    auto* l = new QLabel(texto, parent);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    return l;
}

void editavel(QWidget* edit, bool sim) { HabilitaEdicaoControle(edit, sim ? 1 : 0); }

QString usuarioBanco() { return PegaUsuario().trimmed().toUpper(); }

}  // namespace zelva::companheiros
