#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "platform/core/Decimal.h"

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace zelva {

class AmountEdit;
class LookupButton;
class TDataSource;
class TDBEdit;
class TDBText;
class TField;
class TQuery;
class TUpdateSQL;

// One service (free-text) item of a purchase note: the current row of the
// header editor's Q_ItemNotaServico, edited in place. Its unit, tax
// classification and tax situations are typed or looked up; each
// situation frees or locks its rate and value edits, and leaving a rate
// recomputes its value from the item's total. The header editor opens it
// with AlteraRegistro after disabling DBEdit1 and setting OnCommit to its
// tax regeneration, so that the save regenerates the note's taxes in the
// same transaction.
class TF_NotasEntradaDetalheItemNota : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_NotasEntradaDetalheItemNota(TQuery& itens, TDataSource& DS_ItemNotaServico, QWidget* parent = nullptr);

    TQuery& Q_ItemNotaServico;

    TDBEdit* DBEdit1;
    QFrame* pnlUnidade;
    TDBEdit* DBEdit2;
    LookupButton* SpeedButton1;
    TDBText* DBText1;
    QFrame* pnlValores;
    AmountEdit* DBEdit3;
    AmountEdit* DBEdit4;
    AmountEdit* DBEdit5;
    QLabel* lblValorTotal;
    QFrame* pnlClassificacao;
    TDBEdit* DBEdit11;
    LookupButton* b_classificacao_fiscal;
    TDBText* DBText2;
    QGroupBox* GroupBox1;
    TDBText* DBText3;
    TDBEdit* DBEdit12;
    QTabWidget* PageControl1;
    QWidget* TabICMS;
    QWidget* TabIPI;
    QWidget* TabPisCofins;
    TDBEdit* DBEdit9;
    LookupButton* SpeedButton2;
    TDBText* DBText4;
    TDBEdit* DBEdit6;
    TDBEdit* DBEdit7;
    AmountEdit* DBEdit13;
    TDBEdit* Edt_IcmsDiferido;
    TDBEdit* DBEdit10;
    LookupButton* SpeedButton3;
    TDBText* DBText5;
    TDBEdit* DBEdit8;
    AmountEdit* DBEdit14;
    TDBEdit* dbeBaseCreditoPisCofins;
    LookupButton* btnBaseCreditoPisCofins;
    TDBText* DBText6;
    TDBEdit* dbeTipoCreditoPisCofins;
    LookupButton* btnTipoCreditoPisCofins;
    TDBText* DBText7;
    TDBEdit* dbeSituacaoTributariaPisCofins;
    LookupButton* btnSituacaoTributariaPisCofins;
    TDBText* DBText8;
    AmountEdit* dbeBaseCalculoPis;
    TDBEdit* dbeAliquotaPis;
    TDBEdit* dbeAliquotaCofins;
    AmountEdit* dbeCredPresumido;
    AmountEdit* dbeValorPis;
    AmountEdit* dbeValorCofins;

    void FormShow() override;
    // The item's total as its unit counts it (see item_servico::ValorTotal).
    [[nodiscard]] Decimal ValorTotal() const;
    // Rates, the four PIS/COFINS edits freed by any taxation type but 2;
    // type 2 zeroes them and the presumed credit.
    void HabilitaCamposPisCofins(int situacao);

    void DBEdit2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBEdit6Exit(QObject* Sender);
    void DBEdit10Exit(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void dbeSituacaoTributariaPisCofinsExit(QObject* Sender);
    void dbeAliquotaPisExit(QObject* Sender);
    void dbeBaseCreditoPisCofinsExit(QObject* Sender);
    void dbeTipoCreditoPisCofinsExit(QObject* Sender);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void b_classificacao_fiscalClick();
    void btnBaseCreditoPisCofinsClick();
    void btnTipoCreditoPisCofinsClick();
    void btnSituacaoTributariaPisCofinsClick();
    void PageControl1Change();

private:
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool editando() const;
    void escreve(const char* nome, const QVariant& valor);
    void mostraTotal();
    void escolhe(QWidget* edit, const QString& sql, const char* nome);
};

// Lists the service items of the key's note as the header editor does
// (kSqlItensServico), on the key's item, its change kept until the save
// applies it through the statement given.
void AbreItemServico(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id);

}  // namespace zelva
