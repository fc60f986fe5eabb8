#pragma once

#include "frame/forms/C_Filter5.h"

class QLabel;

namespace zelva {

class LookupButton;
class TDBEdit;
class TF_Entidade2_Fornecedor;

// Many families and groups at once ("Família / Grupo"): one family and
// group, every group of a family (group 0) or every group of every family
// (family 0), added by the database for the supplier of the form, inside
// the open transaction.
class TF_Entidade2_Fornecedor_Grupo_Adiciona : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo_Adiciona(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent = nullptr);

    TF_Entidade2_Fornecedor& Fornecedor;
    TDBEdit* edtFamilia;
    LookupButton* b_Familia;
    QLabel* lblFamilia;
    TDBEdit* edtGrupo;
    LookupButton* b_Grupo;
    QLabel* lblGrupo;

    void FormShow() override;
    void edtFamiliaChange();
    void edtFamiliaExit(QObject* Sender);
    void edtGrupoExit(QObject* Sender);
    void b_FamiliaClick();
    void b_GrupoClick();
    void SpeedButton2Click() override;
    void Incluir(double codigo_familia, double codigo_fornecedor, double codigo_grupo);

    // The edits' numbers; 0 when empty.
    [[nodiscard]] double Familia() const;
    [[nodiscard]] double Grupo() const;

private:
    void liberaGrupo(bool livre);
};

}  // namespace zelva
