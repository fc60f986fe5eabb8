/*
 * Edits one row of supplier, kind of information and value directly in the customer form's
 * dataset. Each of the three codes works the same way: a search button puts the chosen code in the
 * row and then calls the exit handler that a typed code reaches when its box is left, and that
 * handler fetches the description. The kind comes before the value, because it filters the value
 * search and decides which values are accepted. FormShow reads the state of MainTable to open or
 * lock the key, so the table must be set and in its state before the dialog is shown.
 */
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Two queries decide. The first reads the kind's RESTRICAO_VALOR, and anything but 1, an empty
// flag included (it converts to 0), accepts the value at once. The second looks for the pair of
// kind and value. For a restricted kind 2 and a value it does not list, no row comes back, the
// result is null, and the message and Abort follow.
void VerificaValorInformacao(const QVariant& tipo, const QString& valor)
{
    if (PegaValorCampo(QStringLiteral("ZELVA_FIN.TIPO_INFORMACAO"), QStringLiteral("RESTRICAO_VALOR"),
                       QStringLiteral("ID_TIPO_INFORMACAO"), QString(), tipo)
            .toInt()
        != 1)
        return;
    // SELECT 1 asks for existence alone: null means the pair is not registered.
    const QVariant existe = PegaValorConsulta(
        QStringLiteral("SELECT 1 FROM ZELVA_FIN.TIPO_INFORMACAO_VALOR WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO"
                       "   AND VALOR = :VALOR"),
        {{QStringLiteral("ID_TIPO_INFORMACAO"), tipo}, {QStringLiteral("VALOR"), valor}});
    if (!existe.isNull())
        return;
    MessageDlg(QStringLiteral("Valor inválido para este tipo de informação !"), mtError, {mbOK});
    // Abort leaves by exception, so whatever a caller has after this check does not run for a
    // refused value.
    Abort();
}

TF_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Informacao"));
    setWindowTitle(QStringLiteral("Cliente Informações"));
    TDataSource* i = &cliente.DS_Entidade2_Informacao;
    // Both helpers bind to the same data source, so the boxes and the descriptions beside them
    // follow the current row of the customer's list.
    const auto codigo = [this, i](const char* nome, const char* campo) {
        auto* e = criaCampo<TDBEdit>(this, nome, i, campo);
        e->setMaximumWidth(90);
        return e;
    };
    const auto texto = [this, i](const char* nome, const char* campo) {
        auto* t = criaCampo<TDBText>(this, nome, i, campo);
        t->setMinimumWidth(260);
        return t;
    };
    DBEdit1 = codigo("DBEdit1", "CODIGO_FORNECEDOR");
    b_fornecedor = new LookupButton(this, "b_fornecedor");
    DBText1 = texto("DBText1", "RAZAO_SOCIAL");
    DBEdit2 = codigo("DBEdit2", "ID_TIPO_INFORMACAO");
    b_tipo_informacao = new LookupButton(this, "b_tipo_informacao");
    DBText2 = texto("DBText2", "DESCRICAO");
    DBEdit3 = codigo("DBEdit3", "VALOR");
    // Replaces the width of 90 that the helper has just set.
    DBEdit3->setMaximumWidth(160);
    b_valor = new LookupButton(this, "b_valor");
    DBText3 = texto("DBText3", "DESCRICAO_VALOR");
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Código Fornecedor"), criaLinha({DBEdit1, b_fornecedor, DBText1}));
    campos->addRow(QStringLiteral("Tipo Informação"), criaLinha({DBEdit2, b_tipo_informacao, DBText2}));
    campos->addRow(QStringLiteral("Valor"), criaLinha({DBEdit3, b_valor, DBText3}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(560, 180));

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    // Ties each edit to its search button and its search method, so the shortcut and the click are
    // wired alike in one loop.
    const struct {
        QWidget* edit;
        QToolButton* botao;
        void (TF_Entidade2_Cliente_Informacao::*pesquisa)();
    } pesquisas[] = {{DBEdit1, b_fornecedor, &TF_Entidade2_Cliente_Informacao::b_fornecedorClick},
                     {DBEdit2, b_tipo_informacao, &TF_Entidade2_Cliente_Informacao::b_tipo_informacaoClick},
                     {DBEdit3, b_valor, &TF_Entidade2_Cliente_Informacao::b_valorClick}};
    for (const auto& p : pesquisas) {
        AtalhoPesquisa(p.edit, p.botao);
        // The method pointer is copied into the lambda, because the table and the loop variable
        // are gone when the constructor ends.
        ConnectHandler(p.botao, &QToolButton::clicked, this, [this, f = p.pesquisa] { (this->*f)(); });
    }
    FirstTabField = DBEdit1;
}

void TF_Entidade2_Cliente_Informacao::HabilitaChave(bool habilita)
{
    // The list type is spelled out because edits and buttons are different pointer types and would
    // not deduce to one. The value box and its search are not in the list and stay usable.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_fornecedor, DBEdit2, b_tipo_informacao})
        w->setEnabled(habilita);
}

void TF_Entidade2_Cliente_Informacao::FormShow()
{
    // Without a MainTable, or with the row in any state but insert, the key is locked.
    HabilitaChave(MainTable && MainTable->State() == dsInsert);
    // A locked supplier box cannot take the focus, so for an existing row the first field is the
    // value. This is settled before the base class shows the dialog.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1) : DBEdit3;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Cliente_Informacao::b_fornecedorClick()
{
    // The supplier's name is compared in upper case with the :WordSearch parameter, which the last
    // argument, true, goes with. The 1 returns the first column, the code.
    const QVariant fornecedor = PesquisaCodigo(
        QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_MAT.FORNECEDOR"
                       " WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY RAZAO_SOCIAL"),
        1, {}, true);
    // The exit handler is passed along so that a chosen supplier gets its name the same way as a
    // typed one.
    PoeCodigoEscolhido(Cliente.Q_Entidade2_Informacao, QStringLiteral("CODIGO_FORNECEDOR"), fornecedor, [this] { DBEdit1Exit(); });
}

void TF_Entidade2_Cliente_Informacao::DBEdit1Exit()
{
    TQuery& i = Cliente.Q_Entidade2_Informacao;
    // The description is a field of the row, so it can be written only in insert or edit; tabbing
    // through a row that is merely shown changes nothing.
    if (i.State() != dsInsert && i.State() != dsEdit)
        return;
    PoeDescricao(i, QStringLiteral("RAZAO_SOCIAL"),
                 PegaValorCampo(QStringLiteral("ZELVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_FORNECEDOR"), QString(), i.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()));
}

void TF_Entidade2_Cliente_Informacao::b_tipo_informacaoClick()
{
    const QVariant tipo = PesquisaCodigo(
        QStringLiteral("SELECT ID_TIPO_INFORMACAO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.TIPO_INFORMACAO"
                       " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        1, {}, true);
    PoeCodigoEscolhido(Cliente.Q_Entidade2_Informacao, QStringLiteral("ID_TIPO_INFORMACAO"), tipo, [this] { DBEdit2Exit(); });
}

// Fetches the description of the kind and leaves the value as it is; the value is checked against
// the kind in DBEdit3Exit.
void TF_Entidade2_Cliente_Informacao::DBEdit2Exit()
{
    TQuery& i = Cliente.Q_Entidade2_Informacao;
    if (i.State() != dsInsert && i.State() != dsEdit)
        return;
    PoeDescricao(i, QStringLiteral("DESCRICAO"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIN.TIPO_INFORMACAO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("ID_TIPO_INFORMACAO"), QString(), i.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value()));
}

void TF_Entidade2_Cliente_Informacao::b_valorClick()
{
    TQuery& i = Cliente.Q_Entidade2_Informacao;
    // The list holds the values of the kind now in the row, so the kind has to be given before
    // this search is of use.
    const QVariant valor = PesquisaCodigo(
        QStringLiteral("SELECT VALOR \"Valor\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.TIPO_INFORMACAO_VALOR"
                       " WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY VALOR"),
        1, {{QStringLiteral("ID_TIPO_INFORMACAO"), i.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value()}}, true);
    PoeCodigoEscolhido(i, QStringLiteral("VALOR"), valor, [this] { DBEdit3Exit(); });
}

void TF_Entidade2_Cliente_Informacao::DBEdit3Exit()
{
    TQuery& i = Cliente.Q_Entidade2_Informacao;
    if (i.State() != dsInsert && i.State() != dsEdit)
        return;
    const QVariant tipo = i.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value();
    const QString valor = i.FieldByName(QStringLiteral("VALOR")).AsString();
    // A value is identified together with its kind, as the same text may be listed under several
    // kinds with different descriptions.
    PoeDescricao(i, QStringLiteral("DESCRICAO_VALOR"),
                 PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.TIPO_INFORMACAO_VALOR"
                                                  " WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO AND VALOR = :VALOR"),
                                   {{QStringLiteral("ID_TIPO_INFORMACAO"), tipo}, {QStringLiteral("VALOR"), valor}}));
    // The check comes last because it may abort. By then the description has been handled: a
    // refused value has no row in the value table, so the lookup above found nothing for it.
    VerificaValorInformacao(tipo, valor);
}

}  // namespace zelva

namespace {

// What supplier 1 says of demo customer 1001 (its risk class), as
// "Modifica" opens it.
class DetalheInformacaoDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Informacao {
public:
    // The demo customer is the first base class and so is complete when its reference is passed
    // on.
    DetalheInformacaoDemonstracao() : TF_Entidade2_Cliente_Informacao(*cliente)
    {
        // Table, row and edit state are set before FormShow, which reads them. As the state is
        // edit and not insert, supplier and kind appear locked and the value is the first field.
        MainTable = &cliente->Q_Entidade2_Informacao;
        (void)MainTable->Locate(QStringLiteral("ID_TIPO_INFORMACAO"), {2});
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

// Registers the screen with a factory; each call builds a new demo customer and a dialog on it.
ZELVA_SCREEN(TF_Entidade2_Cliente_Informacao,
             {.caption = "Cliente Informações", .openedBy = "os botões das informações específicas do cliente"},
             [] { return std::make_unique<DetalheInformacaoDemonstracao>(); })
