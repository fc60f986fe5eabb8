// The item editor's lots page: the lots of a material kept by lot and
// validity, generated from the note's purchase orders the first time the
// page opens for an item without lots, completed in the grid and written
// one by one as they are posted, outside the item's save.
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"

namespace zelva {
namespace {

// The converted total of the item's lots with the one being posted at its
// new product and quantity in place of what is stored of it.
const char* const kTotalComLote =
    "SELECT /*PRG#6775*/ NVL(SUM(QUANTIDADE), 0)\n"
    "       + NVL(ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(:SEQUENCIAL_PRODUTO, :QUANTIDADE), 0)\n"
    "       QUANTIDADE FROM (\n"
    "SELECT ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE)\n"
    "       QUANTIDADE\n"
    "  FROM ZELVA_MAT.LOTE_VALIDADE LV\n"
    " WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND LV.ID_LOTE_VALIDADE <> :ID_LOTE_VALIDADE\n"
    "UNION ALL\n"
    "SELECT ZELVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE)\n"
    "  FROM ZELVA_MAT.LOTE_VALIDADE LV, ZELVA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT\n"
    " WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE)";

// A number read as the database gives it; null as 0.
Decimal quantidadeDoLote(const QVariant& valor)
{
    // Null is tested first so that an empty result counts as zero in the comparison with the
    // note's quantity.
    if (valor.isNull())
        return Decimal();
    // Integer results go into Decimal without passing through a double; any other type is read as
    // a double, so 12 arrives exact and 12.5 takes the last path.
    if (valor.typeId() == QMetaType::LongLong || valor.typeId() == QMetaType::Int)
        return Decimal::fromInteger(valor.toLongLong());
    return Decimal::fromDouble(valor.toDouble());
}

// Blank text counts as missing, so a factory lot number typed as three spaces is refused just like
// a null one. A quantity of zero is a separate check, made in Q_LoteValidadeBeforePost.
bool loteSemValor(const TField& coluna) { return coluna.IsNull() || coluna.AsString().trimmed().isEmpty(); }

}  // namespace

// Decides whether opening the page may generate lots. All the conditions must hold together: the
// material is flagged "S", the note is not a transfer, and its SITUACAO is neither "C" nor "R".
bool TF_NotasEntradaDetalheItem::usaLotes() const
{
    TQuery& n = nota();
    const QString situacao = n.FieldByName(QStringLiteral("SITUACAO")).AsString();
    return campo("UTILIZA_LOTE_VALIDADE").AsString() == QLatin1String("S")
           && n.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() == 0 && situacao != QLatin1String("C")
           && situacao != QLatin1String("R");
}

// Reads ORIGEM, not SITUACAO: the "R" tested here is unrelated to the "R" that usaLotes rejects.
// The update statement, the read-only columns, the buttons and the total check all depend on this
// answer, so they must keep using the same test.
bool TF_NotasEntradaDetalheItem::notaRecebida() const
{
    return nota().FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("R");
}

void TF_NotasEntradaDetalheItem::LigaLotes()
{
    // The FindByField results below are used without a null test, so the grid must already have
    // these columns when this runs.
    DBGrid2->SetEditsByRow(true);
    // These columns are filled by code, the key from a sequence and the others from the product
    // row, so the user cannot type in them.
    for (const char* coluna : {"ID_LOTE_VALIDADE", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        DBGrid2->Columns.FindByField(QString::fromLatin1(coluna))->ReadOnly = true;
    DBGrid2->OnColExit = [this](TGridViewColumn& coluna) { DBGrid2ColExit(coluna); };
    Q_TotalLote.SetDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral("###,###,##0.000"));
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, &TF_NotasEntradaDetalheItem::PageControl1Change);
}

// A note received from outside (ORIGEM "R") keeps its lots as they came:
// only the validity date is stored, so the grid takes no other column.
void TF_NotasEntradaDetalheItem::MostraLotes(bool visivel)
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabLoteValidade), visivel);
    const bool recebida = notaRecebida();
    // The statement is chosen again on each call because the same editor can show notes of either
    // kind. It finds the row by the old key value, and it must agree with the read-only columns
    // set below: a column left editable but absent from the statement would lose what was typed.
    Upd_LoteValidade.ModifySQL.SetText(
        recebida ? QStringLiteral("update /*PRG# 6775*/ ZELVA_MAT.LOTE_VALIDADE\n"
                                  "   set DATA_VALIDADE = :DATA_VALIDADE\n"
                                  " where ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE")
                 : QStringLiteral("update /*PRG# 6775*/ ZELVA_MAT.LOTE_VALIDADE\n"
                                  "   set SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
                                  "       DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,\n"
                                  "       DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA\n"
                                  " where ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE"));
    for (const char* coluna : {"QUANTIDADE", "NUMERO_LOTE_FABRICA", "DOCUMENTO", "REFERENCIA"})
        DBGrid2->Columns.FindByField(QString::fromLatin1(coluna))->ReadOnly = recebida;
    // The queries are reopened before the buttons are set, because the button states below depend
    // on whether the lots query is open and has rows.
    if (visivel) {
        const QVariant chave = campo("SEQUENCIAL_ITEM_ENTRADA").Value();
        ReabreQuery(Q_LoteValidade, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
        ReabreQuery(Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
    }
    // On a note that was not received, an item without lots gets only the add button; once there
    // are lots all three are enabled. On a received note all three stay disabled.
    for (QPushButton* botao : {b_ModificaLote, b_AdicionaLote, b_ExcluiLote})
        botao->setEnabled(!recebida
                          && (botao == b_AdicionaLote || (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty())));
}

void TF_NotasEntradaDetalheItem::PageControl1Change()
{
    if (PageControl1->currentWidget() != TabLoteValidade)
        return;
    // The tab can be reached for an item that does not use lots; generation is then skipped, but
    // the family setting below is still read.
    if (usaLotes()) {
        DBGrid2->setEnabled(true);
        const QVariant chave = campo("SEQUENCIAL_ITEM_ENTRADA").Value();
        ReabreQuery(Q_LoteValidade, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
        // Only an empty result triggers generation, so returning to the tab later does not
        // generate a second set over the lots already there.
        if (Q_LoteValidade.IsEmpty()) {
            TQuery gera;
            gera.SQL.Add(QStringLiteral("BEGIN"));
            gera.SQL.Add(
                QStringLiteral(" zelva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);"));
            // The block commits by itself, so the generated lots remain even if the item editor is
            // then cancelled.
            gera.SQL.Add(QStringLiteral("COMMIT;"));
            gera.SQL.Add(QStringLiteral("END;"));
            gera.ParamByName(QStringLiteral("sequencial_item")).SetValue(chave);
            gera.ParamByName(QStringLiteral("codigo_material")).SetValue(campo("CODIGO_MATERIAL").Value());
            gera.ExecSQL();
            // The procedure writes straight to the database, so both queries must be read again to
            // show its rows. It may produce none, which is why focus moves to the grid only after
            // a second test for emptiness.
            ReabreQuery(Q_LoteValidade, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
            ReabreQuery(Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
            if (!Q_LoteValidade.IsEmpty()) {
                DBGrid2->setFocus();
                DBGrid2->SetSelectedIndex(0);
            }
        }
    }
    // The value does more than show two columns: DBGrid2ColExit uses it to know which column ends
    // a row. It is read at each visit because the material decides it.
    LoteValidadeCompra = PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(F.LOTE_VALIDADE_COMPRA, 0)\n"
                                                          "  FROM ZELVA_MAT.MATERIAL M, ZELVA_MAT.FAMILIA F\n"
                                                          " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                                                          "   AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
                                           {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}})
                             .toInt();
    for (const char* coluna : {"DOCUMENTO", "REFERENCIA"})
        DBGrid2->Columns.FindByField(QString::fromLatin1(coluna))->Visible = LoteValidadeCompra == 1;
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterOpen(TQuery& DataSet)
{
    const bool linhas = !DataSet.IsEmpty() && !notaRecebida();
    b_ModificaLote->setEnabled(linhas);
    b_ExcluiLote->setEnabled(linhas);
}

void TF_NotasEntradaDetalheItem::b_ModificaLoteClick()
{
    // With ClickAdiciona true, Q_LoteValidadeBeforePost would skip the quantity, validity, lot
    // number and total checks. It is cleared here so that an edited lot goes through them.
    ClickAdiciona = false;
    Q_LoteValidade.Edit();
}

// A new lot of the material's product, typed in the grid from its quantity
// on: the item's generated lots may fall short of what was delivered.
void TF_NotasEntradaDetalheItem::b_AdicionaLoteClick()
{
    if (!Q_LoteValidade.Active())
        return;
    // The product with the lowest SEQUENCIAL_PRODUTO is taken when the material has several. The
    // outer join keeps a product without a unit of measure, whose unit description is then null.
    const std::vector<QVariant> produto = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO\n"
                       "  FROM ZELVA_VEN.PRODUTO P, ZELVA_MAT.UNIDADE_MEDIDA U\n"
                       " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND U.CODIGO_UNIDADE_MEDIDA(+) = P.UNIDADE_MEDIDA\n"
                       " ORDER BY P.SEQUENCIAL_PRODUTO"),
        {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL").Value()}});
    // The code below indexes four values of the row, so it relies on Recusa not returning when the
    // row is empty.
    if (produto.empty())
        Recusa(QStringLiteral("Material sem produto cadastrado: o lote não pode ser incluído!"));
    // A row still being edited is posted first, with its own checks and write; if it is refused,
    // no new lot is started.
    if (Q_LoteValidade.Editing())
        Q_LoteValidade.Post();
    ClickAdiciona = false;
    Q_LoteValidade.Append();
    // The key must be set before the post, not left to the insert: the total query excludes the
    // current lot by comparing keys, and in SQL a comparison with a null key is true for no row,
    // which would leave the item's stored lots out of the sum.
    Q_LoteValidade.FieldByName(QStringLiteral("ID_LOTE_VALIDADE"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_LOTE_VALIDADE")));
    Q_LoteValidade.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
        .SetValue(campo("SEQUENCIAL_ITEM_ENTRADA").Value());
    // The order must match the columns of the SELECT above, because values are copied by position.
    const char* const colunas[] = {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"};
    for (std::size_t i = 0; i < std::size(colunas); ++i)
        Q_LoteValidade.FieldByName(QString::fromLatin1(colunas[i])).SetValue(produto[i]);
    DBGrid2->setFocus();
    vaiParaColunaLote("QUANTIDADE");
}

// A lot the purchase order registered goes back to the order, untied from
// the item, so that the item it belongs to can take it; any other is
// deleted.
void TF_NotasEntradaDetalheItem::b_ExcluiLoteClick()
{
    if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty())
        return;
    // A lot not yet posted exists only in the dataset, so cancelling it is enough and no
    // confirmation is asked.
    if (Q_LoteValidade.State() == dsInsert) {
        Q_LoteValidade.Cancel();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Pending edits are dropped before deleting, so that they are not posted and checked on a row
    // about to go.
    if (Q_LoteValidade.Editing())
        Q_LoteValidade.Cancel();
    const QVariant lote = Q_LoteValidade.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).Value();
    // A null ID_ITEM_COMPRA marks a lot that did not come from a purchase order, and its row is
    // deleted. Otherwise only the link to the item is cleared and the row keeps its other values.
    if (Q_LoteValidade.FieldByName(QStringLiteral("ID_ITEM_COMPRA")).IsNull()) {
        gravaLotes([this] { Q_LoteValidade.Delete(); });
    } else {
        TQuery solta;
        solta.SQL.Add(
            QStringLiteral("UPDATE /*PRG#6775*/ ZELVA_MAT.LOTE_VALIDADE SET SEQUENCIAL_ITEM_ENTRADA = NULL\n"
                           " WHERE ID_LOTE_VALIDADE = :ID_LOTE_VALIDADE"));
        solta.ParamByName(QStringLiteral("ID_LOTE_VALIDADE")).SetValue(lote);
        solta.ExecSQL();
    }
    // The untying UPDATE bypasses the dataset, so the list and the total are both read again.
    const QVariant chave = campo("SEQUENCIAL_ITEM_ENTRADA").Value();
    ReabreQuery(Q_LoteValidade, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
    ReabreQuery(Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave}});
}

void TF_NotasEntradaDetalheItem::vaiParaColunaLote(const char* nome)
{
    if (TColumn* coluna = DBGrid2->Columns.FindByField(QString::fromLatin1(nome)))
        DBGrid2->SetSelectedIndex(coluna->Index());
}

void TF_NotasEntradaDetalheItem::DBGrid2ColExit(TGridViewColumn& Column)
{
    // The checks before a post move the grid to the column they name: that
    // move leaves no column of the user's.
    if (m_conferindoLote)
        return;
    TQuery& lotes = Q_LoteValidade;
    if (!lotes.Active() || lotes.IsEmpty())
        Abort();
    const QString coluna = Column.BoundFieldName();
    // The last visible column to fill depends on the family: REFERENCIA when LoteValidadeCompra is
    // 1, otherwise NUMERO_LOTE_FABRICA. Leaving it ends the row.
    const QLatin1String ultima(LoteValidadeCompra == 1 ? "REFERENCIA" : "NUMERO_LOTE_FABRICA");
    if (coluna.compare(ultima, Qt::CaseInsensitive) == 0) {
        if (loteSemValor(lotes.FieldByName(QStringLiteral("CODIGO_PRODUTO")))) {
            if (lotes.State() == dsInsert)
                lotes.Cancel();
            Abort();
        }
        // A refused post leaves by exception, so the return to the first column below does not
        // undo the move to the column at fault.
        if (lotes.Editing())
            lotes.Post();
        DBGrid2->SetSelectedIndex(0);
        return;
    }
    const bool quantidadeOuValidade = coluna.compare(QLatin1String("QUANTIDADE"), Qt::CaseInsensitive) == 0
                                      || coluna.compare(QLatin1String("DATA_VALIDADE"), Qt::CaseInsensitive) == 0;
    // Covers filling the columns out of order. With quantity 10 and a factory lot number already
    // present, leaving DATA_VALIDADE after typing a date posts the row; with the lot number still
    // blank, nothing is posted until the last column.
    if (quantidadeOuValidade && lotes.Editing() && !loteSemValor(lotes.FieldByName(QStringLiteral("DATA_VALIDADE")))
        && !loteSemValor(lotes.FieldByName(QStringLiteral("QUANTIDADE")))
        && !loteSemValor(lotes.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA"))))
        lotes.Post();
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeBeforePost(TQuery& DataSet)
{
    m_conferindoLote = true;
    // The guard clears the flag on every exit, including a refusal by exception. Were it left set,
    // DBGrid2ColExit would return at once from then on and rows would stop being posted from the
    // grid.
    const auto fim = qScopeGuard([this] { m_conferindoLote = false; });
    const auto recusa = [this](const QString& texto, const char* coluna) {
        if (coluna)
            vaiParaColunaLote(coluna);
        Recusa(texto, mtError, DBGrid2);
    };
    const TField& quantidade = DataSet.FieldByName(QStringLiteral("QUANTIDADE"));
    const TField& validade = DataSet.FieldByName(QStringLiteral("DATA_VALIDADE"));
    if (!ClickAdiciona) {
        if (quantidade.IsNull() || quantidade.AsDecimal() == Decimal())
            recusa(QStringLiteral("Quantidade do Lote não pode ser zero! "), "QUANTIDADE");
        if (validade.IsNull())
            recusa(QStringLiteral("Data de Validade não pode ser nula! "), "DATA_VALIDADE");
        if (loteSemValor(DataSet.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA"))))
            recusa(QStringLiteral("Número do Lote não pode ser nulo! "), "NUMERO_LOTE_FABRICA");
        // The comparison uses the server's date, not the workstation's, and a validity equal to it
        // is refused too. The null check above must come first, since a null has no date to
        // compare.
        if (validade.AsDateTime() <= PegaDataServidor())
            recusa(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), "DATA_VALIDADE");
    }
    // Checked even when ClickAdiciona is true, because a lot without this key would belong to no
    // item.
    if (DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).IsNull())
        recusa(QStringLiteral("Sequencial Item Entrada não pode ser nulo !"), nullptr);
    // The lots may not add up to more than the note brought: refused here,
    // before the lot is written, not found once it is. A received note's
    // quantities are not written, so they cannot grow.
    if (ClickAdiciona || notaRecebida())
        return;
    // The stored value of this lot is left out by its key and the new one added, so an edit is not
    // counted twice. With one-to-one conversion, a note quantity of 100 and other lots adding up
    // to 60, changing this lot from 30 to 45 gives 105 and is refused, while 40 gives exactly 100
    // and passes. Quantities transferred to the item count as well.
    const Decimal total = quantidadeDoLote(PegaValorConsulta(
        QString::fromLatin1(kTotalComLote),
        {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"),
          DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value()},
         {QStringLiteral("ID_LOTE_VALIDADE"), DataSet.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).Value()},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), DataSet.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()},
         {QStringLiteral("QUANTIDADE"), quantidade.Value()}}));
    // A null note quantity counts as zero, so any positive total is then refused.
    const TField& daNota = campo("QUANTIDADE_UND");
    if (total > (daNota.IsNull() ? Decimal() : daNota.AsDecimal()))
        recusa(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), "QUANTIDADE");
}

// What the page changes is written at once, in a short transaction of its
// own: the item's save neither carries nor undoes it.
void TF_NotasEntradaDetalheItem::gravaLotes(const std::function<void()>& alteracao)
{
    TQuery& lotes = Q_LoteValidade;
    try {
        // The change runs inside the try so that a failure in it also discards the pending
        // updates.
        alteracao();
        TOwnTransaction transacao(lotes.Database());
        lotes.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        // Without this the failed change would stay pending in the dataset and be sent again with
        // the next lot. The exception goes on to the caller, so the total is not refreshed as if
        // the write had worked.
        lotes.CancelUpdates();
        throw;
    }
    // The pending changes are cleared only after the database commit, so a failed write can still
    // be cancelled above.
    lotes.CommitUpdates();
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterPost(TQuery& DataSet)
{
    // A row without a product is removed and the operation aborted before anything is written.
    if (loteSemValor(DataSet.FieldByName(QStringLiteral("CODIGO_PRODUTO")))) {
        DataSet.Delete();
        Abort();
    }
    // The post has already placed the change among the pending updates, so there is nothing more
    // to alter and an empty function is passed. The total is read after this so that it includes
    // the lot just written.
    gravaLotes([] {});
    ReabreQuery(Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), campo("SEQUENCIAL_ITEM_ENTRADA").Value()}});
}

}  // namespace zelva
