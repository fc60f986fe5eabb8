#pragma once

#include <QString>

namespace zelva {

// Values of the installation, kept out of the code: the file named by
// ZELVA_CONFIG, else zelva.conf beside the host executable ([section] key=value);
// an environment variable ZELVA_<SECTION>_<KEY> overrides either. The file
// is read once per process, on the first value asked for: a run asks for
// settings at every step, and the installation's values do not change
// under it.
class Settings {
public:
    [[nodiscard]] static QString value(const QString& section, const QString& key,
                                       const QString& defaultValue = QString());

    // Reads the file again at the next value: for a job told that the
    // installation's values changed.
    static void reload();

    // The development database the data module names before DBSync replaces
    // its parameters.
    [[nodiscard]] static QString developmentServer();
    [[nodiscard]] static QString developmentUser();
    [[nodiscard]] static QString developmentPassword();
};

}  // namespace zelva
