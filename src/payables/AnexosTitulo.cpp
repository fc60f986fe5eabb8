/*
 * Connects the attachments tab of the title editor to TITULO_PAGAR_ANEXOS: buttons, shortcuts and
 * grid clicks reach handlers that add, change, delete or open a row. A row's text columns go
 * through the query's update statements, and the file's bytes follow in a separate UPDATE by id,
 * so the row has to be written first. devolucao() picks the path: either the dialog's own record
 * methods do the saving, or the query is edited directly and its AfterPost writes the row. Both
 * paths share the dialog's arquivoAnexado, which holds the path of a file still to be stored and
 * is empty otherwise.
 */
#include "payables/AnexosTitulo.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "payables/CompanheirosApoio.h"
#include "payables/TituloPagarValores.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace companheiros;

AnexosTitulo::AnexosTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, TF_Titulo_Pagar_Detalhe_Anexos& dialogo)
    : QObject(&editor), m_editor(editor), m_lista(lista), m_dialogo(dialogo)
{
    setObjectName(QStringLiteral("AnexosTitulo"));
    // None of these statements touches ARQUIVO. Changing only a description therefore leaves the
    // stored bytes as they are.
    UPD_TituloPagarAnexos.ModifySQL.SetText(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
        "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    UPD_TituloPagarAnexos.InsertSQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)\n"
        "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"));
    UPD_TituloPagarAnexos.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    TQuery& q = editor.Q_TituloPagarAnexos;
    q.UpdateObject = &UPD_TituloPagarAnexos;
    q.AfterOpen = [this](TQuery& d) { Q_TituloPagarAnexosAfterOpen(d); };
    q.AfterInsert = [this](TQuery& d) { Q_TituloPagarAnexosAfterInsert(d); };
    q.BeforePost = [this](TQuery& d) { Q_TituloPagarAnexosBeforePost(d); };
    q.AfterPost = [this](TQuery& d) { Q_TituloPagarAnexosAfterPost(d); };
    // The file goes with the row, inside the row's save.
    dialogo.OnCommit = [this](int operacao) {
        if (operacao == 0)
            GravaArquivo();
    };

    editor.DefineAcaoCompanheiro(editor.B_AdicionaAnexos, [this] { B_AdicionaAnexosClick(); });
    editor.DefineAcaoCompanheiro(editor.B_ModificaAnexos, [this] { B_ModificaAnexosClick(); });
    editor.DefineAcaoCompanheiro(editor.B_ExcluiAnexos, [this] { B_ExcluiAnexosClick(); });
    editor.DefineAcaoCompanheiro(editor.B_AnexosNotaEntrada, [this] { B_AnexosNotaEntradaClick(); });
    editor.cxGridAnexos->setContextMenuPolicy(Qt::ActionsContextMenu);
    // An action clicks its button instead of calling the handler, so the menu, the shortcut and
    // the button share one path and one enabled state.
    const auto item = [&](const char* nome, const QString& texto, const QKeySequence& atalho, QToolButton* botao) {
        auto* a = new QAction(texto, editor.cxGridAnexos);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        // The shortcut answers only while the grid itself has the focus. With a wider context,
        // Insert or Ctrl+Delete typed in another field of the editor could act on the attachments.
        a->setShortcutContext(Qt::WidgetShortcut);
        editor.cxGridAnexos->addAction(a);
        ConnectHandler(a, &QAction::triggered, this, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
        return a;
    };
    MenuItem4 = item("MenuItem4", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), editor.B_AdicionaAnexos);
    MenuItem5 = item("MenuItem5", QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), editor.B_ModificaAnexos);
    MenuItem7 = item("MenuItem7", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), editor.B_ExcluiAnexos);
    editor.cxGridAnexos->OnDblClick = [this] { cxGridAnexosDBTVDblClick(); };
    connect(editor.cxGridAnexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Model columns count from zero, so 1 is the grid's second column. A click on another
        // column only selects.
        if (i.column() == 1)
            RunGuarded([this] { AbreAnexoAtual(); });
    });
    ConnectHandler(editor.PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (m_editor.PageControl1->currentWidget() == m_editor.tabAnexos)
            tabAnexosShow();
    });
}

AnexosTitulo::~AnexosTitulo() = default;

TQuery& AnexosTitulo::titulo() const { return m_lista.Q_TituloPagar; }

bool AnexosTitulo::devolucao() const { return m_lista.utiliza_devolucao != 0; }

// The comparison is exact: "sim" or an empty text counts as not coming from the approval screen.
bool AnexosTitulo::daAprovacao() const { return m_editor.tela_aprovacao_titulo_chamou == QLatin1String("SIM"); }

// Closes before opening so the query runs again with the title's present number, which matters
// when a new title has just been saved. Opening also fires AfterOpen, which sets the change and
// delete buttons for the new result.
void AnexosTitulo::reabre()
{
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.Open();
}

// Covers only the commands that need an existing row. Adding works on an empty list too, so its
// button is handled in tabAnexosShow.
void AnexosTitulo::habilitaAlteracao(bool comAnexos)
{
    for (QToolButton* b : {m_editor.B_ModificaAnexos, m_editor.B_ExcluiAnexos})
        b->setEnabled(comAnexos);
    MenuItem5->setEnabled(comAnexos);
    MenuItem7->setEnabled(comAnexos);
}

void AnexosTitulo::tabAnexosShow()
{
    if (daAprovacao()) {
        for (QToolButton* b : {m_editor.B_AdicionaAnexos, m_editor.B_ModificaAnexos, m_editor.B_ExcluiAnexos})
            b->setEnabled(false);
        for (QAction* a : {MenuItem4, MenuItem5, MenuItem7})
            a->setEnabled(false);
        return;
    }
    // Adding is switched on explicitly because the branch above may have switched it off on an
    // earlier showing of the tab.
    m_editor.B_AdicionaAnexos->setEnabled(true);
    MenuItem4->setEnabled(true);
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    habilitaAlteracao(q.Active() && !q.IsEmpty());
}

// The approval test is repeated here because each reopening of the list comes through this handler
// and would otherwise enable again what tabAnexosShow had disabled.
void AnexosTitulo::Q_TituloPagarAnexosAfterOpen(TQuery& q) { habilitaAlteracao(!q.IsEmpty() && !daAprovacao()); }

void AnexosTitulo::Q_TituloPagarAnexosAfterInsert(TQuery& q)
{
    // The id is taken at insertion, not left to the INSERT, because GravaArquivo needs it to find
    // the row right after the row is written.
    q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void AnexosTitulo::Q_TituloPagarAnexosBeforePost(TQuery& q)
{
    // A name made only of spaces counts as missing. Abort is what stops the post, since the
    // message alone would let the row through. With both fields blank only this first message
    // appears.
    if (q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), mtError, {mbOK});
        Abort();
    }
    if (q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
                   mtError, {mbOK});
        Abort();
    }
}

// Outside the goods-return flow the dialog's save writes the row and the
// file together (its OnCommit); in that flow the row is written here, with
// its file, in one transaction.
void AnexosTitulo::Q_TituloPagarAnexosAfterPost(TQuery& q)
{
    if (!devolucao())
        return;
    TDatabase& database = q.Database();
    // Whoever opened the transaction ends it. When one is already open, this method neither
    // commits nor rolls back, and a failure reaches the caller through the rethrow.
    const bool proprio = !database.InTransaction();
    if (proprio)
        database.StartTransaction();
    try {
        // The order matters: GravaArquivo updates by id, and for a new attachment that row exists
        // in the table only after ApplyUpdates.
        q.ApplyUpdates();
        GravaArquivo();
        if (proprio)
            database.Commit();
    } catch (...) {
        if (proprio && database.InTransaction())
            database.Rollback();
        throw;
    }
    // Reached only when both writes went through. After an exception the pending changes are not
    // marked as applied.
    q.CommitUpdates();
}

void AnexosTitulo::GravaArquivo()
{
    // No path means no new file was chosen, as when only the description changes, and the bytes
    // already stored stay.
    if (m_dialogo.arquivoAnexado.isEmpty())
        return;
    QFile arquivo(m_dialogo.arquivoAnexado);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + m_dialogo.arquivoAnexado + QStringLiteral(": ")
                        + arquivo.errorString());
    const QByteArray bytes = arquivo.readAll();
    // readAll reports no error of its own, so the sizes are compared. If a file of 5000 bytes
    // yields 4096, the exception comes before the UPDATE and no truncated content is stored.
    if (bytes.size() != arquivo.size())
        throw Exception(QStringLiteral("Não foi possível ler o arquivo inteiro: ") + m_dialogo.arquivoAnexado);
    // The id comes from the query's current row, so the cursor must still stand on the row just
    // saved.
    executa(QStringLiteral("UPDATE ZELVA_FIN.TITULO_PAGAR_ANEXOS\n   SET ARQUIVO = :ARQUIVO\nWHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"),
            {{QStringLiteral("ARQUIVO"), bytes},
             {QStringLiteral("ID_TITULO_PAGAR_ANEXOS"),
              m_editor.Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value()}});
    // If the path stayed set, the next save would write this same file again, even into another
    // row.
    m_dialogo.arquivoAnexado.clear();
}

void AnexosTitulo::B_AdicionaAnexosClick()
{
    TQuery& t = titulo();
    // Outside edit and insert the click does nothing.
    if (!m_editor.B_AdicionaAnexos->isEnabled() || (t.State() != dsEdit && t.State() != dsInsert))
        return;
    if (devolucao()) {
        // A new title is saved before its first attachment, because the attachment row copies the
        // title's number and refers to it.
        if (t.State() == dsInsert)
            m_editor.Gravar(t);
        m_editor.Q_TituloPagarAnexos.Insert();
        (void)ShowModal(m_dialogo);
    } else {
        if (t.State() == dsInsert) {
            m_editor.Grava();
            t.Edit();
        }
        m_dialogo.NovoRegistro(m_editor.Q_TituloPagarAnexos);
    }
    // The saves above may leave the title out of editing. In that state the test at the top would
    // ignore the next click on add, so editing is resumed here.
    if (t.State() != dsEdit && t.State() != dsInsert)
        t.Edit();
    reabre();
}

void AnexosTitulo::B_ModificaAnexosClick()
{
    TQuery& t = titulo();
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    if (!m_editor.B_ModificaAnexos->isEnabled() || q.IsEmpty())
        return;
    // Unlike adding, this accepts a title that is merely being browsed. Only one still being
    // inserted is saved first and then put back into editing.
    if (t.State() == dsInsert) {
        devolucao() ? m_editor.Gravar(t) : m_editor.Grava();
        if (t.State() != dsEdit)
            t.Edit();
    }
    if (devolucao()) {
        q.Edit();
        (void)ShowModal(m_dialogo);
    } else {
        m_dialogo.AlteraRegistro(q);
    }
}

void AnexosTitulo::B_ExcluiAnexosClick()
{
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    if (!m_editor.B_ExcluiAnexos->isEnabled() || q.IsEmpty())
        return;
    if (devolucao())
        q.Delete();
    else
        (void)m_dialogo.ExcluiRegistro(q, true, mrYes);
    reabre();
}

// A double click changes the attachment in normal use, but opens it for viewing when the editor
// came from the approval screen, where changes are disabled.
void AnexosTitulo::cxGridAnexosDBTVDblClick()
{
    if (!daAprovacao()) {
        if (m_editor.B_ModificaAnexos->isEnabled())
            B_ModificaAnexosClick();
        return;
    }
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    if (q.Active() && !q.IsEmpty() && !q.FieldByName(QStringLiteral("NOME_ARQUIVO")).IsNull())
        AbreAnexoAtual();
}

// Read on the shared connection, whole: a BLOB is never cut to a size.
void AnexosTitulo::AbreAnexoAtual()
{
    TQuery& atual = m_editor.Q_TituloPagarAnexos;
    if (!atual.Active() || atual.IsEmpty())
        return;
    TQuery arquivo(QStringLiteral("Data_Base"));
    abre(arquivo,
         QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"),
         {{QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), atual.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value()}});
    // The lookup goes by id in the table, so a row not yet written there finds nothing and the
    // method ends without a message.
    if (arquivo.IsEmpty())
        return;
    // Fields are read by position: 0 is NOME_ARQUIVO and 1 is ARQUIVO, in the order of the SELECT
    // above.
    anexos::Abre(arquivo.Fields(0).AsString(), arquivo.Fields(1).AsBytes());
}

void AnexosTitulo::B_AnexosNotaEntradaClick()
{
    TQuery& notas = m_editor.Q_NotaEntrada;
    if (!notas.Active() || notas.IsEmpty())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada form(m_editor, m_lista, &m_editor);
    // The note is loaded before the form is shown, so a note without attachments ends in the
    // warning and the form never appears.
    form.AbreNota(notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    if (form.Q_NotaEntradaAnexos.IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning, {mbOK});
        return;
    }
    (void)ShowModal(form);
}

}  // namespace zelva
