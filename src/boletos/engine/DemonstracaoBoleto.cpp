#include "boletos/engine/DemonstracaoBoleto.h"

#include <QDate>

#include "boletos/engine/zbTitulo.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

TDateTime lerVencimento(const QString& texto)
{
    // Fixed format: the machine's locale must not change how a date reads.
    const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw EConvertError(QStringLiteral("Vencimento \"%1\" inválido: use dd/mm/aaaa, por exemplo 22/02/2025")
                                .arg(texto));
    return fromQDate(data);
}

Currency lerValor(const QString& texto)
{
    try {
        return Currency::fromString(texto.trimmed());
    } catch (const Exception&) {
        throw EConvertError(QStringLiteral("Valor \"%1\" inválido: use 1234,56 (sem separador de milhar)")
                                .arg(texto));
    }
}

}  // namespace

DadosDemonstracao LerDadosDemonstracao(const QStringList& campos)
{
    if (campos.size() < 4)
        throw Exception(QStringLiteral("Boleto: informe banco, vencimento, valor e nosso número"));
    const auto campo = [&campos](qsizetype i) { return i < campos.size() ? campos[i].trimmed() : QString(); };
    DadosDemonstracao d;
    d.banco = campo(0);
    d.vencimento = lerVencimento(campos[1]);
    d.valor = lerValor(campos[2]);
    d.nossoNumero = campo(3);
    d.agencia = campo(4);
    d.conta = campo(5);
    d.carteira = campo(6);
    d.convenio = campo(7);
    return d;
}

QStringList DemonstracaoBoleto(const DadosDemonstracao& dados)
{
    TzbTitulo titulo;
    TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(dados.banco);
    conta.CodigoAgencia = dados.agencia;
    conta.NumeroConta = dados.conta;
    titulo.Cedente.CodigoCedente = dados.codigoCedente.isEmpty() ? dados.conta : dados.codigoCedente;
    titulo.Cedente.CodigoConvenio = dados.convenio;
    titulo.DataVencimento = dados.vencimento;
    titulo.DataDocumento = dados.vencimento;
    titulo.ValorDocumento = dados.valor;
    titulo.NossoNumero = dados.nossoNumero;
    titulo.Carteira = dados.carteira;

    const TzbCobCodBar codigo = titulo.CodigoBarra();
    return {QStringLiteral("Banco: ") + conta.Banco.Codigo() + u'-' + conta.Banco.Digito() + u' ' + conta.Banco.Nome(),
            QStringLiteral("Nosso número: ") + titulo.NossoNumero + u'-' + titulo.CalcularDigitoNossoNumero(),
            QStringLiteral("Código de barras: ") + codigo.Codigo,
            QStringLiteral("Linha digitável: ") + codigo.LinhaDigitavel()};
}

}  // namespace zelva::boletos
