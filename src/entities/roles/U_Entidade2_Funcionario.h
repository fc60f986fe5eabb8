#pragma once

#include <vector>

#include <QDate>

#include "entities/roles/C_Entidade2_Papel.h"
#include "entities/roles/ComponentesFuncionario.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zelva {

class LookupButton;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBRadioGroup;
class DateEdit;

// The employee role of the entity open in the entity detail: a row of
// ZELVA_RH.FUNCIONARIO (TIPO 'PR') per company and per admission, the form
// standing on one of them (the active one first, earlier dismissed ones
// reached through the history). The row is also the rights row of the
// database user named in USERNAME. The record is saved by GravaDados in one
// short transaction; the lists hanging on it (companies, subordinates,
// cost objects, dependants, photo) write at once, so the record is saved
// before they change. While it exists it is F_Entidade2_Funcionario.
class TF_Entidade2_Funcionario : public TF_Entidade2_Papel, public ComponentesFuncionario {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario(QWidget* parent = nullptr);
    ~TF_Entidade2_Funcionario() override;

    TQuery qryFuncSubordinado;
    TUpdateSQL usqlFuncSubordinado;
    TDataSource dsFuncSubordinado;
    TQuery qryFuncObjCusto;
    TDataSource dsFuncObjCusto;
    TQuery Q_RegistroDemissoes;
    TDataSource dsRegistroDemissoes;
    TQuery qryParametroFolha;

    QTabWidget* PageControl1;
    QWidget* tsGeral;
    QWidget* tsEmpresas;
    QWidget* tsSubordinados;
    QWidget* tsObjetosCusto;
    QWidget* tsPermissoes;
    QWidget* tsFolhaPagamento;
    QWidget* tsManutencao;

    // "Geral".
    TDBEdit* dbeObjetoCusto;
    LookupButton* btnObjetoCusto;
    TDBEdit* dbeUsername;
    LookupButton* btnUsername;
    TDBEdit* dbeConta;
    LookupButton* btnConta;
    TDBRadioGroup* rgSituacao;

    // "Documentos".

    // "Empresas Permitidas", "Subordinados", "Objetos de Custo".
    TDBGrid* dbgSubordinados;
    QPushButton* btnAdicionaSubordinado;
    QPushButton* btnExcluiSubordinado;
    TDBGrid* dbgObjCusto;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;

    // "Permissões": a page per area, its boxes and modes made from the
    // rights table.
    QTabWidget* pcPermissoes;
    QWidget* tsPermVendas;
    QWidget* tsPermFinanceiro;
    QWidget* tsPermEstoque;
    QWidget* tsPermProducao;
    QWidget* tsPermPatrimonio;
    QWidget* tsPermFolha;
    QWidget* tsPermNfe;
    QWidget* tsPermCte;
    QWidget* tsPermMateriaPrima;
    QWidget* tsPermOutros;

    // "Folha Pagamento".
    QTabWidget* pcFolha;
    QWidget* tsAdmissao;
    QWidget* tsCalculo;
    QWidget* tsDemissao;
    QWidget* tsArquivos;
    TDBEdit* dbeCodigoRe;
    TDBEdit* dbeFpas;
    LookupButton* btnFpas;
    QLineEdit* dbeSalarioContratual;
    TDBCheckBox* cbInsalubridade;
    TDBEdit* dbePercentualInsalubridade;
    QLabel* lblPercentualInsalubridade;
    TDBEdit* dbeTipoFolha;
    LookupButton* btnTipoFolha;
    TDBEdit* dbeSindicato;
    LookupButton* btnSindicato;
    TDBEdit* dbeTipoFuncionario;
    LookupButton* btnTipoFuncionario;
    TDBEdit* dbeCargo;
    LookupButton* btnCargo;
    TDBEdit* dbeHorario;
    LookupButton* btnHorario;
    TDBEdit* dbeJornada;
    LookupButton* btnJornada;
    TDBEdit* dbePlanoSaude;
    LookupButton* btnPlanoSaude;
    TDBEdit* dbeOcorrenciaSefip;
    LookupButton* btnOcorrenciaSefip;
    TDBEdit* dbeFuncaoFolha;
    LookupButton* btnFuncaoFolha;
    TDBEdit* dbeCaged;
    LookupButton* btnCaged;
    DateEdit* dbeDataAdmissao;
    QGroupBox* gbContratoExperiencia;
    QGroupBox* gbExameMedico;
    TDBComboBox* cbPrimeiroPeriodo;
    TDBEdit* dbeProrrogacao;
    TDBGrid* dbgRegistroDemissoes;
    QPushButton* btnExibirDetalhes;
    QPushButton* btnReadmitir;
    TDBEdit* edtFuncionario;
    LookupButton* btnFuncionarioCopia;
    QPushButton* btnCopiar;
    TDBGrid* dbgArquivos;
    QPushButton* btnAdicionaArquivo;
    QPushButton* btnExcluiArquivo;

    QToolButton* B_Retornar;

    // The records of the entity, of a company and registration number (0
    // meaning any), and the lists hanging on the first of them.
    void AbreQuery(double codigoEmpresa, double codigoRe, double idEntidade);
    // The form brought to the record it stands on: caption, tabs, which
    // controls take changes.
    void AtualizaParametros();
    void AtualizaComponente(bool ativa);
    void AtualizaGridSubordinados(int chave);

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void PageControl1Change();

    void qryFuncionarioNewRecord(TQuery& DataSet) override;
    void qryFuncionarioBeforePost(TQuery& DataSet) override;

    void dbeEmpresaExit();
    void dbeObjetoCustoExit();
    void dbeUsernameExit();
    void leNumeroCbo();
    // The FPAS of the company's payroll parameters: code and description,
    // none when it has no parameters.
    std::vector<QVariant> fpasDaEmpresa();
    // An active record opens for editing when the user may edit it.
    void editaSeAtivo();
    // The insalubrity rate shows only while the extra is ticked.
    void mostraInsalubridade();
    // An employee without FPAS takes the company's on entering payroll.
    void propoeFpas();
    // While the record is active, a list's delete (and the dependants'
    // change) button works only on a row; a subordinate only for an active
    // entity.
    void habilitaExclusoes();
    void btnReferenciaClick() override;
    void CalculaExperiencia();
    void dbeProrrogacaoExit(QObject* Sender);
    void imgFotoDblClick();
    void imgAssinaturaDblClick();

    void btnAdicionaEmpresaClick() override;
    void btnAdicionaSubordinadoClick();
    void btnExcluiSubordinadoClick();
    // The cost object of the list's row allowed (1) or not, then the list
    // read again from the table.
    void MarcaObjetoCusto(bool permitido);
    void dbgObjCustoDblClick();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();
    void btnAdicionaDependenteClick() override;
    void btnModificaDependenteClick() override;
    void btnExibirDetalhesClick();
    void B_RetornarClick();
    void btnReadmitirClick();
    void btnCopiarClick();
    void btnAdicionaArquivoClick();
    void btnExcluiArquivoClick();
    void dbgArquivosCellClick();

    // Whether the user may grant rights: holds ZELVA_ADMIN or is ZELVA.
    [[nodiscard]] bool AdministraPermissoes() const { return m_administraPermissoes; }

protected:
    // A double click on the photo or the signature chooses its file.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& entidade) override;

private:
    void ligaPesquisas();
    void ligaPermissoes();
    void aplicaRegrasPermissao();
    void atualizaFolhaPagamento();
    // Before a list hanging on the record changes: a record for an entity
    // without one, the record saved when it is being changed.
    void gravaAntesDeSatelite();
    void incluiObjetoCusto(double funcionario, double objeto);
    void excluiObjetoCusto(double funcionario, double objeto);
    void reabreObjetosCusto();
    [[nodiscard]] QVariant proximoCodigoRe(bool daEmpresa);
    [[nodiscard]] TDBCheckBox* caixa(const char* coluna) const;
    [[nodiscard]] TDBRadioGroup* modo(const char* coluna) const;

    // An earlier record shown through the history: "&Retornar ao
    // funcionário principal" on the bar, nothing to save.
    void mostraRetorno(bool anterior);
    bool m_vendoAnterior = false;
    bool m_administraPermissoes = false;
    bool m_usaFolha = false;
    QString m_regraCodigoRe;
    QString m_funcaoMotorista;
    // The company the record was read with: a change renumbers the
    // registration number.
    QVariant m_empresaLida;
};

extern TF_Entidade2_Funcionario* F_Entidade2_Funcionario;

}  // namespace zelva
