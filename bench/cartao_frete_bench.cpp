// The freight card's "Incluir Cartão" request of 31 pairs built into its
// envelope and a 274-key answer read into TReturnPamCard, 10,000 times,
// beside its floor: the same text joined and split by hand, without escaping
// or an XML reader.
#include <benchmark/benchmark.h>

#include <vector>

#include <QByteArray>
#include <QString>

#include "RatioReporter.h"
#include "integrations/freightcard/ComunicacaoPamCard.h"

namespace zelva {
namespace {

using namespace cartaofrete;

// This loop sits inside one benchmark iteration, so a reported time covers 10,000 envelopes and
// 10,000 answers, not one of each.
constexpr int kVezes = 10000;

ARFields pedidoInclusao()
{
    // The array's order decides the order of the pairs and the number in each value.
    const TFields campos[] = {fContratanteDocNum,
                              fCartaoNum,
                              fCartaoPortadorDocTipo,
                              fCartaoPortadorDocNum,
                              fCartaoPortadorRg,
                              fCartaoPortadorUfrg,
                              fCartaoPortadorRgEmissorId,
                              fCartaoPortadorRgEmissaoData,
                              fCartaoPortadorRntrc,
                              fCartaoPortadorNome,
                              fCartaoPortadorDataNasc,
                              fCartaoPortadorNacionalidadeId,
                              fCartaoPortadorSexo,
                              fCartaoPortadorEndLogradouro,
                              fCartaoPortadorEndNum,
                              fCartaoPortadorEndCocomplemento,
                              fCartaoPortadorEndBairro,
                              fCartaoPortadorEndCidade,
                              fCartaoPortadorEndUf,
                              fCartaoPortadorEndPais,
                              fCartaoPortadorEndCep,
                              fCartaoPortadorEndPropTipoId,
                              fCartaoPortadorEndResideDesde,
                              fCartaoPortadorTelFoneDdd,
                              fCartaoPortadorTelFoneNum,
                              fCartaoPortadorCelOperadoraId,
                              fCartaoPortadorCelDdd,
                              fCartaoPortadorCelNumero,
                              fCartaoEmpresaNome,
                              fCartaoEmpresaCnpj,
                              fCartaoEmpresaRntrc};
    ARFields pares;
    // The counter is raised before use, so the values run from "VALOR 1 DO PORTADOR" to "VALOR 31
    // DO PORTADOR". They hold no character that XML must escape, which lets the floor append them
    // as they are.
    int i = 0;
    for (const TFields campo : campos)
        pares.push_back({campo, QStringLiteral("VALOR %1 DO PORTADOR").arg(++i)});
    return pares;
}

QByteArray respostaCompleta()
{
    QByteArray corpo =
        "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<S:Body><ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard/\"><return>";
    // Casting the index relies on TFields being numbered from 0 without gaps up to
    // kQuantidadeCampos. The values are multiples of 7919, so their lengths vary: field 1 carries
    // 7919 and field 273 carries 2161887. Field 0 carries "0", which the floor reads as the result
    // code.
    for (int i = 0; i < kQuantidadeCampos; ++i)
        corpo += "<fields><key>" + TTComunicacaoPamCard::fieldsTitle(TFields(i)).toUtf8() + "</key><value>"
                 + (i == 0 ? QByteArray("0") : QByteArray::number(i * 7919)) + "</value></fields>";
    return corpo + "</return></ns2:executeResponse></S:Body></S:Envelope>";
}

void BM_EnvelopeEResposta(benchmark::State& state)
{
    // The request, the answer and the two names are prepared once, outside the timing; pairing the
    // fields, building the envelope and reading the answer are timed.
    const ARFields pedido = pedidoInclusao();
    const QByteArray resposta = respostaCompleta();
    const QString ns = QStringLiteral("http://webservice.pamcard/");
    const QString contexto = TTComunicacaoPamCard::contextTitle(TContext::cInsertCardFreight);
    for (auto _ : state) {
        for (int i = 0; i < kVezes; ++i) {
            // DoNotOptimize keeps the compiler from dropping work whose result nobody reads.
            benchmark::DoNotOptimize(EnvelopeExecute(ns, contexto, ParesEnviados(pedido)));
            benchmark::DoNotOptimize(LeRespostaExecute(200, resposta));
        }
    }
}

// The same envelope joined by plain appends, and the answer split at its
// tags by hand.
void BM_PisoEnvelopeEResposta(benchmark::State& state)
{
    const ARFields pedido = pedidoInclusao();
    // Keys and values are turned into UTF-8 before the clock starts, so the floor's envelope costs
    // just its appends.
    std::vector<std::pair<QByteArray, QByteArray>> pares;
    for (const RFields& p : pedido)
        pares.emplace_back(TTComunicacaoPamCard::fieldsTitle(p.field).toUtf8(), p.value.toUtf8());
    const QByteArray resposta = respostaCompleta();
    for (auto _ : state) {
        for (int i = 0; i < kVezes; ++i) {
            // Starts empty in each pass, so the buffer's growth is part of the floor.
            QByteArray envelope;
            // The namespace and the context name are written out here, while the other benchmark
            // passes them as arguments; a change to either must be made in both.
            envelope +=
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"http://"
                "schemas.xmlsoap.org/soap/envelope/\" xmlns:ws=\"http://webservice.pamcard/\"><soapenv:Header/>"
                "<soapenv:Body><ws:execute><arg0><context>InsertCardFreight</context>";
            for (const auto& [chave, valor] : pares)
                envelope += "<fields><key>" + chave + "</key><value>" + valor + "</value></fields>";
            envelope += "</arg0></ws:execute></soapenv:Body></soapenv:Envelope>";
            benchmark::DoNotOptimize(envelope);

            TReturnPamCard lida;
            qsizetype at = 0;
            // Ends when indexOf finds no further key and returns -1.
            while ((at = resposta.indexOf("<key>", at)) >= 0) {
                const qsizetype fimChave = resposta.indexOf("</key>", at);
                // Steps over the 7 characters of "<value>", as the 5 below steps over "<key>". In
                // "<key>ab</key><value>0</value>" the key ends at 7, so mid(5, 2) gives "ab"; the
                // value starts at 20 and ends at 21, giving "0".
                const qsizetype inicioValor = resposta.indexOf("<value>", fimChave) + 7;
                const qsizetype fimValor = resposta.indexOf("</value>", inicioValor);
                lida.retorno.push_back({QString::fromUtf8(resposta.mid(at + 5, fimChave - at - 5)),
                                        QString::fromUtf8(resposta.mid(inicioValor, fimValor - inicioValor))});
                // Moves on past this pair; without it the search would find the same key again and
                // the loop would not end.
                at = fimValor;
            }
            // front() needs at least one pair, which the generated answer provides. The code comes
            // from the first pair by position, not by its key.
            lida.codigoResultado = lida.retorno.front().valor.toInt();
            benchmark::DoNotOptimize(lida);
        }
    }
}

// With the iteration count fixed at 2, a repetition makes 20,000 envelopes and reads as many
// answers.
BENCHMARK(BM_EnvelopeEResposta)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_PisoEnvelopeEResposta)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

}  // namespace
}  // namespace zelva

// Defined outside the namespace, as main has to be, hence the full qualification.
int main(int argc, char** argv)
{
    return zelva::bench::RunWithRatios(
        argc, argv, {{"Incluir Cartão / floor", "BM_EnvelopeEResposta", "BM_PisoEnvelopeEResposta"}});
}
