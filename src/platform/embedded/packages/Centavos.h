#pragma once

#include <cmath>

#include <QVariant>

#include "platform/embedded/PackageRegistry.h"

// What the title packages' stand-ins share: amounts summed in cents, as the
// database's NUMBER would keep them, and their date arguments.
namespace zelva::embedded {

// A whole amount comes as qint64: made a double as toDouble() makes it,
// without QVariant's conversion at every amount of every row.
inline qint64 centavos(const QVariant& value)
{
    if (value.typeId() == QMetaType::LongLong)
        return qint64(std::llround(double(value.toLongLong()) * 100.0));
    return value.isNull() ? 0 : qint64(std::llround(value.toDouble() * 100.0));
}
inline double reais(qint64 cents) { return double(cents) / 100.0; }

// A date argument: a day number; null or missing is the session's today.
inline double dia(RoutineContext& context, const QVariantList& args, int index)
{
    if (index < args.size() && !args[index].isNull())
        return std::floor(args[index].toDouble());
    return std::floor(context.state().clock());
}

}  // namespace zelva::embedded
