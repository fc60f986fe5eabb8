#include "frame/text/CriteriosPesquisa.h"

#include "platform/core/Errors.h"

namespace zelva {

QStringList BlocosEstado(bool aberto, bool liquidado, bool vencido)
{
    if (aberto && !liquidado && !vencido)
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (aberto && liquidado && !vencido)
        return {QStringLiteral("CRITERIO-F")};
    if (aberto && !liquidado && vencido)
        return {QStringLiteral("CRITERIO-A")};
    if (!aberto && liquidado && !vencido)
        return {QStringLiteral("CRITERIO-D")};
    if (!aberto && liquidado && vencido)
        return {QStringLiteral("CRITERIO-C")};
    if (!aberto && !liquidado && vencido)
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    return {};
}

QString BlocoPesquisa(int campo) { return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0')); }

QStringList OperadoresPesquisa(CampoPesquisa::Tipo tipo)
{
    QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                            QStringLiteral(">="), QStringLiteral("<>")};
    if (tipo != CampoPesquisa::Texto)
        return comparacoes;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + comparacoes;
}

QString OperadorSql(const QString& operador)
{
    if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE");
    if (OperadoresPesquisa(CampoPesquisa::Numero).contains(operador))
        return operador;
    throw EConvertError(QStringLiteral("Operador de pesquisa inválido: '") + operador + QStringLiteral("'"));
}

QString TextoPesquisa(const QString& texto, CasoPesquisa caso, const QString& operador)
{
    QString t = caso == CasoPesquisa::Maiusculas   ? texto.toUpper()
                : caso == CasoPesquisa::Minusculas ? texto.toLower()
                                                   : texto;
    t = t.trimmed();
    if (operador == QLatin1String("Contendo"))
        return QLatin1Char('%') + t + QLatin1Char('%');
    if (operador == QLatin1String("Iniciado"))
        return t + QLatin1Char('%');
    if (operador == QLatin1String("Finalizado"))
        return QLatin1Char('%') + t;
    return t;
}

}  // namespace zelva
