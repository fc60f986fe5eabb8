#include "bankfiles/return/safra/U_ProcessarRetornoSafra.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7327*/";
constexpr int kTamanhoRegistro = 400;

// File header.
constexpr CampoLeiaute kTipoRegistro{"Tipo de registro", 1, 1};
// "1" is the remittance the company sent, not the bank's answer.
constexpr CampoLeiaute kRemessaRetorno{"Identificação remessa/retorno", 2, 2};
constexpr CampoLeiaute kBancoCabecalho{"Código do banco", 77, 79};

// Detail records.
constexpr CampoLeiaute kMarca{"Tipo do item", 38, 38};
constexpr CampoLeiaute kSeuNumero{"Número do item", 39, 62};
constexpr CampoLeiaute kCgc{"CPF/CNPJ do favorecido", 63, 76};
constexpr CampoLeiaute kNumeroTitulo{"Número do documento", 80, 89};
constexpr CampoLeiaute kTipoPagamento{"Tipo de pagamento", 108, 108};
constexpr CampoLeiaute kOcorrencia{"Ocorrência", 109, 110};
constexpr CampoLeiaute kNumeroTransferencia{"Número da transferência", 121, 135};
constexpr CampoLeiaute kVencimento{"Data de vencimento", 147, 152};
constexpr CampoLeiaute kMotivo{"Motivo da ocorrência", 166, 168};
// Further reason codes, three characters each.
constexpr CampoLeiaute kMotivos{"Motivos da ocorrência", 169, 273};
constexpr CampoLeiaute kFavorecido{"Nome do favorecido", 296, 325};

// The occurrence codes of a refused payment.
constexpr std::array<const char*, 9> kRejeicoes{"11", "12", "13", "14", "15", "16", "19", "20", "21"};

// What the payment kind carries of the payee's bank data, amounts and date.
struct LeiauteTipo {
    char tipo;
    bool temBanco;
    CampoLeiaute banco;
    bool temConta;  // "K" pays a bill: branch and account emptied
    CampoLeiaute agencia;
    CampoLeiaute conta;
    CampoLeiaute valorDocumento;
    CampoLeiaute valorPagamento;
    bool temPagamento;
    CampoLeiaute pagamento;
};

constexpr std::array<LeiauteTipo, 3> kTipos{{
    {'L', true, {"Banco do favorecido", 247, 249}, true, {"Agência do favorecido", 250, 256},
     {"Conta do favorecido", 260, 269}, {"Valor do documento", 153, 165}, {"Valor do pagamento", 218, 230}, true,
     {"Data do pagamento", 385, 390}},
    {'K', false, {}, false, {}, {}, {"Valor do pagamento", 358, 370}, {"Valor do pagamento", 358, 370}, true,
     {"Data do pagamento", 371, 376}},
    {'C', true, {"Banco do cheque", 127, 129}, true, {"Agência do cheque", 346, 352}, {"Conta do cheque", 353, 362},
     {"Valor do pagamento", 153, 165}, {"Valor do pagamento", 153, 165}, false, {}},
}};

const LeiauteTipo* leiauteTipo(const QString& tipo)
{
    for (const LeiauteTipo& t : kTipos)
        if (tipo == QChar(t.tipo))
            return &t;
    return nullptr;
}

// A blank amount is 0: a rejected record leaves the paid amount empty. One
// the bank wrote but that is no number is bad input, never 0, which would
// settle the title for nothing.
Currency valorOuZero(const Linha& l, const CampoLeiaute& c)
{
    return l.campo(c).isEmpty() ? Currency() : valor(l, c);
}

void confereCabecalho(Leitura& leitura, const Linha& cabecalho)
{
    exigeHeaderArquivo(cabecalho, kTipoRegistro);
    if (cabecalho.campo(kRemessaRetorno) == QLatin1String("1"))
        leitura.recusaRemessa();
    // Another bank's file of the same size would match its numbers against
    // our items by accident.
    const QString banco = cabecalho.campo(kBancoCabecalho);
    if (banco != QLatin1String("422"))
        cabecalho.falha(kBancoCabecalho,
                        QLatin1Char('"') + banco + QStringLiteral("\" não é um arquivo do Safra (422)"));
}

}  // namespace

void leRetornoSafra(Leitura& leitura)
{
    leitura.confereTamanho(kTamanhoRegistro);
    const std::vector<Linha>& linhas = leitura.linhas();
    if (!linhas.empty())
        confereCabecalho(leitura, linhas.front());

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    // The last line is the trailer, never read as a record.
    for (int k = 1; k < int(linhas.size()) && k <= leitura.N() - 2; ++k) {
        const Linha& l = linhas[std::size_t(k)];
        // Written with 24 digits; a number that does not convert is 0,
        // never looked up.
        const std::int64_t item = chave(l.campo(kSeuNumero)).value_or(0);
        const QString tipoPagamento = l.campo(kTipoPagamento);
        const QString ocorrencia = l.campo(kOcorrencia);

        bool achou = false;
        std::int64_t idModalidade = 0;
        if (l.campo(kMarca) == QLatin1String("T")) {
            if (const auto chaveItem = chave(l.campo(kNumeroTransferencia)))
                achou = localizador.itemTransferencia(l, *chaveItem).has_value();
        } else if (item > 0 && tipoPagamento != QLatin1String("A")
                   && !(tipoPagamento == QLatin1String("K") && ocorrencia == QLatin1String("11"))) {
            if (const auto titulo = localizador.itemTitulo(l, item)) {
                achou = true;
                idModalidade = titulo->idTituloPagarModalidade;
            }
        }
        if (!achou)
            continue;

        r.nova(l);
        r.inteiro("ID", k);
        r.campo("CGC", kCgc);
        const QString fornecedor = l.campo(kFavorecido);
        r.texto("FORNECEDOR", fornecedor);
        const LeiauteTipo* t = leiauteTipo(tipoPagamento);
        if (t != nullptr) {
            const QString banco = t->temBanco ? l.campo(t->banco) : QString();
            if (t->temBanco)
                r.campo("BANCO", t->banco);
            if (t->temConta) {
                r.campo("AGENCIA", t->agencia);
                r.campo("CONTA_CORRENTE", t->conta);
                r.texto("CAMPO_TOTAL",
                        banco + QLatin1Char('/') + l.campo(t->agencia) + QLatin1Char('/') + l.campo(t->conta));
            } else {
                r.limpa("AGENCIA");
                r.limpa("DIGITO_AGENCIA");
                r.limpa("CONTA_CORRENTE");
                r.limpa("DIGITO_CONTA_CORRENTE");
                r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
            }
            r.valor("VALOR_DOCUMENTO", valorOuZero(l, t->valorDocumento));
            r.valor("VALOR_PAGAMENTO", valorOuZero(l, t->valorPagamento));
        } else {
            r.valor("VALOR_DOCUMENTO", Currency());
            r.valor("VALOR_PAGAMENTO", Currency());
        }
        r.texto("NUMERO_PAGAMENTO", QString::number(item));
        r.texto("TIPO", idModalidade <= 0 ? QStringLiteral("X") : l.campo(kMarca));
        r.texto("TIPO_DOCUMENTO", QStringLiteral("00"));
        r.texto("FORMA_PAGAMENTO", QStringLiteral("00"));

        const bool rejeicao = std::any_of(kRejeicoes.cbegin(), kRejeicoes.cend(),
                                          [&](const char* c) { return ocorrencia == QLatin1String(c); });
        if (rejeicao) {
            // The codes the bank gave, and nothing in the places it left
            // empty: a "00" there would read as a payment.
            r.texto("IR1", ocorrencia);
            r.texto("IR2", l.campo(kMotivo));
            const QString motivos = l.campo(kMotivos);
            r.texto("IR3", motivos.mid(0, 3));
            r.texto("IR4", motivos.size() > 5 ? motivos.mid(3, 3) : QString());
            r.texto("IR5", motivos.size() > 8 ? motivos.mid(6, 3) : QString());
        } else {
            for (const char* coluna : {"IR1", "IR2", "IR3", "IR4", "IR5"})
                r.texto(coluna, QStringLiteral("00"));
        }
        r.campo("NUMERO_TITULO", kNumeroTitulo);
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", idModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(l, kVencimento, FormatoData::DDMMAA20));

        if (t != nullptr && t->temPagamento && !dataZerada(l, t->pagamento)) {
            if (rejeicao) {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
            } else {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(l, t->pagamento, FormatoData::DDMMAA20));
            }
        }
        r.grava();
    }
    leitura.processa(leitura.form().TipoConfirmacao != 1);
}

void ProcessarRetornoSafra(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoSafra);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(safra, zelva::retorno::ProcessarRetornoSafra)
