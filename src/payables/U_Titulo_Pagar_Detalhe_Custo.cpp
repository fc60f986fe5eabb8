/*
 * Edits one row of a payable title's financial distribution: its value, CODIGO_EMPENHO, cost
 * object, note and history code. The row lives in the editor's query and the company comes from
 * the list's current title. Leaving a code field checks or looks up the code, and the search
 * buttons write the chosen code and then run that same exit handler. The setting
 * plano_contas_unificado, read in FormShow, decides which rules those handlers apply. Saving goes
 * through the base class, except when the list is in its devolucao mode, where the row is posted
 * and applied here; closing reopens the editor's totals.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "payables/CompanheirosApoio.h"
#include "payables/CompanheirosDemonstracao.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace companheiros;

using namespace distribuicao_financeira;

// Keeps references to both the editor and the list, so both must outlive this dialog.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista,
                                                             QWidget* parent)
    : TF_DetailGrid2(parent), Q_ContaContabil(QStringLiteral("Data_Base")), m_editor(editor), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(QStringLiteral("Distribuição Financeira"));
    setDesignSize(QSize(620, 430));
    Q_ContaContabil.Owner = this;
    Q_ContaContabil.SQL.SetText(QString::fromUtf8(kSqlContaContabil));

    // Two sources feed the controls: the row being edited, and the totals shown in the footer.
    TDataSource* linha = &editor.DS_Custo_Titulo_Pagar;
    TDataSource* totais = &editor.DS_Total_Custo;
    // Creates the field with the dialog as its parent; those that belong in a group or panel are
    // moved there afterwards.
    const auto edit = [this, linha](const char* nome, const char* campoLinha) {
        auto* e = new TDBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(linha);
        e->SetDataField(QString::fromLatin1(campoLinha));
        return e;
    };
    const auto texto = [this](const char* nome, const char* campoTexto, TDataSource* fonte) {
        auto* t = new TDBText(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->SetDataSource(fonte);
        t->SetDataField(QString::fromLatin1(campoTexto));
        return t;
    };
    DBEdit1 = edit("DBEdit1", "VALOR");
    GroupBox1 = new QGroupBox(QStringLiteral("Destino"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label3 = rotulo(GroupBox1, QStringLiteral("Empenho"), "Label3");
    DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO");
    DBEdit3->setParent(GroupBox1);
    b_empenho = botaoPesquisa(GroupBox1, "b_empenho");
    DBText2 = texto("DBText2", "DESCRICAO_EMPENHO", linha);
    DBEdit2 = edit("DBEdit2", "CODIGO_OBJETO_CUSTO");
    DBEdit2->setParent(GroupBox1);
    b_objeto = botaoPesquisa(GroupBox1, "b_objeto");
    DBText1 = texto("DBText1", "DESCRICAO_OBJETO_CUSTO", linha);
    L_Conta_Contabil = rotulo(GroupBox1, QString(), "L_Conta_Contabil");
    DBMemo1 = new TDBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(linha);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(90);
    // At most 500 characters, as the column takes them.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = DBMemo1->toPlainText();
        // setPlainText fires textChanged again, but the nested call finds 500 characters and
        // stops. Pasting 620 characters therefore keeps the first 500.
        if (t.size() > 500) {
            DBMemo1->setPlainText(t.left(500));
            // Replacing the text sends the cursor to the start, which would make the user go on
            // typing in front of the existing text.
            DBMemo1->moveCursor(QTextCursor::End);
        }
    });
    Panelhistorico = new QFrame(this);
    Panelhistorico->setObjectName(QStringLiteral("Panelhistorico"));
    DBEdit4 = edit("DBEdit4", "CODIGO_HISTORICO");
    DBEdit4->setParent(Panelhistorico);
    btn_historico = botaoPesquisa(Panelhistorico, "btn_historico");
    DBText4 = texto("DBText4", "DESCRICAO_HISTORICO", linha);
    DBText4->setParent(Panelhistorico);
    DBText13 = texto("DBText13", "VALOR_DISTRIBUIDO", totais);
    DBText12 = texto("DBText12", "A_DISTRIBUIR", totais);

    // Adding a widget to this layout also makes GroupBox1 its parent, which is how DBText2 and
    // DBText1, created on the dialog, end up inside the group.
    auto* destino = new QGridLayout(GroupBox1);
    destino->addWidget(Label3, 0, 0);
    destino->addWidget(DBEdit3, 0, 1);
    destino->addWidget(b_empenho, 0, 2);
    destino->addWidget(DBText2, 0, 3);
    destino->addWidget(rotulo(GroupBox1, QStringLiteral("Objeto Custo")), 1, 0);
    destino->addWidget(DBEdit2, 1, 1);
    destino->addWidget(b_objeto, 1, 2);
    destino->addWidget(DBText1, 1, 3);
    destino->addWidget(L_Conta_Contabil, 2, 1, 1, 3);
    destino->setColumnStretch(3, 1);
    DBEdit3->setMaximumWidth(120);
    DBEdit2->setMaximumWidth(120);
    auto* historico = new QHBoxLayout(Panelhistorico);
    historico->setContentsMargins(0, 0, 0, 0);
    historico->addWidget(rotulo(Panelhistorico, QStringLiteral("Histórico")));
    historico->addWidget(DBEdit4);
    historico->addWidget(btn_historico);
    historico->addWidget(DBText4, 1);
    DBEdit4->setMaximumWidth(90);
    auto* valor = new QHBoxLayout;
    valor->addWidget(rotulo(this, QStringLiteral("Valor")));
    valor->addWidget(DBEdit1);
    valor->addStretch();
    DBEdit1->setMaximumWidth(140);
    auto* rodape = new QHBoxLayout;
    rodape->setSpacing(8);
    rodape->addWidget(rotulo(this, QStringLiteral("Distribuído")));
    rodape->addWidget(DBText13);
    rodape->addSpacing(24);
    rodape->addWidget(rotulo(this, QStringLiteral("A Distribuir")));
    rodape->addWidget(DBText12);
    rodape->addStretch();
    // The cast is unchecked and relies on the base form having installed a QVBoxLayout.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    auto* conteudo = new QVBoxLayout;
    conteudo->setContentsMargins(8, 8, 8, 8);
    conteudo->addLayout(valor);
    conteudo->addWidget(GroupBox1);
    conteudo->addWidget(rotulo(this, QStringLiteral("Observação")));
    conteudo->addWidget(DBMemo1);
    conteudo->addWidget(Panelhistorico);
    conteudo->addStretch();
    conteudo->addLayout(rodape);
    corpo->addLayout(conteudo, 1);

    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    ConnectHandler(b_empenho, &QToolButton::clicked, this, [this] { b_empenhoClick(); });
    ConnectHandler(b_objeto, &QToolButton::clicked, this, [this] { b_objetoClick(); });
    ConnectHandler(btn_historico, &QToolButton::clicked, this, [this] { btn_historicoClick(); });
    AtalhoPesquisa(DBEdit3, b_empenho);
    AtalhoPesquisa(DBEdit2, b_objeto);
    AtalhoPesquisa(DBEdit4, btn_historico);
    // Called last, when the controls and their handlers exist.
    FormCreate();
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() = default;

// Hands out the editor's own query, not a copy: a change made through it is seen by the editor at
// once.
TQuery& TF_Titulo_Pagar_Detalhe_Custo::linha() const { return m_editor.Q_Custo_Titulo_Pagar; }

TField& TF_Titulo_Pagar_Detalhe_Custo::campo(const char* nome) const
{
    return linha().FieldByName(QString::fromLatin1(nome));
}

// The company belongs to the title, not to the distribution row, so the list must stay on the
// title being edited while this dialog is open.
QVariant TF_Titulo_Pagar_Detalhe_Custo::empresa() const
{
    return m_lista.Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

bool TF_Titulo_Pagar_Detalhe_Custo::devolucao() const { return m_lista.utiliza_devolucao != 0; }

// Called before field values are set. A row in insert or edit keeps its state, so a new row is not
// turned into an edit of an existing one.
void TF_Titulo_Pagar_Detalhe_Custo::editaLinha()
{
    if (linha().State() != dsInsert && linha().State() != dsEdit)
        linha().Edit();
}

// Gives 0 while no account is loaded. Callers test for more than 1, so a missing account, 0 and 1
// alike add no restriction by account.
int TF_Titulo_Pagar_Detalhe_Custo::possuiObjetoCusto() const
{
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty())
        return 0;
    return const_cast<TQuery&>(Q_ContaContabil).FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // The buttons are set after the base FormShow, so that the states chosen here are the ones
    // that remain.
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(!devolucao());
    // Must be read before DBEdit2Exit and verifica_conta_contabil are called below, as DBEdit2Exit
    // branches on it.
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Rows with ORIGEM 'A' keep their codes: both code fields and their search buttons are
    // disabled, while the value and the note are not touched here.
    const bool automatica = campo("ORIGEM").AsString() == QLatin1String("A");
    for (QWidget* c : {static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(b_objeto),
                       static_cast<QWidget*>(b_empenho)})
        c->setEnabled(!automatica);
    // Forgets the account loaded for an earlier row, so that possuiObjetoCusto gives 0 until an
    // account is loaded for this one.
    Q_ContaContabil.Close();
    if (linha().State() == dsInsert) {
        L_Conta_Contabil->clear();
    } else {
        // An existing row is checked again as it opens: its warning shows
        // and the dialog still opens on it.
        try {
            // For a row with ORIGEM 'A' the field is disabled by now, so this call just fills the
            // account label. Otherwise it runs the full check, and the EAbort that follows a
            // failed one is swallowed.
            DBEdit2Exit();
        } catch (const EAbort&) {
        }
    }
    // DBEdit2Exit returns early when the object is empty or its field disabled, so the account is
    // loaded here as well to set the object controls. A new row is skipped.
    if (linha().State() == dsEdit && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    const bool unificado = plano_contas_unificado == 1;
    // With the unified plan CODIGO_EMPENHO holds an accounting account, as the queries that
    // compare it with CC.CONTA show, so the caption changes with it and the separate account label
    // is hidden.
    Label3->setText(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->setVisible(!unificado);
    const QVariant visualiza =
        valor(QStringLiteral("SELECT /*PRG #6101*/ h.valor_n visualiza FROM ZELVA_FIS.PARAMETRO_CONTABIL h\n"
                             " WHERE h.nome ='p$_visualiza_historico_titulo_pagar'"));
    // A null or non-numeric setting converts to 0, which hides the history panel.
    Panelhistorico->setVisible(visualiza.toInt() == 1);
}

// Loads the account for the code and company into Q_ContaContabil, where possuiObjetoCusto reads
// it afterwards. The outcome of AplicaObjetoCustoDaConta on the row then decides whether the cost
// object can be chosen.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    abre(Q_ContaContabil, QString::fromUtf8(kSqlContaContabil),
         {{QStringLiteral("codigo_empenho"), codigo_empenho}, {QStringLiteral("codigo_empresa"), empresa()}});
    // The row is handed over for the account's object to be applied, so it is put into an editable
    // state first.
    editaLinha();
    if (!distribuicao_financeira::AplicaObjetoCustoDaConta(Q_ContaContabil, linha())) {
        b_objeto->setEnabled(false);
        editavel(DBEdit2, false);
    } else if (campo("ORIGEM").AsString() != QLatin1String("A")) {
        // A row the items' distribution made keeps the object it was given.
        b_objeto->setEnabled(true);
        editavel(DBEdit2, true);
    }
}

// Checks the code typed or picked and fills in its description. A disabled or blank field passes
// without a message, so that the user can leave it; B_GravaClick is what refuses a blank code.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    if (!DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Runs before the validity check, so the cost object controls follow the new account even if
    // the code is then refused.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    const Parametros p{{QStringLiteral("EMPRESA"), empresa()}, {QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}};
    if (contagem(SqlEmpenhoValido(unificado), p) == 0) {
        MessageDlg(MensagemEmpenhoInvalido(unificado), mtWarning, {mbOK});
        DBEdit3->setFocus();
        // Raises EAbort, which ends this handler and its caller, so b_empenhoClick stops here too
        // and the description below is not written.
        Abort();
    }
    editaLinha();
    // Code 12 with the description FRETE becomes "(12) FRETE".
    campo("DESCRICAO_EMPENHO")
        .SetValue(valor(QStringLiteral("SELECT '(' || TRIM(CODIGO_EMPENHO) || ') ' || TRIM(DESCRICAO) FROM ZELVA_GER.EMPENHO\n"
                                       " WHERE CODIGO_EMPENHO = :EMPENHO"),
                        {{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}}));
}

// Shows the account as its code, a dash and its description. With true, the database function
// PROCURA_CONTA_EMPENHO picks the account; with false, it is looked up in EMPENHO_CONTA by code,
// company and object together.
void TF_Titulo_Pagar_Detalhe_Custo::mostraContaContabil(bool pelaContaDoEmpenho)
{
    const Parametros p{{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()},
                       {QStringLiteral("EMPRESA"), empresa()},
                       {QStringLiteral("OBJETO"), campo("CODIGO_OBJETO_CUSTO").Value()}};
    const QVariant conta =
        pelaContaDoEmpenho
            ? valor(QStringLiteral("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                                   " WHERE CC.CONTA = ZELVA_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO)"),
                    p)
            : valor(QStringLiteral("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO CONTA_CONTABIL\n"
                                   "  FROM ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_GER.EMPENHO_CONTA EC\n"
                                   " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
                                   "   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL"),
                    p);
    // A null result gives an empty string, which clears the label of an earlier account.
    L_Conta_Contabil->setText(conta.toString());
}

// Checks the cost object, then fills in its description and the account label. A disabled field
// just refreshes the label, and a blank one does nothing.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    if (!DBEdit2->isEnabled()) {
        mostraContaContabil(false);
        return;
    }
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Reloads the account for the current code, because possuiObjetoCusto below reads whatever
    // Q_ContaContabil holds.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // Base condition in both modes: the object exists, is active and is among those
    // kObjetosUsuario allows. The mode then adds its own condition to this text.
    QString sql = QStringLiteral(
                      "SELECT /*PRG #4046*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n"
                      " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (")
                  + QLatin1String(kObjetosUsuario) + QLatin1Char(')');
    Parametros p{{QStringLiteral("OBJETO"), campo("CODIGO_OBJETO_CUSTO").Value()}};
    if (unificado) {
        // The object has to be linked to the account just when the value is above 1. With 1, for
        // example, the base condition alone applies, and CONTA and EMPENHO are not bound because
        // the SQL does not name them.
        if (possuiObjetoCusto() > 1) {
            sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELVA_FIS.CONTA_CONTABIL CC\n"
                                  "        WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
                                  "          AND CC.CODIGO_CONTA_CONTABIL = :CONTA AND CC.CONTA = :EMPENHO)");
            p.emplace_back(QStringLiteral("CONTA"), Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
            p.emplace_back(QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value());
        }
    } else {
        // Without the unified plan, the object must be linked to the row's CODIGO_EMPENHO in the
        // title's company.
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                              "          AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
        p.emplace_back(QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value());
        p.emplace_back(QStringLiteral("EMPRESA"), empresa());
    }
    if (contagem(sql, p) == 0) {
        MessageDlg(unificado ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                              "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de "
                                              "Conta Contábil!")
                             : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                              "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"),
                   mtWarning, {mbOK});
        // FormShow also calls this method. isVisibleTo asks whether the field would show along
        // with the dialog, so it does not depend on the dialog being on screen already.
        if (DBEdit2->isVisibleTo(this))
            DBEdit2->setFocus();
        Abort();
    }
    editaLinha();
    campo("DESCRICAO_OBJETO_CUSTO")
        .SetValue(valor(QStringLiteral("SELECT '(' || CODIGO_OBJETO_CUSTO || ') ' || DESCRICAO FROM ZELVA_GER.OBJETO_CUSTO\n"
                                       " WHERE CODIGO_OBJETO_CUSTO = :OBJETO"),
                        {{QStringLiteral("OBJETO"), campo("CODIGO_OBJETO_CUSTO").Value()}}));
    // Comes after the check, since the account lookup takes the object code as one of its inputs.
    mostraContaContabil(true);
}

// Looks up the history description without validating the code. It acts just on a row already in
// insert or edit, so passing through the field does not start an edit.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    if (linha().State() != dsInsert && linha().State() != dsEdit)
        return;
    campo("DESCRICAO_HISTORICO")
        .SetValue(valor(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :CODIGO"),
                        {{QStringLiteral("CODIGO"), campo("CODIGO_HISTORICO").Value()}}));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    DBEdit3->setFocus();
    const bool unificado = plano_contas_unificado == 1;
    const QString sql = SqlPesquisaEmpenho(unificado);
    const QVariant escolhido = pesquisa2(sql, {{QStringLiteral("EMPRESA"), empresa()}}, 2);
    // A null choice means nothing was picked, and the row keeps its code and state.
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_EMPENHO").SetValue(escolhido);
    // Writing the field from code does not leave the control, so the exit handler is called by
    // hand to check the code and fill in its description.
    DBEdit3Exit();
}

// Offers the objects that DBEdit2Exit would accept. The conditions are written out in both methods
// and must be changed together, or the list would offer objects that are then refused.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    DBEdit2->setFocus();
    const bool unificado = plano_contas_unificado == 1;
    QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZELVA_GER.OBJETO_CUSTO O\n"
                                 " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (")
                  + QLatin1String(kObjetosUsuario) + QLatin1Char(')');
    Parametros p;
    if (unificado) {
        // Must come before possuiObjetoCusto, which would otherwise answer for an earlier account
        // or give 0.
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        if (possuiObjetoCusto() > 1) {
            sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELVA_FIS.CONTA_CONTABIL CC\n"
                                  "        WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
                                  "          AND CC.CODIGO_CONTA_CONTABIL = :CONTA AND CC.CONTA = :EMPENHO)");
            p = {{QStringLiteral("CONTA"), Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()},
                 {QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}};
        }
    } else {
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                              "          AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
        p = {{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}, {QStringLiteral("EMPRESA"), empresa()}};
    }
    // The last argument matches the position of the code column, counted from 1: here "Código" is
    // second, while in the history search it is first and 1 is passed.
    const QVariant escolhido = pesquisa2(sql, p, 2);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    DBEdit4->setFocus();
    const QVariant escolhido = pesquisa2(
        QStringLiteral(" SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" FROM zelva_fis.historico order by descricao"),
        {}, 1);
    if (escolhido.isNull())
        return;
    editaLinha();
    // The row keeps both the code the user sees and the matching ID_HISTORICO, so both are written
    // from the same choice.
    campo("CODIGO_HISTORICO").SetValue(escolhido);
    campo("ID_HISTORICO")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                 QStringLiteral("CODIGO_HISTORICO"), QString(), escolhido));
    DBEdit4Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    // A code made of spaces counts as blank too. This stops the save in both modes, before
    // anything is posted.
    if (campo("CODIGO_EMPENHO").AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), mtInformation, {mbOK});
        DBEdit3->setFocus();
        Abort();
    }
    // In this mode the base save is bypassed: Post places the row in the query's pending changes,
    // ApplyUpdates sends them to the database, and CommitUpdates then clears them as done. The
    // order matters.
    if (devolucao()) {
        try {
            linha().Post();
            linha().ApplyUpdates();
            linha().CommitUpdates();
        } catch (...) {
            // After a failure the row returns to edit, so the user can correct it and save again;
            // the rethrow keeps the dialog open and passes the error on.
            editaLinha();
            throw;
        }
        // Grava is not reached on this path, so the hook is called here, after success and before
        // closing.
        if (AposGravar)
            AposGravar();
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

// Runs the hook after the base save. If that save throws, AposGravar is not called.
void TF_Titulo_Pagar_Detalhe_Custo::Grava()
{
    TF_DetailGrid2::Grava();
    if (AposGravar)
        AposGravar();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TCloseAction& Action)
{
    if (devolucao()) {
        TQuery& q = linha();
        // An inactive query is ruled out first. Then either test is enough to ask the user, and
        // answering yes saves with the same three steps as B_GravaClick.
        if (q.Active() && (q.UpdatesPending() || VerificaDadosAlterados(&q))
            && MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo) == mrYes) {
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
        }
    } else {
        TF_DetailGrid2::FormClose(Action);
    }
    TQuery& totais = m_editor.Q_Total_Custo;
    // The query is closed, given the title's key and opened again, so that the totals are read
    // afresh after either branch, including when nothing was saved.
    totais.Close();
    totais.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(m_lista.Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    totais.Open();
}

}  // namespace zelva

// The constructor needs an editor and a list, so the factory goes through NoTituloDosCompanheiros
// instead of creating the screen directly.
ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe_Custo,
             {.caption = "Distribuição Financeira",
              .openedBy = "Adiciona e Modifica da aba Distribuição Financeira do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return zelva::NoTituloDosCompanheiros<zelva::TF_Titulo_Pagar_Detalhe_Custo>(); })
