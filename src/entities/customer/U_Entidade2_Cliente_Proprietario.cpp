#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Proprietario"));
    setWindowTitle(QStringLiteral("Cliente Proprietário"));
    TDataSource* p = &cliente.DS_Entidade2_Proprietario;
    DBEdit1 = criaCampo<TDBEdit>(this, "DBEdit1", p, "NOME");
    DBEdit1->setMinimumWidth(320);
    DBEdit2 = criaCampo<TDBEdit>(this, "DBEdit2", p, "CPF");
    DBEdit2->setMaxLength(14);
    DBEdit2->setMaximumWidth(140);
    DBEdit2->setToolTip(QStringLiteral("Não usar Formatação"));
    DBEdit3 = criaCampo<TDBEdit>(this, "DBEdit3", p, "PERCENTUAL");
    DBEdit3->setAlignment(Qt::AlignRight);
    DBEdit3->setMaximumWidth(90);
    DBDateEdit1 = criaCampo<DateEdit>(this, "DBDateEdit1", p, "DATA_ENTRADA");
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Nome"), DBEdit1);
    campos->addRow(QStringLiteral("CPF/CNPJ"), DBEdit2);
    campos->addRow(QStringLiteral("Percentual"), criaLinha({DBEdit3, new QLabel(QStringLiteral("%"), this)}));
    campos->addRow(QStringLiteral("Data Entrada"), DBDateEdit1);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(480, 220));
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    FirstTabField = DBEdit1;
}

void TF_Entidade2_Cliente_Proprietario::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Cliente_Proprietario::DBEdit3Exit()
{
    if (MainTable)
        percentual = MainTable->FieldByName(QStringLiteral("PERCENTUAL")).AsFloat();
}

}  // namespace zelva

namespace {

// Demo customer 1001's first owner, as "Modifica" opens it.
class DetalheProprietarioDemonstracao final : private zelva::ClienteDemonstracao,
                                              public zelva::TF_Entidade2_Cliente_Proprietario {
public:
    DetalheProprietarioDemonstracao() : TF_Entidade2_Cliente_Proprietario(*cliente)
    {
        MainTable = &cliente->Q_Entidade2_Proprietario;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Proprietario,
             {.caption = "Cliente Proprietário", .openedBy = "os botões da lista de proprietários do cliente"},
             [] { return std::make_unique<DetalheProprietarioDemonstracao>(); })
