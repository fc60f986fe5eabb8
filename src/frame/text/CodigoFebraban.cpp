#include "frame/text/CodigoFebraban.h"

#include "frame/text/CheckDigits.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

// Literals, so that naming the form costs no allocation when the text is
// right.
QString nomeForma(qsizetype tamanho)
{
    switch (tamanho) {
    case 47: return QStringLiteral("Linha digitável");
    case 48: return QStringLiteral("Linha de arrecadação");
    default: return QStringLiteral("Código de barras");
    }
}

// The text of the conversions: exactly that many digits.
void exigeForma(QStringView texto, qsizetype tamanho)
{
    ExigeDigitos(texto, nomeForma(tamanho));
    if (texto.size() != tamanho)
        throw Exception(
            QStringLiteral("%1 com %2 dígitos: são %3").arg(nomeForma(tamanho)).arg(texto.size()).arg(tamanho));
}

QChar digito(int d) { return QChar(u'0' + d); }

}  // namespace

FormaCodigoFebraban FormaCodigo(QStringView texto)
{
    const bool arrecadacao = !texto.isEmpty() && texto[0] == u'8';
    switch (texto.size()) {
    case 44: return arrecadacao ? FormaCodigoFebraban::CodigoArrecadacao : FormaCodigoFebraban::CodigoBarras;
    case 47: return FormaCodigoFebraban::LinhaDigitavel;
    case 48: return FormaCodigoFebraban::LinhaArrecadacao;
    default: return FormaCodigoFebraban::Nenhuma;
    }
}

int ModuloArrecadacao(QChar tipoValor)
{
    switch (tipoValor.unicode()) {
    case u'6': case u'7': return 10;
    case u'8': case u'9': return 11;
    default: return 0;
    }
}

QString ConverteLinhaDigitavelCodigoBarra(QStringView linha)
{
    exigeForma(linha, 47);
    QString codigo;
    codigo.reserve(44);
    codigo += linha.mid(0, 4);
    codigo += linha[32];
    codigo += linha.mid(33, 14);
    codigo += linha.mid(4, 5);
    codigo += linha.mid(10, 10);
    codigo += linha.mid(21, 10);
    return codigo;
}

QString ConverteCodigoBarraLinhaDigitavel(QStringView codigo)
{
    exigeForma(codigo, 44);
    QString linha;
    linha.reserve(47);
    linha += codigo.mid(0, 4);
    linha += codigo.mid(19, 5);
    linha += digito(CalculaDigitoModulo(QStringView(linha), 10));
    const auto campo = [&](qsizetype inicio) {
        const QStringView parte = codigo.mid(inicio, 10);
        linha += parte;
        linha += digito(CalculaDigitoModulo(parte, 10));
    };
    campo(24);
    campo(34);
    linha += codigo[4];
    linha += codigo.mid(5, 14);
    return linha;
}

QString ConverteLinhaArrecadacaoCodigoBarra(QStringView linha)
{
    exigeForma(linha, 48);
    QString codigo;
    codigo.reserve(44);
    for (qsizetype bloco = 0; bloco < 48; bloco += 12)
        codigo += linha.mid(bloco, 11);
    return codigo;
}

QString ConverteCodigoBarraLinhaArrecadacao(QStringView codigo)
{
    exigeForma(codigo, 44);
    const int modulo = ModuloArrecadacao(codigo[2]);
    if (modulo == 0)
        throw Exception(QStringLiteral("Código de arrecadação com tipo de valor \"%1\": os tipos são 6, 7, 8 e 9")
                            .arg(codigo[2]));
    QString linha;
    linha.reserve(48);
    for (qsizetype bloco = 0; bloco < 44; bloco += 11) {
        const QStringView parte = codigo.mid(bloco, 11);
        linha += parte;
        linha += digito(CalculaDigitoModulo(parte, modulo));
    }
    return linha;
}

bool ValidaCodigoFebraban(QStringView texto)
{
    switch (FormaCodigo(texto)) {
    case FormaCodigoFebraban::CodigoBarras: return ValidaCodigoBarras(texto);
    case FormaCodigoFebraban::LinhaDigitavel: return ValidaLinhaDigitavel(texto);
    case FormaCodigoFebraban::CodigoArrecadacao: return ValidaCodigoArrecadacao(texto);
    case FormaCodigoFebraban::LinhaArrecadacao: return ValidaLinhaArrecadacao(texto);
    case FormaCodigoFebraban::Nenhuma: break;
    }
    // Every validator raises on a character that is not a digit, whatever
    // the length; this one too.
    return ValidaCodigoBarras(texto);
}

QString CodigoBarraFebraban(QStringView texto)
{
    switch (FormaCodigo(texto)) {
    case FormaCodigoFebraban::CodigoBarras:
    case FormaCodigoFebraban::CodigoArrecadacao:
        exigeForma(texto, 44);
        return texto.toString();
    case FormaCodigoFebraban::LinhaDigitavel: return ConverteLinhaDigitavelCodigoBarra(texto);
    case FormaCodigoFebraban::LinhaArrecadacao: return ConverteLinhaArrecadacaoCodigoBarra(texto);
    case FormaCodigoFebraban::Nenhuma: break;
    }
    exigeForma(texto, 44);
    return {};  // not reached: exigeForma refused the length
}

}  // namespace zelva
