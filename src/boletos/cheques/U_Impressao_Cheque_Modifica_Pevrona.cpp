/*
 * Edits the payee of the cheque row on which the caller's query stands, with number and amount
 * shown but locked. The three edits share one data source bound to that query, and the base class
 * is handed the same query through Prepara. The dialog holds only a link to the query, so the
 * caller keeps it alive for as long as the dialog exists.
 */
#include "boletos/cheques/U_Impressao_Cheque_Modifica_Pevrona.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

TDBEdit* campo(const char* nome, const char* field, TDataSource& source, QWidget* parent)
{
    auto* edit = new TDBEdit(parent);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->SetDataSource(&source);
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

}  // namespace

// DS_Lista is declared before the edits in the class, so it already exists when campo binds them
// to it.
TF_Impressao_Cheque_Modifica_Pevrona::TF_Impressao_Cheque_Modifica_Pevrona(TQuery& lista, QWidget* parent)
    : TF_Detail_Grid(parent), DS_Lista(&lista), DBEdit_Documento(campo("DBEdit_Documento", "DOCUMENTO", DS_Lista, this)),
      DBEdit_Valor(campo("DBEdit_Valor", "VALOR", DS_Lista, this)),
      DBEdit_Nominal(campo("DBEdit_Nominal", "NOMINAL", DS_Lista, this))
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Modifica_Pevrona"));
    setWindowTitle(QStringLiteral("Modificar Cheque"));
    DBEdit_Documento->setEnabled(false);
    DBEdit_Valor->setEnabled(false);
    // Forty characters is also where the main screen cuts NOMINAL when it fills the work list.
    DBEdit_Nominal->setMaxLength(40);
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addRow(QStringLiteral("Nº"), DBEdit_Documento);
    campos->addRow(QStringLiteral("Valor"), DBEdit_Valor);
    campos->addRow(QStringLiteral("Nominal"), DBEdit_Nominal);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    FirstTabField = DBEdit_Nominal;
    Prepara(lista, u'A');
}

}  // namespace zelva

// Over the demo's cheque of Transportes Rápido Sul, waiting for a number;
// the dialog frees the query when it goes.
ZELVA_SCREEN(TF_Impressao_Cheque_Modifica_Pevrona,
             {.caption = "Modificar Cheque", .openedBy = "TF_Impressao_Cheque_Pevrona, botão Modifica"}, [] {
                 auto* cheque = new zelva::TQuery;
                 cheque->SQL.Add(QStringLiteral("SELECT DOCUMENTO, NOMINAL, VALOR FROM ZELVA_FIN.MOVIMENTO_BANCARIO"
                                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 9103"));
                 cheque->Open();
                 auto dialogo = std::make_unique<zelva::TF_Impressao_Cheque_Modifica_Pevrona>(*cheque);
                 // Qt emits destroyed from the QObject destructor, after DS_Lista is gone, so the
                 // query outlives the data source that points at it.
                 QObject::connect(dialogo.get(), &QObject::destroyed, [cheque] { delete cheque; });
                 return dialogo;
             })
