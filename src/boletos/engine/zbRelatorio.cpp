// The plain-text account of a remittance or return: labels padded to one
// width so the values line up in a fixed-width font.
#include "boletos/engine/zbCobranca.h"

#include "boletos/engine/zbBancoRegras.h"

namespace zelva::boletos {
namespace {

// Turns a TzbCobranca into a list of text lines: a header about the file, then one block per title
// in list order. GerarRelatorio drives the work and appends to a single QStringList, which
// blocoPessoa also receives by reference for the assignor and payer parts. textoOcorrencia
// supplies the wording of the occurrence; codes with no case of their own, such as
// toRetornoLiquidadoEmCartorio, share the default text. Titles are only read, but the check digit
// and bank name are asked of the bank's rules while the lines are built, so an unknown bank code
// can end the report with an exception.
QString textoOcorrencia(TTipoOcorrencia o)
{
    switch (o) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros:
        return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

// Text made only of spaces or line breaks counts as absent, so a blank-filled field gets no line.
bool presente(const QString& texto) { return !texto.trimmed().isEmpty(); }

// Appends the lines of one person to r. The assignor code lives in TzbCedente, not in TzbPessoa,
// so the assignor is passed twice, as p and as cedente; the payer comes with a null cedente and
// gets no code line.
void blocoPessoa(QStringList& r, const TzbPessoa& p, const TzbCedente* cedente)
{
    // The registration type picks both the label and the mask of the taxpayer number; under
    // tiOutro the number is printed exactly as stored. The name line is written even when the name
    // is empty.
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ")
                 + FormatarMascara(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ")
                 + FormatarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC);
        break;
    case tiOutro:
        r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC;
        break;
    }
    const TzbEndereco& e = p.Endereco;
    // The parts are joined just for the test, so one filled part is enough to print the line. The
    // separators are fixed: with only a city, the dashes around the empty street, district and
    // state still appear.
    if (presente(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.text() + e.CEP.text()))
        r << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ")
                 + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado.text()
                 + QStringLiteral(" - ") + FormatarMascara(QStringLiteral("#####\\-##;0; "), e.CEP);
    const TzbContaBancaria& c = p.ContaBancaria;
    // The bank code decides the whole line: without it, a filled agency or account is not printed
    // either. The guard also keeps Nome() from being asked for a bank that was never given, since
    // that look-up raises for an unknown code.
    if (!c.Banco.Codigo().isEmpty())
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + u'-' + c.Banco.Digito() + QStringLiteral(" - ")
                 + c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() + QStringLiteral(" / ")
                 + c.NumeroConta.trimmed() + u'-' + c.DigitoConta.trimmed();
    // Code and digit are tested together, so either one alone prints the line. The hyphen is
    // fixed: code "1234" with no digit comes out as "1234-".
    if (cedente != nullptr && presente(cedente->CodigoCedente + cedente->DigitoCodigoCedente))
        r << QStringLiteral(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + u'-'
                 + cedente->DigitoCodigoCedente.trimmed();
}

}  // namespace

// Builds the report from the current field values and returns it as separate lines with no line
// ends, so the caller chooses how to join them. Nothing is stored in the object, and each call
// starts from an empty list. With no titles the result is the header alone.
QStringList TzbCobranca::GerarRelatorio() const
{
    const QString igual(80, u'=');
    QStringList r;
    r << igual << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    r << QStringLiteral("Data do arquivo  : ") + DateTimeToStr(DataArquivo);
    // There is no default here or in the next switch, so a value outside the named ones would
    // leave its line out rather than print a wrong one.
    switch (LayoutArquivo) {
    case laCNAB240: r << QStringLiteral("Layout do arquivo: CNAB240"); break;
    case laCNAB400: r << QStringLiteral("Layout do arquivo: CNAB400"); break;
    case laOutro: r << QStringLiteral("Layout do arquivo: Outro"); break;
    }
    switch (TipoMovimento) {
    case tmRemessa: r << QStringLiteral("Tipo de movimento: Remessa"); break;
    case tmRetorno: r << QStringLiteral("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: r << QStringLiteral("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: r << QStringLiteral("Tipo de movimento: Retorno - Teste"); break;
    case tmOutro: r << QStringLiteral("Tipo de movimento: Outro"); break;
    }
    r << QString() << igual;

    // A default Currency serves as the threshold for the optional amounts below.
    const Currency zero;
    for (int i = 0; i < Titulos.Count(); ++i) {
        const TzbTitulo& t = Titulos[i];
        // Dates use 0 for "not given", and such a date leaves no line at all. The lambda holds r
        // by reference, so lines land in the report in the order of the calls below; moving a call
        // moves its line.
        const auto data = [&r](const char16_t* rotulo, TDateTime d) {
            if (d != 0)
                r << QString::fromUtf16(rotulo) + DateToStr(d);
        };
        // Prints strictly positive amounts only: 0.01 gets a line, while zero and negative amounts
        // get none. Use a direct append, as for the document amount, where a zero must be visible.
        const auto valor = [&r, zero](const char16_t* rotulo, Currency v) {
            if (v > zero)
                r << QString::fromUtf16(rotulo) + v.formatado();
        };
        r << QString();
        // Written for every title without a test, because TipoOcorrencia always has a value; a new
        // title starts as toRemessaRegistrar.
        r << QStringLiteral("Tipo ocorrência  : ") + textoOcorrencia(t.TipoOcorrencia);
        if (presente(t.MotivoRejeicaoComando))
            r << QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando;
        if (presente(t.SeuNumero))
            r << QStringLiteral("Seu número       : ") + t.SeuNumero;
        // The digit is computed by the bank's rules at this moment, not read from a stored field,
        // and only when the assignor's account asks for it with ImprimirDigitoBoleto at 1. The
        // parentheses around the conditional are required, since + binds tighter than ?: and would
        // otherwise become part of the condition.
        if (presente(t.NossoNumero))
            r << QStringLiteral("Nosso número     : ") + t.NossoNumero
                     + (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? u'-' + t.CalcularDigitoNossoNumero()
                                                                          : QString());
        if (presente(t.Carteira))
            r << QStringLiteral("Carteira         : ") + t.Carteira;
        if (presente(t.NumeroDocumento))
            r << QStringLiteral("Número documento : ") + t.NumeroDocumento;
        data(u"Data documento   : ", t.DataDocumento);
        data(u"Data vencimento  : ", t.DataVencimento);
        data(u"Data ocorrência  : ", t.DataOcorrencia);
        data(u"Data crédito     : ", t.DataCredito);
        // The document amount bypasses the valor helper, so it is printed even when it is zero.
        r << QStringLiteral("Valor documento  : ") + t.ValorDocumento.formatado();
        valor(u"Despesa cobrança : ", t.ValorDespesaCobranca);
        data(u"Abatimento até   : ", t.DataAbatimento);
        valor(u"Valor abatimento : ", t.ValorAbatimento);
        // The date changes the meaning of the label: with DataDesconto the amount is shown as a
        // daily discount below its limit date, without it as a single discount. A date with no
        // positive discount prints nothing, because the outer test comes first.
        if (t.ValorDesconto > zero) {
            if (t.DataDesconto != 0) {
                data(u"Desconto até     : ", t.DataDesconto);
                valor(u"Vr. desconto/dia : ", t.ValorDesconto);
            } else {
                valor(u"Valor desconto   : ", t.ValorDesconto);
            }
        }
        // Same scheme as the discount: ValorMoraJuros is a daily amount when DataMoraJuros is
        // given and a plain total otherwise. For example, 1.50 with a date gives the start date
        // and "Valor juros/dia", and without one just "Valor mora/juros".
        if (t.ValorMoraJuros > zero) {
            if (t.DataMoraJuros != 0) {
                data(u"Juros a partir de: ", t.DataMoraJuros);
                valor(u"Valor juros/dia  : ", t.ValorMoraJuros);
            } else {
                valor(u"Valor mora/juros : ", t.ValorMoraJuros);
            }
        }
        valor(u"Outros acréscimos: ", t.ValorOutrosCreditos);
        valor(u"Valor IOF        : ", t.ValorIOF);
        // The credited amount is not a stored field; it is worked out here, and only for titles
        // that have a credit date. A document of 100.00 with a charge of 2.50, a discount of 5.00
        // and interest of 1.00 gives 93.50. ValorOutrasDespesas is subtracted too although no line
        // above shows it, so the printed lines alone may not add up to this figure.
        if (t.DataCredito != 0)
            r << QStringLiteral("Valor do crédito : ")
                     + (t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros
                        + t.ValorOutrosCreditos - t.ValorOutrasDespesas)
                           .formatado();
        data(u"Protestar em     : ", t.DataProtesto);
        data(u"Baixar em        : ", t.DataBaixa);
        r << QStringLiteral("CEDENTE");
        // The same object goes in as person and as assignor, which is what enables the assignor
        // code line.
        blocoPessoa(r, t.Cedente, &t.Cedente);
        r << QStringLiteral("SACADO");
        blocoPessoa(r, t.Sacado, nullptr);
        // Joining first lets one test cover the whole list: CR and LF are whitespace, so a list of
        // blank lines counts as empty and the caption is dropped too. Once one line has text, the
        // list is appended as it stands, blank lines included.
        if (presente(t.Instrucoes.join(QStringLiteral("\r\n")))) {
            r << QStringLiteral("<INSTRUÇÕES>     :");
            r << t.Instrucoes;
        }
        // Each block ends with its own rule, the last one included, so the report closes with a
        // dashed line.
        r << QString() << QString(80, u'-');
    }
    return r;
}

}  // namespace zelva::boletos
