/*
 * Compares an account's next nosso-número with the end of its range and words the warning. The
 * public check reads one row, copies it into a plain structure, has the pure rule judge it and
 * shows the message that comes back, if there is one. Answer and message are separate: the last
 * number of the range brings a warning while the answer is still false.
 */
#include "boletos/checks/FaixaNossoNumero.h"

#include <exception>

#include "boletos/checks/U_MensagemNossoNumero.h"
#include "platform/database/Query.h"

namespace zelva::boletos {
namespace {

QString mensagem(const FaixaNossoNumero& f, const QString& inicio, const QString& situacao, double proximo)
{
    const QString faixa = f.modo == QLatin1String("B")
                              ? situacao
                              : QStringLiteral("da conta corrente ") + f.nomeConta + u' ' + situacao;
    // Twenty significant digits keep a long number out of exponent form; the default of six would
    // print 1234567 as 1.23457e+06. The limit is printed from the database's own text.
    return inicio + faixa + u'\r' + QStringLiteral("Nosso-Número: ") + u'\r' + QStringLiteral(" Atual  -> ")
           + QString::number(proximo, 'g', 20) + u'\r' + QStringLiteral(" Limite -> ") + f.fimTexto + u'\r' + u'\r'
           + QStringLiteral("Entre em contato com o Banco ") + f.nomeBanco + QStringLiteral(", para obter uma nova faixa.");
}

}  // namespace

AvisoFaixa AvaliaFaixaNossoNumero(const FaixaNossoNumero& f)
{
    AvisoFaixa aviso;
    if (!f.fim)
        return aviso;
    const double proximo = f.atual + 1;
    // With an end of 1000 and 999 used, the next number is 1000: the message says the range is
    // over, but esgotada stays false because 1000 is still inside it. With 1000 used, the next is
    // 1001 and esgotada is true. flagMensagem plays no part here.
    if (*f.fim <= proximo) {
        aviso.esgotada = *f.fim < proximo;
        aviso.mensagem = mensagem(f, QStringLiteral("A faixa de nosso-número "), QStringLiteral("acabou!"), proximo);
    } else if (*f.fim <= f.atual + f.quantidadeResta && f.flagMensagem == 1) {
        // With an end of 1000 and a margin of 5, this starts at 995 used, not at 994. A margin of
        // 1 or less never gets here, as the branch above takes it first.
        aviso.mensagem = mensagem(f, QStringLiteral("A faixa de nosso-número atual "),
                                  QStringLiteral("está acabando!!"), proximo);
    }
    return aviso;
}

bool VerificaFaixaNossoNumero(const QVariant& banco, const QVariant& sequencialConta)
{
    bool esgotada = false;
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT /*PRG# 4405*/ NVL(B.TIPO_NUMERACAO_BOLETO, 'B') MODO,"));
        // The counter is the bank's in mode "B" and the account's in "C", but the range comes from
        // the account in both. A bank with a null mode counts as "B".
        q.SQL.Add(QStringLiteral("       NVL(DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.NUMERO_BOLETO,"));
        q.SQL.Add(QStringLiteral("                  'C', C.NUMERO_BOLETO), 0) ATUAL,"));
        q.SQL.Add(QStringLiteral(
            "       B.NOME NOME_BANCO, C.NUMERO_CONTA || '-' || C.DIGITO_CONTA || ' (' || C.NOME || ')' NOME_CONTA,"));
        q.SQL.Add(QStringLiteral("       C.NOSSO_NUMERO_INI, C.NOSSO_NUMERO_FIM, C.FLAG_MENSAGEM, C.QUANTIDADE_RESTA_MSG"));
        q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.BANCO B, ZELVA_FIN.AGENCIA A, ZELVA_FIN.CONTA_CORRENTE C"));
        q.SQL.Add(QStringLiteral(" WHERE A.CODIGO_BANCO = B.CODIGO_BANCO"));
        q.SQL.Add(QStringLiteral("   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"));
        q.SQL.Add(QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"));
        q.SQL.Add(QStringLiteral("   AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(sequencialConta);
        q.Open();
        if (q.IsEmpty())
            return false;
        FaixaNossoNumero f;
        f.modo = q.FieldByName(QStringLiteral("MODO")).AsString();
        f.atual = f.modo == QLatin1String("B") || f.modo == QLatin1String("C")
                      ? q.FieldByName(QStringLiteral("ATUAL")).AsFloat()
                      : 0;
        f.nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
        f.nomeConta = q.FieldByName(QStringLiteral("NOME_CONTA")).AsString();
        const TField& fim = q.FieldByName(QStringLiteral("NOSSO_NUMERO_FIM"));
        if (!fim.IsNull()) {
            f.fim = fim.AsFloat();
            f.fimTexto = fim.AsString();
        }
        f.flagMensagem = q.FieldByName(QStringLiteral("FLAG_MENSAGEM")).AsInteger();
        f.quantidadeResta = q.FieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG")).AsFloat();
        const AvisoFaixa aviso = AvaliaFaixaNossoNumero(f);
        // Set before the window opens, so a failure while showing it does not lose the answer; an
        // earlier failure leaves false.
        esgotada = aviso.esgotada;
        if (!aviso.mensagem.isEmpty())
            MostraMensagemNossoNumero(aviso.mensagem, sequencialConta);
    } catch (const std::exception&) {
        // The range check never stops the boleto it guards.
    }
    return esgotada;
}

}  // namespace zelva::boletos
