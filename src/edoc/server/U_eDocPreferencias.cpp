/*
 * Loads the user's print preferences into a check box and a printer list, copies each change of
 * either control into the open row, and writes the row to the database only when the form closes.
 * carregarPreferenciasImpressao must run first: it opens Q_UsuarioPreferencias, on which the
 * handlers and the save depend, and sets entidadePreferencias, without which nothing is saved. The
 * row is kept in edit state in between, and both handlers and the save bring it back to that state
 * when it has left it.
 */
#include <QComboBox>

#include "edoc/server/PreferenciasImpressao.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

// The user's choice, kept between sessions, of printing through the
// document server and on which of the company's printers.
namespace zelva::edoc {

void TF_eDoc::ligarPreferencias()
{
    // QComboBox emits activated only for a choice made by the user, so filling the list or setting
    // its index in code does not write a printer into the row.
    connect(ComboBoxImpressoras, &QComboBox::activated, this, [this](int) { ComboBoxImpressorasCloseUp(); });
}

void TF_eDoc::carregarPreferenciasImpressao()
{
    ComboBoxImpressoras->clear();
    entidadePreferencias = entidadeUsuarioPreferencias();
    Q_UsuarioPreferencias.Close();
    Q_UsuarioPreferencias.Open();
    // Taken before Edit, since the new row that Edit begins could hide that the user had none.
    // Without a stored row the choice counts as off.
    const bool semLinha = Q_UsuarioPreferencias.IsEmpty();
    // A user without a row gets one, written when the screen closes.
    Q_UsuarioPreferencias.Edit();
    const bool usa =
        !semLinha && Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() == 1;
    CheckUtilizaImpressaoEdoc->setChecked(usa);
    // The handler is called directly so that a stored choice fills and shows the list at once; for
    // a choice that is off the list is only hidden.
    if (usa)
        CheckUtilizaImpressaoEdocClick();
    else
        ComboBoxImpressoras->setVisible(false);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick()
{
    if (!Q_UsuarioPreferencias.Active())
        return;
    if (!Q_UsuarioPreferencias.Editing())
        Q_UsuarioPreferencias.Edit();
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->setVisible(true);
        Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(1);
        const auto parametros = LerParametrosEdocEmpresa(empresaAtiva());
        carregarImpressorasEdoc(parametros ? parametros->impressorasEdoc : QString(),
                                Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString());
    } else {
        // IMPRESSORA is left as it is here, so ticking the box again before closing finds the
        // former printer and can select it.
        ComboBoxImpressoras->clear();
        ComboBoxImpressoras->setVisible(false);
        Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(0);
    }
}

void TF_eDoc::carregarImpressorasEdoc(const QString& lista, const QString& impressora)
{
    const ImpressorasEdoc impressoras = listaImpressorasEdoc(lista, impressora);
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->addItems(impressoras.nomes);
    // Adding items to an empty QComboBox makes the first one current, so the wanted index has to
    // be set last.
    ComboBoxImpressoras->setCurrentIndex(impressoras.selecionada);
}

void TF_eDoc::ComboBoxImpressorasCloseUp()
{
    if (!Q_UsuarioPreferencias.Active())
        return;
    if (!Q_UsuarioPreferencias.Editing())
        Q_UsuarioPreferencias.Edit();
    Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).SetAsString(ComboBoxImpressoras->currentText());
}

void TF_eDoc::gravarPreferenciasImpressao()
{
    // Without an employee record the user has no entity to keep a row for.
    if (!Q_UsuarioPreferencias.Active() || entidadePreferencias <= 0)
        return;
    if (!Q_UsuarioPreferencias.Editing())
        Q_UsuarioPreferencias.Edit();
    const bool usa = CheckUtilizaImpressaoEdoc->isChecked();
    Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(usa ? 1 : 0);
    TField& impressora = Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA"));
    // Switching the choice off clears the stored printer. With the choice on and no printer
    // current, for instance because the company's list is empty, the printer already stored is
    // kept.
    if (!usa)
        impressora.SetAsString(QString());
    else if (!ComboBoxImpressoras->currentText().isEmpty())
        impressora.SetAsString(ComboBoxImpressoras->currentText());
    Q_UsuarioPreferencias.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(entidadePreferencias);
    TField& id = Q_UsuarioPreferencias.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS"));
    // Only a row without a key takes a number from the sequence; an existing row keeps its own and
    // is updated.
    if (id.IsNull())
        id.SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA.SQ_USUARIO_PREFERENCIAS")));
    Q_UsuarioPreferencias.Post();
    Q_UsuarioPreferencias.ApplyUpdates();
    Q_UsuarioPreferencias.CommitUpdates();
}

void TF_eDoc::FormClose(TCloseAction& Action)
{
    TF_Single_Form5::FormClose(Action);
    // A preference that cannot be kept must not keep the manager open.
    try {
        gravarPreferenciasImpressao();
    } catch (const std::exception& e) {
        // Drops the pending change after a failed save, so that it does not linger in the query's
        // cache.
        Q_UsuarioPreferencias.CancelUpdates();
        MessageDlg(
            QStringLiteral("Não foi possível gravar as preferências de impressão: ") + QString::fromUtf8(e.what()),
            mtWarning, {mbOK});
    }
    RichProgresso->clear();
}

}  // namespace zelva::edoc
