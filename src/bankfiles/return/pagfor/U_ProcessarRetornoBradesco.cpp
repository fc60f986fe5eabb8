#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "bankfiles/records/pagfor/PagforLeiaute.h"
#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Query.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7327*/";
// The occurrence codes are Bradesco's own: the host shows their texts by it.
constexpr std::int64_t kBradesco = 237;

// The payment number: a kind letter ("D" title, "T" transfer) and the
// item's number, or the whole field as the number when no letter leads it.
// A title paid by its tracking code has the code there, and no letter.
constexpr std::string_view kNumeroPagamento = "Número do pagamento";
constexpr std::array<std::string_view, 5> kOcorrencias{"Ocorrência 1", "Ocorrência 2", "Ocorrência 3",
                                                       "Ocorrência 4", "Ocorrência 5"};
constexpr std::array<const char*, 5> kColunasOcorrencia{"IR1", "IR2", "IR3", "IR4", "IR5"};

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

// The file is whole when its last line is the trailer ("9") and the
// trailer's count of records (header and trailer included) and total of the
// payments are what was read.
void confereTrailer(Leitura& leitura)
{
    const Linha* ultima = ultimaLinha(leitura.linhas());
    const RecordLine trailer = ultima->registro(pagfor::leiaute::trailer());
    if (trailer.text("Tipo de registro") != QLatin1String("9"))
        leitura.recusaIncompleto(QStringLiteral("falta o trailer do arquivo; o que foi recebido termina na linha %1")
                                     .arg(ultima->numero()));
    std::int64_t registros = 0;
    std::int64_t total = 0;  // cents
    bool excede = false;
    for (const Linha& l : leitura.linhas()) {
        if (l.texto().trimmed().isEmpty())
            continue;
        ++registros;
        if (&l != ultima && l.numero() > 1)
            excede = excede || __builtin_add_overflow(
                                   total, l.registro(pagfor::leiaute::transacao()).amount("Valor do pagamento").cents(), &total);
        if (&l == ultima)
            break;
    }
    const auto quantidade = layout::digitsNumber(trailer.raw("Quantidade de registros"));
    if (quantidade != registros)
        leitura.recusaIncompleto(QStringLiteral("o trailer conta %1 registros, e foram lidos %2")
                                     .arg(quantidade ? QString::number(*quantidade) : QStringLiteral("?"))
                                     .arg(registros));
    const auto valor = [](std::optional<std::int64_t> centavos) {
        return centavos && Currency::fitsCents(*centavos) ? Currency::fromCents(*centavos).formatado() : QStringLiteral("?");
    };
    const auto totalTrailer = layout::digitsNumber(trailer.raw("Total dos valores de pagamento"));
    if (excede || totalTrailer != total)
        leitura.recusaIncompleto(QStringLiteral("o trailer soma %1 em pagamentos, e os registros lidos somam %2")
                                     .arg(valor(totalTrailer), excede ? QStringLiteral("?") : valor(total)));
}

}  // namespace

void leRetornoBradesco(Leitura& leitura)
{
    // The records are those the Pagfor writers lay out: the bank returns
    // them with its codes.
    const RecordKind& header = pagfor::leiaute::header();
    const RecordKind& transacao = pagfor::leiaute::transacao();
    leitura.confereTamanho(transacao);
    const std::vector<Linha>& linhas = leitura.linhas();
    // An empty file has no header: its confirmation digit does not convert.
    const RecordLine cabecalho = (linhas.empty() ? Linha(QString(), 1) : linhas.front()).registro(header);
    if (!linhas.empty())
        exigeHeaderArquivo(cabecalho, "Tipo de registro");
    if (cabecalho.text("Identificação remessa/retorno") == QLatin1String("0"))
        leitura.recusaRemessa();
    const int tipoConfirmacao = int(cabecalho.number("Tipo de confirmação"));
    leitura.confirmacao(tipoConfirmacao, tipoConfirmacao == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos);
    confereTrailer(leitura);

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    bool rejeitou = false;
    // The last line is the trailer, never read as a record.
    for (int k = 1; k < int(linhas.size()) && k <= leitura.N() - 2; ++k) {
        const Linha& l = linhas[std::size_t(k)];
        const RecordLine t = l.registro(transacao);
        const bool rastreamento = t.text("Modalidade de pagamento") == QLatin1String(kModalidadeRastreamento);
        const QString letra = rastreamento ? QString() : t.raw(kNumeroPagamento).left(1);
        const bool comLetra = letra == QLatin1String("D") || letra == QLatin1String("T");
        const QString numeroPagamento = comLetra ? t.raw(kNumeroPagamento).mid(1).trimmed() : t.text(kNumeroPagamento);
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
        if (!achou) {
            if (!numeroPagamento.isEmpty())
                leitura.naoEncontrado(l, t.text(kNumeroPagamento));
            continue;
        }

        r.nova(l);
        r.inteiro("ID", k);
        r.campo("CGC", t, "CPF/CNPJ do favorecido");
        r.campo("FORNECEDOR", t, "Nome do favorecido");
        r.campo("BANCO", t, "Banco do favorecido");
        r.campo("AGENCIA", t, "Agência do favorecido");
        r.campo("DIGITO_AGENCIA", t, "Dígito da agência do favorecido");
        r.campo("CONTA_CORRENTE", t, "Conta do favorecido");
        r.campo("DIGITO_CONTA_CORRENTE", t, "Dígito da conta do favorecido");
        r.texto("CAMPO_TOTAL", t.text("Banco do favorecido") + QLatin1Char('/') + t.text("Agência do favorecido")
                                   + QLatin1Char('-') + t.text("Dígito da agência do favorecido") + QLatin1Char('/')
                                   + t.text("Conta do favorecido") + QLatin1Char('-')
                                   + t.text("Dígito da conta do favorecido"));
        r.texto("NUMERO_PAGAMENTO",
                rastreamento ? numeroPorModalidade(leitura.form(), l, idModalidade) : numeroPagamento);
        r.texto("TIPO", comLetra ? letra : QStringLiteral("X"));
        r.valor("VALOR_DOCUMENTO", t.amount("Valor do documento"));
        r.valor("VALOR_PAGAMENTO", t.amount("Valor do pagamento"));
        r.campo("TIPO_DOCUMENTO", t, "Tipo de documento");
        r.campo("FORMA_PAGAMENTO", t, "Modalidade de pagamento");
        std::array<QString, 5> codigos;
        for (std::size_t i = 0; i < codigos.size(); ++i) {
            codigos[i] = t.text(kOcorrencias[i]);
            r.texto(kColunasOcorrencia[i], codigos[i]);
        }
        r.campo("NUMERO_TITULO", t, "Número do título");
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", idModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(t, "Data de vencimento", FormatoData::AAAAMMDD));

        if (!dataZerada(t, "Data da efetivação do pagamento")) {
            // "HF" is a payment whatever the file confirms; a scheduling
            // confirmation otherwise accepts with "BD" or "HA".
            const bool regraPagamento = tipoConfirmacao != 1 || algum(codigos, {"HF"});
            const bool aceito = regraPagamento ? algum(codigos, {"BW", "HF"}) : algum(codigos, {"BD", "HA"});
            if (aceito) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(t, "Data da efetivação do pagamento", FormatoData::AAAAMMDD));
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
