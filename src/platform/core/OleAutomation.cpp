/*
 * Holds one process-wide factory that makes the automation objects; a scope installs its own and
 * puts back the one it displaced, so nested scopes must end in reverse order.
 */
#include "platform/core/OleAutomation.h"

#include "platform/core/Errors.h"

namespace zelva {
namespace {

OleFactory& factory()
{
    static OleFactory installed;
    return installed;
}

}  // namespace

std::unique_ptr<TOleObject> CreateOleObject(const QString& progId)
{
    // A factory that answers null ends in the same exception as no factory.
    if (factory())
        if (auto object = factory()(progId))
            return object;
    throw Exception(QStringLiteral("O componente \"") + progId
                    + QStringLiteral("\" não está disponível nesta plataforma: os componentes COM do Windows não "
                                     "rodam aqui."));
}

OleFactoryScope::OleFactoryScope(OleFactory f) : m_previous(std::move(factory())) { factory() = std::move(f); }

OleFactoryScope::~OleFactoryScope() { factory() = std::move(m_previous); }

}  // namespace zelva
