/*
 * Keeps one process-wide pointer to the sender in use, which a scope swaps in on construction and
 * restores on destruction without owning it.
 */
#include "integrations/safetrace/EnvioSafeTrace.h"

namespace zelva::safetrace {
namespace {

EnvioSafeTrace*& instalado()
{
    static EnvioSafeTrace* envio = nullptr;
    return envio;
}

}  // namespace

EnvioSafeTrace* EnvioSafeTraceInstalado() { return instalado(); }

EnvioSafeTraceScope::EnvioSafeTraceScope(EnvioSafeTrace* envio) : m_anterior(instalado()) { instalado() = envio; }

EnvioSafeTraceScope::~EnvioSafeTraceScope() { instalado() = m_anterior; }

}  // namespace zelva::safetrace
