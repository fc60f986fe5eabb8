/*
 * Compares the fields of an invoice with the digits of its access key and returns the message for
 * the user. Length and check digit come first and end the check at once, because the positions
 * mean nothing in a malformed key. After that the differences are collected, so one call reports
 * them together, unless a non-numeric part raises an exception and discards those found so far.
 */
#include "frame/fiscal/ChaveAcesso.h"

#include <QDate>

#include "frame/text/CheckDigits.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

const QString kQuebra = QStringLiteral("\r\n");

// A numeric part of the key; its place goes into the message when it is not.
qint64 parte(const QString& chave, int primeira, int ultima)
{
    // Positions count from 1 and include both ends: 23 to 25 reads three characters from index 22.
    const QString texto = chave.mid(primeira - 1, ultima - primeira + 1);
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    // toLongLong accepts a sign, so "+5" or "-5" has to be refused separately.
    if (!ok || texto.startsWith(u'-') || texto.startsWith(u'+'))
        throw EConvertError(QStringLiteral("Chave de Acesso (posições %1-%2): \"%3\" não é numérico")
                                .arg(primeira)
                                .arg(ultima)
                                .arg(texto));
    return valor;
}

}  // namespace

QString ValidaChaveAcesso(const QString& chaveAcesso, int codigoEstado, const QString& cnpj, TDateTime dataEmissao,
                          int modelo, int serie, int numero, const QString& segundoDocumento)
{
    if (chaveAcesso.size() != 44)
        return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + kQuebra;
    if (CalculaModulo11(QStringView(chaveAcesso).left(43), 9, false) != chaveAcesso.right(1))
        return QStringLiteral("Chave de Acesso Inválida!") + kQuebra;
    if (cnpj.isEmpty())
        return QString();

    // The key holds year and month as two digits each, year first: March 2024 is 2403.
    const QDate emissao = toQDate(dataEmissao);
    QString divergencias;
    const auto diverge = [&divergencias](const char* texto) { divergencias += QString::fromUtf8(texto) + kQuebra; };

    if (parte(chaveAcesso, 1, 2) != codigoEstado)
        diverge("   Estado inválido");
    if (chaveAcesso.mid(4, 2) != emissao.toString(QStringLiteral("MM")))
        diverge("   Mês Inválido");
    if (chaveAcesso.mid(2, 2) != emissao.toString(QStringLiteral("yy")))
        diverge("   Ano Inválido");
    const QString cnpjChave = chaveAcesso.mid(6, 14);
    bool serieAvulsa = false;
    // The flag first receives whether the series is a number, then whether it lies in the exempt
    // range.
    const int serieChave = chaveAcesso.mid(22, 3).toInt(&serieAvulsa);
    serieAvulsa = serieAvulsa && serieChave >= 890 && serieChave <= 899;
    // cnpj is padded to the 14 places of the key, an 11-digit CPF gaining three zeros, while
    // segundoDocumento is compared exactly as given.
    if (cnpjChave != CompletaZerosEsquerda(cnpj, 14) && !segundoDocumento.isEmpty() && cnpjChave != segundoDocumento
        && !serieAvulsa)
        diverge("   CNPJ/CPF inválido");
    if (parte(chaveAcesso, 21, 22) != modelo)
        diverge("   Modelo inválido");
    if (parte(chaveAcesso, 23, 25) != serie)
        diverge("   Série inválida");
    if (parte(chaveAcesso, 26, 34) != numero)
        diverge("   Número inválido");

    if (divergencias.isEmpty())
        return QString();
    return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + kQuebra + divergencias
           + QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

}  // namespace zelva
