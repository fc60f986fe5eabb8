/*
 * Asks a customer for one credit document, on the customer form's Q_Documentacao. The document
 * type is typed or picked from a search, and either way the exit handler checks that it belongs to
 * the customer's registration type and fills in the description. Saving a new row first works out
 * its due date from the type's delivery term, then lets the base save. A global pointer follows
 * the form created last.
 */
#include "entities/customer/U_Entidade2_Cliente_Documento_Credito.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Null while no form is registered. It doesn't own the form: the constructor sets it and the
// destructor clears it.
TF_Entidade2_Cliente_Documento_Credito* F_Entidade2_Cliente_Documento_Credito = nullptr;

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"));
    setWindowTitle(QStringLiteral("Cliente - Documento Crédito"));
    // A second form takes the pointer over from the first, which is why the destructor compares
    // before clearing.
    F_Entidade2_Cliente_Documento_Credito = this;
    TDataSource* d = &cliente.DS_Documentacao;
    edtDocumento = criaCampo<TDBEdit>(this, "edtDocumento", d, "ID_TIPO_CADASTRO_DOCUMENTO");
    edtDocumento->setMaximumWidth(80);
    b_documento = new LookupButton(this, "b_documento");
    DBText1 = criaCampo<TDBText>(this, "DBText1", d, "DESCRICAO");
    DBText1->setMinimumWidth(260);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Documento"), criaLinha({edtDocumento, b_documento, DBText1}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(500, 120));
    // One document at a time: each is asked for from the customer's list.
    mostraBotao(B_Novo, false);
    B_Novo->setEnabled(false);

    edtDocumento->OnExit = [this](QObject*) { edtDocumentoExit(); };
    AtalhoPesquisa(edtDocumento, b_documento);
    ConnectHandler(b_documento, &QToolButton::clicked, this, [this] { b_documentoClick(); });
    FirstTabField = edtDocumento;
}

TF_Entidade2_Cliente_Documento_Credito::~TF_Entidade2_Cliente_Documento_Credito()
{
    // Only the form registered now may clear the pointer: if A is created and then B, destroying A
    // leaves the pointer on B.
    if (F_Entidade2_Cliente_Documento_Credito == this)
        F_Entidade2_Cliente_Documento_Credito = nullptr;
}

void TF_Entidade2_Cliente_Documento_Credito::FormShow()
{
    FirstTabField = edtDocumento;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Cliente_Documento_Credito::b_documentoClick()
{
    // The search offers the types of the customer's registration type that the customer doesn't
    // have yet, which NOT EXISTS leaves out. The registration type and the customer code are
    // passed here; WORDSEARCH is left for the search to fill, and it is compared with an
    // upper-case description. The code is the second column, as the argument 2 says.
    const QVariant tipo = PesquisaCodigo(
        QStringLiteral("SELECT T.DESCRICAO \"Descrição\", T.ID_TIPO_CADASTRO_DOCUMENTO \"Código\""
                       "  FROM ZELVA_FIN.TIPO_CADASTRO_DOCUMENTO T"
                       " WHERE T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO"
                       "   AND UPPER(T.DESCRICAO) LIKE :WORDSEARCH"
                       "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.CLIENTE_DOCUMENTOS D"
                       "                    WHERE D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO"
                       "                      AND D.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
                       " ORDER BY T.ID_TIPO_CADASTRO_DOCUMENTO"),
        2,
        {{QStringLiteral("ID_TIPO_CADASTRO"), Cliente.qryCliente.FieldByName(QStringLiteral("ID_TIPO_CADASTRO")).Value()},
         {QStringLiteral("CODIGO_CLIENTE"), Cliente.qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}},
        true);
    // A picked type goes through the same check and description lookup as a typed one.
    PoeCodigoEscolhido(Cliente.Q_Documentacao, QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"), tipo, [this] { edtDocumentoExit(); });
}

void TF_Entidade2_Cliente_Documento_Credito::edtDocumentoExit()
{
    TQuery& d = Cliente.Q_Documentacao;
    // Both keys must match: a document type that exists but belongs to registration type 2 finds
    // nothing for a customer of type 1. This check runs in every state of the row, unlike the
    // write below.
    const QVariant descricao = PegaValorConsulta(
        QStringLiteral("SELECT DESCRICAO FROM ZELVA_FIN.TIPO_CADASTRO_DOCUMENTO"
                       " WHERE ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO AND ID_TIPO_CADASTRO_DOCUMENTO = :ID_TIPO_CADASTRO_DOCUMENTO"),
        {{QStringLiteral("ID_TIPO_CADASTRO"), Cliente.qryCliente.FieldByName(QStringLiteral("ID_TIPO_CADASTRO")).AsFloat()},
         {QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"), d.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).AsFloat()}});
    // A type without a description is refused like one that wasn't found, because both come back
    // without a value.
    if (descricao.isNull() || !descricao.isValid()) {
        ShowMessage(QStringLiteral("Este documento não pertence ao tipo de cadastro informado no cliente !"));
        edtDocumento->setFocus();
        // Abort leaves the handler here, so the empty description is never written to the row.
        Abort();
    }
    // Fields can be set only while the row is being inserted or edited; in browse the check alone
    // is made.
    if (d.State() == dsInsert || d.State() == dsEdit)
        d.FieldByName(QStringLiteral("DESCRICAO")).SetValue(descricao);
}

// The due date counts from the moment the document is asked for, the
// server's clock with its time of day.
void TF_Entidade2_Cliente_Documento_Credito::Grava()
{
    TQuery& d = Cliente.Q_Documentacao;
    // Only a new row gets a due date. Saving a later change keeps the one counted from the
    // original request.
    if (d.State() == dsInsert) {
        const QVariant prazo = PegaValorCampo(QStringLiteral("ZELVA_FIN.TIPO_CADASTRO_DOCUMENTO"), QStringLiteral("PRAZO_ENTREGA"),
                                              QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"), QString(),
                                              d.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value());
        // The term is in days, since it is added to a date and time: a term of 5 asked for on the
        // 10th at 14:30 falls due on the 15th at 14:30. A type without a term leaves the due date
        // unset.
        if (prazo.isValid() && !prazo.isNull())
            d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDateTime(PegaDataServidor() + prazo.toDouble());
    }
    // The base saves last, so the due date goes into the database together with the new row.
    TF_DetailGrid2::Grava();
}

}  // namespace zelva

namespace {

// A new document for demo customer 1001, as "Adiciona" opens it.
class DocumentoCreditoDemonstracao final : private zelva::ClienteDemonstracao,
                                           public zelva::TF_Entidade2_Cliente_Documento_Credito {
public:
    // The customer base is built before the detail, which binds to its form's data source.
    DocumentoCreditoDemonstracao() : TF_Entidade2_Cliente_Documento_Credito(*cliente)
    {
        // The list is open on the form only where credit limits are approved.
        zelva::ReabreQuery(cliente->Q_Documentacao, {{QStringLiteral("CODIGO_CLIENTE"),
                                           cliente->qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
        MainTable = &cliente->Q_Documentacao;
        MainTable->Insert();
        MainTable->FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetAsInteger(3);
        // Called by hand because no box is left here. The row must already be in insert and hold
        // its type, or the description would not be filled in.
        edtDocumentoExit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Documento_Credito,
             {.caption = "Cliente - Documento Crédito", .openedBy = "os botões da documentação de crédito do cliente"},
             [] { return std::make_unique<DocumentoCreditoDemonstracao>(); })
