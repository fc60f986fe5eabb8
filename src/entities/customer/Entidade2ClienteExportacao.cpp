// The customer's point-of-sale and export settings: the export to the
// point-of-sale module with its discount (tab "ECF"), the billing export
// file, the expedition file layout with its e-mail at invoicing, and the
// expedition label layout (tab "Exportação").
#include <QToolButton>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/ExportacaoPDVCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

using namespace abas;

namespace {

// The searches offer "Finalizado" (the second operator) on the code.
constexpr int kColunaCodigo = 1;
constexpr int kOperadorFinalizado = 2;

// An invalid variant and a null one both mean that nothing was picked or found. A valid empty
// string still counts as chosen, so a caller that minds empty text has to test for it too.
bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

// Looks up the DESCRICAO of the row whose key column equals the code. The exit handlers test the
// result with escolhido before they show it.
QVariant descricaoDe(const char* tabela, const char* chave, const QString& condicao, const QVariant& codigo)
{
    return PegaValorCampo(QString::fromLatin1(tabela), QStringLiteral("DESCRICAO"), QString::fromLatin1(chave), condicao, codigo);
}

}  // namespace

// Builds both tabs and binds their controls to dsCliente. ligaExportacao uses these controls, so
// it can only run afterwards.
void TF_Entidade2_Cliente::montaECF()
{
    tabECF = pagina(PageControl1, "tabECF", QStringLiteral("ECF"));
    QWidget* p = tabECF;
    TDataSource* c = &dsCliente;
    Formulario f(p);
    cbExportarParaModuloPDV = criaMarca(p, "cbExportarParaModuloPDV", c, "EXPORTAR_MODULO_PDV", QStringLiteral("Exportar para Módulo PDV"));
    f.inteira(cbExportarParaModuloPDV);
    edtDescontoVendaECF = criaCampo<TcxDBCurrencyEdit>(p, "edtDescontoVendaECF", c, "DESCONTO_VENDA_ECF");
    // The discount is a percentage, so the editor takes 0 to 100.
    edtDescontoVendaECF->SetRange(Currency(), Currency::fromUnits(100));
    edtDescontoVendaECF->setMaximumWidth(110);
    f.linha(QStringLiteral("Desconto Venda (%)"), {edtDescontoVendaECF});
    tabECF->setLayout(f.fim());

    // The export files are the invoicing's, with or without a point of
    // sale: their tab is never hidden with "ECF".
    tabExportacao = pagina(PageControl1, "tabExportacao", QStringLiteral("Exportação"));
    // From here p means the second tab. Controls created below belong to "Exportação", and a
    // control meant for "ECF" has to be created before this line.
    p = tabExportacao;
    Formulario e(p);
    edtArquivoExportarFaturamento = codigo(p, "edtArquivoExportarFaturamento", c, "ID_ARQUIVO_FATURAMENTO");
    btnArquivoExportarFaturamento = new LookupButton(p, "btnArquivoExportarFaturamento");
    // This and the two other description texts only show a column of the customer. The exit
    // handler of the code beside each one fills or clears that column.
    dbtArquivoExportarFaturamento = texto(p, "dbtArquivoExportarFaturamento", c, "DESCRICAO_ARQUIVO_FATURAMENTO");
    e.linha(QStringLiteral("Arquivo Exportar Faturamento"),
            {edtArquivoExportarFaturamento, btnArquivoExportarFaturamento, dbtArquivoExportarFaturamento});

    DBCHK_enviaemail = criaMarca(p, "DBCHK_enviaemail", c, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                                 QStringLiteral("Enviar Arquivo Da Expedição por e-mail no Faturamento"));
    e.inteira(DBCHK_enviaemail);
    DBEdit_LayoutExpedicao = codigo(p, "DBEdit_LayoutExpedicao", c, "ID_LAYOUT_ARQUIVO_EXP_REC");
    btn_LayoutExpedicao = new LookupButton(p, "btn_LayoutExpedicao");
    dbtLayoutExpedicao = texto(p, "dbtLayoutExpedicao", c, "DESCRICAO_LAYOUT");
    e.linha(QStringLiteral("Layout Arquivo Expedição"), {DBEdit_LayoutExpedicao, btn_LayoutExpedicao, dbtLayoutExpedicao});

    DBE_LayoutEtiqueta = codigo(p, "DBE_LayoutEtiqueta", c, "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    Btn_LayoutEtiqueta = new LookupButton(p, "Btn_LayoutEtiqueta");
    dbtLayoutEtiqueta = texto(p, "dbtLayoutEtiqueta", c, "LAYOUT_ETQ_CLIENTE_DESCRICAO");
    e.linha(QStringLiteral("Layout Etiqueta Expedição"), {DBE_LayoutEtiqueta, Btn_LayoutEtiqueta, dbtLayoutEtiqueta});
    p->setLayout(e.fim());
}

void TF_Entidade2_Cliente::ligaExportacao()
{
    // Each row ties a code field to its search button, the handler for leaving the field and the
    // handler for the click. A pair put in the wrong row would check the code against another
    // table.
    ligaCodigos({
        {edtArquivoExportarFaturamento, btnArquivoExportarFaturamento, &TF_Entidade2_Cliente::edtArquivoExportarFaturamentoExit,
         &TF_Entidade2_Cliente::btnArquivoExportarFaturamentoClick},
        {DBEdit_LayoutExpedicao, btn_LayoutExpedicao, &TF_Entidade2_Cliente::DBEdit_LayoutExpedicaoExit,
         &TF_Entidade2_Cliente::btn_LayoutExpedicaoClick},
        {DBE_LayoutEtiqueta, Btn_LayoutEtiqueta, &TF_Entidade2_Cliente::DBE_LayoutEtiquetaExit,
         &TF_Entidade2_Cliente::Btn_LayoutEtiquetaClick},
    });
    // The question is asked through OnEditing, while the record still holds the value from before
    // the click. permiteDesabilitarECF depends on that, whereas the clicked handler below works
    // with the new state.
    cbExportarParaModuloPDV->OnEditing = [this] { return permiteDesabilitarECF(); };
    ConnectHandler(cbExportarParaModuloPDV, &QCheckBox::clicked, this, [this] { cbExportarParaModuloPDVClick(); });
    ConnectHandler(DBCHK_enviaemail, &QCheckBox::clicked, this, [this] { DBCHK_enviaemailClick(); });
}

// point of sale

void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar)
{
    // The field is made read-only rather than disabled, so the grey background is set by hand to
    // show that it is locked.
    edtDescontoVendaECF->SetReadOnly(!habilitar);
    setBackground(edtDescontoVendaECF, habilitar ? QColor(Qt::white) : menuColour());
    // A new customer keeps what was typed: only a stored one loses its
    // discount with the export.
    if (!habilitar && qryCliente.State() == dsEdit)
        qryCliente.FieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).SetAsFloat(0);
}

// Returns true when the change is refused. The user has been told by then, so the caller only has
// to stop.
bool TF_Entidade2_Cliente::recusaIntegradoPDV()
{
    if (!ClienteIntegradoPDV(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()))
        return false;
    // The focus moves only if the box can take it. isVisibleTo(this) is false for a box on a tab
    // page that is not in front, and such a box is left alone.
    if (!cbExportarParaModuloPDV->hasFocus() && cbExportarParaModuloPDV->isEnabled() && cbExportarParaModuloPDV->isVisibleTo(this))
        FocaControle(cbExportarParaModuloPDV);
    MessageDlg(QStringLiteral("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"), mtWarning, {mbOK});
    return true;
}

// Switching on needs no check. The pending deliveries of a customer
// switched off are withdrawn by its save, with the row (saiDoPDV): a
// change given up leaves them waiting for the point of sale.
bool TF_Entidade2_Cliente::permiteDesabilitarECF()
{
    // The field still has the value from before the click, so 1 means the box is being switched
    // off. From 0 to 1 the answer is true at once; from 1 to 0 it depends on whether the point of
    // sale already has the customer.
    if (qryCliente.FieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).AsInteger() != 1)
        return true;
    return !recusaIntegradoPDV();
}

bool TF_Entidade2_Cliente::saiDoPDV()
{
    // Compares the stored value with the current one, and only a change from 1 to 0 counts. On a
    // new customer the old value is null, which converts to 0 and gives false. The answer has to
    // be taken before the save makes the new value the old one.
    const TField& exporta = qryCliente.FieldByName(QStringLiteral("EXPORTAR_MODULO_PDV"));
    return exporta.OldValue().toString().trimmed().toDouble() == 1 && exporta.AsInteger() == 0;
}

// The switch is posted to the record as soon as it is clicked.
void TF_Entidade2_Cliente::cbExportarParaModuloPDVClick()
{
    // The record gets the new switch first, so that switch and discount agree when
    // habilitaDesabilitaECF clears the discount. With a stored customer in edit, a discount of 5
    // becomes 0 when the box is cleared.
    cbExportarParaModuloPDV->UpdateRecord();
    habilitaDesabilitaECF(cbExportarParaModuloPDV->isChecked());
}

// billing export file

void TF_Entidade2_Cliente::edtArquivoExportarFaturamentoExit(QObject*)
{
    if (!EmEdicao())
        return;
    TField& descricao = qryCliente.FieldByName(QStringLiteral("DESCRICAO_ARQUIVO_FATURAMENTO"));
    // An empty code gives a null variant without asking the database. An unknown code ends the
    // same way: the description is cleared, while the code stays and no message is shown.
    const QVariant texto = edtArquivoExportarFaturamento->text().trimmed().isEmpty()
                               ? QVariant()
                               : descricaoDe("ZELVA_VEN.ARQUIVO_FATURAMENTO", "ID_ARQUIVO_FATURAMENTO", QString(),
                                             qryCliente.FieldByName(QStringLiteral("ID_ARQUIVO_FATURAMENTO")).Value());
    if (escolhido(texto))
        descricao.SetValue(texto);
    else
        descricao.Clear();
}

void TF_Entidade2_Cliente::btnArquivoExportarFaturamentoClick()
{
    if (!btnArquivoExportarFaturamento->isEnabled())
        return;
    edtArquivoExportarFaturamento->setFocus();
    const QVariant arquivo = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ ID_ARQUIVO_FATURAMENTO \"Código\", DESCRICAO \"Descrição\""
                       "  FROM ZELVA_VEN.ARQUIVO_FATURAMENTO"),
        1, kColunaCodigo, kOperadorFinalizado, pgWordSearch, QStringLiteral("Descrição"));
    // A search closed without a choice leaves the code and its description untouched.
    if (escolhido(arquivo))
        poeCodigo("ID_ARQUIVO_FATURAMENTO", arquivo, edtArquivoExportarFaturamento);
}

// expedition file layout

void TF_Entidade2_Cliente::HabilitaLayoutExpedicao(bool habilita)
{
    LiberaControle(DBEdit_LayoutExpedicao, habilita);
    // The button follows the state the field really ended in, not the flag passed in. If
    // LiberaControle leaves the field disabled, its search stays disabled too.
    btn_LayoutExpedicao->setEnabled(DBEdit_LayoutExpedicao->isEnabled());
}

// Turning the e-mail off keeps the layout chosen; only its edit is locked.
void TF_Entidade2_Cliente::DBCHK_enviaemailClick()
{
    DBCHK_enviaemail->UpdateRecord();
    HabilitaLayoutExpedicao(DBCHK_enviaemail->isChecked());
}

void TF_Entidade2_Cliente::DBEdit_LayoutExpedicaoExit(QObject*)
{
    if (!EmEdicao())
        return;
    TField& layout = qryCliente.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
    TField& descricao = qryCliente.FieldByName(QStringLiteral("DESCRICAO_LAYOUT"));
    // A customer may go without a layout, so an empty code only clears the description and raises
    // no error.
    if (DBEdit_LayoutExpedicao->text().trimmed().isEmpty()) {
        descricao.Clear();
        return;
    }
    const QVariant texto = descricaoDe("ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC", "ID_LAYOUT_ARQUIVO_EXP_REC", QString(), layout.Value());
    // A layout found with an empty description is refused like one that does not exist.
    if (!escolhido(texto) || texto.toString().isEmpty()) {
        descricao.Clear();
        DBEdit_LayoutExpedicao->setFocus();
        MessageDlg(QStringLiteral("O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!"), mtError, {mbOK});
        // The unknown code is removed from the record as well, so a later save cannot store it.
        // Abort then ends the handler, which keeps the steps below from running with an empty
        // result.
        layout.Clear();
        Abort();
    }
    // The description is shown before the layout's state is checked, so the refusal at the end has
    // to clear it again.
    descricao.SetValue(texto);
    // An inactive layout is told as such before its kind is looked at.
    const QString tipo =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#4358*/ CASE WHEN NVL(ATIVO, 0) = 0 THEN 'A'"
                                         "                          WHEN NVL(EXPEDICAO, 0) = 0 THEN 'B' END TIPO"
                                         "  FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                         " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC"
                                         "   AND (NVL(ATIVO, 0) = 0 OR NVL(EXPEDICAO, 0) = 0)"),
                          {{QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), layout.Value()}})
            .toString();
    // The query returns a row only for a layout that cannot be used, so an empty result means it
    // is accepted. ATIVO 0 with EXPEDICAO 0 gives 'A', ATIVO 1 with EXPEDICAO 0 gives 'B', and 1
    // with 1 gives no row. A null flag counts as 0.
    if (tipo.isEmpty())
        return;
    DBEdit_LayoutExpedicao->setFocus();
    MessageDlg(tipo == u"A" ? QStringLiteral("O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de "
                                             "Layout Arquivo Expedição/Recepção!")
                            : QStringLiteral("O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o "
                                             "Cadastro de Layout Arquivo Expedição/Recepção!"),
               mtError, {mbOK});
    // Code and description are cleared together, so the customer never keeps the name of a refused
    // layout. The clearing has to stand before Abort, which leaves the handler.
    layout.Clear();
    descricao.Clear();
    Abort();
}

void TF_Entidade2_Cliente::btn_LayoutExpedicaoClick()
{
    if (!btn_LayoutExpedicao->isEnabled())
        return;
    DBEdit_LayoutExpedicao->setFocus();
    // The list offers only active layouts of the expedition kind, the same two conditions the exit
    // handler checks. That check is still needed for codes typed by hand.
    const QVariant layout = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ id_layout_arquivo_exp_rec \"Código\", descricao \"Descrição\""
                       "  FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                       " WHERE expedicao = 1 AND ativo = 1"),
        1, kColunaCodigo, kOperadorFinalizado, pgWordSearch);
    if (escolhido(layout))
        poeCodigo("ID_LAYOUT_ARQUIVO_EXP_REC", layout, DBEdit_LayoutExpedicao);
}

// expedition label layout

void TF_Entidade2_Cliente::DBE_LayoutEtiquetaExit(QObject*)
{
    if (!EmEdicao())
        return;
    TField& descricao = qryCliente.FieldByName(QStringLiteral("LAYOUT_ETQ_CLIENTE_DESCRICAO"));
    const QString texto = DBE_LayoutEtiqueta->text().trimmed();
    if (texto.isEmpty()) {
        descricao.Clear();
        return;
    }
    const TField& layout = qryCliente.FieldByName(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    // The lookup uses the value in the record, while the empty test above and the messages below
    // use the text in the editor.
    const QVariant nome = descricaoDe("ZELVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", QString(), layout.Value());
    // Shared refusal for both checks. It ends in Abort, so the calls below need no return after
    // them. The code typed stays in the field to be corrected and only the description goes,
    // unlike in DBEdit_LayoutExpedicaoExit, which clears both.
    const auto recusa = [&](const QString& mensagem) {
        MessageDlg(mensagem, mtError, {mbOK});
        descricao.Clear();
        DBE_LayoutEtiqueta->setFocus();
        Abort();
    };
    if (!escolhido(nome))
        recusa(QStringLiteral("Layout (") + DBE_LayoutEtiqueta->text() + QStringLiteral(") inexistente! Por favor, verifique!"));
    // The active flag is asked for only once the layout is known to exist, so a missing layout is
    // reported as missing and not as inactive.
    if (PegaLayoutExportacaoAtivo(layout.AsFloat()) == 0)
        recusa(QStringLiteral("O Layout (") + DBE_LayoutEtiqueta->text()
               + QStringLiteral(") encontra-se inativo! Por favor, verifique! "));
    // The name reaches the record only after both checks have passed.
    descricao.SetValue(nome);
}

void TF_Entidade2_Cliente::Btn_LayoutEtiquetaClick()
{
    if (!Btn_LayoutEtiqueta->isEnabled())
        return;
    DBE_LayoutEtiqueta->setFocus();
    // Inactive layouts are left out of the list, because the exit handler would refuse them.
    const QVariant layout = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#4358*/ id_layout_exp \"Código\", descricao \"Descrição\""
                       "  FROM ZELVA_VEN.LAYOUT_EXP"
                       " WHERE ativo = 1"),
        1, kColunaCodigo, kOperadorFinalizado, pgWordSearch);
    if (escolhido(layout))
        poeCodigo("LAYOUT_ETQ_CLIENTE_EXPEDICAO", layout, DBE_LayoutEtiqueta);
}

}  // namespace zelva
