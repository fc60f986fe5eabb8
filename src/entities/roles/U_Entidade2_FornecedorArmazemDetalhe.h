#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QToolButton;

namespace zelva {

class LookupButton;
class TDBEdit;
class TF_Entidade2_Fornecedor;

// A storage site of the supplier ("Armazém Detalhe"), edited in the supplier
// form's warehouse query; saving commits the open transaction. The postal
// code fills the city, street and state; the capacity's unit must be a
// registered one.
class TF_Entidade2_FornecedorArmazemDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_FornecedorArmazemDetalhe(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TDBEdit* edtFornecedor;
    LookupButton* b_Fornecedor;
    TDBEdit* edtNome;
    TDBEdit* edtCep;
    LookupButton* b_Cep;
    QToolButton* b_CadastraCep;
    TDBEdit* edtUnidade;
    LookupButton* b_Unidade;
    QToolButton* b_CadastraUnidade;

    void FormShow() override;
    void edtCepExit(QObject* Sender);
    void b_CepClick();
    void edtUnidadeExit(QObject* Sender);
    void b_UnidadeClick();
    void b_CadastraCepClick();
    void b_CadastraUnidadeClick();

private:
    [[nodiscard]] TQuery& armazem() const;
};

}  // namespace zelva
