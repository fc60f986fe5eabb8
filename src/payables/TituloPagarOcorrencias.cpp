/*
 * Adds and deletes the occurrences in a payable title's history, then brings the title on screen
 * in line with what the database holds. Both buttons take the same path: the title's pending edit
 * is saved, the history changes through the dialog or the query, the title's row is reloaded and
 * the title goes back into edit. The rules for inserting, posting and deleting hang on the
 * editor's history query as events, so they also apply when the dialog drives that query. A
 * refusal shows a message and aborts, which skips the remaining steps of the click.
 */
#include "payables/TituloPagarOcorrencias.h"

#include <cmath>

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "payables/CompanheirosApoio.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace companheiros;

namespace {

// The list's own rules of a post stand aside while the cache takes the
// row the database holds, and come back however the reload ends.
class RegrasSuspensas {
public:
    // The handlers are moved out of the query and kept here for the life of the object. It must
    // therefore be a local declared before the first Edit or Post it is to cover, and the query
    // must outlive it.
    explicit RegrasSuspensas(TQuery& q)
        : m_q(q), m_antes(std::move(q.BeforePost)), m_depois(std::move(q.AfterPost))
    {
        // A moved-from std::function is left in an unspecified state, so the explicit null is what
        // guarantees that no rule runs during the reload.
        q.BeforePost = nullptr;
        q.AfterPost = nullptr;
    }
    ~RegrasSuspensas()
    {
        m_q.BeforePost = std::move(m_antes);
        m_q.AfterPost = std::move(m_depois);
    }
    // A copy would hold the same query and put the handlers back a second time, so copying is
    // ruled out.
    RegrasSuspensas(const RegrasSuspensas&) = delete;
    RegrasSuspensas& operator=(const RegrasSuspensas&) = delete;

private:
    TQuery& m_q;
    std::function<void(TQuery&)> m_antes;
    std::function<void(TQuery&)> m_depois;
};

}  // namespace

// The editor becomes the QObject parent, while the list and the dialog are held by reference only
// and must outlive this object.
OcorrenciasTitulo::OcorrenciasTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista,
                                     TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo)
    : QObject(&editor), m_editor(editor), m_lista(lista), m_dialogo(dialogo)
{
    setObjectName(QStringLiteral("OcorrenciasTitulo"));
    // The SET list leaves out DATA_CRIACAO on purpose: a change must not move the creation time,
    // because the delete rule orders occurrences by it. Only the INSERT writes that column.
    const QString colunas = QStringLiteral(
        "ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA,\n"
        "       USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO");
    Upd_HistoricoOcorrencia.ModifySQL.SetText(QStringLiteral("UPDATE ZELVA_FIN.HISTORICO_OCORRENCIA SET ") + colunas
                                              + QStringLiteral("\n WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
    Upd_HistoricoOcorrencia.InsertSQL.SetText(QStringLiteral(
        "INSERT INTO ZELVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
        "       DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
        "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,\n"
        "       :OBSERVACAO, :DATA_CRIACAO)"));
    Upd_HistoricoOcorrencia.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM ZELVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
    TQuery& q = editor.Q_HistoricoOcorrencia;
    // The query keeps the address of a member of this object, and the events below capture this,
    // so the object has to live as long as the query can still post or delete.
    q.UpdateObject = &Upd_HistoricoOcorrencia;
    q.AfterInsert = [this](TQuery& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    q.BeforePost = [this](TQuery& d) { Q_HistoricoOcorrenciaBeforePost(d); };
    q.AfterPost = [this](TQuery& d) { Q_HistoricoOcorrenciaAfterPost(d); };
    q.BeforeDelete = [this](TQuery& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };

    editor.DefineAcaoCompanheiro(editor.b_add_ocorrencia, [this] { b_add_ocorrenciaClick(); });
    editor.DefineAcaoCompanheiro(editor.b_del_ocorrencia, [this] { b_del_ocorrenciaClick(); });
    editor.DBGrid4->setContextMenuPolicy(Qt::ActionsContextMenu);
    Adiciona2 = new QAction(QStringLiteral("&Adiciona"), editor.DBGrid4);
    Adiciona2->setObjectName(QStringLiteral("Adiciona2"));
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui2 = new QAction(QStringLiteral("&Exclui"), editor.DBGrid4);
    Exclui2->setObjectName(QStringLiteral("Exclui2"));
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona2, Exclui2}) {
        // With WidgetShortcut the keys work only while the grid itself has the focus, so Insert
        // and Ctrl+Delete keep their usual meaning in the other controls of the editor.
        a->setShortcutContext(Qt::WidgetShortcut);
        editor.DBGrid4->addAction(a);
    }
    // The menu action goes through the button instead of calling the method, so a disabled button
    // also blocks the menu entry and its shortcut.
    ConnectHandler(Adiciona2, &QAction::triggered, this, [this] {
        if (m_editor.b_add_ocorrencia->isEnabled())
            m_editor.b_add_ocorrencia->click();
    });
    ConnectHandler(Exclui2, &QAction::triggered, this, [this] {
        if (m_editor.b_del_ocorrencia->isEnabled())
            m_editor.b_del_ocorrencia->click();
    });
}

OcorrenciasTitulo::~OcorrenciasTitulo() = default;

TQuery& OcorrenciasTitulo::titulo() const { return m_lista.Q_TituloPagar; }

TField& OcorrenciasTitulo::campo(const char* nome) const { return m_lista.Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); }

bool OcorrenciasTitulo::devolucao() const { return m_lista.utiliza_devolucao != 0; }

// Saves the title's pending work before the history changes. A title in edit is saved only while
// DATA_BAIXA is null, and one being inserted only when tambemInsercao is true. For example, a
// title in edit with DATA_BAIXA filled is left unsaved by either caller.
void OcorrenciasTitulo::gravaTitulo(bool tambemInsercao)
{
    TQuery& t = titulo();
    TField* baixa = t.FindField(QStringLiteral("DATA_BAIXA"));
    // A result set without the DATA_BAIXA column counts as a title without that date.
    const bool semBaixa = !baixa || baixa->IsNull();
    if (!((semBaixa && t.State() == dsEdit) || (tambemInsercao && t.State() == dsInsert)))
        return;
    if (devolucao())
        m_editor.Gravar(t);
    else
        m_editor.Grava();
    // The save may leave the title in browse state, and the editor goes on working on it, so edit
    // state is restored here.
    if (t.State() != dsEdit && t.State() != dsInsert)
        t.Edit();
}

void OcorrenciasTitulo::reabreOcorrencias()
{
    TQuery& q = m_editor.Q_HistoricoOcorrencia;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
}

// A title still being inserted is saved too, before the dialog adds an occurrence to it. The
// history is reopened last, since it takes its key from the title's reloaded row.
void OcorrenciasTitulo::b_add_ocorrenciaClick()
{
    gravaTitulo(true);
    m_dialogo.NovoRegistro(m_editor.Q_HistoricoOcorrencia);
    RecarregaTituloPagar();
    // The reload ends with a Post, which takes the title out of edit. An empty list has no row to
    // put back into edit.
    if (titulo().State() != dsEdit && titulo().State() != dsInsert && !titulo().IsEmpty())
        titulo().Edit();
    reabreOcorrencias();
}

// Checks run from the general to the particular: the user's right to delete at all, the right over
// this occurrence type, then the origin of the row. Each refusal relies on Abort leaving the
// method.
void OcorrenciasTitulo::b_del_ocorrenciaClick()
{
    TQuery& q = m_editor.Q_HistoricoOcorrencia;
    if (!q.Active() || q.IsEmpty())
        return;
    TQuery direitos(QStringLiteral("Data_Base"));
    abre(direitos,
         QStringLiteral("SELECT  PERMITE_EXCLUIR_OCORRENCIA, \n"
                        "        ZELVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO\n"
                        "  FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)"),
         {{QStringLiteral("ID_OCORRENCIA_PAGAR"), q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    // No employee row for the database user counts as no right. The emptiness test comes first so
    // that the fields are read only when a row exists.
    if (direitos.IsEmpty() || direitos.Fields(0).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation, {mbOK});
        Abort();
    }
    if (direitos.Fields(1).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + PegaUsuario()
                       + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                   mtError, {mbOK});
        Abort();
    }
    gravaTitulo(false);
    const int logistica = q.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsInteger();
    if (logistica > 0) {
        MessageDlg(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (")
                       + QString::number(logistica)
                       + QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                   mtInformation, {mbOK});
        Abort();
    }
    // Both ways work on the same history query; with devolucao the row is deleted directly,
    // without passing through the dialog.
    if (devolucao())
        q.Delete();
    else
        m_dialogo.ExcluiRegistro(q);
    RecarregaTituloPagar();
    if (titulo().State() != dsEdit && titulo().State() != dsInsert && !titulo().IsEmpty())
        titulo().Edit();
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaAfterInsert(TQuery& q)
{
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    // The server clock is read once, so both dates come from the same instant even around
    // midnight. DATA keeps only the day: 45000.75 becomes 45000, while DATA_CRIACAO keeps the
    // time, which the delete rule needs.
    const TDateTime agora = PegaDataServidor();
    q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(agora));
    q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforePost(TQuery& q)
{
    const QVariant tipo = q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value();
    TQuery permissao(QStringLiteral("Data_Base"));
    abre(permissao,
         QStringLiteral("SELECT descricao, zelva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) permissao\n"
                        "  FROM zelva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :id"),
         {{QStringLiteral("id"), tipo}});
    const auto focaTipo = [this] {
        if (m_dialogo.isVisible() && m_dialogo.DBEdit1->isEnabled())
            m_dialogo.DBEdit1->setFocus();
    };
    // Only a type that is found and answers 0 is refused here. A type the query doesn't find
    // passes this test and goes on to the complement check.
    if (!permissao.IsEmpty() && permissao.Fields(1).AsInteger() == 0) {
        MessageDlg(TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(permissao.Fields(0).AsString()), mtError, {mbOK});
        focaTipo();
        Abort();
    }
    if (q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), mtWarning, {mbOK});
        focaTipo();
        Abort();
    }
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaAfterPost(TQuery&) { m_lista.Log_Zelva = m_lista.TextoLogTitulo(); }

// Two rules can stop a delete: a row generated by the fixed-day due date rule, recognised by all
// three marks together, and a title-updating occurrence that isn't the latest of its kind.
void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforeDelete(TQuery& q)
{
    const QString observacao = q.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    if (!q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()
        && q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") && observacao.left(5) == QLatin1String("(CVF)")) {
        MessageDlg(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em "
                                  "dias Fixo. Por favor verifique."),
                   mtError, {mbOK});
        Abort();
    }
    const QVariant atualiza = PegaValorConsulta(
        QStringLiteral("SELECT ATUALIZA_TITULO FROM ZELVA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID"),
        {{QStringLiteral("ID"), q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    // Types that don't update the title can be deleted in any order; a null flag reads as 0 and
    // falls here too.
    if (atualiza.toInt() != 1)
        return;
    TQuery ultima(QStringLiteral("Data_Base"));
    // Only title-updating occurrences compete for the latest place. With such rows created at
    // 10:00, 10:05 and 10:10, the 10:10 one must go first, even if a plain occurrence was added at
    // 10:20. MAX returns a row even when nothing matches, hence the null test below.
    abre(ultima,
         QStringLiteral("SELECT MAX(H.DATA_CRIACAO) FROM ZELVA_FIN.HISTORICO_OCORRENCIA H, ZELVA_FIN.OCORRENCIA_PAGAR O\n"
                        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :TITULO AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                        "   AND O.ATUALIZA_TITULO = 1"),
         {{QStringLiteral("TITULO"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    TField& criacao = q.FieldByName(QStringLiteral("DATA_CRIACAO"));
    // Dates are fractions of a day, so times are compared as whole seconds to absorb rounding: 0.5
    // times 86400 gives 43200, and a tiny error in the fraction still rounds to 43200. Two rows
    // created in the same second both count as the latest. A null creation time on either side
    // refuses the delete.
    const bool ultimaCriada = !ultima.IsEmpty() && !ultima.Fields(0).IsNull() && !criacao.IsNull()
                              && std::llround(ultima.Fields(0).AsDateTime() * 86400.0) == std::llround(criacao.AsDateTime() * 86400.0);
    if (!ultimaCriada) {
        MessageDlg(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                                  "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira "
                                  "a ser excluída."),
                   mtError, {mbOK});
        Abort();
    }
}

// The title as the database now holds it (an occurrence may have changed
// it there): its row in the list's cache takes the fresh values and counts
// as stored, nothing written, nothing committed.
void OcorrenciasTitulo::RecarregaTituloPagar()
{
    TQuery& t = titulo();
    if (!t.Active() || t.IsEmpty())
        return;
    TQuery fresco(QStringLiteral("Data_Base"));
    // The outer join keeps a title that has no matching species; an inner join would return no row
    // and the cache would keep its old values.
    abre(fresco,
         QStringLiteral(" SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,\n"
                        "        ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,\n"
                        "        ZELVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
                        "   FROM ZELVA_FIN.TITULO_PAGAR T, ZELVA_FIN.ESPECIE_TITULO E\n"
                        "  WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                        "    AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
         {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (!fresco.IsEmpty()) {
        // Declared outside the try block, so the rules are still suspended while the catch below
        // cancels, and return only afterwards.
        RegrasSuspensas suspensas(t);
        try {
            // When the title is already in edit, values not saved before this point give way to
            // those of the database.
            if (t.State() != dsEdit && t.State() != dsInsert)
                t.Edit();
            for (int i = 0; i < fresco.FieldCount(); ++i) {
                TField* f = t.FindField(fresco.Fields(i).FieldName());
                // Columns the list doesn't have are skipped, and so are fields that aren't data
                // fields. Equal values are left alone, so only real differences are assigned.
                if (f && f->FieldKind() == fkData && f->Value() != fresco.Fields(i).Value())
                    f->SetValue(fresco.Fields(i).Value());
            }
            t.Post();
            // Marks the cached change as already applied; without it the row would stay pending
            // and a later save would send these values back to the database.
            t.CommitUpdates();
        } catch (...) {
            // A failure halfway must not leave the row in edit with a mix of old and fresh values,
            // so the edit is dropped before the error goes on to the caller.
            if (t.State() == dsEdit || t.State() == dsInsert)
                t.Cancel();
            throw;
        }
    }
    // The cost rows are read again as well, under the title's key, even when the query above found
    // no title row.
    TQuery& custo = m_editor.Q_Custo_Titulo_Pagar;
    custo.Close();
    custo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    custo.Open();
    // The casts give the list one pointer type, since the controls are of different classes. From
    // here on these inputs stay disabled after either click, until other code enables them.
    for (QWidget* c : {static_cast<QWidget*>(m_editor.RG_Origem), static_cast<QWidget*>(m_editor.DBEdit20),
                       static_cast<QWidget*>(m_editor.b_Empresa), static_cast<QWidget*>(m_editor.DBEdit15),
                       static_cast<QWidget*>(m_editor.B_Especie), static_cast<QWidget*>(m_editor.DBEdit1),
                       static_cast<QWidget*>(m_editor.DBDateEdit2), static_cast<QWidget*>(m_editor.DBDateEdit3),
                       static_cast<QWidget*>(m_editor.DBEdit4), static_cast<QWidget*>(m_editor.b_indice),
                       static_cast<QWidget*>(m_editor.DBEdit7), static_cast<QWidget*>(m_editor.DBEdit2),
                       static_cast<QWidget*>(m_editor.b_Fornecedor)})
        c->setEnabled(false);
    m_editor.Label32->setVisible(false);
    m_editor.PageControl1->setTabVisible(m_editor.PageControl1->indexOf(m_editor.TabSheet6), false);
}

}  // namespace zelva
