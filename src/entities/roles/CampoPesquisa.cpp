/*
 * Ties a code field to its search dialog and to the description shown beside it. LigaCampoPesquisa
 * wires both ways in: leaving the edit runs the exit directly, while the button goes through
 * PesquisaCampo, which writes the chosen code and then runs the same exit. The exit reads the
 * description with DescricaoCampo and then applies the field's own rule.
 */
#include "entities/roles/CampoPesquisa.h"

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"

namespace zelva {

namespace {

bool emEdicao(const TQuery& q) { return q.State() == dsEdit || q.State() == dsInsert; }

}  // namespace

void DescricaoCampo(TQuery& registro, const CampoPesquisa& campo)
{
    if (!emEdicao(registro) || !*campo.tabela)
        return;
    const QString codigo = registro.FieldByName(QString::fromLatin1(campo.coluna)).AsString().trimmed();
    // A code of blanks counts as empty after the trim. Without saidaSempre the old description
    // stays; with it, descricao is null and the column is cleared.
    if (codigo.isEmpty() && !campo.saidaSempre)
        return;
    const QVariant descricao =
        codigo.isEmpty() ? QVariant()
                         : PegaValorCampo(QString::fromLatin1(campo.tabela), QString::fromLatin1(campo.descricao),
                                          QString::fromLatin1(campo.chave), QString(), codigo);
    TField& destino = registro.FieldByName(QString::fromLatin1(campo.destino));
    if (descricao.isNull())
        destino.Clear();
    else
        destino.SetAsString(descricao.toString());
}

void PesquisaCampo(TQuery& registro, const CampoPesquisa& campo, QWidget* edit, const ParametrosPesquisa& parametros,
                   const std::function<void()>& saida)
{
    if (edit && edit->isEnabled() && edit->isVisibleTo(edit->window()))
        edit->setFocus();
    QVariant escolhido =
        EscolheNaPesquisa(QString::fromUtf8(campo.pesquisa), campo.resultado, campo.palavra, parametros);
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    // The search gave a value of colunaEscolhida, but the record keeps chave, so the row holding
    // that value is looked up and its key takes the value's place.
    if (*campo.colunaEscolhida)
        escolhido = PegaValorCampo(QString::fromLatin1(campo.tabela), QString::fromLatin1(campo.chave),
                                   QString::fromLatin1(campo.colunaEscolhida), QString(), escolhido);
    // Edit comes after the choice, so a cancelled search leaves the record's state alone, and
    // before the write, which also lets DescricaoCampo pass its own state test.
    if (!emEdicao(registro))
        registro.Edit();
    registro.FieldByName(QString::fromLatin1(campo.coluna)).SetAsString(escolhido.toString());
    if (campo.pesquisaSemSaida)
        return;
    if (saida)
        saida();
    else
        DescricaoCampo(registro, campo);
}

void LigaCampoPesquisa(TQuery& registro, const CampoPesquisa& campo, TDBEdit* edit, LookupButton* botao,
                       std::function<void()> depois, std::function<ParametrosPesquisa()> parametros)
{
    // registro and campo are captured by reference and must outlive the edit and the button;
    // depois is copied.
    auto saida = [&registro, &campo, depois] {
        DescricaoCampo(registro, campo);
        if (depois)
            depois();
    };
    edit->OnExit = [saida](QObject*) { saida(); };
    // parametros is called at each click, so the binds carry the values of that moment and not
    // those of the wiring.
    ConnectHandler(botao, &QToolButton::clicked, edit, [&registro, &campo, edit, saida, parametros] {
        PesquisaCampo(registro, campo, edit, parametros ? parametros() : ParametrosPesquisa{}, saida);
    });
    botao->OpensFrom(edit);
}

}  // namespace zelva
