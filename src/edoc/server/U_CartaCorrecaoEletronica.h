#pragma once

#include <QColor>
#include <QString>

#include "edoc/common/IImplementsCCe.h"
#include "edoc/server/ConexaoManager.h"
#include "frame/forms/C_Form.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zelva {

class TDBCheckBox;
class TDBComboBox;
class TDBGrid;
class TDBMemo;

namespace edoc {

class TF_CartaCorrecaoEletronica;

// The letter's file of the note's key in this user's private folder
// (key + extensao, ".pdf" or ".xml"). A key that is not 44 digits is
// refused: nothing it holds may name another folder.
[[nodiscard]] QString ArquivoTemporarioCCe(const QString& chave, const QString& extensao);

// The letter being typed: its text, the log of its sending, OK and Sair.
// OK sends it through the list of the company's messenger setting and
// closes when that list says the authority registered it.
class TF_CartaCorrecaoEletronicaDetalhe : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaDetalhe(QWidget* parent = nullptr);

    QGroupBox* GroupTexto;
    TDBMemo* cxMemoTextoCorrecao;
    QGroupBox* GroupProgresso;
    TDBMemo* logProgresso;
    QPushButton* B_Grava;

    int vEmpresa = 0;
    // The list that sends the letter.
    TF_CartaCorrecaoEletronica* lista = nullptr;

    void B_GravaClick();
    void habilitarControles(bool habilitar);
    void limparFormulario();
    void exibirLog(const QString& texto, const QColor& cor);
    // The memo's text with its line breaks as the authority counts them
    // (carriage return and line feed).
    [[nodiscard]] QString textoDigitado() const;
};

// The server list's print dialog: through the server's printers, or the
// letter's PDF to the default printer.
class TF_CartaCorrecaoEletronicaImpressao : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaImpressao(QWidget* parent = nullptr);

    QGroupBox* GroupGerenciador;
    TDBCheckBox* CheckUtilizaImpressaoEdoc;
    TDBComboBox* ComboBoxImpressoras;
    QPushButton* B_Print;

    int vEmpresa = 0;
    int v_cte = 0;
    TF_CartaCorrecaoEletronica* lista = nullptr;

    void FormShow() override;
    void CheckUtilizaImpressaoEdocClick();
    void B_PrintClick();
};

// The correction letters of one authorised NF-e, sent through the document
// server: the note's header, its letters (the one never e-mailed in red),
// a new letter, the e-mail again, the preview and the print.
class TF_CartaCorrecaoEletronica : public TF_Single_Form, public IImplementsCCe {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronica(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronica() override;

    TQuery MainTable;
    TUpdateSQL UPD_MainTable;
    TDataSource DS_Main;
    TQuery Q_NFe;
    TQuery Q_Parametros;
    TQuery Q_UsuarioPreferencias;
    TQuery Q_DadosEmail;
    TQuery Q_buscaEvento;
    QFrame* PanelBotoes;
    QGroupBox* PanelNota;
    TDBGrid* Grid;
    QLabel* lblDataEntradaSaida;
    QLabel* lblCodigoClienteFornecedor;
    QToolButton* B_Novo;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;

    short idEvento = 0;
    TF_CartaCorrecaoEletronicaDetalhe* editor;

    void gerenciarCCE(int idNotaFiscal, short& qtdeCCe) override;
    void enviarCCE(QObject* Sender) override;
    void enviarCCE(double, QString&, bool&) override {}
    void EnviarXMLCCeDestinatario(bool reenviandoEmail) override;
    void SetParametroMensageiro(const QString&) override {}
    [[nodiscard]] QString getcStat() const override { return m_cStat; }
    [[nodiscard]] bool getcStatusEmail() const override { return m_statusEmail; }

    // Opens the note and its letters without showing the list.
    void abrirNota(int idNotaFiscal);
    void FormShow() override;
    void Atualiza_Tela();
    void setaLabelsNotaEntradaSaida(short tipoDocumento);
    virtual void B_NovoClick();
    void B_Pesquisa_PrincipalClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    void MainTableAfterScroll(TQuery& DataSet);

    [[nodiscard]] TConexaoManager& conexao() { return m_conexao; }
    // The letter's PDF from the server, in this user's private folder.
    [[nodiscard]] QString baixarPdf();

protected:
    // The note's situation on the way the letter goes (its text and motive).
    virtual void consultarNFeManagerEdoc();
    // Sends the event: the situation, motive and protocol of its answer,
    // and the event XML kept with the letter (none from the server).
    virtual QString transmitirEvento(const TConexaoManager::EventoCCe& evento);
    // Before the addresses, and for each of them.
    virtual void prepararEmail() {}
    virtual void enviarEmail(const QString& destinatario);
    void validaRetorno(const QString& retorno, const QString& tipo);
    void exibirLog(const QString& texto, const QColor& cor);
    [[nodiscard]] short proximoEvento();
    void reabrirNoEvento(int sequencia);
    void configurarConexao();

    TConexaoManager m_conexao{QStringLiteral("Carta de Correção Eletrônica")};
    int m_idNota = 0;
    QString m_cStat;
    bool m_statusEmail = false;
    QString m_situacao;
    QString m_motivo;
    QString m_protocolo;
};

}  // namespace edoc
}  // namespace zelva
