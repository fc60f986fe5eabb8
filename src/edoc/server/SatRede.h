#pragma once

#include <QString>
#include <QStringList>

#include "platform/device/FiscalDevice.h"
#include "platform/net/HttpClient.h"

// The CF-e SAT of a point of sale through its document interface on the
// network, at the address and port of the point of sale's parameters: the
// SAT's commands (CfeSat.h) as the interface's requests. HTTPS unless the
// installation's [sat] esquema says otherwise (which the network policy
// allows only on this machine, for a service beside the SAT).
namespace zelva::edoc {

class TSatRede : public device::FiscalDevice {
public:
    TSatRede(const QString& endereco, const QString& porta);

    [[nodiscard]] QString name() const override;
    // Raises DeviceError naming the SAT when it is not reached or answers
    // with an HTTP error.
    [[nodiscard]] QString execute(const QString& command, const QStringList& arguments) override;

private:
    [[nodiscard]] QString troca(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo = {});

    QString m_base;
    net::HttpClient m_http;
};

}  // namespace zelva::edoc
