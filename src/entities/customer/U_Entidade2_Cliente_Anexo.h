#pragma once

#include <QVariant>

#include "frame/forms/C_EntryGrid5.h"

class QToolButton;

namespace zelva {

class TcxGridDBTableView;

// The documents kept with one customer (ZELVA_FIN.ANEXO_CLIENTE): each with
// its comment, attached and opened again. The row statements write the key,
// the customer and the comment; the file and its name are written by the
// detail's attach step alone.
class TF_Entidade2_Cliente_Anexo : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Anexo(const QVariant& codigoCliente, QWidget* parent = nullptr);

    QVariant CodigoCliente;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QToolButton* B_Abrir;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The current attachment written out and handed to the desktop.
    void B_AbrirClick();

private:
    // The list read again, on the row it stood on: the detail's attach
    // step writes outside the list's statements.
    void reabre();
};

}  // namespace zelva
