/*
 * Keeps one process-wide pointer to the current log; each scope installs its own and restores the
 * previous one when destroyed.
 */
#include "integrations/trip/LogGerenciador.h"

namespace zelva::integracao {

namespace {
LogGerenciador* g_log = nullptr;
}

LogGerenciadorScope::LogGerenciadorScope(LogGerenciador& log) : m_anterior(g_log) { g_log = &log; }

LogGerenciadorScope::~LogGerenciadorScope() { g_log = m_anterior; }

LogGerenciador* LogGerenciadorAtual() { return g_log; }

}  // namespace zelva::integracao
