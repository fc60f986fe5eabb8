/*
 * Carries a code from a search into a row and looks up the description that goes with it.
 * PesquisaCodigo gives the chosen value, PoeCodigoEscolhido stores it and runs the field's exit
 * step, and PoeDescricaoDoCodigo can serve as that step, writing through PoeDescricao.
 */
#include "entities/registry/ConsultaCodigo.h"

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/database/Query.h"

namespace zelva {

QVariant PesquisaCodigo(const QString& sql, int coluna, const std::vector<std::pair<QString, QVariant>>& valores, bool palavra)
{
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    // The search form is shared, so the previous statement is closed and cleared before the new
    // one; values are bound after the SQL that names them.
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(sql);
    for (const auto& [nome, valor] : valores)
        pesquisa.Query.ParamByName(nome).SetValue(valor);
    pesquisa.ResultField = coluna;
    pesquisa.WordSearch = palavra;
    return pesquisa.Open();
}

void PoeCodigoEscolhido(TQuery& linha, const QString& campo, const QVariant& escolhido, const std::function<void()>& saida)
{
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    if (linha.State() != dsEdit && linha.State() != dsInsert)
        linha.Edit();
    linha.FieldByName(campo).SetValue(escolhido);
    saida();
}

void PoeDescricao(TQuery& linha, const QString& campo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        linha.FieldByName(campo).Clear();
    else
        linha.FieldByName(campo).SetValue(valor);
}

void PoeDescricaoDoCodigo(TQuery& linha, const QString& campo, const QString& destino, const QString& tabela,
                          const QString& descricao, const QString& chave)
{
    // A row merely being browsed is left alone, so that leaving a field starts no edit.
    if (linha.State() != dsEdit && linha.State() != dsInsert)
        return;
    const QString codigo = linha.FieldByName(campo).AsString().trimmed();
    PoeDescricao(linha, destino,
                 codigo.isEmpty() ? QVariant() : PegaValorCampo(tabela, descricao, chave, QString(), codigo));
}

}  // namespace zelva
