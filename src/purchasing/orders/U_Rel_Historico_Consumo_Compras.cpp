/*
 * Prints one section per chosen purchase request, joining the request's own data with figures
 * looked up for its material. The constructor lays out the band once and sets the SQL;
 * PreparaSolicitacoes then lists the request keys, opens the main query and prepares the pages.
 * During that preparation the band's before-print handler reads the main query's current row and
 * reruns the four detail queries for its material. The labels are reused from one request to the
 * next, so the handler must write or blank its labels for the row at hand.
 */
#include "purchasing/orders/U_Rel_Historico_Consumo_Compras.h"

#include "frame/SqlRoutines.h"
#include "frame/reports/ReportElements.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/AprovacaoCompraRegras.h"

namespace zelva {
namespace {

const QString kMascara = QStringLiteral("##,###,###,##0.00");

// Left edges of the two lists' columns.
constexpr int kColunasCompra[] = {0, 70, 190, 420, 500, 600};
// Each width ends 4 units before the next left edge (70 + 116 = 186, next column at 190), and the
// last column ends at 718, the width of the band's rule. Change edges and widths together, here
// and in the orders' list below.
constexpr int kLargurasCompra[] = {66, 116, 226, 76, 96, 118};
constexpr int kColunasPedido[] = {0, 100, 230};
constexpr int kLargurasPedido[] = {96, 126, 488};

// Tops of the first rows of the two lists. A purchase takes 30 units because it prints two lines
// of text.
constexpr int kTopoCompras = 196;
constexpr int kAlturaCompra = 30;
// The 3 is the number of purchase rows and has to follow kCompras. With 196 + 3 * 30 + 40 the
// second list starts at 326; the 40 leaves room for its title and column headings, placed 32 and
// 16 above the first row.
constexpr int kTopoPedidos = kTopoCompras + 3 * kAlturaCompra + 40;

// Empties the requests' list of the report on every way out.
class ListaSolicitacoes {
public:
    // Clears the key before filling it, so that keys left there by an earlier use don't add
    // requests to the report. An empty vector leaves the list empty, and the main query then finds
    // no rows.
    explicit ListaSolicitacoes(const std::vector<qint64>& chaves)
    {
        LimpaClausulaIn(TF_Rel_Historico_Consumo_Compras::kChaveSolicitacoes);
        for (qint64 chave : chaves)
            InsereClausulaIn(TF_Rel_Historico_Consumo_Compras::kChaveSolicitacoes, double(chave));
    }
    ~ListaSolicitacoes() { LimpaClausulaIn(TF_Rel_Historico_Consumo_Compras::kChaveSolicitacoes); }
    // A copy would empty the list when it is destroyed, while the original still needs it, so
    // copying is ruled out.
    ListaSolicitacoes(const ListaSolicitacoes&) = delete;
    ListaSolicitacoes& operator=(const ListaSolicitacoes&) = delete;
};

QString texto(TQuery& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).DisplayText(); }

// A null field gives a blank text instead of a formatted zero, so a missing quantity can be told
// from a quantity of 0.
QString numero(TQuery& q, const char* campo)
{
    const TField& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QString() : FormatNumberMask(f.AsDecimal(), kMascara);
}

}  // namespace

// The labels are references placed on DetailBand1, so the band must be declared before them in the
// class: members are initialised in declaration order, not in the order written here. The band's
// height follows from the second list: its top, four text lines and a margin of 24.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras(QObject* owner)
    : TF_Relatorio_Default(owner),
      DetailBand1(AddBand(rbDetail, kTopoPedidos + 4 * kAlturaTextoRelatorio + 24, QStringLiteral("DetailBand1"))),
      TxSolicitacao(
          RotuloRelatorio(DetailBand1, QStringLiteral("TxSolicitacao"), {}, 80, 4, 100, taLeftJustify, ReportFont(8))),
      TxConsumo(
          RotuloRelatorio(DetailBand1, QStringLiteral("TxConsumo"), {}, 0, 124, 718, taLeftJustify, ReportFont(7))),
      TxMedia(
          RotuloRelatorio(DetailBand1, QStringLiteral("TxMedia"), {}, 110, 144, 100, taRightJustify, ReportFont(8))),
      TxEstoqueMinimo(RotuloRelatorio(DetailBand1, QStringLiteral("TxEstoqueMinimo"), {}, 300, 144, 90, taRightJustify,
                                      ReportFont(8))),
      TxQtdEstoque(RotuloRelatorio(DetailBand1, QStringLiteral("TxQtdEstoque"), {}, 480, 144, 90, taRightJustify,
                                   ReportFont(8))),
      TxLeadTime(
          RotuloRelatorio(DetailBand1, QStringLiteral("TxLeadTime"), {}, 650, 144, 60, taLeftJustify, ReportFont(8)))
{
    setObjectName(QStringLiteral("F_Rel_Historico_Consumo_Compras"));
    ReportTitle = QStringLiteral("Solicitação de Compras");
    QRLabel1.Caption = ReportTitle;
    // The monthly consumption arrives as a single string of varying length, so its label spans the
    // full width and wraps.
    TxConsumo.WordWrap = true;
    TxConsumo.AutoStretch = true;

    // The 41 written in the SQL has to stay equal to kChaveSolicitacoes, under which the keys are
    // inserted. TRIM removes the blank TO_CHAR keeps for the sign, so company 3 prints as "(03) "
    // and its name. The join is an inner one: a request whose company has no EMPRESA row is not
    // printed.
    Q_Relatorio.SQL.SetText(QStringLiteral(
        "SELECT /*PRG#1939*/ V.*, '(' || TRIM(TO_CHAR(E.CODIGO_EMPRESA, '09')) || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
        "  FROM ZELVA_MAT.V_HISTORICO_CONSUMO_COMPRA V, ZELVA_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
        "   AND V.SEQUENCIAL_SOLICITACAO IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 41)\n"
        " ORDER BY V.CODIGO_EMPRESA, V.ANO_SOLICITACAO, V.NUMERO_SOLICITACAO"));
    // Adds up the issues of all the company's warehouses by month. The rows are sorted by the date
    // itself, newest first, since the text 'MON/YYYY' would sort alphabetically. The query sets no
    // limit on the number of months.
    Q_Mes.SQL.SetText(
        QStringLiteral("SELECT /*PRG#1939*/ TO_CHAR(S.MES, 'MON/YYYY') DATA, SUM(S.QUANTIDADE_SAIDA) VALOR\n"
                       "  FROM ZELVA_MAT.SALDO_ESTOQUE S, ZELVA_MAT.ALMOXARIFADO A\n"
                       " WHERE A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA\n"
                       "   AND S.CODIGO_MATERIAL = :MATERIAL\n"
                       " GROUP BY S.MES\n"
                       " ORDER BY S.MES DESC"));
    // The minimum stock and lead time belong to the material alone, while the current stock is
    // worked out for the request's company as of now.
    Q_Dados.SQL.SetText(
        QStringLiteral("SELECT /*PRG#1939*/ M.ESTOQUE_MINIMO, M.LEAD_TIME,\n"
                       "       ZELVA_MAT.ESTOQUE_ATUAL(M.CODIGO_MATERIAL, SYSDATE, :EMPRESA) ESTOQUE_ATUAL\n"
                       "  FROM ZELVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL"));
    // Numbered by entry date before duplicates go, so the three kept are
    // the three most recent entries.
    Q_Ultima_Compra.SQL.SetText(QStringLiteral(
        "SELECT /*PRG#1939*/ X.* FROM (\n"
        "SELECT DISTINCT OE.ANO_ORDEM_COMPRA || '/' || OE.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, N.DATA_ENTRADA, F.CGC,\n"
        "       SUBSTR(F.RAZAO_SOCIAL, 1, 40) FORNECEDOR, OC.PREVISAO_ENTREGA, I.VALOR_UNITARIO, I.QUANTIDADE_UND "
        "QUANTIDADE,\n"
        "       F.FONE, NVL(PC.VENDEDOR, F.NOME_VENDEDOR) VENDEDOR,\n"
        "       ROW_NUMBER() OVER (ORDER BY N.DATA_ENTRADA DESC, I.ID_ITEM_ENTRADA DESC) LINHA\n"
        "  FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.ITEM_ENTRADA I, ZELVA_MAT.ORDEM_COMPRA_ENTREGUE OE,\n"
        "       ZELVA_MAT.ORDEM_COMPRA OC, ZELVA_MAT.FORNECEDOR F, ZELVA_MAT.PARTICIPANTE_COMPRA PC\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "   AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "   AND PC.ANO_PROCESSO(+) = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO(+) = OC.NUMERO_PROCESSO\n"
        "   AND PC.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR\n"
        "   AND I.CODIGO_MATERIAL = :MATERIAL) X\n"
        " WHERE X.LINHA <= 3\n"
        " ORDER BY X.LINHA"));
    // The four most recent of the open requests and undelivered orders:
    // sorted first, cut after.
    Q_Ultimo_Pedido.SQL.SetText(QStringLiteral(
        "SELECT /*PRG#1939*/ P.* FROM (\n"
        "SELECT S.DATA, S.QUANTIDADE,\n"
        "       'PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:' || S.ANO_SOLICITACAO || '/' || S.NUMERO_SOLICITACAO SITUACAO\n"
        "  FROM ZELVA_MAT.SOLICITACAO_COMPRA S\n"
        " WHERE S.CODIGO_MATERIAL = :MATERIAL AND S.ANO_PROCESSO IS NULL\n"
        "UNION ALL\n"
        "SELECT OC.DATA_EMISSAO,\n"
        "       (SELECT SUM(S.QUANTIDADE) FROM ZELVA_MAT.SOLICITACAO_COMPRA S\n"
        "         WHERE S.CODIGO_MATERIAL = :MATERIAL AND S.ANO_PROCESSO = OC.ANO_PROCESSO\n"
        "           AND S.NUMERO_PROCESSO = OC.NUMERO_PROCESSO),\n"
        "       'ORDEM_COMPRA NÃO ENTREGUE, Nº:' || OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA\n"
        "  FROM ZELVA_MAT.ORDEM_COMPRA OC\n"
        " WHERE EXISTS (SELECT 1 FROM ZELVA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
        "                  AND I.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND I.CODIGO_MATERIAL = :MATERIAL)\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.ANO_ORDEM_COMPRA = "
        "OC.ANO_ORDEM_COMPRA\n"
        "                      AND E.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)\n"
        " ORDER BY 1 DESC) P\n"
        " WHERE ROWNUM <= 4"));
    // The band follows the rows of this query, and its handler and bound fields read whichever row
    // is current.
    DataSet = &Q_Relatorio;

    TQRBand& b = DetailBand1;
    LinhaRelatorio(b, QStringLiteral("LnSolicitacao"), 0, 718);
    // Captions go through UTF-8 because they hold accented letters; the element names are plain
    // ASCII.
    const auto rotulo = [&b](const char* nome, const char* caption, int left, int top, int width) {
        RotuloRelatorio(b, QString::fromLatin1(nome), QString::fromUtf8(caption), left, top, width);
    };
    // Fields made here are bound to Q_Relatorio and need no code when a row changes. The Tx labels
    // kept as members are different: DetailBand1BeforePrint fills them.
    const auto campo = [&b, this](const char* nome, const char* field, int left, int top, int width) {
        CampoRelatorio(b, QString::fromLatin1(nome), Q_Relatorio, field, left, top, width, taLeftJustify,
                       ReportFont(8));
    };
    rotulo("LbSolicitacao", "Solicitação:", 0, 4, 78);
    rotulo("LbData", "Data:", 190, 4, 40);
    campo("TxData", "DATA", 232, 4, 80);
    rotulo("LbNecessidade", "Data de Necessidade:", 322, 4, 120);
    campo("TxNecessidade", "PREVISAO_ENTREGA", 444, 4, 70);
    rotulo("LbEmpresa", "Empresa:", 520, 4, 50);
    campo("TxEmpresa", "RAZAO_SOCIAL", 572, 4, 146);
    rotulo("LbSolicitante", "Solicitante:", 0, 22, 78);
    campo("TxSolicitante", "SOLICITANTE", 80, 22, 240);
    rotulo("LbMaterial", "Material:", 330, 22, 60);
    campo("TxCodigoMaterial", "CODIGO_MATERIAL", 392, 22, 50);
    campo("TxMaterial", "MATERIAL", 444, 22, 274);
    rotulo("LbGrupo", "Grupo:", 0, 40, 78);
    campo("TxGrupo", "GRUPO", 80, 40, 240);
    rotulo("LbFamilia", "Família:", 330, 40, 60);
    campo("TxFamilia", "FAMILIA", 392, 40, 326);
    rotulo("LbQuantidade", "Quantidade:", 0, 58, 78);
    campo("TxQuantidade", "QUANTIDADE", 80, 58, 80);
    campo("TxUnidade", "CODIGO_UNIDADE_MEDIDA", 162, 58, 30);
    rotulo("LbIcmsEntrada", "ICMS Entrada:", 196, 58, 78);
    campo("TxIcmsEntrada", "ICMS_ENTRADA", 276, 58, 46);
    rotulo("LbIpiEntrada", "IPI Entrada:", 330, 58, 62);
    campo("TxIpiEntrada", "IPI_ENTRADA", 394, 58, 50);
    rotulo("LbIcmsSaida", "ICMS Saída:", 452, 58, 62);
    campo("TxIcmsSaida", "ICMS_SAIDA", 516, 58, 50);
    rotulo("LbIpiSaida", "IPI Saída:", 574, 58, 56);
    campo("TxIpiSaida", "IPI_SAIDA", 632, 58, 50);
    rotulo("LbObservacao", "Observação:", 0, 76, 78);
    campo("TxObservacao", "OBSERVACAO", 80, 76, 638);
    rotulo("LbConsumo", "Consumo nos últimos 6 meses", 0, 106, 300);
    rotulo("LbMedia", "Média de Consumo:", 0, 144, 108);
    rotulo("LbEstoqueMinimo", "Est. Mínimo:", 230, 144, 68);
    rotulo("LbQtdEstoque", "Qtd Estoque:", 410, 144, 68);
    rotulo("LbLeadTime", "Lead Time:", 590, 144, 58);

    // With the first row at 196, the title falls at 164 and the column headings at 180, below the
    // stock line at 144.
    rotulo("LbCompras", "3 Últimas Compras", 0, kTopoCompras - 32, 300);
    const char* const cabecalhoCompra[] = {"Data", "CNPJ / CPF", "Fornecedor", "Prev. Ent.", "Qtd. Req.", "Valor"};
    for (int c = 0; c < 6; ++c)
        RotuloRelatorio(b, QStringLiteral("LbCompra%1").arg(c + 1), QString::fromUtf8(cabecalhoCompra[c]),
                        kColunasCompra[c], kTopoCompras - 16, kLargurasCompra[c],
                        c >= 4 ? taRightJustify : taLeftJustify);
    // Builds the rows once, at tops 196, 226 and 256, and keeps pointers to their labels so that
    // mostraCompras can fill them by position.
    for (int l = 0; l < kCompras; ++l) {
        const int topo = kTopoCompras + l * kAlturaCompra;
        for (int c = 0; c < 6; ++c)
            m_compras[l][c] =
                &RotuloRelatorio(b, QStringLiteral("TxCompra%1_%2").arg(l + 1).arg(c + 1), {}, kColunasCompra[c], topo,
                                 kLargurasCompra[c], c >= 4 ? taRightJustify : taLeftJustify, ReportFont(7));
        // Columns 6 to 8 of the row are its second line: contact, telephone and purchase order.
        // Their order must match the last three texts in mostraCompras, which also finds these
        // captions by the name LbContato, row and column, both counted from 1.
        const char* const contato[] = {"Contato:", "Telefone:", "Ordem Compra:"};
        for (int c = 0; c < 3; ++c) {
            const int left = 20 + c * 240;
            RotuloRelatorio(b, QStringLiteral("LbContato%1_%2").arg(l + 1).arg(c + 1), QString::fromUtf8(contato[c]),
                            left, topo + kAlturaTextoRelatorio, 80);
            m_compras[l][6 + c] =
                &RotuloRelatorio(b, QStringLiteral("TxContato%1_%2").arg(l + 1).arg(c + 1), {}, left + 82,
                                 topo + kAlturaTextoRelatorio, 160, taLeftJustify, ReportFont(7));
        }
    }
    rotulo("LbPedidos", "4 Últimas Solicitações", 0, kTopoPedidos - 32, 300);
    const char* const cabecalhoPedido[] = {"Data", "Qtde Solicitada", "Situação"};
    for (int c = 0; c < 3; ++c)
        RotuloRelatorio(b, QStringLiteral("LbPedido%1").arg(c + 1), QString::fromUtf8(cabecalhoPedido[c]),
                        kColunasPedido[c], kTopoPedidos - 16, kLargurasPedido[c],
                        c == 1 ? taRightJustify : taLeftJustify);
    // One text line per row; column 1, the quantity, is right-aligned like its heading.
    for (int l = 0; l < kPedidos; ++l)
        for (int c = 0; c < 3; ++c)
            m_pedidos[l][c] =
                &RotuloRelatorio(b, QStringLiteral("TxPedido%1_%2").arg(l + 1).arg(c + 1), {}, kColunasPedido[c],
                                 kTopoPedidos + l * kAlturaTextoRelatorio, kLargurasPedido[c],
                                 c == 1 ? taRightJustify : taLeftJustify, ReportFont(7));
    // The handler captures this, so the report must stay alive while pages are being prepared.
    DetailBand1.BeforePrint = [this](TQRBand& sender, bool& print) { DetailBand1BeforePrint(sender, print); };
}

PreparedReport TF_Rel_Historico_Consumo_Compras::PreparaSolicitacoes(const std::vector<qint64>& solicitacoes)
{
    // Must be a named local declared before the query is opened: it keeps the keys in place until
    // the function ends, after the pages are prepared. A temporary would empty the list at the end
    // of its own statement.
    const ListaSolicitacoes lista(solicitacoes);
    // Closing first makes Open run the query again with the new list when the same report object
    // is used twice.
    Q_Relatorio.Close();
    Q_Relatorio.Open();
    // Has to come before the query is closed, since DetailBand1BeforePrint reads its current row.
    PreparedReport paginas = Prepare();
    Q_Relatorio.Close();
    return paginas;
}

// Leaves the print flag untouched, so a request with no consumption, purchases or orders still
// gets its section. The material and company are read once and passed as parameters to the detail
// queries.
void TF_Rel_Historico_Consumo_Compras::DetailBand1BeforePrint(TQRBand&, bool&)
{
    const QVariant material = Q_Relatorio.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value();
    const QVariant empresa = Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    TxSolicitacao.Caption = texto(Q_Relatorio, "ANO_SOLICITACAO") + u'/' + texto(Q_Relatorio, "NUMERO_SOLICITACAO");

    Q_Mes.Close();
    Q_Mes.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    Q_Mes.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    Q_Mes.Open();
    // The months go to ResumoSeisMeses in query order, newest first; that one result supplies both
    // the text and the average. A material without issues hands over an empty vector.
    std::vector<compras::MesConsumo> meses;
    for (Q_Mes.First(); !Q_Mes.Eof(); Q_Mes.Next())
        meses.push_back({texto(Q_Mes, "DATA"), Q_Mes.FieldByName(QStringLiteral("VALOR")).AsDecimal()});
    Q_Mes.Close();
    const compras::ResumoConsumo resumo = compras::ResumoSeisMeses(meses);
    TxConsumo.Caption = resumo.texto;
    TxMedia.Caption = FormatNumberMask(resumo.media, kMascara);

    Q_Dados.Close();
    Q_Dados.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    Q_Dados.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    Q_Dados.Open();
    // Without a row the three labels are blanked, otherwise they would still show the previous
    // request's material.
    const bool dados = !Q_Dados.IsEmpty();
    TxEstoqueMinimo.Caption = dados ? numero(Q_Dados, "ESTOQUE_MINIMO") : QString();
    TxQtdEstoque.Caption = dados ? numero(Q_Dados, "ESTOQUE_ATUAL") : QString();
    TxLeadTime.Caption = dados ? texto(Q_Dados, "LEAD_TIME") : QString();
    Q_Dados.Close();

    mostraCompras(material);
    mostraPedidos(material);
}

// Filters by material alone, so purchases made for other companies are listed too, unlike the
// consumption, which is the request's company's. The contact is the seller recorded in the
// purchase process, or the supplier's usual one when that is null.
void TF_Rel_Historico_Consumo_Compras::mostraCompras(const QVariant& material)
{
    Q_Ultima_Compra.Close();
    Q_Ultima_Compra.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    Q_Ultima_Compra.Open();
    Q_Ultima_Compra.First();
    // Walks the three printed rows, not the query's. With a single purchase, row 1 is filled, Next
    // reaches the end, and rows 2 and 3 are blanked.
    for (auto& linha : m_compras) {
        const bool ha = !Q_Ultima_Compra.Eof();
        // The nine texts are matched to the labels by position: six for the columns, three for the
        // contact line. A new column means changing this list, the array's size and the
        // constructor together. The expected delivery is tested for null before being formatted as
        // a date.
        const QStringList textos =
            ha ? QStringList{FormatDateMask(Q_Ultima_Compra.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime(),
                                            QStringLiteral("dd/mm/yyyy")),
                             texto(Q_Ultima_Compra, "CGC"),
                             texto(Q_Ultima_Compra, "FORNECEDOR"),
                             Q_Ultima_Compra.FieldByName(QStringLiteral("PREVISAO_ENTREGA")).IsNull()
                                 ? QString()
                                 : FormatDateMask(
                                     Q_Ultima_Compra.FieldByName(QStringLiteral("PREVISAO_ENTREGA")).AsDateTime(),
                                     QStringLiteral("dd/mm/yyyy")),
                             numero(Q_Ultima_Compra, "QUANTIDADE"),
                             numero(Q_Ultima_Compra, "VALOR_UNITARIO"),
                             texto(Q_Ultima_Compra, "VENDEDOR"),
                             texto(Q_Ultima_Compra, "FONE"),
                             texto(Q_Ultima_Compra, "ORDEM_COMPRA")}
               : QStringList();
        for (std::size_t c = 0; c < linha.size(); ++c)
            linha[c]->Caption = ha ? textos.at(qsizetype(c)) : QString();
        // The captions of an empty row's contact line print blank too.
        for (int c = 0; c < 3; ++c)
            if (auto* rotulo = DetailBand1.FindElement(
                    QStringLiteral("LbContato%1_%2").arg(int(&linha - m_compras.data()) + 1).arg(c + 1)))
                rotulo->Enabled = ha;
        if (ha)
            Q_Ultima_Compra.Next();
    }
    Q_Ultima_Compra.Close();
}

// Works like mostraCompras, over four rows and again for all companies. Nothing leaves out the
// request being printed, so it can appear in its own list while it has no process. An order whose
// process has no matching request has a null sum, which prints blank.
void TF_Rel_Historico_Consumo_Compras::mostraPedidos(const QVariant& material)
{
    Q_Ultimo_Pedido.Close();
    Q_Ultimo_Pedido.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    Q_Ultimo_Pedido.Open();
    Q_Ultimo_Pedido.First();
    for (auto& linha : m_pedidos) {
        const bool ha = !Q_Ultimo_Pedido.Eof();
        linha[0]->Caption = ha ? FormatDateMask(Q_Ultimo_Pedido.FieldByName(QStringLiteral("DATA")).AsDateTime(),
                                                QStringLiteral("dd/mm/yyyy"))
                               : QString();
        linha[1]->Caption = ha ? numero(Q_Ultimo_Pedido, "QUANTIDADE") : QString();
        linha[2]->Caption = ha ? texto(Q_Ultimo_Pedido, "SITUACAO") : QString();
        if (ha)
            Q_Ultimo_Pedido.Next();
    }
    Q_Ultimo_Pedido.Close();
}

}  // namespace zelva

// The demo's requests 2026/15 and 2026/20 of material 9001 in the viewer.
ZELVA_SCREEN(TF_Rel_Historico_Consumo_Compras,
             {.caption = "Visualização - Solicitação de Compras",
              .openedBy = "Visualiza e Imprime da consulta de solicitações de compra (TF_Historico_Consumo_Compras)"},
             [] {
                 // The report is destroyed when this function returns; the viewer receives the
                 // prepared pages, not the report. The keys here are the year followed by the
                 // number, so 2026/15 is 202615.
                 zelva::TF_Rel_Historico_Consumo_Compras relatorio;
                 return std::make_unique<zelva::TF_Preview>(relatorio.PreparaSolicitacoes({202615, 202620}));
             })
