#include "purchasing/NotasEntradaCabecalhoRegras.h"

#include "frame/DatabaseRoutines.h"

namespace zelva::cabecalho_nota {

namespace {

std::optional<int> inteiroOuNada(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    return valor.toInt();
}

bool vazioOuZero(const std::optional<int>& valor) { return !valor || *valor == 0; }

void padrao(std::optional<int>& nota, const std::optional<int>& parametro)
{
    if (vazioOuZero(nota) && parametro && *parametro > 0)
        nota = parametro;
}

}  // namespace

std::optional<QString> RecusaNcm(const QString& ncm)
{
    if (ncm.startsWith(QStringLiteral("99")))
        return std::nullopt;
    // Both sides reduced to digits: a code typed as "0201.10.00" is the
    // stored "02011000" (or "0201.10.00").
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ 1 FROM ZELVA_FIS.CLASSIFICACAO_FISCAL\n"
                                         " WHERE ZELVA.SO_NUMERO(CODIGO_NCM) = ZELVA.SO_NUMERO(:NCM)"),
                          {{QStringLiteral("NCM"), ncm}});
    if (!linha.empty())
        return std::nullopt;
    return QStringLiteral("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!");
}

std::optional<QString> RecusaIcmsDiferido(const std::optional<Decimal>& percentual)
{
    if (!percentual)
        return std::nullopt;
    if (*percentual > Decimal::fromInteger(100))
        return QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!");
    if (*percentual < Decimal::fromInteger(0))
        return QStringLiteral(
            "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!");
    return std::nullopt;
}

std::optional<QString> RecusaCfopEspecie(const QString& cfop)
{
    if (!cfop.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !");
}

bool UsuarioAutorizadoAlterarNotas()
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(ALTERAR_VALOR_NOTA, 0) FROM ZELVA_RH.FUNCIONARIO\n"
                                         " WHERE USERNAME = TRIM(USER)"),
                          {});
    return !linha.empty() && linha[0].toInt() == 1;
}

Currency SomaIcmsSt(qint64 sequencialNota)
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ NVL(SUM(VALOR_ICMS_ST), 0) FROM ZELVA_MAT.ITEM_ENTRADA\n"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                          {{QStringLiteral("NOTA"), sequencialNota}});
    return linha.empty() ? Currency{} : Currency::fromValue(linha[0]);
}

bool ModeloEnergia(const QString& modelo)
{
    const QString codigo = modelo.trimmed();
    return codigo == QLatin1String("06") || codigo == QLatin1String("28") || codigo == QLatin1String("29");
}

PainelEnergia DecidePainelEnergia(const QString& modelo, const LigacaoTensao& nota,
                                  const std::optional<LigacaoTensao>& parametro)
{
    if (!ModeloEnergia(modelo))
        return PainelEnergia{false, LigacaoTensao{0, 0}};
    PainelEnergia painel{true, nota};
    if (parametro) {
        padrao(painel.valores.tipoLigacao, parametro->tipoLigacao);
        padrao(painel.valores.grupoTensao, parametro->grupoTensao);
    }
    return painel;
}

std::optional<LigacaoTensao> ParametroEnergia(int empresa)
{
    const std::vector<QVariant> linha =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG#6775*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO\n"
                                         "  FROM ZELVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA"),
                          {{QStringLiteral("EMPRESA"), empresa}});
    if (linha.empty())
        return std::nullopt;
    return LigacaoTensao{inteiroOuNada(linha[0]), inteiroOuNada(linha[1])};
}

bool ChaveAcessoEditavel(int imprimeNota, int eletronico) { return imprimeNota == 0 && eletronico == 1; }

std::optional<bool> DataEntradaHabilitada(const EstadoDataEntrada& estado)
{
    if (!estado.vencimentosAbertos || estado.descOrigem == QLatin1String("DEVOLUCAO")
        || estado.situacaoNfe == QLatin1String("A"))
        return std::nullopt;
    return !estado.possuiVencimento && !estado.possuiItemMaterial;
}

}  // namespace zelva::cabecalho_nota
