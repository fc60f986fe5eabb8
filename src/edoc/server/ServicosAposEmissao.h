#pragma once

#include <functional>

#include <QString>

#include "integrations/ravexsoap/U_IntegracaoMonitoramento.h"

namespace zelva {
class TQuery;
}

namespace zelva::edoc {

class TF_eDoc;

// What one trip-monitoring form run unshown tells: 1 when the trip was
// registered, and the text of its outcome memo.
struct ResultadoMonitoramentoViagem {
    int viagemFaturada = 0;
    QString retorno;
};

// The outside services the steps after emission call. Each defaults to the
// installation's own client; the tests put recording doubles in their place.
struct ClientesAposEmissao {
    // The trip-monitoring form of the company's layout, for one list.
    std::function<ResultadoMonitoramentoViagem(int empresa, double romaneio)> monitorarViagem;
    std::function<ravex::RetornoEnvioRavex(double romaneio, double empresa, bool gravaRetorno)> enviarViagemRavex;
    std::function<ravex::RetornoCancelamentoRavex(int idViagem, const QString& identificador, const QString& cnpj,
                                                  double empresa, bool gravaRetorno)>
        cancelarViagemRavex;
    // Raises when the list could not be sent.
    std::function<void(double romaneio, double empresa, bool gravaXML, QString& retorno)> enviarRomaneioSafeTrace;
    // "OK" when the web hook took the reclassification.
    std::function<QString(const QString& id, const QString& operacao, const QString& tipo, const QString& json)>
        postReclassificacao;
    // The user's document model run without its window.
    std::function<void(const QString& nomeParametro, const QString& valor, double idDocumento)> imprimirDocumento;
    // The boleto-registration service on the manager's titles (the lines it
    // wrote), and the print of the boletos it made from the first title on.
    std::function<QString(TQuery& titulos, TQuery& observacoes)> incluirBoletos;
    std::function<void(TQuery& titulos)> consultarPdfBoletos;
    std::function<void(double sequencialTitulo)> imprimirBoletosGerados;

    [[nodiscard]] static ClientesAposEmissao daInstalacao(TF_eDoc& tela);
};

// The services the manager calls around the NF-e of a loading list: the
// credit programme's pre-authorisations, invoicing, boletos and
// cancellation; the trips to the monitoring services (the company's REST
// layout and the SOAP trip service) and their cancellation; the
// traceability documents; the boleto-registration service; the
// reclassification web hook of an undone invoicing; the commitment term.
// Each logs to the manager's progress memo. Only the credit programme's
// revalidation and cancellation and the web hook stop their caller: every
// other service logs its failure per list or note and goes on.
class TServicosAposEmissao {
public:
    explicit TServicosAposEmissao(TF_eDoc& tela);

    // Puts each service under the name of its step of the manager.
    void instalar();

    void revalidarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double idNotaFiscal);

    void enviarIntegracaoMonitoramentoViagem();
    void enviarViagemMonitoramento();
    void cancelarViagemMonitoramento();
    void enviarRomaneiosSafeTrace();

    [[nodiscard]] QString buscarTipoRemessaBoleto();
    void registrarBoletosPlugBoleto();
    void imprimirBoletosPlugBoleto();

    void enviarReclassificacaoWebhook(const QString& idReclassificacao, const QString& operacao);

    void termoCompromisso();
    void monitoramento();

    ClientesAposEmissao clientes;

private:
    TF_eDoc& m_tela;
};

}  // namespace zelva::edoc
