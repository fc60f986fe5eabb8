/*
 * Prints delivery receipts and a stub list for the selected outgoing notes. The button's handler
 * sorts out the notes that may have a receipt, asks which printouts are wanted and leaves the
 * chosen ids in notasComprovante. Each printout then copies those ids into key 13 of
 * ZELVA.CLAUSULA_IN, from which its queries take the notes, so the key must be filled before a
 * query opens. The receipt joins three sources: the paged items drive the report, while titles and
 * traceability are read beforehand into column tables and placed in memos as the bands print. Both
 * reports leave through emitirRelatorio, which chooses between screen, printer and a replaceable
 * output.
 */
#include <algorithm>
#include <optional>
#include <tuple>

#include <QCheckBox>
#include <QDialog>
#include <QHash>

#include "edoc/server/Comprovantes.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

// The delivery receipts and the stub list of the selected outgoing notes:
// one receipt page per thirteen items, the totals and the receipt text on
// the note's last page.
namespace zelva::edoc {
namespace {

// The query texts carry this number as a literal 13, so a change here must be made in them too. It
// has nothing to do with the thirteen items of a page, which are passed separately to
// imprimeComprovante.
constexpr int kChaveComprovantes = 13;

// The items of the notes under the receipts' key with their page, the
// note's page count and totals; the item's place counts the note's items
// up to it, so gaps in the item numbers do not shift the pages. Only the
// key's notes are read, whatever the size of the item table.
const char* const kSqlComprovante =
    "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, E.RAZAO_SOCIAL CLIENTE, E.CNPJ_CPF CNPJ_CLIENTE,"
    "       I.NUMERO_ITEM, I.CODIGO_PRODUTO, I.DESCRICAO, I.UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_TOTAL,"
    "       TRUNC((I.POSICAO - 1) / :LINHAS) + 1 QUEBRA, TRUNC((I.ITENS - 1) / :LINHAS) + 1 QUEBRA_FINAL,"
    "       N.ID_NOTA_FISCAL * 100000 + TRUNC((I.POSICAO - 1) / :LINHAS) PAGINA,"
    "       I.ITENS, I.TOTAL, N.PESO_BRUTO PESO"
    "  FROM ZELVA_NFE.NOTA_FISCAL N"
    "  JOIN (SELECT X.ID_NOTA_FISCAL, X.NUMERO_ITEM, X.CODIGO_PRODUTO, X.DESCRICAO, X.UNIDADE_MEDIDA, X.QUANTIDADE,"
    "               X.VALOR_TOTAL,"
    "               ROW_NUMBER() OVER (PARTITION BY X.ID_NOTA_FISCAL ORDER BY X.NUMERO_ITEM, X.ID_ITEM_NOTA) POSICAO,"
    "               COUNT(*) OVER (PARTITION BY X.ID_NOTA_FISCAL) ITENS,"
    "               SUM(X.VALOR_TOTAL) OVER (PARTITION BY X.ID_NOTA_FISCAL) TOTAL"
    "          FROM ZELVA_NFE.ITEM_NOTA X"
    "         WHERE X.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 13)) I"
    "    ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST"
    " ORDER BY N.NUMERO_DOCUMENTO, N.ID_NOTA_FISCAL, I.POSICAO";

// Gives one row per note. The left join keeps a note whose recipient is not found, with client,
// city and state blank.
const char* const kSqlCanhotos =
    "SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.SERIE, E.RAZAO_SOCIAL CLIENTE, E.CIDADE, E.UF"
    "  FROM ZELVA_NFE.NOTA_FISCAL N"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 13)"
    " ORDER BY N.NUMERO_DOCUMENTO";

// The receivable titles of the notes under the receipts' key.
const char* const kSqlComprovanteTitulos =
    "SELECT NS.ID_NOTA_FISCAL, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"
    "  FROM ZELVA_MAT.NOTA_SAIDA NS"
    "  JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "  JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 13)"
    " ORDER BY NS.ID_NOTA_FISCAL, T.DATA_VENCIMENTO, T.NUMERO_TITULO";

// The slaughter traceability of the boxes shipped for the notes' orders:
// per order, product, slaughter day and SIF. The orders are reached
// through the notes, so the key keeps holding notes only.
const char* const kSqlComprovanteRastreabilidade =
    "SELECT NS.SEQUENCIAL_PEDIDO, L.SEQUENCIAL_PRODUTO, P.DESCRICAO, LE.DATA_ABATE, LE.CODIGO_SIF,"
    "       COUNT(*) CAIXAS, SUM(L.PESO) PESO"
    "  FROM ZELVA_MAT.NOTA_SAIDA NS"
    "  JOIN ZELVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "  JOIN ZELVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"
    "  JOIN ZELVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
    "  LEFT JOIN ZELVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 13)"
    " GROUP BY NS.SEQUENCIAL_PEDIDO, L.SEQUENCIAL_PRODUTO, P.DESCRICAO, LE.DATA_ABATE, LE.CODIGO_SIF"
    " ORDER BY NS.SEQUENCIAL_PEDIDO, P.DESCRICAO, LE.DATA_ABATE, LE.CODIGO_SIF";

// The notes may belong to several companies and the highest setting counts: with values 0 and 1
// the result is 1 and the receipt prints. With no parameter row, NVL turns the null maximum into
// 0.
const char* const kSqlReciboPagamentoEntrega =
    "SELECT NVL(MAX(P.IMPRIME_RECIBO_PGTO_ENTREGA), 0) FROM ZELVA_VEN.PARAMETROS P"
    " WHERE P.CODIGO_EMPRESA IN (SELECT N.CODIGO_EMPRESA FROM ZELVA_NFE.NOTA_FISCAL N"
    "                             WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 13))";

// Height of one memo line, in the same units as the bands. preencher multiplies it by the number
// of lines, and the footer and summary bands take their heights from that.
constexpr int kAlturaLinhaComprovante = 14;

// Lines of a small table printed in a band, column by column.
struct ColunasComprovante {
    // The outer list holds columns and the inner lists their lines, ready to be handed to a memo
    // as they are. Each row must add one entry to every column, even an empty one, because linhas
    // counts the first column alone and the rest would print out of step.
    QList<QStringList> colunas;
    [[nodiscard]] int linhas() const { return colunas.isEmpty() ? 0 : int(colunas.front().size()); }
};

// Reads the titles of all the notes in one query and groups them by note id, so the footer can
// look them up while printing without going back to the database. Key 13 must already hold the
// notes. A note without titles has no entry, and the caller has to allow for that.
QHash<qint64, ColunasComprovante> titulosComprovante()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QString::fromLatin1(kSqlComprovanteTitulos));
    q.Open();
    QHash<qint64, ColunasComprovante> porNota;
    for (q.First(); !q.Eof(); q.Next()) {
        // The index operator creates an empty entry at a note's first title, and the three columns
        // are added at that moment. Later titles append to them in the query's order, by due date
        // and then number.
        ColunasComprovante& nota = porNota[qint64(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat())];
        if (nota.colunas.isEmpty())
            nota.colunas.resize(3);
        nota.colunas[0] << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        nota.colunas[1] << FormatDateMask(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(),
                                          QStringLiteral("dd/mm/yyyy"));
        nota.colunas[2] << FormatNumberMask(q.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                            QStringLiteral("#,##0.00"));
    }
    return porNota;
}

// Unlike the titles, this is one table for all the notes, printed once after the receipts. The six
// columns exist even when the query returns nothing, and linhas then gives 0, which is how
// imprimeComprovante knows there is no traceability.
ColunasComprovante rastreabilidadeComprovante()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(QString::fromLatin1(kSqlComprovanteRastreabilidade));
    q.Open();
    ColunasComprovante linhas;
    linhas.colunas.resize(6);
    for (q.First(); !q.Eof(); q.Next()) {
        linhas.colunas[0] << q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        linhas.colunas[1] << q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsString() + QStringLiteral(" - ")
                                 + q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // A missing slaughter date adds an empty text instead of being skipped, which keeps this
        // column level with the others.
        const TField& abate = q.FieldByName(QStringLiteral("DATA_ABATE"));
        linhas.colunas[2] << (abate.IsNull() ? QString()
                                             : FormatDateMask(abate.AsDateTime(), QStringLiteral("dd/mm/yyyy")));
        linhas.colunas[3] << q.FieldByName(QStringLiteral("CODIGO_SIF")).AsString();
        linhas.colunas[4] << q.FieldByName(QStringLiteral("CAIXAS")).AsString();
        linhas.colunas[5] << FormatNumberMask(q.FieldByName(QStringLiteral("PESO")).AsFloat(),
                                              QStringLiteral("#,##0.000"));
    }
    return linhas;
}

// One memo a column, side by side in a band from a given top.
class ColunasMemoComprovante {
public:
    // An entry's place in the list is also the index of the table column it prints, so the order
    // must match the order in which the table was filled.
    struct Coluna {
        const char* nome;
        int esquerda;
        int largura;
        TAlignment alinhamento;
    };
    // Creates the memos in the band once and keeps plain pointers to them, so that later calls of
    // preencher replace their contents. The object must not be used after the band is gone.
    ColunasMemoComprovante(TQRBand& banda, int topo, std::initializer_list<Coluna> colunas)
    {
        for (const Coluna& c : colunas) {
            auto& memo = banda.Add<TQRMemo>(QString::fromLatin1(c.nome));
            memo.Left = c.esquerda;
            memo.Top = topo;
            memo.Width = c.largura;
            // Without wrapping, a long text stays on one printed line. The height calculation and
            // the alignment between columns both count on one line per entry.
            memo.WordWrap = false;
            memo.Alignment = c.alinhamento;
            m_memos.push_back(&memo);
        }
    }
    // Lines [inicio, inicio + quantas) of the table; the height they take.
    int preencher(const ColunasComprovante& tabela, int inicio = 0, int quantas = -1)
    {
        // A negative count means up to the end of the table. With 95 lines, a start of 80 and a
        // count of 40, the end is cut to 95, and 15 lines of 14 give a height of 210.
        const int fim = quantas < 0 ? tabela.linhas() : std::min(tabela.linhas(), inicio + quantas);
        const int altura = std::max(0, fim - inicio) * kAlturaLinhaComprovante;
        for (std::size_t c = 0; c < m_memos.size(); ++c) {
            TQRMemo& memo = *m_memos[c];
            // A memo without a matching column gets an empty list. This matters in the footer,
            // where a note without titles passes a table with no columns and must wipe the text of
            // the note before it.
            memo.Lines =
                int(c) < tabela.colunas.size() ? tabela.colunas[int(c)].mid(inicio, fim - inicio) : QStringList();
            memo.Height = altura;
            memo.Enabled = altura > 0;
        }
        return altura;
    }

private:
    std::vector<TQRMemo*> m_memos;
};

// Bold also means larger: 10 points against 8. The reference returned lets callers keep the label
// and change its caption or visibility from a band's BeforePrint.
TQRLabel& rotuloComprovante(TQRBand& banda, const QString& nome, int esquerda, int topo, const QString& texto,
                            bool negrito = false)
{
    auto& rotulo = banda.Add<TQRLabel>(nome);
    rotulo.Left = esquerda;
    rotulo.Top = topo;
    rotulo.Caption = texto;
    rotulo.Font = ReportFont(negrito ? 10 : 8, negrito);
    return rotulo;
}

// The field name serves as the component's name too. Without a width the text sizes itself. With
// one it is fixed and long values are shortened, and right alignment applies when a mask is given
// as well, as for quantities and amounts.
TQRDBText& campoComprovante(TQRBand& banda, TQuery& dados, const QString& campo, int esquerda, int topo,
                            int largura = 0, const QString& mascara = QString())
{
    auto& texto = banda.Add<TQRDBText>(campo);
    texto.DataSet = &dados;
    texto.DataField = campo;
    texto.Left = esquerda;
    texto.Top = topo;
    texto.Mask = mascara;
    if (largura > 0) {
        texto.AutoSize = false;
        texto.Width = largura;
        texto.Elide = true;
        if (!mascara.isEmpty())
            texto.Alignment = taRightJustify;
    }
    return texto;
}

}  // namespace

// Gathers the notes first, asks second and prints last, so a cancelled dialog leaves
// notasComprovante as it was. An abort ends the action silently.
void TF_eDoc::btnComprovanteClick()
{
    try {
        TQuery& selecao = selecionarNFe();
        if (selecao.IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), mtWarning,
                       {mbOK});
            return;
        }
        // Every selected note lands in one of two lists: ids to print, or document numbers to name
        // in the warning. If the first list stays empty, the warning comes at once and the dialog
        // is not shown.
        QStringList semComprovante;
        QList<double> comComprovante;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            const bool semValidade = verificarDocumentoSemValidadeFiscal(id) != 0;
            if (notaComComprovante(selecao.FieldByName(QStringLiteral("SITUACAO")).AsString(),
                                   selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger(), semValidade))
                comComprovante << id;
            else
                semComprovante << selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        }
        // The printable notes print; the others are named afterwards.
        if (comComprovante.isEmpty()) {
            MessageDlg(avisoNotasSemComprovante(semComprovante, false), mtWarning, {mbOK});
            return;
        }
        // A function placed in dialogoComprovantes answers instead of the real dialog, which
        // allows a run without opening a window.
        const OpcoesComprovante opcoes = dialogoComprovantes ? dialogoComprovantes() : abrirDialogoComprovantes();
        if (!opcoes.confirmado)
            return;
        // Both printouts read this member to fill the key for themselves, so it has to be set
        // before either is called.
        notasComprovante = comComprovante;
        // The 13 here is the number of items per page, not the key.
        if (opcoes.comprovanteEntrega)
            imprimeComprovante(13, opcoes.visualiza);
        if (opcoes.relacaoCanhotos)
            imprimirRelacaoCanhotos(opcoes.visualiza);
        if (!semComprovante.isEmpty())
            MessageDlg(avisoNotasSemComprovante(semComprovante, true), mtWarning, {mbOK});
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // The action ends without a message box; the log keeps why.
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

// Turns the registered dialog into plain options. When the screen is not registered the user is
// told and the options go back untouched, so the caller's test of confirmado relies on their
// default values.
TF_eDoc::OpcoesComprovante TF_eDoc::abrirDialogoComprovantes()
{
    OpcoesComprovante opcoes;
    const QString tela = QStringLiteral("TF_eDoc_Impressao_Comprovantes");
    if (!ScreenRegistry::instance().contains(tela)) {
        AvisaTelaNaoDisponivel(QStringLiteral("A impressão de comprovantes (") + tela + u')');
        return opcoes;
    }
    const std::unique_ptr<QDialog> dialogo = ScreenRegistry::instance().build(tela);
    opcoes.confirmado = ShowModal(*dialogo) == mrOk;
    // Boxes are found by object name, because the dialog is known here just as a QDialog. A name
    // that is not found reads as unticked, so renaming a box in the dialog silently turns its
    // printout off.
    const auto marcada = [&dialogo](const char* nome) {
        const auto* caixa = dialogo->findChild<QCheckBox*>(QString::fromLatin1(nome));
        return caixa && caixa->isChecked();
    };
    opcoes.comprovanteEntrega = marcada("cbxComprovanteEntrega");
    opcoes.relacaoCanhotos = marcada("cbxRelacaoCanhotos");
    // Read as a Qt property. If the dialog has not set it, the invalid value converts to false and
    // the output goes to the printer.
    opcoes.visualiza = dialogo->property("vVisualiza").toBool();
    return opcoes;
}

// The key is filled, the data and side tables are read, and then the bands are built with
// callbacks that fill in whatever changes from page to page. The callbacks refer to local
// variables, so the report must be emitted before this method ends.
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza)
{
    LimpaClausulaIn(kChaveComprovantes);
    for (const double id : notasComprovante)
        InsereClausulaIn(kChaveComprovantes, id);
    TQuery dados(QStringLiteral("Data_Base"));
    dados.SQL.SetText(QString::fromLatin1(kSqlComprovante));
    // With 13 lines per page and 30 items, item 14 falls on page TRUNC(13 / 13) + 1 = 2 of
    // TRUNC(29 / 13) + 1 = 3. For note 7 its PAGINA is 700001, which keeps the pages of different
    // notes apart while a note has fewer than 100000 pages.
    dados.ParamByName(QStringLiteral("LINHAS")).SetAsInteger(linhas);
    dados.Open();
    if (dados.IsEmpty())
        return;
    // Both tables are read after the key is filled and before the report starts, since the bands
    // below are shaped by what they contain.
    const QHash<qint64, ColunasComprovante> titulos = titulosComprovante();
    const ColunasComprovante rastreabilidade = rastreabilidadeComprovante();
    // The parameter query runs just when there is no traceability, as the receipt of payment is
    // left out otherwise.
    const bool imprimeRecibo = rastreabilidade.linhas() == 0
                               && PegaValorConsulta(QString::fromLatin1(kSqlReciboPagamentoEntrega)).toInt() == 1;

    TQuickRep relatorio;
    relatorio.ReportTitle = QStringLiteral("Comprovante de Entrega");
    relatorio.DataSet = &dados;
    std::optional<QImage> logotipo;
    // A flag apart from the optional image, because a company without a logo leaves the image
    // empty and the read would otherwise be repeated on every page.
    bool logotipoLido = false;
    int paginasImpressas = 0;

    // The group breaks whenever PAGINA changes, which is after each full page of items and at each
    // new note, and every break forces a new page. It depends on the query's order keeping the
    // rows of a page together.
    auto& cabecalho = relatorio.AddGroup(96, QStringLiteral("ppGroupHeaderBand7"));
    cabecalho.Expression = QStringLiteral("PAGINA");
    cabecalho.ForceNewPage = true;
    auto& logo = cabecalho.Add<TQRImage>(QStringLiteral("ppImageComprovante"));
    logo.Width = 120;
    logo.Height = 50;
    rotuloComprovante(cabecalho, QStringLiteral("titulo"), 140, 0, QStringLiteral("COMPROVANTE DE ENTREGA"), true);
    // This label and the page label start empty, as their texts depend on the row and are set in
    // BeforePrint.
    auto& via = rotuloComprovante(cabecalho, QStringLiteral("lblVia"), 500, 0, QString(), true);
    auto& pagina = rotuloComprovante(cabecalho, QStringLiteral("pagina"), 600, 0, QString());
    rotuloComprovante(cabecalho, QStringLiteral("lblNota"), 140, 24, QStringLiteral("Nota Fiscal:"));
    campoComprovante(cabecalho, dados, QStringLiteral("NUMERO_DOCUMENTO"), 210, 24);
    rotuloComprovante(cabecalho, QStringLiteral("lblCliente"), 140, 40, QStringLiteral("Cliente:"));
    campoComprovante(cabecalho, dados, QStringLiteral("CLIENTE"), 210, 40, 420);
    for (const auto& [nome, esquerda, texto] :
         {std::tuple{"hItem", 0, "Item"}, std::tuple{"hCodigo", 40, "Código"},
          std::tuple{"hDescricao", 130, "Descrição"}, std::tuple{"hUnidade", 470, "Un."},
          std::tuple{"hQuantidade", 520, "Quantidade"}, std::tuple{"hValor", 620, "Valor"}})
        rotuloComprovante(cabecalho, QString::fromLatin1(nome), esquerda, 76, QString::fromUtf8(texto), false);
    cabecalho.BeforePrint = [&](TQRBand&, bool&) {
        // The logo is read once per report; a company without one prints none.
        if (!logotipoLido) {
            logotipoLido = true;
            // A failure to read the logo is swallowed so that the receipt still prints. The flag
            // is already set, so there is no second attempt.
            try {
                logotipo = PegaLogotipoEmpresa();
            } catch (const std::exception&) {
            }
            if (logotipo)
                logo.Picture = *logotipo;
        }
        // The report's first receipt page is the first copy; every page
        // printed after it reads as the second.
        via.Caption = paginasImpressas++ == 0 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via");
        pagina.Caption = QStringLiteral("Página %1/%2")
                             .arg(dados.FieldByName(QStringLiteral("QUEBRA")).AsInteger())
                             .arg(dados.FieldByName(QStringLiteral("QUEBRA_FINAL")).AsInteger());
    };

    // One band per item. The left positions follow the headings of the group header, so a column
    // has to be moved in both places.
    auto& detalhe = relatorio.AddBand(rbDetail, 17, QStringLiteral("ppDetailBand8"));
    campoComprovante(detalhe, dados, QStringLiteral("NUMERO_ITEM"), 0, 0);
    campoComprovante(detalhe, dados, QStringLiteral("CODIGO_PRODUTO"), 40, 0, 85);
    campoComprovante(detalhe, dados, QStringLiteral("DESCRICAO"), 130, 0, 335);
    campoComprovante(detalhe, dados, QStringLiteral("UNIDADE_MEDIDA"), 470, 0);
    campoComprovante(detalhe, dados, QStringLiteral("QUANTIDADE"), 500, 0, 95, QStringLiteral("#,##0.0000"));
    campoComprovante(detalhe, dados, QStringLiteral("VALOR_TOTAL"), 600, 0, 100, QStringLiteral("#,##0.00"));

    // Tied to the group header as its footer, it prints at the end of each page of items and not
    // just at the end of a note.
    auto& rodape = relatorio.AddBand(rbGroupFooter, 80, QStringLiteral("ppGroupFooterBand4"));
    cabecalho.FooterBand = &rodape;
    // Shares its position with the item count below. BeforePrint enables one or the other: the
    // dots while the note continues, the totals on its last page.
    auto& reticencias =
        rotuloComprovante(rodape, QStringLiteral("lblContinua"), 0, 4, QStringLiteral("..............."));
    auto& lblItens = rotuloComprovante(rodape, QStringLiteral("lblItens"), 0, 4, QStringLiteral("Itens"));
    auto& itens = campoComprovante(rodape, dados, QStringLiteral("ITENS"), 40, 4);
    auto& lblTotal = rotuloComprovante(rodape, QStringLiteral("lblTotal"), 470, 4, QStringLiteral("Total"));
    auto& total = campoComprovante(rodape, dados, QStringLiteral("TOTAL"), 600, 4, 100, QStringLiteral("#,##0.00"));
    auto& lblPeso = rotuloComprovante(rodape, QStringLiteral("lblPeso"), 120, 4, QStringLiteral("Peso"));
    auto& peso = campoComprovante(rodape, dados, QStringLiteral("PESO"), 160, 4, 90, QStringLiteral("#,##0.000"));
    auto& recibo = rodape.Add<TQRMemo>(QStringLiteral("ppReciboTotal"));
    recibo.Top = 28;
    recibo.Width = 700;
    recibo.Height = 40;
    // The note's receivable titles, under the receipt text.
    auto& lblTitulos = rotuloComprovante(rodape, QStringLiteral("lblTitulos"), 0, 72, QStringLiteral("Títulos:"));
    // The memos start at 88, which is the label's top of 72 plus the 16 that the height formula
    // below adds for it.
    ColunasMemoComprovante colunasTitulos(rodape, 88,
                                          {{"ppTituloNumero", 0, 160, taLeftJustify},
                                           {"ppTituloVencimento", 170, 90, taLeftJustify},
                                           {"ppTituloValor", 270, 100, taRightJustify}});
    // Evaluated for each page with the note's current row. Totals and receipt text wait for the
    // last page, while the titles do not depend on it and appear on every page of a note that has
    // them.
    rodape.BeforePrint = [&](TQRBand& banda, bool&) {
        const bool ultima = dados.FieldByName(QStringLiteral("QUEBRA")).AsInteger()
                            == dados.FieldByName(QStringLiteral("QUEBRA_FINAL")).AsInteger();
        reticencias.Enabled = !ultima;
        for (TQRPrintable* elemento :
             std::initializer_list<TQRPrintable*>{&lblItens, &itens, &lblTotal, &total, &lblPeso, &peso, &recibo})
            elemento->Enabled = ultima;
        recibo.Lines = {
            QStringLiteral("Recebemos de ") + dados.FieldByName(QStringLiteral("CLIENTE")).AsString()
            + QStringLiteral(" (") + dados.FieldByName(QStringLiteral("CNPJ_CLIENTE")).AsString()
            + QStringLiteral(") a importância de R$ ")
            + FormatNumberMask(dados.FieldByName(QStringLiteral("TOTAL")).AsCurrency(), QStringLiteral("#,##0.00"))};
        const auto daNota = titulos.constFind(qint64(dados.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()));
        // Stands in for a note without titles. It is declared before the reference so that it
        // outlives it, and it makes the memos come out empty and disabled.
        const ColunasComprovante vazio;
        const ColunasComprovante& deste = daNota == titulos.cend() ? vazio : *daNota;
        lblTitulos.Enabled = deste.linhas() > 0;
        const int alturaTitulos = colunasTitulos.preencher(deste);
        // Set anew each time because the number of titles varies: two titles give 72 + 16 + 28 =
        // 116, and a note without titles goes back to 72.
        banda.Height = 72 + (alturaTitulos > 0 ? 16 + alturaTitulos : 0);
    };

    // The traceability of the notes' orders starts a page of its own.
    const int porBanda = 40;
    // The table is cut into summary bands of up to 40 lines. With 95 lines there are three,
    // starting at 0, 40 and 80, and the last holds 15. An empty table creates none.
    for (int inicio = 0; inicio < rastreabilidade.linhas(); inicio += porBanda) {
        auto& resumo = relatorio.AddBand(rbSummary, 0, QStringLiteral("ppSummaryBand5"));
        // The first band alone opens a page and carries the title and headings. The later ones
        // follow on directly, with their memos at the top.
        resumo.ForceNewPage = inicio == 0;
        int topo = 0;
        if (inicio == 0) {
            rotuloComprovante(resumo, QStringLiteral("lblRastreabilidade"), 0, 0, QStringLiteral("RASTREABILIDADE"),
                              true);
            for (const auto& [nome, esquerda, texto] :
                 {std::tuple{"hPedido", 0, "Pedido"}, std::tuple{"hProduto", 70, "Produto"},
                  std::tuple{"hAbate", 420, "Data Abate"}, std::tuple{"hSif", 500, "SIF"},
                  std::tuple{"hCaixas", 550, "Caixas"}, std::tuple{"hPesoRastreio", 620, "Peso"}})
                rotuloComprovante(resumo, QString::fromLatin1(nome), esquerda, 24, QString::fromUtf8(texto));
            topo = 40;
        }
        ColunasMemoComprovante colunas(resumo, topo,
                                       {{"ppRastreioPedido", 0, 65, taLeftJustify},
                                        {"ppRastreioProduto", 70, 340, taLeftJustify},
                                        {"ppRastreioAbate", 420, 75, taLeftJustify},
                                        {"ppRastreioSif", 500, 45, taLeftJustify},
                                        {"ppRastreioCaixas", 550, 60, taRightJustify},
                                        {"ppRastreioPeso", 620, 80, taRightJustify}});
        // The band was created with height 0 and gets its real height once the memos are filled:
        // 40 + 40 * 14 = 600 for a full first band.
        resumo.Height = topo + colunas.preencher(rastreabilidade, inicio, porBanda);
    }
    // The receipt of payment on delivery closes the last page, when the
    // company prints it and no traceability follows the receipts.
    bool resumoImpresso = false;
    // A marker and not a printed band: when the report reaches its summary, the callback notes it
    // and cancels the band's own printing. It is added after the traceability bands.
    auto& fimResumo = relatorio.AddBand(rbSummary, 0, QStringLiteral("ppSummaryFim"));
    fimResumo.BeforePrint = [&](TQRBand&, bool& imprime) {
        resumoImpresso = true;
        imprime = false;
    };
    auto& reciboEntrega = relatorio.AddBand(rbPageFooter, 70, QStringLiteral("ppFooterBand5"));
    reciboEntrega.Enabled = imprimeRecibo;
    rotuloComprovante(reciboEntrega, QStringLiteral("lblReciboPagamento"), 0, 0,
                      QStringLiteral("RECIBO DE PAGAMENTO NA ENTREGA"), true);
    rotuloComprovante(reciboEntrega, QStringLiteral("lblReciboTexto"), 0, 20,
                      QStringLiteral("Recebi o pagamento das mercadorias acima na sua entrega."));
    rotuloComprovante(reciboEntrega, QStringLiteral("lblReciboData"), 0, 48,
                      QStringLiteral("Data: ____/____/________"));
    rotuloComprovante(reciboEntrega, QStringLiteral("lblReciboAssinatura"), 300, 48,
                      QStringLiteral("Assinatura: ______________________________________"));
    // A page footer would come up on every page. This holds it back until the summary has been
    // reached, which leaves the last page, and relies on the summary being handled before that
    // page's footer.
    reciboEntrega.BeforePrint = [&](TQRBand&, bool& imprime) { imprime = resumoImpresso; };
    emitirRelatorio(relatorio, Visualiza);
}

// Fills the key again for itself, since the stub list can be chosen without the receipts. With no
// rows found it returns without producing a report.
void TF_eDoc::imprimirRelacaoCanhotos(bool visualizar)
{
    LimpaClausulaIn(kChaveComprovantes);
    for (const double id : notasComprovante)
        InsereClausulaIn(kChaveComprovantes, id);
    TQuery Q_Canhotos(QStringLiteral("Data_Base"));
    Q_Canhotos.SQL.SetText(QString::fromLatin1(kSqlCanhotos));
    Q_Canhotos.Open();
    if (Q_Canhotos.IsEmpty())
        return;
    TQuickRep relatorio;
    relatorio.ReportTitle = QStringLiteral("Relação de Canhotos");
    relatorio.DataSet = &Q_Canhotos;
    auto& titulo = relatorio.AddBand(rbPageHeader, 44, QStringLiteral("ppHeaderCanhotos"));
    rotuloComprovante(titulo, QStringLiteral("titulo"), 0, 0, QStringLiteral("RELAÇÃO DE CANHOTOS"), true);
    for (const auto& [nome, esquerda, texto] :
         {std::tuple{"hNota", 0, "Nota"}, std::tuple{"hSerie", 80, "Série"}, std::tuple{"hCliente", 130, "Cliente"},
          std::tuple{"hCidade", 480, "Cidade"}, std::tuple{"hCanhoto", 640, "Canhoto"}})
        rotuloComprovante(titulo, QString::fromLatin1(nome), esquerda, 26, QString::fromUtf8(texto));
    auto& detalhe = relatorio.AddBand(rbDetail, 20, QStringLiteral("ppDetailCanhotos"));
    campoComprovante(detalhe, Q_Canhotos, QStringLiteral("NUMERO_DOCUMENTO"), 0, 0);
    campoComprovante(detalhe, Q_Canhotos, QStringLiteral("SERIE"), 80, 0);
    campoComprovante(detalhe, Q_Canhotos, QStringLiteral("CLIENTE"), 130, 0, 340);
    campoComprovante(detalhe, Q_Canhotos, QStringLiteral("CIDADE"), 480, 0, 150);
    // An empty frame under the "Canhoto" heading, 16 high in a band of 20 so that the frames of
    // neighbouring rows do not touch.
    auto& caixa = detalhe.Add<TQRShape>(QStringLiteral("caixaCanhoto"));
    caixa.Left = 640;
    caixa.Width = 60;
    caixa.Height = 16;
    emitirRelatorio(relatorio, visualizar);
}

// Common exit of the freight letter, the receipts and the stub list. A function set in
// saidaRelatorio takes the report over completely, and neither preview nor printer is used. It
// must finish with the report before returning, because the callers hold the report, and the
// callers' callbacks refer to their local variables.
void TF_eDoc::emitirRelatorio(TQuickRep& relatorio, bool naTela)
{
    if (saidaRelatorio) {
        saidaRelatorio(relatorio, naTela);
        return;
    }
    if (naTela)
        relatorio.Preview();
    else
        relatorio.Print();
}

}  // namespace zelva::edoc
