#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Query.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7327*/";
constexpr int kTamanhoRegistro = 500;
// The occurrence codes are Bradesco's own: the host shows their texts by it.
constexpr std::int64_t kBradesco = 237;

// File header.
constexpr CampoLeiaute kTipoRegistro{"Tipo de registro", 1, 1};
// "1" confirms schedulings, anything else payments.
constexpr CampoLeiaute kTipoConfirmacao{"Tipo de confirmação", 68, 68};
// "0" is the remittance the company sent, not the bank's answer.
constexpr CampoLeiaute kRemessaRetorno{"Identificação remessa/retorno", 106, 106};

// Transaction records.
constexpr CampoLeiaute kCgc{"CPF/CNPJ do favorecido", 3, 17};
constexpr CampoLeiaute kFavorecido{"Nome do favorecido", 18, 47};
constexpr CampoLeiaute kBanco{"Banco do favorecido", 96, 98};
constexpr CampoLeiaute kAgencia{"Agência do favorecido", 99, 103};
constexpr CampoLeiaute kDigitoAgencia{"Dígito da agência do favorecido", 104, 104};
constexpr CampoLeiaute kConta{"Conta do favorecido", 105, 117};
constexpr CampoLeiaute kDigitoConta{"Dígito da conta do favorecido", 118, 119};
// The payment number: a kind letter ("D" title, "T" transfer) and the
// item's number, or the whole field as the number when no letter leads it.
// A title paid by its tracking code has the code there, and no letter.
constexpr CampoLeiaute kLetra{"Tipo do item", 120, 120};
constexpr CampoLeiaute kNumeroAposLetra{"Número do pagamento", 121, 135};
constexpr CampoLeiaute kNumeroPagamento{"Número do pagamento", 120, 135};
constexpr CampoLeiaute kVencimento{"Data de vencimento", 166, 173};
constexpr CampoLeiaute kValorDocumento{"Valor do documento", 195, 202};
constexpr CampoLeiaute kCentavosDocumento{"Centavos do valor do documento", 203, 204};
constexpr CampoLeiaute kValorPagamento{"Valor do pagamento", 205, 217};
constexpr CampoLeiaute kCentavosPagamento{"Centavos do valor do pagamento", 218, 219};
constexpr CampoLeiaute kTipoDocumento{"Tipo de documento", 250, 251};
constexpr CampoLeiaute kModalidade{"Modalidade de pagamento", 264, 265};
constexpr CampoLeiaute kPagamento{"Data da efetivação do pagamento", 266, 273};
constexpr std::array<CampoLeiaute, 5> kOcorrencias{{
    {"Ocorrência 1", 279, 280},
    {"Ocorrência 2", 281, 282},
    {"Ocorrência 3", 283, 284},
    {"Ocorrência 4", 285, 286},
    {"Ocorrência 5", 287, 288},
}};
constexpr std::array<const char*, 5> kColunasOcorrencia{"IR1", "IR2", "IR3", "IR4", "IR5"};
constexpr CampoLeiaute kNumeroTitulo{"Número do título", 416, 450};

// A title paid by its bank tracking code: the remittance carried the code in
// place of the kind letter and the item number, the whole field. The codes
// are the bank's own text ("DDA...", a "T..." as well): their first
// character is never a kind letter.
constexpr const char* kModalidadeRastreamento = "30";

// The item number of a title paid by tracking code, through the host's query.
QString numeroPorModalidade(TF_Processar_Retorno& F, const Linha& l, std::int64_t idModalidade)
{
    TQuery& q = F.Q_LocalizaPagamento;
    try {
        q.Close();
        q.ParamByName(QStringLiteral("id_titulo_pagar_modalidade")).SetAsInteger(idModalidade);
        q.Open();
    } catch (const EDatabaseError& e) {
        throw EDatabaseError(QStringLiteral("Linha %1: a consulta do item da modalidade %2 falhou: %3")
                                 .arg(l.numero())
                                 .arg(idModalidade)
                                 .arg(e.Message()));
    }
    if (q.IsEmpty())
        return QStringLiteral("0");
    q.First();
    return q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).AsString();
}

bool algum(const std::array<QString, 5>& codigos, std::initializer_list<const char*> procurados)
{
    return std::any_of(codigos.cbegin(), codigos.cend(), [&](const QString& c) {
        return std::any_of(procurados.begin(), procurados.end(), [&](const char* p) { return c == QLatin1String(p); });
    });
}

}  // namespace

void leRetornoBradesco(Leitura& leitura)
{
    leitura.confereTamanho(kTamanhoRegistro);
    const std::vector<Linha>& linhas = leitura.linhas();
    // An empty file has no header: its confirmation digit does not convert.
    const Linha cabecalho = linhas.empty() ? Linha(QString(), 1) : linhas.front();
    if (!linhas.empty())
        exigeHeaderArquivo(cabecalho, kTipoRegistro);
    if (cabecalho.campo(kRemessaRetorno) == QLatin1String("0"))
        leitura.recusaRemessa();
    const int tipoConfirmacao = int(numero(cabecalho, kTipoConfirmacao));
    leitura.confirmacao(tipoConfirmacao, tipoConfirmacao == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos);

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    bool rejeitou = false;
    // The last line is the trailer, never read as a record.
    for (int k = 1; k < int(linhas.size()) && k <= leitura.N() - 2; ++k) {
        const Linha& l = linhas[std::size_t(k)];
        const bool rastreamento = l.campo(kModalidade) == QLatin1String(kModalidadeRastreamento);
        const QString letra = rastreamento ? QString() : l.campoBruto(kLetra);
        const bool comLetra = letra == QLatin1String("D") || letra == QLatin1String("T");
        const QString numeroPagamento = l.campo(comLetra ? kNumeroAposLetra : kNumeroPagamento);
        const bool transferencia = letra == QLatin1String("T");

        bool achou = false;
        std::int64_t idModalidade = 0;
        if (transferencia) {
            if (const auto chaveItem = chave(numeroPagamento))
                achou = localizador.itemTransferencia(l, *chaveItem).has_value();
        } else if (rastreamento) {
            if (const auto id = localizador.rastreamento(l, numeroPagamento)) {
                achou = true;
                idModalidade = *id;
            }
        } else if (const auto chaveItem = chave(numeroPagamento)) {
            if (const auto item = localizador.itemTitulo(l, *chaveItem)) {
                achou = true;
                idModalidade = item->idTituloPagarModalidade;
            }
        }
        if (!achou)
            continue;

        r.nova(l);
        r.inteiro("ID", k);
        r.campo("CGC", kCgc);
        r.campo("FORNECEDOR", kFavorecido);
        r.campo("BANCO", kBanco);
        r.campo("AGENCIA", kAgencia);
        r.campo("DIGITO_AGENCIA", kDigitoAgencia);
        r.campo("CONTA_CORRENTE", kConta);
        r.campo("DIGITO_CONTA_CORRENTE", kDigitoConta);
        r.texto("CAMPO_TOTAL", l.campo(kBanco) + QLatin1Char('/') + l.campo(kAgencia) + QLatin1Char('-')
                                   + l.campo(kDigitoAgencia) + QLatin1Char('/') + l.campo(kConta) + QLatin1Char('-')
                                   + l.campo(kDigitoConta));
        r.texto("NUMERO_PAGAMENTO",
                rastreamento ? numeroPorModalidade(leitura.form(), l, idModalidade) : numeroPagamento);
        r.texto("TIPO", comLetra ? letra : QStringLiteral("X"));
        r.valor("VALOR_DOCUMENTO", valorVirgula(l, kValorDocumento, kCentavosDocumento));
        r.valor("VALOR_PAGAMENTO", valorVirgula(l, kValorPagamento, kCentavosPagamento));
        r.campo("TIPO_DOCUMENTO", kTipoDocumento);
        r.campo("FORMA_PAGAMENTO", kModalidade);
        std::array<QString, 5> codigos;
        for (std::size_t i = 0; i < codigos.size(); ++i) {
            codigos[i] = l.campo(kOcorrencias[i]);
            r.texto(kColunasOcorrencia[i], codigos[i]);
        }
        r.campo("NUMERO_TITULO", kNumeroTitulo);
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", idModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(l, kVencimento, FormatoData::AAAAMMDD));

        if (!dataZerada(l, kPagamento)) {
            // "HF" is a payment whatever the file confirms; a scheduling
            // confirmation otherwise accepts with "BD" or "HA".
            const bool regraPagamento = tipoConfirmacao != 1 || algum(codigos, {"HF"});
            const bool aceito = regraPagamento ? algum(codigos, {"BW", "HF"}) : algum(codigos, {"BD", "HA"});
            if (aceito) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(l, kPagamento, FormatoData::AAAAMMDD));
            } else {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
                if (!regraPagamento)
                    rejeitou = true;
            }
        }
        r.inteiro("CODIGO_BANCO", kBradesco);
        r.grava();
    }
    // A scheduling confirmation that refused nothing has nothing to process.
    leitura.processa(tipoConfirmacao != 1 || rejeitou);
}

void ProcessarRetornoBradesco(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoBradesco);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(bradesco, zelva::retorno::ProcessarRetornoBradesco)
