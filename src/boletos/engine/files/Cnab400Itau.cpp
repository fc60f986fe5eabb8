// CNAB 400 remittance and return of banks 341 and 653: one layout, told
// apart only by the bank's code and name.
#include "boletos/engine/files/ArquivosBancos.h"

#include "boletos/engine/files/CamposArquivo.h"
#include "boletos/engine/files/LeiautesCobranca.h"
#include "frame/layout/Record.h"
#include "frame/layout/RecordLine.h"
#include "boletos/engine/zbBancoRegras.h"
#include "boletos/engine/zbCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

using namespace arquivos;
using layout::Record;
using layout::RecordLine;

// Parameterises gerarRemessa and lerRetorno. codigo has to be exactly three characters, because
// gerarRemessa compares it with a code already cut or filled to three by N. Both pointers go to
// literals, so they stay valid for the whole program.
struct BancoArquivo {
    const char* codigo;
    const char16_t* nome;  // as the messages name it
};

constexpr BancoArquivo kItau{"341", u"Banco Itaú S.A."};
constexpr BancoArquivo kIndusval{"653", u"Banco Indusval S. A. - Voiter"};

// Works only for the remittance occurrences listed. Any other value, a toRetorno one included,
// throws with the title's two numbers. Since gerarRemessa appends line by line, remessa then
// already holds the header and the titles before the failing one.
QString codigoMovimento(const TzbTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    default: break;
    }
    throw Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.NossoNumero, t.SeuNumero));
}

// Several kinds share a code, so especieRetorno can't undo this mapping exactly:
// edDuplicataMercantialIndicacao goes out as "01" and "01" comes back as edDuplicataMercantil. A
// kind with no case goes out as "99" and does not stop the file.
QString codigoEspecie(TEspecieDocumento e)
{
    switch (e) {
    case edDuplicataMercantil: case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria: case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico: case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

// The switch works on the number, so "06" in the file arrives as 6. Unlike codigoMovimento it
// never throws: an unlisted code becomes toRetornoOutrasOcorrencias and its record is still
// loaded.
TTipoOcorrencia ocorrenciaRetorno(std::int64_t codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16: case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34: case 45: return toRetornoDespesasProtesto;
    case 35: case 46: return toRetornoDespesasSustacaoProtesto;
    // These codes all collapse into one occurrence, so the title no longer tells which of them the
    // bank sent.
    case 26: case 27: case 28: case 29: case 30: case 33:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44:
    case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

// A blank field has to be sorted out before the call, as lerRetorno does. Any unlisted number, 99
// among them, gives edOutros.
TEspecieDocumento especieRetorno(std::int64_t codigo)
{
    switch (codigo) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

// The separators are added even when a part is empty: "Rua A", "10" and no complement give "Rua A
// 10 ". The result goes into a field of 40 positions.
QString endereco(const TzbEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

// Needs at least one title, because the header is built from Titulos[0] before the loop. Earlier
// content of remessa is dropped. Failures leave by exception; the result is true whenever it
// returns.
bool gerarRemessa(const BancoArquivo& banco, TzbCobranca& cobranca, QStringList& remessa)
{
    const QString codigo = QString::fromLatin1(banco.codigo);
    remessa.clear();
    // The first title's assignor and account stand for the whole file in the header. The later
    // titles are checked for their bank only, not for having this same account.
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    const TzbContaBancaria& contaArquivo = primeiro.Cedente.ContaBancaria;
    Record h(leiaute::header400Itau());
    h.set("Agência", contaArquivo.CodigoAgencia).set("Conta", contaArquivo.NumeroConta);
    h.set("Dígito da conta", contaArquivo.DigitoConta).set("Nome da empresa", primeiro.Cedente.Nome);
    h.set("Código do banco", contaArquivo.Banco.Codigo()).set("Nome do banco", contaArquivo.Banco.Nome());
    h.setDate("Data de gravação", cobranca.DataArquivo);
    remessa.append(h.text());

    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        const TzbContaBancaria& conta = t.Cedente.ContaBancaria;
        // Comparing through N lets a code of another length match: "0341" is cut to "341". The
        // first title passes here too, which also covers the bank code already written in the
        // header.
        if (N(conta.Banco.Codigo(), 3) != codigo)
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, QString::fromUtf16(banco.nome)));
        const TzbEndereco& e = t.Sacado.Endereco;
        Record r = registroDoTitulo(leiaute::detalhe400Itau(), t);
        r.set("Tipo de inscrição da empresa", TipoInscricao2(t.Cedente.TipoInscricao));
        r.set("CPF/CNPJ da empresa", t.Cedente.NumeroCPFCGC);
        r.set("Agência", conta.CodigoAgencia).set("Conta", conta.NumeroConta).set("Dígito da conta", conta.DigitoConta);
        r.set("Uso da empresa", t.SeuNumero).set("Nosso número", t.NossoNumero).set("Carteira", t.Carteira);
        r.set("Código de ocorrência", codigoMovimento(t)).set("Número do documento", t.NumeroDocumento);
        r.setDate("Data de vencimento", t.DataVencimento).set("Valor do título", t.ValorDocumento);
        r.set("Código do banco", conta.Banco.Codigo()).set("Espécie do título", codigoEspecie(t.EspecieDocumento));
        // Any value other than adSim is sent as "N", so a title with no stated acceptance counts
        // as not accepted.
        r.set("Aceite", t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"));
        r.setDate("Data de emissão", t.DataDocumento).set("Juros de mora", t.ValorMoraJuros);
        r.setDate("Data limite do desconto", t.DataDesconto).set("Valor do desconto", t.ValorDesconto);
        r.set("Valor do IOF", t.ValorIOF).set("Valor do abatimento", t.ValorAbatimento);
        r.set("Tipo de inscrição do pagador", TipoInscricao2(t.Sacado.TipoInscricao));
        r.set("CPF/CNPJ do pagador", t.Sacado.NumeroCPFCGC).set("Nome do pagador", t.Sacado.Nome);
        r.set("Endereço do pagador", endereco(e)).set("Bairro do pagador", e.Bairro);
        // CEP and UF are declared Kind::Livre in the layout, so their width and filling are
        // settled here: the CEP gets eight characters filled with "0", the UF two filled with
        // blanks.
        r.set("CEP do pagador", Formatar(e.CEP, 8, true, u'0')).set("Cidade do pagador", e.Cidade);
        r.set("UF do pagador", Formatar(e.Estado, 2, false, u' '));
        r.set("Número sequencial", i + 2);
        remessa.append(r.text());
    }
    remessa.append(Record(leiaute::trailer400()).set("Número sequencial", cobranca.Titulos.Count() + 2).text());
    return true;
}

// The old titles are cleared before the header is checked, so a refused file leaves none of them
// behind.
bool lerRetorno(const BancoArquivo& banco, TzbCobranca& cobranca, const QStringList& retorno)
{
    const QString codigo = QString::fromLatin1(banco.codigo);
    cobranca.Titulos.Clear();
    const QString nomeCedente
        = LerHeaderRetorno400(cobranca, retorno, codigo, QString::fromUtf16(banco.nome),
                              cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    // Has to come after LerHeaderRetorno400, which refuses an empty file; retorno[0] relies on
    // that.
    cobranca.NumeroArquivo =
        int(RecordLine(leiaute::headerRetorno400(), retorno[0], 1).number("Número do arquivo"));

    // One object serves all the records, so every field read has to be assigned on each pass. A
    // field set only under some condition would carry over the value of the title before.
    TzbTitulo titulo;
    // Leaves out the first line (header) and the last (trailer): five lines give i = 1, 2 and 3. A
    // file with only a header yields no titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        if (!retorno[i].startsWith(u'1'))
            continue;
        // The line number counts from 1 and includes skipped lines, so it matches the line as seen
        // in the file.
        const RecordLine l(leiaute::detalheRetorno400Itau(), retorno[i], i + 1);
        TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(codigo);
        titulo.Cedente.Nome = nomeCedente;
        LerCamposComunsRetorno400(l, titulo);
        conta.NumeroConta = l.raw("Conta");
        titulo.Cedente.CodigoCedente = conta.NumeroConta;
        conta.DigitoConta = l.raw("Dígito da conta");
        titulo.Cedente.DigitoCodigoCedente = conta.DigitoConta;
        titulo.NossoNumero = l.raw("Nosso número");
        titulo.Carteira = l.raw("Carteira");
        titulo.TipoOcorrencia = ocorrenciaRetorno(l.number("Código de ocorrência"));
        // The text is tested first so that a blank field gives edOutros without being read as a
        // number.
        titulo.EspecieDocumento =
            l.text("Espécie do título").isEmpty() ? edOutros : especieRetorno(l.number("Espécie do título"));
        titulo.DataCredito = DataRetorno400(l, "Data do crédito");
        // The return record carries the payer's name but no registration, so the type can't be
        // known here.
        titulo.Sacado.TipoInscricao = tiOutro;
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

}  // namespace

bool GerarRemessa341(TzbCobranca& ACobranca, QStringList& Remessa) { return gerarRemessa(kItau, ACobranca, Remessa); }
bool LerRetorno341(TzbCobranca& ACobranca, const QStringList& Retorno) { return lerRetorno(kItau, ACobranca, Retorno); }
bool GerarRemessa653(TzbCobranca& ACobranca, QStringList& Remessa) { return gerarRemessa(kIndusval, ACobranca, Remessa); }
bool LerRetorno653(TzbCobranca& ACobranca, const QStringList& Retorno) { return lerRetorno(kIndusval, ACobranca, Retorno); }

}  // namespace zelva::boletos
