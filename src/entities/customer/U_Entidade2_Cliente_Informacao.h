#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class TDBEdit;
class TDBText;
class TF_Entidade2_Cliente;

// What one supplier says of the customer ("Cliente Informações"), bound to
// the customer form's list (DS_Entidade2_Informacao). Supplier and kind are
// chosen for a new row only; a change touches the value alone.
class TF_Entidade2_Cliente_Informacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Informacao(TF_Entidade2_Cliente& cliente, QWidget* parent = nullptr);

    TF_Entidade2_Cliente& Cliente;
    TDBEdit* DBEdit1;
    QToolButton* b_fornecedor;
    TDBText* DBText1;
    TDBEdit* DBEdit2;
    QToolButton* b_tipo_informacao;
    TDBText* DBText2;
    TDBEdit* DBEdit3;
    QToolButton* b_valor;
    TDBText* DBText3;

    void FormShow() override;
    // Supplier and kind (edits and searches) open to choice or locked.
    void HabilitaChave(bool habilita);
    void b_fornecedorClick();
    void DBEdit1Exit();
    void b_tipo_informacaoClick();
    void DBEdit2Exit();
    void b_valorClick();
    // The value's description; a kind that restricts its values refuses
    // any other.
    void DBEdit3Exit();
};

// Whether the value may be given for the kind of information: any value
// when the kind does not restrict them, else only one of its own. A refusal
// is told ("Valor inválido para este tipo de informação !") and aborts.
void VerificaValorInformacao(const QVariant& tipo, const QString& valor);

}  // namespace zelva
