#pragma once

// The header editor's handling of its material items around the item
// editor: the change of an item ("Modifica" of both item tabs, the grids'
// double click), what follows an item's post, the DIEF set-up when the ST
// value changes and the first row's handling when the items tab shows. The
// header editor calls:
//
//     b_modifica_itemClick:   if (b_modifica_item->isEnabled()) {
//                                 AlteracaoItemTela item(*ItemEditor);
//                                 ModificaItem(notaItens, item, estado);  // notaItens: this editor's NotaItensEditor
//                             }
//     Q_Item_EntradaBeforePost: VerificaAntesGravarItem(...)  (NotasEntradaItemVerificacoes.h, with EditorItemTela)
//     Q_Item_EntradaAfterPost:  ItemEntradaGravado(DataSet, Notas.Q_Nota_Entrada, estado);
//     DS_Item_EntradaDataChange(field): ConfiguraDiefDoItem(field, Q_Item_Entrada, *ItemEditor);
//     TabSheet2 shown:         MostraPrimeiroItem(Q_Item_Entrada);
//
// where estado is EstadoItensNota{v_AlterouQuery, v_ConfirmaAlteracao, dif_mercadoria}.
#include <QString>

#include "purchasing/NotasEntradaItemVerificacoes.h"

namespace zelva {

class TF_NotasEntradaDetalheItem;
class TField;

// The item editor's controls as the checks see them.
class EditorItemTela final : public EditorItemVerificado {
public:
    explicit EditorItemTela(TF_NotasEntradaDetalheItem& editor);
    ~EditorItemTela();
    [[nodiscard]] RotuloRegras& TextoBaseCredito() override;
    [[nodiscard]] RotuloRegras& TextoTipoCredito() override;
    [[nodiscard]] CampoRegras& AliquotaIcms() override;
    [[nodiscard]] CampoRegras& ValorIcms() override;
    [[nodiscard]] CampoRegras& AliquotaIpi() override;
    [[nodiscard]] CampoRegras& ValorIpi() override;
    [[nodiscard]] CampoRegras& AliquotaPis() override;
    [[nodiscard]] CampoRegras& ValorPis() override;
    [[nodiscard]] CampoRegras& AliquotaCofins() override;
    [[nodiscard]] CampoRegras& ValorCofins() override;
    [[nodiscard]] bool AplicacaoDireta() const override;
    [[nodiscard]] std::optional<Decimal> TotalLote(const QVariant& sequencialItem) override;
    void Foca(CampoItemNota campo) override;

private:
    struct Vistas;
    TF_NotasEntradaDetalheItem& m_editor;
    std::unique_ptr<Vistas> m_vistas;
};

// The item editor as the change of an item opens it.
class EditorItemAlteracao {
public:
    // The warehouse edit and its search enabled, the material read-only and
    // the supplier-material search disabled: an item changed keeps its
    // material.
    virtual void PreparaAlteracao() = 0;
    // The item editor on the list's current row: edit, modal, the save
    // posting and applying the list (the base form's AlteraRegistro).
    virtual void AlteraRegistro(TQuery& itens) = 0;

protected:
    ~EditorItemAlteracao() = default;
};

class AlteracaoItemTela final : public EditorItemAlteracao {
public:
    explicit AlteracaoItemTela(TF_NotasEntradaDetalheItem& editor) : m_editor(editor) {}
    void PreparaAlteracao() override;
    void AlteraRegistro(TQuery& itens) override;

private:
    TF_NotasEntradaDetalheItem& m_editor;
};

// The header editor as the change of an item sees it.
class NotaItensEditor {
public:
    [[nodiscard]] virtual TQuery& Itens() = 0;      // Q_Item_Entrada
    [[nodiscard]] virtual TQuery& Cabecalho() = 0;  // the browser's Q_Nota_Entrada
    // The editor's save of the header (post, apply, commit).
    virtual void Grava() = 0;
    // Q_Grid_Tributacao closed and opened again (frete := EH_FRETE).
    virtual void ReabreResumoTributacao() = 0;

protected:
    ~NotaItensEditor() = default;
};

// An empty list ends silently (abort). The item editor is opened on the
// current row; when the item was changed and its post went through, the
// header is saved (put in edit first, and back in edit after), the note's
// taxes are generated again from its items, once, in their own committed
// block, and the summary list is reopened. An item editor closed without a
// change touches nothing. A failure of the package leaves the header saved
// and the taxes as they were, and travels on to the error dialog.
void ModificaItem(NotaItensEditor& nota, EditorItemAlteracao& item, const EstadoItensNota& estado);

// ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM for the note, and the commit.
void GeraTributacaoItem(const QVariant& sequencialNota);

// After an item's post: the note's "Subst. ICMS" becomes the ST of its items
// as the save stores them (the list holds every item of the note, the one
// just posted among them), and the post counts as confirmed. The list's
// cache is applied and committed by the item editor's save, after this.
void ItemEntradaGravado(TQuery& itens, TQuery& cabecalho, const EstadoItensNota& estado);

// A change of the item's ICMS ST value sets the editor's DIEF operation up
// again for the item's operation, CFOP kind and the new value; a change of
// any other field does nothing.
void ConfiguraDiefDoItem(const TField* campo, TQuery& item, TF_NotasEntradaDetalheItem& editor);

// The items tab shown: to the next row and back to the first, so that the
// row-change handling runs for the first item.
void MostraPrimeiroItem(TQuery& itens);

}  // namespace zelva
