#include "boletos/engine/DemonstracaoBoleto.h"

#include "boletos/engine/zbTitulo.h"

namespace zelva::boletos {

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
