// The customer's contact persons and its commercial sections, each priced
// by a table of the current company: two lists typed into like a small
// spreadsheet, each row written to its table as soon as it is posted or
// deleted. Incomplete rows are refused without a word and stay in edit.
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

using namespace abas;

namespace {

const int kIniciado = 1;  // operator of the search dialog
const QString kExcluiRegistro = QStringLiteral("Deseja excluir o registro ?");

// The sections' grid, by column.
enum ColunaSecao { kSecao = 0, kDescricaoSecao = 1, kTabela = 2, kDescricaoTabela = 3 };

// Tests for null only; any stored value, even zero, counts as filled in.
bool vazio(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).IsNull(); }

// A grid typed into, row by row, with the description columns shown only.
TDBGrid* gradeEditavel(QWidget* parent, const char* name, TDataSource* source,
                       std::initializer_list<std::tuple<const char*, const char*, int>> colunas,
                       std::initializer_list<int> somenteLeitura)
{
    TDBGrid* g = grade(parent, name, source, colunas);
    g->SetReadOnly(false);
    g->SetEditsByRow(true);
    // The numbers are positions in colunas, counted from 0, so reordering that list means changing
    // somenteLeitura with it.
    for (const int coluna : somenteLeitura)
        g->Columns[coluna].ReadOnly = true;
    return g;
}

// Fills the description beside a section code as soon as the code is picked with F3 or its column
// is left, because the joined text in Q_Secao only comes with a fresh read. A null code matches no
// row, since SQL equality with null is never true.
QVariant descricaoSecao(const QVariant& secao)
{
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZELVA_VEN.SECAO_COMERCIAL"
                                            " WHERE ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL"),
                             {{QStringLiteral("ID_SECAO_COMERCIAL"), secao}});
}

// A column of the current company's table of that number; null when the
// company has none, even where another company numbers a table so.
QVariant tabelaDaEmpresa(const char* coluna, const QVariant& numero)
{
    // A column name cannot be a bound parameter, so it is spliced into the text and must stay a
    // literal from this code: "DESCRICAO" for display, "SEQUENCIAL_TABELA_PRECO" for the key to
    // store. The typed number and the company are bound.
    return PegaValorConsulta(QStringLiteral("SELECT /*PRG#4358*/ %1 FROM ZELVA_VEN.TABELA_PRECO"
                                            " WHERE NUMERO_TABELA = :NUMERO_TABELA AND CODIGO_EMPRESA = :CODIGO_EMPRESA")
                                 .arg(QString::fromLatin1(coluna)),
                             {{QStringLiteral("NUMERO_TABELA"), numero}, {QStringLiteral("CODIGO_EMPRESA"), PegaEmpresa()}});
}

}  // namespace

// Both lists follow one pattern: the insert is vetted first, then the new row gets its key and
// customer, the post is vetted, and AfterPost writes the row. Deletion has no handler here, so the
// delete buttons call gravaJa themselves.
void TF_Entidade2_Cliente::defineContatosSecoes()
{
    defineLista(qryContatoCliente, this,
                {"SELECT /*PRG#4358*/ ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, DATA_ANIVERSARIO, TELEFONE, E_MAIL",
                 "  FROM ZELVA_FIN.CLIENTE_CONTATO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY NOME"});
    // CODIGO_CLIENTE is set on insert and left out of the update, so editing a contact never moves
    // it to another customer. Update and delete find the row by the OLD_ value of its key.
    gravaListaPorLinha(qryContatoCliente, m_updContato,
                       "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_CONTATO (ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, TELEFONE,"
                       " E_MAIL, DATA_ANIVERSARIO) VALUES (:ID_CLIENTE_CONTATO, :CODIGO_CLIENTE, :NOME, :TELEFONE, :E_MAIL,"
                       " :DATA_ANIVERSARIO)",
                       "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_CONTATO SET NOME = :NOME, TELEFONE = :TELEFONE, E_MAIL = :E_MAIL,"
                       " DATA_ANIVERSARIO = :DATA_ANIVERSARIO WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO",
                       "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_CONTATO WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO");
    qryContatoCliente.BeforeInsert = [this](TQuery& q) { qryContatoClienteBeforeInsert(q); };
    qryContatoCliente.AfterInsert = [this](TQuery& q) {
        // The number is drawn when the row is started, not when it is written, so a row given up
        // leaves a gap in the sequence.
        q.FieldByName(QStringLiteral("ID_CLIENTE_CONTATO")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_CONTATO")));
        // Copied from the customer as it stands at this moment, which is why the add buttons store
        // a customer under edit before they append.
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    };
    qryContatoCliente.BeforePost = [this](TQuery& q) { qryContatoClienteBeforePost(q); };
    qryContatoCliente.AfterPost = gravaJa;

    // A row whose section or table is gone is not listed.
    defineLista(Q_Secao, this,
                {"SELECT /*PRG#4358*/ SC.ID_SECAO_COMERCIAL_CLIENTE, SC.ID_SECAO_COMERCIAL, SC.CODIGO_CLIENTE,",
                 "       SC.SEQUENCIAL_TABELA_PRECO, S.DESCRICAO DESCRICAO_SECAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA",
                 "  FROM ZELVA_VEN.SECAO_COMERCIAL_CLIENTE SC, ZELVA_VEN.SECAO_COMERCIAL S, ZELVA_VEN.TABELA_PRECO T",
                 " WHERE S.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL",
                 "   AND T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO",
                 "   AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE"});
    // Only the keys are stored. NUMERO_TABELA and the two descriptions come from the join and
    // appear in none of these statements; the typed number reaches the table through
    // SEQUENCIAL_TABELA_PRECO, which Q_SecaoBeforePost sets.
    gravaListaPorLinha(Q_Secao, m_updSecao,
                       "INSERT /*PRG#4358*/ INTO ZELVA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL_CLIENTE, ID_SECAO_COMERCIAL,"
                       " CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (:ID_SECAO_COMERCIAL_CLIENTE, :ID_SECAO_COMERCIAL,"
                       " :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO)",
                       "UPDATE /*PRG#4358*/ ZELVA_VEN.SECAO_COMERCIAL_CLIENTE SET ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,"
                       " SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"
                       " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE",
                       "DELETE /*PRG#4358*/ FROM ZELVA_VEN.SECAO_COMERCIAL_CLIENTE"
                       " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE");
    Q_Secao.BeforeInsert = [this](TQuery& q) { Q_SecaoBeforeInsert(q); };
    Q_Secao.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL_CLIENTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_SECAO_COMERCIAL_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    };
    Q_Secao.BeforePost = [this](TQuery& q) { Q_SecaoBeforePost(q); };
    Q_Secao.AfterPost = gravaJa;
}

void TF_Entidade2_Cliente::montaContatosSecoes()
{
    TabContatoCliente = pagina(PageControl1, "TabContatoCliente", QStringLiteral("Contatos"));
    DBGrid16 = gradeEditavel(TabContatoCliente, "DBGrid16", &dsContatoCliente,
                             {{"NOME", "Contato", 240},
                              {"DATA_ANIVERSARIO", "Data Aniversário", 110},
                              {"TELEFONE", "Telefone", 120},
                              {"E_MAIL", "E-Mail", 240}},
                             {});
    SpeedButton27 = botaoLista(TabContatoCliente, "SpeedButton27", QStringLiteral("Adiciona"));
    SpeedButton28 = botaoLista(TabContatoCliente, "SpeedButton28", QStringLiteral("Modifica"));
    SpeedButton29 = botaoLista(TabContatoCliente, "SpeedButton29", QStringLiteral("Exclui"));
    TabContatoCliente->setLayout(listaComBotoes(DBGrid16, {SpeedButton27, SpeedButton28, SpeedButton29}));

    TabSecoes = pagina(PageControl1, "TabSecoes", QStringLiteral("Seções"));
    lblPesquisaSecao = criaRotulo(TabSecoes, "lblPesquisaSecao", QStringLiteral(" <F3> - Pesquisa Seção e Tabela de Preço"));
    // The order of these four columns must match ColunaSecao: the F3 search, the column exit and
    // the read-only list all address them by those indexes.
    DBGrid17 = gradeEditavel(TabSecoes, "DBGrid17", &DS_Secao,
                             {{"ID_SECAO_COMERCIAL", "Seção", 70},
                              {"DESCRICAO_SECAO", "Descrição", 220},
                              {"NUMERO_TABELA", "Tabela Preço", 90},
                              {"DESCRICAO_TABELA", "Descrição", 220}},
                             {kDescricaoSecao, kDescricaoTabela});
    b_add_secao = botaoLista(TabSecoes, "b_add_secao", QStringLiteral("Adiciona"));
    b_del_secao = botaoLista(TabSecoes, "b_del_secao", QStringLiteral("Exclui"));
    auto* secoes = new QVBoxLayout(TabSecoes);
    secoes->addWidget(lblPesquisaSecao);
    secoes->addLayout(listaComBotoes(DBGrid17, {b_add_secao, b_del_secao}));
}

void TF_Entidade2_Cliente::ligaContatosSecoes()
{
    // Captions and shortcuts run in the same order as the buttons: add, modify, delete.
    ligaLista(DBGrid16, SpeedButton27, SpeedButton28, SpeedButton29, {"Adiciona", "Modifica", "Exclui"},
              {{QKeySequence(Qt::Key_Insert)}, atalhosEnter(), {QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    ConnectHandler(SpeedButton27, &QToolButton::clicked, this, [this] { SpeedButton27Click(); });
    ConnectHandler(SpeedButton28, &QToolButton::clicked, this, [this] { SpeedButton28Click(); });
    ConnectHandler(SpeedButton29, &QToolButton::clicked, this, [this] { SpeedButton29Click(); });
    DBGrid16->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { DBGrid16KeyDown(key); };

    // Sections have no modify button, as rows are changed by typing in the grid or with F3. The
    // null pointer, the empty caption and the empty shortcut list hold the middle place so that
    // Ctrl+Delete stays with the delete button.
    ligaLista(DBGrid17, b_add_secao, nullptr, b_del_secao, {"Adiciona", "", "Exclui"},
              {{QKeySequence(Qt::Key_Insert)}, {}, {QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    ConnectHandler(b_add_secao, &QToolButton::clicked, this, [this] { b_add_secaoClick(); });
    ConnectHandler(b_del_secao, &QToolButton::clicked, this, [this] { b_del_secaoClick(); });
    DBGrid17->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { DBGrid17KeyDown(key); };
    DBGrid17->OnColExit = [this](TGridViewColumn& coluna) { DBGrid17ColExit(coluna.Index()); };
    DBGrid17->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid17, coluna); };
}

// contacts

void TF_Entidade2_Cliente::SpeedButton27Click()
{
    if (!SpeedButton27->isEnabled())
        return;
    // A contact is written on its own, apart from the customer, so pending customer changes are
    // stored first. If GravaCliente returns false, no contact is started.
    if (EmEdicao()) {
        if (!GravaCliente())
            return;
        voltaEdicao();
    }
    // May be refused by qryContatoClienteBeforeInsert when the current row is still blank; the
    // abort then leaves this method before the focus moves.
    qryContatoCliente.Append();
    DBGrid16->setFocus();
    DBGrid16->SetFocusedColumn(0);
}

void TF_Entidade2_Cliente::SpeedButton28Click()
{
    TQuery& q = qryContatoCliente;
    // A row already in edit is left as it is, with its cursor where the user has it.
    if (!SpeedButton28->isEnabled() || linhaEmEdicao(q) || q.IsEmpty())
        return;
    q.Edit();
    DBGrid16->setFocus();
    DBGrid16->SetFocusedColumn(0);
}

void TF_Entidade2_Cliente::SpeedButton29Click()
{
    TQuery& q = qryContatoCliente;
    // The question comes last, so an empty list or a disabled button asks nothing.
    if (!SpeedButton29->isEnabled() || q.IsEmpty() || MessageDlg(kExcluiRegistro, mtConfirmation, mbYesNo) != mrYes)
        return;
    q.Delete();
    // AfterPost does not cover deletions, so without this call the row would leave the list but
    // not be sent to its table here.
    gravaJa(q);
}

// The arrows leave a row in edit only once it is written; past the last row
// they start a new one, as a spreadsheet does.
void TF_Entidade2_Cliente::DBGrid16KeyDown(int& Key)
{
    TQuery& q = qryContatoCliente;
    if (Key != Qt::Key_Up && Key != Qt::Key_Down)
        return;
    if (linhaEmEdicao(q)) {
        // Post runs qryContatoClienteBeforePost, whose abort arrives here as EAbort. Clearing the
        // key then keeps the cursor on the unfinished row, for Up as well as Down. Other errors,
        // such as one from the write in AfterPost, are not caught and go on to the caller.
        try {
            q.Post();
        } catch (const EAbort&) {
            Key = 0;
            return;
        }
    }
    // With 3 rows, Down on record 3 appends, while on record 2 the key is left for the grid to
    // move. An empty list starts no row this way; the add button does that.
    if (Key == Qt::Key_Down && q.Active() && !q.IsEmpty() && q.RecNo() == q.RecordCount()) {
        // Cleared before Append, so the key is already consumed if the insert is refused.
        Key = 0;
        q.Append();
    }
}

// No second blank row.
void TF_Entidade2_Cliente::qryContatoClienteBeforeInsert(TQuery& q)
{
    // Looks at the current row only. The IsEmpty test lets the first contact in, since an empty
    // list has no values to find. E_MAIL is not counted: a row holding just an e-mail is still
    // blank here.
    if (!q.IsEmpty() && vazio(q, "NOME") && vazio(q, "DATA_ANIVERSARIO") && vazio(q, "TELEFONE"))
        Abort();
}

void TF_Entidade2_Cliente::qryContatoClienteBeforePost(TQuery& q)
{
    // One missing field is enough to refuse, whereas the insert check needs all three missing. The
    // e-mail is optional. The abort stops the post before AfterPost, so nothing is written.
    if (vazio(q, "NOME") || vazio(q, "DATA_ANIVERSARIO") || vazio(q, "TELEFONE"))
        Abort();
}

// commercial sections

void TF_Entidade2_Cliente::b_add_secaoClick()
{
    if (!b_add_secao->isEnabled())
        return;
    // Same order as for contacts: the customer is stored first, and a failed save starts no
    // section.
    if (EmEdicao()) {
        if (!GravaCliente())
            return;
        voltaEdicao();
    }
    Q_Secao.Append();
    DBGrid17->setFocus();
    DBGrid17->SetFocusedColumn(kSecao);
}

void TF_Entidade2_Cliente::b_del_secaoClick()
{
    TQuery& q = Q_Secao;
    // IsEmpty is tested after the answer and still keeps Delete from running on an empty list.
    if (!b_del_secao->isEnabled() || MessageDlg(kExcluiRegistro, mtConfirmation, mbYesNo) != mrYes || q.IsEmpty())
        return;
    q.Delete();
    gravaJa(q);
}

// F3 on the section or on the table number. Only the current company's
// tables are offered: another company's number would leave the row
// without its table.
void TF_Entidade2_Cliente::DBGrid17KeyDown(int& Key)
{
    if (Key != Qt::Key_F3)
        return;
    TQuery& q = Q_Secao;
    const int coluna = DBGrid17->SelectedIndex();
    if (coluna == kSecao) {
        const QVariant secao = PesquisaGlobal5Aberta().Open(
            QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", ID_SECAO_COMERCIAL \"Código\""
                           "  FROM ZELVA_VEN.SECAO_COMERCIAL"),
            2, 1, kIniciado, pgWordSearch);
        // Nothing was chosen: the row is not put in edit and the key is left uncleared.
        if (!secao.isValid() || secao.isNull())
            return;
        if (!linhaEmEdicao(q))
            q.Edit();
        // The value returned is the code from the search's second column, not the description
        // listed first.
        q.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetValue(secao);
        defineCampo(q, "DESCRICAO_SECAO", descricaoSecao(secao));
    } else if (coluna == kTabela) {
        TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
        const int empresa = PegaEmpresa();
        // The search text carries :CODIGO_EMPRESA, so the company must be bound before the dialog
        // opens its query. The handler therefore has to be in place before Open.
        pesquisa.Query.BeforeOpen = [empresa](TQuery& c) { c.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa); };
        // Removes the handler on every way out, including a cancelled search or an exception. Left
        // behind, it would look for CODIGO_EMPRESA in a later search, and the section search has
        // no such parameter.
        const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
        const QVariant numero = pesquisa.Open(
            QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", NUMERO_TABELA \"Número\""
                           "  FROM ZELVA_VEN.TABELA_PRECO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            2, 1, kIniciado, pgWordSearch);
        if (!numero.isValid() || numero.isNull())
            return;
        if (!linhaEmEdicao(q))
            q.Edit();
        q.FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(numero);
        // Only the shown text is refreshed here; the key of the table is looked up when the row is
        // posted.
        defineCampo(q, "DESCRICAO_TABELA", tabelaDaEmpresa("DESCRICAO", numero));
    } else {
        return;
    }
    Key = 0;
}

void TF_Entidade2_Cliente::DBGrid17ColExit(int coluna)
{
    TQuery& q = Q_Secao;
    // Descriptions are looked up only for a row in edit, so moving across the grid neither queries
    // nor changes anything.
    if (coluna == kSecao && linhaEmEdicao(q)) {
        defineCampo(q, "DESCRICAO_SECAO", descricaoSecao(q.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).Value()));
    } else if (coluna == kTabela && linhaEmEdicao(q)) {
        defineCampo(q, "DESCRICAO_TABELA", tabelaDaEmpresa("DESCRICAO", q.FieldByName(QStringLiteral("NUMERO_TABELA")).Value()));
    } else if (coluna == kDescricaoTabela) {
        // Out of the last column: back to the first, and the row is
        // written once whole, or a new one follows a row only looked at.
        DBGrid17->SetFocusedColumn(kSecao);
        // Leaving the last column of a row with section 4 and table 7 posts it; leaving it again,
        // with the row now out of edit, appends a new one. If either number is missing, the row
        // simply stays in edit with the cursor back on the section.
        if (!linhaEmEdicao(q))
            q.Append();
        else if (!vazio(q, "ID_SECAO_COMERCIAL") && !vazio(q, "NUMERO_TABELA"))
            q.Post();
    }
}

void TF_Entidade2_Cliente::Q_SecaoBeforeInsert(TQuery& q)
{
    // The descriptions are not considered, as they only follow the two typed numbers. An empty
    // list passes, so the first section can be added.
    if (!q.IsEmpty() && vazio(q, "ID_SECAO_COMERCIAL") && vazio(q, "NUMERO_TABELA"))
        Abort();
}

// The row keeps the key of the current company's table of its number; a
// number that company does not have is refused, never stored without it.
void TF_Entidade2_Cliente::Q_SecaoBeforePost(TQuery& q)
{
    if (vazio(q, "ID_SECAO_COMERCIAL") || vazio(q, "NUMERO_TABELA"))
        Abort();
    // Looked up on every post, so a number typed, picked with F3 or changed later always replaces
    // the earlier key. Unlike a missing field, an unknown number is explained to the user before
    // the abort.
    const QVariant chave = tabelaDaEmpresa("SEQUENCIAL_TABELA_PRECO", q.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    if (!chave.isValid() || chave.isNull()) {
        MessageDlg(QStringLiteral("Tabela de Preço %1 não cadastrada nesta empresa!")
                       .arg(q.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString()),
                   mtWarning, {mbOK});
        Abort();
    }
    // Must be set before the post completes, because AfterPost writes the row at once and both the
    // insert and the update take this value.
    q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetValue(chave);
}

}  // namespace zelva
