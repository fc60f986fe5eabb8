// What hangs on the employee record and writes at once: the rights boxes'
// rules, the allowed companies, subordinates and cost objects, the
// dependants, the photo and signature, the digital files.
#include "entities/roles/U_Entidade2_Funcionario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "entities/roles/FuncionarioFoto.h"
#include "entities/roles/FuncionarioListas.h"
#include "entities/roles/FuncionarioRegras.h"
#include "entities/roles/U_Entidade2_Funcionario_Subordinado.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/core/Errors.h"
#include "platform/core/PrivateFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/OpenDialog.h"

namespace zelva {

namespace {

// Runs one statement that returns no rows, with its values bound by name rather than written into
// the SQL text. Each name in the list must match a parameter of the statement; a failure goes on
// to the caller as an exception.
void executa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

// Ties the rights boxes to what depends on them, for the user's clicks. It listens to clicked,
// which Qt does not emit when code sets a box, so filling the form never writes to the record
// through these handlers; aplicaRegrasPermissao brings the same controls in line with the stored
// values.
void TF_Entidade2_Funcionario::ligaPermissoes()
{
    // This box is found by its caption and named here, because the look-up further down and the
    // one in aplicaRegrasPermissao search by that name. A changed caption, or a call to either
    // before this loop, leaves them with no box to work on.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (c->text() == u"Pagamento Orçamento")
            c->setObjectName(QStringLiteral("cbPagamentoOrcamento"));
    // The rule receives the state after the click. A column with no box on the form is skipped, so
    // the rule is not connected at all.
    auto aoClicar = [this](const char* coluna, std::function<void(bool)> regra) {
        if (TDBCheckBox* c = caixa(coluna))
            ConnectHandler(c, &QCheckBox::clicked, this, [regra, c] { regra(c->isChecked()); });
    };
    // Builds the rule for a box that enables another one. The dependent column goes back to 0 on
    // every click while the record is in edit, on ticking as well as on unticking, so the
    // dependent right has to be given again each time.
    auto dependente = [this](const char* mestre, const char* filho) {
        return [this, filho](bool marcado) {
            if (TDBCheckBox* f = caixa(filho)) {
                f->setEnabled(marcado);
                if (emEdicao())
                    qryFuncionario.FieldByName(QString::fromLatin1(filho)).SetAsInteger(0);
            }
        };
        (void)mestre;
    };
    aoClicar("PERMITE_EXCLUIR_DISTRIB_FIN", dependente("PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO"));
    aoClicar("PESO_MANUAL", dependente("PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO"));
    aoClicar("AJUSTAR_LIMITE_CLIENTE", dependente("AJUSTAR_LIMITE_CLIENTE", "PERM_AJUSTAR_LIMITE_CONGELADO"));
    // Unlike the three pairs above, the dependent column is cleared only on unticking; ticking the
    // box just enables the other one and leaves its value as it is.
    aoClicar("PERMITE_ALTERAR_LOTE_IMP_EQTA", [this](bool marcado) {
        if (TDBCheckBox* f = caixa("SOLICITA_SENHA_ALTERA_LOTE")) {
            f->setEnabled(marcado);
            if (!marcado && emEdicao())
                campo("SOLICITA_SENHA_ALTERA_LOTE").SetAsInteger(0);
        }
    });
    aoClicar("PERMITE_LIBERAR_PRECO_VENDA", [this](bool marcado) {
        if (TDBCheckBox* f = caixa("PERMITE_PREC_FORA_FX_LIBERACAO")) {
            f->setEnabled(marcado);
            if (!marcado && emEdicao())
                campo("PERMITE_PREC_FORA_FX_LIBERACAO").SetAsInteger(0);
        }
    });
    // Builds the rule for a box that shows a group of modes. On ticking, a mode of 'N' is replaced
    // by the given default, so LIBERACAO_MODO goes from 'N' to 'C', while another mode already
    // chosen stays. Unticking only hides the group and leaves the column untouched.
    auto modoVisivel = [this](const char* coluna, const char* padrao) {
        return [this, coluna, padrao](bool marcado) {
            if (TDBRadioGroup* g = modo(coluna)) {
                g->setVisible(marcado);
                if (marcado && padrao && emEdicao() && campo(coluna).AsString() == u"N")
                    campo(coluna).SetAsString(QString::fromLatin1(padrao));
            }
        };
    };
    aoClicar("APROVACAO_PAGAMENTO", modoVisivel("APROVACAO_MODO", "V"));
    aoClicar("LIBERAR_BLOQUEIOS", modoVisivel("LIBERACAO_MODO", "C"));
    // Here the hidden group does not keep its choice: unticking writes 2 into the mode column, and
    // ticking again shows the group with whatever the column then holds.
    aoClicar("PERMITE_VISUALIZAR_COMISSAO", [this](bool marcado) {
        if (TDBRadioGroup* g = modo("MODO_ALTERACAO_COMISSAO")) {
            g->setVisible(marcado);
            if (!marcado && emEdicao())
                campo("MODO_ALTERACAO_COMISSAO").SetAsInteger(2);
        }
    });
    // This box is reached by object name and not by a column, so its click has to put the record
    // in edit and enable the save button itself. The choice lives in the group's column,
    // APROVACAO_ORCAMENTO; the box only shows or hides that group.
    if (auto* orcamento = findChild<QCheckBox*>(QStringLiteral("cbPagamentoOrcamento")))
        ConnectHandler(orcamento, &QCheckBox::clicked, this, [this, orcamento] {
            if (!emEdicao())
                qryFuncionario.Edit();
            B_Grava->setEnabled(true);
            if (TDBRadioGroup* g = modo("APROVACAO_ORCAMENTO"))
                g->setVisible(orcamento->isChecked());
        });
}

// Brings boxes and groups in line with the current row, the counterpart of the click rules in
// ligaPermissoes. A pair added there needs its line here too, or a freshly shown record would keep
// the enabled state of the one before it.
void TF_Entidade2_Funcionario::aplicaRegrasPermissao()
{
    if (qryFuncionario.IsEmpty())
        return;
    auto marcado = [this](const char* coluna) { return campo(coluna).AsInteger() == 1; };
    auto habilita = [this](const char* coluna, bool sim) {
        if (TDBCheckBox* c = caixa(coluna))
            c->setEnabled(sim);
    };
    auto mostra = [this](const char* coluna, bool sim) {
        if (TDBRadioGroup* g = modo(coluna))
            g->setVisible(sim);
    };
    // The budget box has its state derived from the mode: empty or 'N' leaves it unticked and the
    // group hidden, and every other value ticks it and shows the group.
    const QString orcamento = campo("APROVACAO_ORCAMENTO").AsString();
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("cbPagamentoOrcamento")))
        c->setChecked(!orcamento.isEmpty() && orcamento != u"N");
    mostra("APROVACAO_MODO", marcado("APROVACAO_PAGAMENTO"));
    mostra("APROVACAO_ORCAMENTO", !orcamento.isEmpty() && orcamento != u"N");
    mostra("LIBERACAO_MODO", marcado("LIBERAR_BLOQUEIOS"));
    mostra("MODO_ALTERACAO_COMISSAO", marcado("PERMITE_VISUALIZAR_COMISSAO"));
    habilita("ALTERAR_DISTRIBUICAO", marcado("PERMITE_EXCLUIR_DISTRIB_FIN"));
    habilita("OBRIGA_NUMERO_CAIXA_RECEPCAO", marcado("PESO_MANUAL"));
    habilita("SOLICITA_SENHA_ALTERA_LOTE", marcado("PERMITE_ALTERAR_LOTE_IMP_EQTA"));
    habilita("PERMITE_PREC_FORA_FX_LIBERACAO", marcado("PERMITE_LIBERAR_PRECO_VENDA"));
    habilita("PERM_AJUSTAR_LIMITE_CONGELADO", marcado("AJUSTAR_LIMITE_CLIENTE"));
    // A dependent right left over without its master is cleared, but only in edit and only when it
    // is not 0 already, so that looking at a record changes nothing and an edit gets no needless
    // write.
    if (emEdicao()) {
        if (!marcado("PERMITE_LIBERAR_PRECO_VENDA") && campo("PERMITE_PREC_FORA_FX_LIBERACAO").AsInteger() != 0)
            campo("PERMITE_PREC_FORA_FX_LIBERACAO").SetAsInteger(0);
        if (!marcado("AJUSTAR_LIMITE_CLIENTE") && campo("PERM_AJUSTAR_LIMITE_CONGELADO").AsInteger() != 0)
            campo("PERM_AJUSTAR_LIMITE_CONGELADO").SetAsInteger(0);
    }
    // One right governs both boxes, and it hides them instead of disabling them.
    for (const char* c : {"PESAGEM_DESOSSA_LEITOR", "PESAGEM_DESOSSA_MANUAL"})
        if (TDBCheckBox* b = caixa(c))
            b->setVisible(marcado("PERMITE_PESAGEM_DESOSSA_MANUAL"));
}

// Refreshes only the page now in front, so it has to run again whenever another page is shown.
// Without a record, or when payroll is not in use, it does nothing.
void TF_Entidade2_Funcionario::atualizaFolhaPagamento()
{
    if (qryFuncionario.IsEmpty() || !m_usaFolha)
        return;
    QWidget* pagina = pcFolha->currentWidget();
    if (pagina == tsIdentificacao) {
        // The FPAS code is open to change only if the payroll parameters are loaded, have a row
        // and allow it; a closed or empty query counts as a refusal. The edit and its button
        // follow the same answer.
        const bool personaliza =
            qryParametroFolha.Active() && !qryParametroFolha.IsEmpty()
            && qryParametroFolha.FieldByName(QStringLiteral("PERMITE_PERSONALIZAR_FPAS")).AsInteger() != 0;
        HabilitaEdicaoControle(dbeFpas, personaliza ? 1 : 0);
        btnFpas->setEnabled(personaliza);
    } else if (pagina == tsAdmissao) {
        // Without an admission date there is nothing to count the experience contract from, so the
        // record is neither put in edit nor recalculated.
        if (!campo("DATA_ADMISSAO").IsNull()) {
            editaSeAtivo();
            CalculaExperiencia();
        }
        // A contract salary once given stays as it was agreed.
        HabilitaEdicaoControle(dbeSalarioContratual, campo("SALARIO_CONTRATUAL").AsCurrency() == Currency() ? 1 : 0);
    } else if (pagina == tsCalculo) {
        editaSeAtivo();
        mostraInsalubridade();
    } else if (pagina == tsArquivos) {
        // The files are listed by the entity's code and not by CodigoFuncionario(), although the
        // parameter is called ID_FUNCIONARIO. Adding a file stores the same code, and the two must
        // stay alike for a new file to show up in the list.
        ReabreQuery(Q_Arquivo, {{QStringLiteral("ID_FUNCIONARIO"),
                                 Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat()}});
    }
}

// Follows the box on the screen and not the column, so the percentage and its label agree with
// what the user sees, even before a save.
void TF_Entidade2_Funcionario::mostraInsalubridade()
{
    const bool possui = cbInsalubridade->isChecked();
    dbePercentualInsalubridade->setVisible(possui);
    lblPercentualInsalubridade->setVisible(possui);
}

// Fills in the company's FPAS only where the code is blank; spaces alone count as blank, and a
// code already there is never replaced.
void TF_Entidade2_Funcionario::propoeFpas()
{
    if (!campo("CODIGO_FPAS").AsString().trimmed().isEmpty())
        return;
    const auto fpas = fpasDaEmpresa();
    if (fpas.empty())
        return;
    editaSeAtivo();
    // Asking for edit may leave the record as it was, so the state is tested again before the two
    // fields are written.
    if (!emEdicao())
        return;
    campo("CODIGO_FPAS").SetValue(fpas[0]);
    campo("DESCRICAO_FPAS").SetValue(fpas[1]);
}

// Enables each button that acts on a row only while its list is open and has one. For a dismissed
// employee it returns before touching a button, so their state is then whatever was set elsewhere.
void TF_Entidade2_Funcionario::habilitaExclusoes()
{
    if (!qryFuncionario.Active() || !campo("DATA_DEMISSAO").IsNull())
        return;
    auto temLinha = [](const TQuery& q) { return q.Active() && !q.IsEmpty(); };
    btnExcluiEmpresa->setEnabled(temLinha(qryFuncEmpresa));
    // Removing a subordinate also needs the entity to be active, which the other buttons do not
    // ask for.
    btnExcluiSubordinado->setEnabled(temLinha(qryFuncSubordinado)
                                     && Detalhe.qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1);
    btnModificaDependente->setEnabled(temLinha(qryFuncDependente));
    btnExcluiDependente->setEnabled(temLinha(qryFuncDependente));
    btnExcluiArquivo->setEnabled(temLinha(Q_Arquivo));
}

// The rows that hang on the employee carry the employee's code, so the record has to be stored
// before one of them is written. An empty query is first put in insert, which the save then
// stores; a record that is not in edit is left alone.
void TF_Entidade2_Funcionario::gravaAntesDeSatelite()
{
    if (qryFuncionario.IsEmpty())
        qryFuncionario.Insert();
    if (emEdicao())
        GravaDados();
}

void TF_Entidade2_Funcionario::AtualizaGridSubordinados(int chave)
{
    ReabreLista(qryFuncSubordinado, CodigoFuncionario(), "SEQUENCIAL_SUBORDINADO", chave);
}

// Takes the same steps as gravaAntesDeSatelite, written out because the company check has to fall
// between the insert and the save: a record just begun may still lack its company, and must not be
// stored without it.
void TF_Entidade2_Funcionario::btnAdicionaEmpresaClick()
{
    if (!btnAdicionaEmpresa->isEnabled())
        return;
    if (qryFuncionario.IsEmpty())
        qryFuncionario.Insert();
    if (CampoVazio(campo("CODIGO_EMPRESA"))) {
        MessageBox(QStringLiteral("Preencha o campo código da empresa."), QStringLiteral("Campo não preenchido!"),
                   MB_OK | MB_ICONWARNING);
        // The company edit is on the first page, which is brought forward before the focus moves;
        // the focus is set only if the window is visible. The abort then ends the click before
        // anything is saved.
        PageControl1->setCurrentIndex(0);
        if (dbeEmpresa->window()->isVisible())
            dbeEmpresa->setFocus();
        Abort();
    }
    if (emEdicao())
        GravaDados();
    AdicionaEmpresaPermitida(this, int(CodigoFuncionario()), [this](int chave) { AtualizaGridEmpresa(chave); });
}

void TF_Entidade2_Funcionario::btnAdicionaSubordinadoClick()
{
    if (!btnAdicionaSubordinado->isEnabled())
        return;
    gravaAntesDeSatelite();
    TF_Entidade2_Funcionario_Subordinado dialogo(this);
    // The callback holds this form and the dialog lives on the stack; both are good because
    // ShowModal returns only when the dialog is closed. It is set before the dialog is shown, so
    // that a save inside it can refresh the list.
    dialogo.AtualizaLista = [this](int chave) { AtualizaGridSubordinados(chave); };
    dialogo.PreparaDetalhe(int(CodigoFuncionario()), true);
    ShowModal(dialogo);
}

void TF_Entidade2_Funcionario::btnExcluiSubordinadoClick()
{
    if (btnExcluiSubordinado->isEnabled())
        ExcluiDaLista(qryFuncSubordinado, [this](int chave) { AtualizaGridSubordinados(chave); });
}

// Allows one cost object for the employee. The block commits by itself, so the row stays even if
// the form is cancelled later, and the commit also ends whatever transaction is open on the same
// session.
void TF_Entidade2_Funcionario::incluiObjetoCusto(double funcionario, double objeto)
{
    try {
        executa(QStringLiteral("BEGIN /*PRG #4375*/\n"
                               "  INSERT INTO ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO,"
                               " CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)\n"
                               "  VALUES (ZELVA_GER.SQ_OBJETO_FUNCIONARIO.NEXTVAL, :codigo_objeto_custo,"
                               " :codigo_funcionario);\n"
                               "  COMMIT;\n"
                               "END;"),
                {{QStringLiteral("codigo_objeto_custo"), objeto}, {QStringLiteral("codigo_funcionario"), funcionario}});
    } catch (const EAbort&) {
        // An abort goes on unchanged, ahead of the handler below, which would turn it into an
        // error with a message.
        throw;
    } catch (const Exception& erro) {
        throw Exception(QStringLiteral("Erro ao incluir Objeto de Custo !\n") + erro.Message());
    }
}

// Takes the permission away and commits at once, like the insert. A pair that is not in the table
// deletes no row and raises no error.
void TF_Entidade2_Funcionario::excluiObjetoCusto(double funcionario, double objeto)
{
    executa(QStringLiteral(
                "BEGIN /*PRG #4375*/\n"
                "  DELETE FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO\n"
                "   WHERE CODIGO_OBJETO_CUSTO = :codigo_objeto_custo AND CODIGO_FUNCIONARIO = :codigo_funcionario;\n"
                "  COMMIT;\n"
                "END;"),
            {{QStringLiteral("codigo_objeto_custo"), objeto}, {QStringLiteral("codigo_funcionario"), funcionario}});
}

// Allows or forbids the cost object of the current row. The employee is saved first, since the new
// row needs a code to refer to, and then the list is read again on both outcomes.
void TF_Entidade2_Funcionario::MarcaObjetoCusto(bool permitido)
{
    if (qryFuncObjCusto.IsEmpty())
        return;
    gravaAntesDeSatelite();
    // Kept in a variable because reading the list again loses the current row; the code serves
    // both the write and the Locate that returns to it.
    const double objeto = qryFuncObjCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat();
    // The list shows what the table holds, also after a refused write.
    try {
        if (permitido)
            incluiObjetoCusto(CodigoFuncionario(), objeto);
        else
            excluiObjetoCusto(CodigoFuncionario(), objeto);
    } catch (...) {
        reabreObjetosCusto();
        qryFuncObjCusto.Locate(QStringLiteral("CODIGO_OBJETO_CUSTO"), {objeto});
        throw;
    }
    reabreObjetosCusto();
    qryFuncObjCusto.Locate(QStringLiteral("CODIGO_OBJETO_CUSTO"), {objeto});
}

// Switches the row to the opposite state: PERMITIDO of 1 asks for removal, anything else for
// permission. Nothing happens for a dismissed employee or while the grid is disabled.
void TF_Entidade2_Funcionario::dbgObjCustoDblClick()
{
    if (!dbgObjCusto->isEnabled() || qryFuncObjCusto.IsEmpty() || !campo("DATA_DEMISSAO").IsNull())
        return;
    MarcaObjetoCusto(qryFuncObjCusto.FieldByName(QStringLiteral("PERMITIDO")).AsInteger() != 1);
}

namespace {

// Each row of the list as it stands: its cost object and whether it is
// allowed, in display order.
std::vector<std::pair<double, bool>> linhasObjetos(TQuery& lista)
{
    std::vector<std::pair<double, bool>> linhas;
    // The rows are copied out before any write, so the callers loop over fixed values and not over
    // a moving cursor. The list is left past its last row, and the callers read it again when they
    // finish.
    for (lista.First(); !lista.Eof(); lista.Next())
        linhas.emplace_back(lista.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(),
                            lista.FieldByName(QStringLiteral("PERMITIDO")).AsInteger() == 1);
    return linhas;
}

}  // namespace

// Inserts only what is missing, so no cost object gets a second row: with five objects and two
// allowed, three inserts run. Each one commits alone, and the list is read once at the end.
void TF_Entidade2_Funcionario::btnSelecionarTodosClick()
{
    for (const auto& [objeto, permitido] : linhasObjetos(qryFuncObjCusto))
        if (!permitido)
            incluiObjetoCusto(CodigoFuncionario(), objeto);
    reabreObjetosCusto();
}

// The mirror of selecting all: only rows now allowed are deleted, each with its own commit.
void TF_Entidade2_Funcionario::btnDesmarcarTodosClick()
{
    for (const auto& [objeto, permitido] : linhasObjetos(qryFuncObjCusto))
        if (permitido)
            excluiObjetoCusto(CodigoFuncionario(), objeto);
    reabreObjetosCusto();
}

// Each row is decided by the copy taken before the first write, so none is switched twice: allowed
// A and C with B forbidden end as B alone.
void TF_Entidade2_Funcionario::btnInverterSelecaoClick()
{
    try {
        for (const auto& [objeto, permitido] : linhasObjetos(qryFuncObjCusto)) {
            if (permitido)
                excluiObjetoCusto(CodigoFuncionario(), objeto);
            else
                incluiObjetoCusto(CodigoFuncionario(), objeto);
        }
    } catch (...) {
        // The rows switched before the failure are already committed, so the list has to be read
        // again before the error goes on.
        reabreObjetosCusto();
        throw;
    }
    reabreObjetosCusto();
}

void TF_Entidade2_Funcionario::btnAdicionaDependenteClick()
{
    if (!btnAdicionaDependente->isEnabled())
        return;
    gravaAntesDeSatelite();
    AdicionaDependente(this, int(CodigoFuncionario()), [this](int chave) { AtualizaGridDependente(chave); });
}

// Unlike adding, this needs a current row, whose query is handed to the dialog.
void TF_Entidade2_Funcionario::btnModificaDependenteClick()
{
    if (!btnModificaDependente->isEnabled() || qryFuncDependente.IsEmpty())
        return;
    gravaAntesDeSatelite();
    ModificaDependente(this, int(CodigoFuncionario()), qryFuncDependente,
                       [this](int chave) { AtualizaGridDependente(chave); });
}

// The picture double clicks are tried first; the base class sees the event only if they did not
// take it.
bool TF_Entidade2_Funcionario::eventFilter(QObject* watched, QEvent* event)
{
    return CliqueDuploNaFoto(
               watched, event, imgFoto, imgAssinatura, [this] { imgFotoDblClick(); },
               [this] { imgAssinaturaDblClick(); })
           || TF_Entidade2_Papel::eventFilter(watched, event);
}

// Saves pending changes but, unlike the signature, does not start a record when there is none. The
// pictures are loaded again only if one was chosen.
void TF_Entidade2_Funcionario::imgFotoDblClick()
{
    if (emEdicao())
        GravaDados();
    if (EscolheFotoFuncionario(CodigoFuncionario()))
        CarregaFoto();
}

void TF_Entidade2_Funcionario::imgAssinaturaDblClick()
{
    gravaAntesDeSatelite();
    if (EscolheAssinaturaFuncionario(CodigoFuncionario()))
        CarregaFoto();
}

void TF_Entidade2_Funcionario::btnAdicionaArquivoClick()
{
    if (!btnAdicionaArquivo->isEnabled())
        return;
    // Checked before the save and before the file dialog, so a record without a company is stopped
    // early.
    if (!qryFuncionario.IsEmpty() && CampoVazio(campo("CODIGO_EMPRESA"))) {
        MessageDlg(QStringLiteral("A Empresa deve ser selecionada"), mtWarning, {mbOK});
        Abort();
    }
    gravaAntesDeSatelite();
    TOpenDialog dialogo;
    const double entidade = Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat();
    // A cancelled dialog, a file that no longer exists or a blank name adds nothing, yet the list
    // below is still read again.
    if (dialogo.Execute() && QFileInfo::exists(dialogo.FileName)
        && !QFileInfo(dialogo.FileName).fileName().trimmed().isEmpty()) {
        QFile arquivo(dialogo.FileName);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + dialogo.FileName);
        TQuery grava(QStringLiteral("Data_Base"));
        grava.SQL.Add(
            QStringLiteral("INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO,"
                           " ID_FUNCIONARIO, DESCRICAO, ARQUIVO, DATA_CRIACAO)"
                           " VALUES (ZELVA_RH.SQ_FUNCIONARIO_ARQUIVO.NEXTVAL, :ID_FUNCIONARIO, :DESCRICAO,"
                           " :ARQUIVO, :DATA_CRIACAO)"));
        grava.ParamByName(QStringLiteral("ID_FUNCIONARIO")).SetAsFloat(entidade);
        // Only the name is stored, without its folder; dbgArquivosCellClick later passes it on as
        // the name to open the content under.
        grava.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QFileInfo(dialogo.FileName).fileName());
        // The whole file is read into memory and bound as one value, so its size counts against
        // the program's memory.
        grava.ParamByName(QStringLiteral("ARQUIVO")).SetValue(arquivo.readAll());
        grava.ParamByName(QStringLiteral("DATA_CRIACAO")).SetAsFloat(PegaDataServidor());
        grava.ExecSQL();
    }
    ReabreQuery(Q_Arquivo, {{QStringLiteral("ID_FUNCIONARIO"), entidade}});
}

// Deletes the selected file by its own id, after a confirmation, and then lists the entity's files
// again.
void TF_Entidade2_Funcionario::btnExcluiArquivoClick()
{
    if (!btnExcluiArquivo->isEnabled() || Q_Arquivo.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir o arquivo?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    executa(QStringLiteral("DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :ID"),
            {{QStringLiteral("ID"), Q_Arquivo.FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value()}});
    ReabreQuery(Q_Arquivo, {{QStringLiteral("ID_FUNCIONARIO"),
                             Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat()}});
}

void TF_Entidade2_Funcionario::dbgArquivosCellClick()
{
    if (Q_Arquivo.IsEmpty())
        return;
    // The content is fetched by id at the click, for the one row chosen.
    const QVariant bytes = PegaValorConsulta(
        QStringLiteral(
            "SELECT /*PRG #4375*/ ARQUIVO FROM ZELVA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :ID"),
        {{QStringLiteral("ID"), Q_Arquivo.FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value()}});
    AbreArquivoGuardado(Q_Arquivo.FieldByName(QStringLiteral("DESCRICAO")).AsString(), bytes.toByteArray());
}

}  // namespace zelva
