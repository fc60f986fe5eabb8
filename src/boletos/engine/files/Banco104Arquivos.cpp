// Collection files of bank 104: CNAB 240 (segments P and Q out, T and U
// back) and CNAB 400.
#include "boletos/engine/files/ArquivosBancos.h"

#include <cmath>

#include "boletos/engine/files/CamposArquivo.h"
#include "boletos/engine/zbCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

using namespace arquivos;

const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");

QString inscricao1(TTipoInscricao tipo, QChar outro)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    case tiOutro: break;
    }
    return QString(outro);
}

// The account's check digit as the bank computes it over agency and account.
QString dvAgenciaConta(const TzbContaBancaria& c) { return Modulo11(N(c.CodigoAgencia, 5) + N(c.NumeroConta, 12), 9); }

QString contaCompleta(const TzbContaBancaria& c)
{
    return N(c.CodigoAgencia, 5) + N(c.DigitoAgencia, 1) + N(c.NumeroConta, 12) + N(c.DigitoConta, 1) + dvAgenciaConta(c);
}

QString endereco(const TzbEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

QString movimento240(const TzbTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros: case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: break;
    }
    throw Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.NossoNumero, t.SeuNumero));
}

// The CNAB 400 requests are numbered as the bank's CNAB 400 return answers
// them: 01 entry, 02 write-off, 03/04 abatement granted/cancelled, 05 new
// due date. Any other request has no code there and is refused.
QString movimento400(const TzbTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("03");
    case toRemessaCancelarAbatimento: return QStringLiteral("04");
    case toRemessaAlterarVencimento: return QStringLiteral("05");
    default: break;
    }
    throw Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.NossoNumero, t.SeuNumero));
}

QString especie240(TEspecieDocumento e)
{
    switch (e) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

QString emissao(TEmissaoBoleto e)
{
    switch (e) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    case ebBancoNaoReemite: break;
    }
    return QStringLiteral("52");
}

// Whole days from the due date to a later instruction date.
std::int64_t diasApos(TDateTime vencimento, TDateTime data) { return std::int64_t(std::trunc(data - vencimento)); }

void exigirBanco104(const TzbTitulo& t)
{
    if (N(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
        throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                            .arg(t.NossoNumero, kCodigo, kNome));
}

bool gerarRemessaCNAB240(TzbCobranca& cobranca, QStringList& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    exigirBanco104(primeiro);
    const TzbCedente& cedente = primeiro.Cedente;
    const TzbContaBancaria& conta = cedente.ContaBancaria;

    remessa.append(kCodigo + QStringLiteral("0000") + QStringLiteral("0") + Brancos(9)
                   + inscricao1(cedente.TipoInscricao, u'3') + N(cedente.NumeroCPFCGC, 14) + N(cedente.CodigoCedente, 16)
                   + Brancos(4) + contaCompleta(conta) + A(cedente.Nome, 30)
                   + A(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30) + Brancos(10) + QStringLiteral("1")
                   + D8(cobranca.DataArquivo) + Hora6(cobranca.DataArquivo) + N(cobranca.NumeroArquivo, 6)
                   + QStringLiteral("030") + QStringLiteral("00000") + Brancos(20)
                   + (cobranca.TipoMovimento == tmRemessaTeste ? A(QStringLiteral("REMESSA-TESTE"), 20) : Brancos(20))
                   + Brancos(29));
    remessa.append(kCodigo + QStringLiteral("0001") + QStringLiteral("1") + QStringLiteral("R") + QStringLiteral("01")
                   + QStringLiteral("00") + QStringLiteral("020") + Brancos(1) + inscricao1(cedente.TipoInscricao, u'3')
                   + N(cedente.NumeroCPFCGC, 15) + N(cedente.CodigoCedente, 16) + Brancos(4) + contaCompleta(conta)
                   + A(cedente.Nome, 30) + Brancos(80) + N(cobranca.NumeroArquivo, 8) + D8(cobranca.DataArquivo)
                   + Brancos(41));

    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        exigirBanco104(t);
        const QString movimento = movimento240(t);
        const TzbContaBancaria& c = t.Cedente.ContaBancaria;
        const bool juros = t.ValorMoraJuros > Currency();
        const bool desconto = t.ValorDesconto > Currency();
        const bool protesto = t.DataProtesto != 0 && t.DataProtesto > t.DataVencimento;
        const bool baixa = t.DataBaixa != 0 && t.DataBaixa > t.DataVencimento;
        remessa.append(kCodigo + QStringLiteral("0001") + QStringLiteral("3") + N(2 * i + 1, 5) + QStringLiteral("P")
                       + Brancos(1) + movimento + contaCompleta(c) + Brancos(9) + N(t.NossoNumero, 11)
                       + QStringLiteral("111") + emissao(t.EmissaoBoleto) + N(t.SeuNumero, 11) + Brancos(4)
                       + D8(t.DataVencimento) + V(t.ValorDocumento, 15) + QStringLiteral("00000") + Brancos(1)
                       + especie240(t.EspecieDocumento) + (t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
                       + D8(t.DataDocumento) + (juros ? QStringLiteral("1") : QStringLiteral("4"))
                       + (juros ? D8(t.DataMoraJuros) : Zeros(8)) + (juros ? V(t.ValorMoraJuros, 15) : Zeros(15))
                       + (desconto ? QStringLiteral("1") : QStringLiteral("0"))
                       + (desconto ? D8(t.DataDesconto) : Zeros(8)) + (desconto ? V(t.ValorDesconto, 15) : Zeros(15))
                       + V(t.ValorIOF, 15) + V(t.ValorAbatimento, 15) + A(t.SeuNumero, 25)
                       + (protesto ? QStringLiteral("1") + N(diasApos(t.DataVencimento, t.DataProtesto), 2)
                                   : QStringLiteral("300"))
                       + (baixa ? QStringLiteral("1") + N(diasApos(t.DataVencimento, t.DataBaixa), 3)
                                : QStringLiteral("2000"))
                       + QStringLiteral("09") + Brancos(11));
        const TzbEndereco& e = t.Sacado.Endereco;
        remessa.append(kCodigo + QStringLiteral("0001") + QStringLiteral("3") + N(2 * i + 2, 5) + QStringLiteral("Q")
                       + Brancos(1) + movimento + inscricao1(t.Sacado.TipoInscricao, u'9') + N(t.Sacado.NumeroCPFCGC, 15)
                       + A(t.Sacado.Nome, 40) + A(endereco(e), 40) + A(e.Bairro, 15) + Formatar(e.CEP, 8, true, u'0')
                       + A(e.Cidade, 15) + Formatar(e.Estado, 2, false, u' ') + QStringLiteral("0") + Zeros(15)
                       + Brancos(71));
    }
    const int n = cobranca.Titulos.Count();
    remessa.append(kCodigo + QStringLiteral("0001") + QStringLiteral("5") + Brancos(9) + N(2 + 2 * n, 6)
                   + QStringLiteral("000000") + Zeros(17) + Brancos(23) + QStringLiteral("000000") + Zeros(17)
                   + Brancos(148));
    remessa.append(kCodigo + QStringLiteral("9999") + QStringLiteral("9") + Brancos(9) + QStringLiteral("000001")
                   + N(4 + 2 * n, 6) + Brancos(211));
    return true;
}

bool gerarRemessaCNAB400(TzbCobranca& cobranca, QStringList& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    const TzbContaBancaria& contaArquivo = primeiro.Cedente.ContaBancaria;
    remessa.append(QStringLiteral("01REMESSA01") + A(QStringLiteral("COBRANCA"), 15) + N(contaArquivo.CodigoAgencia, 4)
                   + N(contaArquivo.NumeroConta, 11) + A(contaArquivo.DigitoConta, 1) + Brancos(4)
                   + A(primeiro.Cedente.Nome, 30) + N(contaArquivo.Banco.Codigo(), 3)
                   + A(QStringLiteral("C ECON FEDERAL"), 15) + D6(cobranca.DataArquivo) + Brancos(289)
                   + N(cobranca.NumeroArquivo, 5) + QStringLiteral("000001"));
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        const TzbContaBancaria& c = t.Cedente.ContaBancaria;
        if (N(c.Banco.Codigo(), 3) != kCodigo)
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(kCodigo, kNome));
        const QString movimento = movimento400(t);
        const TzbEndereco& e = t.Sacado.Endereco;
        remessa.append(QStringLiteral("1") + TipoInscricao2(t.Cedente.TipoInscricao) + N(t.Cedente.NumeroCPFCGC, 14)
                       + N(c.CodigoAgencia, 4) + N(c.NumeroConta, 11) + A(c.DigitoConta, 1) + Brancos(2)
                       + QStringLiteral("00") + A(t.SeuNumero, 25) + N(t.NossoNumero, 10)
                       + N(t.CalcularDigitoNossoNumero(), 1) + Brancos(3)
                       + A(t.Instrucoes.join(QStringLiteral("  ")), 30) + N(t.Carteira, 2) + movimento
                       + A(t.SeuNumero, 10) + D6(t.DataVencimento) + V(t.ValorDocumento, 13) + N(c.Banco.Codigo(), 3)
                       + QStringLiteral("00000") + QStringLiteral("09") + QStringLiteral("N") + D6(t.DataDocumento)
                       + Brancos(4) + Zeros(58) + TipoInscricao2(t.Sacado.TipoInscricao) + N(t.Sacado.NumeroCPFCGC, 14)
                       + A(t.Sacado.Nome, 40) + A(endereco(e), 40) + A(e.Bairro, 12) + Formatar(e.CEP, 8, true, u'0')
                       + A(e.Cidade, 15) + Formatar(e.Estado, 2, false, u' ') + Zeros(16) + Brancos(22)
                       + QStringLiteral("0000") + QStringLiteral("1") + N(i + 2, 6));
    }
    remessa.append(QStringLiteral("9") + Brancos(393) + N(cobranca.Titulos.Count() + 2, 6));
    return true;
}

TTipoOcorrencia ocorrencia240(std::int64_t codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 30: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

TTipoOcorrencia ocorrencia400(std::int64_t codigo)
{
    switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

bool segmento(const QString& linha, QChar tipo) { return linha.size() >= 14 && linha[13] == tipo; }

// Only reached for a file whose first record has 240 positions.
bool lerRetornoCNAB240(TzbCobranca& cobranca, const QStringList& retorno)
{
    cobranca.Titulos.Clear();
    const QString& h = retorno[0];
    if (Campo(h, 143, 143) != QLatin1String("2"))
        throw Exception(cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (Campo(h, 1, 3) != kCodigo)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(kCodigo, kNome));
    if (Campo(h, 8, 8) != QLatin1String("0"))
        throw Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));

    // What every title of the file shares; each T segment starts from it, so
    // no title carries another's amounts.
    TzbTitulo modelo;
    TzbCedente& cedente = modelo.Cedente;
    cedente.ContaBancaria.Banco.SetCodigo(kCodigo);
    cedente.TipoInscricao = LerTipoInscricao(Campo(h, 18, 18), QStringLiteral("1"), QStringLiteral("2"));
    cedente.NumeroCPFCGC = Campo(h, 19, 32);
    cedente.CodigoCedente = Campo(h, 33, 48);
    cedente.ContaBancaria.CodigoAgencia = Campo(h, 53, 57);
    cedente.ContaBancaria.DigitoAgencia = Campo(h, 58, 58);
    cedente.ContaBancaria.NumeroConta = Campo(h, 59, 70);
    cedente.ContaBancaria.DigitoConta = Campo(h, 71, 71);
    cedente.Nome = Campo(h, 73, 102).trimmed();

    if (retorno.size() < 2 || Campo(retorno[1], 9, 11) != QLatin1String("T01"))
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    const QString& lote = retorno[1];
    cobranca.NumeroArquivo = int(Numero(lote, 2, 184, 191, QStringLiteral("Número do arquivo")));
    cobranca.DataArquivo = Data8(lote, 2, 192, 199, QStringLiteral("Data do arquivo"));

    // The batch trailer and the file trailer are the last two lines. A line
    // that is neither T nor U (an optional segment) is passed over, and a U
    // without its T belongs to no title: neither adds one.
    const int fim = int(retorno.size()) - 2;
    int i = 2;
    while (i < fim) {
        const QString& t = retorno[i];
        if (!segmento(t, u'T')) {
            ++i;
            continue;
        }
        const int n = i + 1;
        TzbTitulo titulo = modelo;
        titulo.TipoOcorrencia = ocorrencia240(Numero(t, n, 16, 17, QStringLiteral("Código de movimento")));
        titulo.NossoNumero = Campo(t, 47, 56);
        titulo.SeuNumero = Campo(t, 59, 69);
        titulo.DataVencimento = Data8(t, n, 74, 81, QStringLiteral("Data de vencimento"));
        titulo.ValorDocumento = Valor(t, n, 82, 96, QStringLiteral("Valor do título"));
        titulo.Sacado.TipoInscricao = LerTipoInscricao(Campo(t, 133, 133), QStringLiteral("1"), QStringLiteral("2"));
        titulo.Sacado.NumeroCPFCGC = Campo(t, 134, 148);
        titulo.Sacado.Nome = Campo(t, 149, 188).trimmed();
        titulo.ValorDespesaCobranca = Valor(t, n, 199, 213, QStringLiteral("Valor da tarifa"));
        titulo.MotivoRejeicaoComando = Campo(t, 214, 223);
        ++i;
        if (i < fim && segmento(retorno[i], u'U')) {
            const QString& u = retorno[i];
            const int m = i + 1;
            titulo.ValorMoraJuros = Valor(u, m, 18, 32, QStringLiteral("Juros / multa / encargos"));
            titulo.ValorDesconto = Valor(u, m, 33, 47, QStringLiteral("Valor do desconto"));
            titulo.ValorAbatimento = Valor(u, m, 48, 62, QStringLiteral("Valor do abatimento"));
            titulo.ValorIOF = Valor(u, m, 63, 77, QStringLiteral("Valor do IOF"));
            titulo.ValorOutrasDespesas = Valor(u, m, 108, 122, QStringLiteral("Outras despesas"));
            titulo.ValorOutrosCreditos = Valor(u, m, 123, 137, QStringLiteral("Outros créditos"));
            titulo.DataCredito = Data8(u, m, 146, 153, QStringLiteral("Data do crédito"));
            ++i;
        }
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

// Only reached for a file whose first record has 400 positions.
bool lerRetornoCNAB400(TzbCobranca& cobranca, const QStringList& retorno)
{
    cobranca.Titulos.Clear();
    const QString nomeCedente = LerHeaderRetorno400(
        cobranca, retorno, kCodigo, kNome,
        cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    cobranca.NumeroArquivo = int(Numero(retorno[0], 1, 390, 394, QStringLiteral("Número do arquivo")));

    TzbTitulo titulo;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        const QString& l = retorno[i];
        if (!l.startsWith(u'1'))
            continue;
        const int n = i + 1;
        TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(kCodigo);
        titulo.Cedente.Nome = nomeCedente;
        LerCamposComunsRetorno400(l, n, titulo);
        conta.NumeroConta = Campo(l, 22, 32);
        conta.DigitoConta = Campo(l, 33, 33);
        titulo.NossoNumero = Campo(l, 63, 72);
        titulo.TipoOcorrencia = ocorrencia400(Numero(l, n, 80, 82, QStringLiteral("Código de ocorrência")));
        titulo.MotivoRejeicaoComando = Campo(l, 80, 82);
        titulo.Carteira = Campo(l, 107, 108);
        titulo.DataCredito = Data6(l, n, 294, 299, QStringLiteral("Data do crédito"));
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

}  // namespace

bool GerarRemessa104(TzbCobranca& ACobranca, QStringList& Remessa)
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return gerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return gerarRemessaCNAB400(ACobranca, Remessa);
    case laOutro: break;
    }
    return false;
}

bool LerRetorno104(TzbCobranca& ACobranca, const QStringList& Retorno)
{
    ACobranca.Titulos.Clear();
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const auto tamanho = Retorno[0].size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return lerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return lerRetornoCNAB400(ACobranca, Retorno);
    }
    ACobranca.LayoutArquivo = laOutro;
    throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

}  // namespace zelva::boletos
