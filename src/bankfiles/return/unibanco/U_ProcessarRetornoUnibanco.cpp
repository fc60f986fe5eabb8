#include "bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG #7973*/";
constexpr std::int64_t kUnibanco = 409;
constexpr int kTamanhoRegistro = 500;

// File header. The remittance the company sends starts "01REMESSA"; the
// bank's answer never does.
constexpr CampoLeiaute kTipoRegistro{"Tipo de registro", 1, 1};
constexpr CampoLeiaute kRemessaRetorno{"Identificação remessa/retorno", 2, 2};
constexpr CampoLeiaute kLiteralRemessa{"Literal remessa/retorno", 3, 9};

constexpr CampoLeiaute kSubtipo{"Subtipo do registro", 65, 65};
constexpr CampoLeiaute kSituacaoPagamento{"Situação do pagamento", 376, 377};
// Sub-kind 6: "1" a DARF, "2" a GPS.
constexpr CampoLeiaute kTributo{"Tipo de tributo", 334, 334};

// Read, emptied, or left as the host's new row has it.
enum class Uso { Lido, Limpo, NaoLido };
struct Campo {
    Uso uso;
    CampoLeiaute c;
};
constexpr Campo lido(const char* nome, int de, int ate) { return {Uso::Lido, {nome, de, ate}}; }
constexpr Campo kLimpo{Uso::Limpo, {}};
constexpr Campo kNaoLido{Uso::NaoLido, {}};

// How CAMPO_TOTAL joins the payee's data.
enum class Total { ContaENome, Conta, Nome, Tributo };

struct LeiauteRegistro {
    CampoLeiaute seuNumero;
    CampoLeiaute fornecedor;
    bool bancoUnibanco;  // a tax paid at Unibanco itself: no payee bank in the record
    CampoLeiaute banco;
    Campo agencia;
    Campo digitoAgencia;
    Campo conta;
    Campo digitoConta;
    Total total;
    CampoLeiaute valorDocumento;
    CampoLeiaute valorPagamento;
    bool temOcorrencias;
    std::array<CampoLeiaute, 5> ocorrencias;
    // The codes at 376-377 of a payment the bank processed.
    std::array<const char*, 2> processado;
    CampoLeiaute vencimento;
    FormatoData formatoVencimento;
    CampoLeiaute pagamento;
    FormatoData formatoPagamento;
};

constexpr std::array<CampoLeiaute, 5> kOcorrenciasConta{{
    {"Ocorrência 1", 384, 385},
    {"Ocorrência 2", 386, 387},
    {"Ocorrência 3", 388, 389},
    {"Ocorrência 4", 400, 401},
    {"Ocorrência 5", 402, 403},
}};

// Where every kind 2 record keeps the payee's bank and name, the amount (the
// document's and the paid one are the same field) and the due date.
constexpr CampoLeiaute kNomeTipo2{"Nome do favorecido", 106, 135};
constexpr CampoLeiaute kBancoTipo2{"Banco do favorecido", 44, 47};
constexpr CampoLeiaute kValorTipo2{"Valor do pagamento", 66, 78};
constexpr CampoLeiaute kVencimentoTipo2{"Data de vencimento", 253, 258};
// The code at 376-377 of a kind 2 payment the bank processed.
constexpr std::array<const char*, 2> kProcessadoTipo2{"52", nullptr};

constexpr LeiauteRegistro kTipo1{
    {"Seu número", 273, 282},
    {"Nome do favorecido", 165, 194},
    false,
    {"Banco do favorecido", 215, 217},
    lido("Agência do favorecido", 195, 198),
    kNaoLido,
    lido("Conta do favorecido", 199, 204),
    lido("Dígito da conta do favorecido", 205, 205),
    Total::ContaENome,
    {"Valor do documento", 405, 417},
    {"Valor do pagamento", 488, 500},
    false,
    {},
    {"17", "22"},
    {"Data de vencimento", 399, 404},
    FormatoData::DDMMAA,
    {"Data do pagamento", 378, 383},
    FormatoData::DDMMAA,
};

// Sub-kinds 0 to 4, 7 and 8: credits to the payee's account.
constexpr LeiauteRegistro kTipo2Conta{
    {"Seu número", 79, 93},
    kNomeTipo2,
    false,
    kBancoTipo2,
    lido("Agência do favorecido", 48, 51),
    lido("Dígito da agência do favorecido", 324, 324),
    lido("Conta do favorecido", 52, 61),
    lido("Dígito da conta do favorecido", 325, 325),
    Total::Conta,
    kValorTipo2,
    kValorTipo2,
    true,
    kOcorrenciasConta,
    kProcessadoTipo2,
    kVencimentoTipo2,
    FormatoData::DDMMAA,
    {"Data do pagamento", 351, 356},
    FormatoData::DDMMAA,
};

// Sub-kind 9: only the payee's bank and name.
constexpr LeiauteRegistro kTipo2Nome{
    {"Seu número", 231, 245},
    kNomeTipo2,
    false,
    kBancoTipo2,
    kLimpo,
    kNaoLido,
    kLimpo,
    kLimpo,
    Total::Nome,
    kValorTipo2,
    kValorTipo2,
    true,
    {{
        {"Ocorrência 1", 378, 379},
        {"Ocorrência 2", 380, 381},
        {"Ocorrência 3", 383, 384},
        {"Ocorrência 4", 385, 386},
        {"Ocorrência 5", 387, 388},
    }},
    kProcessadoTipo2,
    kVencimentoTipo2,
    FormatoData::DDMMAA,
    {"Data do pagamento", 100, 105},
    FormatoData::DDMMAA,
};

// Sub-kind 6: a DARF or GPS, dated year first.
constexpr LeiauteRegistro kTipo2Tributo{
    {"Seu número", 357, 367},
    {"Nome do contribuinte", 13, 42},
    true,
    {},
    lido("Agência", 2, 5),
    kNaoLido,
    lido("Conta", 6, 11),
    lido("Dígito da conta", 12, 12),
    Total::Tributo,
    kValorTipo2,
    kValorTipo2,
    true,
    kOcorrenciasConta,
    kProcessadoTipo2,
    {"Data do pagamento", 351, 356},
    FormatoData::AAMMDD,
    {"Data do pagamento", 351, 356},
    FormatoData::AAMMDD,
};

// The layout of a kind 2 record by its sub-kind; nothing for a sub-kind the
// reader does not know, which is never matched.
const LeiauteRegistro* leiauteTipo2(const QString& subtipo)
{
    if (subtipo.size() != 1)
        return nullptr;
    switch (subtipo.front().unicode()) {
    case u'0':
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'7':
    case u'8':
        return &kTipo2Conta;
    case u'9':
        return &kTipo2Nome;
    case u'6':
        return &kTipo2Tributo;
    default:
        return nullptr;
    }
}

void preenche(Resultado& r, const Linha& l, const char* coluna, const Campo& campo)
{
    if (campo.uso == Uso::Lido)
        r.campo(coluna, campo.c);
    else if (campo.uso == Uso::Limpo)
        r.limpa(coluna);
}

QString texto(const Linha& l, const Campo& campo)
{
    return campo.uso == Uso::Lido ? l.campo(campo.c) : QString();
}

void confereCabecalho(Leitura& leitura, const Linha& cabecalho)
{
    exigeHeaderArquivo(cabecalho, kTipoRegistro);
    if (cabecalho.campo(kRemessaRetorno) == QLatin1String("1")
        || cabecalho.campo(kLiteralRemessa) == QLatin1String("REMESSA"))
        leitura.recusaRemessa();
}

}  // namespace

void leRetornoUnibanco(Leitura& leitura)
{
    leitura.confereTamanho(kTamanhoRegistro);
    const std::vector<Linha>& linhas = leitura.linhas();
    if (!linhas.empty())
        confereCabecalho(leitura, linhas.front());

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    int consultados = 0;
    // The trailer is read too: its kind is neither 1 nor 2.
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        const QString tipo = l.campo(kTipoRegistro);
        const LeiauteRegistro* s = nullptr;
        if (tipo == QLatin1String("1")) {
            s = &kTipo1;
        } else if (tipo == QLatin1String("2")) {
            s = leiauteTipo2(l.campoBruto(kSubtipo));
        } else {
            continue;
        }

        std::optional<ItemTitulo> item;
        if (s != nullptr) {
            if (const auto k = chave(l.campo(s->seuNumero)))
                item = localizador.itemTitulo(l, *k);
        }
        ++consultados;
        if (!item)
            continue;

        r.nova(l);
        r.inteiro("ID", consultados);
        const QString fornecedor = l.campo(s->fornecedor);
        const QString banco = s->bancoUnibanco ? QString::number(kUnibanco) : l.campo(s->banco);
        r.texto("FORNECEDOR", fornecedor);
        r.texto("BANCO", banco);
        preenche(r, l, "AGENCIA", s->agencia);
        preenche(r, l, "DIGITO_AGENCIA", s->digitoAgencia);
        preenche(r, l, "CONTA_CORRENTE", s->conta);
        preenche(r, l, "DIGITO_CONTA_CORRENTE", s->digitoConta);
        const QString agencia = texto(l, s->agencia);
        const QString conta = texto(l, s->conta);
        const QString digitoConta = texto(l, s->digitoConta);
        switch (s->total) {
        case Total::ContaENome:
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QLatin1Char('/') + conta + QLatin1Char('-')
                                       + digitoConta + QLatin1Char('/') + fornecedor);
            break;
        case Total::Conta:
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QLatin1Char('-') + texto(l, s->digitoAgencia)
                                       + QLatin1Char('/') + conta + QLatin1Char('-') + digitoConta);
            break;
        case Total::Nome:
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
            break;
        case Total::Tributo: {
            const QString tributo = l.campo(kTributo);
            if (tributo == QLatin1String("1"))
                r.texto("CAMPO_TOTAL", banco + QStringLiteral("/DARF/") + fornecedor);
            else if (tributo == QLatin1String("2"))
                r.texto("CAMPO_TOTAL", banco + QStringLiteral("/GPS/") + fornecedor);
            break;
        }
        }
        r.campo("NUMERO_PAGAMENTO", s->seuNumero);
        r.valor("VALOR_DOCUMENTO", valor(l, s->valorDocumento));
        r.valor("VALOR_PAGAMENTO", valor(l, s->valorPagamento));
        r.texto("TIPO_DOCUMENTO", QStringLiteral("00"));
        r.limpa("FORMA_PAGAMENTO");
        r.texto("TIPO", QStringLiteral("D"));

        const QString situacao = l.campo(kSituacaoPagamento);
        const bool processado = std::any_of(s->processado.cbegin(), s->processado.cend(), [&](const char* c) {
            return c != nullptr && situacao == QLatin1String(c);
        });
        r.inteiro("PROCESSAR", processado ? 1 : 0);

        static constexpr std::array<const char*, 5> colunas{"IR1", "IR2", "IR3", "IR4", "IR5"};
        QString ir1;
        for (std::size_t k = 0; k < colunas.size(); ++k) {
            if (!s->temOcorrencias) {
                r.limpa(colunas[k]);
                continue;
            }
            const QString codigo = l.campo(s->ocorrencias[k]);
            if (k == 0)
                ir1 = codigo;
            r.texto(colunas[k], codigo);
        }
        r.texto("NUMERO_TITULO", QString::number(item->sequencialTituloPagar));
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", item->idTituloPagarModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(l, s->vencimento, s->formatoVencimento, leitura.anoReferencia()));

        // A code means the bank refused it; without one, only a processed
        // payment is settled.
        if (!dataZerada(l, s->pagamento)) {
            if (!ir1.isEmpty()) {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
            } else if (processado) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(l, s->pagamento, s->formatoPagamento, leitura.anoReferencia()));
            }
        }
        r.inteiro("CODIGO_BANCO", kUnibanco);
        r.grava();
    }
    leitura.processa(true);
}

void ProcessarRetornoUnibanco(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoUnibanco);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(unibanco, zelva::retorno::ProcessarRetornoUnibanco)
