#include "bankfiles/return/cnab240/RetornoCNAB240.h"

#include <array>

#include "frame/text/TextRoutines.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Query.h"

namespace zelva::retorno::cnab240 {
namespace {

constexpr CampoLeiaute kNenhum{"", 0, 0};

// Every record.
constexpr CampoLeiaute kBanco{"Banco", 1, 3};
constexpr CampoLeiaute kTipoRegistro{"Tipo de registro", 8, 8};
// File header.
constexpr CampoLeiaute kRemessaRetorno{"Código remessa/retorno", 143, 143};
// Batch header.
constexpr CampoLeiaute kFormaPagamento{"Forma de lançamento", 12, 13};
// Details.
constexpr CampoLeiaute kSegmento{"Segmento", 14, 14};
constexpr CampoLeiaute kTipoMovimento{"Tipo de movimento", 15, 15};
constexpr CampoLeiaute kCodigoJ52{"Identificação do registro opcional", 18, 19};
constexpr std::array<CampoLeiaute, 5> kOcorrencias{{{"Ocorrência 1", 231, 232},
                                                     {"Ocorrência 2", 233, 234},
                                                     {"Ocorrência 3", 235, 236},
                                                     {"Ocorrência 4", 237, 238},
                                                     {"Ocorrência 5", 239, 240}}};
constexpr int kTamanhoRegistro = 240;

constexpr CampoLeiaute item(int de) { return {"Seu número", de, de + 19}; }
constexpr CampoLeiaute nome(int de, int tamanho = 30) { return {"Nome do favorecido", de, de + tamanho - 1}; }
constexpr CampoLeiaute valorDoc(int de) { return {"Valor do documento", de, de + 14}; }
constexpr CampoLeiaute valorPago(int de) { return {"Valor do pagamento", de, de + 14}; }
constexpr CampoLeiaute vencimento(int de) { return {"Data de vencimento", de, de + 7}; }
constexpr CampoLeiaute pagamento(int de) { return {"Data do pagamento", de, de + 7}; }
constexpr CampoLeiaute kBancoFavorecido{"Banco do favorecido", 21, 23};
constexpr CampoLeiaute kBancoCodigoBarras{"Banco do código de barras", 18, 20};
constexpr CampoLeiaute kAgenciaA{"Agência", 24, 28};
constexpr CampoLeiaute kDigitoAgenciaA{"Dígito da agência", 29, 29};
constexpr CampoLeiaute kContaA{"Conta corrente", 30, 41};
constexpr CampoLeiaute kDigitoContaA{"Dígito da conta", 42, 42};
constexpr CampoLeiaute kAgenciaO{"Agência", 38, 41};
constexpr CampoLeiaute kContaO{"Conta corrente", 42, 48};

// Segment A: a credit to the payee's account.
constexpr Segmento segmentoA(int valorDocumento, int valorPagamento, CampoLeiaute dataPagamento,
                             CampoLeiaute seZerado = kNenhum)
{
    return {.letra = 'A', .item = item(74), .fornecedor = nome(44), .banco = kBancoFavorecido,
            .conta = Conta::Sempre, .bancoDaConta = 0, .total = Total::Conta,
            .agencia = kAgenciaA, .digitoAgencia = kDigitoAgenciaA, .contaCorrente = kContaA,
            .digitoConta = kDigitoContaA, .valorDocumento = valorDoc(valorDocumento),
            .valorPagamento = valorPago(valorPagamento), .vencimento = vencimento(94),
            .pagamento = dataPagamento, .pagamentoSeZerado = seZerado};
}

// Segment J: a boleto paid by its bar code, whose bank digits name the bank.
constexpr Segmento segmentoJ(CampoLeiaute banco, int valorDocumento)
{
    return {.letra = 'J', .item = item(183), .fornecedor = nome(62), .banco = banco,
            .conta = Conta::Nunca, .bancoDaConta = 0, .total = Total::BancoFornecedor,
            .agencia = kNenhum, .digitoAgencia = kNenhum, .contaCorrente = kNenhum, .digitoConta = kNenhum,
            .valorDocumento = valorDoc(valorDocumento), .valorPagamento = valorPago(153),
            .vencimento = vencimento(92), .pagamento = pagamento(145), .pagamentoSeZerado = kNenhum};
}

// Segment O: a bill or tax paid by its bar code; the bank's own agreements
// carry the agency and account in the bar code.
constexpr Segmento segmentoO(int item0, int nome0, CampoLeiaute banco, Conta conta, int bancoDaConta, int valor,
                             int vencimento0, int pagamento0)
{
    const bool comConta = conta != Conta::Nunca;
    return {.letra = 'O', .item = item(item0), .fornecedor = nome(nome0), .banco = banco,
            .conta = conta, .bancoDaConta = bancoDaConta, .total = Total::BancoFornecedor,
            .agencia = comConta ? kAgenciaO : kNenhum, .digitoAgencia = kNenhum,
            .contaCorrente = comConta ? kContaO : kNenhum, .digitoConta = kNenhum,
            .valorDocumento = valorDoc(valor), .valorPagamento = valorPago(valor),
            .vencimento = vencimento(vencimento0), .pagamento = pagamento(pagamento0), .pagamentoSeZerado = kNenhum};
}

// Segment N: a tax paid without a bar code; the file's bank stands for the
// payee's, and CAMPO_TOTAL keeps the account form with nothing in it.
constexpr Segmento segmentoN(int item0, int nome0, int valorDocumento, int valorPagamento, int data)
{
    return {.letra = 'N', .item = item(item0), .fornecedor = nome(nome0), .banco = kBanco,
            .conta = Conta::Nunca, .bancoDaConta = 0, .total = Total::Conta,
            .agencia = kNenhum, .digitoAgencia = kNenhum, .contaCorrente = kNenhum, .digitoConta = kNenhum,
            .valorDocumento = valorDoc(valorDocumento), .valorPagamento = valorPago(valorPagamento),
            .vencimento = vencimento(data), .pagamento = pagamento(data), .pagamentoSeZerado = kNenhum};
}

// Segment I (Santander): a tax, with the taxpayer's name in 40.
constexpr Segmento kSegmentoISantander{
    .letra = 'I', .item = item(136), .fornecedor = nome(33, 40), .banco = kBanco,
    .conta = Conta::Nunca, .bancoDaConta = 0, .total = Total::BancoFornecedor,
    .agencia = kNenhum, .digitoAgencia = kNenhum, .contaCorrente = kNenhum, .digitoConta = kNenhum,
    .valorDocumento = valorDoc(113), .valorPagamento = valorPago(113),
    .vencimento = vencimento(128), .pagamento = pagamento(128), .pagamentoSeZerado = kNenhum};

constexpr std::array kSegmentosFebraban{
    segmentoA(163, 163, pagamento(155)),
    segmentoJ(kBancoCodigoBarras, 153),
    segmentoO(123, 62, kBancoCodigoBarras, Conta::SoDoBanco, 356, 108, 92, 100),
    segmentoN(18, 58, 96, 96, 88),
};

constexpr std::array kSegmentosItau{
    segmentoA(120, 163, pagamento(155)),
    segmentoJ(kBancoCodigoBarras, 100),
    segmentoO(175, 66, kBancoCodigoBarras, Conta::SoDoBanco, 341, 122, 96, 137),
    segmentoN(196, 166, 44, 86, 100),
};

// Real's effective date at 155-162 when the bank fills it; the date of the
// remittance at 94-101 otherwise, as its return has always been read.
constexpr std::array kSegmentosReal{
    segmentoA(120, 120, pagamento(155), pagamento(94)),
    segmentoJ(kBancoCodigoBarras, 153),
    segmentoO(123, 62, kBancoCodigoBarras, Conta::SoDoBanco, 356, 108, 92, 100),
    segmentoN(18, 58, 96, 96, 88),
};

constexpr std::array kSegmentosSantander{
    segmentoA(120, 163, pagamento(155)),
    kSegmentoISantander,
    segmentoJ(kBanco, 100),
    segmentoO(123, 62, kBanco, Conta::Nunca, 0, 108, 92, 100),
    segmentoN(18, 58, 96, 96, 88),
};

constexpr char kTagPadrao[] = "/*PRG #8027*/";

bool temCampo(const CampoLeiaute& c) { return c.de > 0; }

QString semBrancos(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

// What every accepted record gives before its look-up: its codes, its bank
// and its key. The rest is read only for a matched record: a J-52 that a
// reader takes for a J carries names where the amounts would be.
struct Registro {
    std::array<QString, 5> ir;
    std::int64_t codigoBanco = 0;
    // The writers key a transfer "T" + its own number: its digits are no
    // title item's, and looking them up as one could settle another title.
    bool transferencia = false;
    std::optional<std::int64_t> chave;
    QString numeroPagamento;

    QString fornecedor;
    std::optional<std::int64_t> banco;
    QString agencia, digitoAgencia, digitoConta;
    std::optional<std::int64_t> conta;
    bool comConta = false;
    Currency valorDocumento, valorPagamento;
    std::optional<TDateTime> vencimento;
    // The payment date is converted only for a row it settles: a refused
    // record may carry anything there.
    enum class Pagamento { Zerada, EmBranco, Preenchida } estadoPagamento = Pagamento::Zerada;
    CampoLeiaute pagamento{};
};

// What the look-up found: a title item or a transfer item.
struct Achado {
    const char* tipo;
    std::int64_t numeroTitulo;
    std::int64_t idTituloPagarModalidade;
};

bool algumCodigo(const std::array<QString, 5>& ir, const char* codigo)
{
    for (const QString& c : ir)
        if (c == QLatin1String(codigo))
            return true;
    return false;
}

Registro leChave(const Linha& l, const Segmento& s, const Perfil& p)
{
    Registro r;
    for (std::size_t i = 0; i < kOcorrencias.size(); ++i)
        r.ir[i] = l.campo(kOcorrencias[i]);
    r.codigoBanco = numero(l, kBanco);
    QString item = semBrancos(l.campo(s.item));
    r.transferencia = item.startsWith(u'T');
    if (r.transferencia)
        item.remove(0, 1);
    const QString digitos = SomenteNumeros(item);
    switch (p.chave) {
    case ChaveItem::ExtraiNumero:
        r.chave = chave(digitos);
        r.numeroPagamento = r.chave ? QString::number(*r.chave) : QString();
        break;
    case ChaveItem::SomenteNumeros:
        r.chave = chave(digitos);
        r.numeroPagamento = digitos;
        break;
    case ChaveItem::Numero:
        r.chave = chave(item);
        r.numeroPagamento = item;
        break;
    }
    return r;
}

void leCampos(const Linha& l, const Segmento& s, const Perfil& p, Registro& r)
{
    r.fornecedor = l.campo(s.fornecedor);
    r.banco = numeroSeHouver(l, s.banco);
    r.comConta = s.conta == Conta::Sempre || (s.conta == Conta::SoDoBanco && r.banco == s.bancoDaConta);
    if (r.comConta) {
        if (temCampo(s.agencia))
            r.agencia = l.campo(s.agencia);
        if (temCampo(s.digitoAgencia))
            r.digitoAgencia = l.campo(s.digitoAgencia);
        if (temCampo(s.contaCorrente))
            r.conta = numeroSeHouver(l, s.contaCorrente);
        if (temCampo(s.digitoConta))
            r.digitoConta = l.campo(s.digitoConta);
    }
    r.valorDocumento = valor(l, s.valorDocumento);
    r.valorPagamento = valor(l, s.valorPagamento);
    r.vencimento = dataVencimento(l, s.vencimento, FormatoData::DDMMAAAA);

    r.pagamento = s.pagamento;
    if (temCampo(s.pagamentoSeZerado) && dataZerada(l, s.pagamento))
        r.pagamento = s.pagamentoSeZerado;
    if (l.campo(r.pagamento).isEmpty() && !p.pagamentoBrancoZerado)
        r.estadoPagamento = Registro::Pagamento::EmBranco;
    else if (!dataZerada(l, r.pagamento))
        r.estadoPagamento = Registro::Pagamento::Preenchida;
}

const Segmento* segmentoAceito(const Linha& l, const Perfil& p)
{
    const QString letra = l.campo(kSegmento);
    if (letra.size() != 1)
        return nullptr;
    for (const Segmento& s : p.segmentos) {
        if (letra.front() != QLatin1Char(s.letra))
            continue;
        if (s.letra == 'J' && p.j52 != J52::Nunca && l.campo(kCodigoJ52) == QLatin1String("52")
            && (p.j52 == J52::Segmento || l.campo(kTipoMovimento).isEmpty()))
            return nullptr;
        return &s;
    }
    return nullptr;
}

// The file header: a CNAB 240 return of the reader's bank, never its
// remittance, so no record can match an item by accident.
void testaHeader(Leitura& leitura, const Perfil& p)
{
    const Linha& h = leitura.linhas().front();
    if (h.campo(kTipoRegistro) != QLatin1String("0"))
        h.falha(kTipoRegistro, QLatin1Char('"') + h.campoBruto(kTipoRegistro)
                                   + QStringLiteral("\": o arquivo não começa pelo header de arquivo (tipo \"0\")"));
    const QString banco = h.campoBruto(kBanco);
    (void)numero(h, kBanco);
    if (p.banco && banco != QLatin1String(p.banco))
        h.falha(kBanco, QLatin1Char('"') + banco + QStringLiteral("\": o arquivo não é do banco %1, que este leitor lê")
                            .arg(QLatin1String(p.banco)));
    if (h.campo(kRemessaRetorno) == QLatin1String("1"))
        leitura.recusaRemessa();
}

struct Status {
    bool aplicado = false;
    bool ok = false;
    bool agendamento = false;
};

Status status(const Registro& r, RegraStatus regra)
{
    Status s;
    if (r.estadoPagamento == Registro::Pagamento::Zerada)
        return s;
    s.aplicado = true;
    switch (regra) {
    case RegraStatus::Bradesco:
        s.ok = r.ir[0] == QLatin1String("00") || r.ir[0] == QLatin1String("BD");
        s.agendamento = r.ir[0] == QLatin1String("BD");
        break;
    case RegraStatus::Real: s.ok = r.ir[0] == QLatin1String("00") || r.ir[0] == QLatin1String("BD"); break;
    case RegraStatus::Itau: s.ok = algumCodigo(r.ir, "00") || algumCodigo(r.ir, "BD"); break;
    case RegraStatus::Santander: s.ok = algumCodigo(r.ir, "00"); break;
    }
    return s;
}

void gravaLinha(Leitura& leitura, const Linha& l, const Perfil& p, const Segmento& s, const Registro& r,
                const Achado& item, int id, const QString& formaPagamento, bool& rejeitou)
{
    Resultado& res = leitura.resultado();
    res.nova(l);
    res.inteiro("ID", id);
    res.texto("FORNECEDOR", r.fornecedor);
    if (r.banco)
        res.inteiro("BANCO", *r.banco);
    if (r.comConta) {
        res.texto("AGENCIA", r.agencia);
        res.texto("DIGITO_AGENCIA", r.digitoAgencia);
        if (r.conta)
            res.inteiro("CONTA_CORRENTE", *r.conta);
        res.texto("DIGITO_CONTA_CORRENTE", r.digitoConta);
    }
    const auto coluna = [&res](const char* nome) { return res.coluna(nome).AsString(); };
    if (s.total == Total::Conta || r.comConta)
        res.texto("CAMPO_TOTAL", coluna("BANCO") + QLatin1Char('/') + coluna("AGENCIA") + QLatin1Char('-')
                                     + coluna("DIGITO_AGENCIA") + QLatin1Char('/') + coluna("CONTA_CORRENTE")
                                     + QLatin1Char('-') + coluna("DIGITO_CONTA_CORRENTE"));
    else
        res.texto("CAMPO_TOTAL", coluna("BANCO") + QLatin1Char('/') + coluna("FORNECEDOR"));
    res.texto("NUMERO_PAGAMENTO", r.numeroPagamento);
    res.valor("VALOR_DOCUMENTO", r.valorDocumento);
    res.valor("VALOR_PAGAMENTO", r.valorPagamento);
    res.inteiro("TIPO_DOCUMENTO", 0);
    res.texto("FORMA_PAGAMENTO", formaPagamento);
    res.data("DATA_VENCIMENTO", r.vencimento);
    static constexpr std::array<const char*, 5> kIR{"IR1", "IR2", "IR3", "IR4", "IR5"};
    for (std::size_t i = 0; i < kIR.size(); ++i)
        res.texto(kIR[i], r.ir[i]);
    res.texto("NUMERO_TITULO", QString::number(item.numeroTitulo));
    res.texto("TIPO", QString::fromLatin1(item.tipo));
    res.inteiro("ID_TITULO_PAGAR_MODALIDADE", item.idTituloPagarModalidade);

    const Status st = status(r, p.status);
    if (st.aplicado) {
        if (st.ok) {
            if (r.estadoPagamento == Registro::Pagamento::EmBranco)
                l.falha(QStringLiteral("a data do pagamento de um registro aceito está em branco"));
            res.texto("SITUACAO", QStringLiteral("OK"));
            res.data("DATA_PAGAMENTO", data(l, r.pagamento, FormatoData::DDMMAAAA));
        } else {
            res.texto("SITUACAO", QStringLiteral("REJEITADO"));
            res.data("DATA_PAGAMENTO", std::nullopt);
            rejeitou = true;
        }
        if (p.status == RegraStatus::Bradesco)
            res.inteiro("AGENDAMENTO", st.agendamento ? 1 : 0);
    }
    res.inteiro("CODIGO_BANCO", r.codigoBanco);
    res.grava();
}

}  // namespace

const Perfil& perfilBradesco()
{
    static const Perfil p{"ProcessarRetornoBradescoCNAB240", "237", kTagPadrao, ChaveItem::ExtraiNumero, J52::Segmento,
                          true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos, kSegmentosFebraban};
    return p;
}

const Perfil& perfilGenerico()
{
    static const Perfil p{"ProcessarRetornoCNAB240", nullptr, kTagPadrao, ChaveItem::SomenteNumeros,
                          J52::MovimentoEmBranco, true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos,
                          kSegmentosFebraban};
    return p;
}

const Perfil& perfilBrasil()
{
    static const Perfil p{"ProcessarRetornoBrasil", "001", kTagPadrao, ChaveItem::SomenteNumeros, J52::MovimentoEmBranco,
                          true, RegraStatus::Bradesco, RegraConfirmacao::Pagamentos, kSegmentosFebraban};
    return p;
}

const Perfil& perfilItau()
{
    static const Perfil p{"ProcessarRetornoItau", "341", "/*PRG# 7327*/", ChaveItem::Numero, J52::Nunca, false,
                          RegraStatus::Itau, RegraConfirmacao::Itau, kSegmentosItau};
    return p;
}

const Perfil& perfilReal()
{
    static const Perfil p{"ProcessarRetornoREAL", "356", "/*PRG #7967*/", ChaveItem::Numero, J52::Nunca, false,
                          RegraStatus::Real, RegraConfirmacao::Pagamentos, kSegmentosReal};
    return p;
}

const Perfil& perfilSantander()
{
    static const Perfil p{"ProcessarRetornoSantander", "033", "", ChaveItem::SomenteNumeros, J52::MovimentoEmBranco,
                          false, RegraStatus::Santander, RegraConfirmacao::Santander, kSegmentosSantander};
    return p;
}

void leRetorno(Leitura& leitura, const Perfil& p)
{
    TF_Processar_Retorno& form = leitura.form();
    switch (p.confirmacao) {
    case RegraConfirmacao::Pagamentos: leitura.confirmacao(0, kConfirmacaoPagamentos); break;
    case RegraConfirmacao::Itau:
    case RegraConfirmacao::Santander: form.TipoConfirmacao = 1; break;
    }

    leitura.confereTamanho(kTamanhoRegistro);
    const auto& linhas = leitura.linhas();
    const int n = leitura.N();
    bool algumPago = false;
    bool rejeitou = false;
    if (n > 0) {
        testaHeader(leitura, p);
        Localizador localizador(QString::fromLatin1(p.tag));
        QString formaPagamento;
        int consultados = 0;
        for (int i = 1; i < n && consultados < n - 2; ++i) {
            const Linha& l = linhas[std::size_t(i)];
            const QString tipo = l.campo(kTipoRegistro);
            // Nothing after the file trailer is a record (a blank line the
            // transfer added, say).
            if (tipo == QLatin1String("9"))
                break;
            if (tipo == QLatin1String("1")) {
                formaPagamento = l.campo(kFormaPagamento);
                (void)numeroSeHouver(l, kFormaPagamento);
                continue;
            }
            if (tipo != QLatin1String("3"))
                continue;
            const Segmento* s = segmentoAceito(l, p);
            if (!s)
                continue;
            Registro r = leChave(l, *s, p);
            const bool pago = algumCodigo(r.ir, "00");
            algumPago = algumPago || pago;
            if (p.confirmacao == RegraConfirmacao::Itau)
                leitura.confirmacao(pago ? 0 : 1, pago ? kConfirmacaoPagamentos : kConfirmacaoAgendamento);
            else if (p.confirmacao == RegraConfirmacao::Santander && pago)
                leitura.confirmacao(0, kConfirmacaoPagamentos);

            ++consultados;
            if (!r.chave)
                continue;
            std::optional<Achado> achado;
            if (r.transferencia) {
                if (const auto t = localizador.itemTransferencia(l, *r.chave))
                    achado = Achado{"T", *t, 0};
            } else if (const auto item = localizador.itemTitulo(l, *r.chave)) {
                achado = Achado{"D", item->sequencialTituloPagar, item->idTituloPagarModalidade};
            }
            if (!achado)
                continue;
            leCampos(l, *s, p, r);
            gravaLinha(leitura, l, p, *s, r, *achado, consultados, formaPagamento, rejeitou);
        }
    }

    switch (p.confirmacao) {
    case RegraConfirmacao::Pagamentos: leitura.processa(true); break;
    case RegraConfirmacao::Itau:
        form.TipoConfirmacao = algumPago ? 0 : 1;
        leitura.processa(algumPago || rejeitou);
        break;
    case RegraConfirmacao::Santander:
        form.TipoConfirmacao = algumPago ? 0 : 1;
        leitura.processa(algumPago);
        break;
    }
}

}  // namespace zelva::retorno::cnab240
