#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Strings.h"

namespace zelva::host {

// What the library took over in DBSync, as the host can see it.
struct AdoptedSession {
    QStringList parameters;  // the library's "Data_Base" lines, passwords masked
    int language = 0;        // 0: the library has no dispatcher to read
    QString languageName;
    qint64 company = 0;
    QString razaoSocial;     // empty when the company is not registered
    TDateTime serverDate = 0;
};

inline constexpr const char* kPasswordMask = "********";

// The parameter lines with the value of every password-like name (PASSWORD,
// SENHA, in any case) replaced by the mask, so a printout never shows one.
[[nodiscard]] QStringList maskedParameters(const TStrings& parameters);

// Reads the library's database object from the alias registry the host and
// the library share, its dispatcher's language, and the company and date of
// the session through the host's own database object.
[[nodiscard]] AdoptedSession readAdoptedSession(TDatabase& hostDatabase);

[[nodiscard]] QString formatAdoptedSession(const AdoptedSession& session);

}  // namespace zelva::host
