#include "boletos/engine/files/CamposArquivo.h"

#include <QDate>

#include "platform/core/Errors.h"

namespace zelva::boletos::arquivos {
namespace {

[[noreturn]] void falha(int numeroLinha, int de, int ate, const QString& nome, const QString& texto,
                        const QString& porque)
{
    throw EConvertError(QStringLiteral("Linha %1, %2 (posições %3-%4): \"%5\" %6")
                            .arg(numeroLinha)
                            .arg(nome)
                            .arg(de)
                            .arg(ate)
                            .arg(texto, porque));
}

TDateTime data(const QString& linha, int numeroLinha, int de, int ate, const QString& nome, bool anoCurto)
{
    const QString texto = Campo(linha, de, ate);
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QString(t.size(), u'0'))
        return 0;
    bool ok = t.size() == (anoCurto ? 6 : 8);
    for (const QChar c : t)
        ok = ok && c.unicode() >= u'0' && c.unicode() <= u'9';
    if (!ok)
        falha(numeroLinha, de, ate, nome, texto, QStringLiteral("não é uma data"));
    const int dia = t.left(2).toInt();
    const int mes = t.mid(2, 2).toInt();
    int ano = t.mid(4).toInt();
    if (anoCurto)
        ano += ano > 69 ? 1900 : 2000;
    if (!QDate::isValid(ano, mes, dia))
        falha(numeroLinha, de, ate, nome, texto, QStringLiteral("não é uma data válida"));
    return EncodeDate(ano, mes, dia);
}

}  // namespace

QString D6(TDateTime data)
{
    return data == 0 ? Zeros(6) : toQDate(data).toString(QStringLiteral("ddMMyy"));
}

QString D8(TDateTime data)
{
    return data == 0 ? Zeros(8) : toQDate(data).toString(QStringLiteral("ddMMyyyy"));
}

QString Hora6(TDateTime data)
{
    return toQDateTime(data).time().toString(QStringLiteral("HHmmss"));
}

std::int64_t Numero(const QString& linha, int numeroLinha, int de, int ate, const QString& nome)
{
    const QString texto = Campo(linha, de, ate);
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty() && t.size() <= 18;
    std::int64_t n = 0;
    for (const QChar c : t) {
        ok = ok && c.unicode() >= u'0' && c.unicode() <= u'9';
        if (ok)
            n = n * 10 + (c.unicode() - u'0');
    }
    if (!ok)
        falha(numeroLinha, de, ate, nome, texto, QStringLiteral("não é numérico"));
    return n;
}

Currency Valor(const QString& linha, int numeroLinha, int de, int ate, const QString& nome)
{
    const std::int64_t centavos = Numero(linha, numeroLinha, de, ate, nome);
    // Eighteen digits are more cents than an amount holds: refused, never wrapped.
    if (!Currency::fitsCents(centavos))
        falha(numeroLinha, de, ate, nome, Campo(linha, de, ate), QStringLiteral("é um valor grande demais"));
    return Currency::fromCents(centavos);
}

TDateTime Data6(const QString& linha, int numeroLinha, int de, int ate, const QString& nome)
{
    return data(linha, numeroLinha, de, ate, nome, true);
}

TDateTime Data8(const QString& linha, int numeroLinha, int de, int ate, const QString& nome)
{
    return data(linha, numeroLinha, de, ate, nome, false);
}

QString TipoInscricao2(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    case tiOutro: break;
    }
    return QStringLiteral("03");
}

TTipoInscricao LerTipoInscricao(const QString& codigo, const QString& fisica, const QString& juridica)
{
    if (codigo == fisica)
        return tiPessoaFisica;
    if (codigo == juridica)
        return tiPessoaJuridica;
    return tiOutro;
}

QString LerHeaderRetorno400(TzbCobranca& cobranca, const QStringList& retorno, const QString& codigo,
                            const QString& nomeBanco, const QString& naoRetorno)
{
    if (retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const QString& header = retorno[0];
    if (!header.startsWith(QLatin1String("02RETORNO01COBRANCA")))
        throw Exception(naoRetorno);
    if (Campo(header, 77, 79) != codigo)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo, nomeBanco));
    cobranca.DataArquivo = Data6(header, 1, 95, 100, QStringLiteral("Data do arquivo"));
    return Campo(header, 47, 76).trimmed();
}

void LerCamposComunsRetorno400(const QString& l, int n, TzbTitulo& titulo)
{
    titulo.Cedente.TipoInscricao = LerTipoInscricao(Campo(l, 2, 3), QStringLiteral("01"), QStringLiteral("02"));
    titulo.Cedente.NumeroCPFCGC = Campo(l, 4, 17);
    titulo.Cedente.ContaBancaria.CodigoAgencia = Campo(l, 18, 21);
    titulo.SeuNumero = Campo(l, 38, 62);
    titulo.ValorDocumento = Valor(l, n, 153, 165, QStringLiteral("Valor do título"));
    titulo.ValorDespesaCobranca = Valor(l, n, 176, 188, QStringLiteral("Tarifa de cobrança"));
    titulo.ValorIOF = Valor(l, n, 215, 227, QStringLiteral("Valor do IOF"));
    titulo.ValorAbatimento = Valor(l, n, 228, 240, QStringLiteral("Valor do abatimento"));
    titulo.ValorDesconto = Valor(l, n, 241, 253, QStringLiteral("Valor do desconto"));
    titulo.ValorMoraJuros = Valor(l, n, 267, 279, QStringLiteral("Valor de juros de mora"));
    titulo.ValorOutrosCreditos = Valor(l, n, 280, 292, QStringLiteral("Outros créditos"));
    titulo.Sacado.Nome = Campo(l, 325, 354);
}

}  // namespace zelva::boletos::arquivos
