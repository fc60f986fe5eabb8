#include "frame/fiscal/Criptografa.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/EnvScope.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

// The installation's part of the key as the program always carried it:
// cipher texts written by it must keep decrypting.
const char* const kParteInstalacao = "Zv7#Kq2!Lm9$Rt4%Xp8&Bn3*Hd6@Wf1^Jc5(Ys0)Ge7+Ta?";

TEST(Criptografa, CipherTextsOfTheProgram)
{
    const QString chave = QStringLiteral("chave") + QString::fromLatin1(kParteInstalacao);
    EXPECT_EQ(ChaveCriptografia(QStringLiteral("chave")), chave);
    // Worked by hand: the start value, then ((s + c) mod 255) xor key byte.
    const struct { const char* texto; int inicio; const char* cifrado; } cases[] = {
        {"Boleto 237", 0x3C, "3C1DE430E33DF661A4F467"},
        {"Ação þ\x01", 0xFF, "FF226227E064394C"},  // codes up to 254 and down to 1
        {"", 7, "07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CriptografaComInicio(q(c.texto), chave, c.inicio).toStdString(), c.cifrado) << c.texto;
        if (*c.texto) {
            EXPECT_EQ(DescriptografaTexto(q(c.cifrado), chave), q(c.texto)) << c.cifrado;
        }
    }
}

TEST(Criptografa, RoundTripsThroughTheModes)
{
    const QString texto = q("Homologação 341/09 — chave");  // the dash is above 254
    EXPECT_THROW((void)Criptografa(QStringLiteral("E"), texto, QStringLiteral("k")), EConvertError);
    const QString latin = q("Homologação 341/09 ¡¿ÿ").chopped(1);  // ÿ is 255
    const QString cifrado = Criptografa(QStringLiteral("E"), latin, QStringLiteral("k"));
    EXPECT_EQ(cifrado.size(), 2 + 2 * latin.size());
    EXPECT_EQ(Criptografa(QStringLiteral("D"), cifrado, QStringLiteral("k")), latin);
    // A long text goes round the key more than once.
    const QString longo = QString(QStringLiteral("0123456789")).repeated(12);
    EXPECT_EQ(Criptografa(QStringLiteral("D"), Criptografa(QStringLiteral("E"), longo, QStringLiteral("k")),
                          QStringLiteral("k")),
              longo);
    // Another key gives another text.
    EXPECT_NE(Criptografa(QStringLiteral("D"), cifrado, QStringLiteral("j")), latin);
}

TEST(Criptografa, ModesAndBadInput)
{
    EXPECT_EQ(Criptografa(QStringLiteral("e"), QStringLiteral("abc"), QStringLiteral("k")), QString());
    EXPECT_EQ(Criptografa(QStringLiteral("X"), QStringLiteral("abc"), QStringLiteral("k")), QString());
    const struct { const char* caso; const char* texto; } refused[] = {
        {"code 255", "aÿ"}, {"code 0 (would come back as 255)", ""}, {"above 255", "€"},
    };
    for (const auto& c : refused) {
        QString texto = q(c.texto);
        if (texto.isEmpty())
            texto = QString(QChar(u'\0'));
        EXPECT_THROW((void)Criptografa(QStringLiteral("E"), texto, QStringLiteral("k")), EConvertError) << c.caso;
    }
    const char* const naoDecifraveis[] = {"", "3C", "3", "3CZZ", "G01A"};
    for (const char* c : naoDecifraveis)
        EXPECT_THROW((void)Criptografa(QStringLiteral("D"), q(c), QStringLiteral("k")), EConvertError) << c;
    // A single trailing digit is left unread.
    const QString chave = ChaveCriptografia(QStringLiteral("chave"));
    EXPECT_EQ(DescriptografaTexto(QStringLiteral("3C1DE430E33DF661A4F4677"), chave), q("Boleto 237"));
}

TEST(Criptografa, InstallationPartIsASetting)
{
    const test::EnvScope outra("ZELVA_CIPHER_KEY", "outra-parte");
    EXPECT_EQ(ChaveCriptografia(QStringLiteral("k")), QStringLiteral("koutra-parte"));
    const QString cifrado = Criptografa(QStringLiteral("E"), QStringLiteral("texto"), QStringLiteral("k"));
    EXPECT_EQ(DescriptografaTexto(cifrado, QStringLiteral("koutra-parte")), QStringLiteral("texto"));
    EXPECT_NE(DescriptografaTexto(cifrado, QStringLiteral("k") + QString::fromLatin1(kParteInstalacao)),
              QStringLiteral("texto"));
}

}  // namespace
}  // namespace zelva
