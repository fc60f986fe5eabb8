#pragma once

#include <QImage>
#include <QString>

namespace zelva::boletos {

// The folder of the banks' logos: the setting [boletos] logotipos
// (ZELVA_BOLETOS_LOGOTIPOS), else the folder logotipos-bancos beside the
// program. One picture a bank, named by its code: 341.png.
[[nodiscard]] QString PastaLogotipos();

// The logo of a bank code ("341"), read once; an empty picture when the
// folder has none, so a boleto still prints with the bank's name.
[[nodiscard]] QImage LogotipoBanco(const QString& codigo);

}  // namespace zelva::boletos
