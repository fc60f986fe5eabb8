/*
 * Reads the reader's columns from the peripherals table as raw variants, leaving their checking to
 * AplicaParametrosLeitor.
 */
#include "platform/serial/ParametrosLeitor.h"

#include "platform/database/Query.h"

namespace zelva {

QString SqlParametroPerifericos()
{
    return QStringLiteral("SELECT /*PRG #6018 */ * FROM ZELVA_PCP.parametro_balanca\n"
                          " WHERE codigo_empresa = :codigo_empresa\n"
                          "   AND estacao        = :estacao");
}

std::optional<ParametrosLeitor> LeParametrosLeitor(TQuery& consulta, int empresa, const QString& estacao)
{
    // The query is left open on return, so a repeated call closes it before giving it new
    // parameters.
    consulta.Close();
    consulta.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    consulta.ParamByName(QStringLiteral("estacao")).SetAsString(estacao.toUpper());
    consulta.Open();
    if (consulta.IsEmpty())
        return std::nullopt;
    // The struct is filled by position, so the columns below must follow the order of its fields;
    // a swap would still compile, as they are all QVariant.
    const auto valor = [&](const char* coluna) { return consulta.FieldByName(QString::fromLatin1(coluna)).Value(); };
    return ParametrosLeitor{valor("porta_leitor"),      valor("bits_segundos_leitor"), valor("bits_dados_leitor"),
                            valor("Bits_Parada_leitor"), valor("Paridade_leitor"),      valor("Controle_Fluxo_leitor")};
}

}  // namespace zelva
