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
    const auto rows = context.run("SELECT CODIGO_INDICE FROM \"ZELVA_FIN.CONTA_CORRENTE\""
                                  " WHERE SEQUENCIAL_CONTA_CORRENTE = ?1 AND NUMERO_CONTA = ?2 AND CODIGO_EMPRESA = ?3",
                                  {args.value(seq), args.value(numero).toString(), args.value(empresa)});
    if (rows.empty())
        refuse(20002, QStringLiteral("Conta de ") + side + QStringLiteral(" ") + args.value(numero).toString()
                          + QStringLiteral(" não encontrada na empresa ") + args.value(empresa).toString()
                          + QStringLiteral("."));
    return rows.front().front();
}

QString transferSpecies(RoutineContext& context, const QVariant& empresa, const char* column)
{
    const QByteArray sql = QByteArray("SELECT ") + column + " FROM \"ZELVA_FIN.PARAMETROS\" WHERE CODIGO_EMPRESA = ?1";
    const auto rows = context.run(sql.constData(), {empresa});
    if (rows.empty() || rows.front().front().toString().isEmpty())
        refuse(20005, QStringLiteral("Espécies de transferência não configuradas nos parâmetros financeiros da empresa ")
                          + empresa.toString() + QStringLiteral("."));
    return rows.front().front().toString();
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
        if (context.run("SELECT 1 FROM \"ZELVA_FIN.HISTORICO_BANCARIO\""
                        " WHERE CODIGO_HISTORICO_BANCARIO = ?1 AND TRANSFERENCIA = 1",
                        {args.value(3)})
                .empty())
            refuse(20004, QStringLiteral("Histórico bancário ") + args.value(3).toString()
                              + QStringLiteral(" não é um histórico de transferência."));
        const QString debito = transferSpecies(context, args.value(7), "ESPECIE_TRANSFERENCIA_DEBITO");
        const QString credito = transferSpecies(context, args.value(8), "ESPECIE_TRANSFERENCIA_CREDITO");

        QVariant taxaOrigem = 1.0;
        if (!indiceOrigem.isNull()) {
            const auto rows = context.run("SELECT VALOR FROM \"ZELVA_FIN.MOVIMENTO_INDICE\""
                                          " WHERE CODIGO_INDICE = ?1 AND DATA = ?2",
                                          {indiceOrigem, data});
            if (!rows.empty() && !rows.front().front().isNull())
                taxaOrigem = rows.front().front();
        }
        const double cotacao = args.value(9).toDouble() > 0 ? args.value(9).toDouble() : 1.0;

        const char* insert = "INSERT INTO \"ZELVA_FIN.MOVIMENTO_BANCARIO\""
                             " (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO,"
                             "  CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, COMPLEMENTO, VALOR, TC_VALOR, ORIGEM, SITUACAO,"
                             "  TRANSFERENCIA, IMPRIME_RECIBO, ID_MOVIMENTO_CONTRAPARTIDA, USUARIO_CRIACAO)"
                             " VALUES (ora_nextval('ZELVA_FIN.SQ_MOVIMENTO_BANCARIO'), ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8,"
                             "         'B', 'L', 1, 0, ?9, ?10) RETURNING SEQUENCIAL_MOVIMENTO_BANCARIO";
        const QVariant documento = args.value(6);
        const QVariant complemento = args.value(5);
        const auto origem = context.run(insert, {args.value(10), data, args.value(3), debito, documento, complemento,
                                                 valor, taxaOrigem, QVariant(), context.state().user});
        context.run(insert, {args.value(11), data, args.value(3), credito, documento, complemento, valor, cotacao,
                             origem.front().front(), context.state().user});
        return QVariant();
    });
}

const PackageRegistrar registrar(addPkgMovimentoBancario);

}  // namespace
}  // namespace zelva::embedded
