#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/NotasEntradaItemTributos.h"

class QFrame;
class QGroupBox;
class QLabel;
class QDialog;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zelva {

class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBGrid;
class TDBRadioGroup;
class TDBText;
class TF_NotasEntradaDetalheItemObjetoCustoDetalhe;
class TF_NotasEntradaDetalhe;
class TGridViewColumn;
class DifalBanco;
struct ItemMonofasico;

// The item editor of a purchase note: one item of the header editor's item
// list (DS_Item_Entrada), its identity, quantities and values, its stock
// cost and the taxes it computes (verifica_situacao) unless a lock box
// hands a value to the user, over the tax tabs. It never opens by itself:
// the header editor calls NovoRegistro, AlteraRegistro or ExcluiRegistro
// with its item list; the save posts the item through the header editor's
// checks and closes.
class TF_NotasEntradaDetalheItem : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItem(TF_NotasEntradaDetalhe& detalhe, QWidget* parent = nullptr);
    ~TF_NotasEntradaDetalheItem() override;

    TF_NotasEntradaDetalhe& Detalhe;

    TQuery Q_Unidade;
    TDataSource DS_Unidade;
    TQuery Q_UndEquivalente;
    TDataSource DS_UndEquivalente;
    TQuery Q_NF_Complementar;
    TQuery Q_NF_Origem;
    TQuery Q_NF_Item;
    TQuery Q_LoteValidade;
    TUpdateSQL Upd_LoteValidade;
    TDataSource DS_LoteValidade;
    TQuery Q_TotalLote;
    TDataSource DS_TotalLote;
    TQuery qryDief;
    TDataSource dsDief;
    TQuery Q_BaseCreditoCFOP;
    // The item's distribution shares and its distributed and remaining
    // amounts.
    TQuery Q_Objeto_Custo_Empenho;
    TUpdateSQL UPD_Objeto_Custo_Empenho;
    TDataSource DS_Objeto_Custo_Empenho;
    TQuery Q_Total_Custo;
    TDataSource DS_Total_Custo;
    TQuery Q_FormatoICMSSTRetido;
    TDataSource DS_FormatoICMSSTRetido;

    QFrame* Panel1;
    TDBEdit* DBEdit11;
    LookupButton* b_almoxarifado;
    QGroupBox* GroupBox3;
    TDBEdit* DBEdit1;
    LookupButton* b_fornecedor;
    QFrame* pnlCodigoFabricante;
    TDBEdit* Edit1;
    QFrame* pnlNotaSaida;
    TDBEdit* edtNotaRemessa;
    LookupButton* btnNotaRemessa;
    TDBCheckBox* CheckBox1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabLoteValidade;
    TDBGrid* DBGrid2;
    QPushButton* b_ModificaLote;
    QPushButton* b_AdicionaLote;
    QPushButton* b_ExcluiLote;
    TDBGrid* DBGrid1;
    QToolButton* b_modify_obj_custo_empenho;
    QFrame* Panel5;
    QLabel* Label23;
    TDBEdit* DBEdit19;
    TDBEdit* DBEdit13;
    TDBLookupComboBox* DBLookupComboBox1;
    TDBEdit* DBEdit2;
    TDBLookupComboBox* DBLookupComboBox2;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdit12;
    TDBEdit* DBEdit17;
    TDBEdit* DBEdit14;
    TDBEdit* DBEdit15;
    TDBEdit* DBEdit16;
    QGroupBox* GroupBox2;
    TDBCheckBox* cbIcms;
    TDBCheckBox* cbIpi;
    TDBCheckBox* cbPis;
    TDBCheckBox* cbCofins;
    TDBCheckBox* CBICMSST;
    TDBCheckBox* cbxDifAliquota;
    TDBEdit* DBEdit6;
    TDBEdit* DBEdit7;
    TDBEdit* DBEdit8;
    TDBEdit* DBEdit9;
    TDBEdit* DBEdit10;
    QGroupBox* GroupBox4;
    TDBEdit* DBEdit22;
    TDBEdit* DBEdit24;
    LookupButton* b_cfop;
    TDBText* DBText5;
    QTabWidget* PageControl2;
    QWidget* TabSheet3;
    TDBEdit* DBEdit23;
    LookupButton* b_STributaria;
    LookupButton* b_sit_pis_cofins;
    LookupButton* b_base_credito;
    LookupButton* b_tipo_credito;
    TDBText* DBText6;
    QLabel* lblBaseIcms;
    QLabel* lblAliquotaIcms;
    QLabel* lblPercentualIcms;
    QLabel* lblValorIcms;
    TDBEdit* DBEdit4;
    TDBCheckBox* chkLiberadaBaseICMS;
    TDBEdit* DBEdit20;
    TDBEdit* DBEdit18;
    TDBEdit* DBEdit5;
    TDBCheckBox* chkLiberadoICMS;
    TDBEdit* edtIcmsDiferido;
    TDBEdit* Edt_ValorIcmsDestacadoNfe;
    TDBEdit* DBEdit25;
    TDBEdit* DBEdit26;
    TDBCheckBox* chkLiberadaValorDesoneracao;
    TDBEdit* Edt_AliquotaEstadoOrigem;
    TDBEdit* DBEdit37;
    TDBEdit* DBEditDiferencialAliquota;
    TDBEdit* DBEditbasedif;
    TDBEdit* DBEdit45;
    TDBCheckBox* chkliberadifaliq;
    TDBCheckBox* chkBasePauta;
    TDBCheckBox* chkBaseStPauta;
    QWidget* TbS_TributacaoMonofasica;
    TDBEdit* Edt_qBCMonoReten;
    TDBCheckBox* CkB_Libera_qBCMonoReten;
    TDBEdit* Edt_adRemICMSReten;
    TDBEdit* Edt_vICMSMonoReten;
    TDBCheckBox* CkB_LiberavICMSMonoReten;
    TDBEdit* Edt_qBCMonoRet;
    TDBCheckBox* CkB_LiberaqBCMonoRet;
    TDBEdit* Edt_adRemICMSRet;
    TDBEdit* Edt_vICMSMonoRet;
    TDBCheckBox* CkB_LiberavICMSMonoRet;
    TDBEdit* Edt_PercentualDestino;
    TDBRadioGroup* rgMotRedAdRem;
    QWidget* TabSheet4;
    TDBLookupComboBox* lkpcb_Dief;
    QGroupBox* gbIcmsStCredito;
    TDBEdit* DBEditBaseIcmsSt;
    TDBEdit* DBEditAliquotaIcmsSt;
    TDBEdit* DBEditReducaoIcmsSt;
    TDBEdit* DbEdtValorAproveitamentoICMSST;
    TDBEdit* DBEditAnulacaoProporcional;
    QGroupBox* gbIcmsStSemCredito;
    TDBLookupComboBox* DBLCBFormatoICMSST;
    TDBEdit* DBEditBaseIcmsStRetido;
    TDBEdit* DBEditAliquotaIcmsStRetido;
    TDBEdit* DBEditReducaoIcmsStRetido;
    TDBEdit* DbEdtValorSemAproveitamentoICMSST;
    QWidget* TabSheet5;
    TDBEdit* DBEdit38;
    LookupButton* SpeedButton11;
    TDBEdit* DBEdit47;
    TDBEdit* DBEdit21;
    TDBEdit* DBEdit48;
    TDBCheckBox* chkLiberadoIPI;
    QWidget* TabSheet6;
    TDBEdit* DBEdit51;
    TDBEdit* DBEditBaseCredito;
    TDBText* DBText14;
    TDBEdit* DBEditTipoCredito;
    TDBText* DBText15;
    TDBEdit* DBEdit52;
    TDBEdit* DBEdit53;
    TDBEdit* DBEdit56;
    TDBCheckBox* chkLiberadoPIS;
    TDBEdit* Edt_BaseCalculoCofins;
    TDBEdit* DBEdit54;
    TDBEdit* DBEdit57;
    TDBCheckBox* chkLiberadoCOFINS;
    QWidget* TabSheet7;
    TDBEdit* DBEdit58;
    TDBEdit* DBEdit59;
    TDBEdit* DBEdit60;
    TDBCheckBox* chkLiberadoISS;
    QWidget* TabIVA;
    TDBEdit* DBEditRubro;
    LookupButton* B_Rubro;
    TDBEdit* DBEditBaseIVA;
    TDBEdit* DBEditAliquotaIVA;
    TDBEdit* DBEditImpostoIVA;
    QWidget* tbDifal;
    TDBEdit* DBEditDifalBase;
    TDBEdit* DBEditDifalAliquotaDestino;
    TDBEdit* DBEditDifalReducaoDestino;
    TDBEdit* DBEditDifalPartilha;
    TDBEdit* DBEditDifalInterestadual;
    TDBEdit* DBEditDifalValorInicio;
    TDBEdit* DBEditDifalValorDestino;
    TDBEdit* DBEditDifalPobreza;
    TDBEdit* DBEditDifalValorPobreza;
    QPushButton* btnCalculoDifal;

    // The values on entry ("old") and on leaving ("new") of the fields whose
    // change recomputes the taxes; an empty field counts as 0.
    double Qtde_Conv = 0;
    double Qtde_Old = 0;
    double valor_total_Old = 0, valor_total_New = 0;
    double desconto_Old = 0, desconto_New = 0;
    double qtde_caixas_Old = 0, qtde_caixas_New = 0;
    double base_Old = 0, base_New = 0;
    double aliq_Old = 0, aliq_New = 0;
    double aliq_red_Old = 0, aliq_red_New = 0;
    double aliq_IPI_Old = 0, aliq_IPI_New = 0;
    double base_ipi_old = 0, base_ipi_New = 0;
    double base_iss_old = 0, base_iss_new = 0;
    double aliq_iss_old = 0, aliq_iss_new = 0;
    QString sit_trib_Old, sit_trib_New;
    QString sitTribIPIOld, sitTribIPINew;
    QString sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
    double base_pis_cofins_old = 0, base_pis_cofins_new = 0;
    double aliq_pis_old = 0, aliq_pis_new = 0, aliq_cofins_old = 0, aliq_cofins_new = 0;
    double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
    double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
    double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
    double qBCMonoReten_Old = 0, qBCMonoReten_New = 0, adRemICMSReten_Old = 0, adRemICMSReten_New = 0;
    double vICMSMonoReten_Old = 0, vICMSMonoReten_New = 0, qBCMonoRet_Old = 0, qBCMonoRet_New = 0;
    double adRemICMSRet_Old = 0, adRemICMSRet_New = 0, vICMSMonoRet_Old = 0, vICMSMonoRet_New = 0;
    double PercentualDestino_Old = 0, PercentualDestino_New = 0;
    double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;
    double Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0;
    QString Cfop_Old;
    int V_CodigoTipoTributacao = -1;
    bool V_TributacaoMonofasica = false;
    bool Old_SituacaoTributariaIcms_015 = false;
    int plano_contas_unificado = 0;
    int LoteValidadeCompra = 0;
    bool ClickAdiciona = false;
    // What verifica_situacao last read of the ICMS code.
    int V_Codigo_TipoTributacao = 0;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    QString V_CodigoSituacaoTributaria;
    double V_Valor_ICMS = 0;
    double V_Valor_Desonerado = 0;

    // The database's rounding (half away from zero) and the program's (an
    // exact half to the even neighbour), of the number as written.
    [[nodiscard]] double Redonda(double VR, int casasDecimais) const;
    [[nodiscard]] double RedondaValores(double Vr, int Casas) const;

    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                           const QString& situacao_pis_cofins, const ChavesTributos& chaves = {});
    void Valor_Total_Item(QObject* Sender = nullptr);
    void Valor_Total(QObject* Sender = nullptr);
    void Valor_Unitario_Item(QObject* Sender = nullptr);
    void Valor_Unitario(QObject* Sender = nullptr);
    // The distribution over cost objects adds up to the item's net value;
    // otherwise the user is told and the close stops.
    void Verifica_Rateio();

    // The distribution page: the item's shares and their totals, reopened
    // for the item as it stands; each share is changed in the distribution
    // dialog, which the page opens by its name.
    void AbreDistribuicao();
    void Q_Objeto_Custo_EmpenhoAfterOpen(TQuery& DataSet);
    void Q_Objeto_Custo_EmpenhoNewRecord(TQuery& DataSet);
    void Q_Objeto_Custo_EmpenhoBeforePost(TQuery& DataSet);
    void Q_Total_CustoAfterOpen(TQuery& DataSet);
    void b_modify_obj_custo_empenhoClick();
    void DBGrid1DblClick(QObject* Sender);
    // A new share, proposed at the amount still to distribute.
    void AdicionaObjetoCusto();
    // The dialog, made on first use and kept while the editor lives.
    [[nodiscard]] TF_NotasEntradaDetalheItemObjetoCustoDetalhe& ObjetoCustoDetalhe();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;

    void DBEdit1Exit(QObject* Sender);
    void Edit1Exit(QObject* Sender);
    void edtNotaRemessaExit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void CheckBox1Click();
    void DBEdit2Enter(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBLookupComboBox2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit14Exit(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void DBEdit6Exit(QObject* Sender);
    void cbIcmsClick(QObject* Sender);
    void cbIpiClick(QObject* Sender);
    void cbPisClick(QObject* Sender);
    void cbCofinsClick(QObject* Sender);
    void CBICMSSTClick(QObject* Sender);
    void cbxDifAliquotaClick(QObject* Sender);

    // A click of the user on one of the seven boxes of the ICMS, relief,
    // IPI, PIS, COFINS and ISS values and the ICMS base; the four boxes of
    // the monophasic fuel values; the box of the differential-rate base.
    void chkLiberadoICMSClick(QObject* Sender);
    void CkB_Libera_qBCMonoRetenClick(QObject* Sender);
    void chkliberadifaliqClick(QObject* Sender);
    // The same handling as a box changed by the program runs it: no
    // recomputation of its own (the caller recomputes).
    void LiberaValor(TDBCheckBox* caixa, bool doUsuario);
    // The unlock rule: the box unchecked and its handling run once.
    void Desbloqueia(TDBCheckBox* caixa);

    void AtualizaIcmsDestacadoNFe();
    void HabilitaIcmsDestacadoNFe(int tipoTributacao);
    void HabilitaCamposDesoneracao(TDBEdit* edAliquota, TDBEdit* edValor, double regimeEspecial);

    // The CFOP, its DIEF operations and the ICMS code.
    void configurarDief(const QString& p_operacao, const QString& p_localOperacao, double p_valorImposto);
    void PegaOperacaoDief(QString& operacao);
    [[nodiscard]] static bool ExisteObservacaoImposto(double codigoEmpresa, double sequencialNaturezaOperacao,
                                                      double tipoImposto);
    void VerificaAlteracaoSituacaoIcms();
    void b_cfopClick();
    void b_STributariaClick();
    void DBEdit22Exit(QObject* Sender);
    void DBEdit23Exit(QObject* Sender);

    // The differential rate and the DIFAL tab.
    void MostraAbaDifal();
    void CalculaDifalPartilha();
    void btnCalculoDifalClick();
    void CalculaDiferencialAliquotaItem();
    void RecalculaDiferencialAliquota();
    void AtualizaDiferencialAliquota();
    void DBEdit37Exit(QObject* Sender);
    void DBEditbasedifExit(QObject* Sender);

    // The monophasic fuel ICMS.
    void ConfiguraTributacaoMonofasica(bool mostrarAba);
    void AjustaRotulosMonofasico(bool monofasico);
    void HabilitaCamposPorSituacao(const QString& codigo);
    void CarregaAliquotasMonofasico();
    void CalculaIcmsMonofasico();
    void Edt_qBCMonoRetenExit(QObject* Sender);
    void Edt_adRemICMSRetenExit(QObject* Sender);

    // The relieved ICMS.
    void CalculaDesoneracaoIcms();

    // The tax value entries.
    void DBEdit4Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit25Exit(QObject* Sender);
    void edtIcmsDiferidoExit(QObject* Sender);
    void edtDifaValorCombatePobrezaExit(QObject* Sender);
    void Edt_ValorIcmsDestacadoNfeExit(QObject* Sender);
    void Edt_BaseCalculoCofinsExit(QObject* Sender);
    // The PIS/COFINS code, base and rate edits.
    void DBEdit51Exit(QObject* Sender);
    void DBEdit52Exit(QObject* Sender);
    void DBEdit53Exit(QObject* Sender);
    void DBEdit54Exit(QObject* Sender);
    void DBEditBaseCreditoExit(QObject* Sender);
    void DBEditTipoCreditoExit(QObject* Sender);
    void b_sit_pis_cofinsClick();
    void b_base_creditoClick();
    void b_tipo_creditoClick();
    void Edt_AliquotaEstadoOrigemExit(QObject* Sender);
    void Edt_adRemICMSRetExit(QObject* Sender);
    void Edt_qBCMonoRetExit(QObject* Sender);
    void Edt_PercentualDestinoExit(QObject* Sender);
    void Edt_vICMSMonoRetExit(QObject* Sender);

    // The tax edits of the value panel and the tax tabs: the exits whose
    // only work is to unlock the dependent value and recompute (one table
    // of edits), the box quantity, the IPI code and its search, the ICMS-ST
    // value and format, and the IVA tab.
    void CampoTributoExit(QObject* Sender);
    void DBEdit19Exit(QObject* Sender);
    void DBEdit38Exit(QObject* Sender);
    void SpeedButton11Click();
    void DbEdtValorAproveitamentoICMSSTExit(QObject* Sender);
    void DBLCBFormatoICMSSTExit(QObject* Sender);
    void DBLCBFormatoICMSSTCloseUp();
    void B_RubroClick();
    void DBEditRubroExit(QObject* Sender);
    void DBEditBaseIVAExit(QObject* Sender);
    void DBEditAliquotaIVAExit(QObject* Sender);
    void DBEditImpostoIVAExit(QObject* Sender);
    void DBEdit45Exit(QObject* Sender);

    // The look-ups of the tax rules.
    [[nodiscard]] static double PegaSequencialProduto(double material);
    [[nodiscard]] double QuantidadeUnidadeTributavel(double material) const;
    [[nodiscard]] static bool PossuiBeneficioIcms(const QString& cst, double empresa);
    static void PegaCodigoAjusteIcmsDesonerado(const QString& uf, double categoria, QString& codigo);

    // The lots page: its lots generated on the first opening, a lot checked
    // before it is written and written at once, outside the item's save.
    void PageControl1Change();
    void b_ModificaLoteClick();
    void b_AdicionaLoteClick();
    void b_ExcluiLoteClick();
    void DBGrid2ColExit(TGridViewColumn& Column);
    void Q_LoteValidadeAfterOpen(TQuery& DataSet);
    void Q_LoteValidadeBeforePost(TQuery& DataSet);
    void Q_LoteValidadeAfterPost(TQuery& DataSet);

    // The item dataset of the header editor.
    [[nodiscard]] TQuery& Item() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] double numero(const char* nome) const;
    [[nodiscard]] bool editando() const;
    [[nodiscard]] TQuery& nota() const;
    [[nodiscard]] int categoria(const char* coluna) const;
    bool verificaLotes();
    // The lots page's wiring, made once, and its state at each show.
    void LigaLotes();
    void MostraLotes(bool visivel);
    // The item keeps lots on this note: the page shows and the lots are
    // checked.
    [[nodiscard]] bool usaLotes() const;
    [[nodiscard]] bool notaRecebida() const;
    void gravaLotes(const std::function<void()>& alteracao);
    void vaiParaColunaLote(const char* nome);
    bool m_conferindoLote = false;
    void unidadeCompra();
    void liberaMonofasico(TDBCheckBox* caixa);
    void regraDesconto(double& velho, double& novo, const char* coluna, bool desoneracao);
    // The value on entry of an edit whose exit compares it.
    void lembraValorEntrada(QObject* edit);
    void instalaEntradas();
    void instalaDistribuicao();
    // The remittance-note panel, shown before the supplier's code only
    // where the entry category records returns of remitted goods.
    void PosicionaPainelNotaSaida();
    [[nodiscard]] ItemMonofasico leMonofasico() const;
    void gravaMonofasico(const ItemMonofasico& antes, const ItemMonofasico& depois);
    void recalculaPisCofins();
    // Both credit boxes checked or not by the code's rule, and disabled.
    void aplicaCreditoPisCofins(bool credita);

    FatosRegrasBanco m_fatosRegras;
    FatosTributosBanco m_fatosTributos;
    std::unique_ptr<DifalBanco> m_difal;
    std::unique_ptr<QDialog> m_objetoCustoDetalhe;
};

extern TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem;

}  // namespace zelva
