/*
 * Holds the steps that bank file writers and readers have in common. For a remittance it starts a
 * title's record and gives the two-digit person code; for a CNAB 400 return it checks the header,
 * then reads the detail fields that do not depend on the bank. The header must be read first,
 * since that is where a wrong file is refused.
 */
#include "boletos/engine/files/CamposArquivo.h"

#include "boletos/engine/files/LeiautesCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos::arquivos {

// The record is labelled with both of the title's numbers.
layout::Record registroDoTitulo(const layout::RecordKind& kind, const TzbTitulo& t)
{
    return layout::Record(kind, QStringLiteral("Título (Nosso número: %1 / Seu número: %2)").arg(t.NossoNumero, t.SeuNumero));
}

TDateTime DataRetorno400(const layout::RecordLine& l, std::string_view campo)
{
    // Two-digit years turn at 70: 70 gives 1970 and 69 gives 2069. A date without a value becomes
    // 0.
    return l.date(campo, [](int aa) { return aa > 69 ? 1900 + aa : 2000 + aa; }).value_or(0);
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

// The caller passes the codes because their width varies by layout: "1" and "2", or "01" and "02".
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
    const layout::RecordLine header(leiaute::headerRetorno400(), retorno[0], 1);
    // Tested before the bank, so another kind of file gets the caller's message.
    if (!header.text().startsWith(QLatin1String("02RETORNO01COBRANCA")))
        throw Exception(naoRetorno);
    if (header.raw("Código do banco") != codigo)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo, nomeBanco));
    cobranca.DataArquivo = DataRetorno400(header, "Data do arquivo");
    return header.text("Nome da empresa");
}

// Assigns each of its fields unconditionally, so a reused titulo keeps no old value in them; the
// remaining fields are the caller's to fill.
void LerCamposComunsRetorno400(const layout::RecordLine& l, TzbTitulo& titulo)
{
    titulo.Cedente.TipoInscricao =
        LerTipoInscricao(l.raw("Tipo de inscrição da empresa"), QStringLiteral("01"), QStringLiteral("02"));
    titulo.Cedente.NumeroCPFCGC = l.raw("CPF/CNPJ da empresa");
    titulo.Cedente.ContaBancaria.CodigoAgencia = l.raw("Agência");
    titulo.SeuNumero = l.raw("Seu número");
    titulo.ValorDocumento = l.amount("Valor do título");
    titulo.ValorDespesaCobranca = l.amount("Tarifa de cobrança");
    titulo.ValorIOF = l.amount("Valor do IOF");
    titulo.ValorAbatimento = l.amount("Valor do abatimento");
    titulo.ValorDesconto = l.amount("Valor do desconto");
    titulo.ValorMoraJuros = l.amount("Valor de juros de mora");
    titulo.ValorOutrosCreditos = l.amount("Outros créditos");
    titulo.Sacado.Nome = l.raw("Nome do pagador");
}

}  // namespace zelva::boletos::arquivos
