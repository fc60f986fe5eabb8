#pragma once

#include <QString>

namespace zelva {

// The program's reversible cipher of short texts (the boleto homologation
// key): mode "E" encrypts, "D" decrypts, any other mode gives empty text.
// The key is the caller's text followed by the installation's part, the
// setting [cipher] key (ZELVA_CIPHER_KEY), which every installation that
// exchanges cipher texts must share; its default is the value the program
// always carried, so texts stored before still decrypt.
//
// A cipher text is a random start value and then one value per character,
// each two upper-case hexadecimal digits, so it differs from call to call.
// Only characters of codes 1 to 254 come back from a cipher text: any other
// is refused with EConvertError naming it rather than come back changed.
// A cipher text that is not hexadecimal (or only the start value) raises
// EConvertError too.
[[nodiscard]] QString Criptografa(const QString& modo, const QString& texto, const QString& chave);

// The key as Criptografa uses it: the caller's part and the installation's.
[[nodiscard]] QString ChaveCriptografia(const QString& chave);

// Encryption from a given start value (0 to 255), so that a cipher text can
// be written down and compared; Criptografa draws it at random.
[[nodiscard]] QString CriptografaComInicio(const QString& texto, const QString& chaveCompleta, int inicio);
[[nodiscard]] QString DescriptografaTexto(const QString& cifrado, const QString& chaveCompleta);

}  // namespace zelva
