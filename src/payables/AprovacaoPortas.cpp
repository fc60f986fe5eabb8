// The doors of the financial approval screen: from the focused row to the
// item's own screens, read-only (the receivable title through the receivable
// list, a goods return through its details, the purchase note and orders
// through purchasing's screens, by name), and to the small dialogs of its
// history.

#include <QScopeGuard>
#include <QToolButton>

#include "banking/U_Movimento_Bancario_Novo.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/PortasCompras.h"
#include "payables/TituloReceberConsulta.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "payables/U_AprovacaoTituloPagarOcorrencia.h"
#include "payables/U_AprovacaoTituloPagarTitulosConvertido.h"
#include "payables/U_Detalhe_Aprovacao_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

// Runs one door with Timer1 stopped, so its timeout cannot fire while a modal screen keeps the
// event loop going. A porta must not call abrePorta again: the inner return would start Timer1
// while the outer screen is still open.
void TF_AprovacaoTituloPagar::abrePorta(const std::function<void()>& porta)
{
    Timer1.stop();
    // The guard restarts Timer1 on each way out, whether the porta returns early or a query
    // throws. It does not ask whether the timer was running before.
    const auto retoma = qScopeGuard([this] { Timer1.start(); });
    porta();
}

// One button serves four kinds of row, and its caption picks the branch. The captions are those
// HabilitaAprovacao returns in captionDetalhes, so a text changed there must change here too: a
// caption that matches none opens nothing.
void TF_AprovacaoTituloPagar::btnDetalhesClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const QString caption = btnDetalhes->text();
    const auto campo = [this](const char* nome) { return Q_Titulo.FieldByName(QString::fromLatin1(nome)).Value(); };
    // For an occurrence CHAVE is the key of the history row, so the title comes from
    // SEQUENCIAL_TITULO_RECEBER, which ramoOcorrencia fills with the payable title's key in spite
    // of the column's name.
    if (caption == QStringLiteral("Detalhes Título Pagar") || caption == QStringLiteral("Detalhes Ocorrência")) {
        // The title (for an occurrence, the title it belongs to) on the
        // payable-title list, which its editor shows read-only.
        const QVariant chave = caption == QStringLiteral("Detalhes Título Pagar") ? campo("CHAVE") : campo("SEQUENCIAL_TITULO_RECEBER");
        // Capturing locals by reference is possible because abrePorta runs the lambda before it
        // returns.
        abrePorta([&] {
            TQuery& titulos = F_Titulo_Pagar->Q_TituloPagar;
            titulos.Close();
            titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaEscolhida(*DBLookupComboBox1));
            titulos.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave.toDouble());
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
                titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
            titulos.Open();
            F_Titulo_Pagar->F_Titulo_Pagar_Detalhe->AbreConsultaAprovacao(caption == QStringLiteral("Detalhes Ocorrência"));
        });
    } else if (caption == QStringLiteral("Detalhes Instrução")) {
        // A title of an order on which the agent's current account moved
        // came back, in part, from a goods return: its details; any other
        // title is shown itself.
        abrePorta([&] {
            const QVariant pedido = PegaValorConsulta(
                QStringLiteral("SELECT sequencial_pedido FROM ZELVA_FIN.relacionamento_titulo_receber\n"
                               " WHERE sequencial_titulo_receber = :sequencial_titulo_receber AND sequencial_pedido IS NOT NULL"),
                {{QStringLiteral("sequencial_titulo_receber"), campo("SEQUENCIAL_TITULO_RECEBER")}});
            // With no order there is nothing to look up in the current account, and the door goes
            // straight to the title.
            if (!pedido.isNull()) {
                TQuery contaCorrente(QStringLiteral("Data_Base"));
                contaCorrente.SQL.SetText(QStringLiteral("select c.* from ZELVA_FIN.conta_corrente_agente c "
                                                         " where c.sequencial_pedido = :sequencial_pedido "));
                contaCorrente.ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
                contaCorrente.Open();
                if (!contaCorrente.IsEmpty()) {
                    TF_AprovacaoTituloPagarDetalhe detalhe(this);
                    (void)ShowModal(detalhe);
                    // Leaves the lambda only; without it the title's screen would open after the
                    // details were closed.
                    return;
                }
            }
            ChamaTelaTituloReceber();
        });
    } else if (caption == QLatin1String("Detalhes Movimento")) {
        // The row's movement alone, read-only, in the movements' editor.
        abrePorta([&] {
            // The due date serves as the movement's date here, since ramoMovimento selects the
            // truncated DATA_MOVIMENTO for both date columns.
            MostraMovimentoBancarioConsulta(campo("SEQUENCIAL_CONTA_CORRENTE"),
                                            toQDate(Q_Titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()),
                                            campo("CHAVE"));
        });
    }
}

// Fits instruction rows only: title and movement rows carry 0 in SEQUENCIAL_TITULO_RECEBER and
// occurrence rows the key of a payable title. HabilitaAprovacao sets tituloReceber for TIPO 'I'
// alone for the same reason.
void TF_AprovacaoTituloPagar::ChamaTelaTituloReceber()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    MostraTituloReceberConsulta(EmpresaEscolhida(*DBLookupComboBox1),
                                Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(), this);
}

void TF_AprovacaoTituloPagar::SpeedButton2Click()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    TF_Detalhe_Aprovacao_Titulo_Pagar detalhe;
    detalhe.Q_Detalhe.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(Q_Titulo.FieldByName(QStringLiteral("CHAVE")).AsFloat());
    detalhe.Q_Detalhe.Open();
    (void)ShowModal(detalhe);
}

void TF_AprovacaoTituloPagar::SpeedButton4Click()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    TF_AprovacaoTituloPagarOcorrencia historico(this);
    // CHAVE is a key within its own kind, so TIPO has to go with it: a title 120 and a movement
    // 120 can both be in the list.
    historico.AbreItem(Q_Titulo.FieldByName(QStringLiteral("TIPO")).AsString(), Q_Titulo.FieldByName(QStringLiteral("CHAVE")).AsFloat());
    (void)ShowModal(historico);
}

void TF_AprovacaoTituloPagar::b_NotaClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    abrePorta([this] {
        // Comes before the note because HabilitaAprovacao enables nota on either ground, a note or
        // a conversion, and a converted title may have no note to show. When it has both, the
        // converted titles win.
        if (Q_Titulo.FieldByName(QStringLiteral("TITULO_CONVERTIDO")).AsInteger() == 1) {
            TF_AprovacaoTituloPagarTitulosConvertido convertidos(this);
            convertidos.Q_TItulos.ParamByName(QStringLiteral("sequencial_titulo_pagar"))
                .SetAsFloat(Q_Titulo.FieldByName(QStringLiteral("CHAVE")).AsFloat());
            convertidos.Q_TItulos.Open();
            (void)ShowModal(convertidos);
            return;
        }
        // Company and book date are the note's own, brought in by the list's outer join to
        // NOTA_ENTRADA, and not the item's CODIGO_EMPRESA.
        MostraNotaEntradaAprovacao(Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA_NOTA")).AsInteger(),
                                   Q_Titulo.FieldByName(QStringLiteral("DATA_LIVRO_NOTA")).AsDateTime(),
                                   Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    });
}

void TF_AprovacaoTituloPagar::b_OrdemCompraClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    abrePorta([this] {
        const int empresa = Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        const double nota = Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
        // The orders' screen opens only when this call returns true. It then gets the query's SQL
        // text with the same company and note, which is why both are read once, before the call.
        if (AbreOrdensCompraNota(Q_Ordem_Compra, empresa, nota))
            MostraOrdensCompraAprovacao(Q_Ordem_Compra.SQL, empresa, nota);
    });
}

}  // namespace zelva
