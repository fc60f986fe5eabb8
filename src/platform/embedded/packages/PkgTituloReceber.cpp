#include <cmath>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/embedded/packages/Centavos.h"

namespace zelva::embedded {
namespace {

constexpr const char* kPackage = "ZELVA_FIN.PKG_TITULO_RECEBER";

struct Titulo {
    qint64 valor = 0;
    qint64 multa = 0;
    double moraDiaria = 0;
    QVariant vencimento;
    QVariant baixa;
    // The gross amount settled up to the end of the day asked.
    qint64 liquidado = 0;
    // What settlements of a cancelling type took off up to then.
    qint64 cancelado = 0;
};

// The title and what was settled and cancelled on it, in one statement, as
// a list reads these amounts for every row. The settled amount is that of
// its receipts by bank movement, by cheque and by invoice settlement, read
// in one pass: its sum is null only when the title has no receipt at all,
// and a title marked settled without any receipt row was settled whole.
std::optional<Titulo> titulo(RoutineContext& context, qint64 key, double ate)
{
    // A literal, so that no call converts the text again.
    const auto rows = context.select(
        QStringLiteral("SELECT T.VALOR, T.MULTA, T.MORA_DIARIA, T.DATA_VENCIMENTO, T.DATA_BAIXA,"
                       "       (SELECT SUM(CASE WHEN DATA < :ATE THEN NVL(VALOR_BRUTO, 0) ELSE 0 END)"
                       "          FROM (SELECT DATA, VALOR_BRUTO FROM ZELVA_FIN.RECEBIMENTO_TITULO"
                       "                 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"
                       "                UNION ALL"
                       "                SELECT DATA, VALOR_BRUTO FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE"
                       "                 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"
                       "                UNION ALL"
                       "                SELECT DATA, VALOR_BRUTO FROM ZELVA_FIN.RECEBIMENTO_FATURA"
                       "                 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO)),"
                       "       (SELECT NVL(SUM(F.VALOR_BRUTO), 0) FROM ZELVA_FIN.RECEBIMENTO_FATURA F"
                       "          JOIN ZELVA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"
                       "         WHERE F.SEQUENCIAL_TITULO_RECEBER = :TITULO AND B.TIPO = 'N' AND F.DATA < :ATE)"
                       "  FROM ZELVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
        {{"TITULO", key}, {"ATE", ate + 1.0}});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& r = rows.front();
    Titulo t{centavos(r[0]), centavos(r[1]), r[2].toDouble(), r[3], r[4]};
    const bool baixadoAte = !r[4].isNull() && r[4].toDouble() < ate + 1.0;
    t.liquidado = r[5].isNull() ? (baixadoAte ? t.valor : 0) : centavos(r[5]);
    t.cancelado = centavos(r[6]);
    return t;
}

qint64 aberto(const Titulo& t) { return std::max<qint64>(0, t.valor - t.liquidado); }

qint64 diasAtraso(const Titulo& t, double hoje)
{
    if (t.vencimento.isNull())
        return 0;
    return std::max<qint64>(0, qint64(hoje - std::floor(t.vencimento.toDouble())));
}

// The fine and the interest of an open title once it is late: the fine
// once, the daily interest for every day past its due date.
qint64 multa(const Titulo& t, double hoje) { return diasAtraso(t, hoje) > 0 ? t.multa : 0; }
qint64 mora(const Titulo& t, double hoje) { return std::llround(t.moraDiaria * 100.0 * double(diasAtraso(t, hoje))); }

using Valor = qint64 (*)(const Titulo&, double);

void addValor(PackageRegistry& registry, const char* nome, Valor valor)
{
    const QString name = QString::fromLatin1(kPackage) + QLatin1Char('.') + QString::fromLatin1(nome);
    registry.add(name, true, [name, valor](RoutineContext& context, const QVariantList& args) {
        const double hoje = dia(context, args, 1);
        const std::optional<Titulo> t = titulo(context, argInteger(args, 0, name), hoje);
        if (!t)
            return QVariant();
        return QVariant(reais(valor(*t, hoje)));
    });
}

const QString kGeraNossoNumero = QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO");

[[noreturn]] void falhaNossoNumero(const QString& texto)
{
    throw EDatabaseError(QStringLiteral("ORA-20101: ") + kGeraNossoNumero + QStringLiteral(": ") + texto);
}

// ZELVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(p_sequencial_titulo_receber):
// a title without a nosso número (NUMERO_TITULO_BANCO empty or ".") takes the next
// number of its bank's counter and the counter moves on; a numbered title
// keeps its number, so a boleto made again shows the same one. The counter
// is that of the bank and account that issue the boleto (the correspondent
// ones when the title has a correspondent bank, else the title's bank and
// its account or the bank's default account), by the bank's numbering
// mode (TIPO_NUMERACAO_BOLETO, 'B' when null): 'B' the bank's NUMERO_BOLETO,
// 'C' the account's. The next number is the last one used plus one, and
// not below the start of the account's range (NOSSO_NUMERO_INI).
void addGeraNossoNumero(PackageRegistry& registry)
{
    registry.add(kGeraNossoNumero, false, [](RoutineContext& context, const QVariantList& args) {
        const qint64 titulo = argInteger(args, 0, kGeraNossoNumero);
        const auto linhas = context.select(
            "SELECT T.NUMERO_TITULO_BANCO, NVL(T.BANCO_CORRESPONDENTE, T.CODIGO_BANCO),"
            "       CASE WHEN T.BANCO_CORRESPONDENTE IS NOT NULL THEN T.SEQ_CONTA_CORRESPONDENTE"
            "            ELSE NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) END"
            "  FROM ZELVA_FIN.TITULO_RECEBER T"
            "  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
            " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO",
            {{"TITULO", titulo}});
        if (linhas.empty())
            falhaNossoNumero(QStringLiteral("título %1 não encontrado").arg(titulo));
        const QVariantList& t = linhas.front();
        // "." is how a title is saved before it has a number of its own.
        const QString atualTitulo = t[0].toString().trimmed();
        if (!atualTitulo.isEmpty() && atualTitulo != QLatin1String("."))
            return QVariant();
        if (t[1].isNull())
            falhaNossoNumero(QStringLiteral("o título %1 não tem banco").arg(titulo));
        const auto bancos = context.select("SELECT NVL(TIPO_NUMERACAO_BOLETO, 'B'), NUMERO_BOLETO"
                                           "  FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :BANCO",
                                           {{"BANCO", t[1]}});
        if (bancos.empty())
            falhaNossoNumero(QStringLiteral("banco %1 não cadastrado").arg(t[1].toString()));
        const QString modo = bancos.front()[0].toString();
        const auto contas = context.select("SELECT NUMERO_BOLETO, NOSSO_NUMERO_INI FROM ZELVA_FIN.CONTA_CORRENTE"
                                           " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA",
                                           {{"CONTA", t[2]}});
        const QVariant inicio = contas.empty() ? QVariant() : contas.front()[1];
        QVariant atual;
        if (modo == QLatin1String("B"))
            atual = bancos.front()[1];
        else if (modo == QLatin1String("C") && !contas.empty())
            atual = contas.front()[0];
        else if (modo == QLatin1String("C"))
            falhaNossoNumero(QStringLiteral("o título %1 não tem conta corrente que numere os seus boletos").arg(titulo));
        else
            falhaNossoNumero(QStringLiteral("o banco %1 não numera boletos (modo \"%2\")").arg(t[1].toString(), modo));
        const qint64 proximo = std::max(atual.toLongLong() + 1, inicio.isNull() ? 1 : inicio.toLongLong());
        if (modo == QLatin1String("B"))
            context.execute("UPDATE ZELVA_FIN.BANCO SET NUMERO_BOLETO = :PROXIMO WHERE CODIGO_BANCO = :BANCO",
                            {{"PROXIMO", proximo}, {"BANCO", t[1]}});
        else
            context.execute("UPDATE ZELVA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :PROXIMO"
                            " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA",
                            {{"PROXIMO", proximo}, {"CONTA", t[2]}});
        context.execute("UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :NUMERO"
                        " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
                        {{"NUMERO", QString::number(proximo)}, {"TITULO", titulo}});
        return QVariant();
    });
}

// POSSUI_RETIRADA_BANCO(titulo): 1 when the title was given the instruction
// that withdraws it from the bank (CODIGO_INSTRUCAO_CANCELAMENTO of its
// company's sales parameters), else 0.
void addRetiradaBanco(PackageRegistry& registry)
{
    const QString nome = QString::fromLatin1(kPackage) + QStringLiteral(".POSSUI_RETIRADA_BANCO");
    registry.add(nome, true, [nome](RoutineContext& context, const QVariantList& args) {
        const QVariant retiradas = context.value("SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO I"
                                                 "  JOIN ZELVA_FIN.TITULO_RECEBER T"
                                                 "    ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER"
                                                 "  JOIN ZELVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
                                                 " WHERE I.SEQUENCIAL_TITULO_RECEBER = :TITULO"
                                                 "   AND I.CODIGO_INSTRUCAO = P.CODIGO_INSTRUCAO_CANCELAMENTO",
                                                 {{"TITULO", argInteger(args, 0, nome)}});
        return QVariant(qint64(retiradas.toLongLong() > 0 ? 1 : 0));
    });
}

// GERA_TITULO_COMPLEMENTAR(titulo, numero, conta_contabil, especie_cobranca,
// banco, conta_corrente, vencimento, origem_processo, tipo_valor): converts
// the title into a new one that charges its updated ('VT') or open ('VA')
// amount on the accounts, kind of charge and due date given. The source is
// settled by the conversion (a settlement row of origin 'CNV' for what was
// open), so nothing stays open on it; the conversion's items name the
// source as origin and the new title as destination, both of origin 'B'.
// EXCLUI_TITULO_COMPLEMENTAR(titulo) undoes the title's conversion whole.
void addTituloComplementar(PackageRegistry& registry)
{
    const QString gera = QString::fromLatin1(kPackage) + QStringLiteral(".GERA_TITULO_COMPLEMENTAR");
    registry.add(gera, false, [gera](RoutineContext& context, const QVariantList& args) {
        const qint64 origem = argInteger(args, 0, gera);
        const double hoje = std::floor(context.state().clock());
        const std::optional<Titulo> t = titulo(context, origem, hoje);
        if (!t)
            throw EDatabaseError(QStringLiteral("ORA-20102: %1: título %2 não encontrado").arg(gera).arg(origem));
        if (!context.select("SELECT 1 FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = :ORIGEM"
                            "   AND ORIGEM = 'B'",
                            {{"ORIGEM", origem}})
                 .empty())
            throw EDatabaseError(QStringLiteral("ORA-20103: %1: o título %2 já foi convertido").arg(gera).arg(origem));
        const qint64 emAberto = aberto(*t);
        const qint64 valor = argText(args, 8) == QLatin1String("VT") && emAberto > 0
                                 ? emAberto + multa(*t, hoje) + mora(*t, hoje) : emAberto;
        if (valor <= 0)
            throw EDatabaseError(QStringLiteral("ORA-20104: %1: o título %2 não tem valor a cobrar").arg(gera).arg(origem));
        const QVariant novo = context.value("SELECT ZELVA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
        const QVariant conversao = context.value("SELECT ZELVA_FIN.SQ_CONVERSAO_TITULO_RECEBER.NEXTVAL FROM DUAL");
        context.execute("INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                        "  CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE,"
                        "  CODIGO_CLIENTE_EMITENTE, CODIGO_CEDENTE, CODIGO_REPRESENTANTE, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"
                        "  DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, ORIGEM, MANUAL,"
                        "  SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
                        "  USUARIO_CRIACAO, DATA_CRIACAO, OBSERVACAO)"
                        " SELECT :NOVO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, :NUMERO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE,"
                        "  CODIGO_CLIENTE_EMITENTE, CODIGO_CEDENTE, CODIGO_REPRESENTANTE, NVL(:EMPENHO, CODIGO_EMPENHO),"
                        "  CODIGO_OBJETO_CUSTO, :HOJE, :VENCIMENTO, :VENCIMENTO, :VALOR, MULTA, MORA_DIARIA, 'V', 0, 'A',"
                        "  CODIGO_INDICE, :BANCO, :CONTA, :ESPECIE, USER, SYSDATE, OBSERVACAO"
                        "  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM",
                        {{"ORIGEM", origem},
                         {"NOVO", novo},
                         {"NUMERO", argText(args, 1)},
                         {"EMPENHO", args.value(2)},
                         {"ESPECIE", args.value(3)},
                         {"BANCO", args.value(4)},
                         {"CONTA", args.value(5)},
                         {"VENCIMENTO", args.value(6)},
                         {"HOJE", hoje},
                         {"VALOR", reais(valor)}});
        context.execute("INSERT INTO ZELVA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA,"
                        "  DATA_CONVERSAO, USUARIO, ORIGEM_PROCESSO, VALOR)"
                        " SELECT :CONVERSAO, CODIGO_EMPRESA, SYSDATE, USER, :PROCESSO, :VALOR FROM ZELVA_FIN.TITULO_RECEBER"
                        "  WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM",
                        {{"CONVERSAO", conversao}, {"PROCESSO", argText(args, 7)}, {"VALOR", reais(valor)}, {"ORIGEM", origem}});
        for (const auto& [de, para] : {std::pair<QVariant, QVariant>{origem, QVariant()},
                                       std::pair<QVariant, QVariant>{QVariant(), novo}})
            context.execute("INSERT INTO ZELVA_FIN.ITEM_CONVERSAO_RECEBER (ID_ITEM_CONVERSAO_RECEBER,"
                            "  SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, ORIGEM, VALOR)"
                            " VALUES (ZELVA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :CONVERSAO, :DE, :PARA, 'B', :VALOR)",
                            {{"CONVERSAO", conversao}, {"DE", de}, {"PARA", para}, {"VALOR", reais(valor)}});
        if (emAberto > 0)
            context.execute("INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
                            "  DATA, VALOR_BRUTO, VALOR_LIQUIDO, ORIGEM_LANCAMENTO, FATURA, USUARIO)"
                            " VALUES ((SELECT NVL(MAX(ID_RECEBIMENTO_FATURA), 0) + 1 FROM ZELVA_FIN.RECEBIMENTO_FATURA),"
                            "         :ORIGEM, :HOJE, :VALOR, :VALOR, 'CNV', :FATURA, USER)",
                            {{"ORIGEM", origem},
                             {"HOJE", hoje},
                             {"VALOR", reais(emAberto)},
                             {"FATURA", QString::number(conversao.toLongLong())}});
        context.execute("UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = :HOJE WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM",
                        {{"ORIGEM", origem}, {"HOJE", hoje}});
        return QVariant();
    });

    const QString exclui = QString::fromLatin1(kPackage) + QStringLiteral(".EXCLUI_TITULO_COMPLEMENTAR");
    registry.add(exclui, false, [exclui](RoutineContext& context, const QVariantList& args) {
        const qint64 origem = argInteger(args, 0, exclui);
        const auto conversoes = context.select("SELECT SEQUENCIAL_CONVERSAO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER"
                                               " WHERE SEQUENCIAL_TITULO_ORIGEM = :ORIGEM AND ORIGEM = 'B'",
                                               {{"ORIGEM", origem}});
        for (const QVariantList& c : conversoes) {
            const QVariant conversao = c.front();
            context.execute("DELETE FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN"
                            " (SELECT SEQUENCIAL_TITULO_DESTINO FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER"
                            "   WHERE SEQUENCIAL_CONVERSAO = :CONVERSAO)",
                            {{"CONVERSAO", conversao}});
            context.execute("DELETE FROM ZELVA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :CONVERSAO",
                            {{"CONVERSAO", conversao}});
            context.execute("DELETE FROM ZELVA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :CONVERSAO",
                            {{"CONVERSAO", conversao}});
            context.execute("DELETE FROM ZELVA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM"
                            "   AND ORIGEM_LANCAMENTO = 'CNV' AND FATURA = :FATURA",
                            {{"ORIGEM", origem}, {"FATURA", QString::number(conversao.toLongLong())}});
        }
        if (!conversoes.empty())
            context.execute("UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM",
                            {{"ORIGEM", origem}});
        return QVariant();
    });
}

// ZELVA_FIN.PKG_TITULO_RECEBER: the amounts of a receivable title on a day
// (the second argument; today when it is missing or null).
// VALOR_LIQUIDADO is the gross amount received; VALOR_ABERTO the value less
// it, never below 0; VALOR_ATUALIZADO the open amount with, once the title
// is late, its fine and its daily interest for each day (0 when nothing is
// open); VALOR_MULTA and VALOR_MORA those two parts alone; VALOR_CANCELADO
// what settlements of a cancelling type (TIPO 'N') took off.
// FORMATANUMEROTITULORECEBER(empresa, numero, parcela, separador, formato)
// writes an installment's number: the title's number, the separator (the
// company's SEPARADOR_SUFIXO_PARCELA when none is given) and the
// installment, zero-filled to the format's length ("00": 01, 02, ...); a
// title without a number is the installment alone.
// CODIGO_TRANSACAO(titulo, tipo) is the transaction of the title's latest
// settlement by cheque, for the settlement types of kind 'C'.
void addPkgTituloReceber(PackageRegistry& registry)
{
    addValor(registry, "VALOR_LIQUIDADO", [](const Titulo& t, double) { return t.liquidado; });
    addValor(registry, "VALOR_ABERTO", [](const Titulo& t, double) { return aberto(t); });
    addValor(registry, "VALOR_ATUALIZADO", [](const Titulo& t, double hoje) {
        const qint64 emAberto = aberto(t);
        return emAberto == 0 ? 0 : emAberto + multa(t, hoje) + mora(t, hoje);
    });
    addValor(registry, "VALOR_MULTA", [](const Titulo& t, double hoje) { return aberto(t) == 0 ? 0 : multa(t, hoje); });
    addValor(registry, "VALOR_MORA", [](const Titulo& t, double hoje) { return aberto(t) == 0 ? 0 : mora(t, hoje); });
    addValor(registry, "VALOR_CANCELADO", [](const Titulo& t, double) { return t.cancelado; });
    // Everything received on the title so far, by every kind of receipt: a
    // document whose title took money cannot simply be cancelled.
    addValor(registry, "VALOR_RECEBIDO_TODOS", [](const Titulo& t, double) { return t.liquidado; });

    const QString formata = QString::fromLatin1(kPackage) + QStringLiteral(".FORMATANUMEROTITULORECEBER");
    registry.add(formata, true, [formata](RoutineContext& context, const QVariantList& args) {
        const QString numero = argText(args, 1).trimmed();
        const qint64 parcela = argInteger(args, 2, formata);
        QString separador = argText(args, 3);
        QString formato = argText(args, 4);
        if (separador.isEmpty() || formato.isEmpty()) {
            const auto rows = context.select("SELECT SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA"
                                             "  FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                                             {{"EMPRESA", args.value(0)}});
            if (!rows.empty()) {
                if (separador.isEmpty())
                    separador = rows.front()[0].toString();
                if (formato.isEmpty())
                    formato = rows.front()[1].toString();
            }
        }
        const QString sufixo = QString::number(parcela).rightJustified(int(formato.trimmed().size()), QLatin1Char('0'));
        return QVariant(numero.isEmpty() ? sufixo : numero + separador + sufixo);
    });

    const QString transacao = QString::fromLatin1(kPackage) + QStringLiteral(".CODIGO_TRANSACAO");
    registry.add(transacao, true, [transacao](RoutineContext& context, const QVariantList& args) {
        if (argText(args, 1) != QLatin1String("C"))
            return QVariant();
        return context.value("SELECT MAX(L.ID_TRANSACAO) FROM ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE R"
                             "  JOIN ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE L"
                             "    ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE"
                             " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO",
                             {{"TITULO", argInteger(args, 0, transacao)}});
    });

    addGeraNossoNumero(registry);
    addRetiradaBanco(registry);
    addTituloComplementar(registry);
    // Every list of titles reads its amounts, a reader's too; what numbers a
    // boleto or converts a title then writes only what its caller may.
    registry.runsWithCallerRights(QString::fromLatin1(kPackage));
}

const PackageRegistrar registrar(addPkgTituloReceber);

}  // namespace
}  // namespace zelva::embedded
