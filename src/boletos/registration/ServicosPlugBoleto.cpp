/*
 * Turns the settings of one section into the service's addresses and into its client's
 * configuration. An address method hands its path to api or impressao, which choose the
 * environment by EmProducao and get the base address through base and obrigatoria. Nothing is kept
 * between calls, so a change of Producao takes effect at the next address asked for, while lida
 * returns a snapshot.
 */
#include "boletos/registration/ServicosPlugBoleto.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::boletos {
namespace {

const QString kSecao = QStringLiteral("plugboleto");

// Blank counts as missing, since the value is trimmed before the test. The message names the
// section and key but needs no value, so a secret read through here is not quoted.
QString obrigatoria(const QString& chave, const QString& oQue)
{
    const QString valor = Settings::value(kSecao, chave).trimmed();
    if (valor.isEmpty())
        throw Exception(QStringLiteral("%1 do PlugBoleto não está configurado: informe [%2] %3.").arg(oQue, kSecao, chave));
    return valor;
}

// The paths begin with a slash, so those ending the base are removed: a base typed with "//" at
// its end still joins with a single one.
QString base(const QString& chave, const QString& oQue)
{
    QString valor = obrigatoria(chave, oQue);
    while (valor.endsWith(u'/'))
        valor.chop(1);
    return valor;
}

// The setting is in seconds but padrao and the result are in milliseconds: "0.5" gives 500, and a
// blank setting gives padrao unchanged.
int milissegundos(const QString& chave, int padrao)
{
    const QString texto = Settings::value(kSecao, chave).trimmed();
    if (texto.isEmpty())
        return padrao;
    bool ok = false;
    const double segundos = texto.toDouble(&ok);
    // NaN would pass both range comparisons, hence the isfinite test. Zero is accepted, and the
    // limit of 3600 keeps the product at 3,600,000 or less, well within an int.
    if (!ok || !std::isfinite(segundos) || segundos < 0 || segundos > 3600)
        throw Exception(QStringLiteral("Valor inválido em [%1] %2: \"%3\" (segundos).").arg(kSecao, chave, texto));
    return int(std::lround(segundos * 1000));
}

}  // namespace

// Just the chosen environment's base is read, so an installation that stays in homologation can
// leave api_producao unset.
QString TServicosPlugBoleto::api(const char* caminho) const
{
    return EmProducao() ? base(QStringLiteral("api_producao"), QStringLiteral("O endereço da API de produção"))
                              + QLatin1String(caminho)
                        : base(QStringLiteral("api_homologacao"), QStringLiteral("O endereço da API de homologação"))
                              + QLatin1String(caminho);
}

QString TServicosPlugBoleto::impressao(const char* caminho) const
{
    return EmProducao()
               ? base(QStringLiteral("impressao_producao"), QStringLiteral("O endereço de impressão de produção"))
                     + QLatin1String(caminho)
               : base(QStringLiteral("impressao_homologacao"), QStringLiteral("O endereço de impressão de homologação"))
                     + QLatin1String(caminho);
}

QString TServicosPlugBoleto::ConsultaBoleto() const { return api("/api/v1/boletos"); }
QString TServicosPlugBoleto::IncluiServicoBoleto() const { return api("/api/v1/boletos/lote"); }
QString TServicosPlugBoleto::SolicitandoPDF() const { return api("/api/v1/boletos/impressao/lote"); }
// A print is requested at the API base but downloaded from the print base. The final slash belongs
// to the path and is kept, as base trims the configured part alone.
QString TServicosPlugBoleto::ProtocoloPDF() const { return impressao("/api/v1/boletos/impressao/lote/"); }
QString TServicosPlugBoleto::DescartaServicoBoleto() const { return api("/api/v1/boletos/descarta/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessa() const { return api("/api/v1/remessas/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaAlteracao() const { return api("/api/v1/boletos/altera/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaBaixa() const { return api("/api/v1/boletos/baixa/lote"); }
QString TServicosPlugBoleto::ConsultaRemessaAlteracao() const { return api("/api/v1/boletos/altera/lote/"); }
QString TServicosPlugBoleto::ConsultaRemessaBaixa() const { return api("/api/v1/boletos/baixa/lote/"); }
QString TServicosPlugBoleto::IncluiContaCorrente() const { return api("/api/v1/cedentes/contas"); }
QString TServicosPlugBoleto::AlteraContaCorrente() const { return api("/api/v1/cedentes/contas/"); }
QString TServicosPlugBoleto::IncluiConvenioConta() const { return api("/api/v1/cedentes/contas/convenios"); }
QString TServicosPlugBoleto::AlteraConvenioConta() const { return api("/api/v1/cedentes/contas/convenios/"); }
QString TServicosPlugBoleto::UploadArquivoRetornoRemessa() const { return api("/api/v1/retornos"); }
QString TServicosPlugBoleto::ConsultaArquivoRetornoRemessa() const { return api("/api/v1/retornos/"); }

ConfiguracaoPlugBoleto ConfiguracaoPlugBoleto::lida()
{
    ConfiguracaoPlugBoleto c;
    c.cnpjSoftwareHouse = obrigatoria(QStringLiteral("cnpj_sh"), QStringLiteral("O CNPJ da software house"));
    c.tokenSoftwareHouse = obrigatoria(QStringLiteral("token_sh"), QStringLiteral("O token da software house"));
    // Read without obrigatoria, so it may come back empty and raises nothing here.
    c.cnpjCedentePadrao = Settings::value(kSecao, QStringLiteral("cnpj_cedente")).trimmed();
    c.esperaPdfMs = milissegundos(QStringLiteral("espera_pdf"), c.esperaPdfMs);
    c.intervaloPdfMs = milissegundos(QStringLiteral("intervalo_pdf"), c.intervaloPdfMs);
    return c;
}

}  // namespace zelva::boletos
