#pragma once

#include <map>
#include <memory>
#include <optional>

#include "frame/forms/C_DetailGrid5.h"
#include "purchasing/ItemDevolucaoValores.h"
#include "purchasing/NotasEntradaItensDevolucao.h"

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace zelva {

class AmountEdit;
class FatosRegrasBanco;
class LookupButton;
class TDataSource;
class TDBEdit;
class TDBText;
class TField;
class TQuery;
class TUpdateSQL;

// One item of a customer return on the return note: the current row of the
// header editor's Q_Item_Devolucao, edited in place. The product, quantity,
// weight and price come from the return and stay read-only; the user
// corrects the CFOP, the tax situations, rates, freight and insurance, and
// every change recomputes the bases and taxes from the sale data kept with
// the item (item_devolucao). Leaving a field unchanged recomputes nothing.
class TF_NotasEntradaDetalheItemDevolucao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_NotasEntradaDetalheItemDevolucao(TQuery& itens, TDataSource& DS_Item_Devolucao, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalheItemDevolucao() override;

    TQuery& Q_Item_Devolucao;

    QFrame* pnlProduto;
    TDBEdit* DBEditProduto;
    LookupButton* b_produto;
    TDBText* DBTextProduto;
    AmountEdit* DBEditQuantidade;
    AmountEdit* DBEditValorUnitario;
    AmountEdit* DBEditPeso;
    TDBEdit* DBEditUnidade;
    QLabel* lblValorTotal;
    QGroupBox* GroupBox1;
    TDBEdit* DBEditCFOP;
    LookupButton* btn_cfop;
    TDBText* DBTextCFOP;
    AmountEdit* DBEditSeguro;
    TDBEdit* DBEditFrete;
    TDBEdit* DBEditNCM;
    QTabWidget* PageControl1;
    QWidget* TabICMS;
    QWidget* TabICMSST;
    QWidget* TabIPI;
    QWidget* TabPisCofins;
    TDBEdit* DBEditSitIcms;
    LookupButton* btn_sit_icms;
    TDBText* DBTextSitIcms;
    TDBEdit* DBEditAliqIcms;
    TDBEdit* DBEditRedIcms;
    AmountEdit* DBEditBaseIcms;
    AmountEdit* DBEditValorIcms;
    TDBEdit* Edt_IcmsDiferido;
    AmountEdit* DBEditBaseSt;
    TDBEdit* DBEditRedSt;
    TDBEdit* DBEditAliqSt;
    AmountEdit* DBEditValorSt;
    TDBEdit* DBEditSitIpi;
    LookupButton* btn_sit_ipi;
    TDBText* DBTextSitIpi;
    TDBEdit* DBEditAliqIpi;
    AmountEdit* DBEditBaseIpi;
    AmountEdit* DBEditValorIpi;
    TDBEdit* DBEditBaseCredito;
    LookupButton* btn_base_credito;
    TDBText* DBTextBaseCredito;
    TDBEdit* DBEditTipoCredito;
    LookupButton* btn_tipo_credito;
    TDBText* DBTextTipoCredito;
    TDBEdit* DBEditSitPis;
    LookupButton* btn_sit_pis;
    TDBText* DBTextSitPis;
    AmountEdit* DBEditBasePis;
    TDBEdit* DBEditAliqPis;
    AmountEdit* DBEditValorPis;
    TDBEdit* DBEditAliqCofins;
    AmountEdit* DBEditValorCofins;

    void FormShow() override;
    // The row's total while it is changed (item_devolucao::ValorTotal).
    void Valor_Total();
    // Frees or locks the tax edits by the row's situations.
    void HabilitaCamposPorSituacao();
    // Recomputes the row's bases and taxes for the groups asked.
    void CalculaImpostosItem(item_devolucao::Grupos grupos);

    void ProdutoExit(QObject* Sender);
    void QuantidadeExit(QObject* Sender);
    void ValorUnitarioExit(QObject* Sender);
    void FreteSeguroExit(QObject* Sender);
    void AliquotaIcmsExit(QObject* Sender);
    void ReducaoIcmsExit(QObject* Sender);
    void AliquotasExit(QObject* Sender);
    void IcmsDiferidoExit(QObject* Sender);
    void SitIcmsExit(QObject* Sender);
    void SitIpiExit(QObject* Sender);
    void SitPisExit(QObject* Sender);
    void AliquotaPisExit(QObject* Sender);
    void CFOPExit(QObject* Sender);
    void BaseCreditoExit(QObject* Sender);
    void TipoCreditoExit(QObject* Sender);
    void b_produtoClick();
    void btn_cfopClick();
    void btn_sit_icmsClick();
    void btn_sit_ipiClick();
    void btn_sit_pisClick();
    void btn_base_creditoClick();
    void btn_tipo_creditoClick();
    // The row check before post.
    void VerificaItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The save runs the row check first; a refused row stays in edit.
    void gravaAtual() override;

    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool editando() const;
    [[nodiscard]] bool mudou(QWidget* edit) const;
    [[nodiscard]] bool mudouNumero(QWidget* edit, const char* nome) const;
    [[nodiscard]] item_devolucao::Situacoes situacoes() const;
    [[nodiscard]] item_devolucao::Item leItem() const;
    void gravaItem(const item_devolucao::Item& item);
    void escolhe(QWidget* edit, const QString& sql, const char* nome);
    void escolheCredito(QWidget* edit, const QString& sql, const char* nome);
    // The note as the rules read it, read once on show.
    [[nodiscard]] const NotaDevolucao& nota();
    [[nodiscard]] double cfop() const;
    // The CFOP's PIS/COFINS tax rules (3 PIS, 4 COFINS) that apply to the
    // note's customer and the item's product.
    [[nodiscard]] std::vector<int> regrasPisCofins();
    // The situation checks of every item editor over this dialog's edits;
    // validar adds the checks made on save.
    [[nodiscard]] bool validaIcms(bool validar);
    [[nodiscard]] bool validaIpi(bool validar);
    [[nodiscard]] bool validaPisCofins(bool validar);

    std::map<QWidget*, QString> m_lembrado;
    QString m_cfopOld;
    std::optional<NotaDevolucao> m_nota;
    std::unique_ptr<FatosRegrasBanco> m_fatosRegras;
};

// Opens the returned items of the key's note (kSqlItensDevolucao) on the
// key's item, their change kept until the save applies it through the
// statement given.
void AbreItemDevolucao(TQuery& itens, TUpdateSQL& gravacao, const QVariant& id);

}  // namespace zelva
