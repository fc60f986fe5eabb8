#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/core/Currency.h"
#include "boletos/engine/zbCodigoBarra.h"
#include "platform/core/DateTime.h"

// The boleto in memory: a receivable title with its assignor, payer and
// guarantor, their addresses and accounts. Everything a bank decides is
// asked of the bank's rules (zbBancoRegras.h) by the account's bank code.
namespace zelva::boletos {

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

enum TEspecieDocumento {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural,
    edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico,
    edWarrant
};

enum TTipoOcorrencia {
    // Requests sent in a remittance.
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // Occurrences read from a return.
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado, toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas, toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado, toRetornoDebitoTarifas, toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// A short text of fixed capacity: longer input is cut, as the state (2)
// and the postal code (8) fields of the boleto are.
template <int Capacity>
class TShortText {
public:
    TShortText() = default;
    TShortText(const QString& text) : m_text(text.left(Capacity)) {}  // NOLINT: assigned like text
    TShortText& operator=(const QString& text) { m_text = text.left(Capacity); return *this; }
    operator const QString&() const { return m_text; }  // NOLINT: read like text
    [[nodiscard]] const QString& text() const { return m_text; }
    bool operator==(const TShortText&) const = default;

private:
    QString m_text;
};
using TEstado = TShortText<2>;
using TCEP = TShortText<8>;

struct TzbEndereco {
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    TEstado Estado;
    TCEP CEP;  // digits only, no hyphen
    QString EMail;

    void Assign(const TzbEndereco& AEndereco) { *this = AEndereco; }
};

// The bank of an account. Its code is kept normalised to three digits (or
// empty), so every look-up and every file sees the same form.
class TzbBanco {
public:
    [[nodiscard]] const QString& Codigo() const { return m_codigo; }
    // Shaped to three characters, right-aligned, zero-filled, the last three
    // of a longer value; "000" stores the empty code.
    void SetCodigo(const QString& value);
    // Modulo 11 of the code, weights 2 to 9; empty for an empty code.
    [[nodiscard]] QString Digito() const;
    // Asked of the bank's rules, without the 229 substitution; raises
    // "O banco %s não está disponível" for an unknown code.
    [[nodiscard]] QString Nome() const;

    void Assign(const TzbBanco& ABanco) { SetCodigo(ABanco.m_codigo); }

private:
    QString m_codigo;
};

struct TzbContaBancaria {
    TzbBanco Banco;
    QString CodigoAgencia;
    QString DigitoAgencia;
    QString PostoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    // A correspondent bank collecting on this account's behalf; rules and
    // layouts branch on "229", "320", "422", "707" and "637".
    QString BancoCorrespondente;
    QString CodigoAgenciaCorrespondente;
    QString DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente;
    QString DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta;
    QString UsoBanco;
    QString TipoContrato;
    QString NumeroContrato;
    QString DigitoContrato;
    int ImprimirDigitoBoleto = 0;    // 1: nosso número printed with "-" and its digit
    int NossoNumeroRegraPadrao = 0;  // 1: the bank's alternative nosso-número form
    QString BoletoResponsabilidade;  // "S": the instruction caption names the guarantor

    // Copies every field: a copy that lost the correspondent bank or the
    // printing flags would give another nosso-número digit and another
    // printout than the boleto it was copied from.
    void Assign(const TzbContaBancaria& AContaBancaria) { *this = AContaBancaria; }
};

struct TzbPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;     // taxpayer number, digits
    QString Nome;
    QString EnderecoCedente;  // free address text printed for the assignor
    QString RazaoSocial;
    TzbEndereco Endereco;
    TzbContaBancaria ContaBancaria;

    void Assign(const TzbPessoa& APessoa) { *this = APessoa; }
};

struct TzbCedente : TzbPessoa {
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;  // "1": the line is printed on the payer's receipt
    bool Cedente7posicoes = false;

    void Assign(const TzbCedente& ACedente) { *this = ACedente; }
};

class TzbTitulo {
public:
    TzbTitulo() = default;
    TzbTitulo(const TzbTitulo&) = default;
    TzbTitulo& operator=(const TzbTitulo&) = default;
    virtual ~TzbTitulo() = default;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    TzbCedente Cedente;
    TzbPessoa Sacado;
    TzbPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    // 0 = not given, everywhere in the engine.
    TDateTime DataProcessamento = 0;
    TDateTime DataDocumento = 0;
    TDateTime DataVencimento = 0;
    TDateTime DataOcorrencia = 0;
    TDateTime DataCredito = 0;
    TDateTime DataAbatimento = 0;
    TDateTime DataDesconto = 0;
    TDateTime DataMoraJuros = 0;
    TDateTime DataProtesto = 0;
    TDateTime DataBaixa = 0;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;  // per day when DataMoraJuros is given
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;  // 0 with bank "399": the layout without registration
    QString DataJuliana;
    // The free field of the last CodigoBarra for bank "021", else empty.
    QString ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;

    // Copies every value, the bank-derived ChaveASBACE included: a copy must
    // give the same digit, bar code and printout as its original.
    void Assign(const TzbTitulo& ATitulo) { *this = ATitulo; }

    // The nosso-número check digit by the bank's rules (229 uses 237's).
    [[nodiscard]] QString CalcularDigitoNossoNumero() const;
    [[nodiscard]] QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The 44-digit bar code. Sets ChaveASBACE as the bank-021 layout needs.
    // Refuses a boleto whose due date, amount or free field do not fit.
    [[nodiscard]] TzbCobCodBar CodigoBarra();

    // Three decimal numbers ("." or "," as separator) added and written in
    // the shortest form.
    [[nodiscard]] static QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3);
};

// Boletos of a remittance or return, owned by the list.
class TzbTituloList {
public:
    // Appends a copy; the caller keeps and may reuse its own boleto.
    int Add(const TzbTitulo& ATitulo);
    // Inserts the object itself; the list takes ownership.
    void Insert(int Index, std::unique_ptr<TzbTitulo> ATitulo);
    // Takes the object out and frees it; its former index, or -1.
    int Remove(const TzbTitulo* ATitulo);
    [[nodiscard]] int IndexOf(const TzbTitulo* ATitulo) const;
    // First index from AStartAt on whose item is a T (AExact) or derives
    // from it; -1 when none.
    template <class T>
    [[nodiscard]] int FindInstanceOf(bool AExact, int AStartAt = 0) const
    {
        for (std::size_t i = AStartAt < 0 ? 0 : std::size_t(AStartAt); i < m_items.size(); ++i) {
            const TzbTitulo& item = *m_items[i];
            if (AExact ? typeid(item) == typeid(T) : dynamic_cast<const T*>(&item) != nullptr)
                return int(i);
        }
        return -1;
    }
    // Out of range raises "Índice da lista fora dos limites (%d)".
    [[nodiscard]] TzbTitulo& GetItem(int Index) const;
    void SetItem(int Index, std::unique_ptr<TzbTitulo> ATitulo);
    [[nodiscard]] TzbTitulo& operator[](int Index) const { return GetItem(Index); }
    [[nodiscard]] int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<TzbTitulo>> m_items;
};

}  // namespace zelva::boletos
