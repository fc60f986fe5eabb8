#pragma once

#include <memory>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QPushButton;
class QWidget;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBGrid;
class TDBMaskEdit;
class TDBMemo;
class TDBRadioGroup;
class TF_CEP;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class TF_PropriedadeRuralDetalheDocumentos;

// A rural property of a cattle rancher (ZELVA_PEC.PROPRIEDADE_RURAL): its
// address and registrations, complementary data and land titles, the
// characterisation of its production system, its distances to the
// company's plants, its documents, its block history and its
// geo-monitoring requests. It opens on the opener's property list and
// reads and writes its own row of that key, with the rancher's kind and
// CNPJ flag, whatever columns the list has; distances and documents are
// written as each row is posted, the property by "&Grava".
class TF_PropriedadeRuralDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalhe(QWidget* parent = nullptr);
    ~TF_PropriedadeRuralDetalhe() override;

    TQuery Q_Config;
    TQuery Q_PropriedadeRural;
    TUpdateSQL UPD_PropriedadeRural;
    TDataSource DS_PropriedadeRural;
    TQuery Q_Propriedade_Rural_Distancia;
    TUpdateSQL UPD_Propriedade_Rural_Distancia;
    TDataSource DS_Propriedade_Rural_Distancia;
    TQuery Q_Documentos;
    TUpdateSQL UPD_Documentos;
    TDataSource DS_Documentos;
    TQuery Q_HistoricoBloqueio;
    TDataSource DS_HistoricoBloqueio;
    TQuery Q_Monitoramento;
    TUpdateSQL UPD_Monitoramento;
    TDataSource DS_Monitoramento;
    TQuery Q_Parametro_Compra;

    QTabWidget* PageControl1;
    QWidget* tsGeral;
    QWidget* tsComplementares;
    QWidget* tsCaracterizacao;
    QTabWidget* pgcSistemaProdutivo;
    QWidget* tsInfraestrutura;
    QWidget* tsManejo;
    QGroupBox* gbPecuaria;
    QWidget* tsDistancia;
    QWidget* tsDocumentos;
    QWidget* tsHistoricoBloqueio;
    QWidget* tsMonitoramento;
    TDBEdit* edtDescricao;
    TDBEdit* edtInscricaoProdutor;
    QLabel* lblInscricaoProdutor;
    TDBMaskEdit* edtCEP;
    LookupButton* b_Cep;
    QPushButton* b_CadastrarCep;
    TDBEdit* edtEndereco;
    TDBEdit* edtNumeroAdepara;
    QLabel* lblNumeroAdepara;
    TDBEdit* edtNIRF;
    TDBEdit* edtNumeroCar;
    TDBRadioGroup* rgCurralApartacao;
    TDBRadioGroup* rgDestinoAnimalMorto;
    TDBMemo* mmDestinoMortoOutros;
    TDBGrid* dbgDistancia;
    QPushButton* b_IncluiDistancia;
    QPushButton* b_ExcluiDistancia;
    TDBGrid* dbgDocumentos;
    QPushButton* b_IncluiArquivo;
    QPushButton* b_AlteraArquivo;
    QPushButton* b_ExcluiArquivo;
    TDBGrid* dbgHistoricoBloqueio;
    TDBGrid* dbgMonitoramento;
    QPushButton* btnMonitoramento;

    // The postal-code look-up, the priority dialog and the document dialog
    // live as long as the detail.
    std::unique_ptr<TF_CEP> F_CEP;
    std::unique_ptr<TF_OrdemCompraDetalhePrioridadeMonitoramento> F_Prioridade;
    std::unique_ptr<TF_PropriedadeRuralDetalheDocumentos> F_Documentos;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void ExibeNumeroAdepara();
    void PageControl1Change();
    void rgDestinoAnimalMortoClick();
    void dbgDistanciaKeyDown(int& Key);
    void dbgDistanciaColExit(const QString& campo);
    void edtCEPExit(QObject* Sender);
    void b_CepClick();
    void b_CadastrarCepClick();
    void b_IncluiDistanciaClick();
    void b_ExcluiDistanciaClick();
    void b_IncluiArquivoClick();
    void b_AlteraArquivoClick();
    void b_ExcluiArquivoClick();
    void btnMonitoramentoClick();
    void AtualizaHintMonitoramento();

    void Q_Propriedade_Rural_DistanciaNewRecord(TQuery& DataSet);
    void Q_Propriedade_Rural_DistanciaBeforePost(TQuery& DataSet);
    void Q_Propriedade_Rural_DistanciaAfterPost(TQuery& DataSet);
    void Q_DocumentosNewRecord(TQuery& DataSet);
    void Q_DocumentosAfterPost(TQuery& DataSet);
    void Q_MonitoramentoNewRecord(TQuery& DataSet);

    // The property's key as the opener's list gives it.
    [[nodiscard]] double IdPropriedade() const;

private:
    void abrePropriedade();
    void reabreListas();
    void abreDocumento(bool novo);
    void gravaPropriedade(int operacao);
    [[nodiscard]] bool preparaGravacao();
    void aplica(TQuery& q);
    void defineRazaoSocial();
    void defineDistanciaTotal();
    void preencheEndereco(const QString& endereco, const QString& bairro, const QString& cidade, const QString& uf);
    [[nodiscard]] bool cepValido(const QString& cep);
};

}  // namespace zelva
