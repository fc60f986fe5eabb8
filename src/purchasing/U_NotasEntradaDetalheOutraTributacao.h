#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QFrame;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBText;
class TField;
class TQuery;

// One other tax or withholding of a purchase note (IRRF with its retention
// code, INSS retained and the like): the current row of the header editor's
// Q_Outra_Tributacao, given by its data source, whose parameter codigo_pais
// is the company's country. The note is the browser's current header
// (Q_Nota_Entrada: its key, entry category and DESC_ORIGEM); a customer
// return's taxes are only shown.
class TF_NotasEntradaDetalheOutraTributacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_NotasEntradaDetalheOutraTributacao(TDataSource& DS_Outra_Tributacao, TQuery& Q_Nota_Entrada,
                                          QWidget* parent = nullptr);

    QFrame* pnlCodigos;
    TDBEdit* DBEdit5;
    LookupButton* btnNatureza;
    TDBText* DBText1;
    TDBEdit* DBEdit4;
    LookupButton* b_imposto;
    TDBText* DBText2;
    QFrame* PanelCodigoRetencao;
    TDBEdit* DBEdit6;
    LookupButton* b_CodigoRetencao;
    TDBText* DBText3;
    AmountEdit* DBEdit1;
    TDBEdit* DBEdit2;
    AmountEdit* DBEdit3;
    TDBCheckBox* DBCheckBox1;

    void FormShow() override;
    // Every field, button and menu entry enabled or not (white or grey), then
    // "Sair" enabled.
    void HabilitaControles(bool flag);

    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit6Exit(QObject* Sender);
    void b_impostoClick();
    void btnNaturezaClick();
    void b_CodigoRetencaoClick();

private:
    [[nodiscard]] TQuery& linha() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] QVariant daNota(const char* nome) const;
    [[nodiscard]] bool devolucao() const;
    void editaLinha();
    TDataSource& m_linhas;
    TQuery& m_notas;
};

}  // namespace zelva
