// The undo of the invoicing of the selected notes of a loading list, row by
// row: each order's invoicing is undone by the sales package, the retained
// ICMS-ST units its note took are given back and its control rows deleted,
// and the row is committed before the next; only then is the
// reclassification of the loading list told to the web hooks, so a row
// rolled back is never announced. The trip page undoes the invoicing of its
// ticked CT-e the same way, one CT-e at a time.
#include <QPushButton>

#include "edoc/server/ChecagensEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

namespace {

QString textoCampo(TQuery& query, const char* nome)
{
    TField* campo = query.FindField(QString::fromLatin1(nome));
    return campo ? campo->AsString() : QString();
}

// The keys, counts and flags the undo reads: whole numbers.
int inteiroCampo(TQuery& query, const char* nome)
{
    TField* campo = query.FindField(QString::fromLatin1(nome));
    return campo ? campo->AsInteger() : 0;
}

}  // namespace

void TF_eDoc::verificaSelecaoFaturamento(TQuery& query)
{
    bool algum = false;
    bool bloqueado = false;
    for (query.First(); !query.Eof(); query.Next()) {
        algum = true;
        if (textoCampo(query, "SITUACAO") == u"D")
            continue;
        const QVariant faturado = query.FindField(QStringLiteral("ID_NOTA_FISCAL")) ? PegaValorCampo(
                                      QStringLiteral("ZELVA_MAT.NOTA_SAIDA"),
                                      QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"), QStringLiteral("ID_NOTA_FISCAL"),
                                      QString(), query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value())
                                                                                    : QVariant();
        const bool refaturado = !faturado.isNull() && faturado.isValid() && faturado.toDouble() > 0;
        const bool importado = inteiroCampo(query, "CTE_IMPORTADO_TERCEIRO") == 1;
        const bool reentrega = textoCampo(query, "REENTREGA") == u"Sim";
        if (!refaturado && !importado && !reentrega)
            bloqueado = true;
    }
    const bool mdfe = verificarAbaMDFeAtiva();
    const bool cte = !mdfe && verificarAbaCTeAtiva();
    if (!algum) {
        MessageDlg(mdfe  ? QStringLiteral("Selecione um MDFe para processeguir!")
                   : cte ? QStringLiteral("Selecione um CTe para prosseguir!")
                         : QStringLiteral("Selecione uma nota para prosseguir!"),
                   mtWarning, {mbOK});
        Abort();
    }
    if (bloqueado) {
        MessageDlg(mdfe  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                   : cte ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                         : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
                   mtWarning, {mbOK});
        Abort();
    }
}

void TF_eDoc::btnDesfazerClick()
{
    TQuery& selecao = selecionarNFe();
    verificaSelecaoFaturamento(selecao);
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        Abort();
    TQuery* grade = datasetAtivo();
    if (!grade)
        Abort();
    const int reentregas = inteiroCampo(*grade, "QTDE_REENTREGA");
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado
        && MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                                     "Deseja continuar?"),
                      mtConfirmation, {mbYes, mbNo})
               != mrYes)
        Abort();
    habilitarBotoes(false, false);
    TDatabase& base = BaseDeDados();
    for (grade->First(); !grade->Eof(); grade->Next()) {
        if (inteiroCampo(*grade, "SEL") != 1)
            continue;
        try {
            if (!base.InTransaction())
                base.StartTransaction();
            TQuery desfaz(QStringLiteral("Data_Base"));
            desfaz.SQL.Add(QStringLiteral("BEGIN"));
            desfaz.SQL.Add(QStringLiteral(
                "  ZELVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);"));
            desfaz.SQL.Add(QStringLiteral("END;"));
            desfaz.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                .SetAsFloat(inteiroCampo(*grade, "SEQUENCIAL_ROMANEIO"));
            desfaz.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                .SetAsFloat(inteiroCampo(*grade, "SEQUENCIAL_PEDIDO"));
            desfaz.ExecSQL();
            // Each note gives back the units of its own control rows.
            if (textoCampo(*grade, "REENTREGA") == u"Não") {
                const int notaSaida = inteiroCampo(*grade, "SEQUENCIAL_NOTA_SAIDA");
                restaurarControleICMSSTRetido(notaSaida);
                (void)excluirControleICMSSTRetido(notaSaida);
            }
            base.Commit();
        } catch (...) {
            if (base.InTransaction())
                base.Rollback();
            habilitarBotoes(true, true);
            reselecionarDocumentos(selecao);
            throw;
        }
        // The row is committed: a hook that fails is told, the undo stands.
        try {
            passo("enviarReclassificacaoWebhook", *grade);
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        }
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, {mbOK});
    reselecionarDocumentos(selecao);
    habilitarBotoes(true, false);
}

void TF_eDoc::desfaturarCTe(double id_cte_viagem, double id_cte)
{
    // A loading list invoiced with its CT-e undoes them by the list's
    // routine, the others by their trip's.
    const bool romaneio = Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty();
    TQuery desfaz(QStringLiteral("Data_Base"));
    desfaz.SQL.Add(QStringLiteral("BEGIN"));
    desfaz.SQL.Add(romaneio ? QStringLiteral("  ZELVA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(0, :P_ID_CTE);")
                            : QStringLiteral("  ZELVA_FIS.PKG_CTE.DESFATURAR_CTE(:P_ID_VIAGEM, :P_ID_CTE);"));
    desfaz.SQL.Add(QStringLiteral("  COMMIT;"));
    desfaz.SQL.Add(QStringLiteral("END;"));
    if (!romaneio)
        desfaz.ParamByName(QStringLiteral("P_ID_VIAGEM")).SetAsFloat(id_cte_viagem);
    desfaz.ParamByName(QStringLiteral("P_ID_CTE")).SetAsFloat(id_cte);
    desfaz.ExecSQL();
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick()
{
    VerificaPermissaoFaturarCTe();
    TQuery& selecao = selecionarCTe();
    verificaSelecaoFaturamento(selecao);
    if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        Abort();
    habilitarBotoes(false, false);
    TQuery& grade = gradeCTe();
    try {
        for (grade.First(); !grade.Eof(); grade.Next())
            if (inteiroCampo(grade, "SEL") == 1)
                desfaturarCTe(inteiroCampo(grade, "ID_CTE_VIAGEM"), inteiroCampo(grade, "ID_CTE"));
    } catch (...) {
        habilitarBotoes(true, false);
        remarcarSelecaoCTe(selecionarCTe());
        throw;
    }
    MessageDlg(QStringLiteral("Processamento Concluído!"), mtInformation, {mbOK});
    // The grid shows the CT-e back in typing, still ticked.
    remarcarSelecaoCTe(selecao);
    if (paginaVisivel(TabSheetRomaneio))
        reselecionarDocumentos(selecionarNFe());
    habilitarBotoes(true, false);
}

}  // namespace zelva::edoc
