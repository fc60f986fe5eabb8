// The tab "Contabilidade" of the supplier: its ledger account and default
// history, one account per company (an editable grid), the accounts per
// entry-note category (a dialog) and the analytic account the database makes
// for it under a synthetic one. What it shares with the customer's tab is
// in ContabilidadePapel.
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ContaContabilRegras.h"
#include "entities/registry/ContabilidadePapel.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

namespace {

// The shared ledger helpers called below take this descriptor as their first argument, and it is
// what makes them act for suppliers.
const ContabilidadePapel& kContabilidade = kContabilidadeFornecedor;
const int kFinalizado = 3;  // operator of the search dialog

// Columns of the per-company grid.
constexpr int kColunaEmpresa = 0;
// Index 1 has no constant: leaving that column matches no branch of dbgContaEmpresaColExit, so
// nothing is checked or posted there.
constexpr int kColunaConta = 2;
constexpr int kColunaDescricao = 3;

// False for an invalid QVariant as well as for a null one, so a search closed without a choice and
// a look-up that found nothing are handled alike. A value of 0 counts as chosen.
bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

// Hooks the grid and the datasets to this tab's handlers. It must run before the lists are used,
// as the grid's checks and the state of the two delete buttons hang on these hooks.
void TF_Entidade2_Fornecedor::ligaContabilidade()
{
    Pnl_ContaAnaliticaAutomatica->setVisible(false);
    dbgContaEmpresa->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { dbgContaEmpresaKeyDown(key); };
    dbgContaEmpresa->OnColExit = [this](TGridViewColumn& coluna) { dbgContaEmpresaColExit(coluna.Index()); };
    dbgContaEmpresa->OnExit = [this] { dbgContaEmpresaExit(); };
    // A posted company row goes to gravaJa at once, whichever path posted it: leaving a column,
    // leaving the grid or the F3 search. Deleting is not a post, so b_ExcluiContaEmpresaClick
    // calls gravaJa itself.
    Q_ParametroFornecedor.AfterPost = gravaJa;
    // The delete button follows the list's content; Active() is tested first so that IsEmpty() is
    // not asked of a closed query.
    DS_ParametroFornecedor.OnDataChange = [this](TDataSource&, TField*) {
        b_ExcluiContaEmpresa->setEnabled(Q_ParametroFornecedor.Active() && !Q_ParametroFornecedor.IsEmpty());
    };
    DS_ContaCategoria.OnDataChange = [this](TDataSource&, TField*) {
        b_ExcluiContaCategoria->setEnabled(Q_ContaCategoria.Active() && !Q_ContaCategoria.IsEmpty());
    };
}

// Reads both lists again for the current supplier. It also runs after an automatic account is
// made, so that the tab shows what the database then holds.
void TF_Entidade2_Fornecedor::AbreContabilidade()
{
    ReabreQuery(Q_ParametroFornecedor, {{QStringLiteral("CODIGO_FORNECEDOR"), CodigoFornecedor()}});
    AtualizaGridContabilidade(static_cast<int>(CodigoFornecedor()));
}

// Reads the category list alone, so the category buttons can refresh it without disturbing a
// company row still being typed in the other grid.
void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(int CFornec)
{
    ReabreQuery(Q_ContaCategoria, {{QStringLiteral("CODIGO_FORNECEDOR"), CFornec}});
}

// the supplier's own account and history

void TF_Entidade2_Fornecedor::b_ContaContabilClick()
{
    // The message only informs: the search opens after it all the same. The 0 stands for no
    // particular company, as this account may belong to any.
    if (!PossuiContasDoPapel(kContabilidade, 0))
        MessageDlg(QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                                  "\"Contas de Entidades\"."),
                   mtInformation, {mbOK});
    edtContaContabil->setFocus();
    // The exit handler is handed over with the search, so that a picked account gets the same
    // check and description as a typed one.
    PoeCodigoEscolhido(Q_Fornecedor, QStringLiteral("CONTA"),
                       PesquisaCodigo(PesquisaContaDoPapel(kContabilidade), 2, {}, true),
                       [this] { edtContaContabilExit(edtContaContabil); });
}

// An account of any company, last-level, active and released for suppliers;
// its key is resolved when the record is saved.
void TF_Entidade2_Fornecedor::edtContaContabilExit(QObject*)
{
    // Passing through the field outside edit mode neither checks the account nor writes to the
    // row.
    if (!emEdicao())
        return;
    const QString conta = texto("CONTA").trimmed();
    // An empty account is allowed, but the description has to go with it or the text of the
    // previous account would stay on screen.
    if (conta.isEmpty()) {
        defineCampo(Q_Fornecedor, "DESCRICAO_CONTA", QVariant());
        return;
    }
    const QVariant descricao = DescricaoContaDoPapel(kContabilidade, conta);
    if (!escolhido(descricao)) {
        MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Morvenix"), mtWarning, {mbOK});
        // The focus is put back before Abort(), which ends the handler here; the description below
        // is written for an accepted account alone.
        edtContaContabil->setFocus();
        Abort();
    }
    defineCampo(Q_Fornecedor, "DESCRICAO_CONTA", descricao);
}

void TF_Entidade2_Fornecedor::b_HistoricoClick()
{
    PoeCodigoEscolhido(Q_Fornecedor, QStringLiteral("CODIGO_HISTORICO"),
                       PesquisaCodigo(QStringLiteral("SELECT /*PRG # 4371*/ Descricao \"Descrição\",        "
                                                     "Codigo_Historico \"Código\" FROM ZELVA_FIS.Historico WHERE "
                                                     "Descricao like :wordsearch "),
                                      2, {}, true),
                       [this] { edtHistoricoExit(edtHistorico); });
}

// Fills in the description for the typed history code and clears it when the code is empty. Unlike
// the account, the code is not refused here: the description takes whatever the look-up returns.
void TF_Entidade2_Fornecedor::edtHistoricoExit(QObject*)
{
    if (!emEdicao())
        return;
    const QString historico = texto("CODIGO_HISTORICO").trimmed();
    defineCampo(Q_Fornecedor, "DESCRICAO_HISTORICO",
                historico.isEmpty() ? QVariant()
                                    : PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("Descricao"),
                                                     QStringLiteral("Codigo_Historico"), QString(), historico));
}

// accounts by company

// Rows come in only through "Adiciona", and only while the supplier has no
// account of its own: arrow keys past the last row or the grid's own insert
// do nothing.
void TF_Entidade2_Fornecedor::b_AdicionaContaEmpresaClick()
{
    if (!texto("CONTA").trimmed().isEmpty())
        Recusa(QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter "
                              "informação."),
               mtWarning);
    if (!PortaoSatelite(b_AdicionaContaEmpresa))
        return;
    if (!Q_ParametroFornecedor.Active())
        AbreContabilidade();
    // Append() raises BeforeInsert, which aborts unless this flag is up. AfterInsert lowers it
    // again; the guard covers the case where Append() fails in between, which would otherwise
    // leave the grid open to inserts of its own.
    m_adicionandoContaEmpresa = true;
    const auto solta = qScopeGuard([this] { m_adicionandoContaEmpresa = false; });
    Q_ParametroFornecedor.Append();
    dbgContaEmpresa->setFocus();
    dbgContaEmpresa->SetFocusedColumn(kColunaEmpresa);
}

// The flag tells an insert begun by the "Adiciona" button from one begun by the grid, which is
// aborted. Going to the last row first places the new one at the end of the list.
void TF_Entidade2_Fornecedor::Q_ParametroFornecedorBeforeInsert(TQuery& DataSet)
{
    if (!m_adicionandoContaEmpresa)
        Abort();
    DataSet.Last();
}

void TF_Entidade2_Fornecedor::Q_ParametroFornecedorAfterInsert(TQuery& DataSet)
{
    // The key is drawn as soon as the row is inserted, so a row cancelled later has already used
    // up its number.
    DataSet.FieldByName(QStringLiteral("ID_PARAMETRO_FORNECEDOR"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("zelva_fis.sq_parametro_fornecedor")));
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(CodigoFornecedor());
    // Lowered while the new row is still being typed, so that a second insert started from the
    // grid in the meantime is refused.
    m_adicionandoContaEmpresa = false;
}

void TF_Entidade2_Fornecedor::b_ExcluiContaEmpresaClick()
{
    // The handler repeats the button's own condition, so a call that does not come from an enabled
    // button does nothing.
    if (!b_ExcluiContaEmpresa->isEnabled() || Q_ParametroFornecedor.IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Mensagem"),
                   MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    Q_ParametroFornecedor.Delete();
    // AfterPost does not cover a deletion, so the change is sent on here; without this it would
    // stay pending in the dataset.
    gravaJa(Q_ParametroFornecedor);
}

// A column left with its row being changed: an empty company or account
// drops the row; a company needs a chart, an account the checks of the
// company's chart, after which the row is written.
void TF_Entidade2_Fornecedor::dbgContaEmpresaColExit(int Coluna)
{
    TQuery& q = Q_ParametroFornecedor;
    // Moving between columns of a row that is not being changed runs no checks and posts nothing.
    if (!linhaEmEdicao(q))
        return;
    try {
        // A row is typed in two steps. Leaving column 0 checks the company and shows its name but
        // does not post; leaving column 2 or 3 checks the account and posts the row.
        if (Coluna == kColunaEmpresa) {
            const TField& empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
            if (empresa.IsNull()) {
                q.Cancel();
                return;
            }
            const QVariant razao = RazaoSocialComPlano(kContabilidade, empresa.Value());
            // A null name means either no such company or one without a chart of accounts, hence
            // the single message for both. Recusa throws, so the name below is set for a valid
            // company only.
            if (!escolhido(razao))
                Recusa(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
            defineCampo(q, "RAZAO_SOCIAL_EMPRESA", razao);
        } else if (Coluna == kColunaConta || Coluna == kColunaDescricao) {
            const QString numero = q.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
            if (numero.isEmpty()) {
                q.Cancel();
                return;
            }
            // The last argument is true here and false in the F3 search and the check before post,
            // where the caller deals with an empty result itself.
            AceitaContaDaEmpresa(
                q,
                ContaDaEmpresa(kContabilidade, q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), numero, true));
            // Post() runs Q_ParametroFornecedorBeforePost first and gravaJa after it. An abort in
            // that check also lands in the catch below.
            q.Post();
        }
    } catch (...) {
        // Back on the cell refused.
        dbgContaEmpresa->SetFocusedColumn(Coluna);
        // The refusal goes on to the caller; swallowed here, it would make leaving the column look
        // accepted.
        throw;
    }
}

// A row left half-typed is not lost with the grid: its checks before post
// tell what is missing.
void TF_Entidade2_Fornecedor::dbgContaEmpresaExit()
{
    if (linhaEmEdicao(Q_ParametroFornecedor))
        Q_ParametroFornecedor.Post();
}

// F3 opens the search that fits the focused column, and works only on a row already being inserted
// or edited. On the company column it fills in the code and name; on the account column it fills
// in the account and posts the row.
void TF_Entidade2_Fornecedor::dbgContaEmpresaKeyDown(int& Key)
{
    TQuery& q = Q_ParametroFornecedor;
    if (Key != Qt::Key_F3 || !linhaEmEdicao(q))
        return;
    const TGridViewColumn* coluna = dbgContaEmpresa->FocusedColumn();
    if (!coluna)
        return;
    if (coluna->Index() == kColunaEmpresa) {
        const QVariant empresa =
            PesquisaGlobal2Aberta().Open(PesquisaEmpresaComPlano(kContabilidade), 1, 2, kFinalizado, pgWordSearch);
        if (!escolhido(empresa))
            return;
        defineCampo(q, "CODIGO_EMPRESA", empresa);
        defineCampo(q, "RAZAO_SOCIAL_EMPRESA", RazaoSocialComPlano(kContabilidade, empresa));
    } else if (coluna->Index() == kColunaConta) {
        const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        // A row without a company asks with 0, meaning no particular one. As with the supplier's
        // own account, the message does not stop the search.
        if (!PossuiContasDoPapel(kContabilidade, escolhido(empresa) ? empresa.toInt() : 0))
            MessageDlg(
                QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                               "\"Contas de Entidades\"."),
                mtInformation, {mbOK});
        TF_PesquisaGlobal2& pesquisa = PesquisaGlobal2Aberta();
        // The account search has an EMPRESA parameter that must hold the row's company before its
        // query opens, so it is bound in this hook. The company is captured by value.
        pesquisa.Query.BeforeOpen = [empresa](TQuery& c) {
            c.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        };
        // The search form outlives this call and serves other searches too. A hook left behind
        // would look for EMPRESA in a query without that parameter and point the next search at
        // this company.
        const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
        const QVariant conta = pesquisa.Open(PesquisaContaDaEmpresa(kContabilidade), 1, 2, kFinalizado, pgWordSearch);
        if (!escolhido(conta))
            return;
        defineCampo(q, "CONTA", conta);
        // The result is empty when the company has no such account. Otherwise it holds, in order,
        // the account's key, its description, the active flag and a level count that is 0 for a
        // last-level account.
        const std::vector<QVariant> dados = ContaDaEmpresa(kContabilidade, empresa, conta.toString(), false);
        if (!dados.empty()) {
            defineCampo(q, "DESCRICAO_CONTA", dados[1]);
            defineCampo(q, "CODIGO_CONTA_CONTABIL", dados[0]);
        }
        // Posting first takes the row out of edit, so a column exit raised by the focus move below
        // finds nothing left to check.
        q.Post();
        dbgContaEmpresa->SetFocusedColumn(kColunaEmpresa);
    }
    // Key is passed by reference, and 0 marks the key as used up. A search closed without a choice
    // returns earlier and leaves it as it was.
    Key = 0;
}

// The account typed is looked up among those of any company released for
// suppliers, then its key taken from the row's company's chart.
void TF_Entidade2_Fornecedor::Q_ParametroFornecedorBeforePost(TQuery& q)
{
    const QString numero = q.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    // A row without an account loses its key and description too, so that neither still points to
    // the account it had before.
    if (numero.isEmpty()) {
        defineCampo(q, "CODIGO_CONTA_CONTABIL", QVariant());
        defineCampo(q, "DESCRICAO_CONTA", QVariant());
        return;
    }
    // Shows the reason, moves to the account column and aborts the post, so the checks after a
    // call to it are not reached.
    const auto naConta = [this](const QString& mensagem, TMsgDlgType tipo) {
        MessageDlg(mensagem, tipo, {mbOK});
        dbgContaEmpresa->SetFocusedColumn(kColunaConta);
        Abort();
    };
    const QVariant descricao = DescricaoContaDoPapel(kContabilidade, numero);
    if (!escolhido(descricao))
        naConta(QStringLiteral("Conta não parametrizada, ou não existe no Morvenix"), mtWarning);
    defineCampo(q, "DESCRICAO_CONTA", descricao);
    const std::vector<QVariant> conta =
        ContaDaEmpresa(kContabilidade, q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), numero, false);
    if (conta.empty())
        return;
    // With a result of {88, "Fornecedores", 1, 0} both checks pass and 88 becomes the row's key. A
    // last value of 2 is refused as not last-level, and a third value of 0 as deactivated.
    if (conta[3].toInt() > 0)
        naConta(QStringLiteral("A conta não é do último nível !"), mtError);
    if (conta[2].toInt() == 0)
        naConta(QStringLiteral("Conta Contábil informada está desativada!"), mtError);
    defineCampo(q, "CODIGO_CONTA_CONTABIL", conta[0]);
}

// accounts by category

void TF_Entidade2_Fornecedor::b_AdicionaContaCategoriaClick()
{
    if (!PortaoSatelite(b_AdicionaContaCategoria))
        return;
    TF_Entidade2_Fornecedor_Conta_Categoria dialogo(*this, this);
    // A new row has no sequence number yet, so 0 is passed along with true; the modify button
    // passes the row's own number and false.
    dialogo.PreparaDetalhe(static_cast<int>(CodigoFornecedor()), 0, true);
    ShowModal(dialogo);
}

void TF_Entidade2_Fornecedor::b_ModificaContaCategoriaClick()
{
    if (Q_ContaCategoria.IsEmpty())
        return;
    // Both keys are copied before the dialog opens, because they are needed after the list has
    // been read again and its current row is gone.
    const int fornecedor = Q_ContaCategoria.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    const int sequencial = Q_ContaCategoria.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).AsInteger();
    // Declared before the dialog, so it runs after the dialog is destroyed, and also when the
    // dialog fails. The list is read again and put back on the same row; if that row no longer
    // exists, the failed Locate is ignored.
    const auto volta = qScopeGuard([this, fornecedor, sequencial] {
        AtualizaGridContabilidade(fornecedor);
        (void)Q_ContaCategoria.Locate(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"), {sequencial});
    });
    TF_Entidade2_Fornecedor_Conta_Categoria dialogo(*this, this);
    dialogo.PreparaDetalhe(fornecedor, sequencial, false);
    ShowModal(dialogo);
}

void TF_Entidade2_Fornecedor::b_ExcluiContaCategoriaClick()
{
    if (!b_ExcluiContaCategoria->isEnabled() || Q_ContaCategoria.IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    const int fornecedor = Q_ContaCategoria.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    // The list is read again even when the delete throws, so the grid shows what the database
    // holds in either case.
    const auto reabre = qScopeGuard([this, fornecedor] { AtualizaGridContabilidade(fornecedor); });
    TQuery exclui(Q_ContaCategoria.Database());
    exclui.SQL.Add(QStringLiteral("DELETE /*PRG#4371*/ FROM ZELVA_MAT.CONTA_CATEGORIA"));
    exclui.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA"));
    exclui.SQL.Add(QStringLiteral("   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"));
    exclui.SQL.Add(QStringLiteral("   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    // Parameters and columns share their names, so one loop binds the whole key from the current
    // row.
    for (const char* campo : {"SEQUENCIAL_CONTA_CATEGORIA", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_FORNECEDOR"})
        exclui.ParamByName(QString::fromLatin1(campo))
            .SetValue(Q_ContaCategoria.FieldByName(QString::fromLatin1(campo)).Value());
    exclui.ExecSQL();
}

// the automatic analytic account

// A supplier that has its account for the company cannot start another.
void TF_Entidade2_Fornecedor::PreparaContaAnaliticaAutomatica()
{
    Edt_ContaSintetica->clear();
    Lbl_ContaAnalitica->clear();
    // Only the answer "S" locks the controls; any other answer leaves them free.
    const bool livre = ExisteContaContabilPapel(kContabilidade, PegaEmpresa(), CodigoFornecedor()) != u"S";
    Edt_ContaSintetica->setEnabled(livre);
    HabilitaEdicaoCampo(Edt_ContaSintetica, livre);
    SpB_ContaSintetica->setEnabled(livre);
    SpB_ConfirmaContaAnalitica->setEnabled(livre);
}

void TF_Entidade2_Fornecedor::SpB_ContaSinteticaClick()
{
    if (!SpB_ContaSintetica->isEnabled())
        return;
    Edt_ContaSintetica->setFocus();
    const QVariant conta =
        PesquisaCodigo(PesquisaContaSintetica(kContabilidade), 2, {{QStringLiteral("EMPRESA"), PegaEmpresa()}}, true);
    if (!escolhido(conta))
        return;
    Edt_ContaSintetica->setText(conta.toString());
    // Setting the text from code does not leave the field, so the exit handler is called by hand
    // to check the picked account and show the analytic number.
    Edt_ContaSinteticaExit(Edt_ContaSintetica);
}

void TF_Entidade2_Fornecedor::Edt_ContaSinteticaExit(QObject*)
{
    const QString numero = Edt_ContaSintetica->text().trimmed();
    if (numero.isEmpty()) {
        Lbl_ContaAnalitica->clear();
        return;
    }
    // The callback empties the analytic number and returns the focus to the field; the function's
    // result is the number shown.
    Lbl_ContaAnalitica->setText(VerificaContaSintetica(kContabilidade, numero, PegaEmpresa(), [this] {
        Lbl_ContaAnalitica->clear();
        Edt_ContaSintetica->setFocus();
    }));
}

void TF_Entidade2_Fornecedor::SpB_ConfirmaContaAnaliticaClick()
{
    // The supplier is written as it stands, with its checks, before the
    // database is asked for its account.
    if (Q_Fornecedor.IsEmpty())
        Q_Fornecedor.Insert();
    else if (!emEdicao())
        Q_Fornecedor.Edit();
    verificaChavePix();
    // If the supplier cannot be saved, the process stops here, since the new account has to be
    // linked to a stored supplier.
    if (!GravaDados())
        return;
    // The supplier is already saved at this point, so a refusal or a "no" from here on gives up
    // the account alone.
    const QString sintetica = Edt_ContaSintetica->text().trimmed();
    if (sintetica.isEmpty())
        Recusa(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."));
    if (MessageDlg(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Taken once, so that the check, the insert and the reading back all work on the same company
    // and supplier.
    const int empresa = PegaEmpresa();
    const double fornecedor = CodigoFornecedor();
    if (ExisteContaVinculadaPapel(kContabilidade, empresa, fornecedor) == u"S"
        && MessageDlg(QStringLiteral("Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        Abort();
    InsereContaAnalitica(kContabilidade, empresa, fornecedor, NumeroDaConta(sintetica));
    MessageDlg(QStringLiteral("Processo realizado com sucesso."), mtInformation, {mbOK});
    // The database links the new account to the supplier's stored row, not to the row held by the
    // form, so its number and description are read back from there.
    const std::vector<QVariant> conta = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#4371*/ CT.CONTA, CT.DESCRICAO FROM ZELVA_MAT.FORNECEDOR F, ZELVA_FIS.CONTA_CONTABIL CT"
            " WHERE CT.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL AND F.CODIGO_FORNECEDOR = :FORNECEDOR"),
        {{QStringLiteral("FORNECEDOR"), fornecedor}});
    if (!conta.empty()) {
        if (!emEdicao())
            Q_Fornecedor.Edit();
        defineCampo(Q_Fornecedor, "CONTA", conta[0]);
        defineCampo(Q_Fornecedor, "DESCRICAO_CONTA", conta[1]);
        (void)GravaDados();
        // The save before this line ends the edit, so the form is put back into edit mode for the
        // user to go on.
        Q_Fornecedor.Edit();
    }
    AbreContabilidade();
    // Comes last because it asks the database again: once the account exists for the company, the
    // controls for making one are locked.
    PreparaContaAnaliticaAutomatica();
}

}  // namespace zelva
