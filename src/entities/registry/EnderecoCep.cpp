/*
 * Reads the postal-code tables for the address forms: whether a CEP exists, its street, its city,
 * and the SQL of the search list. No function here reformats the CEP, so callers must pass it in
 * the format the table stores.
 */
#include "entities/registry/EnderecoCep.h"

#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"

namespace zelva {

QString MensagemCepNaoCadastrado(const QString& cep) { return QStringLiteral("O CEP %1 não está cadastrado.").arg(cep); }

bool CepCadastrado(const QString& cep)
{
    return !PegaValorCampo(QStringLiteral("ZELVA_FIN.CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"), QString(), cep).isNull();
}

QString LogradouroCep(const QString& cep)
{
    return PegaValorCampo(QStringLiteral("ZELVA_FIN.CEP"), QStringLiteral("LOGRADOURO"), QStringLiteral("CEP"), QString(), cep)
        .toString();
}

std::optional<TCidadeCep> CidadeDoCep(const QString& cep)
{
    TQuery cidade(QStringLiteral("Data_Base"));
    cidade.SQL.Add(QStringLiteral("SELECT CI.DESCRICAO, CI.UF, CI.ID_CIDADE FROM ZELVA_FIN.CIDADE CI, ZELVA_FIN.CEP C"));
    cidade.SQL.Add(QStringLiteral(" WHERE C.CODIGO_CIDADE = CI.ID_CIDADE AND C.CEP = :CEP"));
    cidade.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    cidade.Open();
    // No row means that the CEP is missing or that its CODIGO_CIDADE matches no ID_CIDADE; the
    // caller cannot tell the two apart.
    if (cidade.IsEmpty())
        return std::nullopt;
    return TCidadeCep{cidade.FieldByName(QStringLiteral("DESCRICAO")).AsString(), cidade.FieldByName(QStringLiteral("UF")).AsString(),
                      cidade.FieldByName(QStringLiteral("ID_CIDADE")).AsFloat()};
}

bool CepComCidadeValida(const QString& cep)
{
    return !PegaValorCampo(QStringLiteral("ZELVA_FIN.CIDADE CI, ZELVA_FIN.CEP C"), QStringLiteral("CI.ID_CIDADE"),
                           QStringLiteral("C.CEP"), QStringLiteral("CI.CODIGO = C.CODIGO_CIDADE"), cep)
                .isNull();
}

QString SqlPesquisaCep()
{
    // The (+) is Oracle's outer join: a CEP whose city is missing is still listed, with Cidade and
    // Estado empty.
    return QStringLiteral("select c.cep \"CEP\", c.logradouro \"Logradouro\", ci.descricao \"Cidade\", ci.uf \"Estado\"")
           + QStringLiteral(" from zelva_fin.cep c, zelva_fin.cidade ci where ci.id_cidade (+) = c.codigo_cidade");
}

}  // namespace zelva
