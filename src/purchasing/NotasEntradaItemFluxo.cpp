/*
 * Carries an item change from the item editor to the note header. ModificaItem opens the editor;
 * an item's post reaches ItemEntradaGravado, which sums the ST into the header and sets
 * confirmaAlteracao; back in ModificaItem that flag, together with alterouQuery, decides whether
 * the header is saved and the taxes generated again. EstadoItensNota is the state the two share,
 * and its flags are written through a const reference. EditorItemTela gives the checks before the
 * post their view of the editor's controls.
 */
#include "purchasing/NotasEntradaItemFluxo.h"

#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"

namespace zelva {

// The adapters are held by value for as long as the EditorItemTela lives, so the references its
// accessors return stay valid between calls.
struct EditorItemTela::Vistas {
    explicit Vistas(TF_NotasEntradaDetalheItem& e)
        : baseCredito(e.DBText14),
          tipoCredito(e.DBText15),
          aliquotaIcms(e.DBEdit18),
          valorIcms(e.DBEdit5),
          aliquotaIpi(e.DBEdit21),
          valorIpi(e.DBEdit48),
          aliquotaPis(e.DBEdit53),
          valorPis(e.DBEdit56),
          aliquotaCofins(e.DBEdit54),
          valorCofins(e.DBEdit57)
    {}
    RotuloTexto baseCredito, tipoCredito;
    CampoEdit aliquotaIcms, valorIcms, aliquotaIpi, valorIpi, aliquotaPis, valorPis, aliquotaCofins, valorCofins;
};

EditorItemTela::EditorItemTela(TF_NotasEntradaDetalheItem& editor)
    : m_editor(editor), m_vistas(std::make_unique<Vistas>(editor))
{}

// Defined here, where Vistas is complete: unique_ptr cannot destroy a type that is only declared,
// as it is in the header.
EditorItemTela::~EditorItemTela() = default;

RotuloRegras& EditorItemTela::TextoBaseCredito() { return m_vistas->baseCredito; }
RotuloRegras& EditorItemTela::TextoTipoCredito() { return m_vistas->tipoCredito; }
CampoRegras& EditorItemTela::AliquotaIcms() { return m_vistas->aliquotaIcms; }
CampoRegras& EditorItemTela::ValorIcms() { return m_vistas->valorIcms; }
CampoRegras& EditorItemTela::AliquotaIpi() { return m_vistas->aliquotaIpi; }
CampoRegras& EditorItemTela::ValorIpi() { return m_vistas->valorIpi; }
CampoRegras& EditorItemTela::AliquotaPis() { return m_vistas->aliquotaPis; }
CampoRegras& EditorItemTela::ValorPis() { return m_vistas->valorPis; }
CampoRegras& EditorItemTela::AliquotaCofins() { return m_vistas->aliquotaCofins; }
CampoRegras& EditorItemTela::ValorCofins() { return m_vistas->valorCofins; }
bool EditorItemTela::AplicacaoDireta() const { return m_editor.CheckBox1->isChecked(); }

std::optional<Decimal> EditorItemTela::TotalLote(const QVariant& sequencialItem)
{
    // Run again at each call, so the total follows lots changed since the last one.
    ReabreQuery(m_editor.Q_TotalLote, {{QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), sequencialItem}});
    const TField& quantidade = m_editor.Q_TotalLote.FieldByName(QStringLiteral("QUANTIDADE"));
    // No row and a null quantity both come back as no total, which the caller can tell from a
    // total of 0.
    if (m_editor.Q_TotalLote.IsEmpty() || quantidade.IsNull())
        return std::nullopt;
    return quantidade.AsDecimal();
}

void EditorItemTela::Foca(CampoItemNota campo)
{
    TF_NotasEntradaDetalheItem& e = m_editor;
    QWidget* alvo = nullptr;
    switch (campo) {
    // Leaves before FocaControle, since there is no control to hand it.
    case CampoItemNota::Nenhum: return;
    case CampoItemNota::BaseIcmsSt: alvo = e.DBEditBaseIcmsSt; break;
    case CampoItemNota::AliquotaIcmsSt: alvo = e.DBEditAliquotaIcmsSt; break;
    case CampoItemNota::ValorIcmsSt: alvo = e.DbEdtValorAproveitamentoICMSST; break;
    case CampoItemNota::FormatoIcmsSt:
        // The tab page is brought to the front first, because a widget on a hidden page cannot
        // show the focus.
        e.PageControl2->setCurrentWidget(e.TabSheet4);
        alvo = e.DBLCBFormatoICMSST;
        break;
    case CampoItemNota::NotaRemessa: alvo = e.edtNotaRemessa; break;
    case CampoItemNota::ReducaoIcms: alvo = e.DBEdit20; break;
    case CampoItemNota::AliquotaInterna: alvo = e.DBEdit37; break;
    }
    FocaControle(alvo);
}

void AlteracaoItemTela::PreparaAlteracao()
{
    m_editor.DBEdit11->setEnabled(true);
    m_editor.b_almoxarifado->setEnabled(true);
    m_editor.DBEdit1->SetReadOnly(true);
    m_editor.b_fornecedor->setEnabled(false);
}

void AlteracaoItemTela::AlteraRegistro(TQuery& itens) { m_editor.AlteraRegistro(itens); }

void GeraTributacaoItem(const QVariant& sequencialNota)
{
    TQuery bloco;
    // The COMMIT ends the whole transaction of the session the block runs in, not just the work of
    // the package.
    bloco.SQL.Add(
        QStringLiteral("BEGIN\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:sequencial_nota);\n"
                       " COMMIT;\n"
                       "END;"));
    bloco.ParamByName(QStringLiteral("sequencial_nota")).SetValue(sequencialNota);
    bloco.ExecSQL();
}

void ModificaItem(NotaItensEditor& nota, EditorItemAlteracao& item, const EstadoItensNota& estado)
{
    TQuery& itens = nota.Itens();
    if (!itens.Active() || itens.IsEmpty())
        Abort();
    item.PreparaAlteracao();
    item.AlteraRegistro(itens);
    // Both flags are needed: alterouQuery tells of a change, confirmaAlteracao that the post went
    // through. With either one unset the header and the taxes are left alone.
    if (!estado.alterouQuery || !estado.confirmaAlteracao)
        return;
    // Cleared before the save, so an exception further down does not leave them set for the next
    // item opened.
    estado.alterouQuery = false;
    estado.confirmaAlteracao = false;
    TQuery& cabecalho = nota.Cabecalho();
    if (!cabecalho.Editing())
        cabecalho.Edit();
    // The header must be saved before the taxes are generated, as the package works from the
    // database and not from this editor's rows.
    nota.Grava();
    cabecalho.Edit();
    GeraTributacaoItem(cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    nota.ReabreResumoTributacao();
}

void ItemEntradaGravado(TQuery& itens, TQuery& cabecalho, const EstadoItensNota& estado)
{
    // The column is looked up once and the rows are read by number, so the loop itself makes no
    // call that moves the list's cursor.
    const int coluna = itens.FieldByName(QStringLiteral("VALOR_ICMS_ST")).Index();
    // Summed as Currency, so cents add up exactly: 10.10 and 5.05 give 15.15. An empty list gives
    // 0, which replaces the header's old amount.
    Currency soma;
    for (int linha = 0; linha < itens.RecordCount(); ++linha)
        soma += Currency::fromValue(itens.RowValue(linha, coluna));
    if (!cabecalho.Editing())
        cabecalho.Edit();
    cabecalho.FieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).SetAsCurrency(soma);
    // Read by ModificaItem once AlteraRegistro has returned.
    estado.confirmaAlteracao = true;
}

void ConfiguraDiefDoItem(const TField* campo, TQuery& item, TF_NotasEntradaDetalheItem& editor)
{
    // A null field, which names no single column as changed, is ignored like any other column.
    if (!campo || campo->FieldName().toUpper() != QLatin1String("VALOR_ICMS_ST"))
        return;
    const TField& valor = item.FieldByName(QStringLiteral("VALOR_ICMS_ST"));
    // The DIEF list takes the value as the system's number.
    editor.configurarDief(item.FieldByName(QStringLiteral("OPERACAO")).AsString(),
                          item.FieldByName(QStringLiteral("TIPO_NATUREZA")).AsString(),
                          valor.IsNull() ? 0 : valor.AsDecimal().toDouble());
}

void MostraPrimeiroItem(TQuery& itens)
{
    if (!itens.Active())
        return;
    // First has to come last, so that the list ends on its first row.
    itens.Next();
    itens.First();
}

}  // namespace zelva
