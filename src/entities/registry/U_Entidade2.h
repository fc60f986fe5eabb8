#pragma once

#include <array>

#include <QString>

#include "entities/registry/EntidadeRegras.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Filter.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelva {

class TDBGrid;
class TF_Pesquisa_Entidade2;

// The browse screen of the entity registry: the entities of the chosen
// roles (and those without any role), active or inactive, narrowed by one
// typed condition whose field and operator come from fixed lists and whose
// value is always bound. New and change open the entity detail.
class TF_Entidade2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2(QWidget* parent = nullptr);
    ~TF_Entidade2() override;

    TQuery qryEntidades;
    TUpdateSQL updEntidades;
    TDataSource dsEntidades;
    TQuery Q_Tipo_Entidade;
    TQuery Q_PermissaoUsuario;
    TQuery qryExcluiEntidade;

    QGroupBox* GroupBox1;  // the role boxes
    QCheckBox* ckTodas;
    QCheckBox* CheckBox1;  // Assessor Pecuário
    QCheckBox* CheckBox2;  // Cliente
    QCheckBox* CheckBox3;  // Fornecedor
    QCheckBox* CheckBox4;  // Funcionário
    QCheckBox* CheckBox5;  // Pecuarista
    QCheckBox* CheckBox6;  // Agente
    QCheckBox* CheckBox7;  // Transportadora
    QCheckBox* CheckBox8;  // Cooperado
    QCheckBox* cbxTerceiro;
    QGroupBox* cxRGAtivas;
    QRadioButton* rbAtivas;
    QRadioButton* rbInativas;
    QComboBox* ComboBox1;  // field
    QComboBox* ComboBox2;  // operator
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_Pesquisa;
    QFrame* Divisor_PreCadastro;
    QToolButton* B_PreCadastro;
    QToolButton* SpeedButton1;
    TDBGrid* ListaEntidades;
    TF_Pesquisa_Entidade2* F_Pesquisa_Entidade2;
    // The role boxes' slots taken, left to right.
    std::array<bool, 9> posicao{};

    // The role boxes in the order of their parameters :tipo1 ... :tipo9.
    [[nodiscard]] std::array<QCheckBox*, 9> CaixasTipo() const;
    // The role of each parameter, in the same order.
    [[nodiscard]] static const std::array<TPapel, 9>& PapeisDasCaixas();
    // Index 0 "Ativas", 1 "Inativas".
    [[nodiscard]] int IndiceAtivas() const;

    void FormCreate();
    void FormShow() override;
    void FormDestroy();
    void Atualiza_Grid();
    void B_PesquisaClick();
    void ListaEntidadesTitleClick(TGridViewColumn& Column);
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void B_PreCadastroClick();
    void SpeedButton1Click();
    void ckTodasClick();
    void CaixaTipoClick();
    // Opens the entity detail offering only the outsourced-worker role, for
    // a new driver ("INSERT") or for the one whose employee code the
    // caller's row holds, and writes the resulting employee code back into
    // its CODIGO_FUNCIONARIO (cleared when there is none).
    void entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, TQuery& table);

private:
    // Sets :tipo1 ... :tipo9 and :ativa from the boxes, ticking "Todas"
    // while no role box is ticked.
    void defineParametros();
    void dispoeCaixas();
    QString m_sqlInicial;
    bool m_ajustando = false;
};

// The role-filter dialog the list shows modeless beside it: its OK sets the
// list's role parameters from its own boxes and reads the list again,
// leaving the list's condition, "Todas" and active choice as they are.
class TF_Pesquisa_Entidade2 : public TFilter {
    Q_OBJECT
public:
    explicit TF_Pesquisa_Entidade2(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 9> Caixas{};
    TQuery Q_Tipo_Entidade;

    void B_OKClick() override;
};

extern TF_Entidade2* F_Entidade2;

}  // namespace zelva
