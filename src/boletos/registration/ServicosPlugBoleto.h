#pragma once

#include <QString>

namespace zelva::boletos {

// The addresses of the boleto-registration service's operations, for its
// production environment when Producao is "1" and for its homologation
// (test) environment otherwise: an installation's base address followed by
// the operation's path. The bases are the settings [plugboleto]
// api_producao and impressao_producao, api_homologacao and
// impressao_homologacao (the API, and the download of rendered prints);
// they are read when an address is asked for, and a missing one raises
// naming its setting. The client refuses any base that is not HTTPS (the
// tests' fakes on 127.0.0.1 aside).
class TServicosPlugBoleto {
public:
    QString Producao;

    [[nodiscard]] QString ConsultaBoleto() const;
    [[nodiscard]] QString IncluiServicoBoleto() const;
    [[nodiscard]] QString SolicitandoPDF() const;
    [[nodiscard]] QString ProtocoloPDF() const;
    [[nodiscard]] QString DescartaServicoBoleto() const;

    // The service's other operations, which nothing here calls.
    [[nodiscard]] QString GeraArquivoRemessa() const;
    [[nodiscard]] QString GeraArquivoRemessaAlteracao() const;
    [[nodiscard]] QString GeraArquivoRemessaBaixa() const;
    [[nodiscard]] QString ConsultaRemessaAlteracao() const;
    [[nodiscard]] QString ConsultaRemessaBaixa() const;
    [[nodiscard]] QString IncluiContaCorrente() const;
    [[nodiscard]] QString AlteraContaCorrente() const;
    [[nodiscard]] QString IncluiConvenioConta() const;
    [[nodiscard]] QString AlteraConvenioConta() const;
    [[nodiscard]] QString UploadArquivoRetornoRemessa() const;
    [[nodiscard]] QString ConsultaArquivoRetornoRemessa() const;

    [[nodiscard]] bool EmProducao() const { return Producao == QLatin1String("1"); }

private:
    [[nodiscard]] QString api(const char* caminho) const;
    [[nodiscard]] QString impressao(const char* caminho) const;
};

// The settings of the service's client, in [plugboleto]: the software
// house's CNPJ (cnpj_sh) and token (token_sh, a secret), the CNPJ of the
// assignor when the titles do not give it (cnpj_cedente), and how long a
// rendered print is waited for (espera_pdf, in seconds, 30 by default)
// asking again every intervalo_pdf seconds (0.5). Missing identification
// raises naming its setting.
struct ConfiguracaoPlugBoleto {
    QString cnpjSoftwareHouse;
    QString tokenSoftwareHouse;
    QString cnpjCedentePadrao;
    int esperaPdfMs = 30000;
    int intervaloPdfMs = 500;

    [[nodiscard]] static ConfiguracaoPlugBoleto lida();
};

}  // namespace zelva::boletos
