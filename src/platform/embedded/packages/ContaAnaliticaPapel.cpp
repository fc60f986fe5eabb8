/*
 * Registers two S/N checks and one account-creating routine for the role a ContaAnaliticaPapel
 * describes, splicing its table and column names into the SQL text and passing values as bind
 * parameters. Both checks end in the same per-company test, and the second first looks at the
 * role's own record. The creating routine reads the parent account and the holder, numbers the
 * child, inserts it and then points the role's tables at its key. That order matters, since each
 * later write uses the key drawn for the new account. No COMMIT or ROLLBACK is issued here.
 */
#include "platform/embedded/packages/ContaAnaliticaPapel.h"

#include "platform/core/Errors.h"

namespace zelva::embedded {
namespace {

QVariant sim(bool existe) { return QVariant(existe ? QStringLiteral("S") : QStringLiteral("N")); }

// Names are read as Latin-1, so they must be plain identifiers; accented letters in UTF-8 would
// come out garbled.
QString nome(const char* texto) { return QString::fromLatin1(texto); }

// A parameter row whose account is still null does not count as having one. A null company or code
// matches nothing, so the answer is then false.
bool existeContaDaEmpresa(RoutineContext& context, const ContaAnaliticaPapel& p, const QVariant& empresa,
                          const QVariant& codigo)
{
    return context
               .value(QStringLiteral("SELECT COUNT(*) FROM ") + nome(p.parametros)
                          + QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA AND ") + nome(p.codigo)
                          + QStringLiteral(" = :CODIGO AND CODIGO_CONTA_CONTABIL IS NOT NULL"),
                      {{"EMPRESA", empresa}, {"CODIGO", codigo}})
               .toLongLong()
           > 0;
}

}  // namespace

// The lambdas copy the descriptor, but the copy still holds bare char pointers. The texts must
// therefore outlive the registry, as string literals do.
void addContaAnaliticaPapel(PackageRegistry& registry, const ContaAnaliticaPapel& p)
{
    const QString pacote = nome(p.pacote) + u'.';
    registry.add(pacote + nome(p.existeConta), true, [p](RoutineContext& context, const QVariantList& args) {
        return sim(existeContaDaEmpresa(context, p, args.value(0), args.value(1)));
    });
    registry.add(pacote + QStringLiteral("EXISTE_CONTA_VINCULADA"), true,
                 [p](RoutineContext& context, const QVariantList& args) {
                     // This test has no company filter: an account on the role's record counts for
                     // whichever company is asked about.
                     const bool geral =
                         context
                             .value(QStringLiteral("SELECT COUNT(*) FROM ") + nome(p.registro)
                                        + QStringLiteral(" WHERE ") + nome(p.codigo)
                                        + QStringLiteral(" = :CODIGO AND CODIGO_CONTA_CONTABIL IS NOT NULL"),
                                    {{"CODIGO", args.value(1)}})
                             .toLongLong()
                         > 0;
                     // The per-company query runs only when the record itself has no account.
                     return sim(geral || existeContaDaEmpresa(context, p, args.value(0), args.value(1)));
                 });
    registry.add(pacote + nome(p.insereAnalitica), false, [p](RoutineContext& context, const QVariantList& args) {
        const QString rotina = nome(p.insereAnalitica);
        const qint64 empresa = argInteger(args, 0, rotina);
        const qint64 codigo = argInteger(args, 1, rotina);
        // The company's own account first, else another company's.
        const auto sintetica = context.select(
            "SELECT * FROM (SELECT CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
            "                      NVL(CLASSIFICACAO, CONTA) CLASSIFICACAO_PAI, TIPO_CLASSIFICACAO"
            "                 FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND NVL(ATIVA, 1) = 1"
            "                ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, CODIGO_CONTA_CONTABIL)"
            " WHERE ROWNUM = 1",
            {{"CONTA", QString::number(argInteger(args, 2, rotina))}, {"EMPRESA", empresa}});
        // The ordering sits in the inner query because ROWNUM = 1 must cut after the sort;
        // otherwise another company's account could come before the company's own. A null ATIVA
        // counts as active. Both this throw and the next come before the first INSERT, so neither
        // leaves anything written.
        if (sintetica.empty())
            throw EDatabaseError(QStringLiteral("ORA-20001: Conta sintética ") + argText(args, 2)
                                 + QStringLiteral(" não encontrada."));
        // Columns are 0 key, 1 company, 2 number, 3 classification or else number, 4 type. Column
        // 1 may differ from `empresa` when the parent belongs to another company; the child is
        // then counted and created in the parent's company.
        const QVariantList& pai = sintetica.front();
        // The LEFT JOIN keeps a record that has no entity, and NVL then names the account after
        // the code itself.
        const auto titular = context.select(QStringLiteral("SELECT NVL(E.NOME, R.") + nome(p.codigo)
                                                + QStringLiteral(") FROM ") + nome(p.registro)
                                                + QStringLiteral(" R LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
                                                                 "R.ID_ENTIDADE WHERE R.")
                                                + nome(p.codigo) + QStringLiteral(" = :CODIGO"),
                                            {{"CODIGO", codigo}});
        // Empty can only mean that no record has this code, since a missing entity does not drop
        // the row.
        if (titular.empty())
            throw EDatabaseError(QStringLiteral("ORA-20002: ") + nome(p.codigo) + u' ' + QString::number(codigo)
                                 + QStringLiteral(" não encontrado."));
        // The children of the synthetic account are numbered after it:
        // its classification, a dot, the next of two digits.
        const qint64 irmas = context
                                 .value(
                                     "SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = :EMPRESA"
                                     "   AND SUBSTR(NVL(CLASSIFICACAO, CONTA), 1, LENGTH(:PAI) + 1) = :PAI || '.'",
                                     {{"EMPRESA", pai.at(1)}, {"PAI", pai.at(3)}})
                                 .toLongLong();
        const QString ordem = QString::number(irmas + 1).rightJustified(2, u'0');
        const QVariant conta = context.value("SELECT ZELVA_FIS.SQ_CONTA_CONTABIL.NEXTVAL FROM DUAL");
        // The number is extended without a dot and the classification with one: a parent with
        // number 1102, classification 1.1.2 and order "05" gives 110205 and 1.1.2.05. The type is
        // inherited from the parent.
        context.execute(
            "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
            " DESCRICAO, POSSUI_CENTRO_CUSTO, CLASSIFICACAO, ATIVA, TIPO_CLASSIFICACAO)"
            " VALUES (:CODIGO, :EMPRESA, :CONTA, UPPER(:NOME), 0, :CLASSIFICACAO, 1, :TIPO)",
            {{"CODIGO", conta},
             {"EMPRESA", pai.at(1)},
             {"CONTA", pai.at(2).toString() + ordem},
             {"NOME", titular.front().front()},
             {"CLASSIFICACAO", pai.at(3).toString() + u'.' + ordem},
             {"TIPO", pai.at(4)}});
        context.execute(QStringLiteral("INSERT INTO ") + nome(p.contasDoPapel)
                            + QStringLiteral(" (CODIGO_CONTA_CONTABIL) VALUES (:CODIGO)"),
                        {{"CODIGO", conta}});
        // Replaces whatever account the record had, so after several calls it holds the latest
        // one.
        context.execute(QStringLiteral("UPDATE ") + nome(p.registro)
                            + QStringLiteral(" SET CODIGO_CONTA_CONTABIL = :CONTA WHERE ") + nome(p.codigo)
                            + QStringLiteral(" = :CODIGO"),
                        {{"CONTA", conta}, {"CODIGO", codigo}});
        // An UPDATE that touches no row means the company has no parameter row for this code yet,
        // so one is inserted with a key from the sequence. An existing row keeps its key and only
        // changes account. The company here is the one passed in, not the parent account's.
        if (context.execute(
                QStringLiteral("UPDATE ") + nome(p.parametros)
                    + QStringLiteral(" SET CODIGO_CONTA_CONTABIL = :CONTA WHERE CODIGO_EMPRESA = :EMPRESA AND ")
                    + nome(p.codigo) + QStringLiteral(" = :CODIGO"),
                {{"CONTA", conta}, {"EMPRESA", empresa}, {"CODIGO", codigo}})
            == 0)
            context.execute(QStringLiteral("INSERT INTO ") + nome(p.parametros) + QStringLiteral(" (")
                                + nome(p.chaveParametro) + QStringLiteral(", CODIGO_EMPRESA, ") + nome(p.codigo)
                                + QStringLiteral(", CODIGO_CONTA_CONTABIL) VALUES (") + nome(p.sequencia)
                                + QStringLiteral(".NEXTVAL, :EMPRESA, :CODIGO, :CONTA)"),
                            {{"EMPRESA", empresa}, {"CODIGO", codigo}, {"CONTA", conta}});
        return QVariant();
    });
}

}  // namespace zelva::embedded
