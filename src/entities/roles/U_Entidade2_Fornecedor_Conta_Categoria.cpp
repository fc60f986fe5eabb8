/*
 * Edits one row of ZELVA_MAT.CONTA_CATEGORIA in a dataset of its own. PreparaDetalhe opens the row
 * by its key, or appends a new one, and must run before the form is used. The row holds typed
 * numbers next to the joined descriptions; leaving an edit or choosing from a search refreshes the
 * description, and data changes do the same for category and account. Q_ContaCategoriaBeforePost
 * checks the row and turns the typed numbers into the keys the table stores. Grava writes the row
 * and then refreshes the supplier form's list. The end registers a demonstration screen built on a
 * real supplier form.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Conta_Categoria.h"

#include <QScopeGuard>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ContabilidadePapel.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// The role handed to the account lookups, the company search and the company check before posting,
// so a change here moves them all together. The dialog has no other source for it.
const ContabilidadePapel& kPapel = kContabilidadeFornecedor;
const int kContendo = 3;  // operator of the search dialog

// clang-format off
const forms::FormDeclaration kContaCategoria{
    .name = "F_Entidade2_Fornecedor_Conta_Categoria",
    .caption = "Conta Categoria",
    .datasets =
        {{.name = "Q_ContaCategoria",
          .sql = "SELECT /*PRG # 4372*/ CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                 "       CC.CODIGO_FORNECEDOR, CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA,\n"
                 "       CNE.DESCRICAO DESCRICAO_CATEGORIA, CT.CONTA NUMERO_CONTA, CT.DESCRICAO DESCRICAO_CONTA,\n"
                 "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA\n"
                 "  FROM ZELVA_MAT.CONTA_CATEGORIA CC, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA CNE,\n"
                 "       ZELVA_FIS.CONTA_CONTABIL CT, ZELVA_FIS.HISTORICO H, ZELVA_FIS.EMPRESA E\n"
                 " WHERE CNE.SEQUENCIAL_CATEGORIA_ENTRADA (+) = CC.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                 "   AND CT.CODIGO_CONTA_CONTABIL (+) = CC.CODIGO_CONTA_CONTABIL\n"
                 "   AND H.ID_HISTORICO (+) = CC.ID_HISTORICO\n"
                 "   AND E.CODIGO_EMPRESA (+) = CC.CODIGO_EMPRESA\n"
                 "   AND CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                 "   AND CC.SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA",
          .params = "CODIGO_FORNECEDOR;SEQUENCIAL_CONTA_CATEGORIA",
          .update = "UPD_ContaCategoria",
          .insertSql = "INSERT /*PRG # 4372*/ INTO ZELVA_MAT.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA,\n"
                       "       SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, ID_HISTORICO,\n"
                       "       CODIGO_EMPRESA)\n"
                       "VALUES (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_ENTRADA, :CODIGO_FORNECEDOR,\n"
                       "       :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)",
          .modifySql = "UPDATE /*PRG # 4372*/ ZELVA_MAT.CONTA_CATEGORIA\n"
                       "   SET SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                       "       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
                       "       ID_HISTORICO = :ID_HISTORICO, CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                       " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA",
          .deleteSql = "DELETE /*PRG # 4372*/ FROM ZELVA_MAT.CONTA_CATEGORIA\n"
                       " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_ContaCategoria", .dataset = "Q_ContaCategoria"}},
    .controls = {{.name = "edtEmpresa", .row = 0, .dataSource = "DS_ContaCategoria", .field = "CODIGO_EMPRESA",
                  .caption = "Empresa", .width = 80, .lookup = "b_Empresa"},
                 {.name = "b_Empresa", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "txtEmpresa", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_ContaCategoria",
                  .field = "RAZAO_SOCIAL_EMPRESA", .width = 300},
                 {.name = "edtCategoria", .row = 1, .dataSource = "DS_ContaCategoria",
                  .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria Entrada", .width = 80,
                  .lookup = "b_Categoria"},
                 {.name = "b_Categoria", .kind = Kind::LookupButton, .row = 1, .column = 1},
                 {.name = "txtCategoria", .kind = Kind::Text, .row = 1, .column = 2, .dataSource = "DS_ContaCategoria",
                  .field = "DESCRICAO_CATEGORIA", .width = 300},
                 {.name = "edtConta", .row = 2, .dataSource = "DS_ContaCategoria", .field = "NUMERO_CONTA",
                  .caption = "Conta Contábil", .width = 80, .lookup = "b_Conta"},
                 {.name = "b_Conta", .kind = Kind::LookupButton, .row = 2, .column = 1},
                 {.name = "txtConta", .kind = Kind::Text, .row = 2, .column = 2, .dataSource = "DS_ContaCategoria",
                  .field = "DESCRICAO_CONTA", .width = 300},
                 {.name = "edtHistorico", .row = 3, .dataSource = "DS_ContaCategoria", .field = "CODIGO_HISTORICO",
                  .caption = "Histórico", .width = 80, .lookup = "b_Historico"},
                 {.name = "b_Historico", .kind = Kind::LookupButton, .row = 3, .column = 1},
                 {.name = "txtHistorico", .kind = Kind::Text, .row = 3, .column = 2, .dataSource = "DS_ContaCategoria",
                  .field = "DESCRICAO_HISTORICO", .width = 300}},
    .handlers = {{.control = "Q_ContaCategoria", .event = Event::AfterInsert, .handler = "Q_ContaCategoriaAfterInsert"},
                 {.control = "Q_ContaCategoria", .event = Event::BeforePost, .handler = "Q_ContaCategoriaBeforePost"},
                 {.control = "b_Empresa", .event = Event::Click, .handler = "b_EmpresaClick"},
                 {.control = "b_Categoria", .event = Event::Click, .handler = "b_CategoriaClick"},
                 {.control = "b_Conta", .event = Event::Click, .handler = "b_ContaClick"},
                 {.control = "b_Historico", .event = Event::Click, .handler = "b_HistoricoClick"},
                 {.control = "edtEmpresa", .event = Event::Exit, .handler = "edtEmpresaExit"},
                 {.control = "edtCategoria", .event = Event::Exit, .handler = "edtCategoriaExit"},
                 {.control = "edtConta", .event = Event::Exit, .handler = "edtContaExit"},
                 {.control = "edtHistorico", .event = Event::Exit, .handler = "edtHistoricoExit"}},
};
// clang-format on

bool temEscolha(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

// The supplier form is kept as a reference, not owned, and Grava calls back into it, so it has to
// outlive this dialog.
TF_Entidade2_Fornecedor_Conta_Categoria::TF_Entidade2_Fornecedor_Conta_Categoria(TF_Entidade2_Fornecedor& fornecedor,
                                                                                 QWidget* parent)
    : TDetalheGravacaoPropria(parent), Fornecedor(fornecedor)
{
    // The declaration refers to datasets, controls and handlers by name, and this list supplies
    // the member behind each name. A control or handler added to kContaCategoria with a name needs
    // its entry here as well.
    forms::FormBuilder(kContaCategoria)
        .Build(*this, {ZELVA_MEMBER(Q_ContaCategoria),
                       ZELVA_MEMBER(UPD_ContaCategoria),
                       ZELVA_MEMBER(DS_ContaCategoria),
                       ZELVA_MEMBER(edtEmpresa),
                       ZELVA_MEMBER(b_Empresa),
                       ZELVA_MEMBER(txtEmpresa),
                       ZELVA_MEMBER(edtCategoria),
                       ZELVA_MEMBER(b_Categoria),
                       ZELVA_MEMBER(txtCategoria),
                       ZELVA_MEMBER(edtConta),
                       ZELVA_MEMBER(b_Conta),
                       ZELVA_MEMBER(txtConta),
                       ZELVA_MEMBER(edtHistorico),
                       ZELVA_MEMBER(b_Historico),
                       ZELVA_MEMBER(txtHistorico),
                       ZELVA_MEMBER(Q_ContaCategoriaAfterInsert),
                       ZELVA_MEMBER(Q_ContaCategoriaBeforePost),
                       ZELVA_MEMBER(b_EmpresaClick),
                       ZELVA_MEMBER(b_CategoriaClick),
                       ZELVA_MEMBER(b_ContaClick),
                       ZELVA_MEMBER(b_HistoricoClick),
                       ZELVA_MEMBER(edtEmpresaExit),
                       ZELVA_MEMBER(edtCategoriaExit),
                       ZELVA_MEMBER(edtContaExit),
                       ZELVA_MEMBER(edtHistoricoExit)});
    setDesignSize(QSize(560, 170));
    // The save button and its menu action depend on the dataset state, so they follow it when an
    // edit starts or ends as well as when data changes.
    DS_ContaCategoria.OnStateChange = [this](TDataSource&) { aplicaEstado(); };
    // Another category asks for its account again.
    DS_ContaCategoria.OnDataChange = [this](TDataSource&, TField* campo) {
        aplicaEstado();
        // A change notice alone is not enough: the value must differ from m_categoria. Writing
        // category 4 over 4 keeps the account, while going from 4 to 7 clears it. Outside an edit
        // nothing is cleared, because merely showing a row must not alter it.
        if (campo && campo->FieldName() == u"SEQUENCIAL_CATEGORIA_ENTRADA" && emEdicao()
            && campo->Value() != m_categoria) {
            // Remembered before the account is cleared, since the clear can raise another data
            // change while this handler is still running.
            m_categoria = campo->Value();
            Q_ContaCategoria.FieldByName(QStringLiteral("NUMERO_CONTA")).Clear();
        }
        // No field means the row as a whole changed. The description fields are left out on
        // purpose: mostraDescricoes writes them itself, and reacting to those writes would start
        // the same lookups again without end.
        if (!campo || campo->FieldName() == u"SEQUENCIAL_CATEGORIA_ENTRADA" || campo->FieldName() == u"NUMERO_CONTA")
            mostraDescricoes();
    };
    MainTable = &Q_ContaCategoria;
}

// Serves both ways into the dialog, an existing key or a new row, and is used again by B_NovoClick
// to go on to the next row for the same supplier.
void TF_Entidade2_Fornecedor_Conta_Categoria::PreparaDetalhe(int CFornec, int CSequencial, bool Insere)
{
    // Stored before the query is opened and appended to, because Q_ContaCategoriaAfterInsert
    // copies it into the new row. Set later, a new row would carry the previous supplier, or 0 on
    // first use.
    m_fornecedor = CFornec;
    ReabreQuery(Q_ContaCategoria, {{QStringLiteral("CODIGO_FORNECEDOR"), CFornec},
                                   {QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"), CSequencial}});
    if (Insere)
        Q_ContaCategoria.Append();
    // The baseline for the category comparison in OnDataChange, read once the row is in place.
    // When no row was found and none is being inserted there is no value to read, so it becomes an
    // invalid variant.
    m_categoria = Q_ContaCategoria.IsEmpty() && !Insere
                      ? QVariant()
                      : Q_ContaCategoria.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value();
}

// Gives a new row its two keys at once. The supplier is never typed in this dialog, so it can only
// come from m_fornecedor.
void TF_Entidade2_Fornecedor_Conta_Categoria::Q_ContaCategoriaAfterInsert(TQuery& DataSet)
{
    // The number is drawn from the sequence when the row is started, not when it is saved, so a
    // row that is given up still uses one.
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_CONTA_CATEGORIA")));
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(m_fornecedor);
}

// Saving is offered only while the row is being edited or inserted.
void TF_Entidade2_Fornecedor_Conta_Categoria::aplicaEstado()
{
    B_Grava->setEnabled(emEdicao());
    // The menu action copies the button's effective state, which in Qt is also false while a
    // parent widget is disabled.
    Grava1->setEnabled(B_Grava->isEnabled());
}

// Null and 0 both mean that no company was chosen: a row with 12 gives 12, a row with null or 0
// gives whatever PegaEmpresa returns. The fallback is used for finding accounts and is not written
// to the row.
int TF_Entidade2_Fornecedor_Conta_Categoria::empresaDaLinha()
{
    const TField& empresa = Q_ContaCategoria.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    return empresa.IsNull() || empresa.AsInteger() == 0 ? PegaEmpresa() : int(empresa.AsInteger());
}

// company

void TF_Entidade2_Fornecedor_Conta_Categoria::edtEmpresaExit(QObject*)
{
    // Works from the text in the edit, not from the field as the category's handler does. A blank
    // edit ends here, before the row can be put into edit state.
    const QString empresa = edtEmpresa->text().trimmed();
    if (empresa.isEmpty())
        return;
    // The company name is written into the row, so the dataset has to be in edit state first.
    if (!emEdicao())
        Q_ContaCategoria.Edit();
    // RAZAO_SOCIAL_EMPRESA comes from the join and appears in neither the insert nor the update
    // statement. Writing it changes what is shown; only CODIGO_EMPRESA is stored.
    PoeDescricao(Q_ContaCategoria, QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
}

// The handler is public and can be called without a click on the button, so it checks for itself
// that the button is enabled.
void TF_Entidade2_Fornecedor_Conta_Categoria::b_EmpresaClick()
{
    if (!b_Empresa->isEnabled())
        return;
    const QVariant empresa =
        PesquisaGlobal5Aberta().Open(PesquisaEmpresaPermitida(kPapel), 1, 2, kContendo, pgWordSearch);
    // The chosen code goes through the same exit handler as a typed one, so both ways end with the
    // same name lookup.
    PoeCodigoEscolhido(Q_ContaCategoria, QStringLiteral("CODIGO_EMPRESA"), empresa,
                       [this] { edtEmpresaExit(edtEmpresa); });
}

// category

void TF_Entidade2_Fornecedor_Conta_Categoria::edtCategoriaExit(QObject*)
{
    // Unlike the company's handler this one does not start an edit. mostraDescricoes also calls it
    // when a row is merely shown, and starting an edit there would turn viewing a row into
    // changing it.
    if (!emEdicao())
        return;
    const TField& categoria = Q_ContaCategoria.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // A null category skips the query and passes an empty value on, so no description is looked up
    // for it.
    PoeDescricao(Q_ContaCategoria, QStringLiteral("DESCRICAO_CATEGORIA"),
                 categoria.IsNull()
                     ? QVariant()
                     : PegaValorCampo(QStringLiteral("ZELVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), categoria.Value()));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::b_CategoriaClick()
{
    // Only categories with ativa = 1 are offered. A typed category does not pass through this
    // filter, which is why Q_ContaCategoriaBeforePost tests it once more.
    const QVariant categoria = PesquisaCodigo(
        QStringLiteral(
            "SELECT /*PRG # 4372*/ Descricao \"Descrição\", Sequencial_Categoria_Entrada \"Categoria "
            "Entrada\" FROM ZELVA_MAT.Categoria_Nota_Entrada WHERE ativa = 1 and Descricao like :wordsearch "),
        2, {}, true);
    PoeCodigoEscolhido(Q_ContaCategoria, QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria,
                       [this] { edtCategoriaExit(edtCategoria); });
}

// account

void TF_Entidade2_Fornecedor_Conta_Categoria::edtContaExit(QObject*)
{
    // Leaving the edit is where a wrong account number is reported; the same lookup run from a
    // data change stays silent.
    if (!mostraDescricaoConta()) {
        MessageDlg(QStringLiteral("Não foi localizado conta contábil para empresa, ou não existe no Morvenix!"),
                   mtWarning, {mbOK});
        // The focus is moved before Abort, because Abort raises an exception and nothing after it
        // would run.
        edtConta->setFocus();
        Abort();
    }
}

// Reads the number from the field, not from the edit, so it works the same for typed, searched and
// loaded values. A blank number clears nothing but the description and counts as valid here; that
// an account is required is enforced only on posting.
bool TF_Entidade2_Fornecedor_Conta_Categoria::mostraDescricaoConta()
{
    // In browse state there is nothing to write or to complain about, so the answer is true
    // without a lookup.
    if (!emEdicao())
        return true;
    const QString numero = Q_ContaCategoria.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    // The same number can resolve differently per company, so the lookup takes the row's company,
    // or the current one when the row has none.
    const QVariant descricao = numero.isEmpty() ? QVariant() : DescricaoContaNoEscopo(kPapel, numero, empresaDaLinha());
    PoeDescricao(Q_ContaCategoria, QStringLiteral("DESCRICAO_CONTA"), descricao);
    return numero.isEmpty() || temEscolha(descricao);
}

// A row, category or account put in shows their names at once; an account
// out of the company's reach is told when its edit is left or the row saved.
void TF_Entidade2_Fornecedor_Conta_Categoria::mostraDescricoes()
{
    // The category's exit handler can be reused because it shows no message itself. For the
    // account the plain lookup is called and its result dropped, since edtContaExit would open a
    // dialog and abort in the middle of a data change.
    edtCategoriaExit(edtCategoria);
    (void)mostraDescricaoConta();
}

void TF_Entidade2_Fornecedor_Conta_Categoria::b_ContaClick()
{
    const int empresa = empresaDaLinha();
    // A blank company edit asks about company 0, while the search below still uses the fallback:
    // with 3 as the current company the check gets 0 and the search gets 3. The message only
    // informs, and the search opens after it.
    if (!PossuiContasDoPapel(kPapel, edtEmpresa->text().trimmed().isEmpty() ? 0 : empresa))
        MessageDlg(QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""),
                   mtInformation, {mbOK});
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    // The search statement takes the company as a parameter, which has to be filled just before
    // the dialog opens its query. The company is captured by value, so the hook does not depend on
    // this function's variables.
    pesquisa.Query.BeforeOpen = [empresa](TQuery& c) {
        c.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    };
    // The search dialog is reached by reference and can outlast this call. The guard is set before
    // Open so that the hook is removed on a normal return and on an exception alike; left behind,
    // it would set EMPRESA on later, unrelated searches.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    const QVariant conta =
        pesquisa.Open(PesquisaContaDaCategoria(kPapel), 1, 2, kContendo, pgWordSearch, QStringLiteral("Classificação"));
    PoeCodigoEscolhido(Q_ContaCategoria, QStringLiteral("NUMERO_CONTA"), conta, [this] { edtContaExit(edtConta); });
}

// history

void TF_Entidade2_Fornecedor_Conta_Categoria::edtHistoricoExit(QObject*)
{
    // Three cases: a filled edit starts an edit if needed and looks the name up, a blank one
    // during an edit passes on an empty description, and a blank one in browse state does nothing.
    const QString historico = edtHistorico->text().trimmed();
    if (!historico.isEmpty() && !emEdicao())
        Q_ContaCategoria.Edit();
    if (!emEdicao())
        return;
    PoeDescricao(Q_ContaCategoria, QStringLiteral("DESCRICAO_HISTORICO"),
                 historico.isEmpty()
                     ? QVariant()
                     : PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("Descricao"),
                                      QStringLiteral("Codigo_Historico"), QString(), historico));
}

void TF_Entidade2_Fornecedor_Conta_Categoria::b_HistoricoClick()
{
    const QVariant historico =
        PesquisaCodigo(QStringLiteral("SELECT /*PRG # 4372*/ Descricao \"Descrição\",        Codigo_Historico "
                                      "\"Código\" FROM ZELVA_FIS.Historico WHERE Descricao like :wordsearch "),
                       2, {}, true);
    PoeCodigoEscolhido(Q_ContaCategoria, QStringLiteral("CODIGO_HISTORICO"), historico,
                       [this] { edtHistoricoExit(edtHistorico); });
}

// The row's checks in the order users are told them, each with the focus
// on its edit.
void TF_Entidade2_Fornecedor_Conta_Categoria::Q_ContaCategoriaBeforePost(TQuery& q)
{
    const auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    const TField& historico = campo("CODIGO_HISTORICO");
    // Users work with CODIGO_HISTORICO while the table stores ID_HISTORICO, so the key is looked
    // up here on each post. The history is optional: a null code leads to an empty key and no
    // refusal.
    const QVariant idHistorico =
        historico.IsNull() ? QVariant()
                           : PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                            QStringLiteral("CODIGO_HISTORICO"), QString(), historico.Value());
    PoeDescricao(q, QStringLiteral("ID_HISTORICO"), idHistorico);
    const QString numero = campo("NUMERO_CONTA").AsString().trimmed();
    if (numero.isEmpty())
        Recusa(QStringLiteral("A conta contábil deve ser informada!"), mtError, edtConta);
    // The elements are used by position: 0 is the account key, 1 its active flag, 2 is 1 when the
    // account is not at the last level. A result of {10, 1, 0} passes and stores 10. Reading them
    // needs Recusa to leave by an exception, as an empty vector has no elements.
    const std::vector<QVariant> conta = ContaDaCategoria(kPapel, numero, empresaDaLinha());
    if (conta.empty())
        Recusa(QStringLiteral("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"), mtError,
               edtConta);
    // A null flag converts to 0 and so counts as deactivated.
    if (conta[1].toInt() == 0)
        Recusa(QStringLiteral("Conta Contábil informada está desativada!!"), mtError, edtConta);
    if (conta[2].toInt() == 1)
        Recusa(QStringLiteral("Conta Contábil informada não é de último nível!!"), mtError, edtConta);
    // This is the step that links the typed number to the stored column. It has to follow the
    // three account checks, and is worked out afresh each time the row is posted.
    campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);
    const TField& empresa = campo("CODIGO_EMPRESA");
    // A row without a company skips this check, because it stands for the current company.
    if (!empresa.IsNull() && !EmpresaPermitidaComPlano(kPapel, empresa.Value()))
        Recusa(QStringLiteral("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem "
                              "permissão para usá-la!!"),
               mtError, edtEmpresa);
    // A category that does not exist counts as inactive.
    const QVariant ativa =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG # 4372*/ NVL(ATIVA, 1) FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                                         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                          {{QStringLiteral("CATEGORIA"), campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    // NVL turns a null ATIVA into 1, so a null result can only mean that no such category was
    // found, a blank one included.
    if (!temEscolha(ativa) || ativa.toInt() == 0)
        Recusa(QStringLiteral("A categoria informada não está ativa!"), mtError, edtCategoria);
}

// A category and account the supplier has already is told by the
// constraint's name; the save fails and the dialog stays open.
void TF_Entidade2_Fornecedor_Conta_Categoria::Grava()
{
    // Runs before the write, so anything the exit handlers change or refuse is settled while the
    // row can still be corrected.
    ExecutaOnExit();
    try {
        GravaCachePropria(Q_ContaCategoria);
    } catch (const EAbort&) {
        // An abort passes on without a second message, since the checks that raise it have already
        // told the user why.
        throw;
    } catch (const EDatabaseError& e) {
        MessageBox(e.ServerMessage().contains(u"ZELVA_MAT.MAT0135_0001")
                       ? QStringLiteral("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.")
                       : QStringLiteral("Erro durante a gravação dos dados."),
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        // Ends the save as a silent abort once the message has been shown. Callers such as
        // B_NovoClick stop too, and the supplier's list is not refreshed.
        Abort();
    }
    // Reached only after a successful write, so the list is read again with the new data in it.
    Fornecedor.AtualizaGridContabilidade(m_fornecedor);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::B_NovoClick()
{
    // Pending changes are saved first. If that fails, Grava leaves by an exception and the row on
    // screen is not replaced by a new one.
    if (emEdicao())
        Grava();
    // Key 0 is passed because no existing row is wanted; the real key is given by the insert
    // handler.
    PreparaDetalhe(m_fornecedor, 0, true);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::fechamento(TCloseAction& Action)
{
    // The base class decides first whether the dialog may close. With caNone it stays open, and
    // the dataset must stay open with it so the user can go on editing.
    TDetalheGravacaoPropria::fechamento(Action);
    if (Action != caNone)
        Q_ContaCategoria.Close();
}

namespace {

// The demo account by category 1 of Frigorífico Serra Azul unless another is
// asked for, opened on its supplier's form as "Modifica" opens it.
constexpr int kContaCategoriaDemonstracao = 1;

// Finds the supplier that owns the row, since the demonstration is asked for by the row's key
// alone. An unknown key ends in an exception with its number, before any form is built.
int fornecedorDaConta(int conta)
{
    const QVariant fornecedor =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG # 4372*/ CODIGO_FORNECEDOR FROM ZELVA_MAT.CONTA_CATEGORIA\n"
                                         " WHERE SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA"),
                          {{QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"), conta}});
    if (!temEscolha(fornecedor))
        throw Exception(QStringLiteral("Conta por categoria ") + QString::number(conta)
                        + QStringLiteral(" não cadastrada."));
    return fornecedor.toInt();
}

// Exists only to hold the supplier form in a base class. A member of the final class would be
// constructed after its bases, too late to be passed to the dialog's constructor.
class ContaCategoriaDemonstracao {
protected:
    explicit ContaCategoriaDemonstracao(int fornecedor)
        : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(fornecedor))
    {}
    // Owns the supplier form, which goes away together with the demonstration.
    std::unique_ptr<QDialog> m_tela;
};

// The order of the bases matters: C++ constructs them as listed and destroys them in reverse, so
// the supplier form exists before the dialog refers to it and is still there while the dialog is
// torn down.
class FornecedorContaCategoriaDemonstracao final : private ContaCategoriaDemonstracao,
                                                   public TF_Entidade2_Fornecedor_Conta_Categoria {
public:
    // The holder keeps the form as a plain QDialog, hence the cast. It is unchecked and relies on
    // the holder having asked for TF_Entidade2_Fornecedor.
    explicit FornecedorContaCategoriaDemonstracao(int conta)
        : ContaCategoriaDemonstracao(fornecedorDaConta(conta)),
          TF_Entidade2_Fornecedor_Conta_Categoria(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        // Opened as an existing row, not an insert, so showing the demonstration draws no new
        // sequence number.
        PreparaDetalhe(fornecedorDaConta(conta), conta, false);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Fornecedor_Conta_Categoria,
             {.caption = "Conta Categoria",
              .openedBy = "\"Adiciona\" e \"Modifica\" de \"Por Categoria de Entrada\" na aba \"Contabilidade\" do "
                          "fornecedor",
              .record = "a chave da conta por categoria (SEQUENCIAL_CONTA_CATEGORIA); sem ela, 1"},
             [](const QString& registro) {
                 // Without a record the demonstration opens row 1; otherwise the text is converted
                 // to a key first.
                 return std::make_unique<zelva::FornecedorContaCategoriaDemonstracao>(
                     registro.isEmpty() ? zelva::kContaCategoriaDemonstracao
                                        : zelva::CodigoEntidadeDemonstracao(registro));
             })
