/*
 * Turns a selection of CT-e into the papers that travel with them, previewed or printed. One query
 * reads the CT-e under key 16 and gives a row per paper, tagged CO, DE, CA or AB; FormShow ticks
 * the boxes from those tags. B_VisualizaClick then walks the CO and DE rows, puts each row's CT-e
 * alone under key 17 and runs its model as a report template or as an office merge, while CA and
 * AB go through PortaImpressaoCte. The methods that run a model read it from the current row of
 * ppQ_Reports, so the cursor must stay on that row until they return. The model's data sets are
 * rebuilt for each row, the office run is shared by the rows of one click, and m_falhou gathers
 * failures for the closing message.
 */
#include "logistics/documents/U_eDocImpressaoDocumentos.h"

#include <QStringList>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "logistics/documents/ModeloDocumentoSql.h"
#include "logistics/documents/PortaImpressaoCte.h"
#include "platform/core/Errors.h"
#include "platform/database/SqlText.h"
#include "platform/forms/FormBuilder.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using documentos::ExecucaoOffice;
using forms::Kind;

// The documents of the CT-e under key 16 (normal and substitute CT-e, but
// for the fuelling): the company's contract for a subcontracted trip, the
// declarations of the CT-e's taker, the freight letter, the trip's
// fuelling. A contract or letter only when the subcontracted carrier is
// none of the system's companies; a model only when the user's document
// groups give it him; no declaration for a CT-e another replaced.
// clang-format off
const forms::FormDeclaration kImpressaoDocumentos{
    .name = "F_eDocImpressaoDocumentos",
    .caption = "Impressão de Documentos",
    .datasets = {
        {.name = "ppQ_Reports",
         .sql = "/*PRG #7730*/\n"
                "SELECT * FROM (\n"
                "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO,\n"
                "       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
                "  FROM ZELVA_FIS.CTE C, ZELVA_VEN.PARAMETROS PV, ZELVA.MODELO_DOCUMENTO M\n"
                " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ZELVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)\n"
                "   AND NVL(C.TIPO_CTE, 0) IN (0, 3)\n"
                "   AND PV.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                "   AND M.ID_MODELO_DOCUMENTO = PV.ID_MODELO_DOCUMENTO_CONTRATO\n"
                "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO VP, ZELVA_FIS.CTE_VIAGEM V\n"
                "                WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
                "                  AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
                "                  AND NVL(V.SUBCONTRATACAO, 0) = 1)\n"
                "   AND EXISTS (SELECT 1 FROM ZELVA.GRUPO_DOCUMENTO_PASTA PASTA, ZELVA.GRUPO_DOCUMENTO_USUARIO GRUPO\n"
                "                WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
                "                  AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO\n"
                "                  AND TRIM(GRUPO.USUARIO) = TRIM(USER))\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.ENTIDADE E, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIS.EMPRESA EM\n"
                "                    WHERE T.ID_ENTIDADE = E.ID_ENTIDADE\n"
                "                      AND E.CODIGO_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE\n"
                "                      AND E.CPF_CNPJ = EM.CGC)\n"
                "UNION ALL\n"
                "SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE NOME_ARQUIVO, M.MODELO,\n"
                "       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
                "  FROM ZELVA_FIS.CTE C, ZELVA_VEN.DOCUMENTOS_TRANSPORTADORA D, ZELVA.MODELO_DOCUMENTO M\n"
                " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ZELVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)\n"
                "   AND NVL(C.TIPO_CTE, 0) IN (0, 3)\n"
                "   AND D.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                "   AND D.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,\n"
                "                              2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE,\n"
                "                              4, C.TOMADOR_ID_ENTIDADE)\n"
                "   AND M.ID_MODELO_DOCUMENTO = D.ID_MODELO_DOCUMENTO\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)\n"
                "   AND EXISTS (SELECT 1 FROM ZELVA.GRUPO_DOCUMENTO_PASTA PASTA, ZELVA.GRUPO_DOCUMENTO_USUARIO GRUPO\n"
                "                WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
                "                  AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO\n"
                "                  AND TRIM(GRUPO.USUARIO) = TRIM(USER))\n"
                "UNION ALL\n"
                "SELECT 0 ID_MODELO_DOCUMENTO, 'CA' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, C.ID_CTE,\n"
                "       C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
                "  FROM ZELVA_FIS.CTE C\n"
                " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ZELVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)\n"
                "   AND NVL(C.TIPO_CTE, 0) IN (0, 3)\n"
                "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.ENTIDADE E, ZELVA_VEN.TRANSPORTADORA T, ZELVA_FIS.EMPRESA EM\n"
                "                    WHERE T.ID_ENTIDADE = E.ID_ENTIDADE\n"
                "                      AND E.CODIGO_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE\n"
                "                      AND E.CPF_CNPJ = EM.CGC)\n"
                "UNION ALL\n"
                "SELECT 0 ID_MODELO_DOCUMENTO, 'AB' TIPO, NULL NOME_ARQUIVO, NULL MODELO, NULL TIPO_DOCUMENTO, C.ID_CTE,\n"
                "       C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO\n"
                "  FROM ZELVA_FIS.CTE C\n"
                " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ZELVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)\n"
                "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CTE_VIAGEM_PEDIDO VP, ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
                "                WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
                "                  AND A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM)\n"
                ") ORDER BY ID_CTE, TIPO"}},
    .controls = {
        {.name = "chkContrato", .kind = Kind::CheckBox, .row = 0, .caption = "Contrato Prestação Serviço"},
        {.name = "chkDeclaracao", .kind = Kind::CheckBox, .row = 1, .caption = "Declaração"},
        {.name = "chkCartaFrete", .kind = Kind::CheckBox, .row = 2, .caption = "Carta Frete"},
        {.name = "chkAbastecimento", .kind = Kind::CheckBox, .row = 3, .caption = "Abastecimento Viagem"}}};
// clang-format on

}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget* parent) : TF_Print_Form5(parent)
{
    forms::FormBuilder(kImpressaoDocumentos)
        .Build(*this, {ZELVA_MEMBER(ppQ_Reports), ZELVA_MEMBER(chkContrato), ZELVA_MEMBER(chkDeclaracao),
                       ZELVA_MEMBER(chkCartaFrete), ZELVA_MEMBER(chkAbastecimento)});
    // Set once here because executaOffice hands this folder to the office run when the first
    // office model starts it.
    DiretorioTemp = ExecucaoOffice::PastaDocumentos();
}

// The top-level queries hold a handler that captures this screen, so they are removed while its
// members still stand.
TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() { m_fontes.Remove(); }

// The boxes are derived from the rows, so an enabled box has at least one paper behind it.
void TF_eDocImpressaoDocumentos::FormShow()
{
    TF_Print_Form5::FormShow();
    // Closed first so that Open runs the query again and a screen shown a second time takes the
    // selection then under key 16.
    ppQ_Reports.Close();
    ppQ_Reports.Open();
    // All four start off, as the loop below only ever turns a box on. With a CO and an AB row for
    // 8001 and nothing else, contract and fuelling end up ticked while declaration and freight
    // letter stay disabled.
    for (TDBCheckBox* caixa : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        caixa->setEnabled(false);
        caixa->setChecked(false);
    }
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
        const QString tipo = ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString();
        // A tag outside the four gives nullptr, and the row then changes no box.
        TDBCheckBox* caixa = tipo == u"CO"   ? chkContrato
                             : tipo == u"DE" ? chkDeclaracao
                             : tipo == u"CA" ? chkCartaFrete
                             : tipo == u"AB" ? chkAbastecimento
                                             : nullptr;
        if (caixa) {
            caixa->setEnabled(true);
            caixa->setChecked(true);
        }
    }
    // The loop left the cursor past the last row; it goes back to a row that can be read.
    ppQ_Reports.First();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject* Sender)
{
    // Only the print button prints; any other sender previews. The flag is taken once and passed
    // down, so the steps below agree on the mode.
    const bool imprimir = Sender == B_Imprime;
    if (!chkContrato->isChecked() && !chkDeclaracao->isChecked() && !chkCartaFrete->isChecked()
        && !chkAbastecimento->isChecked()) {
        MessageDlg(QStringLiteral("É Necessário Informar um Tipo de Documento!"), mtWarning, {mbOK});
        // Abort leaves by an EAbort exception, so nothing below runs and the closing message is
        // not shown.
        Abort();
    }
    // A CT-e issued in contingency prints whatever its situation: it is
    // authorised later, and the trip leaves with its documents meanwhile.
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next())
        if (ppQ_Reports.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A"
            && ppQ_Reports.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
            // The check runs over all rows before the first paper, those of unticked kinds
            // included, so a batch is refused whole. If 8001 has SITUACAO A and 8002 has not, with
            // FORMA_EMISSAO 1, neither prints.
            MessageDlg(QStringLiteral("O CT-e ")
                           + ppQ_Reports.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                           + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                       mtWarning, {mbOK});
            Abort();
        }

    // Cleared for each click. The office methods return nothing, so they report a failed row
    // through this flag.
    m_falhou = false;
    if (chkContrato->isChecked() || chkDeclaracao->isChecked()) {
        cont = 0;
        // A preview leaves its office run open for the user; it is ended here so that the copies
        // of this click are not mixed with the earlier ones.
        FechaOffice();
        // The query orders by ID_CTE and then TIPO, so the papers come out together for each CT-e,
        // the contract ahead of the declaration.
        for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
            const QString tipo = ppQ_Reports.FieldByName(QStringLiteral("TIPO")).AsString();
            // CA and AB rows fail both tests and are passed over here: they have no model and are
            // handled once, after the loop.
            if (!(tipo == u"CO" && chkContrato->isChecked()) && !(tipo == u"DE" && chkDeclaracao->isChecked()))
                continue;
            QString tipoDocumento;
            int modelo = 0;
            try {
                // Key 17 must hold this row's CT-e and no other, since the model's top-level
                // queries look there. Without the clearing, the run for 8002 would still find
                // 8001.
                LimpaClausulaIn(kChaveDocumentado);
                InsereClausulaIn(kChaveDocumentado, ppQ_Reports.FieldByName(QStringLiteral("ID_CTE")).AsInteger());
                ++cont;
                tipoDocumento = ppQ_Reports.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsString();
                modelo = ppQ_Reports.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsInteger();
            } catch (const EAbort&) {
                // Caught ahead of the general handler so that an abort ends the whole click
                // instead of counting as one failed row.
                throw;
            } catch (const std::exception&) {
                // The row's CT-e is not the one under key 17: its model is
                // not run.
                ExecucaoOffice::AvisaProblemaModelo();
                // The loop goes on with the next row, but the flag keeps the closing message from
                // claiming that all went well.
                m_falhou = true;
                continue;
            }
            // Drops the model's data sets at the end of each pass, also when a run throws. It is
            // built after the try because a row that failed there has created none.
            struct Remove {
                TF_eDocImpressaoDocumentos& tela;
                int modelo;
                ~Remove() { tela.RemoveFontesDados(modelo); }
            } remove{*this, modelo};
            // TIPO_DOCUMENTO belongs to the model and picks the engine, R for a report template;
            // it is not the CO or DE tag tested above.
            if (tipoDocumento != u"R") {
                if (imprimir)
                    ImprimeDocumentoOffice(Sender, modelo);
                else
                    VisualizaDocumentoOffice(Sender, modelo);
            } else if (imprimir) {
                ImprimeRelatorio(modelo);
            } else {
                VisualizaRelatorio(modelo);
            }
        }
        // Previewed office copies are gathered over the rows and shown together, so the run has to
        // stay open. When printing, executaOffice has already sent each row's copies, and the run
        // can end.
        if (!imprimir)
            m_office.Mostra(m_office.Copias());
        else
            FechaOffice();
    }
    // The port is called once for a ticked box, not once per row, and is given no CT-e number. The
    // call sits in the condition, so it must stay behind the test of the box.
    if (chkCartaFrete->isChecked() && !portaImpressao(true, imprimir))
        m_falhou = true;
    if (chkAbastecimento->isChecked() && !portaImpressao(false, imprimir))
        m_falhou = true;
    // Template models do not set the flag: they fail by exception, which never gets this far.
    if (!m_falhou)
        ExecucaoOffice::AvisaConcluido();
}

// False means that no port is installed, which the user has been told; true means only that the
// call returned, since the port hands back no result.
bool TF_eDocImpressaoDocumentos::portaImpressao(bool cartaFrete, bool imprimir)
{
    const PortaImpressaoCte* porta = PortaImpressaoCte::current();
    if (!porta) {
        AvisaTelaNaoDisponivel(cartaFrete ? QStringLiteral("A impressão da carta frete")
                                          : QStringLiteral("A impressão do abastecimento da viagem"));
        return false;
    }
    if (cartaFrete)
        porta->imprimeCartaFrete(parentWidget(), imprimir);
    else
        porta->previewAbastecimentoViagem(parentWidget(), imprimir);
    return true;
}

// No parameter is typed nor given a default here: a detail takes its
// parameters from its master's row, and a top-level set finds its CT-e
// under key 17.
void TF_eDocImpressaoDocumentos::CriaFontesDados(const QString& tipo, int ID)
{
    // Kept for ConsultaMestreAfterScroll, which receives only the query that moved. It is set
    // before the data sets exist, so no scroll can meet the previous model's code.
    m_modelo = ID;
    m_fontes.Cria(tipo == u"R", ID, [this](documentos::FonteDados& fonte) {
        // An empty master name marks a top-level set: it gets the scroll handler, while a detail
        // is bound to its master's data source.
        if (fonte.nomeMaster.isEmpty()) {
            fonte.consulta->AfterScroll = [this](TQuery& consulta) { ConsultaMestreAfterScroll(consulta); };
            return;
        }
        // When the master is not found, the detail is left without a data source and no message is
        // given.
        if (documentos::FonteDados* mestre = m_fontes.Acha(fonte.nomeMaster))
            fonte.consulta->SetDataSource(mestre->fonte.get());
    });
}

// The code is ignored because the data sets of only one model are held at a time.
void TF_eDocImpressaoDocumentos::RemoveFontesDados(int) { m_fontes.Remove(); }

// The details of the master that moved follow it; a closed one is opened.
// Whatever fails here leaves the details as they stand.
void TF_eDocImpressaoDocumentos::ConsultaMestreAfterScroll(TQuery& DataSet)
{
    try {
        QString mestre;
        // The handler is given a query, not a name, so the set is recognised by its address.
        for (const auto& fonte : m_fontes.Todas())
            if (fonte->consulta.get() == &DataSet)
                mestre = fonte->nome;
        // The names of the details are read from the database at each scroll, by model and master;
        // a name with no data set in m_fontes is passed over.
        TQuery detalhes;
        detalhes.SQL.SetText(documentos::SqlConsultasDetalheModelo());
        detalhes.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsInteger(m_modelo);
        detalhes.ParamByName(QStringLiteral("NOME")).SetAsString(mestre);
        detalhes.Open();
        for (; !detalhes.Eof(); detalhes.Next())
            if (documentos::FonteDados* detalhe =
                    m_fontes.Acha(detalhes.FieldByName(QStringLiteral("NOME")).AsString()))
                if (!detalhe->consulta->Active())
                    detalhe->consulta->Open();
    } catch (const Exception&) {
    }
}

// The flag is only ever raised here, so a later row that succeeds does not hide an earlier
// failure.
void TF_eDocImpressaoDocumentos::VisualizaDocumentoOffice(QObject*, int ID)
{
    if (!executaOffice(false, ID))
        m_falhou = true;
}

void TF_eDocImpressaoDocumentos::ImprimeDocumentoOffice(QObject*, int ID)
{
    if (!executaOffice(true, ID))
        m_falhou = true;
}

// Merges the model of the current row and, when asked, prints what came of it. It needs key 17
// already set and the cursor on the row of this ID, because the model's bytes come from the row
// and the ID serves the data sets.
bool TF_eDocImpressaoDocumentos::executaOffice(bool imprimir, int ID)
{
    const QByteArray bytes = ppQ_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes();
    // The program is told from the model's bytes, not from a column; NENHUM ends the row before
    // any office run is started.
    Software = documentos::SoftwareDoModelo(bytes);
    if (Software == u"NENHUM") {
        ExecucaoOffice::AvisaSemSoftware();
        return false;
    }
    // One run for all the rows: started at the first office model.
    if (!m_office.Iniciada() && !m_office.Inicia(Software, DiretorioTemp))
        return false;
    QStringList feitas;
    // The list of copies grows over the rows of a click, so its length beforehand marks where this
    // row's begin.
    const qsizetype antes = m_office.Copias().size();
    try {
        RemoveFontesDados(ID);
        // Any text but R makes CriaFontesDados build the sets for an office model.
        CriaFontesDados(QStringLiteral("D"), ID);
        const QString nomeArquivo = ppQ_Reports.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        const OfficeModel modelo(bytes, QStringLiteral("O modelo ") + nomeArquivo);
        // Its sources opened again: their CT-e under key 17 is the row's.
        m_office.MesclaModelo(modelo, nomeArquivo, ID, m_fontes, ExecucaoOffice::Abertura::Reabre);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // For WORD the user sees the text of the error itself; for other software he gets the
        // general access message.
        if (Software == u"WORD")
            MessageBox(QString::fromUtf8(e.what()), QString::fromUtf8(kCaptionAdvertencia), MB_ICONWARNING);
        else
            ExecucaoOffice::AvisaAcesso(Software);
        return false;
    }
    // With two copies from earlier rows and one new, mid(2) gives just the third, so nothing is
    // printed twice. A preview needs no more here, as B_VisualizaClick shows the copies at the
    // end.
    feitas = m_office.Copias().mid(antes);
    return !imprimir || m_office.Imprime(feitas, QString(), 1);
}

// A template model prints from its own text and the model's data sets, its
// CT-e under key 17 as an office model finds it.
void TF_eDocImpressaoDocumentos::preparaRelatorio(int ID)
{
    RemoveFontesDados(ID);
    // Emptied first so that the old report is gone before the new one is built; the assignment
    // alone would build the new one while the old still lived.
    CurrentReport.reset();
    CurrentReport = std::make_unique<TQuickRep>(this);
    CriaFontesDados(QStringLiteral("R"), ID);
    const ReportTemplate modelo = ReadReportTemplate(ppQ_Reports.FieldByName(QStringLiteral("MODELO")).AsBytes());
    // The template names its data sets and this function finds them: _Reports is the screen's own
    // query, other names are looked up among the model's sets, and an unknown one gives nullptr.
    BuildReport(modelo, *CurrentReport, [this](const QString& nome) -> TQuery* {
        if (SameName(nome, u"_Reports"))
            return &ppQ_Reports;
        documentos::FonteDados* fonte = m_fontes.Acha(nome);
        return fonte ? fonte->consulta.get() : nullptr;
    });
    // Tested after the build, so that a title from the template wins over the window's.
    if (CurrentReport->ReportTitle.isEmpty())
        CurrentReport->ReportTitle = windowTitle();
}

void TF_eDocImpressaoDocumentos::VisualizaRelatorio(int ID)
{
    preparaRelatorio(ID);
    TF_Preview visualizador(this);
    // The viewer is local to this call, while the report stays in CurrentReport until the next
    // template run replaces it.
    visualizador.Execute(*CurrentReport);
}

void TF_eDocImpressaoDocumentos::ImprimeRelatorio(int ID)
{
    preparaRelatorio(ID);
    CurrentReport->Print();
}

}  // namespace zelva

// The demo's two subcontracted CT-e, the first with its freight letter and
// its trip's fuelling.
ZELVA_SCREEN(TF_eDocImpressaoDocumentos,
             {.caption = "Impressão de Documentos",
              .openedBy = "os gerenciadores de documentos eletrônicos, botão Documentos (CT-e selecionados)",
              .record = "os CT-e selecionados, separados por vírgula (8001,8002)"},
             [](const QString& registro) {
                 // The screen's query reads this key when shown, so it is filled before the screen
                 // is made, and cleared first so that an earlier selection does not join this one.
                 zelva::LimpaClausulaIn(zelva::TF_eDocImpressaoDocumentos::kChaveSelecionados);
                 // An empty record falls back to the demo's pair, and empty parts are skipped:
                 // 8001,,8002 gives two numbers.
                 for (const QString& cte :
                      (registro.isEmpty() ? QStringLiteral("8001,8002") : registro).split(u',', Qt::SkipEmptyParts)) {
                     bool ok = false;
                     // Spaces around a number are allowed, but a part such as 80a leaves ok false
                     // and stops the opening with the message below. The numbers ahead of it are
                     // already under the key by then; the next opening clears them.
                     const int id = cte.trimmed().toInt(&ok);
                     if (!ok)
                         throw zelva::Exception(QStringLiteral("\"%1\" não é o número de um CT-e.").arg(cte));
                     zelva::InsereClausulaIn(zelva::TF_eDocImpressaoDocumentos::kChaveSelecionados, id);
                 }
                 return std::make_unique<zelva::TF_eDocImpressaoDocumentos>();
             })
