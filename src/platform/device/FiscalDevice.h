#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/Errors.h"

namespace zelva::device {

// A device that did not answer, or answered what cannot be read: its name
// and what failed, in Portuguese.
class DeviceError : public Exception {
public:
    using Exception::Exception;
};

// A fiscal device (the CF-e SAT equipment, a fiscal printer) as the
// managers speak to it: a command with its arguments in, the device's
// answer text out. What the commands and answers mean is the manager's;
// how they reach the device (its maker's library, a port, a service beside
// it) is the implementation's. Tests put the recording fake of
// tests/support in its place.
class FiscalDevice {
public:
    virtual ~FiscalDevice() = default;
    // How messages name it ("SAT 900004019 do caixa 3").
    [[nodiscard]] virtual QString name() const = 0;
    // Raises DeviceError when the device cannot be reached or does not
    // answer.
    [[nodiscard]] virtual QString execute(const QString& command, const QStringList& arguments) = 0;
};

// The fields of an answer the devices give as delimited text
// ("123456|06000|0000|Emitido com sucesso|..."), blanks kept, empty
// trailing fields too.
[[nodiscard]] QStringList answerFields(const QString& answer, QChar delimiter = u'|');

// Puts a device in charge for a scope (the installation's, or a test's
// fake), so a manager finds it without knowing what it is.
class FiscalDeviceScope {
public:
    explicit FiscalDeviceScope(FiscalDevice& device);
    ~FiscalDeviceScope();
    FiscalDeviceScope(const FiscalDeviceScope&) = delete;
    FiscalDeviceScope& operator=(const FiscalDeviceScope&) = delete;

private:
    FiscalDevice* m_previous;
};

// The device in charge; raises DeviceError when none was put there.
[[nodiscard]] FiscalDevice& CurrentFiscalDevice();
// The device in charge, or none: for a manager that reaches the device its
// own way unless one was put in charge.
[[nodiscard]] FiscalDevice* FiscalDeviceInCharge();

}  // namespace zelva::device
