/*
 * Builds the check report of CT-e from three queries. The main query yields one row per carried
 * document and drives the report, while two groups that break on ID_CTE print the CT-e's own block
 * and its carrier. The constructor sets the SQL, lays out the fields and attaches the handlers;
 * the data moves later, in those handlers. The CT-e header reopens the component query, the
 * carrier block reopens the carrier query, the detail row chooses between key and description, and
 * the footer turns the component rows into two parallel memos. The page header advances a counter
 * that belongs to the caller.
 */
#include "edoc/server/ConferenciaCTe.h"

#include <tuple>

#include "edoc/server/ConferenciaCampos.h"
#include "frame/reports/ReportFrame.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/DisplayFormat.h"

namespace zelva::edoc {
namespace {

using conferencia::campo;
using conferencia::rotulo;

// The CT-e of the key with their parties and each document they carry,
// one row per document, CT-e by CT-e: the CT-e's documents are the
// report's own rows.
const char* const kSqlDacteConferencia =
    "SELECT C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.DATA_EMISSAO, C.CFOP, C.NATUREZA_OPERACAO,\n"
    "       C.CIDADE_INICIO || ' - ' || C.UF_INICIO INICIO, C.CIDADE_FIM || ' - ' || C.UF_FIM FIM,\n"
    "       R.RAZAO_SOCIAL REMETENTE, R.CNPJ_CPF CNPJ_REMETENTE, D.RAZAO_SOCIAL DESTINATARIO,\n"
    "       D.CNPJ_CPF CNPJ_DESTINATARIO, T.RAZAO_SOCIAL TOMADOR, C.PRODUTO_PREDOMINANTE,\n"
    "       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL,\n"
    "       C.VALOR_RECEBER VALOR_PRESTACAO_SERV_RECEBER, C.VALOR_BASE_ICMS ICMS_BASE_CALCULO,\n"
    "       C.ALIQUOTA_ICMS ICMS_ALIQUOTA, C.PERCENTUAL_REDUCAO_BC ICMS_ALIQUOTA_REDUCAO, C.VALOR_ICMS ICMS_VALOR,\n"
    "       S.VALOR_PRESTACAO_SERVICO_TOTAL CTESUB_VALOR_DOCUMENTO, C.OBSERVACOES_GERAIS, DOC.MODELO,\n"
    "       DOC.SERIE SERIE_DOCUMENTO, DOC.NUMERO NUMERO_DOCUMENTO_CARGA, DOC.CHAVE_ACESSO CHAVE_DOCUMENTO,\n"
    "       DOC.DESCRICAO_OUTROS, NVL(RT.CNPJ_CPF, R.CNPJ_CPF) CPF_DOCUMENTO, DOC.VALOR_NOTA\n"
    "  FROM ZELVA_FIS.CTE C\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE T ON T.ID_ENTIDADE = C.TOMADOR_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_FIS.CTE S ON S.ID_CTE = C.ID_CTE_SUBSTITUIDO\n"
    "  LEFT JOIN ZELVA_FIS.CTE_DOCUMENTO DOC ON DOC.ID_CTE = C.ID_CTE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE RT ON RT.ID_ENTIDADE = DOC.RETIRADA_ID_ENTIDADE\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN\n"
    "                     WHERE CHAVE = CASE WHEN :MANUAL = 1 THEN 25 ELSE 5 END)\n"
    " ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE, DOC.ID_CTE_DOCUMENTO";

// The service components of one CT-e.
const char* const kSqlServicoDacte =
    "SELECT M.DESCRICAO COMPONENTE, S.VALOR\n"
    "  FROM ZELVA_FIS.CTE_SERVICO_COMPONENTE S\n"
    "  JOIN ZELVA_FIS.CTE_COMPONENTE_TRANSPORTE CT ON CT.ID_CTE_COMPONENTE_TRANSPORTE = "
    "S.ID_CTE_COMPONENTE_TRANSPORTE\n"
    "  LEFT JOIN ZELVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = CT.CODIGO_MATERIAL\n"
    " WHERE S.ID_CTE = :ID_CTE\n"
    " ORDER BY S.ID_CTE_SERVICO_COMPONENTE";

// Who carries one CT-e: its subcontractor, else the issuing company, with
// the first of its vehicles and drivers.
const char* const kSqlDacteTransportador =
    "SELECT NVL(T.RAZAO_SOCIAL, E.RAZAO_SOCIAL) TRANSPORTADOR, NVL(T.CNPJ_CPF, E.CNPJ) CNPJ_TRANSPORTADOR,\n"
    "       (SELECT MIN(V.PLACA) FROM ZELVA_FIS.CTE_VEICULO V WHERE V.ID_CTE = C.ID_CTE) PLACA,\n"
    "       (SELECT MIN(M.NOME) FROM ZELVA_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE) MOTORISTA,\n"
    "       (SELECT MIN(M.CPF) FROM ZELVA_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE\n"
    "           AND M.NOME = (SELECT MIN(N.NOME) FROM ZELVA_FIS.CTE_MOTORISTA N WHERE N.ID_CTE = C.ID_CTE)) "
    "CPF_MOTORISTA\n"
    "  FROM ZELVA_FIS.CTE C\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE T ON T.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE C.ID_CTE = :ID_CTE";

// Height in report units of one component line in the footer memos. The memos' height is the line
// count times this, so it has to suit the size 8 font the constructor gives them.
constexpr int kLinhaServicoDacte = 13;

}  // namespace

// Members are initialised in the order the class declares them: the queries, then the bands, then
// what sits on the bands. The campo calls in this list therefore bind to objects that already
// exist, and moving a declaration can break that. `pagina` is kept by reference, so the caller's
// counter must outlive the report, and reports sharing it continue one numbering.
TRelatorioConferenciaCTe::TRelatorioConferenciaCTe(bool manual, int& pagina, QObject* owner)
    : TQuickRep(owner),
      ppHeaderBand1(AddBand(rbPageHeader, 60, QStringLiteral("ppHeaderBand1"))),
      ppGroupHeaderBand4(AddGroup(176, QStringLiteral("ppGroupHeaderBand4"))),
      ppDetailBand4(AddGroup(34, QStringLiteral("ppDetailBand4"))),
      ppDetailBand6(AddBand(rbDetail, 16, QStringLiteral("ppDetailBand6"))),
      ppGroupFooterBand4(AddBand(rbGroupFooter, 0, QStringLiteral("ppGroupFooterBand4"))),
      ppImageDacte(ppHeaderBand1.Add<TQRImage>(QStringLiteral("ppImageDacte"))),
      ppLabelPagina(rotulo(ppHeaderBand1, QStringLiteral("ppLabelPagina"), QString(), 640, 4, 60)),
      ppDBChave(campo(ppDetailBand6, Q_DacteConferencia, "CHAVE_DOCUMENTO", 200, 2, 320)),
      ppDBDescricao(campo(ppDetailBand6, Q_DacteConferencia, "DESCRICAO_OUTROS", 200, 2, 220)),
      ppDBCPF(campo(ppDetailBand6, Q_DacteConferencia, "CPF_DOCUMENTO", 424, 2, 120)),
      ppMemoComponente(ppGroupFooterBand4.Add<TQRMemo>(QStringLiteral("ppMemoComponente"))),
      ppMemoValorComponente(ppGroupFooterBand4.Add<TQRMemo>(QStringLiteral("ppMemoValorComponente"))),
      m_pagina(pagina)
{
    setObjectName(manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia"));
    ReportTitle = manual ? QStringLiteral("Conferência de CT-e Manual") : QStringLiteral("Conferência de CT-e");
    // The documents come through a LEFT JOIN, so a CT-e that carries none still yields one row,
    // with the document columns null, and its header, carrier and components are printed.
    Q_DacteConferencia.SQL.SetText(QString::fromLatin1(kSqlDacteConferencia));
    // The parameter picks the list inside the SQL: 1 reads key 25 of ZELVA.CLAUSULA_IN, 0 reads
    // key 5. The list must be filled before the report opens the query.
    Q_DacteConferencia.ParamByName(QStringLiteral("MANUAL")).SetAsInteger(manual ? 1 : 0);
    Q_DacteConferencia.AfterOpen = [this](TQuery& q) { Q_DacteConferenciaAfterOpen(q); };
    DataSet = &Q_DacteConferencia;
    Q_ServicoDacte.SQL.SetText(QString::fromLatin1(kSqlServicoDacte));
    Q_DacteTransportador.SQL.SetText(QString::fromLatin1(kSqlDacteTransportador));

    ppImageDacte.Left = 4;
    ppImageDacte.Top = 4;
    ppImageDacte.Width = 120;
    ppImageDacte.Height = 50;
    rotulo(ppHeaderBand1, QStringLiteral("ppLabelTitulo"),
           manual ? QStringLiteral("CT-e Manual para Conferência") : QStringLiteral("DACTE para Conferência"), 200, 16,
           400, 16);
    ppHeaderBand1.BeforePrint = [this](TQRBand& b, bool& imprime) { ppHeaderBand1BeforePrint(b, imprime); };

    // The query sorts by number and then ID_CTE, which keeps the rows of one CT-e together; this
    // group relies on that to print once per CT-e. Two CT-e with the same number but different
    // series stay apart, because the break is on the id.
    ppGroupHeaderBand4.Expression = QStringLiteral("ID_CTE");
    ppGroupHeaderBand4.FooterBand = &ppGroupFooterBand4;
    TQRBand& g = ppGroupHeaderBand4;
    TQuery& q = Q_DacteConferencia;
    // Captions and values go in pairs, each value row 12 units below its caption, and each pair
    // starts 28 units after the one before: 4/16, 32/44, 60/72 and so on to 144/156. The last row
    // has to stay inside the band's 176 units.
    rotulo(g, QStringLiteral("ppLabelNumero"), QStringLiteral("NÚMERO / SÉRIE / EMISSÃO / CFOP"), 4, 4, 300);
    campo(g, q, "NUMERO_DOCUMENTO", 4, 16, 90);
    campo(g, q, "SERIE", 100, 16, 40);
    campo(g, q, "DATA_EMISSAO", 150, 16, 100, "dd/mm/yyyy");
    campo(g, q, "CFOP", 260, 16, 50);
    campo(g, q, "NATUREZA_OPERACAO", 320, 16, 370);
    rotulo(g, QStringLiteral("ppLabelPercurso"), QStringLiteral("INÍCIO / FIM DA PRESTAÇÃO"), 4, 32, 300);
    campo(g, q, "INICIO", 4, 44, 340);
    campo(g, q, "FIM", 350, 44, 340);
    rotulo(g, QStringLiteral("ppLabelRemetente"), QStringLiteral("REMETENTE"), 4, 60, 300);
    campo(g, q, "REMETENTE", 4, 72, 440);
    campo(g, q, "CNPJ_REMETENTE", 450, 72, 150);
    rotulo(g, QStringLiteral("ppLabelDestinatario"), QStringLiteral("DESTINATÁRIO"), 4, 88, 300);
    campo(g, q, "DESTINATARIO", 4, 100, 440);
    campo(g, q, "CNPJ_DESTINATARIO", 450, 100, 150);
    rotulo(g, QStringLiteral("ppLabelTomador"), QStringLiteral("TOMADOR / PRODUTO PREDOMINANTE"), 4, 116, 300);
    campo(g, q, "TOMADOR", 4, 128, 340);
    campo(g, q, "PRODUTO_PREDOMINANTE", 350, 128, 340);
    rotulo(g, QStringLiteral("ppLabelValores"),
           QStringLiteral("CARGA / PRESTAÇÃO / A RECEBER / BASE ICMS / ALÍQUOTA / RED. BC / ICMS / CT-E SUBSTITUÍDO"),
           4, 144, 690);
    // Without masks: the values print in the display formats the query's
    // opening sets.
    campo(g, q, "VALOR_TOTAL_CARGA", 4, 156, 84);
    campo(g, q, "VALOR_PREST_SERVICO_TOTAL", 90, 156, 84);
    campo(g, q, "VALOR_PRESTACAO_SERV_RECEBER", 176, 156, 84);
    campo(g, q, "ICMS_BASE_CALCULO", 262, 156, 84);
    campo(g, q, "ICMS_ALIQUOTA", 348, 156, 50);
    campo(g, q, "ICMS_ALIQUOTA_REDUCAO", 400, 156, 50);
    campo(g, q, "ICMS_VALOR", 452, 156, 84);
    // Comes from the CT-e that this one replaces, through ID_CTE_SUBSTITUIDO, and is null when it
    // replaces none.
    campo(g, q, "CTESUB_VALOR_DOCUMENTO", 538, 156, 84);
    // The components are loaded here, while the main query stands on a row of this CT-e, and
    // consumed in the group footer. The footer reads only Q_ServicoDacte, so it doesn't depend on
    // where the main query stands by then.
    g.BeforePrint = [this](TQRBand&, bool&) {
        ReabreQuery(Q_ServicoDacte,
                    {{QStringLiteral("ID_CTE"), Q_DacteConferencia.FieldByName(QStringLiteral("ID_CTE")).AsFloat()}});
    };

    // The same expression as the first group, so both break together and the carrier block prints
    // once per CT-e, not once per document.
    ppDetailBand4.Expression = QStringLiteral("ID_CTE");
    rotulo(ppDetailBand4, QStringLiteral("ppLabelTransportador"),
           QStringLiteral("TRANSPORTADOR / CNPJ / PLACA / MOTORISTA / CPF"), 4, 2, 400);
    // Column, left and width of each field. The tuple deduction turns the literals into const
    // char*, so names of different lengths still give one tuple type, which the braced list needs.
    for (const auto& [coluna, esquerda, largura] :
         {std::tuple{"TRANSPORTADOR", 4, 256}, std::tuple{"CNPJ_TRANSPORTADOR", 264, 120}, std::tuple{"PLACA", 388, 66},
          std::tuple{"MOTORISTA", 458, 150}, std::tuple{"CPF_MOTORISTA", 612, 90}}) {
        TQRDBText& texto = campo(ppDetailBand4, Q_DacteTransportador, coluna, esquerda, 14, largura);
        // Fixed width with elision keeps a long name inside its column: the carrier's name ends at
        // 4 + 256 = 260 and the CNPJ starts at 264.
        texto.AutoSize = false;
        texto.Elide = true;
    }
    ppDetailBand4.BeforePrint = [this](TQRBand& b, bool& imprime) { ppDetailBand4BeforePrint(b, imprime); };

    // The fields on this row leave the space from 200 to 590 free for the key, or for the
    // description and CPF that take its place.
    campo(ppDetailBand6, q, "MODELO", 4, 2, 40);
    campo(ppDetailBand6, q, "SERIE_DOCUMENTO", 50, 2, 40);
    campo(ppDetailBand6, q, "NUMERO_DOCUMENTO_CARGA", 96, 2, 100);
    // This column is not among those given a display format on opening, so it carries its own
    // mask.
    campo(ppDetailBand6, q, "VALOR_NOTA", 590, 2, 100, "#,##0.00");
    ppDetailBand6.BeforePrint = [this](TQRBand& b, bool& imprime) { ppDetailBand6BeforePrint(b, imprime); };

    rotulo(ppGroupFooterBand4, QStringLiteral("ppLabelComponentes"),
           QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"), 4, 4, 400);
    for (TQRMemo* memo : {&ppMemoComponente, &ppMemoValorComponente}) {
        memo->Top = 18;
        // One component must take exactly one line: a wrapped name would push the names out of
        // step with their values and exceed the height computed from the line count.
        memo->WordWrap = false;
        memo->Font = ReportFont(8);
    }
    ppMemoComponente.Left = 4;
    ppMemoComponente.Width = 300;
    ppMemoValorComponente.Left = 310;
    ppMemoValorComponente.Width = 90;
    ppMemoValorComponente.Alignment = taRightJustify;
    ppGroupFooterBand4.BeforePrint = [this](TQRBand& b, bool& imprime) { ppGroupFooterBand4BeforePrint(b, imprime); };
    BeforePrint = [this](TQuickRep&, bool&) { CarregaLogotipoRelatorio(ppImageDacte); };
}

void TRelatorioConferenciaCTe::Q_DacteConferenciaAfterOpen(TQuery& q)
{
    // These are the eight columns the header places without a mask. The names must match the
    // aliases in the SQL, and a value column added there without a mask needs an entry here too.
    // The handler runs at each opening, so a reopened query gets its formats again.
    for (const char* coluna :
         {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
          "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
        q.SetDisplayFormat(QString::fromLatin1(coluna), QStringLiteral("#,0.00"));
}

void TRelatorioConferenciaCTe::ppHeaderBand1BeforePrint(TQRBand&, bool&)
{
    // Counts before printing, so a counter at 0 gives "1/1" on the first page and "1/3" on the
    // third. The "1/" is fixed text.
    ++m_pagina;
    ppLabelPagina.Caption = QStringLiteral("1/") + QString::number(m_pagina);
}

// Each CT-e prints its own carrier.
void TRelatorioConferenciaCTe::ppDetailBand4BeforePrint(TQRBand&, bool&)
{
    // The parameter changes while the query is closed, and opening it again runs it for the CT-e
    // of the main query's current row.
    Q_DacteTransportador.Close();
    Q_DacteTransportador.ParamByName(QStringLiteral("ID_CTE"))
        .SetAsFloat(Q_DacteConferencia.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    Q_DacteTransportador.Open();
}

// A document without an NF-e key shows its description and CPF in the
// key's place.
void TRelatorioConferenciaCTe::ppDetailBand6BeforePrint(TQRBand&, bool&)
{
    // Also true for the single row of a CT-e without documents, where every column of the document
    // table is null.
    const bool semChave = Q_DacteConferencia.FieldByName(QStringLiteral("CHAVE_DOCUMENTO")).IsNull();
    // The key and the description both start at 200, so exactly one of them may be enabled. All
    // three flags are set on each row because the previous row's choice would otherwise remain.
    ppDBChave.Enabled = !semChave;
    ppDBDescricao.Enabled = semChave;
    ppDBCPF.Enabled = semChave;
}

// Sizes the band from its content, as it is created with height 0. With three components the memos
// are 3 * 13 = 39 high and the band 22 + 39 = 61: the memos start at 18 and 4 units remain below
// them. Without components the band is not printed, caption included.
void TRelatorioConferenciaCTe::ppGroupFooterBand4BeforePrint(TQRBand& sender, bool& PrintBand)
{
    QStringList componentes;
    QStringList valores;
    // Each pass appends to both lists, so line n of the names and line n of the values belong to
    // the same component.
    for (Q_ServicoDacte.First(); !Q_ServicoDacte.Eof(); Q_ServicoDacte.Next()) {
        componentes << Q_ServicoDacte.FieldByName(QStringLiteral("COMPONENTE")).AsString();
        valores << FormatNumberMask(Q_ServicoDacte.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                    QStringLiteral("#,0.00"));
    }
    PrintBand = !componentes.isEmpty();
    ppMemoComponente.Lines = componentes;
    ppMemoValorComponente.Lines = valores;
    ppMemoComponente.Height = ppMemoValorComponente.Height = int(componentes.size()) * kLinhaServicoDacte;
    sender.Height = 22 + ppMemoComponente.Height;
}

}  // namespace zelva::edoc
