/*
 * Fills a boleto slip from a title row, the assignor and agency rows and the run's settings,
 * choosing texts, codes and amounts by bank and billing method. LinhaBoleto gives the rows by
 * column name, with defined answers for missing and null columns, and PreencheBoleto does the
 * filling in a fixed order. The account is set before instrucoesEObservacao, which tests its
 * correspondent bank, and the rebate comes after it, because it depends on what the observation
 * reported. The observation in the result and the slip's instructions are what
 * LinhasRegistroBoleto takes to make the recorded lines.
 */
#include "boletos/generation/PreenchimentoBoleto.h"

#include <cmath>

#include "boletos/engine/zbCodigoBarra.h"
#include "frame/text/TextRoutines.h"
#include "frame/FileRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {

void LinhaBoleto::define(const QString& coluna, const QVariant& valor, const QString& texto)
{
    // Names are stored in upper case and converted again on every read, so the case a caller uses
    // does not matter. Defining a column twice replaces both its value and its text.
    m_valores.insert(coluna.toUpper(), valor);
    m_textos.insert(coluna.toUpper(), texto);
}

bool LinhaBoleto::nulo(const QString& coluna) const
{
    const QVariant v = m_valores.value(coluna.toUpper());
    return !v.isValid() || v.isNull();
}

QString LinhaBoleto::texto(const QString& coluna) const { return m_textos.value(coluna.toUpper()); }
QVariant LinhaBoleto::valor(const QString& coluna) const { return m_valores.value(coluna.toUpper()); }

// A null or missing column counts as 0, so tests such as `== 1` on a flag column read it as not
// set.
double LinhaBoleto::numero(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    if (nulo(coluna))
        return 0;
    if (v.typeId() == QMetaType::QString)
        return StrToFloat(v.toString());
    return v.toDouble();
}

Currency LinhaBoleto::quantia(const QString& coluna) const { return Currency::fromValue(valor(coluna)); }

// A null or missing date gives day 0, which callers cannot tell from a stored 0; a value that is
// neither QDateTime nor QDate is taken as the day number itself.
TDateTime LinhaBoleto::data(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    if (nulo(coluna))
        return 0;
    if (v.typeId() == QMetaType::QDateTime)
        return fromQDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::QDate)
        return fromQDate(v.toDate());
    return v.toDouble();
}

namespace {

// The assignor code as a number of nine (or seven) digits; a code that is
// not a whole number raises, as the conversion of the text would.
QString codigoFormatado(const QString& codigo, int digitos)
{
    bool ok = false;
    // Going through a number drops the zeros the code came with before the new ones are added:
    // "0012345" with nine digits becomes "000012345". An empty code is no number and raises too.
    const qlonglong numero = codigo.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + codigo + QStringLiteral("' não é um valor inteiro válido"));
    // rightJustified only pads, so a code longer than `digitos` keeps all its digits.
    return QString::number(numero).rightJustified(digitos, u'0');
}

// Fifteen significant digits without trailing zeros, so a note number held as 4567.0 prints as
// "4567".
QString curto(double v) { return QString::number(v, 'g', 15); }

// Rebuilds the slip's instruction lines in order: the observation, the lines of the billing
// method, then the notice of opcaoValor 2. The correspondent bank must already be on the slip's
// account, since it is read from there and not from the input.
void instrucoesEObservacao(TzbTitulo& b, const LinhaBoleto& t, const EntradaPreenchimento& e, int banco,
                           ResultadoPreenchimento& r)
{
    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    const bool correspondente320 = b.Cedente.ContaBancaria.BancoCorrespondente == QLatin1String("320");
    // Only a null observation counts as none here; an empty text still adds its line to the
    // instructions.
    const bool observacao = !e.observacaoBoleto.isNull() && e.observacaoBoleto.isValid();
    if (observacao) {
        if (!correspondente320)
            b.Instrucoes << QStringLiteral("  ");
        b.GeraObsevacaoPadraoVariaveis = e.gerarObsPadraoVariaveis;
        const ObservacaoSubstituida s = SubstituiMarcadoresObservacao(
            e.observacaoBoleto.toString(), e.valoresObservacao, e.gerarObsPadraoVariaveis, e.opcaoValor);
        r.observacao = s.texto;
        r.observacaoValorAbatimento = s.valorAbatimento ? 1 : 0;
        r.observacaoDiasProtesto = s.diasProtesto ? 1 : 0;
        b.Instrucoes << s.texto;
    }
    r.observacaoBoleto = observacao ? e.observacaoBoleto.toString() : QString();

    // Any other code leaves the document kind the slip came with; the METODO_E and METODO_H
    // branches below may still replace it.
    const QString especie = t.texto(QStringLiteral("ESPECIE_BOLETO")).trimmed();
    if (especie == QLatin1String("DM"))
        b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        b.EspecieDocumento = edDuplicataMercantialIndicacao;

    const QString& metodo = e.metodoFaturamento;
    // Judged on the text after its placeholders were replaced, so an observation that ends up
    // empty counts as none and lets the METODO_E lines in.
    const bool semObservacao = r.observacao.isEmpty();
    const QString multa = t.texto(QStringLiteral("MULTA"));
    const double valor = t.numero(QStringLiteral("VALOR"));
    if (metodo == QLatin1String("METODO_B") && t.numero(QStringLiteral("EMPRESA_LOCAL")) == 1) {
        b.Instrucoes << QStringLiteral("  ");
        // The limit itself falls on the longer term: 300.00 gives 20 days and 300.01 gives 5.
        if (!e.botaoImpressao)
            b.Instrucoes << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                         : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << QStringLiteral("  ");
        b.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + e.dadosCedente.texto(QStringLiteral("CGC"))
                     << QStringLiteral("  ");
        if (semObservacao)
            b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        // Client code 12 and note 4567 give "(12) (NF: 4567)"; a null note prints as 0.
        b.Instrucoes << QStringLiteral("(") + t.texto(QStringLiteral("CODIGO_CLIENTE_REPRESENTANTE"))
                            + QStringLiteral(") (NF: ") + curto(t.numero(QStringLiteral("NOTA_SAIDA"))) + u')';
    } else if (metodo == QLatin1String("METODO_E") && semObservacao) {
        // Tested before the correspondent bank, so bank 453 gets these lines even when the
        // correspondent is 320.
        if (banco == 453) {
            b.EspecieDocumento = edFatura;
            if (e.opcaoValor != 2)
                b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + u'%';
            b.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!correspondente320) {
            // Set before the lines are chosen: for bank 1 outside the print button the kind still
            // becomes edFatura, though no line is added.
            b.EspecieDocumento = edFatura;
            if (e.botaoImpressao) {
                b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + u'%'
                             << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                             << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            } else if (banco != 1) {
                if (e.opcaoValor != 2)
                    b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + u'%';
                b.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***")
                             << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (metodo == QLatin1String("METODO_H") && banco == 107) {
        // Unlike METODO_E, this branch does not ask whether there is an observation; its lines
        // follow the observation's text.
        b.EspecieDocumento = edFatura;
        if (e.opcaoValor != 2)
            b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$")
                                + FormatNumberMask(
                                    t.quantia(QStringLiteral("VALOR")).aplicaTaxa(t.numero(QStringLiteral("MULTA"))),
                                    QStringLiteral(",0.00"))
                                + QStringLiteral(" diários, referentes a mora.");
        b.Instrucoes << QStringLiteral(
            "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    // Comes after the method branches, so this notice closes the list whatever the method and the
    // bank.
    if (e.opcaoValor == 2)
        b.Instrucoes << QStringLiteral(
                            "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
}

QString carteira(const LinhaBoleto& t, int banco, const QString& metodo)
{
    const int registrada = int(t.numero(QStringLiteral("COBRANCA_REGISTRADA")));
    const int tipoCobranca = int(t.numero(QStringLiteral("TIPO_COBRANCA_CARTEIRA")));
    // With a print portfolio on the title, only banks 741 and 399 can override it, and 399 only
    // when the collection type is 0: registered gives "CSB", unregistered "CNR", and with type 1
    // the column's own text is used.
    if (!t.nulo(QStringLiteral("CARTEIRA_IMPRESSAO"))) {
        if (banco == 741)
            return QStringLiteral("19");
        if (banco == 399 && registrada == 1 && tipoCobranca == 0)
            return QStringLiteral("CSB");
        if (banco == 399 && registrada == 0 && tipoCobranca == 0)
            return QStringLiteral("CNR");
        return t.texto(QStringLiteral("CARTEIRA_IMPRESSAO"));
    }
    if (banco == 453)
        return QStringLiteral("CS-46");
    if (banco == 422 && metodo == QLatin1String("METODO_H"))
        return QStringLiteral("02");
    // Without a print portfolio the collection type is not looked at, and any registration value
    // other than 1 gives "CNR".
    if (banco == 399)
        return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (banco == 741)
        return QStringLiteral("19");
    return t.texto(QStringLiteral("CARTEIRA"));
}

}  // namespace

double BancoObservacao(const QVariant& bancoCorrespondente, double codigoBanco)
{
    const QString texto = bancoCorrespondente.isNull() ? QString() : bancoCorrespondente.toString().trimmed();
    // A null or blank correspondent falls back to the title's bank: " 320 " gives 320, while "  "
    // gives codigoBanco.
    return texto.isEmpty() ? codigoBanco : StrToFloat(texto);
}

ResultadoPreenchimento PreencheBoleto(TzbTitulo& b, const LinhaBoleto& t, const EntradaPreenchimento& e)
{
    ResultadoPreenchimento r;
    // The bank from the input, which drives most rules below; the CODIGO_BANCO column read further
    // down only chooses the bank set on the slip's account.
    const int banco = int(e.codigoBanco);
    const auto col = [&t](const char* nome) { return t.texto(QLatin1String(nome)); };

    if (!t.nulo(QStringLiteral("LOCAL_PAGAMENTO")))
        b.LocalPagamento = col("LOCAL_PAGAMENTO");
    else
        b.LocalPagamento = banco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : col("CIDADE");
    b.Cedente.LinhaDigitavelRecibPagador = col("LINHA_DIGITAVEL_RECIB_PAGADOR");
    b.DataVencimento = t.data(QStringLiteral("DATA_VENCIMENTO"));
    b.DataJuliana = col("VENCIMENTO_JULIANO");
    b.Parcela = col("PARCELA");
    b.TipoIdentificadorBoleto = int(t.numero(QStringLiteral("TIPO_IDENTIFICADOR_BOLETO")));
    b.CobrancaRegistrada = int(t.numero(QStringLiteral("COBRANCA_REGISTRADA")));

    const int codigoBanco = int(t.numero(QStringLiteral("CODIGO_BANCO")));
    // Titles of banks 107 and 741 go on the slip as bank 237, while the rules that test `banco`
    // still see the code the run passed.
    b.Cedente.ContaBancaria.Banco.SetCodigo(codigoBanco == 107 || codigoBanco == 741 ? QStringLiteral("237")
                                                                                     : col("CODIGO_BANCO"));

    b.Cedente.Nome = col("NOME_CEDENTE").isEmpty() ? e.dadosCedente.texto(QStringLiteral("CEDENTE")) : col("NOME_CEDENTE");
    // Replaces the name chosen above. Bank 604 takes the beneficiary as it stands, bank 594 only
    // when it is filled.
    if (!e.botaoImpressao && (banco == 604 || (banco == 594 && !col("NOME_BENEFICIARIO").isEmpty())))
        b.Cedente.Nome = col("NOME_BENEFICIARIO");
    if (t.numero(QStringLiteral("IMPRIME_ENDERECO_CEDENTE")) == 1)
        b.Cedente.EnderecoCedente = col("ENDERECO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = col("IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoEmpresaBanco = col("CODIGO_EMPRESA_BANCO");

    const QString codigoCedente = col("CODIGO_CEDENTE");
    if (e.botaoImpressao) {
        b.Cedente.CodigoCedente = codigoFormatado(codigoCedente, 9);
        b.Cedente.DigitoCodigoCedente = col("DIGITO_CEDENTE");
        b.Cedente.CodigoConvenio = col("CODIGO_EMPRESA_BANCO");
    } else if (banco == 707) {
        b.Cedente.CodigoCedente = codigoFormatado(col("CODIGO_CEDENTE_DAYCOVAL"), 9);
        b.Cedente.DigitoCodigoCedente = col("DIGITO_CEDENTE_DAYCOVAL");
        b.Cedente.CodigoConvenio = col("OPERACAO_DAYCOVAL");
    } else {
        // Bank 33 keeps a seven-digit code when the column has at most seven characters, so
        // "12345" becomes "0012345"; in the other cases the width is nine.
        b.Cedente.CodigoCedente = codigoFormatado(codigoCedente, banco == 33 && codigoCedente.size() <= 7 ? 7 : 9);
        b.Cedente.DigitoCodigoCedente = col("DIGITO_CEDENTE");
        b.Cedente.CodigoConvenio = banco == 224 ? col("OPERACAO_DAYCOVAL") : col("CODIGO_EMPRESA_BANCO");
    }
    // Measured on the column's text, because the code on the slip is already padded: for bank 104
    // "1234567" is stored as "001234567" and sets the flag.
    if (!e.botaoImpressao)
        b.Cedente.Cedente7posicoes = banco == 104 && codigoCedente.size() == 7;

    TzbContaBancaria& conta = b.Cedente.ContaBancaria;
    conta.NumeroConta = col("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = col("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = col("TIPO_CONTA");
    // Has to be set before the test for 320 below and before instrucoesEObservacao, which both
    // read it from the account.
    conta.BancoCorrespondente = e.bancoCorrespondente.isNull() ? QString() : e.bancoCorrespondente.toString();
    conta.UsoBanco = col("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = int(t.numero(QStringLiteral("IMPRIME_DIGITO_VERIFICADOR")));
    conta.CIP = col("CIP");
    conta.NossoNumeroRegraPadrao = int(t.numero(QStringLiteral("NOSSO_NUMERO_REGRA_PADRAO")));
    conta.BoletoResponsabilidade = t.nulo(QStringLiteral("BOLETO_RESPONSABILIDADE")) ? QStringLiteral("B")
                                                                                    : col("BOLETO_RESPONSABILIDADE");
    b.AceiteDocumento = col("ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao;
    // Overrides the agreement code chosen above, so it has to come after that choice; it applies
    // to the print button too.
    if (banco == 246 || banco == 643)
        b.Cedente.CodigoConvenio = col("CODIGO_CONVENIO_PAGAMENTO");
    if (banco == 453) {
        const QString id = col("IDENTIFICACAO_EMPRESA_COBRANCA");
        // The positions count from zero: in "00001212345679" the type is "12", the number
        // "1234567" and the digit "9". An identification that is too short leaves the later parts
        // shortened or empty.
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    // For correspondent 320 the slip also carries the assignor's registration and address, taken
    // from the company's row and not from the title.
    if (conta.BancoCorrespondente == QLatin1String("320")) {
        const LinhaBoleto& d = e.dadosCedente;
        b.Cedente.RazaoSocial = d.texto(QStringLiteral("CEDENTE"));
        b.Cedente.NumeroCPFCGC = FormataNumero15(d.texto(QStringLiteral("CGC")));
        b.Cedente.Endereco.Rua = d.texto(QStringLiteral("ENDERECO"));
        b.Cedente.Endereco.CEP = d.texto(QStringLiteral("CEP")).left(8);
        b.Cedente.Endereco.Bairro = d.texto(QStringLiteral("BAIRRO"));
        b.Cedente.Endereco.Cidade = d.texto(QStringLiteral("CIDADE"));
        b.Cedente.Endereco.Estado = d.texto(QStringLiteral("UF")).left(2);
    }
    // Tests the bank set on the account, not `banco`. It comes after the block for 320, so where
    // both apply the title's street replaces the company's.
    if (conta.Banco.Codigo() == QLatin1String("399") && b.CobrancaRegistrada == 0) {
        b.Cedente.Endereco.Rua = col("ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = col("COMPLEMENTO_CEDENTE");
    }

    const LinhaBoleto& a = e.agencia;
    const auto ag = [&a](const char* nome) { return a.texto(QLatin1String(nome)); };
    conta.CodigoAgencia = ag("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = ag("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = ag("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = ag("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = ag("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = ag("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = ag("POSTO_AGENCIA");
    r.postoAgencia = ag("POSTO_AGENCIA");
    // Always six parts in this order. Empty ones keep their bar, so agency 1234 with digit 5 and
    // no correspondent gives "1234|5||||".
    r.dadosAgenciaBoleto = QStringList{ag("CODIGO_AGENCIA_DEFAULT"),        ag("DIGITO_AGENCIA_DEFAULT"),
                                       ag("CODIGO_AGENCIA_CORRESPONDENTE"), ag("DIGITO_AGENCIA_CORRESPONDENTE"),
                                       ag("NUMERO_CONTA_CORRESPONDENTE"),   ag("DIGITO_CONTA_CORRESPONDENTE")}
                               .join(u'|');

    b.DataDocumento = t.data(QStringLiteral("DATA_EMISSAO"));
    b.NumeroDocumento = AjustaNomeArquivo(col("NUMERO_TITULO"));
    // The time comes from the caller, so the same input always gives the same processing date.
    b.DataProcessamento = e.agora;
    b.NossoNumero = e.nossoNumero;
    b.Carteira = carteira(t, banco, e.metodoFaturamento);

    b.ValorDocumento = t.quantia(QStringLiteral("VALOR"));
    // With opcaoValor 2 no discount, rebate or daily interest is written, and those fields keep
    // what the slip came with.
    if (e.opcaoValor != 2) {
        const Currency desconto = t.quantia(QStringLiteral("VALOR_DESCONTO"));
        const QString& metodo = e.metodoFaturamento;
        // These three methods carry the title's discount as a rebate, and only METODO_E gives it a
        // date; the others use the discount fields with the date.
        if (metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_H")
            || metodo == QLatin1String("METODO_E")) {
            b.ValorAbatimento = desconto;
            if (metodo == QLatin1String("METODO_E"))
                b.DataAbatimento = t.data(QStringLiteral("DATA_DESCONTO"));
        } else {
            b.DataDesconto = t.data(QStringLiteral("DATA_DESCONTO"));
            b.ValorDesconto = desconto;
        }
        // A percentage of the value under METODO_C, else the amount itself.
        b.ValorMoraJuros = e.calculoMora == QLatin1String("METODO_C")
                               ? b.ValorDocumento.aplicaPercentual(t.numero(QStringLiteral("MORA_DIARIA")))
                               : t.quantia(QStringLiteral("MORA_DIARIA"));
    }

    // Must run before DescontoAbatimento is set, which reads the flag this leaves in `r`.
    instrucoesEObservacao(b, t, e, banco, r);

    b.Sacado.Nome = col("NOME_CLIENTE");
    // A person's number is copied as it is; any other registration type, an empty one included, is
    // treated as a company and formatted.
    if (col("TIPO_INSCRICAO") == QLatin1String("F")) {
        b.Sacado.TipoInscricao = tiPessoaFisica;
        b.Sacado.NumeroCPFCGC = col("CNPJ_CLIENTE");
    } else {
        b.Sacado.TipoInscricao = tiPessoaJuridica;
        b.Sacado.NumeroCPFCGC = FormataNumero15(col("CNPJ_CLIENTE"));
    }
    b.Sacado.Endereco.Rua = col("ENDERECO");
    b.Sacado.Endereco.CEP = col("CEP").left(8);
    b.Sacado.Endereco.Bairro = col("BAIRRO");
    b.Sacado.Endereco.Cidade = col("CIDADE");
    b.Sacado.Endereco.Estado = col("UF").left(2);

    // The amount goes to its own field only when the parameter asks for it and the observation did
    // not report it in its text; otherwise the field is set to zero, not left as it was.
    b.DescontoAbatimento = e.descontoAbatimentoBoleto == 1 && r.observacaoValorAbatimento == 0
                               ? t.quantia(QStringLiteral("DESCONTO_ABATIMENTO"))
                               : Currency();

    // A correspondent that is not null is enough, even with blank text. The title's own CNPJ
    // column stands in when the guarantor's document has no digit.
    if (!e.bancoCorrespondente.isNull() || t.numero(QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1) {
        b.SacadoAvalista.Nome = col("SACADOR_AVALISTA");
        const QString documento = col("SACADOR_AVALISTA_CNPJ");
        b.SacadoAvalista.NumeroCPFCGC = FormataDocumentoAvalista(
            SomenteNumeros(documento).isEmpty() ? col("CNPJ") : documento);
    }
    // Without a row of financial parameters the slip keeps the setting it came with.
    if (e.parametrosFinanceiro)
        b.ImprimeComprovanteEntrega =
            e.parametrosFinanceiro->numero(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")) == 1 ? aSim : aNao;
    return r;
}

QString FormataDocumentoAvalista(const QString& documento)
{
    const QString digitos = SomenteNumeros(documento);
    if (digitos.isEmpty())
        return QString(15, u'0');
    QString semZeros = digitos;
    // Zeros are dropped before padding, so a number already filled to fifteen, "012345678000195",
    // comes back as the fourteen digits "12345678000195", and "123" becomes "00000000000123". The
    // last digit is kept, so a text of zeros gives fourteen zeros.
    while (semZeros.size() > 1 && semZeros.front() == u'0')
        semZeros.remove(0, 1);
    return semZeros.rightJustified(14, u'0');
}

QStringList LinhasRegistroBoleto(const QString& observacao, const QStringList& instrucoes)
{
    // An observation made only of spaces counts as none and lets the slip's instructions through.
    if (!observacao.trimmed().isEmpty())
        return FrasesObservacao(observacao, 8, 70, true);
    QStringList linhas;
    // Always gives eight lines: three instructions leave five empty ones, and a ninth instruction
    // is not recorded.
    for (int i = 0; i < 8; ++i)
        linhas << (i < instrucoes.size() ? instrucoes[i].left(70) : QString());
    return linhas;
}

}  // namespace zelva::boletos
