#pragma once

#include <functional>

#include <QList>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "boletos/engine/zbTitulo.h"
#include "boletos/generation/ObservacaoTitulo.h"
#include "boletos/generation/PreenchimentoBoleto.h"
#include "frame/forms/C_Filter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {
class ReportPdfFile;
class TDurableRun;
}

class QToolButton;

namespace zelva::boletos {

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// Raised and caught by the fiscal-document managers around the boleto run.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
};

// The service form through which every screen produces the boletos of
// receivable titles. It is never shown: a caller lists the titles (key 10)
// or notes (key 9) in ZELVA.CLAUSULA_IN, creates it, sets its switches,
// calls GerarBoleto (or GerenciarGeracaoBoleto) and frees it. Each title
// gets its nosso número, its slip, its PDF and its record, or reuses the
// boleto recorded before; its e-mail notice is queued; the run's PDFs are
// merged into Merge.pdf, printed or opened. The run's files and records
// wait for the disk together, once, before any boleto leaves the machine.
class TF_eDocImpressaoBoleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    QToolButton* b_Sair;
    QToolButton* B_ImpressaoLaser;  // hidden: prints the slips of notes directly
    TzbTitulo zbBoleto;
    TQuery Q_Impressao_Boleto_Laser;
    TQuery Q_Impressao_Boleto_Avulsa_Laser;
    TQuery Q_Parametros;
    TQuery Q_DadosCedente;
    TQuery Q_Observacao_Banco;
    TQuery Q_AgenciaBoleto;
    TQuery Q_ParametrosFinanceiro;
    TQuery qryDadosEmail;
    TQuery qryEntidade;

    QString sql_boleto_laser;
    QString sql_boleto_avulso;
    QVariant Banco_Correspondente;
    QVariant conta_correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    double Empresa = 0;
    int Imprimir = 1;        // 1 prints the merged boletos, 0 opens them
    int Faturamento = 0;     // not 0: no merged printing at the end
    int NotaDevolucao = 0;
    double ID_SERASA_PEFIN_ITEM = 0;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    int EnviaBoletoApenasSeNaoExistir = 0;
    // The merged file of the last printing at the end of a run.
    QString ArquivoJuntado;
    // The current time, for the slips' processing date.
    std::function<TDateTime()> Agora = [] { return Now(); };

    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, TDateTime DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);

    // The title's newest recorded boleto written to the boleto folder as a
    // file of this process (see GravaBoletoPDF): its path, or empty when it
    // has none or it cannot be written.
    QString carregarBoleto(double SequencialTitulo);
    // Opens (Visualizar) or prints the title's newest recorded boleto:
    // false when it has none or the desktop did not take it.
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    // Merges the PDFs into Merge.pdf and prints or opens it: false when
    // anything fails, the desktop's refusal included. `desenhados`, when
    // given, is Merge.pdf with the same slips drawn on it already: it is
    // committed in place of merging the files.
    bool ImprimeBoletosGerados(const QStringList& Boletos, ReportPdfFile* desenhados = nullptr);

    // The title's e-mail notice with the PDF (the newest recorded boleto
    // when Caminho is empty), queued for sending. False only when it was
    // refused or the missing-address warning was written.
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    // The homologation check of each title listed under key 10 without
    // numbering or generating anything: whether it found divergences.
    bool VerificaHomologacaoTitulos();

    void B_ImpressaoLaserClick();
    void b_SairClick();
    void FormShow() override;

    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;

private:
    bool ExisteBoletoGerado(double SequencialTitulo);
    QString GeraNossoNumero();
    bool GravaBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo, Currency Valor,
                           const QString& Justificativa, const QString& LinhaDigitavel, const QStringList& Linhas,
                           const QString& LocalPagamento, const QStringList& Mensagem);
    QString MontaEmailsFinanceiros(const QVariant& id_entidade);
    // The checks before any title is handled: banks and accounts of every
    // title (unless supplier-financed, when asked), and the PDF merge.
    void VerificaTitulos(bool isentaSupplier);
    void VerificaJuncaoPDF();
    void AbreParametros();
    // Opens the selection's titles of the invoicing criterion (keys 9) or the
    // titles' one (key 10) in this order, then runs the checks above; none
    // to print is reported.
    void AbreTitulos(bool faturamento, const QString& ordem, const TDateTime& dataBase, int opcaoValor,
                     bool isentaSupplier);
    // The current title's bank and accounts, its nosso número and its
    // range check; the outside component's account ends the run here.
    void PreparaTitulo();
    // Fills zbBoleto from the current title; the observation's text.
    QString PreencheTitulo(int OpcaoValor, bool botaoImpressao);
    void ReportaFalha(const QString& texto);
    // The outside component's run for the current title, then a silent abort.
    [[noreturn]] void GeraCobreBemX();

    QString Calculo_Mora;
    QString Calculo_Multa;
    QString Metodo_Faturamento;
    QString NumeroBoletoTitulo;
    double Codigo_Banco = 0;
    TConsultaObservacaoTitulo m_valoresObservacao;
    // The run GerarBoleto is making durable as a whole, while it runs.
    TDurableRun* m_lote = nullptr;
};

// The homologation check of the titles (as VerificaHomologacaoTitulos), on
// a form of its own: whether the user's check found divergences.
bool VerificaHomologacaoBoletos(const QList<qint64>& titulos);

// The run's current title row as the slip's fill reads it.
[[nodiscard]] LinhaBoleto LinhaDaConsulta(TQuery& consulta);

}  // namespace zelva::boletos
