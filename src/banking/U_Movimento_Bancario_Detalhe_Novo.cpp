/*
 * Builds the editor for the current row of the movements list and runs its field rules. The edits
 * are bound to the list's data source, so the form works on the list's dataset and keeps no copy
 * of the row. Leaving a field with a lookup runs its exit handler, which fetches descriptions, may
 * fill or lock other fields and may refuse the value through Abort. The search buttons write a
 * code and then go through the same exit. FormShow expects the dataset to be in edit or insert
 * already, because that state decides which fields open.
 */
#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/MovimentoConsultas.h"
#include "banking/U_Movimento_Bancario_Novo.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

TDBEdit* campoEdit(const char* name, const char* field, TDataSource& source, QWidget* parent)
{
    auto* edit = new TDBEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataSource(&source);
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

// The object name comes from the column, so DATA gives DBText_DATA.
TDBText* campoTexto(const char* field, TDataSource& source, QWidget* parent)
{
    auto* text = new TDBText(parent);
    text->setObjectName(QStringLiteral("DBText_") + QString::fromLatin1(field));
    text->SetDataSource(&source);
    text->SetDataField(QString::fromLatin1(field));
    return text;
}

}  // namespace

// The initialisers already take the data source out of lista, so the list must be fully built
// before this form and must outlive it: m_lista is a plain reference that the handlers follow.
TF_Movimento_Bancario_Detalhe_Novo::TF_Movimento_Bancario_Detalhe_Novo(TF_Movimento_Bancario_Novo& lista,
                                                                       QWidget* parent)
    : TF_DetailGrid2(parent),
      DS_Conta_Contabil(&Q_Conta_Contabil),
      DBEdit4(campoEdit("DBEdit4", "CODIGO_HISTORICO", lista.DS_Movimento_Bancario, this)),
      b_Historico(new LookupButton(this, "b_Historico")),
      DBEdit1(campoEdit("DBEdit1", "CODIGO_ESPECIE_MOVIMENTO", lista.DS_Movimento_Bancario, this)),
      b_Especie(new LookupButton(this, "b_Especie")),
      DBEdit2(campoEdit("DBEdit2", "DOCUMENTO", lista.DS_Movimento_Bancario, this)),
      DBEdit3(campoEdit("DBEdit3", "CODIGO_EMPENHO", lista.DS_Movimento_Bancario, this)),
      b_Empenho(new LookupButton(this, "b_Empenho")),
      LabelEmpenho(new QLabel(QStringLiteral("Empenho"), this)),
      DBEdit6(campoEdit("DBEdit6", "CODIGO_OBJETO_CUSTO", lista.DS_Movimento_Bancario, this)),
      b_Objeto_Custo(new LookupButton(this, "b_Objeto_Custo")),
      DBEdit5(campoEdit("DBEdit5", "COMPLEMENTO", lista.DS_Movimento_Bancario, this)),
      DBEdit7(campoEdit("DBEdit7", "NOMINAL", lista.DS_Movimento_Bancario, this)),
      DBEdit8(campoEdit("DBEdit8", "VALOR", lista.DS_Movimento_Bancario, this)),
      LabelCambio(new QLabel(QStringLiteral("Valor Câmbio"), this)),
      DBEdit9(campoEdit("DBEdit9", "TC_VALOR", lista.DS_Movimento_Bancario, this)),
      LabelVencimento(new QLabel(QStringLiteral("Data Vencimento"), this)),
      DBDateEdit1(new DateEdit(this)),
      Panel3(new QGroupBox(QStringLiteral("Conta Contábil"), this)),
      m_lista(lista)
{
    setObjectName(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Movimento de Contas"));
    setDesignSize(QSize(720, 520));
    TDataSource& movimento = lista.DS_Movimento_Bancario;
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetDataSource(&movimento);
    DBDateEdit1->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    LabelEmpenho->setObjectName(QStringLiteral("LabelEmpenho"));
    LabelCambio->setObjectName(QStringLiteral("LabelCambio"));
    LabelVencimento->setObjectName(QStringLiteral("LabelVencimento"));
    Panel3->setObjectName(QStringLiteral("Panel3"));

    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 8, 8, 8);
    // Both lambdas below capture linha by reference and move it on by one row per call, so the
    // order of the calls is the order on screen. The four text rows take 0 to 3 and Histórico
    // starts at 4.
    int linha = 0;
    // The code under the edits' column, its name from there to the row's end.
    const auto textos = [&](const QString& rotulo, const char* codigo, const char* nome) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0);
        grade->addWidget(campoTexto(codigo, movimento, this), linha, 1);
        grade->addWidget(campoTexto(nome, movimento, this), linha, 2, 1, 2);
        ++linha;
    };
    textos(QStringLiteral("Conta"), "NUMERO_CONTA", "NOME_CONTA");
    textos(QStringLiteral("Banco"), "CODIGO_BANCO", "NOME_BANCO");
    textos(QStringLiteral("Agência"), "CODIGO_AGENCIA", "NOME_AGENCIA");
    // This pair is not a code and its name: the date stands in the code's column, and beside it
    // TIPO, the text that DBEdit1Exit writes.
    textos(QStringLiteral("Data"), "DATA", "TIPO");
    // A text with nothing beside it takes the row's whole width, so a long
    // complement or payee shows whole.
    const auto campo = [&](QWidget* rotulo, TDBEdit* edit, QToolButton* pesquisa, const char* descricao,
                           bool largo = false) {
        grade->addWidget(rotulo, linha, 0);
        // A wide edit covers columns 1 to 3, so largo goes only with a null button and a null
        // description, which would otherwise share its cells.
        grade->addWidget(edit, linha, 1, 1, largo ? 3 : 1);
        if (pesquisa)
            grade->addWidget(pesquisa, linha, 2);
        if (descricao)
            grade->addWidget(campoTexto(descricao, movimento, this), linha, 3);
        ++linha;
    };
    campo(new QLabel(QStringLiteral("Histórico"), this), DBEdit4, b_Historico, "DESCRICAO_HISTORICO");
    campo(new QLabel(QStringLiteral("ESPÉCIE"), this), DBEdit1, b_Especie, nullptr);
    campo(new QLabel(QStringLiteral("Documento"), this), DBEdit2, nullptr, nullptr);
    campo(LabelEmpenho, DBEdit3, b_Empenho, "DESCRICAO_EMPENHO");
    campo(new QLabel(QStringLiteral("Objeto Custo"), this), DBEdit6, b_Objeto_Custo, "DESCRICAO_OBJETO_CUSTO");
    campo(new QLabel(QStringLiteral("Complemento"), this), DBEdit5, nullptr, nullptr, true);
    campo(new QLabel(QStringLiteral("Nominal"), this), DBEdit7, nullptr, nullptr, true);
    campo(new QLabel(QStringLiteral("Valor"), this), DBEdit8, nullptr, nullptr);
    campo(LabelCambio, DBEdit9, nullptr, nullptr);
    // The due date is a DateEdit, which campo does not take, so it is placed by hand. Both calls
    // need the same row, hence the step only in the second.
    grade->addWidget(LabelVencimento, linha, 0);
    grade->addWidget(DBDateEdit1, linha++, 1);
    grade->setColumnStretch(3, 1);

    auto* contabil = new QGridLayout(Panel3);
    contabil->addWidget(campoTexto("CONTA", DS_Conta_Contabil, Panel3), 0, 0);
    contabil->addWidget(campoTexto("DESCRICAO", DS_Conta_Contabil, Panel3), 0, 1);
    contabil->setColumnStretch(1, 1);

    auto* saldos = new QGroupBox(this);
    auto* valores = new QGridLayout(saldos);
    const std::pair<const char*, const char*> seis[] = {
        {"Saldo Anterior", "SALDO_ANTERIOR"}, {"Débito", "VALOR_DEBITO"}, {"Crédito", "VALOR_CREDITO"},
        {"Saldo Atual", "SALDO_ATUAL"}, {"Saldo sem Cheques Pré (Pagar)", "SALDO_SEM_CHEQUE_PRE"},
        {"Saldo Extrato Banco", "SALDO_BANCO"}};
    int coluna = 0;
    for (const auto& [rotulo, field] : seis) {
        // The captions hold accented letters, so they are read as UTF-8, while the plain column
        // names go through Latin-1 in campoTexto.
        valores->addWidget(new QLabel(QString::fromUtf8(rotulo), saldos), 0, coluna);
        TDBText* texto = campoTexto(field, lista.DS_Saldo, saldos);
        texto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Caption in row 0 and value in row 1 of one column; coluna moves on only after both are
        // placed.
        valores->addWidget(texto, 1, coluna++);
    }
    // The base form must have installed a QVBoxLayout by now, because static_cast does not check
    // the type.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addLayout(grade);
    corpo->addWidget(Panel3);
    corpo->addWidget(saldos);
    corpo->addStretch();

    // The (+) outer joins keep the history's row when it has no species, commitment or cost
    // object, so its permissions are still returned. DBEdit4Exit binds the parameter.
    Q_Historico.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ H.codigo_especie_movimento, H.codigo_empenho, H.codigo_objeto_custo,"));
    Q_Historico.SQL.Add(QStringLiteral("       H.permite_alterar_especie, H.permite_alterar_empenho, H.permite_alterar_objeto_custo"));
    Q_Historico.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_BANCARIO H, ZELVA_GER.OBJETO_CUSTO O, ZELVA_GER.EMPENHO E,"));
    Q_Historico.SQL.Add(QStringLiteral("       ZELVA_FIN.ESPECIE_MOVIMENTO S"));
    Q_Historico.SQL.Add(QStringLiteral(" WHERE H.codigo_historico_bancario = :codigo_historico"));
    Q_Historico.SQL.Add(QStringLiteral("   AND O.codigo_objeto_custo(+) = H.codigo_objeto_custo"));
    Q_Historico.SQL.Add(QStringLiteral("   AND E.codigo_empenho(+) = H.codigo_empenho"));
    Q_Historico.SQL.Add(QStringLiteral("   AND S.codigo_especie_movimento(+) = H.codigo_especie_movimento"));
    // The outer join keeps a commitment and cost object whose account is not registered, and NVL
    // then supplies the text shown for it. The IS NULL arm of the company condition is needed to
    // let that row through; the other arms accept accounts of the company itself or of a company
    // that has it as a branch in FILIAL.
    Q_Conta_Contabil.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ E.CODIGO_CONTA_CONTABIL, C.CONTA,"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("       NVL(C.DESCRICAO,'Conta Contábil não cadastrada') DESCRICAO"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("  FROM ZELVA_GER.EMPENHO_CONTA E, ZELVA_FIS.CONTA_CONTABIL C"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CONTA_CONTABIL(+) = E.CODIGO_CONTA_CONTABIL"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("   AND E.CODIGO_EMPENHO = :EMPENHO"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("   AND E.CODIGO_OBJETO_CUSTO = :OBJETO_CUSTO"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("   AND (C.CODIGO_CONTA_CONTABIL IS NULL OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F"));
    Q_Conta_Contabil.SQL.Add(QStringLiteral("                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"));
    // Differs from Q_Conta_Contabil by one underscore: this query feeds verifica_conta_contabil
    // and the two Possui methods, the other fills Panel3.
    Q_ContaContabil.SQL.SetText(SqlContaContabilEmpenho(QStringLiteral("/*PRG#3719*/")));

    // The handlers take no sender, because DBEdit4Exit also calls the other three directly.
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit6->OnExit = [this](QObject*) { DBEdit6Exit(); };
    ConnectHandler(b_Historico, &QToolButton::clicked, this, &TF_Movimento_Bancario_Detalhe_Novo::b_HistoricoClick);
    ConnectHandler(b_Especie, &QToolButton::clicked, this, &TF_Movimento_Bancario_Detalhe_Novo::b_EspecieClick);
    ConnectHandler(b_Empenho, &QToolButton::clicked, this, &TF_Movimento_Bancario_Detalhe_Novo::b_EmpenhoClick);
    ConnectHandler(b_Objeto_Custo, &QToolButton::clicked, this, &TF_Movimento_Bancario_Detalhe_Novo::b_Objeto_CustoClick);
    // An edit added here also needs its button in the chain in eventFilter, or F3 does nothing for
    // it.
    for (QWidget* w : {DBEdit4, DBEdit1, DBEdit3, DBEdit6})
        w->installEventFilter(this);
    // Only the starting choice: FormShow sets it again for a row in edit or insert.
    FirstTabField = DBEdit4;
    FormCreate();
    consulta = 0;
}

// Turns F3 in one of the four lookup edits into a click on its search button, and makes Enter in
// DBEdit3 run the exit check in one case. Other events go on to the base form unchanged.
bool TF_Movimento_Bancario_Detalhe_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QToolButton* pesquisa = watched == DBEdit4   ? b_Historico
                                : watched == DBEdit1 ? b_Especie
                                : watched == DBEdit3 ? b_Empenho
                                : watched == DBEdit6 ? b_Objeto_Custo
                                                     : nullptr;
        if (pesquisa && key == Qt::Key_F3) {
            if (pesquisa == b_Historico || pesquisa->isEnabled())
                RunGuarded([pesquisa] { pesquisa->click(); });
            // Reached with a disabled button too, so F3 from these edits never travels on to the
            // base form.
            return true;
        }
        // With the cost object locked, Enter checks the commitment right away. The key is not
        // swallowed, so the base form still receives it afterwards.
        if (watched == DBEdit3 && (key == Qt::Key_Return || key == Qt::Key_Enter) && !DBEdit6->isEnabled())
            RunGuarded([this] { DBEdit3->CheckExit(); });
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Finds the column by name at each call in the list's own dataset. The method is const and still
// returns a writable field, because the field belongs to the list and not to this form.
TField& TF_Movimento_Bancario_Detalhe_Novo::campo(const char* name) const
{
    return m_lista.Q_Movimento_Bancario.FieldByName(QString::fromLatin1(name));
}

// The exit handlers test this before they write, so leaving a field while the list is only
// browsing changes no data.
bool TF_Movimento_Bancario_Detalhe_Novo::editando() const
{
    const TDataSetState estado = m_lista.Q_Movimento_Bancario.State();
    return estado == dsEdit || estado == dsInsert;
}

void TF_Movimento_Bancario_Detalhe_Novo::ativaBotao(QToolButton* button, bool on) { button->setEnabled(on); }

// State and colour change together here and in DesativaCampo, so white tells the user that an edit
// is open and the menu colour that it is locked.
void TF_Movimento_Bancario_Detalhe_Novo::AtivaCampo(TDBEdit* edit)
{
    edit->setEnabled(true);
    setBackground(edit, Qt::white);
}

void TF_Movimento_Bancario_Detalhe_Novo::DesativaCampo(TDBEdit* edit)
{
    edit->setEnabled(false);
    setBackground(edit, menuColour());
}

// Panel3 shows the pair as it was at the last call: the current commitment and cost object are
// copied into the parameters and the query is run again. FormShow and DBEdit6Exit call it.
void TF_Movimento_Bancario_Detalhe_Novo::reabreContaContabil()
{
    Q_Conta_Contabil.Close();
    Q_Conta_Contabil.ParamByName(QStringLiteral("EMPENHO")).SetAsString(campo("CODIGO_EMPENHO").AsString());
    Q_Conta_Contabil.ParamByName(QStringLiteral("OBJETO_CUSTO")).SetValue(campo("CODIGO_OBJETO_CUSTO").Value());
    Q_Conta_Contabil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(m_lista.EmpresaEscolhida());
    Q_Conta_Contabil.Open();
}

// Reads the row that Q_ContaContabil already holds and runs no query. It is a count and not a
// flag, as callers tell 1 from more than 1; a closed query or one without rows gives 0.
int TF_Movimento_Bancario_Detalhe_Novo::PossuiObjetoCusto()
{
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty())
        return 0;
    return Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
}

// Like PossuiObjetoCusto, it answers for the commitment that verifica_conta_contabil was last
// given, so that method has to run first.
int TF_Movimento_Bancario_Detalhe_Novo::PossuiCentroCusto()
{
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty())
        return 0;
    return Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
}

// The two counts give three outcomes. Centre 1 with object 1 copies the cost object in and locks
// the field; any other non-zero centre opens the field, as with centre 1 and object 3; centre 0
// empties and locks it. A commitment without a row ends in the last case, since both counts are
// then 0.
void TF_Movimento_Bancario_Detalhe_Novo::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).SetAsString(codigo_empenho.toString());
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).SetValue(m_lista.EmpresaEscolhida());
    Q_ContaContabil.Open();
    // The branches below may write to the row, and a search button can lead here while the dataset
    // is still browsing.
    if (!editando())
        m_lista.Q_Movimento_Bancario.Edit();
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        campo("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        campo("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        DesativaCampo(DBEdit6);
        ativaBotao(b_Objeto_Custo, false);
        // Without this return, centre 1 would also pass the next test and the field just locked
        // would open again.
        return;
    }
    if (PossuiCentroCusto() != 0) {
        AtivaCampo(DBEdit6);
        ativaBotao(b_Objeto_Custo, true);
        return;
    }
    // A cost object from an earlier commitment must not stay on the row, and its description is a
    // separate field that has to be cleared with it.
    campo("CODIGO_OBJETO_CUSTO").Clear();
    campo("DESCRICAO_OBJETO_CUSTO").Clear();
    DesativaCampo(DBEdit6);
    ativaBotao(b_Objeto_Custo, false);
}

// Fits the form to the row: configuration decides the captions and the exchange rate, while ORIGEM
// and the dataset's state decide the locks. In a state other than edit or insert the locks stay as
// they were.
void TF_Movimento_Bancario_Detalhe_Novo::FormShow()
{
    reabreContaContabil();
    // Remembers the starting history so that DBEdit4Exit can tell a change from a mere pass
    // through the field. Otherwise leaving it would replace the row's species, commitment and cost
    // object with the history's defaults.
    CodigoHistorico = campo("CODIGO_HISTORICO").Value();
    // Kept in a member because later exits and searches branch on it; only the value 1 turns the
    // unified rules on.
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // The rate shows only if a foreign currency is configured and the row's index is not the
    // national one. With moeda_nacional 1, a row of index 1 hides it and one of index 3 shows it.
    const bool cambio = !PegaConfiguracao(QStringLiteral("moeda_estrangeira1")).toString().isEmpty()
                        && PegaConfiguracao(QStringLiteral("moeda_nacional")).toDouble() != campo("CODIGO_INDICE").AsFloat();
    LabelCambio->setVisible(cambio);
    DBEdit9->setVisible(cambio);
    const bool unificado = plano_contas_unificado == 1;
    LabelEmpenho->setText(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Panel3->setVisible(!unificado);

    // DBEdit9 is not in this list, so the loops below never change its lock; only its visibility
    // is set, above.
    TDBEdit* const campos[] = {DBEdit4, DBEdit2, DBEdit1, DBEdit3, DBEdit6, DBEdit5, DBEdit7, DBEdit8};
    QToolButton* const botoes[] = {b_Historico, b_Especie, b_Empenho, b_Objeto_Custo};
    const TDataSetState estado = m_lista.Q_Movimento_Bancario.State();
    const bool propria = campo("ORIGEM").AsString() == QLatin1String("B");
    // An existing row is open only when its ORIGEM is B. The test asks for dsEdit, so a row being
    // inserted is never locked here, whatever its ORIGEM.
    if (estado == dsEdit && !propria) {
        for (TDBEdit* e : campos)
            DesativaCampo(e);
        for (QToolButton* b : botoes)
            ativaBotao(b, false);
        // The one exception to the lock: a row of ORIGEM P without a due date may receive it, and
        // saving is enabled for that alone. A P row that already has its date is locked entirely.
        const bool soVencimento = campo("ORIGEM").AsString() == QLatin1String("P") && campo("DATA_VENCIMENTO").IsNull();
        LabelVencimento->setVisible(soVencimento);
        DBDateEdit1->setVisible(soVencimento);
        DBDateEdit1->setEnabled(soVencimento);
        if (soVencimento)
            setBackground(DBDateEdit1, Qt::white);
        B_Grava->setEnabled(soVencimento);
        Grava1->setEnabled(soVencimento);
        // Null when the row is fully locked, as no edit is left to start from.
        FirstTabField = soVencimento ? static_cast<QWidget*>(DBDateEdit1) : nullptr;
    } else if (estado == dsEdit || estado == dsInsert) {
        for (TDBEdit* e : campos)
            AtivaCampo(e);
        for (QToolButton* b : botoes)
            ativaBotao(b, true);
        LabelVencimento->setVisible(false);
        DBDateEdit1->setVisible(false);
        FirstTabField = DBEdit4;
        // Has to follow the loops, which would reopen the cost object that this call may lock. An
        // insert skips it and gets the check when the commitment is left.
        if (estado == dsEdit && unificado)
            verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        // Needed when an earlier show took the locked branch, which can leave both disabled.
        B_Grava->setEnabled(true);
        Grava1->setEnabled(true);
    }
    // The base show comes last, once FirstTabField and the locks are settled.
    TF_DetailGrid2::FormShow();
}

// The balances are reopened after the base has dealt with the save, so they are read from the data
// as it then stands. An exception from the base skips the refresh.
void TF_Movimento_Bancario_Detalhe_Novo::B_GravaClick()
{
    TF_DetailGrid2::B_GravaClick();
    m_lista.ReabreSaldo();
}

void TF_Movimento_Bancario_Detalhe_Novo::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    m_lista.ReabreSaldo();
}

// Refreshes the description at each exit, but brings the history's defaults and permissions only
// when the code has changed since the last time. The other exits then run because their codes may
// be new.
void TF_Movimento_Bancario_Detalhe_Novo::DBEdit4Exit()
{
    if (!editando())
        return;
    TQuery descricao;
    descricao.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ descricao FROM ZELVA_FIN.HISTORICO_BANCARIO"));
    // A transfer history finds no row here, so its description becomes null, just as for an
    // unknown code.
    descricao.SQL.Add(QStringLiteral(" WHERE codigo_historico_bancario = :codigo AND (transferencia = 0)"));
    descricao.ParamByName(QStringLiteral("codigo")).SetValue(campo("CODIGO_HISTORICO").Value());
    descricao.Open();
    campo("DESCRICAO_HISTORICO").SetValue(descricao.IsEmpty() ? QVariant() : descricao.Fields(0).Value());
    const QVariant historico = campo("CODIGO_HISTORICO").Value();
    // Compared as text, so the number 12 equals the string 12, and null equals an empty string.
    // With 12 unchanged, a species the user has altered since is kept.
    if (historico.toString() != CodigoHistorico.toString()) {
        CodigoHistorico = historico;
        Q_Historico.Close();
        Q_Historico.ParamByName(QStringLiteral("codigo_historico")).SetValue(historico);
        Q_Historico.Open();
        // One name serves both sides, since the column is called the same in Q_Historico and in
        // the movement. A history that is not found empties all three fields.
        const auto copia = [this](const char* coluna) {
            campo(coluna).SetValue(Q_Historico.IsEmpty() ? QVariant()
                                                         : Q_Historico.FieldByName(QString::fromLatin1(coluna)).Value());
        };
        copia("CODIGO_ESPECIE_MOVIMENTO");
        copia("CODIGO_EMPENHO");
        copia("CODIGO_OBJETO_CUSTO");
        // No row means no restriction: an empty or unknown history leaves the three fields open.
        // With a row, 0 locks the field and any other value opens it.
        const auto permite = [this](const char* coluna) {
            return Q_Historico.IsEmpty() || Q_Historico.FieldByName(QString::fromLatin1(coluna)).AsInteger() != 0;
        };
        const std::tuple<TDBEdit*, QToolButton*, const char*> regras[] = {
            {DBEdit1, b_Especie, "PERMITE_ALTERAR_ESPECIE"},
            {DBEdit3, b_Empenho, "PERMITE_ALTERAR_EMPENHO"},
            {DBEdit6, b_Objeto_Custo, "PERMITE_ALTERAR_OBJETO_CUSTO"}};
        for (const auto& [edit, button, coluna] : regras) {
            const bool on = permite(coluna);
            on ? AtivaCampo(edit) : DesativaCampo(edit);
            ativaBotao(button, on);
        }
    }
    // The order matters: with the unified plan DBEdit3Exit may fill or clear the cost object, and
    // DBEdit6Exit must check the result.
    DBEdit1Exit();
    DBEdit3Exit();
    DBEdit6Exit();
}

// Keeps the payee for cheques only: another species clears and locks it. The lock is set even
// while browsing; the writes to the row need edit or insert.
void TF_Movimento_Bancario_Detalhe_Novo::DBEdit1Exit()
{
    const QString especie = campo("CODIGO_ESPECIE_MOVIMENTO").AsString();
    // Just these two spellings match; a mixed one such as Che counts as no cheque.
    const bool cheque = especie == QLatin1String("CHE") || especie == QLatin1String("che");
    if (!cheque) {
        if (editando() && !campo("NOMINAL").IsNull())
            campo("NOMINAL").Clear();
        DBEdit7->setEnabled(false);
        setBackground(DBEdit7, menuColour());
    } else {
        DBEdit7->setEnabled(true);
        setBackground(DBEdit7, Qt::white);
    }
    if (!editando())
        return;
    TQuery tipo;
    // DECODE has no default here, so a type other than D or C gives null, as does a species that
    // is not found.
    tipo.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ DECODE(TIPO,'D','Débito','C','Crédito') TIPO"));
    tipo.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.ESPECIE_MOVIMENTO WHERE codigo_especie_movimento = :especie"));
    tipo.ParamByName(QStringLiteral("especie")).SetAsString(especie);
    tipo.Open();
    campo("TIPO").SetValue(tipo.IsEmpty() ? QVariant() : tipo.Fields(0).Value());
}

// Brings the commitment's description, refuses one that is inactive or not meant for finance, and
// with the unified plan goes on to settle the cost object.
void TF_Movimento_Bancario_Detalhe_Novo::DBEdit3Exit()
{
    if (!editando())
        return;
    // Trimmed for this lookup only; the field keeps what was typed.
    const QString empenho = campo("CODIGO_EMPENHO").AsString().trimmed();
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ descricao, ativo, tipo_empenho_financeiro FROM ZELVA_GER.EMPENHO"));
    q.SQL.Add(QStringLiteral(" WHERE codigo_empenho = :codigo_empenho"));
    q.ParamByName(QStringLiteral("codigo_empenho")).SetAsString(empenho);
    q.Open();
    campo("DESCRICAO_EMPENHO").SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
    // Only a commitment that exists can be refused. An empty or unknown code passes and just gets
    // a null description.
    if (!empenho.isEmpty() && !q.IsEmpty()) {
        // The focus must go back before Abort, since nothing after Abort is meant to run.
        const auto recusa = [this](const QString& texto) {
            MessageDlg(texto, mtWarning, {mbOK});
            DBEdit3->setFocus();
            Abort();
        };
        if (q.FieldByName(QStringLiteral("ativo")).AsInteger() == 0)
            recusa(QStringLiteral("Empenho Desativado!!"));
        if (q.FieldByName(QStringLiteral("tipo_empenho_financeiro")).AsInteger() == 0)
            recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
    }
    // Placed after the refusals, so a refused commitment does not touch the cost object.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
}

// Checks that the cost object fits the commitment, by one of two rules depending on the plan of
// accounts, after refreshing its description and Panel3.
void TF_Movimento_Bancario_Detalhe_Novo::DBEdit6Exit()
{
    if (!editando())
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Comes first because it may fill or clear the cost object that the rest of the handler reads.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    TQuery descricao;
    descricao.SQL.Add(QStringLiteral("SELECT /*PRG#3719*/ descricao FROM ZELVA_GER.OBJETO_CUSTO"));
    descricao.SQL.Add(QStringLiteral(" WHERE codigo_objeto_custo = :codigo"));
    descricao.ParamByName(QStringLiteral("codigo")).SetValue(campo("CODIGO_OBJETO_CUSTO").Value());
    descricao.Open();
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(descricao.IsEmpty() ? QVariant() : descricao.Fields(0).Value());
    reabreContaContabil();
    const TField& objeto = campo("CODIGO_OBJETO_CUSTO");
    const TField& empenho = campo("CODIGO_EMPENHO");
    // The check needs the pair, so with either code empty the handler ends without a refusal.
    if (CampoVazio(objeto) || CampoVazio(empenho))
        return;
    const auto recusa = [this](const QString& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        DBEdit6->setFocus();
        Abort();
    };
    const QString naoPertence = QStringLiteral("Objeto de Custo não cadastrado ou não pertence ao empenho informado !");
    if (!unificado) {
        // No value means that the pair is not registered, and 0 that it is inactive. The second
        // test reads *ativo unguarded, so it relies on recusa not returning.
        const std::optional<int> ativo = AtivoObjetoCustoEmpenho(empenho.Value(), objeto.Value());
        if (!ativo)
            recusa(naoPertence);
        if (*ativo == 0)
            recusa(QStringLiteral("Objeto de Custo não esta Ativo !"));
    } else if (!ObjetoCustoNaContaContabil(empenho.Value(), objeto.Value()) && PossuiObjetoCusto() > 1) {
        // With the unified plan an object is refused only if the account has several and this is
        // not one of them. With a count of 3 a stray object is refused; with 1 or 0 it passes this
        // test.
        recusa(naoPertence);
    }
}

// Shared path of the four search buttons. resultField counts the SELECT's columns from 1: the
// history search lists its code second and passes 2, the others list it first and pass 1.
void TF_Movimento_Bancario_Detalhe_Novo::escolhe(const QString& sql, int resultField, bool wordSearch,
                                                 const char* column, TDBEdit* edit)
{
    TF_PesquisaGlobal pesquisa;
    pesquisa.Query.SQL.SetText(sql);
    // Both parameters are optional: a caller gets one filled simply by naming it in its SQL.
    if (TParam* empenho = pesquisa.Query.FindParam(QStringLiteral("EMPENHO")))
        empenho->SetAsString(campo("CODIGO_EMPENHO").AsString());
    if (TParam* conta = pesquisa.Query.FindParam(QStringLiteral("CONTA_CONTABIL")))
        conta->SetValue(Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                            ? Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()
                            : QVariant());
    pesquisa.ResultField = resultField;
    pesquisa.WordSearch = wordSearch;
    const QVariant escolhido = pesquisa.Open();
    // Nothing chosen: the row stays untouched and is not put into edit.
    if (escolhido.isNull())
        return;
    if (!editando())
        m_lista.Q_Movimento_Bancario.Edit();
    campo(column).SetValue(escolhido);
    // The code was written to the field and not typed into the edit, so its exit has to be started
    // by hand to bring the description and apply the rules.
    edit->CheckExit();
}

void TF_Movimento_Bancario_Detalhe_Novo::b_HistoricoClick()
{
    // The transferencia filter is the same as in DBEdit4Exit, so a history offered here also finds
    // its description there.
    escolhe(QStringLiteral("SELECT descricao \"Descrição\", codigo_historico_bancario \"Código\",\n"
                           "       codigo_especie_movimento \"Movimento\"\n"
                           "  FROM ZELVA_FIN.HISTORICO_BANCARIO\n"
                           " WHERE transferencia = 0 AND UPPER(descricao) LIKE :WordSearch\n"
                           " ORDER BY descricao"),
            2, true, "CODIGO_HISTORICO", DBEdit4);
    DBEdit1->setFocus();
}

void TF_Movimento_Bancario_Detalhe_Novo::b_EspecieClick()
{
    // The SQL has no :WordSearch, so the word search is switched off; the two have to agree.
    escolhe(QStringLiteral("SELECT codigo_especie_movimento \"ESPÉCIE\",\n"
                           "       DECODE(tipo, 'D', 'Débito', 'C', 'Crédito') \"TIPO\"\n"
                           "  FROM ZELVA_FIN.ESPECIE_MOVIMENTO ORDER BY codigo_especie_movimento"),
            1, false, "CODIGO_ESPECIE_MOVIMENTO", DBEdit1);
    DBEdit1->setFocus();
}

// Lists only active commitments for finance, which DBEdit3Exit will not refuse. The unified plan
// further asks that the code be an account without children, of the company or of one that has it
// as a branch.
void TF_Movimento_Bancario_Detalhe_Novo::b_EmpenhoClick()
{
    QString sql = QStringLiteral("SELECT E.codigo_empenho \"Código\", E.descricao \"Descrição\"\n"
                                 "  FROM ZELVA_GER.EMPENHO E\n"
                                 " WHERE E.ativo = 1 AND E.tipo_empenho_financeiro = 1\n"
                                 "   AND UPPER(E.descricao) LIKE :WordSearch");
    if (plano_contas_unificado == 1) {
        // The company's code is ours, a number: it enters the text as one.
        const QString empresa = QString::number(m_lista.EmpresaEscolhida().toInt());
        // One arg call replaces both %1 marks, so company 7 gives CC.CODIGO_EMPRESA = 7 and
        // F.CODIGO_EMPRESA_FILIAL = 7.
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                              "                WHERE CC.CONTA = E.codigo_empenho\n"
                              "                  AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                              "                  AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN\n"
                              "                       (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
                              "                         WHERE F.CODIGO_EMPRESA_FILIAL = %1)))")
                   .arg(empresa);
    }
    // ORDER BY is joined on last, because the optional condition above still extends the WHERE
    // clause.
    escolhe(sql + QStringLiteral("\n ORDER BY E.descricao"), 1, true, "CODIGO_EMPENHO", DBEdit3);
}

void TF_Movimento_Bancario_Detalhe_Novo::b_Objeto_CustoClick()
{
    const bool unificado = plano_contas_unificado == 1;
    // Loads the account of the current commitment first, as both PossuiObjetoCusto below and the
    // CONTA_CONTABIL parameter in escolhe read that row.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    QString sql = QStringLiteral("SELECT O.codigo_objeto_custo \"Código\", O.descricao \"Descrição\"\n"
                                 "  FROM ZELVA_GER.OBJETO_CUSTO O\n"
                                 " WHERE O.Ativo = 1 AND UPPER(O.descricao) LIKE :WordSearch");
    // Three possible lists: the objects registered for the commitment, without the unified plan;
    // the account's objects, when the unified plan gives more than one; in the remaining cases,
    // every active cost object.
    if (!unificado && !CampoVazio(campo("CODIGO_EMPENHO")))
        sql += QStringLiteral("\n   AND O.codigo_objeto_custo IN (SELECT EC.codigo_objeto_custo FROM ZELVA_GER.EMPENHO_CONTA EC\n"
                              "                                  WHERE EC.codigo_empenho = :EMPENHO)");
    else if (unificado && PossuiObjetoCusto() > 1)
        sql += QStringLiteral("\n   AND O.codigo_objeto_custo IN (SELECT X.codigo_objeto_custo\n"
                              "                                   FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                              "                                  WHERE X.codigo_conta_contabil = :CONTA_CONTABIL)");
    escolhe(sql + QStringLiteral("\n ORDER BY O.descricao"), 1, true, "CODIGO_OBJETO_CUSTO", DBEdit6);
}

}  // namespace zelva

namespace {

// The editor on the demo's cheque of 14/12/2026, as "Altera" opens it.
class MovimentoDemonstracao final : public zelva::TF_Movimento_Bancario_Detalhe_Novo {
public:
    // The base is initialised before the member, so lista is still valid when dereferenced and is
    // moved from only afterwards. This m_lista hides the base's private reference of the same
    // name; both lead to the same list.
    explicit MovimentoDemonstracao(std::unique_ptr<QDialog> lista)
        : TF_Movimento_Bancario_Detalhe_Novo(static_cast<zelva::TF_Movimento_Bancario_Novo&>(*lista)),
          m_lista(std::move(lista))
    {
        auto& movimentos = static_cast<zelva::TF_Movimento_Bancario_Novo&>(*m_lista);
        // The order is needed: the rows are loaded, then put into edit, and only then shown,
        // because FormShow reads the dataset's state to choose the locks.
        movimentos.AbreMovimentos(2, QDate(2026, 12, 14), 3, 1);
        MainTable = &movimentos.Q_Movimento_Bancario;
        movimentos.Q_Movimento_Bancario.Edit();
        FormShow();
    }

private:
    // Owns the list, to which the base form holds only a reference.
    std::unique_ptr<QDialog> m_lista;
};

}  // namespace

// The factory creates the list as well, since the editor cannot be built without one.
ZELVA_SCREEN(TF_Movimento_Bancario_Detalhe_Novo,
             {.caption = "Detalhes Movimento de Contas", .openedBy = "Novo e Altera do movimento de contas (TF_Movimento_Bancario_Novo)"},
             [] { return std::make_unique<MovimentoDemonstracao>(std::make_unique<zelva::TF_Movimento_Bancario_Novo>()); })
