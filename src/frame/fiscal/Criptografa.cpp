#include "frame/fiscal/Criptografa.h"

#include <QRandomGenerator>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva {
namespace {

// The installation's part of the key as the program always carried it.
constexpr const char* kParteInstalacao = "Zv7#Kq2!Lm9$Rt4%Xp8&Bn3*Hd6@Wf1^Jc5(Ys0)Ge7+Ta?";

QString hexa(int valor) { return QStringLiteral("%1").arg(valor, 2, 16, QLatin1Char('0')).toUpper(); }

int leHexa(const QString& cifrado, qsizetype posicao)
{
    const QString par = cifrado.mid(posicao, 2);
    bool ok = false;
    const int valor = par.toInt(&ok, 16);
    if (!ok || par.size() != 2)
        throw EConvertError(QStringLiteral("Texto cifrado inválido: \"%1\" (posição %2) não é hexadecimal")
                                .arg(par)
                                .arg(posicao + 1));
    return valor;
}

// Each step mixes one byte of the key into a byte of the running value.
void confereChave(const QString& chaveCompleta)
{
    if (chaveCompleta.isEmpty())
        throw Exception(QStringLiteral("Criptografa: a chave de criptografia está vazia"));
    for (const QChar c : chaveCompleta)
        if (c.unicode() > 255)
            throw Exception(QStringLiteral("Criptografa: a chave de criptografia tem o caractere \"%1\", "
                                           "de código acima de 255").arg(c));
}

}  // namespace

QString ChaveCriptografia(const QString& chave)
{
    return chave + Settings::value(QStringLiteral("cipher"), QStringLiteral("key"), QString::fromLatin1(kParteInstalacao));
}

QString CriptografaComInicio(const QString& texto, const QString& chaveCompleta, int inicio)
{
    confereChave(chaveCompleta);
    // The running value is kept modulo 255, so a code of 0, 255 or above
    // would decrypt as another character: such a text is refused whole.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int codigo = texto[i].unicode();
        if (codigo < 1 || codigo > 254)
            throw EConvertError(QStringLiteral("Criptografa: o caractere \"%1\" (código %2, posição %3) não pode ser "
                                               "criptografado; só os de código 1 a 254")
                                    .arg(texto[i])
                                    .arg(codigo)
                                    .arg(i + 1));
    }
    int valor = inicio;
    QString cifrado = hexa(valor);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int k = chaveCompleta[i % chaveCompleta.size()].unicode();
        valor = ((valor + texto[i].unicode()) % 255) ^ k;
        cifrado += hexa(valor);
    }
    return cifrado;
}

QString DescriptografaTexto(const QString& cifrado, const QString& chaveCompleta)
{
    confereChave(chaveCompleta);
    int anterior = leHexa(cifrado, 0);
    QString texto;
    qsizetype posicao = 2;
    qsizetype indiceChave = 0;
    // At least one pair follows the start value; a single trailing digit is
    // left unread.
    do {
        const int c = leHexa(cifrado, posicao);
        const int d = c ^ chaveCompleta[indiceChave % chaveCompleta.size()].unicode();
        texto += QChar(char16_t(anterior < d ? d - anterior : d - anterior + 255));
        anterior = c;
        posicao += 2;
        ++indiceChave;
    } while (posicao < cifrado.size() - 1);
    return texto;
}

QString Criptografa(const QString& modo, const QString& texto, const QString& chave)
{
    if (modo == u"E")
        return CriptografaComInicio(texto, ChaveCriptografia(chave), int(QRandomGenerator::global()->bounded(256)));
    if (modo == u"D")
        return DescriptografaTexto(texto, ChaveCriptografia(chave));
    return QString();
}

}  // namespace zelva
