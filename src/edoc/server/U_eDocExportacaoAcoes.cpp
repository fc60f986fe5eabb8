// The manager's "Exporta XML", "Reenvia Email" and "Inutiliza" on the page
// shown: the XML of the selected authorised or cancelled documents saved
// into a folder the user picks, their e-mail sent again by the server, and
// the number-range voiding forms, opened by name.
#include <memory>

#include <QDialog>
#include <QDir>

#include "edoc/common/Inutilizacao.h"
#include "edoc/server/ExportacaoEmailEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/EdocParametros.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

// Runs three toolbar actions, each entered through a facade that looks at which page is showing to
// choose between the MDF-e, CT-e, NFS-e and NF-e routes. Export and e-mail take the page's
// selection query, have it checked, ask the user to confirm, then walk the same query row by row.
// The check yields a refusal text, and an empty one lets the action go on. Buttons are disabled
// while the rows are worked through and enabled again on the way out, also when an exception
// passes. Voiding uses no selection and only builds and shows a form.
bool aceitaSelecaoDocumentos(const QString& recusa)
{
    if (recusa.isEmpty())
        return true;
    MessageDlg(recusa, mtWarning, {mbOK});
    return false;
}

QString campoExportacao(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

}  // namespace

// Export.

bool TF_eDoc::verificaSelecaoExportaXml(TQuery& query)
{
    return aceitaSelecaoDocumentos(recusaExportacaoXml(query, DocumentoExportado::NFe));
}

bool TF_eDoc::verificaSelecaoExportaXMLCTe(TQuery& query)
{
    return aceitaSelecaoDocumentos(recusaExportacaoXml(query, DocumentoExportado::CTe));
}

// Confirmation, folder choice and the export loop share one try block. An ordinary error ends here
// as red lines in the log and is not passed on, while EAbort continues to the caller once the
// buttons are back.
void TF_eDoc::exportarXmlFacade()
{
    // This route works from vTipo instead of a selection, so the value has to be set before the
    // call, which takes no arguments.
    if (notaDestinada()) {
        vTipo = QStringLiteral("Exportar");
        gerenciarNotaDestinada();
        return;
    }
    TQuery& selecao =
        verificarAbaMDFeAtiva() ? selecionarMDFe() : (verificarAbaCTeAtiva() ? selecionarCTe() : selecionarNFe());
    // The pages are tested in the order used to pick the selection, MDF-e, then CT-e, then NF-e as
    // the remainder, so a query is checked by the rule of its own kind.
    const bool aceita = verificarAbaMDFeAtiva() ? verificaSelecaoExportaXMLMDFe(selecao)
                                                : (verificarAbaCTeAtiva() ? verificaSelecaoExportaXMLCTe(selecao)
                                                                          : verificaSelecaoExportaXml(selecao));
    try {
        if (aceita
            && MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
            habilitarBotoes(false, false);
            // Without a chosen folder nothing is exported or logged, and control drops to the last
            // line, which enables the buttons again.
            const std::optional<QString> pasta = ChooseFolder(QStringLiteral("Selecione a pasta"), QDir::homePath());
            if (pasta) {
                RichProgresso->clear();
                gerenciaExportacao(selecao, *pasta);
                exibirLog(QString(), CorLog::Verde);
                // Reached only when the loop ended without an exception. If the second of three
                // CT-e fails, the third is not tried and this line is not written.
                exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + *pasta, CorLog::Verde);
            }
        }
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString(), CorLog::Vermelho);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaExportacao(TQuery& query, const QString& caminho)
{
    const bool mdfe = verificarAbaMDFeAtiva();
    const bool cte = !mdfe && verificarAbaCTeAtiva();
    // Starting from First makes the loop independent of where the selection check left the cursor.
    for (query.First(); !query.Eof(); query.Next()) {
        const QString chave = campoExportacao(query, "CHAVE_ACESSO");
        if (mdfe)
            exportarXmlMDFe(chave, caminho);
        else if (cte)
            exportarXMLCTe(chave, caminho);
        else
            exportarXmlDocumento(chave, caminho, query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    }
}

// A failure is shown in a box and then thrown again with the same text, which stops the loop and
// lets the facade log it. With no company parameters, the user reads "Problemas ao exportar XML!"
// followed by the message thrown below.
void TF_eDoc::exportarXMLCTe(const QString& chave, const QString& caminho)
{
    try {
        const auto parametros = LerParametrosEdocEmpresa(empresaAtiva());
        if (!parametros)
            throw Exception(QStringLiteral("A empresa não tem os parâmetros do Manager eDoc."));
        // The edoc:: prefix is needed: inside the class the bare name finds this two-argument
        // method, which hides the namespace function.
        edoc::exportarXMLCTe(m_conexao, *this, parametros->grupo, parametros->cnpj, chave, caminho);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + QString::fromUtf8(e.what());
        MessageBox(texto, windowTitle(), MB_ICONERROR);
        habilitarBotoes(true, false);
        throw Exception(texto);
    }
}

// E-mail.

bool TF_eDoc::verificaSelecaoReenviarEmail(TQuery& query)
{
    return aceitaSelecaoDocumentos(recusaReenvioEmail(query, DocumentoExportado::NFe));
}

bool TF_eDoc::verificaSelecaoReenviarEmailCTe(TQuery& query)
{
    return aceitaSelecaoDocumentos(recusaReenvioEmail(query, DocumentoExportado::CTe));
}

// Errors leave by the catch-all, which enables the buttons and rethrows, so unlike the export
// facade this one does not log them itself.
void TF_eDoc::reenviarEmailFacade()
{
    if (verificarAbaMDFeAtiva()) {
        reenviarEmailMDFeFacade();
        return;
    }
    if (verificarAbaNFSeAtiva()) {
        gerenciaReenvioemailsNFSe(selecionarNFSe());
        habilitarBotoes(true, false);
        return;
    }
    try {
        if (verificarAbaCTeAtiva()) {
            TQuery& selecao = selecionarCTe();
            if (verificaSelecaoReenviarEmailCTe(selecao)
                && MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), mtConfirmation, {mbYes, mbNo})
                       == mrYes) {
                RichProgresso->clear();
                habilitarBotoes(false, false);
                gerenciaReenvioEmailsCte(selecao);
            }
        } else {
            TQuery& selecao = selecionarNFe();
            // A refused NF-e selection returns here, before the boleto question. Answering No to
            // the notes does not return, and the boleto question can still follow.
            if (!verificaSelecaoReenviarEmail(selecao)) {
                habilitarBotoes(true, false);
                return;
            }
            if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mtConfirmation,
                           {mbYes, mbNo})
                == mrYes) {
                RichProgresso->clear();
                habilitarBotoes(false, false);
                gerenciaReenvioemails(selecao);
            }
            // The boletos may go again on their own, whatever the notes did.
            const auto parametros = LerParametrosEdocEmpresa(empresaAtiva());
            // The question appears only when the company has parameters and enviarEmailBoleto is
            // exactly 1. Testing parametros first keeps an empty optional from being dereferenced.
            if (parametros && parametros->enviarEmailBoleto == 1
                && MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"),
                              mtConfirmation, {mbYes, mbNo})
                       == mrYes) {
                RichProgresso->clear();
                habilitarBotoes(false, false);
                passo("reenviarBoletosNotas", selecao);
            }
        }
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaReenvioemails(TQuery& query)
{
    for (query.First(); !query.Eof(); query.Next())
        enviarEmailNFe(campoExportacao(query, "CHAVE_ACESSO"), campoExportacao(query, "NOME_DEST"),
                       campoExportacao(query, "NUMERO_DOCUMENTO"),
                       query.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat());
}

void TF_eDoc::gerenciaReenvioEmailsCte(TQuery& query)
{
    for (query.First(); !query.Eof(); query.Next()) {
        // Name and entity id are taken from one result, so both describe the same recipient.
        const DestinatarioEmailCTe destinatario = destinatarioEmailCTe(query);
        enviarEmailCTe(campoExportacao(query, "CHAVE_ACESSO"), destinatario.nome,
                       campoExportacao(query, "NUMERO_DOCUMENTO"), destinatario.idEntidade);
    }
}

// A failed e-mail is logged in red and not rethrown, so the loop goes on to the next CT-e. EAbort
// does get through and ends the loop.
void TF_eDoc::enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade)
{
    try {
        edoc::enviarEmailCTe(m_conexao, *this, chave, nome, numero, id_entidade);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitarBotoes(true, false);
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

// Voiding.

void TF_eDoc::inutilizarFacade()
{
    if (verificarAbaMDFeAtiva()) {
        MessageDlg(QStringLiteral("Não existe inutilização de numeração para MDF-e!"), mtWarning, {mbOK});
        return;
    }
    const bool cte = verificarAbaCTeAtiva();
    const QString tela = cte ? QStringLiteral("TF_Inutilizacao_CTe") : QStringLiteral("TF_Inutilizacao_eDoc");
    // The form is looked up by name at run time, so its presence is tested before build and the
    // user is told when it is not registered.
    if (!ScreenRegistry::instance().contains(tela)) {
        AvisaTelaNaoDisponivel(QStringLiteral("A inutilização de numeração (") + tela + u')');
        return;
    }
    // The pointer owns the dialog until the function returns, which keeps it alive throughout
    // ShowModal.
    const std::unique_ptr<QDialog> formulario = ScreenRegistry::instance().build(tela);
    if (!cte) {
        // The registry hands back a plain QDialog, so the cast proves that the form takes a
        // voiding type. The CT-e form skips this and is shown as built.
        auto* inutilizacao = dynamic_cast<FormularioInutilizacao*>(formulario.get());
        if (!inutilizacao)
            throw Exception(QStringLiteral("A tela ") + tela + QStringLiteral(" não é o formulário de inutilização."));
        // The type must be set before the form is shown: 1 when the NFS-e page is visible, 0 on
        // the other pages that get here.
        inutilizacao->setarTipoInutilizacao(paginaVisivel(TabSheetNFSe) ? 1 : 0);
    }
    (void)ShowModal(*formulario);
}

}  // namespace zelva::edoc
