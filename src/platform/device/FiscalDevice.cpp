/*
 * Keeps one global pointer to the device in charge, which nested scopes set and put back.
 */
#include "platform/device/FiscalDevice.h"

namespace zelva::device {
namespace {

FiscalDevice* g_current = nullptr;

}  // namespace

QStringList answerFields(const QString& answer, QChar delimiter) { return answer.split(delimiter); }

// Only the address is kept: the device must outlive its scope, and scopes must end in reverse
// order.
FiscalDeviceScope::FiscalDeviceScope(FiscalDevice& device) : m_previous(g_current) { g_current = &device; }

FiscalDeviceScope::~FiscalDeviceScope() { g_current = m_previous; }

FiscalDevice& CurrentFiscalDevice()
{
    if (!g_current)
        throw DeviceError(QStringLiteral("Nenhum equipamento fiscal (SAT) está configurado nesta estação."));
    return *g_current;
}

FiscalDevice* FiscalDeviceInCharge() { return g_current; }

}  // namespace zelva::device
