#include "bankfiles/return/hsbc/U_ProcessarRetornoHSBC.h"

#include <optional>

#include "bankfiles/records/cnab240/Cnab240Leiaute.h"
#include "bankfiles/records/cnab240/Cnab240LeiauteHSBC.h"
#include "bankfiles/return/ReturnFrame.h"
#include "bankfiles/return/cnab240/RetornoCNAB240.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7328*/";

namespace leiaute = ::zelva::cnab240::leiaute;
// The headers are the remittance's own; the file header carries at 181 the
// confirmation kind, "1" for a consistency file, anything else for a payment
// confirmation.
namespace hsbc = leiaute::hsbc;

constexpr const char* kServicoTransferencia = "50";

// What a segment carries of the payee and the payment, by the names of the
// writers' tables.
struct LeiauteSegmento {
    const RecordKind& (*tabela)();
    std::string_view favorecido;
    bool temConta;  // segment J pays a bill: no branch or account
    std::string_view vencimento;
    std::string_view pagamento;
    // Segment A: where the bank writes the day it really paid. The remittance
    // fills the payment date with the due date, so this one, when the bank
    // gave it, is the day to settle the title on.
    std::string_view efetivacao;
};

constexpr LeiauteSegmento kSegmentoA{leiaute::segmentoA, "Nome do favorecido", true, "Data do pagamento",
                                     "Data do pagamento", "Data real do pagamento"};
constexpr LeiauteSegmento kSegmentoJ{leiaute::segmentoJ, "Nome do favorecido", false, "Data de vencimento",
                                     "Data do pagamento", {}};

TDateTime dataPagamento(const RecordLine& r, const LeiauteSegmento& s)
{
    if (!s.efetivacao.empty() && !dataZerada(r, s.efetivacao))
        return *data(r, s.efetivacao, FormatoData::DDMMAAAA);
    return *data(r, s.pagamento, FormatoData::DDMMAAAA);
}

// The bank digits of a bar code are its first three.
QString bancoDoSegmento(const RecordLine& r, const LeiauteSegmento& s)
{
    return s.temConta ? r.text("Banco do favorecido") : r.raw("Código de barras").left(3).trimmed();
}

// The header must be HSBC's file header: a CNAB 240 file of another bank
// would match its numbers against our items by accident.
void confereCabecalho(const RecordLine& cabecalho)
{
    exigeHeaderArquivo(cabecalho, "Tipo de registro");
    const QString banco = cabecalho.text("Código do banco");
    if (banco != QLatin1String("399"))
        cabecalho.fail("Código do banco", QLatin1Char('"') + banco + QStringLiteral("\" não é um arquivo do HSBC (399)"));
}

}  // namespace

void leRetornoHSBC(Leitura& leitura)
{
    leitura.confereTamanho(cnab240::registro());
    const std::vector<Linha>& linhas = leitura.linhas();
    // An empty file has no header: its confirmation digit does not convert.
    const RecordLine cabecalho = (linhas.empty() ? Linha(QString(), 1) : linhas.front()).registro(hsbc::headerArquivo());
    if (!linhas.empty()) {
        confereCabecalho(cabecalho);
        cnab240::confereTrailers(leitura);
    }
    const int tipoConfirmacao = int(cabecalho.number("Tipo de confirmação"));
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
        const RecordLine reg = l.registro(cnab240::registro());
        const QString tipoRegistro = reg.text("Tipo de registro");
        if (tipoRegistro == QLatin1String("1")) {
            const RecordLine lote = l.registro(hsbc::headerLote());
            tipoServico = lote.text("Tipo de serviço");
            formaLancamento = lote.text("Forma de lançamento");
            transferencias = tipoServico == QLatin1String(kServicoTransferencia);
            continue;
        }
        if (tipoRegistro != QLatin1String("3"))
            continue;
        const QString segmento = reg.text("Segmento");
        const LeiauteSegmento* s = segmento == QLatin1String("A")   ? &kSegmentoA
                                   : segmento == QLatin1String("J") ? &kSegmentoJ
                                                                    : nullptr;
        if (s == nullptr)
            continue;
        const RecordLine seg = l.registro(s->tabela());

        std::optional<ItemTitulo> titulo;
        std::optional<std::int64_t> transferencia;
        // A transfer is found by the number of segment A's place, whatever the segment.
        const QString numero = transferencias ? l.registro(leiaute::segmentoA()).text("Seu número") : seg.text("Seu número");
        if (const auto k = chave(numero)) {
            if (transferencias)
                transferencia = localizador.itemTransferencia(l, *k);
            else
                titulo = localizador.itemTitulo(l, *k);
        }
        ++consultados;
        if (!titulo && !transferencia) {
            if (!numero.isEmpty())
                leitura.naoEncontrado(l, numero);
            continue;
        }

        r.nova(l);
        r.inteiro("ID", consultados);
        const QString fornecedor = seg.text(s->favorecido);
        const QString banco = bancoDoSegmento(seg, *s);
        r.texto("FORNECEDOR", fornecedor);
        if (s->temConta)
            r.campo("BANCO", seg, "Banco do favorecido");
        else
            r.texto("BANCO", banco);
        if (s->temConta) {
            const QString agencia = seg.text("Agência do favorecido");
            const QString conta = seg.text("Conta do favorecido");
            const QString digitoConta = seg.text("Dígito da conta do favorecido");
            r.campo("AGENCIA", seg, "Agência do favorecido");
            r.campo("CONTA_CORRENTE", seg, "Conta do favorecido");
            r.campo("DIGITO_CONTA_CORRENTE", seg, "Dígito da conta do favorecido");
            // The layout has no branch digit: its place in the text stays empty.
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QStringLiteral("-/") + conta + QLatin1Char('-')
                                       + digitoConta);
        } else {
            r.limpa("AGENCIA");
            r.limpa("CONTA_CORRENTE");
            r.limpa("DIGITO_CONTA_CORRENTE");
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
        }
        r.campo("NUMERO_PAGAMENTO", seg, "Seu número");
        const Currency pago = seg.amount("Valor do pagamento");
        r.valor("VALOR_DOCUMENTO", pago);
        r.valor("VALOR_PAGAMENTO", pago);
        r.texto("TIPO_DOCUMENTO", tipoServico);
        r.texto("FORMA_PAGAMENTO", formaLancamento);
        r.texto("TIPO", transferencias ? QStringLiteral("T") : QStringLiteral("D"));
        const QString ocorrencia = seg.text("Ocorrência 1");
        r.texto("IR1", ocorrencia);
        r.texto("NUMERO_TITULO", QString::number(transferencia ? *transferencia : titulo->sequencialTituloPagar));
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", transferencia ? 0 : titulo->idTituloPagarModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(seg, s->vencimento, FormatoData::DDMMAAAA));

        if (!dataZerada(seg, s->pagamento)) {
            // A consistency file accepts with "BD", a payment confirmation pays with "00".
            const bool aceito = ocorrencia == QLatin1String(tipoConfirmacao == 1 ? "BD" : "00");
            if (aceito) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", dataPagamento(seg, *s));
            } else {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
                if (tipoConfirmacao == 1)
                    rejeitou = true;
            }
        }
        r.campo("CODIGO_BANCO", reg, "Banco");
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
