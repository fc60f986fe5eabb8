#pragma once

#include <memory>

#include <QString>

#include "frame/forms/C_Print_Form5.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace zelva {

namespace boletos {
class TF_eDocImpressaoBoleto;
}

// The PlugBoleto data of a title ("PRG# 9070"; :TITULO_RECEBER, :OPCAO_VALOR,
// :DATA_BASE). For the new title of a complementary or substitute boleto
// the bank code keeps no leading zeros and only a kind of charge of type
// "CO" gives a row.
[[nodiscard]] QString SqlParametrosPlugBoleto(bool tituloGerado);
// The boleto observation of the account (:SEQUENCIAL_CONTA_CORRENTE), else
// of the bank (:BANCO).
[[nodiscard]] QString SqlObsBancoPlugBoleto();
// What the service is asked for of a title (:TITULO_RECEBER).
[[nodiscard]] QString SqlSolicitaPlugBoleto();

// The boleto of one receivable title: base date, justification and the
// value it carries, then preview, print or e-mail. A title whose account
// or kind of charge goes through PlugBoleto is numbered, registered there
// and gets the service's PDF; any other is generated here by the boleto
// run. In batch mode (the title list's "&Boleto") every refusal and error
// becomes an inconsistency of the title, and the dialog closes.
class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    QLineEdit* edtDataBase;  // dd/mm/aaaa, may be empty
    QPlainTextEdit* mmJustificativa;
    QGroupBox* rdgValorDocumento;
    QRadioButton* rdgValorOriginal;
    QRadioButton* rdgValorAberto;
    QRadioButton* rdgValorAtualizado;

    TQuery qryParametrosFinanceiro;
    TQuery Q_Obs_Banco;
    TQuery Q_SolicitaPlugBoleto;
    TQuery Q_ParametrosPlugBoleto;

    // The run this dialog generates its boletos with; it lives with it.
    std::unique_ptr<boletos::TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

    int Imprimir = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    void setSequencialTitulo(double vSequencialTitulo);
    [[nodiscard]] double sequencialTitulo() const { return SequencialTitulo; }
    [[nodiscard]] bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    void habilitaOpcaoValorDocumento(bool habilitar);
    void HabilitaDesabilitaComponentes(bool habilitar);

    // The value option (0 original, 1 open, 2 updated).
    [[nodiscard]] int ValorDocumento() const;
    void SetValorDocumento(int opcao);
    // The base date typed, 0 when it is empty or not a date.
    [[nodiscard]] TDateTime DataBase() const;
    void SetDataBase(TDateTime data);

    void FormShow() override;
    void rdgValorDocumentoClick();
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_EnviaClick();

    // "PB" for a kind of charge with a PlugBoleto covenant, else the
    // remittance kind of the title's account (empty without one).
    [[nodiscard]] QString PegaTipoRemessa();

private:
    void emiteBoleto(bool visualizar);
    // Numbers the title when it has no nosso número, registers it at
    // PlugBoleto and records the service's PDF as its newest boleto.
    void registraPlugBoleto();
    void GeraNossoNumero();
    void AbreQueriesPlugBoleto();
    void RestauraSQLPlugBoleto();
    // In batch mode the refusal is the title's inconsistency and the dialog
    // closes; else a warning and a silent abort.
    [[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo);
    void copiaDivergencia();
    void ajustaBarra();
    [[nodiscard]] TDateTime hoje() const;

    double SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    QString FSQLPlugBoleto;
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;

}  // namespace zelva
