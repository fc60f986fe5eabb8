#pragma once

#include <QString>

#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;

namespace zelva {

class TcxGridDBTableView;
class TF_PreCadastroEntidadeMotivoCancelamento;

// The queue of customers pre-registered elsewhere in the system: the
// pending ones (all of them for a user who may make them real, only his
// own for any other), narrowed by one typed condition whose value is
// always bound. Efetivar turns the current one into an entity with its
// customer through the database package and opens it; Cancelar writes a
// reason and takes it out of the queue.
class TF_ConsultaPreCadastroEntidade : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaPreCadastroEntidade(QWidget* parent = nullptr);

    TQuery MainTable;
    TUpdateSQL UPD_MainTable;
    TDataSource DS_MainTable;
    TQuery Q_PermissaoUsuario;

    QComboBox* cmbCampo;
    QComboBox* cmbOperador;
    QLineEdit* edtConteudo;
    QToolButton* B_Localiza;
    QToolButton* B_Efetivar;
    QToolButton* B_Cancelar;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QMenu* PopupMenu1;
    QAction* Localiza1;
    QAction* Efetivar1;
    QAction* Cancelar1;

    // The queue's statement as designed, kept at show.
    QString sqlAntiga;

    void FormShow() override;
    void B_LocalizaClick();
    void B_EfetivarClick();
    void B_CancelarClick();

    // Whether the session's user may make pre-registrations real
    // (PERMITE_EFETIVAR_PRE_CAD_ENTID of his employee row).
    [[nodiscard]] bool PermiteEfetivar();

private:
    void cancelaAtual(TF_PreCadastroEntidadeMotivoCancelamento& motivo);
};

}  // namespace zelva
