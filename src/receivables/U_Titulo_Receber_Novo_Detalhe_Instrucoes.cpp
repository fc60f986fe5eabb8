// The title editor's instructions tab: the rules of the instruction rows,
// the buttons that open the instruction dialog and the note dialog, and the
// due date the updating instructions give the title.
#include <cmath>

#include <QAction>
#include <QDate>
#include <QToolButton>

#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/InstrucaoTituloRegras.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

namespace zelva {

namespace {

// The instruction types that set the title's due date to their complement.
constexpr const char* kMudaVencimento = "NVL(IC.ATUALIZA_TITULO, 0) = 1 AND IC.CAMPO_MODIFICACAO = 'D'";

}  // namespace

// Hooks the rules of the instruction rows onto the query's events, so they run whichever button or
// dialog starts the change. The handlers capture this, so the query must not fire them after the
// editor is gone.
void TF_Titulo_Receber_Novo_Detalhe::defineConsultasInstrucao()
{
    Q_Instrucao.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_INSTRUCAO_TITULO")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
        q.FieldByName(QStringLiteral("USUARIO")).SetAsInteger(PegaCodigoUsuario());
        q.FieldByName(QStringLiteral("USERNAME")).SetAsString(PegaUsuario());
        // The server's clock is read once, so DATA and DATA_CRIACAO start equal. DATA_CRIACAO
        // matters later: commitInstrucao and the delete check use it to find the latest
        // instruction.
        const TDateTime agora = PegaDataServidor();
        q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(agora);
        q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
    };
    Q_Instrucao.BeforePost = [this](TQuery& q) { Q_InstrucaoBeforePost(q); };
    Q_Instrucao.BeforeDelete = [this](TQuery& q) { Q_InstrucaoBeforeDelete(q); };
    Q_Instrucao.AfterScroll = [this](TQuery& q) { Q_InstrucaoAfterScroll(q); };
    // Calls the scroll handler directly so that the buttons are set after each opening, also when
    // the title has no instructions.
    Q_Instrucao.AfterOpen = [this](TQuery& q) {
        q.SetDisplayFormat(QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy hh:nn"));
        Q_InstrucaoAfterScroll(q);
    };
}

void TF_Titulo_Receber_Novo_Detalhe::ReabreInstrucoes(const QVariant& chave)
{
    ReabreQuery(Q_Instrucao, {{QStringLiteral("SEQUENCIAL"), chave}});
}

// Creates the dialog on first use and returns the same one afterwards. It is a child of the
// editor, which destroys it, and OnCommit is attached just once, at creation.
TF_Titulo_Receber_Novo_Detalhe_Instrucao& TF_Titulo_Receber_Novo_Detalhe::instrucao()
{
    if (!F_Titulo_Receber_Novo_Detalhe_Instrucao) {
        F_Titulo_Receber_Novo_Detalhe_Instrucao =
            new TF_Titulo_Receber_Novo_Detalhe_Instrucao(DSQ_Instrucao_Titulo, Lista.Q_Titulo_Receber, this);
        F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](int) { commitInstrucao(); };
    }
    return *F_Titulo_Receber_Novo_Detalhe_Instrucao;
}

// Runs after the dialog commits a change. The due date is recalculated only when
// Q_InstrucaoBeforePost or Q_InstrucaoBeforeDelete set m_vencimentoMuda, but the title is reloaded
// in either case.
void TF_Titulo_Receber_Novo_Detalhe::commitInstrucao()
{
    if (m_vencimentoMuda) {
        // The due date is the complement of the latest updating instruction
        // left, or the date the title had before the first of them.
        TQuery vencimento(Q_Instrucao.Database());
        // An UPDATE reads the old column values on its right-hand sides, so the first run saves
        // the current due date as the original. Example: a title due 10/03 gets 20/03 and then
        // 05/04, and is due 05/04. Deleting the second instruction gives 20/03 back, and deleting
        // the first as well gives 10/03. The outer MAX returns one value even if two instructions
        // share the creation time, and null when none is left, which leads to the original date.
        vencimento.SQL.SetText(
            QStringLiteral(
                "/*PRG #4050*/ UPDATE ZELVA_FIN.TITULO_RECEBER T\n"
                "   SET DATA_VENCIMENTO_ORIGINAL = NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO),\n"
                "       DATA_VENCIMENTO = NVL((SELECT MAX(TO_DATE(IT.COMPLEMENTO, 'DD/MM/YYYY'))\n"
                "                                FROM ZELVA_FIN.INSTRUCAO_TITULO IT, ZELVA_FIN.INSTRUCAO_COBRANCA IC\n"
                "                               WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                "                                 AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA AND ")
            + QString::fromLatin1(kMudaVencimento)
            + QStringLiteral(
                "\n                                 AND IT.DATA_CRIACAO = (SELECT MAX(I2.DATA_CRIACAO)\n"
                "                                        FROM ZELVA_FIN.INSTRUCAO_TITULO I2, ZELVA_FIN.INSTRUCAO_COBRANCA C2\n"
                "                                       WHERE I2.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                "                                         AND C2.CODIGO_INSTRUCAO_COBRANCA = I2.CODIGO_INSTRUCAO_COBRANCA\n"
                "                                         AND NVL(C2.ATUALIZA_TITULO, 0) = 1 AND C2.CAMPO_MODIFICACAO = 'D')),\n"
                "                             NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO))\n"
                " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
        vencimento.ParamByName(QStringLiteral("CHAVE")).SetValue(campo("CHAVE").Value());
        vencimento.ExecSQL();
        // Cleared once the update has run, so a later commit that does not concern the due date
        // skips it.
        m_vencimentoMuda = false;
    }
    RecarregaTitulo();
}

// Both controls follow the opposite of the answer: true for "T" disables the discount and true for
// "L" disables the local company. It runs after adding and deleting. Changing a row does not need
// it, because the dialog keeps the code locked on an existing row.
void TF_Titulo_Receber_Novo_Detalhe::reavaliaTravas()
{
    HabilitaDesconto(!VerificaInstrucaoLiberada(QStringLiteral("T")));
    HabilitaEmpresaLocal(!VerificaInstrucaoLiberada(QStringLiteral("L")));
}

// Checks the row in steps, and a refusal must leave the method, since the lines below rely on the
// earlier checks having passed. The flag for the due date is set last, so a refused post does not
// change it.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(TQuery& q)
{
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo = instrucao();
    // The same test as the dialog's focaSePuder, made relative to the dialog because the edits
    // belong to it and not to this editor.
    const auto podeFocar = [&dialogo](QWidget* w) { return w->isEnabled() && w->isVisibleTo(&dialogo); };
    TField& codigo = q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    // The dialog lets the user leave the code blank, so this is where a missing code is stopped.
    if (codigo.IsNull()) {
        MessageDlg(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."), mtError, {mbOK});
        if (podeFocar(dialogo.DBEdit1))
            dialogo.DBEdit1->setFocus();
        Abort();
    }
    TQuery tipo(q.Database());
    // Unlike the dialog's exit check, this lookup does not filter on VISIVEL_TITULO_RECEBER. A row
    // whose type is no longer offered on titles can still have its note changed.
    tipo.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT IC.CAMPO_MODIFICACAO, IC.DESCRICAO, IC.TIPO_COMPLEMENTO,\n"
        "       CASE WHEN ") + QString::fromLatin1(kMudaVencimento) + QStringLiteral(" THEN 1 ELSE 0 END MUDA_VENCIMENTO,\n"
        "       ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO\n"
        "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
    tipo.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo.Value());
    tipo.Open();
    if (tipo.IsEmpty())
        Recusa(QStringLiteral("A instrução de cobrança informada não é válida."), mtError);
    if (tipo.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0)
        Recusa(TextoSemPermissaoInstrucao(PegaUsuario(), tipo.FieldByName(QStringLiteral("DESCRICAO")).AsString()),
               mtInformation);
    // Types with "I" in CAMPO_MODIFICACAO are turned away with a notice that names the program
    // where they are entered.
    if (tipo.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString() == QLatin1String("I")) {
        MessageBox(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a "
                                  "partir do programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                   QStringLiteral(".:: Atenção ::."), MB_OK | MB_ICONINFORMATION);
        Abort();
    }
    // Keeps the second note field equal to the note on each post, for new and changed rows alike.
    q.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).SetAsString(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    // A row that carries an ID_BOLETIM_OCORRENCIA_DEV cannot be posted from here;
    // Q_InstrucaoBeforeDelete hands the same condition to the delete rule.
    if (!q.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull())
        Recusa(TextoInstrucaoDevolucao(), mtError);
    const QString complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
    // The complement is demanded only while its edit is enabled. A type without an editable
    // complement is not asked for one, nor is an existing row, where FormShow disabled the edit.
    // Spaces alone count as blank.
    if (podeFocar(dialogo.DBEdit2) && complemento.trimmed().isEmpty())
        Recusa(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."),
               mtError);
    // A date complement is read as the title's new due date: half a date
    // would stop the commit with the database's error.
    if (tipo.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString() == QLatin1String("D")
        && !QDate::fromString(complemento, QStringLiteral("dd/MM/yyyy")).isValid())
        Recusa(QStringLiteral("O complemento desta instrução deve ser uma data válida (dd/mm/aaaa)."), mtError);
    // Only a new row can move the due date, so changing the note of an old extension does not
    // recalculate it. The assignment also overwrites a true left by an earlier post.
    m_vencimentoMuda = q.State() == dsInsert && tipo.FieldByName(QStringLiteral("MUDA_VENCIMENTO")).AsInteger() == 1;
}

// Collects the facts that RecusaExclusaoInstrucao decides on: whether the type updates the title,
// when the latest updating instruction was created, when this one was, and whether it carries an
// ID_BOLETIM_OCORRENCIA_DEV. A returned reason stops the deletion.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(TQuery& q)
{
    const QVariant chave = campo("CHAVE").Value();
    TQuery tipo(q.Database());
    // ULTIMA covers instructions of all types with ATUALIZA_TITULO = 1, whatever field they
    // change. MUDA_VENCIMENTO is narrower and also needs CAMPO_MODIFICACAO = 'D', so a type can
    // update the title without touching its due date.
    tipo.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT NVL(IC.ATUALIZA_TITULO, 0) ATUALIZA_TITULO,\n"
        "       CASE WHEN ") + QString::fromLatin1(kMudaVencimento) + QStringLiteral(" THEN 1 ELSE 0 END MUDA_VENCIMENTO,\n"
        "       (SELECT MAX(I2.DATA_CRIACAO) FROM ZELVA_FIN.INSTRUCAO_TITULO I2, ZELVA_FIN.INSTRUCAO_COBRANCA C2\n"
        "         WHERE I2.SEQUENCIAL_TITULO_RECEBER = :TITULO\n"
        "           AND C2.CODIGO_INSTRUCAO_COBRANCA = I2.CODIGO_INSTRUCAO_COBRANCA AND C2.ATUALIZA_TITULO = 1) ULTIMA\n"
        "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA IC WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
    tipo.ParamByName(QStringLiteral("TITULO")).SetValue(chave);
    tipo.ParamByName(QStringLiteral("CODIGO")).SetValue(q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value());
    tipo.Open();
    const bool atualiza = !tipo.IsEmpty() && tipo.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() == 1;
    // Stays empty when the title has no updating instruction, which keeps "none" apart from a real
    // date.
    std::optional<TDateTime> ultima;
    if (!tipo.IsEmpty() && !tipo.FieldByName(QStringLiteral("ULTIMA")).IsNull())
        ultima = tipo.FieldByName(QStringLiteral("ULTIMA")).AsDateTime();
    if (const auto motivo = RecusaExclusaoInstrucao(atualiza, ultima, q.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime(),
                                                    !q.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).IsNull()))
        Recusa(*motivo, mtError);
    // No test of the state is needed here as in Q_InstrucaoBeforePost: removing any instruction
    // that set the due date means working it out again from those left.
    m_vencimentoMuda = !tipo.IsEmpty() && tipo.FieldByName(QStringLiteral("MUDA_VENCIMENTO")).AsInteger() == 1;
}

// Sets the delete and change buttons for the row the cursor is on. Without a row, linha keeps its
// initial values, and EstadoBotoesInstrucao still decides, so the buttons are also updated for an
// empty grid.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(TQuery& q)
{
    LinhaInstrucao linha;
    // Active is tested first, so IsEmpty is not asked of a closed query.
    linha.existe = q.Active() && !q.IsEmpty();
    if (linha.existe) {
        linha.sequencialRetorno = q.FieldByName(QStringLiteral("SEQUENCIAL_RETORNO")).Value();
        linha.numeroRemessa = q.FieldByName(QStringLiteral("NUMERO_REMESSA")).Value();
        linha.necessitaAprovacao = q.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).AsInteger();
        linha.situacaoAprovacao = q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    }
    // The setting is read only when there is a row; otherwise 0 stands in for it.
    const BotoesInstrucao botoes =
        EstadoBotoesInstrucao(linha, linha.existe ? PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() : 0);
    b_del_instrucao->setEnabled(botoes.exclui);
    // The action follows the button, so deletion is not left available in one place while it is
    // disabled in the other.
    Exclui2->setEnabled(botoes.exclui);
    b_mod_Instrucao->setEnabled(botoes.modifica);
}

// Stores pending changes of the title first, lets the dialog insert the row, then looks at the
// outcome and leaves the title in edit.
void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick()
{
    if (editando()) {
        // Saves only if something was changed and the return assistant's titulo_devolucao is not
        // set; in other cases the title goes on in edit unsaved.
        if (Lista.Q_Titulo_Receber.Modified() && !F_DevolucaoMercadoriaAssistente->titulo_devolucao)
            Grava();
        editaTitulo();
    }
    // A new row needs an open query, and the instructions may not have been loaded yet for this
    // title.
    if (!Q_Instrucao.Active())
        ReabreInstrucoes(campo("CHAVE").Value());
    instrucao().NovoRegistro(Q_Instrucao);
    // Must come after the dialog, because its commit reloads the title and the amount compared
    // with zero here is the reloaded one.
    if (campo("VALOR_ATUALIZADO").AsCurrency() == Currency())
        gerou_abatimento_integral = 1;
    reavaliaTravas();
    editaTitulo();
}

// Saves a title in edit before the dialog opens, even with nothing modified, where
// b_add_instrucaoClick looks at Modified first. With no row it does nothing.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    if (editando()) {
        Grava();
        editaTitulo();
    }
    instrucao().AlteraRegistro(Q_Instrucao);
    editaTitulo();
}

// Two rights are needed, both checked before the dialog is asked to delete: the employee's own
// flag to delete instructions and the permission on this instruction type. The rules about the row
// itself come later, in Q_InstrucaoBeforeDelete.
void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty())
        return;
    const QString usuario = PegaUsuario();
    TQuery permissao(Q_Instrucao.Database());
    // Selecting from DUAL gives one row even when no employee has this user name; PERMITE_EXCLUIR
    // is then null.
    permissao.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT (SELECT F.PERMITE_EXCLUIR_INSTRUCOES FROM ZELVA_RH.FUNCIONARIO F\n"
        "                       WHERE F.USERNAME = :USUARIO) PERMITE_EXCLUIR,\n"
        "       ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) PERMISSAO\n"
        "  FROM DUAL"));
    permissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario.trimmed());
    permissao.ParamByName(QStringLiteral("CODIGO")).SetValue(
        Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value());
    permissao.Open();
    if (permissao.FieldByName(QStringLiteral("PERMITE_EXCLUIR")).AsInteger() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"), mtInformation);
    if (permissao.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0)
        Recusa(QStringLiteral("Operação não permitida! Usuário: \"") + usuario
                   + QStringLiteral("\", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
               mtInformation);
    instrucao().ExcluiRegistro(Q_Instrucao);
    // The deleted instruction may have been the one that held a lock, so both are worked out again
    // before the title returns to edit.
    reavaliaTravas();
    editaTitulo();
}

// Opens the note of the current instruction for reading only. Nothing opens without a row or when
// the note is empty.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblCick()
{
    if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty()
        || Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty())
        return;
    TF_Titulo_Receber_Novo_Observacao_Instrucao nota(DSQ_Instrucao_Titulo, this);
    nota.DBMemo1->SetReadOnly(true);
    (void)ShowModal(nota);
}

}  // namespace zelva
