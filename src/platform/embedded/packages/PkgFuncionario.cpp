#include "platform/embedded/PackageRegistry.h"

#include "platform/core/Errors.h"

namespace zelva::embedded {
namespace {

// What a new employee takes over from another: the payroll's registers and
// calculation switches, never the person, the bank or the dates.
// clang-format off
constexpr const char* kColunasFolha[] = {
    "ID_TIPO_FOLHA", "ID_SINDICATO", "ID_TIPO_FUNCIONARIO", "ID_CARGO", "ID_HORARIO_TRABALHO",
    "ID_GRAU_INSTRUCAO", "ID_TIPO_PAGAMENTO", "ID_VINCULO_EMPREGATICIO", "ID_JORNADA_TRABALHO", "ID_FPAS",
    "ID_OCORRENCIA_SEFIP", "ID_CATEGORIA_TRABALHADOR", "ID_PLANO_SAUDE", "DIAS_PRIMEIRO_PERIODO",
    "PERIODICIDADE_EXAME", "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE",
    "PERCENTUAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_MENSALIDADE", "CONTRIBUI_CONFEDERATIVA",
    "CONTRIBUI_SINDICAL", "UTILIZA_VALE_TRANSPORTE", "UTILIZA_VALE_REFEICAO", "RECEBE_CESTA_BASICA",
    "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA", "RECEBE_GRATIFICACAO_FUNCAO", "CARTAO_PONTO_AUTOMATICO"};
// clang-format on

// ZELVA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO(p_funcionario_origem,
// p_funcionario_destino): the destination row takes the payroll columns of
// the origin. An unknown origin is refused as the package refuses it.
void copiarDadosFuncionario(RoutineContext& context, const QVariantList& args)
{
    const QVariant origem = args.value(0);
    if (context
            .value("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :ORIGEM", {{"ORIGEM", origem}})
            .toLongLong()
        == 0)
        throw EDatabaseError(QStringLiteral("ORA-20001: Funcionário %1 não encontrado.").arg(origem.toString()),
                             QString());
    QStringList colunas;
    for (const char* c : kColunasFolha)
        colunas << QString::fromLatin1(c);
    context.execute(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO D SET (") + colunas.join(u", ")
                        + QStringLiteral(") = (SELECT ") + colunas.join(u", ")
                        + QStringLiteral(" FROM ZELVA_RH.FUNCIONARIO O WHERE O.CODIGO_FUNCIONARIO = :ORIGEM)"
                                         " WHERE D.CODIGO_FUNCIONARIO = :DESTINO"),
                    {{"ORIGEM", origem}, {"DESTINO", args.value(1)}});
}

void addPkgFuncionario(PackageRegistry& registry)
{
    registry.add(QStringLiteral("ZELVA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO"), false,
                 [](RoutineContext& context, const QVariantList& args) {
                     copiarDadosFuncionario(context, args);
                     return QVariant();
                 });
}

const PackageRegistrar registrar(addPkgFuncionario);

}  // namespace
}  // namespace zelva::embedded
