// What happened to the payable title: its settlements and reversals with
// the totals per currency, the printout of that history, the purchase notes
// behind it (with the due dates of each) and the compensations against
// receivables.

#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "payables/TituloPagarDetalheSql.h"
#include "payables/U_Relatorio_Historico_Pagamento.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void TF_Titulo_Pagar_Detalhe::reabreHistorico()
{
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    const double hoje = std::floor(PegaDataServidor());
    m_hojeDaAbertura = hoje;
    Q_Baixa.Reopen([&] {
        Q_Baixa.ParamByName(QStringLiteral("sequencial")).SetValue(chave);
        Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(hoje);
    });
    b_imprimir->setEnabled(!Q_Baixa.IsEmpty());
    ReabreQuery(Q_ConfigZelva, {{QStringLiteral("sequencial"), chave}});
    Q_Resumo.Reopen([&] {
        Q_Resumo.ParamByName(QStringLiteral("sequencial")).SetValue(chave);
        for (const char* moeda : {"moeda_internacional1", "moeda_internacional2"})
            Q_Resumo.ParamByName(QString::fromLatin1(moeda))
                .SetValue(Q_ConfigZelva.IsEmpty() ? QVariant()
                                                  : Q_ConfigZelva.FieldByName(QString::fromLatin1(moeda)).Value());
    });
}

void TF_Titulo_Pagar_Detalhe::ExibePainelCotacao(bool exibe)
{
    pLegenda->setVisible(true);
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(exibe);
    pMoedaEstrangeira->setVisible(exibe);
}

void TF_Titulo_Pagar_Detalhe::legendasMoedas()
{
    mostraCotacaoDia();
    TQuery& config = m_configMoedas;
    config.Close();
    config.Open();
    const auto mostraEstrangeira = [this](QLabel* rotulo, TDBText* valor, bool visivel, const QString& cifra) {
        rotulo->setVisible(visivel);
        valor->setVisible(visivel);
        if (visivel)
            rotulo->setText(QStringLiteral("Liquidado (") + cifra + QStringLiteral(") "));
    };
    if (config.IsEmpty()) {
        mostraEstrangeira(LbEstrangeira1, DBTextLiquidado1, false, QString());
        mostraEstrangeira(LbEstrangeira2, DBTextLiquidado2, false, QString());
        return;
    }
    const auto coluna = [&config](const char* nome) { return config.FieldByName(QString::fromLatin1(nome)); };
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional (") + coluna("NACIONAL").AsString() + QStringLiteral(") "));
    pMoedaEstrangeira->setTitle(campo("CIFRA").AsString());
    const bool estrangeira = campo("CODIGO_INDICE").AsString() != coluna("MOEDA_NACIONAL").AsString();
    ExibePainelCotacao(estrangeira);
    if (estrangeira)
        pMoedaEstrangeira->setTitle(PegaCifraIndice(campo("CODIGO_INDICE").Value()));
    const QVariant pagamento1 =
        Q_ConfigZelva.Active() && !Q_ConfigZelva.IsEmpty() ? Q_ConfigZelva.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value() : QVariant();
    const QVariant pagamento2 =
        Q_ConfigZelva.Active() && !Q_ConfigZelva.IsEmpty() ? Q_ConfigZelva.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value() : QVariant();
    const int conta = coluna("CONTA_MOEDA_INTERNACIONAL").AsInteger();
    if (coluna("MOEDA_ESTRANGEIRA1").IsNull() && conta == 0 && pagamento1.isNull()) {
        mostraEstrangeira(LbEstrangeira1, DBTextLiquidado1, false, QString());
        mostraEstrangeira(LbEstrangeira2, DBTextLiquidado2, false, QString());
    } else if (conta != 1 && pagamento1.isNull()) {
        mostraEstrangeira(LbEstrangeira1, DBTextLiquidado1, true, coluna("ESTRANGEIRA1").AsString());
        mostraEstrangeira(LbEstrangeira2, DBTextLiquidado2, false, QString());
    } else {
        const QString cifra1 = pagamento1.isNull() ? QString() : PegaCifraIndice(pagamento1);
        pMoedaEstrangeira->setTitle(pMoedaEstrangeira->title() + QStringLiteral(" (") + cifra1 + QStringLiteral(") "));
        mostraEstrangeira(LbEstrangeira1, DBTextLiquidado1, !pagamento1.isNull(), cifra1);
        mostraEstrangeira(LbEstrangeira2, DBTextLiquidado2, !pagamento2.isNull(),
                          pagamento2.isNull() ? QString() : PegaCifraIndice(pagamento2));
    }
}

Currency TF_Titulo_Pagar_Detalhe::SomaBaixasSemModalidade()
{
    // The same history on a query of its own, so the one on the screen
    // stays whole.
    TQuery& baixas = m_baixasSemModalidade;
    baixas.Close();
    baixas.ParamByName(QStringLiteral("sequencial")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    baixas.ParamByName(QStringLiteral("HOJE"))
        .SetAsDateTime(m_hojeDaAbertura ? *m_hojeDaAbertura : std::floor(PegaDataServidor()));
    baixas.Open();
    Currency soma;
    TField& bruto = baixas.FieldByName(QStringLiteral("VALOR_BRUTO"));
    TField& estorno = baixas.FieldByName(QStringLiteral("ESTORNO"));
    for (baixas.First(); !baixas.Eof(); baixas.Next())
        soma += estorno.AsInteger() == 0 ? bruto.AsCurrency() : Currency() - bruto.AsCurrency();
    baixas.Close();
    return soma;
}

void TF_Titulo_Pagar_Detalhe::VerificaTitulosCompensados()
{
    const QVariant quantidade = PegaValorConsulta(
        m_titulosCompensados, {{QStringLiteral("sequencial_titulo_pagar"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    pnlOrdemVenda->setVisible(quantidade.toInt() > 0);
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick()
{
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), mtInformation, {mbOK});
        Abort();
    }
    RelatorioHistorico()->Preview();
}

std::unique_ptr<TF_Relatorio_Historico_Pagamento> TF_Titulo_Pagar_Detalhe::RelatorioHistorico()
{
    auto relatorio = std::make_unique<TF_Relatorio_Historico_Pagamento>(titulo(), Q_Baixa, Q_Resumo, this);
    // The summary shows the totals the screen shows, by the same captions.
    relatorio->MostraLiquidados(!LbNacional->isHidden(), LbNacional->text(), !LbEstrangeira1->isHidden(),
                                LbEstrangeira1->text(), !LbEstrangeira2->isHidden(), LbEstrangeira2->text());
    return relatorio;
}

void TF_Titulo_Pagar_Detalhe::B_VencimentosClick()
{
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()
        || Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat() < 1)
        return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada vencimentos(this);
    vencimentos.pb_Sequencial_Nota_Entrada = Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    (void)ShowModal(vencimentos);
}

}  // namespace zelva
