#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"
#include "edoc/server/ConexaoManager.h"

// A point-of-sale coupon's road over the document server: sent alone as
// NFC-e (the server's "nfce" paths) or as NF-e ("nfe"), its answer read
// back by the coupon's key and kept on the coupon row, every step written
// to the caller's tape and to the coupon's log. The point of sale calls it
// through the manager's public methods; no screen of the manager does.
namespace zelva::edoc {

class TEnvioNFe;

// The caller's tape: the lines of the sale as the point of sale shows
// them, kept on the coupon as its sale log.
class TFitaNFCe : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override;
    [[nodiscard]] QString texto() const { return linhas.join(QStringLiteral("\r\n")); }
    QStringList linhas;
};

// The answer's XML without the wrapper the server puts around it.
[[nodiscard]] QString limparCDATA(const QString& xml);

class TEnvioNFCe {
public:
    TEnvioNFCe(TConexaoManager& conexao, TLogManager& progresso, TEnvioNFe& envioNFe);

    TOrigemEnvio_Log fOrigemEnvioNota = oePDV;
    // The last send failed because the server stood by.
    bool exceptionStandBy = false;
    // The screen's environment label; empty asks the server.
    QString ambiente;
    // What the operations after sending do, each its own step: the first
    // print of an issued coupon, the discard of one the authority refused,
    // and the manager's progress memo cleared before an NF-e.
    std::function<void(double idCupom, TTipoEnvioNFCe tipo)> imprimirPrimeiraVia = [](double, TTipoEnvioNFCe) {};
    std::function<void(double idCupom, const QString& chave, TTipoEnvioNFCe tipo)> descartarNFCe;
    std::function<void()> limparProgresso = [] {};

    // A step to the tape and the coupon's log (see the algorithm in the
    // unit). A tape of none and a coupon 0 leave no trace.
    void RegistrarLogNFCe(const QString& ocorrencia, TFitaNFCe* fita, double idCupom, CorLog cor = CorLog::Preto);
    [[nodiscard]] double GerarNFCeNumeroLote(TTipoEnvioNFCe tipo);

    // The coupon sent in the emission form; true when it was issued (the
    // authority authorised or denied it, or a contingency left it to be
    // sent later). A coupon not in typing, or a contingency without its
    // reason, is refused with a warning and EAbort.
    bool EnviarNFCe(double idCupom, TFitaNFCe* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo);
    void TransmitirNFCe(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo,
                        double idCupom);
    void TransmitirNFeCupom(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo,
                            double idCupom);

    [[nodiscard]] TRetornoManager lerRetornoConsultaNFCe(const QString& resposta, double idCupom) const;
    void TratarRetornoManagerNFCe(const QString& chave, const QString& resposta, TRetornoManager& retorno,
                                  const QString& modo, TTipoEnvioNFCe tipo, double idCupom);
    [[nodiscard]] TRetornoManager consultarDocumentoPorChave(const QString& chave, TTipoEnvioNFCe tipo, double idCupom);
    void GravarXMLRetornoSefaz(const QString& xml, const QString& retornoSefaz, double idCupom);

    void aplicarSituacaoCupom(const TRetornoManager& retorno, TFitaNFCe* fita, TTipoEnvioNFCe tipo);
    void setarCupomAutorizado(const TRetornoManager& retorno);
    void setarCupomDenegado(double idCupom);
    void setarCupomDigitacao(double idCupom);
    void setarCupomProcessamento(double idCupom);

private:
    void transmitir(TFitaNFCe* fita, const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo,
                    double idCupom);
    [[nodiscard]] bool validarSituacaoEnvioNFCe(const QString& situacao, const QString& operacao,
                                                const TFormaEmissao& forma);
    // A column of the coupon's row, on the point of sale's connection; the
    // column is one of this unit's, never outside input.
    [[nodiscard]] QVariant colunaCupom(const QString& coluna, double idCupom) const;
    void blocoCupom(const QString& corpo, double idCupom, const QString& falha,
                    const QList<std::pair<QString, QVariant>>& parametros = {});

    TConexaoManager& m_conexao;
    TLogManager& m_progresso;
    TEnvioNFe& m_envioNFe;
    QString m_base;
};

}  // namespace zelva::edoc
