// Collection files of bank 104: CNAB 240 (segments P and Q out, T and U
// back) and CNAB 400.
#include "boletos/engine/files/ArquivosBancos.h"

#include <cmath>

#include "boletos/engine/files/CamposArquivo.h"
#include "boletos/engine/files/LeiautesCobranca.h"
#include "boletos/engine/zbCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

using namespace arquivos;
using layout::Record;
using layout::RecordLine;

const QString kCodigo = QStringLiteral("104");
const QString kNome = QStringLiteral("Caixa Econ. Federal");

// One-digit code of the CNAB 240 records. The caller chooses the code for a person of neither
// kind, because the company fields use "3" and the payer field uses "9".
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

// Shared by the file header, the batch header and segment P, so each of those layouts must have
// all five field names. The last digit is computed from agency and account, not taken from the
// registered data.
void conta(Record& r, const TzbContaBancaria& c)
{
    r.set("Agência", c.CodigoAgencia).set("Dígito da agência", c.DigitoAgencia);
    r.set("Conta", c.NumeroConta).set("Dígito da conta", c.DigitoConta);
    r.set("Dígito da agência/conta", dvAgenciaConta(c));
}

// The joining blanks stay even when a part is empty, so a street with no number or complement ends
// in two blanks.
QString endereco(const TzbEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

// Request code written in both segments of a title. These numbers are not the ones the bank
// answers with: 06 asks here for a new due date, while ocorrencia240 reads 6 as a payment. A
// request that is not listed throws instead of going out under a wrong code.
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
    // Do not share this table with movimento240: a granted abatement is 04 there and 03 here, and
    // a new due date is 06 there and 05 here.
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

// A kind that is not listed becomes "99" and the title still goes out, unlike an unknown request,
// which stops the file.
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

// Both characters go into a single field of segment P. ebBancoNaoReemite leaves the switch and
// takes the "52" at the end.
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

// Called for the first title before anything is written, and again for each title in the loop. The
// code is shaped to 3 before the comparison, so kCodigo has to keep its three characters.
void exigirBanco104(const TzbTitulo& t)
{
    if (N(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCodigo)
        throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                            .arg(t.NossoNumero, kCodigo, kNome));
}

// Writes the file header, one batch header, segments P and Q for each title, the batch trailer and
// the file trailer: two titles make 8 lines. A bad title throws halfway with the earlier lines
// already in the list, so remessa is a whole file only when true comes back.
bool gerarRemessaCNAB240(TzbCobranca& cobranca, QStringList& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // Both headers take the company and its account from the first title. The later titles are
    // compared by bank only, so the caller must pass titles of a single assignor for the headers
    // to hold for them all.
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    exigirBanco104(primeiro);
    const TzbCedente& cedente = primeiro.Cedente;

    Record h(leiaute::headerArquivo240());
    h.set("Tipo de inscrição da empresa", inscricao1(cedente.TipoInscricao, u'3'));
    h.set("CPF/CNPJ da empresa", cedente.NumeroCPFCGC).set("Código do beneficiário", cedente.CodigoCedente);
    conta(h, cedente.ContaBancaria);
    h.set("Nome da empresa", cedente.Nome);
    // DataArquivo holds day and time in one value, which is why it feeds both fields.
    h.setDate("Data de geração", cobranca.DataArquivo).setDate("Hora de geração", cobranca.DataArquivo);
    h.set("Número sequencial do arquivo", cobranca.NumeroArquivo);
    // For any other movement the field is not set here and stays as the layout leaves it.
    if (cobranca.TipoMovimento == tmRemessaTeste)
        h.set("Situação do arquivo", QStringLiteral("REMESSA-TESTE"));
    remessa.append(h.text());

    Record lote(leiaute::headerLote240());
    lote.set("Tipo de inscrição da empresa", inscricao1(cedente.TipoInscricao, u'3'));
    lote.set("CPF/CNPJ da empresa", cedente.NumeroCPFCGC).set("Código do beneficiário", cedente.CodigoCedente);
    conta(lote, cedente.ContaBancaria);
    lote.set("Nome da empresa", cedente.Nome).set("Número do arquivo", cobranca.NumeroArquivo);
    lote.setDate("Data do arquivo", cobranca.DataArquivo);
    remessa.append(lote.text());

    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        exigirBanco104(t);
        // Worked out once, so P and Q of a title cannot carry different codes, and before either
        // is appended, so a refused title leaves no half pair behind.
        const QString movimento = movimento240(t);
        // Each of these four flags picks a code below and also decides whether the fields that go
        // with it are filled. Code and fields must keep following the same flag.
        const bool juros = t.ValorMoraJuros > Currency();
        const bool desconto = t.ValorDesconto > Currency();
        // A date of 0 means none was given. The date must also be later than the due date, which
        // keeps the day count from going negative: due on the 10th with protest on the 15th gives
        // 5 days, while protest on the due date itself counts as no protest.
        const bool protesto = t.DataProtesto != 0 && t.DataProtesto > t.DataVencimento;
        const bool baixa = t.DataBaixa != 0 && t.DataBaixa > t.DataVencimento;
        Record p = registroDoTitulo(leiaute::segmentoP(), t);
        // Numbers run through the batch from 1, two for each title: the first title takes 1 and 2,
        // the second 3 and 4. The batch header is not counted.
        p.set("Número do registro", 2 * i + 1).set("Código de movimento", movimento);
        conta(p, t.Cedente.ContaBancaria);
        p.set("Nosso número", t.NossoNumero).set("Emissão do boleto", emissao(t.EmissaoBoleto));
        // The assignor's own number is written twice in this segment: shaped to 11 here, and as it
        // stands in "Uso da empresa" below.
        p.set("Número do documento", N(t.SeuNumero, 11));
        p.setDate("Data de vencimento", t.DataVencimento).set("Valor do título", t.ValorDocumento);
        p.set("Espécie do título", especie240(t.EspecieDocumento));
        p.set("Aceite", t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"));
        p.setDate("Data de emissão", t.DataDocumento);
        // Without interest the code is 4, not 0, and date and amount are left unset.
        p.set("Código dos juros", juros ? 1 : 4);
        if (juros)
            p.setDate("Data dos juros", t.DataMoraJuros).set("Juros de mora", t.ValorMoraJuros);
        // Here the "none" code is 0, unlike interest, protest and write-off, which have nonzero
        // codes for it.
        p.set("Código do desconto", desconto ? 1 : 0);
        if (desconto)
            p.setDate("Data do desconto", t.DataDesconto).set("Valor do desconto", t.ValorDesconto);
        p.set("Valor do IOF", t.ValorIOF).set("Valor do abatimento", t.ValorAbatimento);
        p.set("Uso da empresa", t.SeuNumero);
        // 1 goes with a number of days; 3 goes without one, and the days field is then left alone.
        p.set("Código para protesto", protesto ? 1 : 3);
        if (protesto)
            p.set("Dias para protesto", diasApos(t.DataVencimento, t.DataProtesto));
        // Same pattern as protest, but the code without days is 2.
        p.set("Código para baixa", baixa ? 1 : 2);
        if (baixa)
            p.set("Dias para baixa", diasApos(t.DataVencimento, t.DataBaixa));
        remessa.append(p.text());

        const TzbEndereco& e = t.Sacado.Endereco;
        Record q = registroDoTitulo(leiaute::segmentoQ(), t);
        // Always one above the P segment of the same title; the reader of a return pairs its
        // segments by position too.
        q.set("Número do registro", 2 * i + 2).set("Código de movimento", movimento);
        q.set("Tipo de inscrição do pagador", inscricao1(t.Sacado.TipoInscricao, u'9'));
        q.set("CPF/CNPJ do pagador", t.Sacado.NumeroCPFCGC).set("Nome do pagador", t.Sacado.Nome);
        q.set("Endereço do pagador", endereco(e)).set("Bairro do pagador", e.Bairro);
        // Filled on the right, so a postal code given with its first five digits keeps its region:
        // "01310" becomes "01310000".
        q.set("CEP do pagador", Formatar(e.CEP, 8, true, u'0')).set("Cidade do pagador", e.Cidade);
        q.set("UF do pagador", Formatar(e.Estado, 2, false, u' '));
        remessa.append(q.text());
    }
    const int n = cobranca.Titulos.Count();
    // The batch counts its own header and trailer plus two segments for each title; the file count
    // adds the file header and trailer. Three titles give 8 and 10. A further segment for each
    // title would change both sums and the record numbers above.
    remessa.append(Record(leiaute::trailerLote240()).set("Quantidade de registros do lote", 2 + 2 * n).text());
    remessa.append(Record(leiaute::trailerArquivo240()).set("Quantidade de registros", 4 + 2 * n).text());
    return true;
}

// Writes a header, one detail line for each title and a trailer. As in CNAB 240, an exception can
// leave part of the file in remessa, so the list is to be used only after a true result.
bool gerarRemessaCNAB400(TzbCobranca& cobranca, QStringList& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // The header takes agency, account and company name from the first title, so the titles must
    // belong to one assignor here too.
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    const TzbContaBancaria& contaArquivo = primeiro.Cedente.ContaBancaria;
    Record h(leiaute::header400Caixa());
    h.set("Agência", contaArquivo.CodigoAgencia).set("Conta", contaArquivo.NumeroConta);
    h.set("Dígito da conta", contaArquivo.DigitoConta).set("Nome da empresa", primeiro.Cedente.Nome);
    h.set("Código do banco", contaArquivo.Banco.Codigo()).set("Nome do banco", QStringLiteral("C ECON FEDERAL"));
    h.setDate("Data de gravação", cobranca.DataArquivo).set("Número sequencial do arquivo", cobranca.NumeroArquivo);
    remessa.append(h.text());
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        const TzbContaBancaria& c = t.Cedente.ContaBancaria;
        // Covers the first title as well: its bank is not compared before the header is built.
        if (N(c.Banco.Codigo(), 3) != kCodigo)
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(kCodigo, kNome));
        const QString movimento = movimento400(t);
        const TzbEndereco& e = t.Sacado.Endereco;
        Record r = registroDoTitulo(leiaute::detalhe400Caixa(), t);
        // This layout takes the two-digit codes of TipoInscricao2, not the one-digit codes of
        // inscricao1.
        r.set("Tipo de inscrição da empresa", TipoInscricao2(t.Cedente.TipoInscricao));
        r.set("CPF/CNPJ da empresa", t.Cedente.NumeroCPFCGC);
        r.set("Agência", c.CodigoAgencia).set("Conta", c.NumeroConta).set("Dígito da conta", c.DigitoConta);
        r.set("Uso da empresa", t.SeuNumero).set("Nosso número", t.NossoNumero);
        // The digit comes from the title's own calculation at the moment of writing, not from a
        // stored value.
        r.set("Dígito do nosso número", t.CalcularDigitoNossoNumero());
        // All instructions share one message field, with two blanks between them.
        r.set("Mensagem", t.Instrucoes.join(QStringLiteral("  "))).set("Carteira", t.Carteira);
        r.set("Código de ocorrência", movimento).set("Número do documento", t.SeuNumero);
        r.setDate("Data de vencimento", t.DataVencimento).set("Valor do título", t.ValorDocumento);
        r.set("Código do banco", c.Banco.Codigo()).setDate("Data de emissão", t.DataDocumento);
        r.set("Tipo de inscrição do pagador", TipoInscricao2(t.Sacado.TipoInscricao));
        r.set("CPF/CNPJ do pagador", t.Sacado.NumeroCPFCGC).set("Nome do pagador", t.Sacado.Nome);
        r.set("Endereço do pagador", endereco(e)).set("Bairro do pagador", e.Bairro);
        r.set("CEP do pagador", Formatar(e.CEP, 8, true, u'0')).set("Cidade do pagador", e.Cidade);
        r.set("UF do pagador", Formatar(e.Estado, 2, false, u' '));
        r.set("Número sequencial", i + 2);
        remessa.append(r.text());
    }
    remessa.append(Record(leiaute::trailer400()).set("Número sequencial", cobranca.Titulos.Count() + 2).text());
    return true;
}

// Turns the movement code of a T segment into an occurrence. Some codes share one: 3 and 30 are
// both a refused entry, 6 and 17 both a payment. An unknown code gives toRetornoOutrasOcorrencias
// and does not throw, so one new code does not stop the rest of the file from being read.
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

// Same idea as ocorrencia240 with another numbering, and the two must not be swapped: 2 is a
// confirmed entry there and a write-off here, 3 is a refused entry there and a granted abatement
// here.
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

// Index 13 is position 14 of the record. The length is tested first, so a short or empty line
// answers false instead of being read past its end.
bool segmento(const QString& linha, QChar tipo) { return linha.size() >= 14 && linha[13] == tipo; }

// Only reached for a file whose first record has 240 positions.
bool lerRetornoCNAB240(TzbCobranca& cobranca, const QStringList& retorno)
{
    cobranca.Titulos.Clear();
    // The last argument is the line's number counted from 1, hence i + 1 in the loop below.
    const RecordLine h(leiaute::headerArquivo240(), retorno[0], 1);
    // These three checks come before any field is used, so a remittance, another bank's file or a
    // wrong first record is refused while the title list is still empty.
    if (h.raw("Código remessa/retorno") != QLatin1String("2"))
        throw Exception(cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (h.raw("Banco") != kCodigo)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(kCodigo, kNome));
    if (h.raw("Tipo de registro") != QLatin1String("0"))
        throw Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));

    // What every title of the file shares; each T segment starts from it, so
    // no title carries another's amounts.
    TzbTitulo modelo;
    // A reference into modelo: what is filled through it reaches each title when modelo is copied
    // in the loop.
    TzbCedente& cedente = modelo.Cedente;
    cedente.ContaBancaria.Banco.SetCodigo(kCodigo);
    cedente.TipoInscricao = LerTipoInscricao(h.raw("Tipo de inscrição da empresa"), QStringLiteral("1"), QStringLiteral("2"));
    cedente.NumeroCPFCGC = h.raw("CPF/CNPJ da empresa");
    cedente.CodigoCedente = h.raw("Código do beneficiário");
    cedente.ContaBancaria.CodigoAgencia = h.raw("Agência");
    cedente.ContaBancaria.DigitoAgencia = h.raw("Dígito da agência");
    cedente.ContaBancaria.NumeroConta = h.raw("Conta");
    cedente.ContaBancaria.DigitoConta = h.raw("Dígito da conta");
    cedente.Nome = h.text("Nome da empresa");

    // Must come before retorno[1] is read, since a file may hold just its header.
    if (retorno.size() < 2)
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    const RecordLine lote(leiaute::headerLote240(), retorno[1], 2);
    // The two fields are joined and compared as one text, so both have to match.
    if (lote.raw("Tipo de operação") + lote.raw("Tipo de serviço") != QLatin1String("T01"))
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    cobranca.NumeroArquivo = int(lote.number("Número do arquivo"));
    // A date with no value becomes 0, which the remittance code treats as not given.
    cobranca.DataArquivo = lote.date("Data do arquivo").value_or(0);

    // The batch trailer and the file trailer are the last two lines. A line
    // that is neither T nor U (an optional segment) is passed over, and a U
    // without its T belongs to no title: neither adds one.
    const int fim = int(retorno.size()) - 2;
    int i = 2;
    while (i < fim) {
        if (!segmento(retorno[i], u'T')) {
            ++i;
            continue;
        }
        const RecordLine t(leiaute::segmentoT(), retorno[i], i + 1);
        // A fresh copy for each T; amounts of a title whose U is absent keep the values of modelo.
        TzbTitulo titulo = modelo;
        titulo.TipoOcorrencia = ocorrencia240(t.number("Código de movimento"));
        titulo.NossoNumero = t.raw("Nosso número");
        titulo.SeuNumero = t.raw("Seu número");
        titulo.DataVencimento = t.date("Data de vencimento").value_or(0);
        titulo.ValorDocumento = t.amount("Valor do título");
        titulo.Sacado.TipoInscricao =
            LerTipoInscricao(t.raw("Tipo de inscrição do pagador"), QStringLiteral("1"), QStringLiteral("2"));
        titulo.Sacado.NumeroCPFCGC = t.raw("CPF/CNPJ do pagador");
        titulo.Sacado.Nome = t.text("Nome do pagador");
        titulo.ValorDespesaCobranca = t.amount("Valor da tarifa");
        titulo.MotivoRejeicaoComando = t.raw("Motivo da ocorrência");
        // Steps past the T before looking for its U. If the next line is another T, it is left for
        // the next turn of the loop.
        ++i;
        // The U must be the very next line. The bound is tested first so that a trailer is never
        // taken for a segment.
        if (i < fim && segmento(retorno[i], u'U')) {
            const RecordLine u(leiaute::segmentoU(), retorno[i], i + 1);
            titulo.ValorMoraJuros = u.amount("Juros / multa / encargos");
            titulo.ValorDesconto = u.amount("Valor do desconto");
            titulo.ValorAbatimento = u.amount("Valor do abatimento");
            titulo.ValorIOF = u.amount("Valor do IOF");
            titulo.ValorOutrasDespesas = u.amount("Outras despesas");
            titulo.ValorOutrosCreditos = u.amount("Outros créditos");
            titulo.DataCredito = u.date("Data do crédito").value_or(0);
            ++i;
        }
        // Added with or without a U, so a title that has only its T is not lost.
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

// Only reached for a file whose first record has 400 positions.
bool lerRetornoCNAB400(TzbCobranca& cobranca, const QStringList& retorno)
{
    cobranca.Titulos.Clear();
    // Has to run first: it refuses a file of another kind or bank, and sets the file date as well
    // as returning the company name. The file number is read from the same header afterwards.
    const QString nomeCedente = LerHeaderRetorno400(
        cobranca, retorno, kCodigo, kNome,
        cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    cobranca.NumeroArquivo =
        int(RecordLine(leiaute::headerRetorno400(), retorno[0], 1).number("Número sequencial do arquivo"));

    // One object serves all detail lines, unlike the copy made for each title in CNAB 240. This
    // works because each field below is assigned on each detail line; one assigned only under a
    // condition would keep the previous title's value.
    TzbTitulo titulo;
    // Skips the header and the last line, taken as the trailer; a file of one or two lines gives
    // no titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        // Only records that start with "1" are titles; others are passed over without an error.
        if (!retorno[i].startsWith(u'1'))
            continue;
        const RecordLine l(leiaute::detalheRetorno400Caixa(), retorno[i], i + 1);
        TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(kCodigo);
        titulo.Cedente.Nome = nomeCedente;
        LerCamposComunsRetorno400(l, titulo);
        conta.NumeroConta = l.raw("Conta");
        conta.DigitoConta = l.raw("Dígito da conta");
        titulo.NossoNumero = l.raw("Nosso número");
        titulo.TipoOcorrencia = ocorrencia400(l.number("Código de ocorrência"));
        // The code is kept as text besides the occurrence, because the mapping loses detail: 6 to
        // 12 and 30 all become toRetornoDadosAlterados.
        titulo.MotivoRejeicaoComando = l.raw("Código de ocorrência");
        titulo.Carteira = l.raw("Carteira");
        titulo.DataCredito = DataRetorno400(l, "Data do crédito");
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

}  // namespace

// The layout is the caller's choice here. With laOutro the answer is false and Remessa is left
// untouched, not even cleared.
bool GerarRemessa104(TzbCobranca& ACobranca, QStringList& Remessa)
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return gerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return gerarRemessaCNAB400(ACobranca, Remessa);
    case laOutro: break;
    }
    return false;
}

// The length of the first line decides the layout, and LayoutArquivo is overwritten with the
// finding whatever the caller had set. Titles are cleared before any check, so a refused file does
// not leave those of an earlier one.
bool LerRetorno104(TzbCobranca& ACobranca, const QStringList& Retorno)
{
    ACobranca.Titulos.Clear();
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    // The match is exact: a first line of 241 characters is refused. Only this line is measured
    // here.
    const auto tamanho = Retorno[0].size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return lerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return lerRetornoCNAB400(ACobranca, Retorno);
    }
    // Recorded before the throw, so the layout of an earlier file does not remain.
    ACobranca.LayoutArquivo = laOutro;
    throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

}  // namespace zelva::boletos
