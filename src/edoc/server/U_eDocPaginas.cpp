// The manager's page handling: the server's mode read when the screen
// opens, the panel that tells the server cannot be reached, the list of EPEC
// notes left unauthorised and a note's number refreshed after an answer.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>

#include "edoc/server/PaginasEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {

void TF_eDoc::carregarModoEmissao()
{
    try {
        QString palavra;
        const bool viagemAtiva = paginaVisivel(TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem;
        if (paginaVisivel(TabSheetCTe) || viagemAtiva) {
            palavra = retornaModoCTe();
        } else {
            const bool mdfe = paginaVisivel(TabSheetMDFe) && PageControl1->currentWidget() == TabSheetMDFe;
            const QString caminho = mdfe ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                         : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig");
            palavra = valorConfiguracao(m_conexao.get(m_conexao.ServerURL() + caminho), QStringLiteral("ModoOperacao"));
        }
        if (const auto indice = indiceModoOperacao(palavra)) {
            const QSignalBlocker bloqueio(comboModo);
            comboModo->setCurrentIndex(*indice);
            listaModos.atual = *indice;
            indiceModoServidor = *indice;
        }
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

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString& texto)
{
    const ApresentacaoFalha apresentacao = apresentarFalhaComunicacao(texto);
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    fonte.setPointSize(apresentacao.pontos);
    fonte.setBold(apresentacao.negrito);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setPlainText(apresentacao.texto);
    QTextOption opcao = MemoMensagemFalhaComunicacao->document()->defaultTextOption();
    opcao.setAlignment(apresentacao.centralizado ? Qt::AlignHCenter : Qt::AlignLeft);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(opcao);
    pnlStatusComunicacaoManager->setVisible(exibir);
    // "Atualiza" keeps its own cool-down, so a failure leaves it to retry.
    const bool atualizaHabilitado = btnAtualizaStatus->isEnabled();
    habilitarBotoes(!exibir, exibir);
    btnAtualizaStatus->setEnabled(atualizaHabilitado);
    GroupBoxProgresso->setVisible(!exibir);
    GroupBoxGerenciador->setVisible(!exibir);
}

void TF_eDoc::btnContingenciaClick()
{
    if (lerModoNFe().descricao.toUpper() != u"NORMAL") {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por "
                                  "Favor Verifique"),
                   mtWarning, {mbOK});
        throw EAbort();
    }
    if (abrirContingenciaEPEC) {
        abrirContingenciaEPEC();
        return;
    }
    const std::unique_ptr<QDialog> lista = ScreenRegistry::instance().build(QStringLiteral("TF_eDocContingenciaEPEC"));
    lista->exec();
}

void TF_eDoc::atualizarNumeroNotaSelecionada(TQuery& query)
{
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
            destino.Reopen();
            (void)destino.Locate(QStringLiteral("ID_NOTA_FISCAL"), {id});
            return;
        }
        destino.Edit();
        for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"}) {
            const QString nome = QString::fromLatin1(campo);
            if (TField* f = destino.FindField(nome))
                f->SetAsString(nota.FieldByName(nome).AsString());
        }
        destino.Post();
    };
    if (TQuery* ativo = datasetAtivo();
        ativo && ativo != &query && ativo->Active() && ativo->Locate(QStringLiteral("ID_NOTA_FISCAL"), {id}))
        mostrar(*ativo);
    mostrar(query);
    QApplication::processEvents();
}

}  // namespace zelva::edoc
