// The item editor's distribution page: the item's shares over commitments
// (or ledger accounts), cost objects and equipment, their distributed and
// remaining amounts, and the checks that run as a share is posted.
#include <QAction>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

namespace zelva {

namespace {

// Null, blank text and the number zero all count as no value, so a key column holding 0 is filled
// in again as if it were empty. Q_Objeto_Custo_EmpenhoBeforePost uses this to decide which keys it
// must supply.
bool campoSemValor(const TField& campo)
{
    return campo.IsNull() || campo.AsString().trimmed().isEmpty() || campo.AsInteger() == 0;
}

}  // namespace

void TF_NotasEntradaDetalheItem::instalaDistribuicao()
{
    usaPopupMenu2(DBGrid1);
    // Of the list's menu, the new share and the change open the dialog; the
    // menu serves this page's list only.
    const auto daPagina = [this] { return PageControl1->currentWidget() == TabSheet2 && DBGrid1->isEnabled(); };
    ConnectHandler(Modifica1, &QAction::triggered, this, [this, daPagina] {
        if (daPagina())
            b_modify_obj_custo_empenhoClick();
    });
    ConnectHandler(Adiciona1, &QAction::triggered, this, [this, daPagina] {
        if (daPagina())
            AdicionaObjetoCusto();
    });
}

// Binds both queries to the current item and reopens them. The changing and adding paths call it
// after their dialog returns, so the list, the totals and the state of the modify button follow
// what the dialog stored.
void TF_NotasEntradaDetalheItem::AbreDistribuicao()
{
    TQuery& item = Item();
    const QVariant nota = item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const QVariant material = item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value();
    ReabreQuery(Q_Objeto_Custo_Empenho,
                {{QStringLiteral("material"), material},
                 {QStringLiteral("almoxarifado"), item.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value()},
                 {QStringLiteral("sequencial_nota_entrada"), nota}});
    // The discount is taken from the item row as it stands in the dataset, so the totals can
    // reflect one that is not stored yet. This query is keyed by material and note, without the
    // CODIGO_ALMOXARIFADO that the list also uses.
    ReabreQuery(Q_Total_Custo,
                {{QStringLiteral("valor_desconto"), item.FieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).Value()},
                 {QStringLiteral("material"), material},
                 {QStringLiteral("nota_entrada"), nota}});
    // The heading is reached by position, so a column inserted before the third one would make
    // this caption land on the wrong column.
    DBGrid1->Columns[2].Title.Caption =
        plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
}

void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoAfterOpen(TQuery& DataSet)
{
    DataSet.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    DataSet.SetDisplayFormat(QStringLiteral("QUANTIDADE_COMBUSTIVEL"), QStringLiteral("##,###,##0.00"));
    DataSet.SetDisplayFormat(QStringLiteral("KM_ATUAL"), QStringLiteral("##,###,##0"));
    // The click handler tests this same button, so its state decides for the menu and the double
    // click too whether a share can be changed.
    b_modify_obj_custo_empenho->setEnabled(!DataSet.IsEmpty());
}

void TF_NotasEntradaDetalheItem::Q_Total_CustoAfterOpen(TQuery& DataSet)
{
    DataSet.SetDisplayFormat(QStringLiteral("VALOR_DISTRIBUIDO"), QStringLiteral(",0.00"));
    DataSet.SetDisplayFormat(QStringLiteral("A_DISTRIBUIR"), QStringLiteral(",0.00"));
}

// A new share belongs to the item and starts at what is still to be
// distributed: the item's whole value for its first share.
void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoNewRecord(TQuery& DataSet)
{
    TQuery& item = Item();
    for (const char* coluna : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
        DataSet.FieldByName(QString::fromLatin1(coluna))
            .SetValue(item.FieldByName(QString::fromLatin1(coluna)).Value());
    // Without open totals the share keeps its keys but gets no suggested amount.
    if (!Q_Total_Custo.Active())
        return;
    // Closing and opening runs the totals again with the parameters AbreDistribuicao bound, so
    // shares posted since then are counted. With 1,000.00 to distribute and 600.00 already stored,
    // the new share starts at 400.00.
    Q_Total_Custo.Close();
    Q_Total_Custo.Open();
    if (!Q_Total_Custo.IsEmpty())
        DataSet.FieldByName(QStringLiteral("VALOR"))
            .SetAsCurrency(Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency());
}

// Supplies missing keys first, then checks the account and the cost object, and resolves the
// equipment last. A refusal raised on the way leaves the remaining steps undone and the share
// unposted.
void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoBeforePost(TQuery& DataSet)
{
    TQuery& item = Item();
    const auto campo = [&DataSet](const char* nome) -> TField& {
        return DataSet.FieldByName(QString::fromLatin1(nome));
    };
    // The sequence is drawn only when there is no identifier yet, so posting a change to a stored
    // share keeps its key.
    if (campoSemValor(campo("ID_OBJETO_CUSTO_ITEM_ENTRADA")))
        campo("ID_OBJETO_CUSTO_ITEM_ENTRADA")
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("zelva_mat.sq_objeto_custo_item_entrada")));
    for (const char* coluna : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
        if (campoSemValor(campo(coluna)))
            campo(coluna).SetValue(item.FieldByName(QString::fromLatin1(coluna)).Value());

    TF_NotasEntradaDetalheItemObjetoCustoDetalhe& dialogo = ObjetoCustoDetalhe();
    if (dialogo.plano_contas_unificado == 1) {
        // Q_ContaContabil is read right after this call, which looks up the account for the
        // share's code. Moving the call below that read would test the share against the account
        // of an earlier lookup.
        dialogo.verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        const QVariant conta =
            dialogo.Q_ContaContabil.IsEmpty()
                ? QVariant()
                : dialogo.Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
        // Where the account takes cost objects, an active object tied to that account must be
        // found. A null object or a null account matches nothing in SQL, so the count is 0 and the
        // share is refused.
        if (dialogo.PossuiObjetoCusto() >= 1
            && PegaValorConsulta(
                   QStringLiteral(
                       "SELECT /*PRG#6775*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O,\n"
                       "       ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                       " WHERE O.CODIGO_OBJETO_CUSTO = :objeto AND O.ATIVO = 1\n"
                       "   AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = :conta"),
                   {{QStringLiteral("objeto"), campo("CODIGO_OBJETO_CUSTO").Value()}, {QStringLiteral("conta"), conta}})
                       .toInt()
                   == 0)
            Recusa(
                QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        // Where the dialog reports no cost centre, the object is dropped quietly instead of the
        // share being refused.
        if (dialogo.PossuiCentroCusto() == 0 && !campo("CODIGO_OBJETO_CUSTO").IsNull())
            campo("CODIGO_OBJETO_CUSTO").Clear();
        // The account found must belong to the note's company, or to a company that has it as a
        // branch, and must have no child accounts. An empty code skips this check.
        if (!campo("CODIGO_EMPENHO").AsString().trimmed().isEmpty()
            && PegaValorConsulta(
                   QStringLiteral(
                       "SELECT /*PRG#6775*/ COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G,\n"
                       "       ZELVA_FIS.CONTA_CONTABIL C\n"
                       " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                       "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
                       "   AND C.CONTA = E.CODIGO_EMPENHO AND C.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                       "   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN\n"
                       "        (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
                       ":empresa))\n"
                       "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
                   {{QStringLiteral("empenho"), campo("CODIGO_EMPENHO").Value()},
                    {QStringLiteral("empresa"), nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}})
                       .toInt()
                   == 0)
            Recusa(
                QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                               "configurá-la no cadastro de Plano de Contas! "));
    }
    // This stands outside the account branch because the equipment is resolved with or without the
    // unified chart of accounts.
    if (!campo("CODIGO_BEM").IsNull())
        campo("ID_BEM").SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.BEM"), QStringLiteral("ID_BEM"),
                                                QStringLiteral("CODIGO_BEM"), QString(), campo("CODIGO_BEM").Value()));
}

// Builds the dialog on first use and returns the same one afterwards, so the posting checks and
// the two opening paths share its queries and its flags.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe& TF_NotasEntradaDetalheItem::ObjetoCustoDetalhe()
{
    if (!m_objetoCustoDetalhe) {
        // The dialog binds to the editor that asks for it, as the system's
        // form variable names it.
        TF_NotasEntradaDetalheItem* antes = F_NotasEntradaDetalheItem;
        F_NotasEntradaDetalheItem = this;
        try {
            m_objetoCustoDetalhe =
                ScreenRegistry::instance().build(QStringLiteral("TF_NotasEntradaDetalheItemObjetoCustoDetalhe"));
        } catch (...) {
            // The variable is put back on failure as well as on success; otherwise a build that
            // throws would leave it naming this editor.
            F_NotasEntradaDetalheItem = antes;
            throw;
        }
        F_NotasEntradaDetalheItem = antes;
    }
    // The cast to a reference throws std::bad_cast if the registry built some other type, so
    // callers never get a null dialog.
    return dynamic_cast<TF_NotasEntradaDetalheItemObjetoCustoDetalhe&>(*m_objetoCustoDetalhe);
}

void TF_NotasEntradaDetalheItem::b_modify_obj_custo_empenhoClick()
{
    // The menu and the double click arrive here without passing through the button, so its state
    // and the row count are tested again.
    if (!b_modify_obj_custo_empenho->isEnabled() || Q_Objeto_Custo_Empenho.IsEmpty())
        return;
    ObjetoCustoDetalhe().AlteraRegistro(Q_Objeto_Custo_Empenho);
    AbreDistribuicao();
}

void TF_NotasEntradaDetalheItem::DBGrid1DblClick(QObject*) { b_modify_obj_custo_empenhoClick(); }

void TF_NotasEntradaDetalheItem::AdicionaObjetoCusto()
{
    // A share hangs on a stored item.
    if (Item().State() == dsInsert || !Q_Objeto_Custo_Empenho.Active())
        return;
    ObjetoCustoDetalhe().NovoRegistro(Q_Objeto_Custo_Empenho);
    AbreDistribuicao();
}

}  // namespace zelva
