// The manager's page handling: what the buttons and the server become on
// the page the user turns to, the trip page of a loading list invoiced with
// CT-e, the server's mode read when the screen opens, the panel that tells
// the server cannot be reached, the list of EPEC notes left unauthorised
// and a note's number refreshed after an answer.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>

#include "edoc/server/PaginasEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {

namespace {

// An empty optional means the page has no say about the button, which keeps whatever visibility it
// had.
void mostrar(QWidget* botao, std::optional<bool> visivel)
{
    if (visivel)
        botao->setVisible(*visivel);
}

}  // namespace

void TF_eDoc::ligarPaginas()
{
    // Qt does not support exceptions leaving a slot, so both kinds end inside the lambda. Passing
    // this as context drops the connection when the form is destroyed.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        try {
            configurarAbaAtiva();
        } catch (const EAbort&) {
            // The step that stopped told the user why.
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        }
    });
}

// The two pages are judged differently: TabSheetCTe counts as soon as paginaVisivel accepts it,
// while the trip page must also be the current one. carregarModoEmissao relies on this to choose
// where it reads the mode.
bool TF_eDoc::verificarAbaCTeAtiva() const
{
    return paginaVisivel(TabSheetCTe)
           || (paginaVisivel(TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem);
}

bool TF_eDoc::verificarAbaMDFeAtiva() const
{
    return paginaVisivel(TabSheetMDFe) && PageControl1->currentWidget() == TabSheetMDFe;
}

void TF_eDoc::arranjarPagina(AbaEdoc pagina)
{
    const ArranjoPagina arranjo = arranjoPagina(pagina);
    mostrar(btnComprovantes, arranjo.comprovantes);
    mostrar(btnDocumentos, arranjo.documentos);
    mostrar(btnTermoCompromisso, arranjo.termoCompromisso);
    mostrar(btnPreview, arranjo.preview);
    mostrar(btnExporta, arranjo.exporta);
    mostrar(btnInutiliza, arranjo.inutiliza);
    mostrar(btnEncerra, arranjo.encerra);
    mostrar(btnCertificados, arranjo.certificados);
    // An empty text means the page keeps the label it finds.
    if (!arranjo.documentoImpresso.isEmpty())
        LblDanfeDacte->setText(arranjo.documentoImpresso);
}

// Prepares the page just turned to: its data, its buttons, then the connection, and last the modes
// and status that depend on that connection. A page outside the three handled here changes
// nothing.
void TF_eDoc::configurarAbaAtiva()
{
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheetViagem) {
        // Zero means that no loading list with a trip has been found yet, so Q_Viagem is left as
        // it stands.
        if (v_sequencial_romaneio_viagem != 0)
            ReabreQuery(Q_Viagem, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), v_sequencial_romaneio_viagem}});
        // Without a trip there is no company or CNPJ to connect with, so the buttons and the
        // connection stay as the former page left them.
        if (!Q_Viagem.Active() || Q_Viagem.IsEmpty())
            return;
        arranjarPagina(AbaEdoc::Viagem);
        m_conexao.ConfigurarConexaoManager(Q_Viagem.FieldByName(QStringLiteral("CNPJ")).Value(),
                                           Q_Viagem.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        carregarModosCTe();
        consultarStatusCTe();
    } else if (pagina == TabSheetRomaneio) {
        arranjarPagina(AbaEdoc::Romaneio);
        // The loading list's page passes no CNPJ, only the active company.
        m_conexao.ConfigurarConexaoManager(QVariant(), empresaAtiva());
        carregarModosNFe();
    } else if (pagina == TabSheetMDFe) {
        Q_MDFe.Close();
        Q_MDFe.Open();
        // The buttons are arranged before the empty check, so a manifests page with no rows still
        // gets its own buttons but does not contact the server.
        arranjarPagina(AbaEdoc::MDFe);
        if (Q_MDFe.IsEmpty())
            return;
        const double empresa = Q_MDFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        m_conexao.ConfigurarConexaoManager(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value(), empresa);
        carregarMotivosContingencia(empresa);
        carregarModosMDFe();
        consultarStatusServicoMDFe();
    }
}

// Scroll events can repeat for the same row, so the last number is remembered and the queries run
// just when it changes: rows 7, 7, 8 cause two checks.
void TF_eDoc::Q_RomaneioAfterScroll(TQuery& DataSet)
{
    const int romaneio = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    v_sequencial_romaneio_selecionado = romaneio;
    verificarFaturamentoRomaneio(romaneio);
    gancho("verificarMDFeRomaneioViagem");
}

void TF_eDoc::verificarFaturamentoRomaneio(int sequencial_romaneio)
{
    ReabreQuery(Q_VerificaFat_NFe_CTe, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencial_romaneio}});
    if (Q_VerificaFat_NFe_CTe.IsEmpty())
        return;
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsInteger();
    // configurarAbaAtiva uses this number later to reopen Q_Viagem when the user turns to the trip
    // page.
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

// Q_Viagem takes over the SQL of Q_ViagemCteNfe and keeps it, so later reopenings run that text
// too. The order counts: close, replace the text, set the parameter that belongs to the new text,
// then open.
void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio)
{
    Q_Viagem.Close();
    Q_Viagem.SQL.SetText(Q_ViagemCteNfe.SQL.Text());
    Q_Viagem.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsInteger(sequencial_romaneio);
    Q_Viagem.Open();
    // The tab is turned on when a trip is found; this method does not hide it again.
    if (!Q_Viagem.IsEmpty())
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
}

void TF_eDoc::Q_ViagemAfterOpen(TQuery& DataSet)
{
    // Shows thousands separators and two decimals: 1234.5 appears as 1,234.50, with the separators
    // of the locale in use.
    for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
        DataSet.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral("#,0.00"));
}

void TF_eDoc::Q_VerificaControleBeforeOpen(TQuery& DataSet)
{
    // The value comes from the row Q_Romaneio stands on at the moment of opening, so that query
    // must already be on the wanted loading list.
    DataSet.ParamByName(QStringLiteral("P_NOTA_SAIDA"))
        .SetValue(Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
}

// Reads the server's mode for the kind of document on show and brings the combo into line with it.
// An answer without a mode word that indiceModoOperacao knows leaves the present mode alone and is
// not treated as a failure.
void TF_eDoc::carregarModoEmissao()
{
    try {
        QString palavra;
        if (verificarAbaCTeAtiva()) {
            palavra = retornaModoCTe();
        } else {
            const QString caminho = verificarAbaMDFeAtiva() ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                                            : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig");
            palavra = valorConfiguracao(m_conexao.get(m_conexao.ServerURL() + caminho), QStringLiteral("ModoOperacao"));
        }
        if (const auto indice = indiceModoOperacao(palavra)) {
            // The change comes from the server, not from the user, so the combo's handlers must
            // not run. The two remembered indexes are updated with it to keep all three in step.
            const QSignalBlocker bloqueio(comboModo);
            comboModo->setCurrentIndex(*indice);
            listaModos.atual = *indice;
            indiceModoServidor = *indice;
        }
        // With the combo's signals blocked above, the reason box has to be updated here; it shows
        // for any mode but the first.
        GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
        exibirFalhaComunicacao(false);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Without the server's mode nothing may be sent or resolved from here.
        FSemControle = true;
        exibirFalhaComunicacao(
            true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")
                      + QString::fromUtf8(e.what()) + u']');
    }
}

// Shows or hides the failure panel and sets the buttons and the two group boxes to the opposite
// state. The message is formatted on both paths, even when the panel is being hidden.
void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto)
{
    const ApresentacaoFalha apresentacao = apresentarFalhaComunicacao(texto);
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    fonte.setPointSize(apresentacao.pontos);
    fonte.setBold(apresentacao.negrito);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setPlainText(apresentacao.texto);
    // defaultTextOption returns a copy, so the alignment takes effect only once the option is set
    // back on the document.
    QTextOption opcao = MemoMensagemFalhaComunicacao->document()->defaultTextOption();
    opcao.setAlignment(apresentacao.centralizado ? Qt::AlignHCenter : Qt::AlignLeft);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(opcao);
    pnlStatusComunicacaoManager->setVisible(exibir);
    // "Atualiza" keeps its own cool-down, so a failure leaves it to retry.
    const bool atualizaHabilitado = btnAtualizaStatus->isEnabled();
    habilitarBotoes(!exibir, exibir);
    // habilitarBotoes may have changed this button, so the state read before that call is put back
    // after it.
    btnAtualizaStatus->setEnabled(atualizaHabilitado);
    GroupBoxProgresso->setVisible(!exibir);
    GroupBoxGerenciador->setVisible(!exibir);
}

void TF_eDoc::btnContingenciaClick()
{
    // The comparison ignores case, so "Normal" and "NORMAL" both pass.
    if (lerModoNFe().descricao.toUpper() != u"NORMAL") {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por "
                                  "Favor Verifique"),
                   mtWarning, {mbOK});
        // The message has already been shown; EAbort stops the caller without a second one.
        throw EAbort();
    }
    // When this hook is set it replaces the registered screen altogether.
    if (abrirContingenciaEPEC) {
        abrirContingenciaEPEC();
        return;
    }
    const QString tela = QStringLiteral("TF_eDocContingenciaEPEC");
    // The name is checked before building, so a program without this screen tells the user instead
    // of trying to open it.
    if (!ScreenRegistry::instance().contains(tela)) {
        AvisaTelaNaoDisponivel(QStringLiteral("A lista de notas em contingência EPEC (") + tela + QLatin1Char(')'));
        return;
    }
    const std::unique_ptr<QDialog> lista = ScreenRegistry::instance().build(tela);
    lista->exec();
}

// Brings the number, series and access key just stored in the table to the queries on screen. If
// the note is no longer found there, both are left untouched.
void TF_eDoc::atualizarNumeroNotaSelecionada(TQuery& query)
{
    // The id is read first because reopening or moving a query below can change the row it stands
    // on.
    const int id = query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    TQuery nota;
    nota.SQL.Add(
        QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM ZELVA_NFE.NOTA_FISCAL\n"
                       " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(id);
    nota.Open();
    if (nota.IsEmpty())
        return;
    // A query that keeps its rows here takes the new values as they stand;
    // one read straight from the table reads them again, on the same note.
    const auto mostrar = [&nota, id](TQuery& destino) {
        if (!destino.CachedUpdates && !destino.UpdateObject) {
            // Reopening loses the position, so Locate goes back to the note the user was on.
            destino.Reopen();
            (void)destino.Locate(QStringLiteral("ID_NOTA_FISCAL"), {id});
            return;
        }
        // The fields are changed between Edit and Post on the current row, so the query must
        // already stand on the note. FindField lets a query that lacks one of the three columns
        // take the others.
        destino.Edit();
        for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"}) {
            const QString nome = QString::fromLatin1(campo);
            if (TField* f = destino.FindField(nome))
                f->SetAsString(nota.FieldByName(nome).AsString());
        }
        destino.Post();
    };
    // The page's own list is refreshed as well, but not when it is the same query, which would
    // repeat the work, nor when it does not hold the note. Locate also places it on the row that
    // the lambda edits.
    if (TQuery* ativo = datasetAtivo();
        ativo && ativo != &query && ativo->Active() && ativo->Locate(QStringLiteral("ID_NOTA_FISCAL"), {id}))
        mostrar(*ativo);
    mostrar(query);
    // Lets the new values be painted during a long operation. Other pending events run here too,
    // so handlers may act before this method returns.
    QApplication::processEvents();
}

}  // namespace zelva::edoc
