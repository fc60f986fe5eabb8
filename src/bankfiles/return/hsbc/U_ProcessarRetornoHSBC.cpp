#include "bankfiles/return/hsbc/U_ProcessarRetornoHSBC.h"

#include <optional>

#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7328*/";
constexpr int kTamanhoRegistro = 240;

constexpr CampoLeiaute kBanco{"Código do banco", 1, 3};
constexpr CampoLeiaute kTipoRegistro{"Tipo de registro", 8, 8};
// File header: "1" for a consistency file, anything else a payment confirmation.
constexpr CampoLeiaute kTipoConfirmacao{"Tipo de confirmação", 181, 181};
// Batch header.
constexpr CampoLeiaute kTipoServico{"Tipo de serviço", 10, 11};
constexpr CampoLeiaute kFormaLancamento{"Forma de lançamento", 12, 13};
// Detail records.
constexpr CampoLeiaute kSegmento{"Segmento", 14, 14};
constexpr CampoLeiaute kOcorrencia{"Ocorrência", 231, 232};
// A transfer is found by the number of segment A's place, whatever the segment.
constexpr CampoLeiaute kNumeroTransferencia{"Seu número", 74, 89};

constexpr const char* kServicoTransferencia = "50";

struct LeiauteSegmento {
    CampoLeiaute seuNumero;
    CampoLeiaute favorecido;
    CampoLeiaute banco;
    bool temConta;  // segment J pays a bill: no branch or account
    CampoLeiaute agencia;
    CampoLeiaute conta;
    CampoLeiaute digitoConta;
    CampoLeiaute valorInteiro;
    CampoLeiaute valorCentavos;
    CampoLeiaute vencimento;
    CampoLeiaute pagamento;
    // Segment A: where the bank writes the day it really paid. The remittance
    // fills the payment date with the due date, so this one, when the bank
    // gave it, is the day to settle the title on.
    bool temEfetivacao;
    CampoLeiaute efetivacao;
};

// The amount is read whole, from the first position of its field: the two
// leftmost digits carry the hundreds of billions.
constexpr LeiauteSegmento kSegmentoA{
    {"Seu número", 74, 89},
    {"Nome do favorecido", 44, 73},
    {"Banco do favorecido", 21, 23},
    true,
    {"Agência do favorecido", 24, 28},
    {"Conta do favorecido", 30, 41},
    {"Dígito da conta do favorecido", 42, 42},
    {"Valor do pagamento", 120, 132},
    {"Centavos do valor do pagamento", 133, 134},
    {"Data de vencimento", 94, 101},
    {"Data do pagamento", 94, 101},
    true,
    {"Data da efetivação do pagamento", 155, 162},
};

constexpr LeiauteSegmento kSegmentoJ{
    {"Seu número", 183, 202},
    {"Nome do cedente", 62, 91},
    {"Banco do código de barras", 18, 20},
    false,
    {},
    {},
    {},
    {"Valor do pagamento", 153, 165},
    {"Centavos do valor do pagamento", 166, 167},
    {"Data de vencimento", 92, 99},
    {"Data do pagamento", 145, 152},
    false,
    {},
};

TDateTime dataPagamento(const Linha& l, const LeiauteSegmento& s)
{
    if (s.temEfetivacao && !dataZerada(l, s.efetivacao))
        return *data(l, s.efetivacao, FormatoData::DDMMAAAA);
    return *data(l, s.pagamento, FormatoData::DDMMAAAA);
}

// The header must be HSBC's file header: a CNAB 240 file of another bank
// would match its numbers against our items by accident.
void confereCabecalho(const Linha& cabecalho)
{
    exigeHeaderArquivo(cabecalho, kTipoRegistro);
    const QString banco = cabecalho.campo(kBanco);
    if (banco != QLatin1String("399"))
        cabecalho.falha(kBanco, QLatin1Char('"') + banco + QStringLiteral("\" não é um arquivo do HSBC (399)"));
}

}  // namespace

void leRetornoHSBC(Leitura& leitura)
{
    leitura.confereTamanho(kTamanhoRegistro);
    const std::vector<Linha>& linhas = leitura.linhas();
    // An empty file has no header: its confirmation digit does not convert.
    const Linha cabecalho = linhas.empty() ? Linha(QString(), 1) : linhas.front();
    if (!linhas.empty())
        confereCabecalho(cabecalho);
    const int tipoConfirmacao = int(numero(cabecalho, kTipoConfirmacao));
    leitura.confirmacao(tipoConfirmacao, tipoConfirmacao == 1 ? kConsistenciaArquivo : kConfirmacaoPagamentos);

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    bool transferencias = false;
    QString tipoServico;
    QString formaLancamento;
    bool rejeitou = false;
    int consultados = 0;
    for (std::size_t i = 1; i < linhas.size() && consultados < leitura.N() - 2; ++i) {
        const Linha& l = linhas[i];
        const QString tipoRegistro = l.campo(kTipoRegistro);
        if (tipoRegistro == QLatin1String("1")) {
            tipoServico = l.campo(kTipoServico);
            formaLancamento = l.campo(kFormaLancamento);
            transferencias = tipoServico == QLatin1String(kServicoTransferencia);
            continue;
        }
        if (tipoRegistro != QLatin1String("3"))
            continue;
        const QString segmento = l.campo(kSegmento);
        const LeiauteSegmento* s = segmento == QLatin1String("A")   ? &kSegmentoA
                                   : segmento == QLatin1String("J") ? &kSegmentoJ
                                                                    : nullptr;
        if (s == nullptr)
            continue;

        std::optional<ItemTitulo> titulo;
        std::optional<std::int64_t> transferencia;
        if (transferencias) {
            if (const auto k = chave(l.campo(kNumeroTransferencia)))
                transferencia = localizador.itemTransferencia(l, *k);
        } else if (const auto k = chave(l.campo(s->seuNumero))) {
            titulo = localizador.itemTitulo(l, *k);
        }
        ++consultados;
        if (!titulo && !transferencia)
            continue;

        r.nova(l);
        r.inteiro("ID", consultados);
        const QString fornecedor = l.campo(s->favorecido);
        const QString banco = l.campo(s->banco);
        r.texto("FORNECEDOR", fornecedor);
        r.campo("BANCO", s->banco);
        if (s->temConta) {
            const QString agencia = l.campo(s->agencia);
            const QString conta = l.campo(s->conta);
            const QString digitoConta = l.campo(s->digitoConta);
            r.campo("AGENCIA", s->agencia);
            r.campo("CONTA_CORRENTE", s->conta);
            r.campo("DIGITO_CONTA_CORRENTE", s->digitoConta);
            // The layout has no branch digit: its place in the text stays empty.
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QStringLiteral("-/") + conta + QLatin1Char('-')
                                       + digitoConta);
        } else {
            r.limpa("AGENCIA");
            r.limpa("CONTA_CORRENTE");
            r.limpa("DIGITO_CONTA_CORRENTE");
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
        }
        r.campo("NUMERO_PAGAMENTO", s->seuNumero);
        const Currency pago = valorVirgula(l, s->valorInteiro, s->valorCentavos);
        r.valor("VALOR_DOCUMENTO", pago);
        r.valor("VALOR_PAGAMENTO", pago);
        r.texto("TIPO_DOCUMENTO", tipoServico);
        r.texto("FORMA_PAGAMENTO", formaLancamento);
        r.texto("TIPO", transferencias ? QStringLiteral("T") : QStringLiteral("D"));
        const QString ocorrencia = l.campo(kOcorrencia);
        r.texto("IR1", ocorrencia);
        r.texto("NUMERO_TITULO", QString::number(transferencia ? *transferencia : titulo->sequencialTituloPagar));
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", transferencia ? 0 : titulo->idTituloPagarModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(l, s->vencimento, FormatoData::DDMMAAAA));

        if (!dataZerada(l, s->pagamento)) {
            // A consistency file accepts with "BD", a payment confirmation pays with "00".
            const bool aceito = ocorrencia == QLatin1String(tipoConfirmacao == 1 ? "BD" : "00");
            if (aceito) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", dataPagamento(l, *s));
            } else {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
                if (tipoConfirmacao == 1)
                    rejeitou = true;
            }
        }
        r.campo("CODIGO_BANCO", kBanco);
        r.grava();
    }
    // A consistency file that refused nothing has nothing to process.
    leitura.processa(tipoConfirmacao != 1 || rejeitou);
}

void ProcessarRetornoHSBC(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoHSBC);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(hsbc, zelva::retorno::ProcessarRetornoHSBC)
