#pragma once

#include <functional>

#include <QVariant>

#include "platform/core/DateTime.h"

namespace zelva {

class TQuery;

// What the save rules of a receivable title ask of the title editor: its
// company parameters and accounting account, its account check and the
// controls the rules lock or show. Without an editor (a title posted from a
// list no editor serves) the rules take the defaults below.
class EditorTituloReceber {
public:
    virtual ~EditorTituloReceber() = default;

    // The editor is on screen.
    [[nodiscard]] virtual bool Visivel() const = 0;
    // 1: the chart of accounts is unified and the budget item is an account.
    [[nodiscard]] virtual int PlanoContasUnificado() const = 0;
    // The exit of the local-company field, as the editor runs it.
    virtual void DBEdit11Exit() = 0;
    // Reads the company parameters of the editor's company field again and
    // gives OBRIGATORIO_OBJETO_CUSTO.
    [[nodiscard]] virtual int ReabreParametro() = 0;
    // Loads the accounting account of the budget item and applies its
    // cost-object rule.
    virtual void verifica_conta_contabil(const QVariant& codigo_empenho) = 0;
    // The loaded account: its key, its number of cost objects and whether it
    // takes cost centres.
    [[nodiscard]] virtual QVariant CodigoContaContabil() const = 0;
    [[nodiscard]] virtual int PossuiObjetoCusto() const = 0;
    [[nodiscard]] virtual int PossuiCentroCusto() const = 0;
    // The cost-object field as the user left it.
    [[nodiscard]] virtual bool ObjetoCustoVazio() const = 0;
    // The bank-account check of the title (refuses with a silent abort).
    virtual void ValidaContaCorrente() = 0;
    virtual void MostraContaCorrespondente(bool mostra) = 0;
    // The title's bank and account as last saved.
    virtual void LembraConta(const QVariant& banco, const QVariant& conta) = 0;
    // The company field locked (replicated data).
    virtual void TravaEmpresa() = 0;
    // The emission-date edit locked once the emission window passed.
    virtual void TravaDataEmissao() = 0;
    // The origin items that may be chosen (positions of the radio group).
    virtual void HabilitaOrigem(int posicao, bool habilita) = 0;
};

// The rules that run as a receivable title is inserted, put into edit and
// posted through the title list's dataset. They keep the list's state of a
// save: whether a mark change is being posted (vSelecao, which skips them)
// and the supplier advance the title refunds.
class TituloReceberRegras {
public:
    // The list's company (0 for every company) names a new title's company.
    explicit TituloReceberRegras(std::function<int()> empresaEscolhida);

    void SetEditor(EditorTituloReceber* editor) { m_editor = editor; }
    [[nodiscard]] EditorTituloReceber* Editor() const { return m_editor; }

    bool vSelecao = false;
    double id_adiantamento_fornecedor = 0;

    void AfterInsert(TQuery& DataSet);
    void AfterEdit(TQuery& DataSet);
    void BeforePost(TQuery& DataSet);
    void AfterPost(TQuery& DataSet);

    // A new typed title with an emission window: its date may be changed
    // only within it.
    [[nodiscard]] bool habilitarDataEmissao(TQuery& DataSet) const;
    // False, after the warning, for a date outside the window.
    [[nodiscard]] bool ValidaDataEmissao(TQuery& DataSet);
    // "p$dias_emissao_titulo_avulso": how many days back a typed title may
    // be dated; 0 (or no row) switches the window off.
    [[nodiscard]] static int PegaDiasEmissaoAvulso();

private:
    void verificaGrupoEmpenho(TQuery& DataSet);
    void verificaContaContabil(TQuery& DataSet, bool inserindo);
    void verificaAdiantamento(TQuery& DataSet);
    void verificaEntidades(TQuery& DataSet);
    void prorrogaVencimento(TQuery& DataSet);

    std::function<int()> m_empresaEscolhida;
    EditorTituloReceber* m_editor = nullptr;
};

}  // namespace zelva
