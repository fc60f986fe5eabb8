#pragma once

#include "frame/forms/C_Form5.h"

namespace zelva {
class TDBEdit;
}
class QPushButton;

namespace zelva::edoc {

// "Informe Chave NFSe": the city's key of an RPS the city rejected, typed
// by hand from the city's own site. On OK the server's record of that RPS,
// standing rejected, stands sent with the key as its protocol, so that a
// resolve settles it. The server's records are the server's: they are
// written only through the connection the installation names for them
// ("Manager_eDoc"), by a user who may change fiscal documents, with a key
// of at least 8 letters or digits.
class TF_eDocSetaChaveNFSe : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(QWidget* parent = nullptr);

    TDBEdit* edNFSe;
    TDBEdit* edChave;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

    void btnOKClick();
    void btnCancelarClick();
};

// Why the key cannot be taken, in the user's words; empty when it can.
[[nodiscard]] QString recusaChaveNFSe(const QString& numeroRps, const QString& chave);

}  // namespace zelva::edoc
