// The manager's actions on CT-e, on the CTe page or on the trip page: the
// selection of the ticked CT-e, "Envia" and "Resolve" over the CT-e road,
// the ticks that set the actions, "Averbar Seguro" and the trip page's
// "Observações".
#include <QPushButton>
#include <QTabWidget>

#include "edoc/server/ChecagensCTe.h"
#include "edoc/server/U_eDoc.h"
#include "edoc/server/U_eDocObservacao.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

namespace {

// The ticked rows of a CT-e grid under key 1; the grid's row stays.
void marcarTicadosCTe(TQuery& grade)
{
    if (!grade.Active())
        return;
    const int linha = grade.RecNo();
    for (grade.First(); !grade.Eof(); grade.Next())
        if (grade.FieldByName(QStringLiteral("SEL")).AsString() == u"1")
            InsereClausulaIn(1, grade.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    // The loop leaves the cursor at the end; a record number of 0 or less means there was no row
    // to go back to.
    if (linha > 0)
        grade.SetRecNo(linha);
}

}  // namespace

// Fills the callbacks through which the sending and cancelling objects reach this screen, then
// builds the insurance object with the form's own insurer client. The lambdas capture this, so
// they are valid only as long as the form.
void TF_eDoc::ligarCTe()
{
    m_envioCTe.lerModoCTe = [this] {
        ModoCTe modo;
        modo.forma = lerModoCTe();
        modo.motivoContingencia = lerMotivoContingencia();
        return modo;
    };
    // The "4.00" road sends the CT-e as the active grid shows them.
    m_envioCTe.numerosNaGrade = [this] {
        TQuery& grade = PageControl1->currentWidget() == TabSheetViagem ? Q_Viagem : Q_Cte;
        QStringList numeros;
        if (grade.Active())
            for (grade.First(); !grade.Eof(); grade.Next())
                numeros << grade.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString().trimmed();
        return numeros;
    };
    m_envioCTe.romaneioFaturado = [this] { return Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty(); };
    m_envioCTe.consultarStatusCTe = [this] { consultarStatusCTe(); };
    // m_averbacao is looked up when the callback runs, so a client installed later through
    // usarClienteAverbacao is the one used.
    m_envioCTe.gerenciaAverbacaoSeguro = [this](TQuery& selecao) {
        m_averbacao->gerenciaAverbacaoSeguro(selecao, true);
    };
    m_envioCTe.remarcarSelecaoCTe = [this](TQuery& selecao) { remarcarSelecaoCTe(selecao); };
    m_cancelamentoCTe.consultarStatusCTe = [this] { consultarStatusCTe(); };
    m_cancelamentoCTe.remarcarSelecaoCTe = [this](TQuery& selecao) { remarcarSelecaoCTe(selecao); };
    usarClienteAverbacao(m_seguradora);
}

// Replaces the insurance object whole, so its callbacks are set again here; the new object works
// on the same Q_CTeSelecionado as the other actions.
void TF_eDoc::usarClienteAverbacao(TClienteAverbacao& cliente)
{
    m_averbacao = std::make_unique<TAverbacaoSeguro>(*this, cliente, Q_CTeSelecionado);
    m_averbacao->consultarStatusCTe = [this] { consultarStatusCTe(); };
    m_averbacao->remarcarSelecaoCTe = [this](TQuery& selecao) { remarcarSelecaoCTe(selecao); };
    m_averbacao->limparLog = [this] { RichProgresso->clear(); };
}

// Every page other than the CTe page counts as the trip page, here and in selecionarCTe.
TQuery& TF_eDoc::gradeCTe() { return paginaVisivel(TabSheetCTe) ? Q_Cte : Q_Viagem; }

void TF_eDoc::marcarSelecaoCTeAvulso() { marcarTicadosCTe(Q_Cte); }

void TF_eDoc::marcarSelecaoCTeViagem() { marcarTicadosCTe(Q_Viagem); }

// Rebuilds the selection from the ticks: key 1 is emptied first because the marking only adds to
// it, and the query is closed and reopened to read the new ids. With CT-e 10 and 12 ticked, key 1
// holds just those two. The result is the shared Q_CTeSelecionado, so the next call replaces the
// rows an earlier caller was reading.
TQuery& TF_eDoc::selecionarCTe()
{
    LimpaClausulaIn(1);
    if (paginaVisivel(TabSheetCTe))
        marcarSelecaoCTeAvulso();
    else
        marcarSelecaoCTeViagem();
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    Q_CTeSelecionado.First();
    return Q_CTeSelecionado;
}

void TF_eDoc::remarcarSelecaoCTe(TQuery& selecao)
{
    // Changing ticks from code can fire the two tick handlers below, which rebuild the selection;
    // the flag makes them ignore those changes.
    m_marcandoCTe = true;
    edoc::remarcarSelecaoCTe(selecao, gradeCTe(), *this);
    m_marcandoCTe = false;
}

void TF_eDoc::enviarCTeFacade()
{
    habilitarBotoes(false, false);
    try {
        TQuery& grade = gradeCTe();
        // The version comes from the company of the grid's current row; with no row or no
        // parameters m_envioCTe keeps the version it had.
        if (grade.Active() && !grade.IsEmpty())
            if (const auto parametros =
                    LerParametrosEdocEmpresa(grade.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()))
                m_envioCTe.versaoCteModal = parametros->versaoCteModal;
        RichProgresso->clear();
        m_envioCTe.enviarCTe(selecionarCTe());
    } catch (...) {
        // The buttons come back before the error goes on to the caller, as they do on success.
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::resolverCTeFacade()
{
    habilitarBotoes(false, false);
    try {
        RichProgresso->clear();
        m_envioCTe.resolverCTeSelecionados(selecionarCTe());
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TQuery&)
{
    if (!m_marcandoCTe)
        selecaoCTeAlterada(*this, Q_CTeSelecionado, [this] { marcarSelecaoCTeAvulso(); });
}

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TQuery&)
{
    if (!m_marcandoCTe)
        selecaoCTeAlterada(*this, Q_CTeSelecionado, [this] { marcarSelecaoCTeViagem(); });
}

void TF_eDoc::btnAverbarSeguroClick() { m_averbacao->btnAverbarSeguroClick(FSemControle, selecionarCTe()); }

// Accepts a selection only if it has a CT-e and each one is in situation "D": D, D, A is refused
// with the second message, an empty one with the first. The query is left on its first row, which
// btnObservacoesViagemClick then reads.
bool TF_eDoc::verificarSelecaoObservacoesCTe(TQuery& query)
{
    bool algum = false;
    bool foraDeDigitacao = false;
    for (query.First(); !query.Eof(); query.Next()) {
        algum = true;
        foraDeDigitacao = foraDeDigitacao || query.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"D";
    }
    query.First();
    if (!algum) {
        MessageDlg(QStringLiteral("Selecione um conhecimento para prosseguir!"), mtWarning, {mbOK});
        return false;
    }
    if (foraDeDigitacao) {
        MessageDlg(QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em "
                                  "digitaçao!"),
                   mtWarning, {mbOK});
        return false;
    }
    return true;
}

void TF_eDoc::btnObservacoesViagemClick()
{
    TQuery& selecao = selecionarCTe();
    if (!verificarSelecaoObservacoesCTe(selecao))
        Abort();
    // One query serves three kinds of document; the two ids set to null leave the CT-e as the one
    // looked up.
    Q_Observacoes.Close();
    Q_Observacoes.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(QVariant());
    Q_Observacoes.ParamByName(QStringLiteral("ID_CTE"))
        .SetAsFloat(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    Q_Observacoes.ParamByName(QStringLiteral("ID_MDFE")).SetValue(QVariant());
    Q_Observacoes.Open();
    TF_eDocObservacao editor(this);
    editor.prc_set_situacaoDocumento(selecao.FieldByName(QStringLiteral("SITUACAO")).AsString());
    editor.prc_set_tipoObservacao(
        Q_Observacoes.IsEmpty() ? QString() : Q_Observacoes.FieldByName(QStringLiteral("TIPO")).AsString());
    editor.prc_set_database(BaseDeDados());
    editor.prc_set_dsObservacoes(DS_Observacoes);
    editor.prc_set_telaEdoc(*this);
    (void)ShowModal(editor);
}

}  // namespace zelva::edoc
