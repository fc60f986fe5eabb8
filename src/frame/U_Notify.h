#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "frame/NotificationQueue.h"
#include "frame/NotificationRules.h"
#include "frame/forms/C_Form5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace zelva {

class TcxGridDBTableView;

// Turns a list of entities into e-mail notifications: a row per selected
// recipient in the queue ZELVA.NOTIFICACAO, with its attachments, for the
// sender outside the library. The caller creates it, prepares it with
// gerenciarNotificacoes, adds its own attachments and shows it.
class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    std::vector<std::unique_ptr<TNotificacoes>> listaNotificacoes;
    std::vector<std::unique_ptr<TAnexo>> listaAnexos;
    std::vector<TEntidade*> ListaEntidades;  // the caller's

    QToolButton* btnEnviar;  // on the base form's tool bar
    TQuery qryRemetente;
    QComboBox* cmbRemetente;
    QLineEdit* edtAssunto;
    QToolButton* btnLocalizarAssunto;
    QPlainTextEdit* meMensagens;
    QGroupBox* gbDestinatarios;
    TQuery qryDestinatario;
    TUpdateSQL UPD_Destinatario;
    TDataSource dsDestinatario;
    TcxGridDBTableView* grdDestinatario;
    QPushButton* btnEmailDestinatario;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QFrame* pnlAnexo;
    QPushButton* btnAnexarArquivo;
    QPushButton* btnRemoverAnexo;
    QTreeWidget* lvAnexos;

    void gerenciarNotificacoes(const QString& tabela, const std::vector<TEntidade*>& ListaEntidade,
                               bool vExibiListaAnexos, double vCodigoEmpresa, double idTipoProcesso);
    // False, with a warning, when an attachment of that file name (compared
    // without regard to case) is there already. The list view follows.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    // Queues the notifications; true when at least one was queued.
    bool notificar(const std::vector<std::unique_ptr<TNotificacoes>>& pListaNotificacoes);

    void FormShow() override;
    void btnLocalizarAssuntoClick();
    void btnEmailDestinatarioClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();
    // Queues a notification per selected recipient. The form closes only
    // once every one was queued; a refused validation or a failure keeps it
    // open with what was typed, and the recipients already queued are
    // unselected, so that sending again repeats none of them.
    void btnEnviarClick();

private:
    void alimentarGridDestinatario(const std::vector<TEntidade*>& ListaEntidade);
    void alimentarListaNotificacoes();
    [[nodiscard]] bool existeDestinatarioSelecionado();
    // Each row's SELECIONADO through the rule, the cursor kept where it was.
    void marcaDestinatarios(int (*regra)(int));
    // The list view shows listaAnexos as it is.
    void mostraAnexos();
    [[nodiscard]] QString tipoEmail() const { return tipoEmailProcesso(idProcesso); }
};

}  // namespace zelva
