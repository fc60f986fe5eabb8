/*
 * Registers, looks up and cancels a trip list's SMP at the Apisul service and keeps the list's row
 * in step with the outcome. EnviaApisul fills one request from the list's queries, sends it and
 * stores the returned number and year; BuscaApisul and CancelaApisul read that identity back
 * through Q_ValidaStatusRomaneio and clear it when the list is free again. Each step reports
 * through a LogPasso, whose collected text also goes to the call log. The steps share
 * vSequencialRomaneio, token and the status fields, and need Q_ParametrosIntegracao open on the
 * resource's row.
 */
#include <limits>

#include <QSignalBlocker>

#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/ApisulLogProd.h"
#include "integrations/trip/ApisulRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"

namespace zelva {

namespace {

QString campoApisul(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// Parses the trimmed text as a 64-bit number and narrows it only after the range check, so a value
// too large raises instead of wrapping: for a 16-bit T, "2024" passes and "40000" raises. Empty
// text raises as well. The message names the value by oQue and leaves the text itself out, which
// tokenDaApi relies on.
template <typename T>
T inteiroApisul(const QString& texto, const QString& oQue)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < qlonglong(std::numeric_limits<T>::min()) || n > qlonglong(std::numeric_limits<T>::max()))
        throw EConvertError(oQue + QStringLiteral(" não é um número inteiro."));
    return T(n);
}

// The API's token, which identifies the company to Apisul: never shown,
// not even when it is no number.
std::int32_t tokenDaApi(TQuery& parametros)
{
    return inteiroApisul<std::int32_t>(campoApisul(parametros, "TOKEN"), QStringLiteral("O token da API da Apisul"));
}

// A null column becomes an invalid QDate, which InicioViagemSMP answers with nothing and
// EnviaApisul then reports as a list without a departure date.
QDate dataDe(TQuery& q, const char* nome)
{
    const TField& f = q.FieldByName(QLatin1String(nome));
    return f.IsNull() ? QDate() : toQDateTime(f.AsDateTime()).date();
}

// Null gives a null QTime, which stays distinct from midnight, a valid 00:00.
QTime horaDe(TQuery& q, const char* nome)
{
    const TField& f = q.FieldByName(QLatin1String(nome));
    return f.IsNull() ? QTime() : toQDateTime(f.AsDateTime()).time();
}

}  // namespace

// A state without a row yields empty text and no error; InicioViagemSMP then falls back to the
// workstation's zone.
QString TF_IntegracaoMonitoramentoViagens::ObtemFusoHorarioUF(const QString& uf)
{
    TQuery fuso;
    fuso.SQL.Add(QStringLiteral("select fuso_horario from zelva_mat.estado where uf = :pUF"));
    fuso.ParamByName(QStringLiteral("pUF")).SetAsString(uf);
    fuso.Open();
    return fuso.IsEmpty() ? QString() : fuso.Fields(0).AsString();
}

// Files one call under the resource name of the open settings row and the current list's number.
// The status is the one the step assigns, not one read from the transport: EnviaApisul passes 200
// for an accepted request, 400 for a refusal and 500 for an exception.
void TF_IntegracaoMonitoramentoViagens::gravaLogApisul(const QString& identificador, const QString& retorno,
                                                       const QString& envio, int status)
{
    gravaLog(campoApisul(Q_ParametrosIntegracao, "NOME_RECURSO"), integracao::OperacaoLog::Inclusao, identificador,
             retorno, envio, romaneio(), status);
}

// Status and identity change in one UPDATE, so neither can be stored without the other.
// EnviaApisul passes 7 with an identity such as "123/2024"; the lookup and the cancellation pass 0
// with empty text to free the list.
void TF_IntegracaoMonitoramentoViagens::atualizaRomaneioApisul(int status, const QString& identidade)
{
    TQuery grava;
    grava.SQL.Add(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS, ID_INTEGRACAO_APISUL = :SMP\n"
                       " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    grava.ParamByName(QStringLiteral("STATUS")).SetAsString(QString::number(status));
    // Empty is null: the list has no SMP again.
    grava.ParamByName(QStringLiteral("SMP")).SetAsString(identidade);
    grava.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(vSequencialRomaneio);
    grava.ExecSQL();
}

namespace {

// The lines of one step, for the call log: the progress memo's whole text,
// or, while the lines go to the manager's log instead, the step's own.
class LogPasso {
public:
    explicit LogPasso(TF_IntegracaoMonitoramentoViagens& tela) : m_tela(tela) {}
    // The line is kept here even when the memo shows it too, because texto() decides only at the
    // end which of the two copies to use.
    void operator()(const QString& linha, const QColor& cor = Qt::black)
    {
        m_tela.exibirLog(linha, cor);
        m_linhas += linha + u'\n';
    }
    [[nodiscard]] QString texto() const
    {
        const QString memo = m_tela.memoRetorno->toPlainText();
        return memo.isEmpty() ? m_linhas : memo;
    }
    // An empty message list adds no line, so a refusal without messages is logged with just the
    // lines the step had shown before it.
    void erros(const apisul::Lista<apisul::RetornoMensagem>& mensagens)
    {
        for (std::size_t i = 0; i < mensagens.size(); ++i)
            (*this)(integracao::LinhaMensagemSMP(mensagens[i].Codigo.value(), mensagens[i].Mensagem.value(), true),
                    TF_IntegracaoMonitoramentoViagens::kVermelho);
    }
    void mensagens(const apisul::Lista<apisul::RetornoMensagem>& mensagens, const QColor& cor)
    {
        for (std::size_t i = 0; i < mensagens.size(); ++i)
            (*this)(integracao::LinhaMensagemSMP(mensagens[i].Codigo.value(), mensagens[i].Mensagem.value(), false),
                    cor);
    }

private:
    // Held by reference, so a LogPasso must not outlive the screen; each step makes its own as a
    // local.
    TF_IntegracaoMonitoramentoViagens& m_tela;
    QString m_linhas;
};

}  // namespace

// Checks for an existing SMP, prepares the transport, fills the request, calls the service, then
// stores the identity and the log row. Whenever it returns, it returns true, after a refusal or a
// caught failure as well; success shows in vViagemFaturada, which is set to 1 when the list
// already had an SMP or has just received its identity.
bool TF_IntegracaoMonitoramentoViagens::EnviaApisul(const QString&, double)
{
    LogPasso log(*this);
    abreDoRomaneio(Q_ValidaStatusRomaneio);
    // A filled ANO_SMP means the list is registered. Stopping here keeps a second press of the
    // button from registering it again.
    if (!Q_ValidaStatusRomaneio.FieldByName(QStringLiteral("ANO_SMP")).IsNull()) {
        log(QStringLiteral("Romaneio já possui SMP"), kVerde);
        // Registered already: the managers read it as the send that worked.
        vViagemFaturada = 1;
        return true;
    }
    // The transport is created once and kept with the screen, so its handler is installed once.
    // The handler captures this and must not run after the screen is gone.
    if (!HTTPRIO) {
        HTTPRIO = std::make_shared<net::THTTPRIO>();
        HTTPRIO->OnBeforeExecute = [this](const QByteArray& pedido) {
            // The memo's signals are blocked while the text is replaced, so showing the outgoing
            // request does not pass for an edit. The same text is read back below as the request
            // part of the call log.
            const QSignalBlocker semCampo(mmRequest);
            mmRequest->setPlainText(QString::fromUtf8(pedido));
        };
    }
    const QString identificador = QStringLiteral("InsereSMP");
    // From the token to the log row everything sits in one try, so a list that is not found, a
    // cargo value that is no number and a failed call all end in the same red line and a row with
    // status 500.
    try {
        log(QStringLiteral("Enviando Romaneio:") + romaneio());
        token = tokenDaApi(Q_ParametrosIntegracao);
        abreDoRomaneio(Q_RomaneioApisul);
        if (Q_RomaneioApisul.IsEmpty())
            throw Exception(QStringLiteral("O romaneio ") + romaneio() + QStringLiteral(" não foi encontrado."));
        // The zone has to be known before the start is built, because it becomes part of the value
        // sent: 08:00 at "-03:00" is 11:00 UTC, while 08:00 at the workstation's zone may be
        // another instant.
        const QString fuso = ObtemFusoHorarioUF(campoApisul(Q_RomaneioApisul, "UF"));
        const auto inicio = integracao::InicioViagemSMP(dataDe(Q_RomaneioApisul, "DATA_SAIDA"),
                                                        horaDe(Q_RomaneioApisul, "HORARIO_SAIDA"), fuso);
        if (!inicio)
            throw Exception(QStringLiteral("O romaneio ") + romaneio() + QStringLiteral(" não tem data de saída."));

        apisul::SMPModeloIntegracao smp;
        smp.DataInicioViagem = *inicio;
        abreDoRomaneio(Q_TipoOPeracaoApisul);
        // A list without an operation type is sent with 0 and is not stopped.
        smp.IdTipoOperacao = std::int16_t(
            Q_TipoOPeracaoApisul.IsEmpty()
                ? 0
                : Q_TipoOPeracaoApisul.FieldByName(QStringLiteral("CODIGO_INTEGRACAO_APISULLOG")).AsInteger());
        smp.CNPJEmbarcador = campoApisul(Q_Parametros, "CNPJ_EMBARCADOR_APISULLOG");
        // Read once and repeated as the issuer of each vehicle and tracker, so the whole request
        // names one carrier.
        const QString transportadora = campoApisul(Q_RomaneioApisul, "TRANSPORTADORA_CNPJ");
        smp.CNPJTransportadora = transportadora;
        smp.Observacao = campoApisul(Q_RomaneioApisul, "OBSERVACOES");

        abreDoRomaneio(Q_VeiculoApisul);
        // One vehicle per row, whose TIPO decides two things: "PLACA_VEICULO" gives classification
        // 1 and a tracker, "PLACA_CARRETA" gives 2 and no tracker.
        for (Q_VeiculoApisul.First(); !Q_VeiculoApisul.Eof(); Q_VeiculoApisul.Next()) {
            apisul::VeiculoModeloIntegracao& veiculo = smp.Veiculos.add();
            const QString tipo = campoApisul(Q_VeiculoApisul, "TIPO");
            veiculo.EmitenteCNPJ = transportadora;
            veiculo.IdTipoClassificacao = integracao::ClassificacaoVeiculoSMP(tipo);
            veiculo.TipoVeiculo = campoApisul(Q_VeiculoApisul, "TIPOFROTA");
            // Profile, billing type and Autonomo are the same for each vehicle; no column of the
            // list feeds them.
            veiculo.IdPerfil = std::int16_t(1);
            veiculo.IdTipoFaturamento = std::uint8_t(2);
            veiculo.Placa = campoApisul(Q_VeiculoApisul, "PLACA");
            veiculo.Autonomo = true;
            // The tracker travels on the tractor; the trailers have none.
            if (tipo == u"PLACA_VEICULO") {
                apisul::RastreadorModeloIntegracao& rastreador = veiculo.Rastreadores.add();
                rastreador.IdFabricante = Q_VeiculoApisul.FieldByName(QStringLiteral("ID_FABRICANTE")).AsInteger();
                rastreador.EmitenteCNPJ = transportadora;
                rastreador.Numero = campoApisul(Q_VeiculoApisul, "RASTREADOR");
                rastreador.IdTipoComunicacao =
                    std::uint8_t(Q_VeiculoApisul.FieldByName(QStringLiteral("ID_TIPO_COMUNICACAO")).AsInteger());
            }
        }

        abreDoRomaneio(Q_MotoristaApisul);
        for (Q_MotoristaApisul.First(); !Q_MotoristaApisul.Eof(); Q_MotoristaApisul.Next()) {
            apisul::MotoristaModeloIntegracao& motorista = smp.Motoristas.add();
            motorista.Nome = campoApisul(Q_MotoristaApisul, "MOTORISTA_NOME");
            motorista.IdTipoMotorista = std::int16_t(1);
            motorista.NumeroDocumento = campoApisul(Q_MotoristaApisul, "CPF_CNPJ_MOTO");
            // The document's kind comes from the row's TIPOMOTORISTA column, while the driver's
            // own kind above is a fixed 1.
            motorista.IdTipoDocumento =
                std::int16_t(Q_MotoristaApisul.FieldByName(QStringLiteral("TIPOMOTORISTA")).AsInteger());
        }

        abreDoRomaneio(Q_LocalEntregaApisul);
        // The query's row order carries meaning, since whichever row comes first is sent as the
        // origin. Three rows give one origin without cargo and two deliveries with one cargo each.
        for (Q_LocalEntregaApisul.First(); !Q_LocalEntregaApisul.Eof(); Q_LocalEntregaApisul.Next()) {
            // The first point is the origin, the company itself; every other
            // a delivery with its cargo.
            const bool origem = smp.Pontos.size() == 0;
            // The test for the origin has to stand before this add(): afterwards the list holds at
            // least one point and no row would count as the first.
            apisul::SMPPontoModeloIntegracao& ponto = smp.Pontos.add();
            const QString nome = campoApisul(Q_LocalEntregaApisul, "NOME_FANTASIA");
            ponto.Identificador = campoApisul(Q_LocalEntregaApisul, "CODIGO_CLIENTE") + QStringLiteral(" - ") + nome;
            ponto.Apelido = nome;
            // The origin's street number is a separate column and is joined on, as in "Rua A,100";
            // a delivery's address is sent as the column has it.
            ponto.Endereco = origem ? campoApisul(Q_LocalEntregaApisul, "ENDERECO") + u','
                                          + campoApisul(Q_LocalEntregaApisul, "NUMERO")
                                    : campoApisul(Q_LocalEntregaApisul, "ENDERECO");
            ponto.Cidade = campoApisul(Q_LocalEntregaApisul, "MUNICIPIO");
            ponto.Estado = campoApisul(Q_LocalEntregaApisul, "ESTADO");
            ponto.Pais = QStringLiteral("BR");
            ponto.CEP = campoApisul(Q_LocalEntregaApisul, "CEP");
            ponto.TempoPermanencia = 1;
            ponto.IdTipoPontoSMP = std::uint8_t(origem ? 1 : 2);
            if (!origem) {
                apisul::SMPPontoCargaModeloIntegracao& carga = ponto.Cargas.add();
                carga.Projeto = campoApisul(Q_LocalEntregaApisul, "PROJETO");
                carga.TipoCarga = campoApisul(Q_LocalEntregaApisul, "TIPO_CARGA");
                // Text that is no number raises here, and the whole request is dropped before
                // anything is sent. An empty VALOR goes as 0.
                carga.ValorCarga = integracao::ValorCargaSMP(campoApisul(Q_LocalEntregaApisul, "VALOR"));
            }
        }

        // The kept transport is passed in so that its handler puts this very request into
        // mmRequest, where the log rows below take it from.
        const auto resposta = apisul::ObtemServicoISMP(false, QString(), HTTPRIO)->InsereSMP(token, &smp);
        // A refusal is an answer and not an exception: the list's row stays untouched,
        // vViagemFaturada is not set and the log row gets 400.
        if (!resposta->TransacaoOk.value()) {
            log.erros(resposta->MensagensErro);
            gravaLogApisul(identificador, log.texto(), mmRequest->toPlainText(), 400);
            return true;
        }
        log.mensagens(resposta->MensagensSucesso, kVerde);
        // Kept whenever the service gives it, success messages or not: a
        // list without it would be sent again as a second SMP.
        if (resposta->NumeroSMP.specified() && resposta->AnoSMP.specified()) {
            // Stored before the call's log row is written, so a failing log write cannot keep the
            // identity from being saved first.
            atualizaRomaneioApisul(7, integracao::IdentidadeSMP(resposta->NumeroSMP.value(), resposta->AnoSMP.value()));
            vViagemFaturada = 1;
        }
        log.mensagens(resposta->MensagensAviso, kAzul);
        log(QStringLiteral("SMP Inserido"), kVerde);
        gravaLogApisul(identificador, log.texto(), mmRequest->toPlainText(), 200);
    } catch (const Exception& e) {
        // The service's failure and the step's own end alike: told, logged,
        // and the dispatch that pressed the button goes on.
        const QString linha = QStringLiteral("Erro: ") + e.Message();
        log(linha, kVermelho);
        // Writing the failure's row can fail too, for instance when the database was the cause.
        // The inner catch turns that into one more line, and the step still returns.
        try {
            gravaLogApisul(identificador, linha, mmRequest->toPlainText(), 500);
        } catch (const Exception& falhaLog) {
            log(QStringLiteral("Erro: ") + falhaLog.Message(), kVermelho);
        }
    }
    return true;
}

// Asks for the status of the stored SMP and frees the list when LiberaRomaneioSMP allows it, after
// which EnviaApisul can register a new one. Unlike the send, a failed call here ends in Abort().
bool TF_IntegracaoMonitoramentoViagens::BuscaApisul(const QString&, double)
{
    LogPasso log(*this);
    abreDoRomaneio(Q_ValidaStatusRomaneio);
    TQuery& smpDoRomaneio = Q_ValidaStatusRomaneio;
    if (smpDoRomaneio.FieldByName(QStringLiteral("NUMERO_SMP")).IsNull()) {
        log(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), kAzul);
        return true;
    }
    log(QStringLiteral("Iniciando Busca Romaneio:") + romaneio());
    // Token, number and year are converted outside the try, so a value that is no number raises
    // straight to the caller, with no log row.
    token = tokenDaApi(Q_ParametrosIntegracao);
    apisul::BuscaSMPModeloIntegracao busca;
    busca.NumeroSMP =
        inteiroApisul<std::int32_t>(campoApisul(smpDoRomaneio, "NUMERO_SMP"), QStringLiteral("O número do SMP"));
    busca.AnoSMP = inteiroApisul<std::int16_t>(campoApisul(smpDoRomaneio, "ANO_SMP"), QStringLiteral("O ano do SMP"));
    const QString identificador = QStringLiteral("BuscaSMP");
    std::unique_ptr<apisul::RetornoBuscaSMP> resposta;
    try {
        // The screen's transport is not passed, so mmRequest is not filled by it and this step's
        // log rows carry an empty request.
        resposta = apisul::ObtemServicoISMP(false, QString(), nullptr)->BuscaSMP(token, &busca);
    } catch (const Exception& e) {
        const QString linha = QStringLiteral("Erro: ") + e.Message();
        log(linha, kVermelho);
        gravaLogApisul(identificador, linha, QString(), 500);
        // Filled before Abort(), which leaves by exception: no result is returned, so these two
        // fields tell the caller which call failed and how.
        vIdentificador = identificador;
        vStatusCode = 500;
        Abort();
    }
    if (!resposta->TransacaoOk.value()) {
        log.erros(resposta->MensagensErro);
        gravaLogApisul(identificador, log.texto(), QString(), 400);
        return true;
    }
    // An answer without its SMP has no status: nothing to free the list for.
    const QString status = resposta->SMP.get() ? resposta->SMP.get()->Status.value() : QString();
    log(status, kVerde);
    // Any other status, an empty one included, leaves the list bound to its SMP.
    if (integracao::LiberaRomaneioSMP(status)) {
        log(QStringLiteral("Executando update para reutilização do SMP"), kAzul);
        atualizaRomaneioApisul(0, QString());
        log(QStringLiteral("Update concluído"), kVerde);
    }
    gravaLogApisul(identificador, log.texto(), QString(), 200);
    return true;
}

// Follows BuscaApisul with two differences: the token is converted before the list is checked, so
// a bad token raises even for a list without an SMP, and a failed call is recorded as 400 where
// the lookup records 500.
bool TF_IntegracaoMonitoramentoViagens::CancelaApisul(const QString&, double)
{
    LogPasso log(*this);
    token = tokenDaApi(Q_ParametrosIntegracao);
    abreDoRomaneio(Q_ValidaStatusRomaneio);
    TQuery& smpDoRomaneio = Q_ValidaStatusRomaneio;
    if (smpDoRomaneio.FieldByName(QStringLiteral("NUMERO_SMP")).IsNull()) {
        log(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), kAzul);
        return true;
    }
    log(QStringLiteral("Cancelando Romaneio:") + romaneio());
    apisul::CancelaSMPModeloIntegracao cancela;
    cancela.NumeroSMP =
        inteiroApisul<std::int32_t>(campoApisul(smpDoRomaneio, "NUMERO_SMP"), QStringLiteral("O número do SMP"));
    cancela.AnoSMP = inteiroApisul<std::int16_t>(campoApisul(smpDoRomaneio, "ANO_SMP"), QStringLiteral("O ano do SMP"));
    const QString identificador = QStringLiteral("CancelamentoSMP");
    std::unique_ptr<apisul::RetornoCancelaSMP> resposta;
    try {
        resposta = apisul::ObtemServicoISMP(false, QString(), nullptr)->CancelaSMP(token, &cancela);
    } catch (const Exception& e) {
        const QString linha = QStringLiteral("Erro: ") + e.Message();
        log(linha, kVermelho);
        gravaLogApisul(identificador, linha, QString(), 400);
        vIdentificador = identificador;
        vStatusCode = 400;
        Abort();
    }
    if (!resposta->TransacaoOk.value()) {
        log.erros(resposta->MensagensErro);
        gravaLogApisul(identificador, log.texto(), QString(), 400);
        return true;
    }
    // TransacaoOk says the request was processed, SMPCancelada that the SMP is really cancelled;
    // the identity is cleared on the second alone.
    if (resposta->SMPCancelada.value()) {
        atualizaRomaneioApisul(0, QString());
        gravaLogApisul(identificador, log.texto(), QString(), 200);
        log(QStringLiteral("Cancelamento SMP Concluído"), kVerde);
    }
    return true;
}

}  // namespace zelva
