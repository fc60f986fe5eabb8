/*
 * Runs the save, new and close cycle of a dialog that edits a single row held in a query with
 * cached updates. A derived dialog hands its query over through defineRegistro; until then
 * emEdicao answers false and closing asks nothing. Saving goes through the derived GravaDados, for
 * which aplica sends the row to the database. A refusal leaves by exception, so the modal result
 * is not set and the dialog stays open with the row still editable.
 */
#include "entities/roles/C_Entidade2_Funcionario_Registro.h"

#include <QToolBar>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

const QSize kBotao(67, 26);

}  // namespace

TF_Entidade2_Funcionario_Registro::TF_Entidade2_Funcionario_Registro(const char* name, const QString& caption,
                                                                     QWidget* parent)
    : TForm(parent)
{
    // Each dialog names the form and gives its title; its own declaration
    // lays its fields under the bar.
    const QByteArray titulo = caption.toUtf8();
    forms::FormBuilder(forms::FormDeclaration{.name = name, .caption = titulo.constData()}).Build(*this, {});
    const TToolBarFrame frame = criaBarraFerramentas(*this, kBotao);
    ToolBar1 = frame.ToolBar1;
    B_Novo = criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Novo registro"), kBotao);
    B_Grava = criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Grava os dados"), kBotao);
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fecha o formulário"), kBotao);
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    // caHide stands unless FormClose turns it into caNone, which happens when the user cancels the
    // question. No modal result is set then, so the dialog stays open.
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] {
        TCloseAction acao = caHide;
        FormClose(acao);
        if (acao != caNone)
            SetModalResult(mrCancel);
    });
}

void TF_Entidade2_Funcionario_Registro::defineRegistro(TQuery& registro, TDataSource& fonte)
{
    // Only the address is kept, so the query must live as long as the dialog may still ask for its
    // state.
    m_registro = &registro;
    fonte.OnStateChange = [this](TDataSource&) { B_Grava->setEnabled(emEdicao()); };
    // The handler above runs on later state changes only; this call sets the button for the state
    // the query is in now.
    B_Grava->setEnabled(emEdicao());
}

bool TF_Entidade2_Funcionario_Registro::emEdicao() const
{
    return m_registro && m_registro->Active() && (m_registro->State() == dsEdit || m_registro->State() == dsInsert);
}

void TF_Entidade2_Funcionario_Registro::aplica(const char* constraint, const QString& mensagem)
{
    try {
        m_registro->ApplyUpdates();
    } catch (const EAbort&) {
        // An abort passes through before the database errors are looked at, so a silent stop does
        // not bring up the warning.
        throw;
    } catch (const EDatabaseError& erro) {
        // A refused row goes back to edit so the user can correct it and save again; an empty
        // query has no row to edit.
        if (m_registro->State() == dsBrowse && !m_registro->IsEmpty())
            m_registro->Edit();
        // The test for an empty constraint comes first because contains() finds an empty text in
        // every message, and mensagem would then replace each database error.
        const bool conhecido = *constraint && erro.ServerMessage().contains(QString::fromLatin1(constraint));
        MessageBox(conhecido ? mensagem : erro.Message(), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        Abort();
    }
    // Reached only when the apply succeeded, since Abort leaves by exception. It clears the cached
    // changes, which would otherwise still count as pending when the dialog closes.
    m_registro->CommitUpdates();
}

void TF_Entidade2_Funcionario_Registro::B_GravaClick()
{
    if (GravaDados())
        SetModalResult(mrOk);
}

void TF_Entidade2_Funcionario_Registro::B_NovoClick()
{
    // A row being changed is saved before the next one starts; if the save raises, novoRegistro is
    // not reached and the typed data stays.
    if (emEdicao())
        GravaDados();
    novoRegistro();
}

void TF_Entidade2_Funcionario_Registro::FormClose(TCloseAction& Action)
{
    if (!emEdicao())
        return;
    // A record only put into edit, nothing in it changed, is left as it
    // was without a question.
    if (!VerificaDadosAlterados(m_registro) && !m_registro->UpdatesPending()) {
        m_registro->Cancel();
        return;
    }
    switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case mrYes: GravaDados(); break;
    case mrNo:
        // Cancel drops the edit not yet posted, CancelUpdates what was already posted to the
        // cache; both are needed to discard the whole change.
        m_registro->Cancel();
        m_registro->CancelUpdates();
        break;
    default: Action = caNone; break;
    }
}

}  // namespace zelva
