/*
 * Prints and previews the rows selected on the visible tab, each through the server's renderer, a
 * conference report or a list of what was not printed. Fetched PDFs gather in sDanfes and are
 * joined into one file before it is opened or printed. Rows kept for conference are written by id
 * into ZELVA.CLAUSULA_IN under a key, which is cleared before the loop and used after it. Received
 * notes take another path, steered by vTipo, which must be set first. Print methods leave enabling
 * the buttons again to imprimeFacade; preview methods do it themselves.
 */
#include <QApplication>
#include <QDialog>
#include <QSaveFile>

#include "edoc/server/ConferenciaCTe.h"
#include "edoc/server/ConferenciaNFSe.h"
#include "edoc/server/ConferenciaNFe.h"
#include "edoc/server/EventosMDFe.h"
#include "edoc/server/ImpressaoEdoc.h"
#include "edoc/server/ServicosAposEmissao.h"
#include "edoc/server/U_eDoc.h"
#include "frame/FileRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

// The print, preview, documents and certificates buttons: the server's
// renderings of authorised and contingency documents, the conference
// reports of the others, and the screens of the papers that go with them.
namespace zelva::edoc {
namespace {

// The three keys keep separate id lists, so they must differ. Key 5 holds ID_NOTA_FISCAL when
// notes are handled and ID_CTE when previewCTe fills it; clearing it at the start of a run keeps
// the two kinds from mixing.
constexpr int kChaveConferencia = 5;
constexpr int kChaveCTeManual = 25;
constexpr int kChaveDocumentosCTe = 16;
const QString kIdentificadorDFe = QStringLiteral("Ex_F_Nota_Entrada_Novo");

QString campoImpressao(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

// The company prints its documents as PDFs on the user's side.
bool imprimePdf(TQuery& selecao)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(
        QStringLiteral("SELECT NVL(IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF FROM ZELVA_VEN.PARAMETROS"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The company is that of the row under the cursor. imprimirNFe asks once, on the first note,
    // so the answer holds for the whole selection. A company without a row in PARAMETROS, or with
    // a null flag, counts as no.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsInteger(selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_DOCUMENTO_PDF")).AsInteger() != 0;
}

bool cteManual(TQuery& selecao)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(
        QStringLiteral("SELECT NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL FROM ZELVA_FIS.CTE C"
                       "  LEFT JOIN ZELVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"
                       " WHERE C.ID_CTE = :ID_CTE"));
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("DOCUMENTO_MANUAL")).AsInteger() != 0;
}

// COUNT(*) returns one row even for an unused key, so the field is read without a check for
// emptiness. A result of 0 tells the preview methods that no row was held for conference.
int notasNaChave(int chave)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
}

bool cancelada(TQuery& q) { return campoImpressao(q, "SITUACAO") == u"C"; }
bool tarjaCancelada(TQuery& q) { return q.FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 1; }

}  // namespace

// Builds the request from the row under the cursor, so it is called inside the loops. A service
// note is addressed by city, RPS number and series besides its key; the city is free text and is
// encoded, since a blank or an ampersand in it would break the query string.
QString TF_eDoc::pedidoPdf(TQuery& selecao, bool nfse) const
{
    const QString chave = campoImpressao(selecao, "CHAVE_ACESSO");
    if (nfse)
        return m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=")
               + CodificaURL(campoImpressao(selecao, "CIDADE_EMPRESA")) + QStringLiteral("&NumRPS=")
               + campoImpressao(selecao, "NUMERO_DOCUMENTO") + QStringLiteral("&SerieRPS=")
               + campoImpressao(selecao, "SERIE") + QStringLiteral("&ChaveNota=") + chave + QStringLiteral("&url=1");
    return m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave
           + QStringLiteral("&url=1&ModoImpressao=PDF");
}

// parametros is put straight before "ChaveNota=", so it must be empty or end in '&'. "NumRPS=7&"
// gives "NumRPS=7&ChaveNota=..."; without the sign the key would run into the number. The printer
// name is encoded because it may hold blanks or backslashes.
QString TF_eDoc::pedidoImpressora(const QString& documento, const QString& parametros, const QString& chave) const
{
    return m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/") + documento + QStringLiteral("/imprime?")
           + parametros + QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Impressora=")
           + CodificaURL(impressoraEdocSelecionada()) + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// Tells whether a click concerns a received note and not the selection of a tab. The order of the
// tests matters: IMPORTADA is read only once the query is known to be open and to have a row.
bool TF_eDoc::notaDestinada()
{
    return vIdentificador == kIdentificadorDFe && Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty()
           && Q_NotasDestinadas.FieldByName(QStringLiteral("IMPORTADA")).AsInteger() == 1;
}

// A handler in mostrarRelatorioConferencia takes the place of the built-in reports. Otherwise the
// name picks the report, whose query is opened before the preview or print; legendas reach
// "Relatorio" alone among these, and an unknown name ends in a log line. The buttons are enabled
// again after success and after an error, so callers need not do it.
void TF_eDoc::relatorioConferencia(const QString& relatorio, const QStringList& legendas, bool naTela)
{
    habilitarBotoes(false, false);
    try {
        if (mostrarRelatorioConferencia) {
            mostrarRelatorioConferencia(relatorio, legendas, naTela);
        } else if (relatorio == u"Relatorio") {
            TRelatorioConferencia conferencia(legendas);
            conferencia.Q_DanfeConferencia.Open();
            if (naTela)
                conferencia.Preview();
            else
                conferencia.Print();
        } else if (relatorio == u"RelatorioNFSe") {
            TRelatorioConferenciaNFSe conferencia;
            conferencia.Q_DanfeConferenciaNFSe.Open();
            if (naTela)
                conferencia.Preview();
            else
                conferencia.Print();
        } else if (relatorio == u"DacteConferencia" || relatorio == u"ppRCT") {
            TRelatorioConferenciaCTe conferencia(relatorio == u"ppRCT", paginaDacteConferencia);
            conferencia.Q_DacteConferencia.Open();
            if (naTela)
                conferencia.Preview();
            else
                conferencia.Print();
        } else {
            exibirLog(QStringLiteral("O relatório de conferência ") + relatorio
                          + QStringLiteral(" não está disponível nesta versão."),
                      CorLog::Vermelho);
        }
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// Without an abrirTela handler the screen is modal: exec returns when the user closes it, so a
// caller's loop shows one screen after another and the steps after the call run with the screen
// closed.
void TF_eDoc::abrirTelaImpressao(const QString& tela, const QString& registro)
{
    if (abrirTela) {
        abrirTela(tela, registro);
        return;
    }
    const std::unique_ptr<QDialog> dialogo = ScreenRegistry::instance().build(tela, registro);
    dialogo->exec();
}

void TF_eDoc::btnImprimeClick() { imprimeFacade(); }

// The received note is asked about first, as its test does not look at the tabs. Its errors are
// logged and end here, while those of the tab prints are thrown on, EAbort included, once the
// buttons are enabled again.
void TF_eDoc::imprimeFacade()
{
    if (notaDestinada()) {
        vTipo = QStringLiteral("Imprimir");
        try {
            gerenciarNotaDestinada();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        }
        return;
    }
    try {
        if (verificarAbaMDFeAtiva())
            imprimirMDFe();
        else if (verificarAbaCTeAtiva())
            imprimirCTe();
        else
            imprimirNFe();
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::imprimirMDFe()
{
    habilitarBotoes(false, false);
    TQuery& selecao = selecionarMDFe();
    exigeSelecaoImpressao(selecao);
    TImpressaoEdoc impressao(m_conexao);
    QStringList naoImpressos;
    bool algum = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const ManifestoSelecionado manifesto{
            .numero = campoImpressao(selecao, "NUMERO_MDFE").trimmed(),
            .situacao = campoImpressao(selecao, "SITUACAO_MDFE"),
            .formaEmissao = selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger()};
        if (!imprimivelMDFe(manifesto)) {
            naoImpressos << manifesto.numero;
            continue;
        }
        // An error thrown here is not caught in this loop: it leaves the method, the later
        // manifests are not sent and no summary is shown. imprimirNFe, by contrast, lists the
        // failure and goes on.
        impressao.imprimirNoServidor(
            pedidoImpressora(QStringLiteral("mdfe"), QString(), campoImpressao(selecao, "CHAVE_ACESSO")));
        algum = true;
    }
    mostrarResultadoImpressao(naoImpressos, {}, algum);
}

void TF_eDoc::imprimirCTe()
{
    habilitarBotoes(false, false);
    TQuery& selecao = selecionarCTe();
    exigeSelecaoImpressao(selecao);
    TImpressaoEdoc impressao(m_conexao);
    QStringList naoImpressos;
    bool algum = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const QString situacao = campoImpressao(selecao, "SITUACAO");
        // Held back only when both tests hold: neither 'A' nor 'C', and FORMA_EMISSAO 1. So 'D'
        // with 1 is listed as not printed, while 'D' with 5 and 'C' with 1 are sent.
        if (situacao != u"A" && situacao != u"C"
            && selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            naoImpressos << campoImpressao(selecao, "NUMERO_DOCUMENTO");
            continue;
        }
        impressao.imprimirNoServidor(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=")
                                     + campoImpressao(selecao, "CHAVE_ACESSO")
                                     + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
        algum = true;
    }
    mostrarResultadoImpressao(naoImpressos, {}, algum);
}

// Prints notes or service notes in one of two ways, picked once by the company of the first row:
// PDFs downloaded, joined and printed from here, or a print request to the server for each note.
// naoImpressos holds the notes not fit for printing, falhas those that were tried and failed; one
// failed note does not stop the others.
void TF_eDoc::imprimirNFe()
{
    const bool nfse = verificarAbaNFSeAtiva();
    LimpaClausulaIn(kChaveConferencia);
    habilitarBotoes(false, false);
    TQuery* selecionada = nullptr;
    try {
        TQuery& selecao = nfse ? selecionarNFSe() : selecionarNFe();
        selecionada = &selecao;
        exigeSelecaoImpressao(selecao);
        m_conexao.configurarImpressaoUnidadeTributada();
        selecao.First();
        TImpressaoEdoc impressao(m_conexao);
        QStringList naoImpressos;
        QStringList falhas;
        bool algum = false;
        if (imprimePdf(selecao)) {
            sDanfes.clear();
            QStringList baixados;
            for (selecao.First(); !selecao.Eof(); selecao.Next()) {
                const QString numero = campoImpressao(selecao, "NUMERO_DOCUMENTO");
                if (linhaConferencia(selecao)) {
                    InsereClausulaIn(kChaveConferencia,
                                     selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
                    continue;
                }
                try {
                    sDanfes << impressao.baixarPdf(
                        pedidoPdf(selecao, nfse),
                        (nfse ? numero : campoImpressao(selecao, "CHAVE_ACESSO")) + QStringLiteral(".pdf"));
                    baixados << numero;
                } catch (const Exception& e) {
                    falhas << numero;
                    exibirLog(e.Message(), CorLog::Vermelho);
                }
            }
            if (!sDanfes.isEmpty()) {
                // The joined file prints or fails as a whole, so when ImprimeArquivo returns false
                // the notes already downloaded become failures too. With 10 and 12 downloaded and
                // 11 failed, falhas goes from 11 to 10, 12, 11.
                algum = ImprimeArquivo(TImpressaoEdoc::juntarPdfs(sDanfes, QStringLiteral("Danfe")));
                if (!algum)
                    falhas = baixados + falhas;
            }
            mostrarResultadoImpressao(naoImpressos, falhas, algum);
        } else {
            for (selecao.First(); !selecao.Eof(); selecao.Next()) {
                const QString numero = campoImpressao(selecao, "NUMERO_DOCUMENTO");
                if (linhaConferencia(selecao)) {
                    // Only a cancelled note whose NFE_TARJA_CANCELADA is 1 goes under the key and
                    // counts as handled; a conference row of any other kind is listed as not
                    // printed.
                    if (cancelada(selecao) && tarjaCancelada(selecao)) {
                        InsereClausulaIn(kChaveConferencia,
                                         selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
                        algum = true;
                    } else {
                        naoImpressos << numero;
                    }
                    continue;
                }
                const QString pedido =
                    nfse ? pedidoImpressora(QStringLiteral("nfse"),
                                            QStringLiteral("NomeCidade=")
                                                + CodificaURL(campoImpressao(selecao, "CIDADE_EMPRESA"))
                                                + QStringLiteral("&NumRPS=") + numero + QStringLiteral("&SerieRPS=")
                                                + campoImpressao(selecao, "SERIE") + u'&',
                                            campoImpressao(selecao, "CHAVE_ACESSO"))
                         : pedidoImpressora(QStringLiteral("nfe"), QString(), campoImpressao(selecao, "CHAVE_ACESSO"));
                // Each print's answer is read: a failure is listed, never
                // told as printed.
                try {
                    impressao.imprimirNoServidor(pedido);
                    algum = true;
                } catch (const Exception& e) {
                    falhas << numero;
                    exibirLog(numero + QStringLiteral(": ") + e.Message(), CorLog::Vermelho);
                }
            }
            mostrarResultadoImpressao(naoImpressos, falhas, algum);
        }
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        exibirLog(e.Message(), CorLog::Vermelho);
    }
    // This part is also reached after a logged error, which may have come before there was a
    // selection, hence the tests on the pointer and the query. The first note alone decides
    // whether the cancelled report is printed, and service notes never get that far.
    if (nfse || !selecionada || !selecionada->Active() || selecionada->IsEmpty())
        return;
    selecionada->First();
    if (cancelada(*selecionada) && tarjaCancelada(*selecionada))
        relatorioConferencia(QStringLiteral("Relatorio"),
                             {QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}, false);
}

// The last stop for errors of the previews. EAbort is dropped in silence because previewNotas and
// gerenciarNotaDestinada raise it after they have told the user; other errors are logged.
void TF_eDoc::previewFacade()
{
    try {
        if (notaDestinada()) {
            vTipo = QStringLiteral("Visualizar");
            gerenciarNotaDestinada();
        } else if (verificarAbaCTeAtiva()) {
            previewCTe();
        } else if (verificarAbaMDFeAtiva()) {
            previewMDFe();
        } else if (verificarAbaNFSeAtiva()) {
            previewNFSe();
        } else {
            previewNFe();
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

void TF_eDoc::previewNFe() { previewNotas(false); }
void TF_eDoc::previewNFSe() { previewNotas(true); }

// Rows fit for the server become one PDF that is opened; the others are collected under key 5 and
// shown in a report after the loop, so a mixed selection can give both. A note whose download
// fails is logged and left out of the PDF.
void TF_eDoc::previewNotas(bool nfse)
{
    LimpaClausulaIn(kChaveConferencia);
    habilitarBotoes(false, false);
    TQuery* selecionada = nullptr;
    try {
        TQuery& selecao = nfse ? selecionarNFSe() : selecionarNFe();
        selecionada = &selecao;
        exigeSelecaoImpressao(selecao);
        m_conexao.configurarImpressaoUnidadeTributada();
        if (!nfse)
            exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), CorLog::Preto);
        TImpressaoEdoc impressao(m_conexao);
        sDanfes.clear();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString numero = campoImpressao(selecao, "NUMERO_DOCUMENTO");
            if (linhaConferencia(selecao)) {
                InsereClausulaIn(kChaveConferencia, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger());
                continue;
            }
            if (!nfse)
                exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."),
                          CorLog::Preto);
            try {
                sDanfes << impressao.baixarPdf(
                    pedidoPdf(selecao, nfse),
                    (nfse ? numero : campoImpressao(selecao, "CHAVE_ACESSO")) + QStringLiteral(".pdf"));
            } catch (const Exception& e) {
                exibirLog(e.Message(), CorLog::Vermelho);
            }
            // Lets the log repaint between downloads. Clicks are delivered here as well, so the
            // buttons have to be off before the loop starts.
            QApplication::processEvents();
        }
        if (!sDanfes.isEmpty()) {
            if (!nfse)
                exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), CorLog::Preto);
            AbreArquivo(TImpressaoEdoc::juntarPdfs(sDanfes, QStringLiteral("Danfe")));
        }
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        exibirLog(e.Message(), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
    // Goes on only if some row was held for conference. From here the first row of the selection
    // decides for all: cancelled without the mark brings a warning and Abort; for notes, cancelled
    // with it gives the legends ending in "Cancelado", and not cancelled those ending in
    // "Conferência".
    if (!selecionada || notasNaChave(kChaveConferencia) == 0)
        return;
    selecionada->First();
    const bool cancelado = cancelada(*selecionada);
    if (cancelado && !tarjaCancelada(*selecionada)) {
        MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"),
                   mtWarning, {mbOK});
        Abort();
    }
    if (nfse)
        relatorioConferencia(QStringLiteral("RelatorioNFSe"), {}, true);
    else
        relatorioConferencia(
            QStringLiteral("Relatorio"),
            cancelado ? QStringList{QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}
                      : QStringList{QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")},
            true);
}

void TF_eDoc::previewCTe()
{
    LimpaClausulaIn(kChaveConferencia);
    LimpaClausulaIn(kChaveCTeManual);
    habilitarBotoes(false, false);
    paginaDacteConferencia = 0;
    try {
        TQuery& selecao = selecionarCTe();
        exigeSelecaoImpressao(selecao);
        TImpressaoEdoc impressao(m_conexao);
        sDanfes.clear();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const QString situacao = campoImpressao(selecao, "SITUACAO");
            // The server renders a CT-e that is 'A' or 'C', or whose FORMA_EMISSAO is 5. One at
            // 'D' with 1 is held for conference instead, under key 25 if its category is manual
            // and key 5 if not, which decides the report it appears in.
            if (situacao != u"A" && situacao != u"C"
                && selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 5) {
                InsereClausulaIn(cteManual(selecao) ? kChaveCTeManual : kChaveConferencia,
                                 selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
                continue;
            }
            const QString chave = campoImpressao(selecao, "CHAVE_ACESSO");
            try {
                sDanfes << impressao.baixarPdf(m_conexao.ServerURL()
                                                   + QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chave
                                                   + QStringLiteral("&url=1"),
                                               chave + QStringLiteral(".pdf"));
            } catch (const Exception& e) {
                exibirLog(e.Message(), CorLog::Vermelho);
            }
        }
        if (!sDanfes.isEmpty())
            AbreArquivo(TImpressaoEdoc::juntarPdfs(sDanfes, QStringLiteral("Dactes")));
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        exibirLog(e.Message(), CorLog::Vermelho);
    }
    habilitarBotoes(true, false);
    if (notasNaChave(kChaveConferencia) > 0) {
        // One selection can bring both reports, one after the other. This member is passed to the
        // report, so it is put back to 0 before each and the second does not start from what the
        // first may have left.
        paginaDacteConferencia = 0;
        relatorioConferencia(QStringLiteral("DacteConferencia"), {}, true);
    }
    if (notasNaChave(kChaveCTeManual) > 0) {
        paginaDacteConferencia = 0;
        relatorioConferencia(QStringLiteral("ppRCT"), {}, true);
    }
}

// Does what vTipo asks with the current received note. "Exportar" is settled before the species is
// looked at, so it works for any of them; viewing and printing do nothing for a species other than
// CTE or NFE, which are matched in any letter case.
void TF_eDoc::gerenciarNotaDestinada()
{
    RichProgresso->clear();
    const QString especie = Q_NotasDestinadas.FieldByName(QStringLiteral("ESPECIE")).AsString().toUpper();
    const QString chave = Q_NotasDestinadas.FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString();
    const QString numero = Q_NotasDestinadas.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString();
    if (vTipo == u"Exportar") {
        exportarNotaDestinada(chave);
        return;
    }
    const bool cte = especie == u"CTE";
    if (!cte && especie != u"NFE")
        return;
    exibirLog(QStringLiteral("Buscando documento eletrônico..."), CorLog::Preto);
    exibirLog((cte ? QStringLiteral("Realizando download da CT-e ") : QStringLiteral("Realizando download da NF-e "))
                  + numero + QStringLiteral(" ..."),
              CorLog::Preto);
    TImpressaoEdoc impressao(m_conexao);
    const QString documento = cte ? QStringLiteral("cte") : QStringLiteral("nfe");
    try {
        if (vTipo == u"Visualizar") {
            const QString pedido = m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/") + documento
                                   + QStringLiteral("/imprime?ChaveNota=") + chave
                                   + (cte ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF"));
            sDanfes = QStringList{impressao.baixarPdf(pedido, chave + QStringLiteral(".pdf"))};
            exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), CorLog::Verde);
            AbreArquivo(TImpressaoEdoc::juntarPdfs(sDanfes, cte ? QStringLiteral("Dactes") : QStringLiteral("Danfe")));
        } else if (vTipo == u"Imprimir") {
            impressao.imprimirNoServidor(
                cte ? m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chave
                          + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")
                    : pedidoImpressora(documento, QString(), chave));
            exibirLog(QStringLiteral("Documento impresso na impressora padrão!"), CorLog::Verde);
        }
    } catch (const Exception& e) {
        exibirLog(e.Message(), CorLog::Vermelho);
        // The error is already in the log; Abort raises EAbort, which both facades drop, so it is
        // not logged a second time.
        Abort();
    }
}

void TF_eDoc::exportarNotaDestinada(const QString& chave)
{
    TQuery Q_XMLMDeExportados(QStringLiteral("Data_Base"));
    // The newest row comes first and is the only one read, even if the key has several. Rows
    // without an XML are left out, so an empty result means there is none to export yet.
    Q_XMLMDeExportados.SQL.SetText(
        QStringLiteral("SELECT ARQUIVO_XML, ARQUIVO_ZIP_NOME FROM ZELVA_FIS.MDE_XMLNFE"
                       " WHERE CHAVE_ACESSO = :CHAVE_ACESSO AND ARQUIVO_XML IS NOT NULL ORDER BY ID_MDE_XMLNFE DESC"));
    Q_XMLMDeExportados.ParamByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
    Q_XMLMDeExportados.Open();
    if (Q_XMLMDeExportados.IsEmpty()) {
        exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), CorLog::Vermelho);
        return;
    }
    const QByteArray xml = Q_XMLMDeExportados.FieldByName(QStringLiteral("ARQUIVO_XML")).AsString().toUtf8();
    const QString nome = Q_XMLMDeExportados.FieldByName(QStringLiteral("ARQUIVO_ZIP_NOME")).AsString();
    Q_XMLMDeExportados.Close();
    const std::optional<QString> destino = ChooseFileToSave(QStringLiteral("Salvar XML"), nome + QStringLiteral(".xml"),
                                                            QStringLiteral("Xml Files (*.xml)"), QStringLiteral("xml"));
    if (!destino)
        return;
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a disk that
    // fills up midway leaves an existing file as it was. The size test also catches a write that
    // stored fewer bytes than given.
    QSaveFile arquivo(*destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml) != xml.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + *destino + QStringLiteral(": ")
                        + arquivo.errorString());
    exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), CorLog::Verde);
}

// The edoc:: is needed: without it the name would be looked up in the class first, find this very
// method and call it without end.
void TF_eDoc::verificaSelecaoAutorizada(TQuery& query) { edoc::verificaSelecaoAutorizada(query); }

void TF_eDoc::BtnCertificadosClick()
{
    TQuery& selecao = selecionarNFe();
    verificaSelecaoAutorizada(selecao);
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        abrirTelaImpressao(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"),
                           campoImpressao(selecao, "SEQUENCIAL_NOTA"));
}

void TF_eDoc::btnDocumentosClick()
{
    const bool ctePagina = verificarAbaCTeAtiva() || verificarAbaMDFeAtiva();
    TQuery& selecao = ctePagina ? selecionarCTe() : selecionarNFe();
    // The boleto service's accounts have their boletos registered there;
    // the manager prints papers only for its own slips ("SM"). On the CT-e
    // pages the selection key holds CT-e, not notes: no account to ask.
    QString tipo = ctePagina ? QString() : m_servicos->buscarTipoRemessaBoleto();
    if (tipo.isEmpty())
        tipo = QStringLiteral("SM");
    // These types have their boletos registered and leave before the buttons are disabled, so
    // there is nothing to enable again. A type that is neither one of these nor "SM" ends the
    // click with nothing done.
    if (tipo == u"PM" || tipo == u"PA" || tipo == u"PG") {
        passo("registrarBoletosPlugBoleto", selecao);
        return;
    }
    if (tipo != u"SM")
        return;
    habilitarBotoesDocumentos(false);
    try {
        if (ctePagina) {
            // The ids go two ways: as text for the screen, CT-e 7 and 9 becoming "7,9", and as
            // rows under key 16, cleared first so that those of an earlier click do not join them.
            LimpaClausulaIn(kChaveDocumentosCTe);
            QStringList ctes;
            for (selecao.First(); !selecao.Eof(); selecao.Next()) {
                ctes << campoImpressao(selecao, "ID_CTE");
                InsereClausulaIn(kChaveDocumentosCTe, selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
            }
            abrirTelaImpressao(QStringLiteral("TF_eDocImpressaoDocumentos"), ctes.join(u','));
            passo("geraNotaEntradaCartaFrete", selecao);
        } else {
            passo("imprimirDocumentosFinanceiros", selecao);
        }
    } catch (...) {
        habilitarBotoesDocumentos(true);
        throw;
    }
    habilitarBotoesDocumentos(true);
}

}  // namespace zelva::edoc
