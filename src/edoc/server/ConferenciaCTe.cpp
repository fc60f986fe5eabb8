#include "edoc/server/ConferenciaCTe.h"

#include "edoc/server/ConferenciaCampos.h"
#include "edoc/server/ValePallet.h"

namespace zelva::edoc {
namespace {

using conferencia::campo;
using conferencia::rotulo;

// The CT-e of the key with their parties and each document they carry,
// one row per document, CT-e by CT-e.
const char* const kSqlDacteConferencia =
    "SELECT C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE, C.DATA_EMISSAO, C.CFOP, C.NATUREZA_OPERACAO,\n"
    "       C.CIDADE_INICIO || ' - ' || C.UF_INICIO INICIO, C.CIDADE_FIM || ' - ' || C.UF_FIM FIM,\n"
    "       R.RAZAO_SOCIAL REMETENTE, R.CNPJ_CPF CNPJ_REMETENTE, D.RAZAO_SOCIAL DESTINATARIO,\n"
    "       D.CNPJ_CPF CNPJ_DESTINATARIO, T.RAZAO_SOCIAL TOMADOR, C.PRODUTO_PREDOMINANTE,\n"
    "       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.VALOR_RECEBER, C.VALOR_BASE_ICMS,\n"
    "       C.ALIQUOTA_ICMS, C.VALOR_ICMS, C.OBSERVACOES_GERAIS, DOC.MODELO, DOC.SERIE SERIE_DOCUMENTO,\n"
    "       DOC.NUMERO NUMERO_DOCUMENTO_CARGA, DOC.CHAVE_ACESSO CHAVE_DOCUMENTO, DOC.DESCRICAO_OUTROS,\n"
    "       DOC.VALOR_NOTA\n"
    "  FROM ZELVA_FIS.CTE C\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE T ON T.ID_ENTIDADE = C.TOMADOR_ID_ENTIDADE\n"
    "  LEFT JOIN ZELVA_FIS.CTE_DOCUMENTO DOC ON DOC.ID_CTE = C.ID_CTE\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN\n"
    "                     WHERE CHAVE = CASE WHEN :MANUAL = 1 THEN 25 ELSE 5 END)\n"
    " ORDER BY C.NUMERO_DOCUMENTO, DOC.ID_CTE_DOCUMENTO";

}  // namespace

TRelatorioConferenciaCTe::TRelatorioConferenciaCTe(bool manual, int& pagina, QObject* owner)
    : TQuickRep(owner),
      ppHeaderBand1(AddBand(rbPageHeader, 60, QStringLiteral("ppHeaderBand1"))),
      ppGroupHeaderBand4(AddGroup(176, QStringLiteral("ppGroupHeaderBand4"))),
      ppDetailBand6(AddBand(rbDetail, 16, QStringLiteral("ppDetailBand6"))),
      ppImageDacte(ppHeaderBand1.Add<TQRImage>(QStringLiteral("ppImageDacte"))),
      ppLabelPagina(rotulo(ppHeaderBand1, QStringLiteral("ppLabelPagina"), QString(), 640, 4, 60)),
      ppDBChave(campo(ppDetailBand6, Q_DacteConferencia, "CHAVE_DOCUMENTO", 200, 2, 320)),
      ppDBDescricao(campo(ppDetailBand6, Q_DacteConferencia, "DESCRICAO_OUTROS", 200, 2, 320)),
      m_pagina(pagina)
{
    setObjectName(manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia"));
    ReportTitle = manual ? QStringLiteral("Conferência de CT-e Manual") : QStringLiteral("Conferência de CT-e");
    Q_DacteConferencia.SQL.SetText(QString::fromLatin1(kSqlDacteConferencia));
    Q_DacteConferencia.ParamByName(QStringLiteral("MANUAL")).SetAsInteger(manual ? 1 : 0);
    DataSet = &Q_DacteConferencia;

    ppImageDacte.Left = 4;
    ppImageDacte.Top = 4;
    ppImageDacte.Width = 120;
    ppImageDacte.Height = 50;
    rotulo(ppHeaderBand1, QStringLiteral("ppLabelTitulo"),
           manual ? QStringLiteral("CT-e Manual para Conferência") : QStringLiteral("DACTE para Conferência"), 200, 16,
           400, 16);
    ppHeaderBand1.BeforePrint = [this](TQRBand& b, bool& imprime) { ppHeaderBand1BeforePrint(b, imprime); };

    ppGroupHeaderBand4.Expression = QStringLiteral("ID_CTE");
    TQRBand& g = ppGroupHeaderBand4;
    TQuery& q = Q_DacteConferencia;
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
           QStringLiteral("CARGA / PRESTAÇÃO / A RECEBER / BASE ICMS / ALÍQUOTA / ICMS"), 4, 144, 500);
    campo(g, q, "VALOR_TOTAL_CARGA", 4, 156, 100, "#,##0.00");
    campo(g, q, "VALOR_PRESTACAO_SERVICO_TOTAL", 110, 156, 100, "#,##0.00");
    campo(g, q, "VALOR_RECEBER", 216, 156, 100, "#,##0.00");
    campo(g, q, "VALOR_BASE_ICMS", 322, 156, 100, "#,##0.00");
    campo(g, q, "ALIQUOTA_ICMS", 428, 156, 60, "#,##0.00");
    campo(g, q, "VALOR_ICMS", 494, 156, 100, "#,##0.00");

    campo(ppDetailBand6, q, "MODELO", 4, 2, 40);
    campo(ppDetailBand6, q, "SERIE_DOCUMENTO", 50, 2, 40);
    campo(ppDetailBand6, q, "NUMERO_DOCUMENTO_CARGA", 96, 2, 100);
    campo(ppDetailBand6, q, "VALOR_NOTA", 590, 2, 100, "#,##0.00");
    ppDetailBand6.BeforePrint = [this](TQRBand& b, bool& imprime) { ppDetailBand6BeforePrint(b, imprime); };
    BeforePrint = [this](TQuickRep&, bool&) { carregarLogotipoRelatorio(ppImageDacte); };
}

void TRelatorioConferenciaCTe::ppHeaderBand1BeforePrint(TQRBand&, bool&)
{
    ++m_pagina;
    ppLabelPagina.Caption = QStringLiteral("1/") + QString::number(m_pagina);
}

// A document without an NF-e key shows its description in the key's place.
void TRelatorioConferenciaCTe::ppDetailBand6BeforePrint(TQRBand&, bool&)
{
    const bool semChave = Q_DacteConferencia.FieldByName(QStringLiteral("CHAVE_DOCUMENTO")).IsNull();
    ppDBChave.Enabled = !semChave;
    ppDBDescricao.Enabled = semChave;
}

}  // namespace zelva::edoc
