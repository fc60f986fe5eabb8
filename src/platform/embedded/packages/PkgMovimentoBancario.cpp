#include <cmath>

#include "platform/core/Errors.h"
#include "platform/embedded/PackageRegistry.h"

namespace zelva::embedded {
namespace {

constexpr const char* kRoutine = "ZELVA_FIN.PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL";

[[noreturn]] void refuse(int code, const QString& text)
{
    throw EDatabaseError(QStringLiteral("ORA-%1: ").arg(code) + text);
}

// The account of a side of the transfer, checked against the number and the
// company the caller gave: its currency index (null for none).
QVariant checkedAccount(RoutineContext& context, const QVariantList& args, int seq, int numero, int empresa,
                        const QString& side)
{
    const auto rows = context.select("SELECT CODIGO_INDICE FROM ZELVA_FIN.CONTA_CORRENTE"
                                     " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND NUMERO_CONTA = :NUMERO"
                                     "   AND CODIGO_EMPRESA = :EMPRESA",
                                     {{"CONTA", args.value(seq)}, {"NUMERO", args.value(numero).toString()},
                                      {"EMPRESA", args.value(empresa)}});
    if (rows.empty())
        refuse(20002, QStringLiteral("Conta de ") + side + QStringLiteral(" ") + args.value(numero).toString()
                          + QStringLiteral(" não encontrada na empresa ") + args.value(empresa).toString()
                          + QStringLiteral("."));
    return rows.front().front();
}

QString transferSpecies(RoutineContext& context, const QVariant& empresa, const char* column)
{
    const QString especie = context
                                .value(QStringLiteral("SELECT ") + QLatin1String(column)
                                           + QStringLiteral(" FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                       {{"EMPRESA", empresa}})
                                .toString();
    if (especie.isEmpty())
        refuse(20005, QStringLiteral("Espécies de transferência não configuradas nos parâmetros financeiros da empresa ")
                          + empresa.toString() + QStringLiteral("."));
    return especie;
}

// ZELVA_FIN.PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL(data,
// numero_conta_origem, numero_conta_destino, codigo_historico_bancario,
// valor, complemento, documento, empresa_origem, empresa_destino, cotacao,
// seq_conta_corrente_origem, seq_conta_corrente_destino): the two movements
// of a transfer typed on the movements screen, a debit in the origin and a
// credit in the destination, both of origin 'B' and marked as a transfer;
// the credit names the debit as its counterpart, and both the session's user
// as their creator. The amount is the same on both sides; each records the
// rate of its own account's index on the day (the destination the rate the
// caller gives). It refuses what would leave half a transfer: a bad amount,
// an account that is not the company's, one account on both sides, a
// history that is not a transfer's.
void addPkgMovimentoBancario(PackageRegistry& registry)
{
    registry.add(QString::fromLatin1(kRoutine), false, [](RoutineContext& context, const QVariantList& args) {
        if (args.size() != 12)
            refuse(6550, QStringLiteral("PLS-00306: número ou tipos de argumentos errados na chamada a '")
                             + QString::fromLatin1(kRoutine) + QStringLiteral("'"));
        const double data = std::floor(args.value(0).toDouble());
        const double valor = args.value(4).toDouble();
        if (args.value(0).isNull())
            refuse(20001, QStringLiteral("Data da transferência não informada."));
        if (!(valor > 0))
            refuse(20001, QStringLiteral("O valor da transferência deve ser maior que zero."));
        const QVariant indiceOrigem = checkedAccount(context, args, 10, 1, 7, QStringLiteral("origem"));
        checkedAccount(context, args, 11, 2, 8, QStringLiteral("destino"));
        if (args.value(10).toLongLong() == args.value(11).toLongLong())
            refuse(20003, QStringLiteral("As contas de origem e destino devem ser diferentes."));
        if (context.select("SELECT 1 FROM ZELVA_FIN.HISTORICO_BANCARIO"
                           " WHERE CODIGO_HISTORICO_BANCARIO = :HISTORICO AND TRANSFERENCIA = 1",
                           {{"HISTORICO", args.value(3)}})
                .empty())
            refuse(20004, QStringLiteral("Histórico bancário ") + args.value(3).toString()
                              + QStringLiteral(" não é um histórico de transferência."));
        const QString debito = transferSpecies(context, args.value(7), "ESPECIE_TRANSFERENCIA_DEBITO");
        const QString credito = transferSpecies(context, args.value(8), "ESPECIE_TRANSFERENCIA_CREDITO");

        QVariant taxaOrigem = 1.0;
        if (!indiceOrigem.isNull()) {
            const QVariant taxa = context.value("SELECT VALOR FROM ZELVA_FIN.MOVIMENTO_INDICE"
                                                " WHERE CODIGO_INDICE = :INDICE AND DATA = :DIA",
                                                {{"INDICE", indiceOrigem}, {"DIA", data}});
            if (!taxa.isNull())
                taxaOrigem = taxa;
        }
        const double cotacao = args.value(9).toDouble() > 0 ? args.value(9).toDouble() : 1.0;

        const QString insert = QStringLiteral(
            "INSERT INTO ZELVA_FIN.MOVIMENTO_BANCARIO"
            " (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO,"
            "  CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, COMPLEMENTO, VALOR, TC_VALOR, ORIGEM, SITUACAO,"
            "  TRANSFERENCIA, IMPRIME_RECIBO, ID_MOVIMENTO_CONTRAPARTIDA, USUARIO_CRIACAO)"
            " VALUES (:MOVIMENTO, :CONTA, :DATA, :HISTORICO, :ESPECIE, :DOCUMENTO, :COMPLEMENTO, :VALOR, :TAXA,"
            "         'B', 'L', 1, 0, :CONTRAPARTIDA, USER)");
        const QString proximo = QStringLiteral("SELECT ZELVA_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL");
        const QVariant origem = context.value(proximo);
        context.execute(insert, {{"MOVIMENTO", origem}, {"CONTA", args.value(10)}, {"DATA", data},
                                 {"HISTORICO", args.value(3)}, {"ESPECIE", debito}, {"DOCUMENTO", args.value(6)},
                                 {"COMPLEMENTO", args.value(5)}, {"VALOR", valor}, {"TAXA", taxaOrigem},
                                 {"CONTRAPARTIDA", QVariant()}});
        context.execute(insert, {{"MOVIMENTO", context.value(proximo)}, {"CONTA", args.value(11)},
                                 {"DATA", data}, {"HISTORICO", args.value(3)}, {"ESPECIE", credito},
                                 {"DOCUMENTO", args.value(6)}, {"COMPLEMENTO", args.value(5)}, {"VALOR", valor},
                                 {"TAXA", cotacao}, {"CONTRAPARTIDA", origem}});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgMovimentoBancario);

}  // namespace
}  // namespace zelva::embedded
