/*
 * Turns a handful of typed values into a complete sample boleto and reports its bank, nosso
 * número, bar code and digitable line. LerDadosDemonstracao checks and converts the texts,
 * TituloDemonstracao fills a title with them plus fixed parties and instructions, and
 * DemonstracaoBoleto has that title compute its codes. Errors travel as exceptions, so a caller
 * gets either all four lines or none.
 */
#include "boletos/engine/DemonstracaoBoleto.h"

#include <QDate>

#include "boletos/engine/zbTitulo.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// Checks the calendar as well as the shape: 30/02/2025 fits the format but gives an invalid QDate
// and is refused. Spaces around the date are accepted.
TDateTime lerVencimento(const QString& texto)
{
    // Fixed format: the machine's locale must not change how a date reads.
    const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw EConvertError(QStringLiteral("Vencimento \"%1\" inválido: use dd/mm/aaaa, por exemplo 22/02/2025")
                                .arg(texto));
    return fromQDate(data);
}

// As a clerk writes it, "1.234,56" or "1234,56"; a point that may be a
// decimal one ("1.5") is refused rather than guessed.
Currency lerValor(const QString& texto)
{
    const std::optional<QString> numero = PlainNumberText(texto);
    if (!numero)
        throw EConvertError(QStringLiteral("Valor \"%1\" inválido: use 1.234,56 ou 1234,56").arg(texto));
    return Currency::fromString(*numero);
}

}  // namespace

// Requires four entries by count, then reads by position; the lambda turns a missing optional
// entry into an empty string, so a list of five sets the agency and leaves account, carteira and
// convenio empty. An empty bank or nosso número is not refused here. codigoCedente has no position
// in the list and stays empty, which later selects the account number.
DadosDemonstracao LerDadosDemonstracao(const QStringList& campos)
{
    if (campos.size() < 4)
        throw Exception(QStringLiteral("Boleto: informe banco, vencimento, valor e nosso número"));
    const auto campo = [&campos](qsizetype i) { return i < campos.size() ? campos[i].trimmed() : QString(); };
    DadosDemonstracao d;
    d.banco = campo(0);
    // Direct indexing relies on the size check above. The text goes in untrimmed, so an error
    // message quotes it just as typed.
    d.vencimento = lerVencimento(campos[1]);
    d.valor = lerValor(campos[2]);
    d.nossoNumero = campo(3);
    d.agencia = campo(4);
    d.conta = campo(5);
    d.carteira = campo(6);
    d.convenio = campo(7);
    return d;
}

// Values from dados and fixed sample data are mixed here: bank details, dates, amount and print
// options follow the caller, while document number, parties and instructions are the same for all
// calls.
TzbTitulo TituloDemonstracao(const DadosDemonstracao& dados)
{
    TzbTitulo titulo;
    TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(dados.banco);
    conta.CodigoAgencia = dados.agencia;
    conta.NumeroConta = dados.conta;
    conta.ImprimirDigitoBoleto = 1;
    titulo.Cedente.CodigoCedente = dados.codigoCedente.isEmpty() ? dados.conta : dados.codigoCedente;
    titulo.Cedente.CodigoConvenio = dados.convenio;
    titulo.DataVencimento = dados.vencimento;
    // The input has no document date, so the due date serves for both.
    titulo.DataDocumento = dados.vencimento;
    titulo.ValorDocumento = dados.valor;
    titulo.NossoNumero = dados.nossoNumero;
    titulo.Carteira = dados.carteira;
    titulo.CobrancaRegistrada = dados.cobrancaRegistrada;
    titulo.ImprimeComprovanteEntrega = dados.comprovanteEntrega ? aSim : aNao;
    titulo.ImprimeFichaRegistro = dados.fichaRegistro ? tSim : tNao;
    titulo.NumeroDocumento = QStringLiteral("1001-1");
    titulo.Parcela = QStringLiteral("001");

    // The company and the customers of the demo database.
    TzbCedente& cedente = titulo.Cedente;
    cedente.TipoInscricao = tiPessoaJuridica;
    cedente.Nome = QStringLiteral("Comercial Ipê Amarelo Ltda");
    cedente.RazaoSocial = cedente.Nome;
    cedente.NumeroCPFCGC = QStringLiteral("11222333000181");
    cedente.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
    cedente.Endereco.Numero = QStringLiteral("120");
    cedente.Endereco.Bairro = QStringLiteral("Centro");
    cedente.Endereco.Cidade = QStringLiteral("São Paulo");
    cedente.Endereco.Estado = QStringLiteral("SP");
    cedente.Endereco.CEP = QStringLiteral("01010000");
    cedente.EnderecoCedente = QStringLiteral("Rua das Palmeiras, 120 - Centro - São Paulo/SP - CEP 01010-000 - "
                                             "CNPJ 11.222.333/0001-81");
    TzbPessoa& sacado = titulo.Sacado;
    sacado.TipoInscricao = tiPessoaJuridica;
    sacado.Nome = QStringLiteral("Distribuidora Vale Verde Ltda");
    sacado.NumeroCPFCGC = QStringLiteral("44555666000262");
    sacado.Endereco.Rua = QStringLiteral("Avenida das Andorinhas");
    sacado.Endereco.Numero = QStringLiteral("800");
    sacado.Endereco.Complemento = QStringLiteral("Sala 3");
    sacado.Endereco.Bairro = QStringLiteral("Jardim Chapadão");
    sacado.Endereco.Cidade = QStringLiteral("Campinas");
    sacado.Endereco.Estado = QStringLiteral("SP");
    sacado.Endereco.CEP = QStringLiteral("13070000");
    TzbPessoa& avalista = titulo.SacadoAvalista;
    avalista.TipoInscricao = tiPessoaFisica;
    avalista.Nome = QStringLiteral("João Carlos Pereira");
    avalista.NumeroCPFCGC = QStringLiteral("52998224725");

    titulo.GeraObsevacaoPadraoVariaveis = 1;
    // One percent over 30 days is 1/3000 of the amount. For 1.234,56 that is 123456 / 3000, which
    // gives 41 cents a day.
    titulo.ValorMoraJuros = Currency::fromCents(dados.valor.cents() / 3000);  // 1% a month, by day
    // Interest starts the day after the due date: due 22/02/2025, it counts from 23/02/2025.
    titulo.DataMoraJuros = dados.vencimento + 1;
    titulo.Instrucoes = {QStringLiteral("Multa de 2% após o vencimento."),
                         QStringLiteral("Não receber após 30 dias do vencimento.")};
    return titulo;
}

QStringList DemonstracaoBoleto(const DadosDemonstracao& dados)
{
    TzbTitulo titulo = TituloDemonstracao(dados);
    // A reference into titulo, not a copy: it shows the bank as the title holds it and is good
    // only while titulo lives, which covers the building of the returned strings.
    const TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
    const TzbCobCodBar codigo = titulo.CodigoBarra();
    return {QStringLiteral("Banco: ") + conta.Banco.Codigo() + u'-' + conta.Banco.Digito() + u' ' + conta.Banco.Nome(),
            QStringLiteral("Nosso número: ") + titulo.NossoNumero + u'-' + titulo.CalcularDigitoNossoNumero(),
            QStringLiteral("Código de barras: ") + codigo.Codigo,
            QStringLiteral("Linha digitável: ") + codigo.LinhaDigitavel()};
}

}  // namespace zelva::boletos
