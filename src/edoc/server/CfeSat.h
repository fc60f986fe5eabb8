#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "edoc/common/RetornoManager.h"
#include "platform/core/Errors.h"
#include "platform/device/FiscalDevice.h"

// The CF-e SAT of a point of sale as the manager speaks to it: a coupon's
// document sent to the SAT, queried back by the coupon's id and cancelled
// by its key. The SAT is a fiscal device: the one put in charge (an
// installation's own, a test's recording fake), else the SAT's document
// interface on the network at the point of sale's address and port
// (SatRede.h).
//
// The commands a SAT takes, each with its arguments, and the answers it
// gives: fields split by the point of sale's SAT delimiter, the SAT's code
// second and its message fourth ("123|06000|0000|Emitido com sucesso");
// a query's answer carries, after those, the key, the number, the series
// and the authorisation date-time (dd/mm/aaaa hh:mm:ss).
namespace zelva::edoc {

namespace comandoSat {
// The coupon's document text (the TX2 of the CF-e).
inline const QString Enviar = QStringLiteral("EnviarCFe");
// The coupon's id, which the document carries as its integration id.
inline const QString Consultar = QStringLiteral("ConsultarCFe");
// The CF-e's access key.
inline const QString Cancelar = QStringLiteral("CancelarCFe");
// The CF-e's access key and the point of sale's printer.
inline const QString Imprimir = QStringLiteral("ImprimirCFe");
}  // namespace comandoSat

// A coupon the SAT does not know.
class TRegistroNaoEncontrado : public Exception {
public:
    using Exception::Exception;
};

// The SAT client of one coupon. Created on the coupon's point of sale's
// parameters, which it checks (the messages name the screen where they are
// set); one operation at a time.
class TSAT {
public:
    TSAT(TTipoConexao tipoConexao, double idCupom);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    // Builds the coupon's document, keeps it on the coupon, sends it, and
    // reads the coupon back into `retorno` and prints it. Any failure is
    // raised under "Ocorreu um erro ao enviar o CF-e ao SAT. ...".
    void enviarCFESat(bool existeCST900, TTipoEnvioNFCe tipo, TRetornoManager& retorno);
    // The coupon as the SAT has it; its situation, key, number, series and
    // authorisation written to the coupon when the situation changed.
    // Raises TRegistroNaoEncontrado for a coupon the SAT does not know.
    void ConsultarCFeSAT(TRetornoManager& retorno);
    // The SAT asked to cancel the CF-e of the key (it takes no
    // justification); "C" in `retorno` when it did.
    void CancelarCFESAT(const QString& chave, TRetornoManager& retorno);

    // The document sent for the coupon: the consumer note's, as the SAT's
    // model and series, with the point of sale's identification before it.
    [[nodiscard]] QStringList montarTX2CFe(bool existeCST900, TTipoEnvioNFCe tipo) const;

private:
    [[nodiscard]] device::FiscalDevice& sat();
    [[nodiscard]] QStringList campos(const QString& resposta) const;

    TTipoConexao m_tipoConexao;
    double m_idCupom;
    QString m_base;
    QString m_endereco;
    QString m_porta;
    QString m_delimitador;
    QString m_serie;
    QString m_impressora;
    QString m_formaImpressao;
    QString m_cnpjSoftwareHouse;
    QString m_versao;
    QString m_modelo;
    QString m_assinatura;
    std::unique_ptr<device::FiscalDevice> m_rede;
};

}  // namespace zelva::edoc
