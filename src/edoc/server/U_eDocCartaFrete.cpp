/*
 * Prints the freight letters of the selected CT-e by sorting their ids into two keys of
 * ZELVA.CLAUSULA_IN, one for first prints and one for reprints, and running the same query once
 * per key. First prints are registered letter by letter and printed as valid copies. Reprints
 * depend on the user's right and on the answer to a question with a draft box, and they are
 * registered when that box is unticked. Both ways end in one report that puts three copies of a
 * letter on a page. The keys must be filled before the queries open, and the queries stay open
 * until the report has been emitted, because its band reads the current row while printing.
 */
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/reports/ReportFrame.h"
#include "edoc/server/CartaFrete.h"
#include "edoc/server/CartaFreteRelatorio.h"
#include "edoc/server/ImpressaoEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "logistics/documents/PortaImpressaoCte.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

// The freight letters of the selected subcontracted CT-e: the first print
// registers each letter; a letter printed before goes through the reprint
// run, where only users with the second-copy right print a valid copy.
namespace zelva::edoc {
namespace {

// Keys under which imprimeCartaFrete stores the two groups of ids. They have to differ from each
// other and from key 1, which the query also tests, or the groups would mix.
constexpr int kChaveCartaImpressa = 5;
constexpr int kChaveCartaNova = 6;

// The letters of the selection under the key, never those of the
// company's own fleet (a subcontractor with the company's CNPJ): the CT-e,
// its issuer, the freight payer its role names, the subcontractor, the
// first driver, the cargo, the transported notes, up to four vehicles and
// what is left to receive after the trip order's deductions.
QString sqlCartaFrete()
{
    // Two fragments grow together, the columns and the joins that feed them, and are spliced into
    // the text below. Both must cover the same aliases or the statement names a table that is not
    // joined.
    QString veiculos;
    QString juncoes;
    // Pass 2, for example, adds VEICULO2_CODIGO to VEICULO2_UF, read from alias V2, and a join on
    // ORDEM = 2. The left joins keep a letter with fewer than four vehicles, whose remaining
    // vehicle columns come back null.
    for (int v = 1; v <= 4; ++v) {
        veiculos += QStringLiteral(
                        ", V%1.CODIGO VEICULO%1_CODIGO, V%1.DESCRICAO VEICULO%1_DESCRICAO,"
                        " V%1.PLACA VEICULO%1_PLACA, V%1.CIDADE_PLACA VEICULO%1_CIDADE,"
                        " V%1.UF_PLACA VEICULO%1_UF")
                        .arg(v);
        juncoes += QStringLiteral(
                       "  LEFT JOIN ZELVA_FIS.V_CTE_CARTA_FRETE_VEICULO V%1 ON V%1.ID_CTE = C.ID_CTE"
                       " AND V%1.ORDEM = %1")
                       .arg(v);
    }
    // Series 1 with number 123 becomes letter number 0000000001123. SALDO_RECEBER counts missing
    // amounts as zero: a total of 1000 less INSS 20, SISTSENAT 5, advance 300, toll 50, IRRF 15
    // and insurance 10 leaves 600. An id must be under key 1 as well as under the caller's key.
    // The last condition replaces a missing CNPJ with a different sign on each side, so that a
    // null on either side, or on both, counts as different and the letter stays in.
    return QStringLiteral(
               "SELECT CF.SEQUENCIAL_CARTA_FRETE, CF.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO,"
               "       LPAD(TO_CHAR(TO_NUMBER(NVL(C.SERIE, '0') || C.NUMERO_DOCUMENTO)), 13, '0') NUMERO_CARTA_FRETE,"
               "       C.DATA_EMISSAO, VP.ID_CTE_VIAGEM, CF.REGISTRO_CIOT, CF.TOTAL_SUBCONTRATACAO,"
               "       NVL(VP.VALOR_SEGURO, 0) VALOR_SEGURO, NVL(VP.VALOR_PEDAGIO, 0) VALOR_PEDAGIO,"
               "       NVL(VP.VALOR_INSS, 0) VALOR_INSS, NVL(VP.VALOR_SISTSENAT, 0) VALOR_SISTSENAT,"
               "       NVL(VP.VALOR_IRRF, 0) VALOR_IRRF,"
               "       (SELECT MIN(F.NOME) FROM ZELVA_RH.FUNCIONARIO F"
               "         WHERE UPPER(F.USERNAME) = UPPER(TRIM(USER))) FUNCINARIO,"
               "       EM.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL, EM.NOME_FANTASIA EMITENTE_NOME_FANTASIA,"
               "       EM.CNPJ EMITENTE_CNPJ, EM.INSCRICAO_ESTADUAL EMITENTE_INSCRICAO_ESTADUAL,"
               "       EM.ENDERECO EMITENTE_LOGRADOURO, EM.NUMERO EMITENTE_NUMERO,"
               "       EM.ENDERECO || ' - ' || EM.NUMERO EMITENTE_LOGRADOURO_COMPLETO, EM.CEP EMITENTE_CEP,"
               "       EM.CIDADE EMITENTE_CIDADE, EM.UF EMITENTE_UF,"
               "       EM.CEP || ' - ' || EM.CIDADE || ' - ' || EM.NUMERO EMITENTE_CEP_COMPLETO,"
               "       (SELECT MIN(E.ID_ENTIDADE) FROM ZELVA_VEN.ENTIDADE E"
               "         WHERE ZELVA.SO_NUMERO(E.CNPJ_CPF) = ZELVA.SO_NUMERO(EM.CNPJ)) EMITENTE_ID_ENTIDADE,"
               "       TOM.RAZAO_SOCIAL TOMADOR_RAZAO_SOCIAL, TOM.NOME_FANTASIA TOMADOR_NOME_FANTASIA,"
               "       TOM.CNPJ_CPF TOMADOR_CNPJ, TOM.RG_INSCRICAO TOMADOR_INSCRICAO_ESTADUAL,"
               "       TOM.ENDERECO || ', ' || TOM.NUMERO TOMADOR_ENDERECO, TOM.CIDADE || ' - ' || TOM.UF "
               "TOMADOR_CIDADE,"
               "       MOT.NOME MOTORISTA_NOME, MOT.CPF MOTORISTA_CPF, MOT.IDENTIDADE MOTORISTA_IDENTIDADE,"
               "       MOT.FONE MOTORISTA_FONE, MOT.CIDADE MOTORISTA_CIDADE, MOT.UF MOTORISTA_UF,"
               "       MOT.CNH MOTORISTA_CNH, MOT.DATA_VALIDADE_CNH MOTORISTA_VALIDADE_CNH, MOT.NUMERO_PIS "
               "MOTORISTA_PIS,"
               "       SUB.ID_ENTIDADE SUBCONTRATADO_ID_ENTIDADE, SUB.RAZAO_SOCIAL SUBCONTRATADO_NOME,"
               "       SUB.ENDERECO || ', ' || SUB.NUMERO SUBCONTRATADO_ENDERECO, SUB.CIDADE SUBCONTRATADO_CIDADE,"
               "       SUB.UF SUBCONTRATADO_UF, NVL(SUB.FONE, SUB.CELULAR) SUBCONTRATADO_FONE,"
               "       SUB.CNPJ_CPF SUBCONTRATADO_CNPJ_CPF, SUB.RG_INSCRICAO SUBCONTRATADO_INSCRICAO,"
               "       NVL(VP.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,"
               "       CASE WHEN EXP.ID_ENTIDADE IS NOT NULL THEN EXP.RAZAO_SOCIAL || ' - ' || EXP.ENDERECO END "
               "EXPEDIDOR,"
               "       CASE WHEN REC.ID_ENTIDADE IS NOT NULL THEN REC.RAZAO_SOCIAL || ' - ' || REC.ENDERECO END "
               "RECEBEDOR,"
               "       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,"
               "       (SELECT TO_CHAR(G.QUANTIDADE, 'FM999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')"
               "               || ' ' || NVL(G.TIPO_MEDIDA, TM.TIPO_MEDIDA)"
               "          FROM ZELVA_FIS.CTE_CARGA G"
               "          LEFT JOIN ZELVA_FIS.V_CTE_TIPO_MEDIDA TM ON TM.CODIGO_UNIDADE_MEDIDA = "
               "G.CODIGO_UNIDADE_MEDIDA"
               "         WHERE G.ID_CTE_CARGA = (SELECT MIN(G2.ID_CTE_CARGA) FROM ZELVA_FIS.CTE_CARGA G2"
               "                                  WHERE G2.ID_CTE = C.ID_CTE)) QUANTIDADE,"
               "       (SELECT LISTAGG(CASE WHEN D.MODELO = 55 THEN SUBSTR(D.CHAVE_ACESSO, 26, 9) ELSE D.NUMERO END, "
               "',')"
               "                 WITHIN GROUP (ORDER BY D.ID_CTE_DOCUMENTO)"
               "          FROM ZELVA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE) NOTA_FISCAL,"
               "       C.VALOR_PRESTACAO_SERVICO_TOTAL, CF.VALOR_SUBCONTRATACAO VALOR_COMBINADO,"
               "       CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA, CF.OUTROS_DESCONTOS,"
               "       NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS, 0) - NVL(VP.VALOR_SISTSENAT, 0)"
               "         - NVL(VP.SUBCONTRATADO_ADIANTAMENTO, 0) - NVL(VP.VALOR_PEDAGIO, 0) - NVL(VP.VALOR_IRRF, 0)"
               "         - NVL(VP.VALOR_SEGURO, 0) SALDO_RECEBER")
           + veiculos
           + QStringLiteral(
               "  FROM ZELVA_FIS.CTE_CARTA_FRETE CF"
               "  JOIN ZELVA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE"
               "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
               "  LEFT JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"
               "  LEFT JOIN ZELVA_VEN.ENTIDADE SUB ON SUB.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE"
               "  LEFT JOIN ZELVA_VEN.ENTIDADE EXP ON EXP.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE"
               "  LEFT JOIN ZELVA_VEN.ENTIDADE REC ON REC.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE"
               "  LEFT JOIN ZELVA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE ="
               "       DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"
               "              2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"
               "  LEFT JOIN ZELVA_FIS.V_CTE_CARTA_FRETE_MOTORISTA MOT ON MOT.ID_CTE = C.ID_CTE")
           + juncoes
           + QStringLiteral(
               " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"
               "   AND C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)"
               "   AND NVL(ZELVA.SO_NUMERO(SUB.CNPJ_CPF), '-') <> NVL(ZELVA.SO_NUMERO(EM.CNPJ), '+')"
               " ORDER BY CF.SEQUENCIAL_CARTA_FRETE");
}

// Both letter queries come through here, so the two groups share one set of columns and can feed
// the same report. The query is closed before its text and key change, which lets a query left
// open by an earlier print be used again.
void abrirCartasFrete(TQuery& cartas, int chave)
{
    cartas.Close();
    cartas.SQL.SetText(sqlCartaFrete());
    cartas.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    cartas.Open();
}

// The question of the reprint run, with its draft box ticked.
class DialogoReimpressaoCartaFrete : public QDialog {
public:
    // The labels and boxes are children of the dialog, which deletes them with itself. Closing it
    // by Yes or No just sets the modal result, and printing is left to the caller.
    explicit DialogoReimpressaoCartaFrete(const QString& pergunta)
    {
        setObjectName(QStringLiteral("Reimpressao_Carta_Frete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        resize(420, 150);
        auto* layout = new QVBoxLayout(this);
        // Carriage returns in the question become line feeds, on which the label breaks its lines.
        layout->addWidget(new QLabel(QString(pergunta).replace(u'\r', u'\n'), this));
        rascunho = new QCheckBox(QStringLiteral("Modo Rascunho."), this);
        rascunho->setObjectName(QStringLiteral("cbxModoRascunho"));
        rascunho->setChecked(true);
        rascunho->setMinimumWidth(300);
        layout->addWidget(rascunho);
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
        // Yes ends the dialog as accepted, which imprimirCartasFrete tests as mrOk. No, like
        // Escape, ends it as rejected.
        connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(botoes);
    }
    // Public because imprimirCartasFrete reads the tick after ShowModal returns, while the dialog
    // still exists on its stack.
    QCheckBox* rascunho;
};

// The documents printout of a CT-e reaches the manager's freight letters
// through its door.
class PortaImpressaoCteEdoc final : public PortaImpressaoCte {
public:
    // The caller passes a plain QWidget. When it is null or not a TF_eDoc the cast gives null, and
    // the user is told that the printout is not available instead of the call being made.
    void imprimeCartaFrete(QWidget* gerenciador, bool imprimindo) const override
    {
        if (auto* edoc = dynamic_cast<TF_eDoc*>(gerenciador))
            edoc->imprimeCartaFrete(imprimindo);
        else
            AvisaTelaNaoDisponivel(QStringLiteral("A impressão da carta frete"));
    }
    void previewAbastecimentoViagem(QWidget* gerenciador, bool imprimindo) const override
    {
        if (auto* edoc = dynamic_cast<TF_eDoc*>(gerenciador))
            edoc->previewAbastecimentoViagem(imprimindo);
        else
            AvisaTelaNaoDisponivel(QStringLiteral("A impressão do abastecimento da viagem"));
    }
};
// Lives at namespace scope, so it is built during static initialization and lasts until the
// program ends. The two overrides keep nothing between calls.
const PortaImpressaoCteEdoc portaImpressaoCteEdoc;

}  // namespace

// Runs in a fixed order: clear the keys, sort the selection, open both queries, then print the new
// letters and after them the reprints. The buttons stay disabled meanwhile and come back on
// failure too, before the exception goes on to the caller.
void TF_eDoc::imprimeCartaFrete(bool p_imprimir)
{
    // Both keys are emptied first, since ids left by an earlier print would otherwise be printed
    // again with this selection.
    LimpaClausulaIn(kChaveCartaImpressa);
    LimpaClausulaIn(kChaveCartaNova);
    habilitarBotoes(false, false);
    try {
        TQuery& selecao = selecionarCTe();
        exigeSelecaoImpressao(selecao);
        // A CT-e without a destination costs a warning and is left out, while the loop goes on
        // with the rest. Whether a document counts as printed is decided here, from IMPRESSA as
        // the selection holds it.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
            switch (destinoCartaFrete(selecao.FieldByName(QStringLiteral("SITUACAO")).AsString(),
                                      selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger(),
                                      selecao.FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1)) {
            case DestinoCartaFrete::Nenhum:
                MessageDlg(avisoCTeNaoAutorizado(selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()),
                           mtWarning, {mbOK});
                break;
            case DestinoCartaFrete::Reimpressao: InsereClausulaIn(kChaveCartaImpressa, id); break;
            case DestinoCartaFrete::PrimeiraImpressao: InsereClausulaIn(kChaveCartaNova, id); break;
            }
        }
        // Both queries are opened before anything is registered. The split is already fixed in the
        // keys, so a letter registered below does not turn up again in the reprint run of the same
        // call.
        abrirCartasFrete(Q_CartaFreteImpressa, kChaveCartaImpressa);
        abrirCartasFrete(Q_CartaFrete, kChaveCartaNova);
        if (!Q_CartaFrete.IsEmpty()) {
            // Registration comes before the report is emitted and does not look at p_imprimir, so
            // a first print shown on the screen is registered as well.
            for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
                registrarImpressaoCartaFrete(
                    Q_CartaFrete.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
            imprimirCartaFreteRelatorio(Q_CartaFrete, false, p_imprimir);
        }
        if (!Q_CartaFreteImpressa.IsEmpty())
            imprimirCartasFrete(Q_CartaFreteImpressa, p_imprimir);
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

// Three outcomes: without the second-copy right the letters print without value and with no
// question asked, with the right and a ticked box they print the same way, and with the box
// unticked they are registered and print as valid. The parameter hides the query of the same name
// used in imprimeCartaFrete.
void TF_eDoc::imprimirCartasFrete(TQuery& Q_CartaFreteImpressa, bool imprimir)
{
    if (!permiteSegundaViaCartaFrete()) {
        imprimirCartaFreteRelatorio(Q_CartaFreteImpressa, true, imprimir);
        return;
    }
    // The numbers arrive padded to 13 digits. Reading them as large integers drops the leading
    // zeros, so 0000000001123 is shown as 1123, and leaves room for values beyond 32 bits.
    QStringList numeros;
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
        numeros << QString::number(Q_CartaFreteImpressa.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsLargeInt());
    DialogoReimpressaoCartaFrete pergunta(perguntaReimpressaoCartaFrete(numeros));
    // Any answer but Yes leaves before registering or printing.
    if (ShowModal(pergunta) != mrOk)
        return;
    // The tick decides two things at once, skipping the registration and printing without value,
    // so a draft leaves no record of a new copy.
    const bool rascunho = pergunta.rascunho->isChecked();
    if (!rascunho)
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
            registrarImpressaoCartaFrete(
                Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
    imprimirCartaFreteRelatorio(Q_CartaFreteImpressa, rascunho, imprimir);
}

// Used for first prints and reprints alike, with semValor as the difference between them. The
// report reads the rows straight from cartas, which must be open and stay so until the last line
// of this method.
void TF_eDoc::imprimirCartaFreteRelatorio(TQuery& cartas, bool semValor, bool imprimir)
{
    TQuickRep ppCartaFrete;
    ppCartaFrete.ReportTitle = QStringLiteral("Carta Frete");
    ppCartaFrete.DataSet = &cartas;
    // The band is as tall as three copies and starts a new page each time, so a letter with its
    // copies is kept apart from the next one.
    auto& detalhe = ppCartaFrete.AddBand(rbDetail, 3 * kAlturaViaCartaFrete, QStringLiteral("ppDetailBand7"));
    detalhe.ForceNewPage = true;
    // The code below uses elements 0, 1 and 2 without a size check, so the builder must return at
    // least three copies.
    const std::vector<ViaCartaFrete> vias = montarViasCartaFrete(detalhe, cartas, semValor);
    // Runs once per letter, just before its band prints, when cartas stands on that letter's row.
    // It captures local variables by reference, which holds because the report is emitted before
    // this method returns.
    detalhe.BeforePrint = [&](TQRBand&, bool&) {
        // Each copy warns of its own use, or all three of the transport
        // contract the letter is registered as.
        const QString ciot = cartas.FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString();
        const TextosCartaFrete textos = textosCartaFrete(ciot);
        vias[0].memo->Lines = textos.memo1;
        vias[1].memo->Lines = textos.memo2;
        vias[2].memo->Lines = textos.memo3;
        for (const ViaCartaFrete& via : vias) {
            via.titulo->Caption = textos.titulo;
            via.subtitulo->Caption = textos.subtitulo;
        }
        verificarCabecalhoCartaFrete(ppCartaFrete, cartas.FieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE")).AsFloat(),
                                     ciot);
        // The company's logo is read once per report, when the logos show.
        CarregaLogotipoRelatorio(*vias[0].logo);
        // The remaining copies take the picture already loaded into the first one instead of
        // reading it again.
        for (const ViaCartaFrete& via : vias)
            via.logo->Picture = vias[0].logo->Picture;
    };
    // The flag is turned round here, since emitirRelatorio asks whether to show on the screen:
    // imprimir true means the printer.
    emitirRelatorio(ppCartaFrete, !imprimir);
}

}  // namespace zelva::edoc
