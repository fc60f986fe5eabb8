/*
 * Produces the fuel orders of the trips behind a list of CT-es. The ids are stored in a table, one
 * query reads the orders through it, and the layout binds the report's controls to the query's
 * columns. The query is opened first and then given to the layout, which keeps its address in the
 * report, the fields and a print handler, so it must live until printing is over. The column
 * aliases of the SELECT and the field names in the layout must match, so a rename has to be made
 * on both sides.
 */
#include "edoc/server/AbastecimentoViagem.h"

#include "frame/reports/ReportFrame.h"
#include "frame/text/Documentos.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"

namespace zelva::edoc {
namespace {

// The orders still open (not cancelled, not yet on an incoming note) of
// the trips of the CT-e under key 5, of CT-e categories that are not
// manual: the trip issuer's block, the station, the vehicle and its fuel,
// the trip's first driver, the quantity and the trip's manager.
const char* const kSqlAbastecimentoViagem =
    "SELECT /*PRG# 9100*/ A.ID_CTE_VIAGEM_ABASTECIMENTO, A.ID_CTE_VIAGEM, A.CODIGO_ORDEM_ABASTECIMENTO, A.QUANTIDADE,\n"
    "       CASE WHEN NVL(A.COMPLETAR_TANQUE, 0) = 1 THEN 'COMPLETAR O TANQUE'\n"
    "            ELSE TO_CHAR(A.QUANTIDADE, 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''') || ' LITROS'"
    " END QUANTIDADE_TEXTO,\n"
    "       C.NUMERO_DOCUMENTO NUMERO_CTE, EM.RAZAO_SOCIAL NOME_EMITENTE, EM.CGC CNPJ_EMITENTE,\n"
    "       EM.INSCRICAO_ESTADUAL INSCRICAO_EMITENTE,\n"
    "       EM.ENDERECO || CASE WHEN EM.NUMERO IS NOT NULL THEN ', ' || EM.NUMERO END || ', ' || EM.BAIRRO || ', '\n"
    "         || EM.CIDADE || ' - ' || EM.UF || '.' ENDERECO_EMITENTE,\n"
    "       'Fone: ' || EM.TELEFONE FONE_EMITENTE,\n"
    "       P.RAZAO_SOCIAL POSTO, CASE WHEN P.ID_ENTIDADE IS NOT NULL THEN P.CIDADE || ' - ' || P.UF END LOCAL_POSTO,\n"
    "       EQ.NUMERO_PLACA PLACA, MT.DESCRICAO COMBUSTIVEL,\n"
    "       MOT.NOME MOTORISTA_NOME, MOT.CPF MOTORISTA_CPF, 'Motorista: ' || MOT.NOME MOTORISTA,\n"
    "       'CPF: ' || MOT.CPF CPF_MOTORISTA, G.NOME GESTOR, TRUNC(SYSDATE) DATA_ATUAL,\n"
    "       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO), 2)"
    " PAG_PAR_IMPAR\n"
    "  FROM ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    "  JOIN ZELVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
    "  JOIN ZELVA_FIS.CTE C ON C.ID_CTE = V.ID_CTE\n"
    "  LEFT JOIN ZELVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE P ON P.ID_ENTIDADE = A.ID_ENTIDADE_POSTO\n"
    "  LEFT JOIN ZELVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = A.CODIGO_EQUIPAMENTO\n"
    "  LEFT JOIN ZELVA_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = EQ.CODIGO_MATERIAL_COMBUSTIVEL\n"
    "  LEFT JOIN ZELVA_FIS.V_CTE_CARTA_FRETE_MOTORISTA MOT ON MOT.ID_CTE = C.ID_CTE\n"
    "  LEFT JOIN ZELVA_RH.FUNCIONARIO G ON G.CODIGO_FUNCIONARIO = V.CODIGO_FUNCIONARIO_GESTOR\n"
    " WHERE A.ID_CTE_VIAGEM IN (SELECT VP.ID_CTE_VIAGEM FROM ZELVA_FIS.CTE CS\n"
    "                             JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = "
    "CS.ID_CTE_VIAGEM_PEDIDO\n"
    "                            WHERE CS.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5))\n"
    "   AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0\n"
    "   AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
    " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO";

// The control is named after its column, so binding one column twice in a band would repeat a
// name; the driver's name comes through two columns, MOTORISTA_NOME and MOTORISTA. The width is
// fixed and longer text is elided, which keeps it off its neighbour. The reference returned lets
// the caller set the top and the font.
TQRDBText& campo(TQRBand& banda, TQuery& dados, const QString& nome, int esquerda, int largura)
{
    auto& t = banda.Add<TQRDBText>(QStringLiteral("db") + nome);
    t.DataSet = &dados;
    t.DataField = nome;
    t.Left = esquerda;
    t.Width = largura;
    t.AutoSize = false;
    t.Elide = true;
    return t;
}

TQRLabel& rotulo(TQRBand& banda, const QString& nome, const QString& texto, int esquerda, int topo, int largura)
{
    auto& l = banda.Add<TQRLabel>(nome);
    l.Caption = texto;
    l.Left = esquerda;
    l.Top = topo;
    l.Width = largura;
    l.AutoSize = false;
    return l;
}

}  // namespace

QString CnpjInscricaoEmitente(const QString& cnpj, const QString& inscricao)
{
    // Both captions stay when a value is empty: without a state registration the line simply ends
    // after "Insc. Estadual: ".
    return QStringLiteral("CNPJ: ") + FormataCNPJ(cnpj) + u' ' + QStringLiteral("Insc. Estadual: ")
           + inscricao.trimmed();
}

std::unique_ptr<TQuery> AbrirAbastecimentoViagem(const QList<double>& ctes)
{
    // The key is the report's own, refilled each time; a failure filling it
    // leaves the report on what it held.
    try {
        // The old rows go first, or the CT-es of an earlier report would be joined to these. An
        // empty list therefore leaves the key without rows, and the query finds no order.
        TQuery limpa(QStringLiteral("Data_Base"));
        limpa.SQL.SetText(QStringLiteral("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5"));
        limpa.ExecSQL();
        for (double cte : ctes) {
            TQuery insere(QStringLiteral("Data_Base"));
            insere.SQL.SetText(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, :NUMERO)"));
            // Bound as a parameter, so the id is not turned into SQL text; a double holds whole
            // numbers exactly up to 2^53.
            insere.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(cte);
            insere.ExecSQL();
        }
    } catch (const std::exception&) {
    }
    // The listed CT-es only lead to their trips; the issuer and the manual-category test come from
    // the trip's own CT-e. Two listed CT-es of one trip do not repeat its orders, as the trips are
    // chosen with IN. The left joins keep an order that lacks a station, vehicle, driver or
    // manager.
    auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    // QUANTIDADE_TEXTO comes ready from the SQL: 1234.5 gives "1.234,50 LITROS", and an order with
    // COMPLETAR_TANQUE at 1 gives "COMPLETAR O TANQUE" whatever its quantity.
    q->SQL.SetText(QString::fromUtf8(kSqlAbastecimentoViagem));
    q->Open();
    return q;
}

// Only lays out and binds the controls; values that depend on the order are read while the report
// prints.
void MontarRelatorioAbastecimento(TQuickRep& relatorio, TQuery& dados)
{
    relatorio.ReportTitle = QStringLiteral("Ordens de Abastecimento da Viagem");
    relatorio.DataSet = &dados;
    // Two orders on a half sheet, the first of each pair with the dividing
    // line under it.
    relatorio.Page.PaperWidth = 148.5;
    // Half an A4 sheet: 297 / 2 = 148.5 by 210.
    relatorio.Page.PaperLength = 210;
    relatorio.Page.Orientation = poLandscape;
    // Only the dividing line follows this height. The other controls have fixed tops, the lowest
    // at 218, so a smaller value has to be checked against them.
    constexpr int kAlturaOrdem = 236;
    // The title (450 + 268) and the manager's signature (420 + 298) also end at 718, but with
    // numbers of their own, so a new width means changing them too.
    constexpr int kLargura = 718;
    TQRBand& detalhe = relatorio.AddBand(rbDetail, kAlturaOrdem, QStringLiteral("ppDetailBand12"));
    auto& logo = detalhe.Add<TQRImage>(QStringLiteral("ppImage1"));
    logo.Width = 90;
    logo.Height = 40;
    // The logo is loaded when printing starts, not while the layout is built. The captured image
    // belongs to the band.
    relatorio.BeforePrint = [&logo](TQuickRep&, bool&) { CarregaLogotipoRelatorio(logo); };
    campo(detalhe, dados, QStringLiteral("NOME_EMITENTE"), 100, 330).Font = ReportFont(9, true);
    // Empty for now: the band's handler writes the caption for each order, since it joins two
    // columns into one text.
    auto& documentos = rotulo(detalhe, QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE"), QString(), 100, 16, 330);
    campo(detalhe, dados, QStringLiteral("ENDERECO_EMITENTE"), 100, 330).Top = 28;
    campo(detalhe, dados, QStringLiteral("FONE_EMITENTE"), 100, 330).Top = 40;
    rotulo(detalhe, QStringLiteral("lblTitulo"), QStringLiteral("ORDEM DE ABASTECIMENTO"), 450, 0, 268).Font =
        ReportFont(12, true);
    rotulo(detalhe, QStringLiteral("lblNumero"), QStringLiteral("Nº"), 450, 20, 30).Font = ReportFont(11, true);
    auto& numero = campo(detalhe, dados, QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"), 480, 120);
    numero.Top = 20;
    numero.Font = ReportFont(11, true);
    rotulo(detalhe, QStringLiteral("lblData"), QStringLiteral("DATA:"), 450, 40, 40);
    // The date is the database server's current day, taken by the query, and not the workstation's
    // or the order's.
    auto& data = campo(detalhe, dados, QStringLiteral("DATA_ATUAL"), 490, 100);
    data.Top = 40;
    data.Mask = QStringLiteral("dd/mm/yyyy");
    auto& cabecalho = detalhe.Add<TQRShape>(QStringLiteral("linhaCabecalho"));
    cabecalho.Shape = qrsHorLine;
    cabecalho.Top = 56;
    cabecalho.Width = kLargura;
    cabecalho.Height = 1;
    // One caption with its column and place; a further line of the order needs just another entry
    // in the table below.
    struct Linha {
        const char* rotulo;
        const char* campo;
        int esquerda;
        int topo;
    };
    static const Linha kLinhas[] = {
        {"POSTO:", "POSTO", 0, 64},
        {"LOCAL:", "LOCAL_POSTO", 400, 64},
        {"PLACAS:", "PLACA", 0, 82},
        {"COMBUSTÍVEL:", "COMBUSTIVEL", 400, 82},
        {"MOTORISTA:", "MOTORISTA_NOME", 0, 100},
        {"CPF:", "MOTORISTA_CPF", 400, 100},
        {"QUANTIDADE:", "QUANTIDADE_TEXTO", 0, 118},
        {"CT-e:", "NUMERO_CTE", 400, 118},
    };
    for (const Linha& l : kLinhas) {
        // Column names are plain ASCII, so Latin-1 reads them correctly; the captions go through
        // UTF-8 because of accents such as the one in "COMBUSTÍVEL".
        const QString nome = QString::fromLatin1(l.campo);
        rotulo(detalhe, QStringLiteral("lbl") + nome, QString::fromUtf8(l.rotulo), l.esquerda, l.topo, 90).Font =
            ReportFont(8, true);
        // The caption takes 90 and the value starts at 92, so a left-hand value ends at 0 + 92 +
        // 290 = 382, short of the second column at 400.
        campo(detalhe, dados, nome, l.esquerda + 92, 290).Top = l.topo;
    }
    rotulo(detalhe, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"), 0, 140, 80).Font =
        ReportFont(8, true);
    // No data is bound to this frame. It ends at 154 + 30 = 184, which leaves 20 above the
    // signature lines at 204.
    auto& observacao = detalhe.Add<TQRShape>(QStringLiteral("quadroObservacao"));
    observacao.Top = 154;
    observacao.Width = kLargura;
    observacao.Height = 30;
    // Who signs: the driver who fills the vehicle and the trip's manager.
    struct Assinatura {
        int esquerda;
        const char* nome;
        const char* documento;
    };
    for (const Assinatura& a : {Assinatura{0, "MOTORISTA", "CPF_MOTORISTA"}, Assinatura{420, "GESTOR", nullptr}}) {
        auto& traco = detalhe.Add<TQRShape>(QStringLiteral("assinatura%1").arg(QString::fromLatin1(a.nome)));
        traco.Shape = qrsHorLine;
        traco.Left = a.esquerda;
        traco.Top = 204;
        traco.Width = 298;
        traco.Height = 1;
        campo(detalhe, dados, QString::fromLatin1(a.nome), a.esquerda, 298).Top = 206;
        // The manager's entry has a null document and so gets the name alone; the driver has the
        // CPF below it, at 218.
        if (a.documento)
            campo(detalhe, dados, QString::fromLatin1(a.documento), a.esquerda, 298).Top = 218;
    }
    auto& linha = detalhe.Add<TQRShape>(QStringLiteral("ppLinhaDivisoria"));
    linha.Shape = qrsHorLine;
    // Placed at 236 - 4 = 232, inside the band and below the last text.
    linha.Top = kAlturaOrdem - 4;
    linha.Height = 1;
    linha.Width = kLargura;
    linha.PenStyle = Qt::DashLine;
    // Runs for each order, when the query stands on its row. It captures the query and two
    // controls by reference, so they must all still exist at printing.
    detalhe.BeforePrint = [&dados, &linha, &documentos](TQRBand&, bool&) {
        documentos.Caption = CnpjInscricaoEmitente(dados.FieldByName(QStringLiteral("CNPJ_EMITENTE")).AsString(),
                                                   dados.FieldByName(QStringLiteral("INSCRICAO_EMITENTE")).AsString());
        // The SQL numbers the orders and takes the remainder by 2, so orders 1, 2 and 3 give 1, 0
        // and 1, and the line shows under the first and third. This holds while the numbering and
        // the final ORDER BY use the same columns.
        linha.Enabled = dados.FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
    };
}

}  // namespace zelva::edoc
