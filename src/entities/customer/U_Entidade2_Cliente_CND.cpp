/*
 * Shows one certificate of a customer, with number, protocol and validity bound to the customer
 * form's dsCND, so edits go straight into that form's query and no copy is kept here. The
 * constructor only lays out and binds the controls; saving is left to the base form and to the
 * MainTable its opener assigns.
 */
#include "entities/customer/U_Entidade2_Cliente_CND.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The customer form is held by reference and supplies the data source, so it must outlive this
// one.
TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid5(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_CND"));
    setWindowTitle(QStringLiteral("Certidão de Negatividade de Débitos"));
    TDataSource* c = &cliente.dsCND;
    dbtCodigo = criaCampo<TDBText>(this, "dbtCodigo", c, "ID_CLIENTE_CND");
    edtNome = criaCampo<TDBEdit>(this, "edtNome", c, "NUMERO");
    edtNome->setMinimumWidth(240);
    edtProtocolo = criaCampo<TDBEdit>(this, "edtProtocolo", c, "PROTOCOLO");
    edtProtocolo->setMinimumWidth(240);
    edtDataValidade = criaCampo<DateEdit>(this, "edtDataValidade", c, "DATA_VALIDADE");
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Código"), dbtCodigo);
    campos->addRow(QStringLiteral("Número"), edtNome);
    campos->addRow(QStringLiteral("Protocolo"), edtProtocolo);
    campos->addRow(QStringLiteral("Data Validade"), edtDataValidade);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(420, 200));
    // The code above it is a TDBText, which only displays, so the number is the first field that
    // can take the focus.
    FirstTabField = edtNome;
}

}  // namespace zelva

namespace {

// Demo customer 1001's certificate, as "Altera" opens it.
class CndDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_CND {
public:
    // MainTable is set, placed on the first certificate and put in edit before FormShow, so the
    // form is shown on a row that is ready to change.
    CndDemonstracao() : TF_Entidade2_Cliente_CND(*cliente)
    {
        MainTable = &cliente->qryCND;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_CND,
             {.caption = "Certidão de Negatividade de Débitos", .openedBy = "os botões da aba CND do cliente"},
             [] { return std::make_unique<CndDemonstracao>(); })
