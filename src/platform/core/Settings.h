#pragma once

#include <QString>

namespace zelva {

// Values of the installation, kept out of the code: the file named by
// ZELVA_CONFIG, else zelva.conf beside the host executable ([section] key=value);
// an environment variable ZELVA_<SECTION>_<KEY> overrides either.
class Settings {
public:
    [[nodiscard]] static QString value(const QString& section, const QString& key,
                                       const QString& defaultValue = QString());

    // The development database the data module names before DBSync replaces
    // its parameters.
    [[nodiscard]] static QString developmentServer();
    [[nodiscard]] static QString developmentUser();
    [[nodiscard]] static QString developmentPassword();
};

}  // namespace zelva
