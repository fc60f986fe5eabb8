/*
 * Lists the pending rows of ENTIDADE_PRE_CADASTRO in a read-only grid, where the user searches
 * them, turns one into an entity or cancels it. The constructor sets up statements and widgets but
 * opens nothing; FormShow fills the field list, so it has to run before the first search.
 * B_LocalizaClick is where MainTable is opened: it rebuilds the statement from sqlAntiga, adds the
 * typed condition and runs it. Efetivar works beside MainTable with its own PL/SQL block, while
 * Cancelar writes through MainTable's cached updates. Both then search again, which is how a
 * treated row leaves the grid.
 */
#include "entities/registry/U_ConsultaPreCadastroEntidade.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/registry/U_PreCadastroEntidadeMotivoCancelamento.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/PesquisaSql.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The fields of the pre-registration row the queue writes back.
const char* const kCamposPreCadastro[] = {
    "ID_ENTIDADE",          "RAZAO_SOCIAL",      "FANTASIA",        "ENDERECO",           "ENDERECO_NUMERO",
    "ENDERECO_COMPLEMENTO", "ENDERECO_BAIRRO",   "CIDADE",          "CEP",                "UF",
    "ID_PAIS",              "E_MAIL",            "CAIXA_POSTAL",    "FONE",               "FAX",
    "CELULAR",              "CONTATO",           "TIPO_ENTIDADE",   "CPF_CNPJ",           "RG_INSCRICAO",
    "INSCRICAO_MUNICIPAL",  "DATA_EFETIVACAO",   "DATA_CADASTRO",   "DATA_NASCIMENTO",    "DATA_CANCELAMENTO",
    "SITUACAO",             "MOTIVO_CANCELAMENTO", "SUGESTAO_LIMITE_CREDITO", "SEQUENCIAL_REGIAO_VENDA",
    "SEQUENCIAL_TABELA_PRECO", "USUARIO_CRIACAO", "OBSERVACAO",    "CODIGO_REPRESENTANTE", "USUARIO_CRIACAO_EFETIVA"};

const QString kSomentePendente = QStringLiteral(
    "ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. Por favor verifique.");
const QString kEfetivarSomentePendente = QStringLiteral(
    "ATENÇÃO! Somente poderá ser efetivado um Pré Cadastro que esteja com a situação Pendente. Por favor verifique.");
const QString kSemPermissaoEfetivar = QStringLiteral(
    "ATENÇÃO! Usuário sem permissão para efetivar Pré Cadastro de Cliente. Por favor verifique.");

// Three nested selects, because the search condition lands in the outermost one and must be able
// to name aliases made further in, such as CPF_CNPJ_FORMATADO. The (+) joins keep a row that has
// no country, representative, region or price table. FUNCIONARIO has no (+), so a session user
// without an employee row gets an empty queue. With permission 1 the DECODE compares
// USUARIO_CRIACAO with itself, which lets other creators' rows through; otherwise it compares it
// with the user's own name.
void defineFila(TQuery& q)
{
    // Code 12 with name NORTE gives '12-NORTE'. Without a representative the same concatenation
    // leaves just '-', which the DECODE in the middle select turns into NULL, so the Agente column
    // stays blank.
    const char* const linhas[] = {
        "SELECT * FROM (",
        "SELECT /*PRG#4372*/ X.*, DECODE(X.DADOS_REPRESENTANTE, '-', NULL, X.DADOS_REPRESENTANTE) DESCRICAO_REPRESENTANTE",
        "  FROM (SELECT EPC.ID_ENTIDADE_PRE_CADASTRO, EPC.ID_ENTIDADE, EPC.RAZAO_SOCIAL, EPC.FANTASIA, EPC.ENDERECO,",
        "               EPC.ENDERECO_NUMERO, EPC.ENDERECO_COMPLEMENTO, EPC.ENDERECO_BAIRRO, EPC.CIDADE, EPC.CEP, EPC.UF,",
        "               EPC.ID_PAIS, EPC.E_MAIL, EPC.CAIXA_POSTAL, EPC.FONE, EPC.FAX, EPC.CELULAR, EPC.CONTATO,",
        "               EPC.TIPO_ENTIDADE, EPC.CPF_CNPJ, EPC.RG_INSCRICAO, EPC.INSCRICAO_MUNICIPAL, EPC.DATA_EFETIVACAO,",
        "               EPC.DATA_CADASTRO, EPC.DATA_NASCIMENTO, EPC.DATA_CANCELAMENTO, EPC.SITUACAO,",
        "               EPC.MOTIVO_CANCELAMENTO, EPC.SUGESTAO_LIMITE_CREDITO, EPC.SEQUENCIAL_REGIAO_VENDA,",
        "               EPC.SEQUENCIAL_TABELA_PRECO, EPC.USUARIO_CRIACAO, EPC.OBSERVACAO, EPC.CODIGO_REPRESENTANTE,",
        "               EPC.USUARIO_CRIACAO_EFETIVA,",
        "               SUBSTR(DECODE(EPC.TIPO_ENTIDADE, 'J', ZELVA.FORMATA_CNPJ(EPC.CPF_CNPJ),",
        "                                                'F', ZELVA.FORMATA_CPF(EPC.CPF_CNPJ), EPC.CPF_CNPJ), 1, 20) CPF_CNPJ_FORMATADO,",
        "               P.CODIGO_PAIS, P.DESCRICAO DESCRICAO_PAIS,",
        "               R.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE, R.NOME_FANTASIA NOME_FANTASIA_AGENTE,",
        "               TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, RV.NOME DESCRICAO_REGIAO_VENDA,",
        "               EPC.CODIGO_REPRESENTANTE || '-' || R.NOME_FANTASIA DADOS_REPRESENTANTE",
        "          FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO EPC, ZELVA_FIS.PAIS P, ZELVA_FIN.REPRESENTANTE R,",
        "               ZELVA_FIN.REGIAO_VENDA RV, ZELVA_VEN.TABELA_PRECO TP, ZELVA_RH.FUNCIONARIO F",
        "         WHERE P.ID_PAIS (+) = EPC.ID_PAIS",
        "           AND R.CODIGO_REPRESENTANTE (+) = EPC.CODIGO_REPRESENTANTE",
        "           AND RV.SEQUENCIAL_REGIAO_VENDA (+) = EPC.SEQUENCIAL_REGIAO_VENDA",
        "           AND TP.SEQUENCIAL_TABELA_PRECO (+) = EPC.SEQUENCIAL_TABELA_PRECO",
        "           AND F.USERNAME = USER",
        "           AND EPC.SITUACAO = 'P'",
        "           AND EPC.USUARIO_CRIACAO = DECODE(F.PERMITE_EFETIVAR_PRE_CAD_ENTID, 1, EPC.USUARIO_CRIACAO, F.USERNAME)) X)",
        "/* Clausula WHERE */",
        "/* Clausula ORDER BY */"};
    // The two comments that close the statement mean nothing to the database; they hold the places
    // of the search condition and of the order.
    for (const char* l : linhas)
        q.SQL.Add(QString::fromUtf8(l));
}

// Builds the statements MainTable uses to write its cached changes. UPDATE and INSERT both come
// from kCamposPreCadastro, so a field added there reaches both, and defineFila must select it too,
// or there is no value to bind. Joined columns such as DESCRICAO_PAIS are not in that list and are
// never written.
void defineGravacao(TUpdateSQL& upd)
{
    QStringList atribuicoes;
    // RAZAO_SOCIAL becomes "RAZAO_SOCIAL = :RAZAO_SOCIAL"; parameter and column share one name so
    // that the row's values can be matched to parameters.
    for (const char* campo : kCamposPreCadastro)
        atribuicoes << QString::fromLatin1(campo) + QStringLiteral(" = :") + QString::fromLatin1(campo);
    upd.ModifySQL.Add(QStringLiteral("UPDATE /*PRG#4372*/ ZELVA_VEN.ENTIDADE_PRE_CADASTRO SET ")
                      + atribuicoes.join(QStringLiteral(", ")));
    // The OLD_ prefix asks for the key as it was before the edit. The key is absent from the SET
    // part, so an update cannot renumber a row.
    upd.ModifySQL.Add(QStringLiteral(" WHERE ID_ENTIDADE_PRE_CADASTRO = :OLD_ID_ENTIDADE_PRE_CADASTRO"));
    // The key is not in kCamposPreCadastro, so the INSERT puts it in front by hand. Names and
    // values then grow in the same loop, which keeps each value under its own column.
    QStringList colunas{QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")};
    QStringList valores{QStringLiteral(":ID_ENTIDADE_PRE_CADASTRO")};
    for (const char* campo : kCamposPreCadastro) {
        colunas << QString::fromLatin1(campo);
        valores << u':' + QString::fromLatin1(campo);
    }
    upd.InsertSQL.Add(QStringLiteral("INSERT /*PRG#4372*/ INTO ZELVA_VEN.ENTIDADE_PRE_CADASTRO (")
                      + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", "))
                      + u')');
    upd.DeleteSQL.Add(QStringLiteral("DELETE /*PRG#4372*/ FROM ZELVA_VEN.ENTIDADE_PRE_CADASTRO"
                                     " WHERE ID_ENTIDADE_PRE_CADASTRO = :OLD_ID_ENTIDADE_PRE_CADASTRO"));
}

// Inserts a vertical line in the bar just before a given button and returns it; the bar is its
// parent and owns it.
QFrame* divisorAntes(QToolBar* barra, QToolButton* antes, const char* nome)
{
    auto* linha = new QFrame(barra);
    linha->setObjectName(QString::fromLatin1(nome));
    linha->setFrameShape(QFrame::VLine);
    linha->setFixedWidth(8);
    // A tool bar keeps a widget wrapped in an action and inserts before actions, not widgets, so
    // the button's action has to be found first.
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == antes) {
            barra->insertWidget(a, linha);
            return linha;
        }
    // Reached when the button is not in this bar: the line then goes to the end instead of being
    // lost.
    barra->addWidget(linha);
    return linha;
}

}  // namespace

// DS_MainTable takes the address of MainTable, so MainTable must stay declared before it in the
// class. ToolBar1, B_Sair and the layout used below come from the base form and must exist by the
// time this body runs.
TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(QWidget* parent)
    : TF_Single_Form5(parent), MainTable(QStringLiteral("Data_Base")), DS_MainTable(&MainTable),
      Q_PermissaoUsuario(QStringLiteral("Data_Base")), cmbCampo(new QComboBox(this)), cmbOperador(new QComboBox(this)),
      edtConteudo(new QLineEdit(this)), cxGrid1DBTableView1(new TcxGridDBTableView(this)), PopupMenu1(new QMenu(this))
{
    setObjectName(QStringLiteral("F_ConsultaPreCadastroEntidade"));
    setWindowTitle(QStringLiteral("Consulta Pré Cadastro de Clientes"));
    MainTable.Owner = this;
    defineFila(MainTable);
    defineGravacao(UPD_MainTable);
    // With cached updates a Post stays in memory until ApplyUpdates sends it through
    // UPD_MainTable; cancelaAtual depends on that.
    MainTable.CachedUpdates = true;
    MainTable.UpdateObject = &UPD_MainTable;
    DS_MainTable.Owner = this;
    Q_PermissaoUsuario.Owner = this;
    // NVL makes an unset permission read as 0, the same as a refusal.
    Q_PermissaoUsuario.SQL.Add(QStringLiteral("SELECT NVL(PERMITE_EFETIVAR_PRE_CAD_ENTID, 0) PERMITE_EFETIVAR_PRE_CAD_ENTID"));
    Q_PermissaoUsuario.SQL.Add(QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO WHERE USERNAME = USER"));

    // Divider, Localiza, divider, Efetivar, Cancelar, divider, Sair.
    const QSize tamanho(70, 26);
    // Each piece goes in right before B_Sair, so the order of these calls is the order seen from
    // left to right.
    divisorAntes(ToolBar1, B_Sair, "Divisor_Localiza");
    B_Localiza = criaBotao(ToolBar1, "B_Localiza", QStringLiteral("&Localiza"), QStringLiteral("Localizar Registros"), tamanho, B_Sair);
    divisorAntes(ToolBar1, B_Sair, "Divisor_Efetivar");
    B_Efetivar = criaBotao(ToolBar1, "B_Efetivar", QStringLiteral("&Efetivar"), QStringLiteral("Efetivar Pré Cadastro de Cliente"),
                           tamanho, B_Sair);
    B_Cancelar = criaBotao(ToolBar1, "B_Cancelar", QStringLiteral("&Cancelar"),
                           QStringLiteral("Cancelar Pré Cadastro de Cliente "), tamanho, B_Sair);
    divisorAntes(ToolBar1, B_Sair, "Divisor_Sair");
    for (QToolButton* b : {B_Localiza, B_Efetivar, B_Cancelar})
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    cmbCampo->setObjectName(QStringLiteral("cmbCampo"));
    cmbOperador->setObjectName(QStringLiteral("cmbOperador"));
    cmbOperador->addItems(OperadoresPesquisaEntidade());
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    // The content is typed in capitals, as the condition compares it.
    connect(edtConteudo, &QLineEdit::textEdited, edtConteudo, [this](const QString& texto) {
        // setText does not emit textEdited, so this does not call itself. It does send the cursor
        // to the end, hence the restore: typing x after SI in SILVA gives SIxLVA with the cursor
        // at 3, setText moves it to 6, and it is put back to 3.
        if (texto != texto.toUpper()) {
            const int cursor = edtConteudo->cursorPosition();
            edtConteudo->setText(texto.toUpper());
            edtConteudo->setCursorPosition(cursor);
        }
    });

    TcxGridDBTableView* g = cxGrid1DBTableView1;
    g->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    g->SetDataSource(&DS_MainTable);
    g->SetReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The captions are more than titles: FormShow offers them as search fields and B_LocalizaClick
    // finds the column back by its caption. Two columns with the same caption would make the later
    // one win. The order counts as well, since FormShow selects a field by position.
    g->AddColumn(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QStringLiteral("Pré Cadastro"), 80);
    g->AddColumn(QStringLiteral("ID_ENTIDADE"), QStringLiteral("Entidade"), 70);
    g->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 240);
    g->AddColumn(QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 150);
    // Bound to the formatted alias, so a search on this caption compares with the punctuated
    // number and not with the raw CPF_CNPJ.
    g->AddColumn(QStringLiteral("CPF_CNPJ_FORMATADO"), QStringLiteral("CPF/CNPJ"), 140);
    g->AddColumn(QStringLiteral("RG_INSCRICAO"), QStringLiteral("Inscrição Estadual"), 110);
    g->AddColumn(QStringLiteral("DESCRICAO_REPRESENTANTE"), QStringLiteral("Agente"), 170);
    g->AddColumn(QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Pré Cad."), 100);
    g->AddColumn(QStringLiteral("USUARIO_CRIACAO_EFETIVA"), QStringLiteral("Usuário Criação"), 100);
    g->AddColumn(QStringLiteral("DATA_EFETIVACAO"), QStringLiteral("Data Efetivação"), 100);
    g->AddColumn(QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Data Cancelamento"), 110);
    g->AddColumn(QStringLiteral("SITUACAO"), QString(), 40, false);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Localiza1 = criaItemMenu(PopupMenu1, nullptr, "Localiza1", QStringLiteral("&Localiza"));
    Efetivar1 = criaItemMenu(PopupMenu1, nullptr, "Efetivar1", QStringLiteral("&Efetivar"));
    Cancelar1 = criaItemMenu(PopupMenu1, nullptr, "Cancelar1", QStringLiteral("&Cancelar"));
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is a scroll area and reports the point in viewport coordinates; mapping it from the
    // grid itself would shift the menu by the headers.
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& p) { PopupMenu1->popup(g->viewport()->mapToGlobal(p)); });

    auto* filtro = new QHBoxLayout;
    filtro->setContentsMargins(8, 6, 8, 6);
    filtro->addWidget(new QLabel(QStringLiteral("Campo"), this));
    filtro->addWidget(cmbCampo);
    filtro->addWidget(new QLabel(QStringLiteral("Operador"), this));
    filtro->addWidget(cmbOperador);
    filtro->addWidget(new QLabel(QStringLiteral("Conteúdo"), this));
    filtro->addWidget(edtConteudo, 1);
    // The cast is unchecked: the base form must have installed a QVBoxLayout.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addLayout(filtro);
    principal->addWidget(g, 1);
    setDesignSize(QSize(1100, 480));

    ConnectHandler(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ConnectHandler(B_Efetivar, &QToolButton::clicked, this, [this] { B_EfetivarClick(); });
    ConnectHandler(B_Cancelar, &QToolButton::clicked, this, [this] { B_CancelarClick(); });
    // The menu items press the buttons instead of calling the handlers, so a disabled button also
    // stops its menu item.
    ConnectHandler(Localiza1, &QAction::triggered, this, [this] { B_Localiza->click(); });
    ConnectHandler(Efetivar1, &QAction::triggered, this, [this] { B_Efetivar->click(); });
    ConnectHandler(Cancelar1, &QAction::triggered, this, [this] { B_Cancelar->click(); });
    ConnectHandler(edtConteudo, &QLineEdit::returnPressed, this, [this] { B_LocalizaClick(); });
}

// Reads the permission afresh at each call, by closing and reopening the query. No employee row,
// or a value other than 1, means no.
bool TF_ConsultaPreCadastroEntidade::PermiteEfetivar()
{
    Q_PermissaoUsuario.Close();
    Q_PermissaoUsuario.Open();
    return !Q_PermissaoUsuario.IsEmpty()
           && Q_PermissaoUsuario.FieldByName(QStringLiteral("PERMITE_EFETIVAR_PRE_CAD_ENTID")).AsInteger() == 1;
}

// Prepares the search bar and the permission but leaves the queue closed; the caller has to run
// B_LocalizaClick to see rows.
void TF_ConsultaPreCadastroEntidade::FormShow()
{
    // Cleared first so that a second show does not list the fields twice.
    cmbCampo->clear();
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i)
        cmbCampo->addItem(cxGrid1DBTableView1->Column(i).HeaderCaption());
    // Position 1 is the second column added in the constructor, "Entidade".
    cmbCampo->setCurrentIndex(1);
    cmbOperador->setCurrentText(QStringLiteral("Contendo"));
    // Kept just once: after a search MainTable.SQL holds a condition and an order, and saving that
    // text would make them permanent.
    if (sqlAntiga.isEmpty())
        sqlAntiga = MainTable.SQL.Text();
    // Who may not make pre-registrations real is not offered to.
    const bool permite = PermiteEfetivar();
    B_Efetivar->setEnabled(permite);
    Efetivar1->setEnabled(permite);
    edtConteudo->setFocus();
}

// Runs the queue with whatever the search bar holds. It also serves as the refresh after Efetivar
// and Cancelar, so the user's filter survives them.
void TF_ConsultaPreCadastroEntidade::B_LocalizaClick()
{
    if (sqlAntiga.isEmpty())
        sqlAntiga = MainTable.SQL.Text();
    QString campo;
    // Translates the chosen caption into the column's field name. With no match campo stays empty
    // and the search goes on without a condition.
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i)
        if (cxGrid1DBTableView1->Column(i).HeaderCaption() == cmbCampo->currentText())
            campo = cxGrid1DBTableView1->Column(i).BoundFieldName();
    MainTable.Close();
    TStrings sql;
    // Starting from the kept statement replaces the previous condition; working on MainTable.SQL
    // would pile them up.
    sql.SetText(sqlAntiga.trimmed());
    const QString conteudo = edtConteudo->text().trimmed();
    // Left null until a condition exists. The later test is isNull and not isEmpty, so that an
    // empty but present value is still bound.
    QString valor;
    if (!conteudo.isEmpty() && !campo.isEmpty()) {
        // The content is raised to capitals again here, because text set by code does not pass
        // through the textEdited handler.
        const TCondicaoPesquisa condicao =
            CondicaoPesquisa(campo, cmbOperador->currentText(), conteudo.toUpper(), TCaixaPesquisa::Maiusculas);
        AplicaCondicao(sql, condicao.Linha);
        valor = condicao.Valor;
    }
    // Ordered by key in each search, with or without a condition.
    OrdenaPorMarcador(sql, QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"));
    MainTable.SQL.SetText(sql.Text());
    // The parameter is in the statement just when a condition was added; asking for it otherwise
    // would look for a name that is not there.
    if (!valor.isNull())
        MainTable.ParamByName(QString::fromLatin1(kPalavraPesquisa)).SetAsString(valor);
    MainTable.Open();
}

// Makes the current row real: checks permission and state, runs the package procedure, then opens
// the resulting entity for editing.
void TF_ConsultaPreCadastroEntidade::B_EfetivarClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    // Asked again although FormShow disabled the button, since the permission may have been
    // withdrawn while the form was open.
    if (!PermiteEfetivar()) {
        MessageDlg(kSemPermissaoEfetivar, mtError, {mbOK});
        return;
    }
    // Taken now because the later steps need the key without depending on the grid's current row.
    // A double holds whole numbers exactly up to 2^53.
    const double chave = MainTable.FieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).AsFloat();
    // As the database has it now: another user may have made it real or
    // cancelled it since the queue was read.
    const QString situacao = PegaValorCampo(QStringLiteral("ZELVA_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("SITUACAO"),
                                            QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QString(), chave)
                                 .toString();
    if (situacao != u"P") {
        MessageDlg(kEfetivarSomentePendente, mtError, {mbOK});
        // The grid is out of date in this case, so it is read again before leaving.
        B_LocalizaClick();
        return;
    }
    try {
        // Procedure and COMMIT form one block: if the procedure raises, control never reaches the
        // COMMIT.
        TQuery efetiva(QStringLiteral("Data_Base"));
        efetiva.SQL.Add(QStringLiteral("BEGIN"));
        efetiva.SQL.Add(QStringLiteral("  ZELVA_VEN.PKG_ENTIDADE.efetivar_pre_cadastro_cliente(:ID_ENTIDADE_PRE_CADASTRO);"));
        efetiva.SQL.Add(QStringLiteral("COMMIT;"));
        efetiva.SQL.Add(QStringLiteral("END;"));
        efetiva.ParamByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).SetAsFloat(chave);
        efetiva.ExecSQL();
        // The block hands nothing back, so the entity's id is read from the pre-registration row
        // after the commit.
        const int idEntidade = PegaValorCampo(QStringLiteral("ZELVA_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("ID_ENTIDADE"),
                                              QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QString(), chave)
                                   .toInt();
        // The unique_ptr owns the form; F_Entidade2_Detalhe merely points to it.
        auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(this);
        F_Entidade2_Detalhe = detalhe.get();
        // An existing id with false opens that entity; TF_Entidade2::B_NovoClick passes 0 and true
        // for a new one.
        detalhe->PreparaDetalhe(idEntidade, false);
        detalhe->situacao = QStringLiteral("A");
        (void)ShowModal(*detalhe);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // EAbort is caught before this and gives no message. Neither handler rethrows, so the
        // refresh below runs after a failure too.
        MessageDlg(QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\r") + QString::fromUtf8(e.what()), mtError, {mbOK});
    }
    B_LocalizaClick();
}

// Wraps cancelaAtual so that the queue is read again however it ends: done, given up or failed.
void TF_ConsultaPreCadastroEntidade::B_CancelarClick()
{
    if (!B_Cancelar->isEnabled() || !MainTable.Active() || MainTable.IsEmpty())
        return;
    TF_PreCadastroEntidadeMotivoCancelamento motivo(this);
    try {
        cancelaAtual(motivo);
    } catch (...) {
        // Reads the rows from the database again before passing the error on, so the grid does not
        // keep showing a half-made change.
        B_LocalizaClick();
        throw;
    }
    B_LocalizaClick();
}

// Asks for the reason and marks the current row as cancelled. The caller guarantees an open table
// with a current row and does the refresh.
void TF_ConsultaPreCadastroEntidade::cancelaAtual(TF_PreCadastroEntidadeMotivoCancelamento& motivo)
{
    if (MainTable.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"P") {
        MessageDlg(kSomentePendente, mtError, {mbOK});
        return;
    }
    // Edit is called from browse state alone; a row already being edited is carried on with.
    if (MainTable.State() == dsBrowse)
        MainTable.Edit();
    // Any result other than OK, closing the window included, drops the edit and leaves the row
    // pending.
    if (ShowModal(motivo) != mrOk) {
        MainTable.Cancel();
        return;
    }
    MainTable.FieldByName(QStringLiteral("MOTIVO_CANCELAMENTO")).SetAsString(motivo.mmMotivoCancelamento->toPlainText());
    MainTable.FieldByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsDateTime(PegaDataServidor());
    // defineFila selects just 'P', so 'C' is what takes the row out at the next search.
    MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("C"));
    // The order matters: Post puts the edit in the cache, ApplyUpdates sends the UPDATE,
    // CommitUpdates clears the cache. If ApplyUpdates throws, the cache is not marked as done and
    // B_CancelarClick takes over.
    MainTable.Post();
    MainTable.ApplyUpdates();
    MainTable.CommitUpdates();
}

}  // namespace zelva

// The queue as DEMO sees it (every pending pre-registration: he may make
// them real); under --user CONSULTA only the ones CONSULTA created.
ZELVA_SCREEN(TF_ConsultaPreCadastroEntidade,
             {.caption = "Consulta Pré Cadastro de Clientes", .openedBy = "o botão \"P&ré Cadastros\" da lista de entidades",
              .menu = {"Cadastros", "P&ré-cadastros de clientes...", 20}},
             [] {
                 auto fila = std::make_unique<zelva::TF_ConsultaPreCadastroEntidade>();
                 // FormShow comes first because the search reads the field list it fills. The
                 // content is still empty at this point, so the first search shows the whole
                 // queue.
                 fila->FormShow();
                 fila->B_LocalizaClick();
                 return fila;
             })
