#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMaskEdit;
class TDBRadioGroup;
class TDBText;
class TF_EntidadePecuaristaDocumentos;

// The cattle-rancher role of the entity open in the entity detail: its row
// of ZELVA_PEC.PECUARISTA (person type, social-security indicator, FUNRURAL,
// its own CNPJ, the reserved slaughter lots), in edit from creation on (or
// inserted when the entity has none), so that a click of B_Grava saves it
// even on a form that was never shown; and three lists on the rancher,
// each written at once: signature cards, documents for the geo-monitoring
// service (edited in TF_EntidadePecuaristaDocumentos) and the REINF
// lawsuits that suspend its contribution. Before a list changes, the
// rancher is written, so its rows always hang on a saved rancher.
// While it exists it is F_Entidade2_Pecuarista.
class TF_Entidade2_Pecuarista : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Pecuarista(QWidget* parent = nullptr);
    ~TF_Entidade2_Pecuarista() override;

    TQuery Q_Pecuarista;
    TUpdateSQL Upd_Pecuarista;
    TDataSource DS_Pecuarista;
    TQuery Q_Indicador;
    TDataSource DS_Indicador;
    TQuery Q_Mascaras;
    TQuery Q_CartaoAssinatura;
    TUpdateSQL Upd_CartaoAssinatura;
    TDataSource DS_CartaoAssinatura;
    TQuery Q_Documentos;
    TUpdateSQL Upd_Documentos;
    TDataSource dtsDocumentos;
    TQuery Q_Processos;
    TUpdateSQL Upd_Processos;
    TDataSource DS_Processos;

    QTabWidget* PageControl1;
    QWidget* tsDados;
    QWidget* tsCartaoAssinatura;
    QWidget* tsDocumentos;
    QWidget* tsProcessos;
    TDBText* lblCodigo;
    QLabel* lblCpfCnpj;
    TDBMaskEdit* edtCpfCnpj;
    TDBRadioGroup* rgTipoPessoa;
    TDBLookupComboBox* cbPrevidencia;
    QWidget* pnlOpcoes;
    QGroupBox* gbFunrural;
    TDBCheckBox* cbDestacaFunrural;
    TDBRadioGroup* rgIncidenciaFunrural;
    TDBEdit* edtAliquotaFunrural;
    QGroupBox* gbCnpj;
    TDBMaskEdit* edtCnpj;
    TDBCheckBox* cbUtilizaCnpjSefaz;
    TDBCheckBox* cbPossuiCnpj;
    QGroupBox* gbLotes;
    TDBEdit* edtLoteInicial;
    TDBEdit* edtLoteFinal;
    TDBGrid* dbgCartaoAssinatura;
    QPushButton* b_IncluiCartao;
    QPushButton* b_ExcluiCartao;
    QPushButton* b_VisualizaCartao;
    TDBGrid* dbgDocumentos;
    QPushButton* b_IncluiDocumento;
    QPushButton* b_AlteraDocumento;
    QPushButton* b_ExcluiDocumento;
    TDBGrid* dbgProcessos;
    QPushButton* b_IncluiProcesso;
    QPushButton* b_ExcluiProcesso;

    std::unique_ptr<TF_EntidadePecuaristaDocumentos> F_Documentos;

    void FormShow() override;
    // The FUNRURAL box as EstadoDoFunrural has it; status is whether
    // FUNRURAL is stated apart.
    void habilitaFunrural(bool status);
    void cbDestacaFunruralClick();
    void rgIncidenciaFunruralClick();

    void Q_PecuaristaNewRecord(TQuery& DataSet);
    void Q_PecuaristaAfterOpen(TQuery& DataSet);
    void Q_PecuaristaBeforePost(TQuery& DataSet);

    // Writes the rancher record (its checks run, a refusal stops the
    // caller) and puts it back in edit, before a list changes.
    void GravaPecuarista();
    [[nodiscard]] double IdPecuarista();
    // The three lists, read again for the rancher.
    void AbreListas();

    void b_IncluiCartaoClick();
    // The file becomes the rancher's current card (a PDF or a picture).
    void IncluiCartao(const QString& caminho);
    void b_ExcluiCartaoClick();
    void b_VisualizaCartaoClick();

    void Q_DocumentosNewRecord(TQuery& DataSet);
    void Q_DocumentosBeforePost(TQuery& DataSet);
    void Q_DocumentosAfterPost(TQuery& DataSet);
    void b_IncluiDocumentoClick();
    void b_AlteraDocumentoClick();
    void b_ExcluiDocumentoClick();
    // The file the geo-monitoring service returned for the current
    // document, downloaded into the private folder and opened; a failed
    // download is told.
    void AbreArquivoRetorno();

    void Q_ProcessosNewRecord(TQuery& DataSet);
    void Q_ProcessosBeforePost(TQuery& DataSet);
    void b_IncluiProcessoClick();
    void b_ExcluiProcessoClick();

private:
    void ligaCliques();
    void aplicaLegendaDocumento();
    [[nodiscard]] bool lotesReservados();
    [[nodiscard]] bool emEdicaoPecuarista() const;
};

extern TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista;

}  // namespace zelva
