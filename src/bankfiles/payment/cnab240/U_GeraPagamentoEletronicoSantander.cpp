/*
 * Produces Santander's CNAB 240 payment file, with its own loop over lotes and items.
 * GravaArquivoSantander walks Q_Lote, asks the run for the rows of Q_Arquivo that belong to the
 * lote, and jumps to them one by one. FormaDaModalidade decides which segments an item becomes,
 * and VerificaItemSantander uses the same function to refuse modalities that have none. Line
 * counts and totals build up on the password form and the run's state as lines are written, and
 * the trailers are made from the counts, so writing and counting must stay in step.
 */
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoSantander.h"

#include <cmath>
#include <vector>

#include "bankfiles/payment/CamposQuery.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/records/PaymentText.h"
#include "bankfiles/records/VerificacoesItem.h"
#include "bankfiles/records/cnab240/Cnab240Registros.h"
#include "bankfiles/records/cnab240/Cnab240RegistrosSantander.h"
#include "bankfiles/records/cnab240/Cnab240TituloItem.h"
#include "frame/layout/RecordKind.h"
#include "host/interface/Exports.h"
#include "platform/database/Query.h"

namespace zelva {
namespace cnab240 {
namespace {

using remessa::CamposQuery;
using remessa::FonteCampos;
using remessa::Vazio;
using santander::Forma;

const QString kBanco = QStringLiteral("033");

QString texto(const FonteCampos& f, const char* campo) { return f.Texto(campo); }

void GravaArquivoSantander(PaymentRunContext& ctx)
{
    TF_Enviar_Pagamento_Banco& F = ctx.F;
    TF_Enviar_Pagamento_Banco_Senha& S = ctx.S;
    const CamposQuery parametro(F.Q_Parametro);
    const CamposQuery item(F.Q_Arquivo);
    const TDateTime dataPagamento = F.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime();
    const TDateTime gravacao = ctx.DataServidor();
    // A TDateTime keeps the day in its whole part and the time in its fraction, so 45000.75
    // becomes 45000. The amounts are worked out with the bare day, while the file header and
    // segment B receive the full moment.
    const TDateTime hoje = std::trunc(gravacao);

    // Q_Arquivo still holds the validation pass's items: the batch total.
    F.Q_Arquivo.First();
    // VALOR_TOTAL is taken from the first row, so it has to be read before the loop moves the
    // cursor. An empty query gives zero.
    S.ValorTotalPagamento = F.Q_Arquivo.IsEmpty() ? Currency() : item.Valor("VALOR_TOTAL");
    S.QuantidadeRegistros = 0;
    S.ValorTotalArquivo = {};
    ctx.estado.QuantidadeRegistrosDetalhe = 0;

    // Lines written through here are counted once. The flag marks headers and trailers, which also
    // go into the control count; detail lines pass false.
    const auto grava = [&](const QString& registro, bool controle) {
        ctx.GravaLinha(registro);
        S.QuantidadeRegistros += 1;
        if (controle)
            S.QuantidadeRegistrosControle += 1;
    };

    grava(santander::HeaderArquivo(parametro, F.Q_Pagamento.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(),
                                   gravacao),
          true);

    // Only the lotes that hold items are written, numbered as written, so
    // that a lote of Q_Lote whose items the items query does not return
    // leaves neither a trailer without its header nor a gap in the count.
    int lotesGravados = 0;
    AbreLotes(F);
    TQuery& Q_Lote = F.Q_Lote;
    for (Q_Lote.First(); !Q_Lote.Eof(); Q_Lote.Next()) {
        Lote lote = LoteCorrente(F, kBanco);
        const Forma forma = santander::FormaDaModalidade(lote.modalidade);
        // A lote without a service type gets an empty row list and is skipped below.
        // VerificaItemSantander refuses transfers that lack one.
        const std::vector<int> linhas = lote.finalidadeDoc.isEmpty()
                                            ? std::vector<int>{}
                                            : ctx.LinhasDoLote(lote.modalidade, lote.finalidadeDoc);
        // A modality without records was refused in validation.
        if (linhas.empty() || forma == Forma::Nenhuma)
            continue;
        // The number is taken after the skip: if the second of three lotes has no rows, the other
        // two are written as 1 and 2.
        lote.numero = ++lotesGravados;

        // Header and details are added as they are written. Two credits of segments A and B give 1
        // + 1 + 4 = 6, the figure the lote trailer carries.
        int registrosLote = 1;  // the trailer, counted ahead
        std::int64_t valorLote = 0;
        const auto GravaHeaderLote = [&](const QString& versao, const QString& formaLancamento) {
            lote.versao = versao;
            grava(santander::HeaderLote(parametro, lote, formaLancamento), true);
            registrosLote += 1;
        };
        const auto detalhe = [&](const QString& registro) {
            grava(registro, false);
            ctx.estado.QuantidadeRegistrosDetalhe += 1;
            registrosLote += 1;
        };

        // A fresh Detalhe for the lote restarts the sequence. The header test below depends on
        // that, since it looks for the value 1 after the first increment.
        Detalhe d;
        d.codigoBanco = kBanco;
        d.lote = lote.numero;
        d.modalidade = lote.modalidade;
        d.dataPagamento = dataPagamento;
        for (const int linha : linhas) {
            // item reads through Q_Arquivo's current row, so the cursor must be moved before any
            // amount or segment is taken from it.
            F.Q_Arquivo.SetRecNo(linha);
            // The same additions and deductions as Itau's layout takes.
            const ValoresTitulo valores = ValoresTituloItem(item, dataPagamento, hoje);
            const ValoresItem v{valores.bruto, valores.acrescimos(), valores.deducoes()};
            // Advanced before the header test. An item's second segment advances it again, so the
            // value 1 comes up once in a lote and the header is written once.
            ++d.sequencia;
            // The lote header goes with the lote's first item.
            if (d.sequencia == 1)
                GravaHeaderLote(santander::VersaoLote(forma), forma == Forma::I ? QStringLiteral("35") : QString());
            switch (forma) {
            case Forma::AB:
                detalhe(santander::SegmentoA(d, item, v));
                ++d.sequencia;
                detalhe(santander::SegmentoB(d, item, v, gravacao));
                break;
            case Forma::I: detalhe(santander::SegmentoI(d, item, parametro, v)); break;
            case Forma::J: {
                detalhe(santander::SegmentoJ(d, item, parametro, v));
                ++d.sequencia;
                // J-52 takes its bank code from the parameters. Changing a copy leaves d with
                // kBanco for the items that follow, and copying after the increment gives the
                // record its own number.
                Detalhe j52 = d;
                j52.codigoBanco = texto(parametro, "CODIGO_BANCO");
                detalhe(SegmentoJ52(j52, item));
                break;
            }
            case Forma::NB:
                detalhe(santander::SegmentoN(d, item, parametro, v));
                ++d.sequencia;
                detalhe(santander::SegmentoB(d, item, v, gravacao));
                break;
            case Forma::O: detalhe(santander::SegmentoO(d, item, parametro)); break;
            // Lotes of this kind were skipped above; the case just completes the switch.
            case Forma::Nenhuma: break;
            }
            // Added once per item, outside the switch, so an item written as two segments is not
            // counted twice.
            valorLote += v.bruto;
            S.ValorTotalArquivo += Currency::fromCents(v.bruto);
        }
        grava(RegistroTrailerLote(kBanco, lote.numero, registrosLote, valorLote), true);
    }

    // The file trailer states a line count that includes itself, so it is counted before it is
    // built and cannot go through grava, which counts after writing. With one lote of 6 lines, the
    // file header makes 7 and this makes 8.
    S.QuantidadeRegistros += 1;
    S.QuantidadeRegistrosControle += 1;
    ctx.GravaLinha(santander::TrailerArquivo(lotesGravados, S.QuantidadeRegistros));
}

}  // namespace

QStringList VerificaItemSantander(const FonteCampos& item, const FonteCampos& parametro)
{
    QStringList rejeicoes;
    const QString m = texto(item, "MODALIDADE_PAGAMENTO").trimmed();
    const Forma forma = santander::FormaDaModalidade(m);
    // A transfer without a service type falls into no lote either.
    if (texto(item, "TIPO") == QStringLiteral("T") && Vazio(item, "FINALIDADE_DOC"))
        rejeicoes << QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!");
    if (!m.isEmpty() && forma == Forma::Nenhuma)
        rejeicoes << RejeicaoSemRegistro(m);
    // Segment I has 9 positions for the agreement: a company code at the
    // bank longer than that would lengthen the line or lose digits.
    if (forma == Forma::I) {
        const QString convenio = texto(parametro, "CODIGO_CONVENIO_SANTANDER").trimmed();
        if (!santander::ConvenioSegmentoI(convenio))
            rejeicoes << QStringLiteral("O convênio Santander ") + convenio
                             + QStringLiteral(" não cabe nas 9 posições do segmento I (OCT identificada): o código "
                                              "da empresa no banco deve ter até 9 dígitos!");
    }
    // The bank reads the bill from these 44 digits; a shorter code would be
    // zero-filled into another bill.
    if (forma == Forma::J || forma == Forma::O) {
        // Surrounding spaces are trimmed before the cut, so padding does not count towards the 44
        // characters.
        const QString barras = remessa::Primeiros(texto(item, "CODIGO_BARRA_BOLETO").trimmed(), 44);
        if (barras.size() != 44 || !layout::onlyDigits(barras))
            rejeicoes << QStringLiteral("O código de barras deve ter 44 dígitos!");
    }
    if (const auto receita = RejeicaoReceitaBruta(item))
        rejeicoes << *receita;
    return rejeicoes;
}

const PaymentWriter& EscritorSantander()
{
    static const PaymentWriter escritor = [] {
        PaymentWriter w;
        w.tag = QStringLiteral("/*PRG #7990*/");
        w.extension = QStringLiteral(".TXT");
        w.finalMessageEnd = QStringLiteral(" gerado!");
        // The same three checks of a title, in the same words, as Itau's.
        w.checkTitleItem = RejeitaCada(VerificaTituloLote);
        // This check needs the parameters as well as the item, unlike the one of the Real writer;
        // RejeitaCada accepts both forms.
        w.checkEveryItem = RejeitaCada(VerificaItemSantander);
        w.writeRecords = GravaArquivoSantander;
        return w;
    }();
    return escritor;
}

}  // namespace cnab240

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco*& F_Enviar_Pagamento_Banco,
                                      TF_Enviar_Pagamento_Banco_Senha* F_Enviar_Pagamento_Banco_Senha)
{
    ExecutaPagamentoEletronico("GeraPagamentoEletronicoSantander", cnab240::EscritorSantander(),
                               F_Enviar_Pagamento_Banco, F_Enviar_Pagamento_Banco_Senha);
}

}  // namespace zelva

// The number is written 33 and not 033, because a leading zero makes a C++ literal octal and 033
// would be 27. kBanco holds the three-digit text for the file.
ZELVA_PAYMENT_EXPORT(santander, 33, "", zelva::GeraPagamentoEletronicoSantander)
