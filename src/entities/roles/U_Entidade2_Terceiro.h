#pragma once

#include <memory>

#include "entities/roles/C_Entidade2_Papel.h"
#include "entities/roles/ComponentesFuncionario.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

namespace forms {
struct FormDeclaration;
}

class LookupButton;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class TF_Entidade2_Funcionario_Referencias;

// The outsourced-worker role of the entity open in the entity detail: its
// row of ZELVA_RH.FUNCIONARIO with TIPO 'TR', read only while the entity's
// role register holds the role. The employee form's row, checks, look-ups,
// photo, dependants and allowed companies, with the worker's own columns
// and defaults, and the worker's references, pictures and transport block
// history. The record is saved by GravaDados in one short transaction; the
// lists hanging on it write at once, so the record is saved (and the role
// registered) before they change. While it exists it is F_Entidade2_Terceiro.
class TF_Entidade2_Terceiro : public TF_Entidade2_Papel, public ComponentesFuncionario {
    Q_OBJECT
public:
    explicit TF_Entidade2_Terceiro(QWidget* parent = nullptr);
    ~TF_Entidade2_Terceiro() override;

    TQuery qryTipoDeficiencia;
    TDataSource dsTipoDeficiencia;
    TQuery qryReferencias;
    TUpdateSQL updReferencias;
    TDataSource dsReferencias;
    TUpdateSQL Upd_Arquivo;
    TQuery Q_Historico;
    TDataSource dsHistorico;

    QTabWidget* PageControl3;
    QWidget* tsDadosPessoais;
    QWidget* tsFotos;
    QWidget* tsReferencias;
    QWidget* tsHistorico;

    // "Dados Pessoais".
    TDBEdit* dbeUfNascimento;
    LookupButton* btnUfNascimento;
    TDBEdit* dbeNacionalidade;
    LookupButton* btnNacionalidade;
    TDBEdit* dbeEstadoCivil;
    LookupButton* btnEstadoCivil;
    TDBEdit* dbeNacionalidadeMae;
    LookupButton* btnNacionalidadeMae;
    TDBEdit* dbeNacionalidadePai;
    LookupButton* btnNacionalidadePai;
    TDBEdit* dbeCorRaca;
    LookupButton* btnCorRaca;
    TDBEdit* dbeNomeMae;
    TDBCheckBox* cbDeficiente;
    TDBLookupComboBox* cbTipoDeficiencia;

    // "Documentos".
    TDBEdit* dbeUfCarteira;
    LookupButton* btnUfCarteira;

    // "Identificação".

    // "Dependentes", "Fotos", "Referências", "Histórico Bloqueio".
    QWidget* pnlFotos;
    QListWidget* lstFotos;
    QPushButton* btnAdicionaFoto;
    QPushButton* btnExcluiFoto;
    TDBGrid* dbgReferencias;
    QPushButton* btnAdicionaReferencia;
    QPushButton* btnAlteraReferencia;
    QPushButton* btnExcluiReferencia;
    TDBText* lblSituacaoAtual;
    TDBGrid* dbgHistorico;

    // The references dialog, made with the form (owned by the application).
    std::unique_ptr<TF_Entidade2_Funcionario_Referencias> F_Referencias;

    // The worker rows of the entity, of a company and registration number
    // (0 meaning any), and the allowed companies and dependants of the
    // first.
    void AbreQuery(double codigoEmpresa, double codigoRe, double idEntidade);
    void AtualizaParametros();
    // The references of the record and the entity's block history read
    // again.
    void AtualizaReferencias();

    void B_GravaClick() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void PageControl3Change();

    void qryFuncionarioNewRecord(TQuery& DataSet) override;
    void qryFuncionarioBeforePost(TQuery& DataSet) override;
    void qryReferenciasNewRecord(TQuery& DataSet);
    void qryReferenciasBeforePost(TQuery& DataSet);

    void btnReferenciaClick() override;
    void cbDeficienteClick();
    void imgFotoDblClick();
    void imgAssinaturaDblClick();
    void btnAdicionaDependenteClick() override;
    void btnModificaDependenteClick() override;
    void btnAdicionaEmpresaClick() override;
    void btnAdicionaReferenciaClick();
    void btnAlteraReferenciaClick();
    void btnExcluiReferenciaClick();
    void btnAdicionaFotoClick();
    void btnExcluiFotoClick();
    void lstFotosDblClick();
    // The closing reference check of a worker linked to an owner record: the
    // kinds it lacks are told; the form closes all the same.
    void VerificaReferencias();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    void ligaPesquisas();
    // Before a list hanging on the record changes: a record for an entity
    // without one, the record saved (and the role registered) when it is
    // being changed, and the references then read for it; false when the
    // button is disabled.
    bool gravaAntesDeSatelite(QWidget* botao);
    // The entity has an owner record of the fleet for its document.
    [[nodiscard]] bool ligadoAProprietario();
    void abreFotos();
    void mostraFotos();
    void mostraDeficiencia();
    // A worker without FPAS takes its company's when the first tab shows.
    void propoeFpas();
    void habilitaExclusoes();
    [[nodiscard]] double codigoEntidade() const;
    // The configured rule of the registration number, the drivers' function
    // and whether payroll runs here.
    QString m_regraCodigoRe;
    QString m_funcaoMotorista;
    bool m_usaFolha = false;
};

extern TF_Entidade2_Terceiro* F_Entidade2_Terceiro;

// The form's declaration: its own controls and those of the part it holds
// (ComponentesFuncionario), which the part binds.
[[nodiscard]] const forms::FormDeclaration& DeclaracaoTerceiro();

}  // namespace zelva
