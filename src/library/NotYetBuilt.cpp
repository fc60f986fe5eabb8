// The exports whose work this version of the library does not do yet: each
// raises a zelva::Exception saying what is missing, which reaches the host
// through the export.

#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace {

constexpr const char* kGerador = "o gerador de remessa deste banco";

// The routine of an export, whatever the export passes it.
auto naoDisponivel(const char* rotina, const char* oque)
{
    return [rotina, oque](auto&&...) {
        throw zelva::Exception(QString::fromUtf8(rotina) + QStringLiteral(": ") + QString::fromUtf8(oque)
                               + QStringLiteral(" ainda não está disponível nesta versão da biblioteca."));
    };
}

}  // namespace

