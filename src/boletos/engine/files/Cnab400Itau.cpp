// CNAB 400 remittance and return of banks 341 and 653: one layout, told
// apart only by the bank's code and name.
#include "boletos/engine/files/ArquivosBancos.h"

#include "boletos/engine/files/CamposArquivo.h"
#include "boletos/engine/zbBancoRegras.h"
#include "boletos/engine/zbCobranca.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

using namespace arquivos;

struct BancoArquivo {
    const char* codigo;
    const char16_t* nome;  // as the messages name it
};

constexpr BancoArquivo kItau{"341", u"Banco Itaú S.A."};
constexpr BancoArquivo kIndusval{"653", u"Banco Indusval S. A. - Voiter"};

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
    case 26: case 27: case 28: case 29: case 30: case 33:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44:
    case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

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

QString endereco(const TzbEndereco& e) { return e.Rua + u' ' + e.Numero + u' ' + e.Complemento; }

bool gerarRemessa(const BancoArquivo& banco, TzbCobranca& cobranca, QStringList& remessa)
{
    const QString codigo = QString::fromLatin1(banco.codigo);
    remessa.clear();
    const TzbTitulo& primeiro = cobranca.Titulos[0];
    const TzbContaBancaria& contaArquivo = primeiro.Cedente.ContaBancaria;
    remessa.append(QStringLiteral("01REMESSA01") + A(QStringLiteral("COBRANCA"), 15) + N(contaArquivo.CodigoAgencia, 4)
                   + QStringLiteral("00") + N(contaArquivo.NumeroConta, 5) + A(contaArquivo.DigitoConta, 1)
                   + Brancos(8) + A(primeiro.Cedente.Nome, 30) + N(contaArquivo.Banco.Codigo(), 3)
                   + A(contaArquivo.Banco.Nome(), 15) + D6(cobranca.DataArquivo) + Brancos(294)
                   + QStringLiteral("000001"));

    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TzbTitulo& t = cobranca.Titulos[i];
        const TzbContaBancaria& conta = t.Cedente.ContaBancaria;
        if (N(conta.Banco.Codigo(), 3) != codigo)
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, QString::fromUtf16(banco.nome)));
        const QString movimento = codigoMovimento(t);
        const TzbEndereco& e = t.Sacado.Endereco;
        remessa.append(QStringLiteral("1") + TipoInscricao2(t.Cedente.TipoInscricao) + N(t.Cedente.NumeroCPFCGC, 14)
                       + N(conta.CodigoAgencia, 4) + QStringLiteral("00") + N(conta.NumeroConta, 5)
                       + A(conta.DigitoConta, 1) + Brancos(8) + A(t.SeuNumero, 25) + N(t.NossoNumero, 8) + Zeros(13)
                       + N(t.Carteira, 3) + Brancos(21) + QStringLiteral("I") + movimento + A(t.NumeroDocumento, 10)
                       + D6(t.DataVencimento) + V(t.ValorDocumento, 13) + N(conta.Banco.Codigo(), 3)
                       + QStringLiteral("00000") + codigoEspecie(t.EspecieDocumento)
                       + (t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N")) + D6(t.DataDocumento)
                       + Brancos(4) + V(t.ValorMoraJuros, 13) + D6(t.DataDesconto) + V(t.ValorDesconto, 13)
                       + V(t.ValorIOF, 13) + V(t.ValorAbatimento, 13) + TipoInscricao2(t.Sacado.TipoInscricao)
                       + N(t.Sacado.NumeroCPFCGC, 14) + A(t.Sacado.Nome, 30) + Brancos(10) + A(endereco(e), 40)
                       + A(e.Bairro, 12) + Formatar(e.CEP, 8, true, u'0') + A(e.Cidade, 15)
                       + Formatar(e.Estado, 2, false, u' ') + Brancos(43) + N(i + 2, 6));
    }
    remessa.append(QStringLiteral("9") + Brancos(393) + N(cobranca.Titulos.Count() + 2, 6));
    return true;
}

bool lerRetorno(const BancoArquivo& banco, TzbCobranca& cobranca, const QStringList& retorno)
{
    const QString codigo = QString::fromLatin1(banco.codigo);
    cobranca.Titulos.Clear();
    const QString nomeCedente
        = LerHeaderRetorno400(cobranca, retorno, codigo, QString::fromUtf16(banco.nome),
                              cobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    cobranca.NumeroArquivo = int(Numero(retorno[0], 1, 109, 113, QStringLiteral("Número do arquivo")));

    TzbTitulo titulo;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        const QString& l = retorno[i];
        if (!l.startsWith(u'1'))
            continue;
        const int n = i + 1;
        TzbContaBancaria& conta = titulo.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(codigo);
        titulo.Cedente.Nome = nomeCedente;
        LerCamposComunsRetorno400(l, n, titulo);
        conta.NumeroConta = Campo(l, 24, 28);
        titulo.Cedente.CodigoCedente = conta.NumeroConta;
        conta.DigitoConta = Campo(l, 29, 29);
        titulo.Cedente.DigitoCodigoCedente = conta.DigitoConta;
        titulo.NossoNumero = Campo(l, 63, 70);
        titulo.Carteira = Campo(l, 83, 85);
        titulo.TipoOcorrencia = ocorrenciaRetorno(Numero(l, n, 109, 110, QStringLiteral("Código de ocorrência")));
        titulo.EspecieDocumento = Campo(l, 174, 175).trimmed().isEmpty()
                                      ? edOutros
                                      : especieRetorno(Numero(l, n, 174, 175, QStringLiteral("Espécie do título")));
        titulo.DataCredito = Data6(l, n, 296, 301, QStringLiteral("Data do crédito"));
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
