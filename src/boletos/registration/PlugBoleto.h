#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include "boletos/registration/ServicosPlugBoleto.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetLog.h"

class QTextEdit;

namespace zelva::boletos {

// The service's id of a boleto and its situation there.
struct tplugBoleto {
    QString id_integracao;
    QString situacao;
};

// One entry of the history of the calls made for a title.
struct tLogBoleto {
    double sequencial_ttulo_receber = 0;
    QString json_envio;
    QString json_retorno;
    QString resultado;
    QString mensagem;
};

// One boleto PDF to keep with its title.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    Currency valorBoleto;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// The client of the boleto-registration service (PlugBoleto): it includes
// the boletos of receivable titles there and links each title to the
// service's id of its boleto, fetches the PDF the service renders and keeps
// it with the title, and has several titles rendered into one PDF to print
// or open. Every call is logged for its title in ZELVA_FIN.HISTORICO_PLUGBOLETO.
//
// The title dataset has a row per title with SEQUENCIAL_TITULO_RECEBER,
// ID_INTEGRACAO_PLUGBOLETO (null when not linked), NUMERO_TITULO_BANCO,
// SEQ_CONTA_CORRENTE_DEFAULT and VALOR, and may have CNPJ (the assignor
// company's) and conta_homologada ("1": the service's production
// environment; anything else, or no column, its homologation); the
// inclusion also reads certificado_boleto_dias_aviso and
// certificado_boleto_vencimento and the columns of the boleto's JSON
// layout (MontaJsonPlugBoleto.h).
//
// The message area is a rich-text edit of the caller: outcomes are written
// there, errors in red and successes in green; without one they are shown
// in dialogs or raised. Everything runs on the caller's thread, letting
// pending window events run between titles.
//
// The service is reached over HTTPS alone (TLS verified); its software
// house token never reaches a log line, a stored row or a message.
class TPlugBoleto {
public:
    TPlugBoleto();

    // Today, for the stored file names and the certificate's due date.
    std::function<TDateTime()> Hoje = [] { return Date(); };
    // Waits that many milliseconds while the print is rendered, letting
    // window events run.
    std::function<void(int)> Espera;
    // A steady clock in milliseconds. An include run keeps its links and
    // history rows until it writes them together: before the next title's
    // exchange when a title took 10 ms or more (a remote service, a dialog)
    // or the first kept has waited 100 ms, and when the run ends.
    std::function<qint64()> Relogio = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };

    void incluirBoletosPlugBoleto(TQuery& titulos, TQuery& observacao, QTextEdit* mensagens);
    // Sistema: "FINANCEIRO" (receivables) or "GESTAO_VENDAS" (fiscal
    // documents); tela: "TITULOS_RECEBER" adds the PDF to the title's
    // boletos, "E-DOC" replaces them; any other keeps nothing.
    void consultarPdfBoletoPlugBoleto(TQuery& titulos, const QString& sistema, const QString& tela,
                                      const QString& justificativa, QTextEdit* mensagens);
    // Acao: "Print" or "Open" the merged PDF; any other leaves it. The PDF
    // is "MORVENIXPlugBoleto.pdf" in the folder given, else in this user's
    // private folder of boleto PDFs. The file written.
    QString solicitarImpressaoBoletosPlugBoleto(TQuery& titulos, const QString& acao, const QString& pasta,
                                                QTextEdit* mensagens);

    [[nodiscard]] tplugBoleto consultarSituacaoBoletoPlugBoleto(TQuery& titulos);
    void descartarBoletoPlugBoleto(TQuery& titulos, const QString& id);
    void verificarCertificadoPlugBoleto(TQuery& titulos);
    // A client with the service's identification headers; its environment
    // follows the dataset's current row.
    [[nodiscard]] std::unique_ptr<net::HttpClient> criarHttpPlugBoleto(TQuery& titulos);
    // Keeps the PDF with its title; raises when it could not.
    void gravarBoletoImpressoPlugBoleto(const TDadosBoleto& dados, const QString& sistema, const QString& justificativa);
    // Writes the entry; a failure to write it is ignored.
    void registrarLogPlugBoleto(const tLogBoleto& log);
    static void escreverMensagemPlugBoleto(QTextEdit* mensagens, const QString& texto, const QColor& cor);

    // The environment of the dataset's current row.
    [[nodiscard]] static TServicosPlugBoleto ServicosDaLinha(TQuery& titulos);

private:
    [[nodiscard]] const ConfiguracaoPlugBoleto& configuracao();
    [[nodiscard]] QString mascara(const QString& texto);
    [[nodiscard]] QByteArray baixaPdf(net::HttpClient& http, const TServicosPlugBoleto& servicos,
                                      const QString& protocolo, const QString& oQue);
    void vinculaTitulo(TQuery& titulos, const QString& id);
    void guardaPdf(const QString& tela, const TDadosBoleto& dados, const QString& sistema, const QString& justificativa);

    std::unique_ptr<ConfiguracaoPlugBoleto> m_configuracao;
    std::unique_ptr<net::Masking> m_mascara;  // the settings' secrets and the token
};

// The operations with a client of their own, as the managers call them.
void incluirBoletosPlugBoleto(TQuery& titulos, TQuery& observacao, QTextEdit* mensagens);
void consultarPdfBoletoPlugBoleto(TQuery& titulos, const QString& sistema, const QString& tela,
                                  const QString& justificativa, QTextEdit* mensagens);
QString solicitarImpressaoBoletosPlugBoleto(TQuery& titulos, const QString& acao, const QString& pasta,
                                            QTextEdit* mensagens);

}  // namespace zelva::boletos
