/*
 * Lays out a banded report over one query and turns its rows into pages for the viewer. The
 * constructor places the labels and fields and loads the SQL but opens nothing;
 * PreparaDivergencias opens the query, prepares the pages and closes it again. Printing and the
 * registered screen both go through that method. The query reads the rows stored under the current
 * database user, so VerificaHomologacaoBoletos has to run first for the pages to show its
 * findings.
 */
#include "boletos/checks/U_Rel_DivergenciaHomologacao.h"

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::boletos {
namespace {

// Binds a text to a column of the query at a fixed place and width; with AutoSize off, a long
// value can't push into the next column. cresce turns on wrapping and stretching together, so such
// a value runs on downwards in its own column.
TQRDBText& campo(TQRBand& band, TQuery& q, const QString& nome, const char* coluna, int left, int top, int width,
                 bool cresce = false)
{
    TQRDBText& t = band.Add<TQRDBText>(nome);
    t.DataSet = &q;
    t.DataField = QLatin1String(coluna);
    t.AutoSize = false;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = 14;
    t.Font = ReportFont(8);
    t.WordWrap = cresce;
    t.AutoStretch = cresce;
    return t;
}

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBand_Cabecalho(AddBand(rbColumnHeader, 112, QStringLiteral("QRBand_Cabecalho"))),
      QRBand_Detalhe(AddBand(rbDetail, 18, QStringLiteral("QRBand_Detalhe"))),
      QRLabel_Usuario(RotuloFixo(QRBand4, QStringLiteral("QRLabel_Usuario"), QString(), 4, 4, 260))
{
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    Page.PaperWidth = 215.9;
    Page.PaperLength = 279.4;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
    Q_DivergenciaHomologacaoBoleto.Owner = this;
    // The account join is an inner one, so a row whose account is missing drops out; the other
    // joins are outer and keep the row. The company is reached through the title, so a row without
    // a title has none. A company code 3 shows as (03) before its name.
    Q_DivergenciaHomologacaoBoleto.SQL.Add(QStringLiteral(
        "SELECT D.SEQUENCIAL_CONTA_CORRENTE,\n"
        "       D.ID_ESPECIE_COBRANCA || ' - ' || ES.DESCRICAO ESPECIE_COBRANCA,\n"
        "       D.SEQUENCIAL_TITULO_RECEBER,\n"
        "       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ')' || E.RAZAO_SOCIAL EMPRESA,\n"
        "       B.CODIGO_BANCO || ' - ' || B.NOME BANCO,\n"
        "       A.CODIGO_AGENCIA || ' - ' || A.NOME_AGENCIA AGENCIA,\n"
        "       C.NUMERO_CONTA || '-' || C.DIGITO_CONTA || ' - ' || NVL(C.NOME, C.NOME_CONTA) CONTA_CORRENTE,\n"
        "       D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO\n"
        "  FROM ZELVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D\n"
        "  JOIN ZELVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELVA_FIN.ESPECIE_COBRANCA ES ON ES.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA\n"
        "  LEFT JOIN ZELVA_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
        "  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        " WHERE D.USUARIO = USER\n"
        " ORDER BY D.CAMPO_ALTERADO"));
    DataSet = &Q_DivergenciaHomologacaoBoleto;
    ReportTitle = QStringLiteral("Divergências Homologação Boleto");
    QRLabel1.Caption = ReportTitle;
    QRLabel1.Font = ReportFont(14, true);

    const struct {
        const char* rotulo;
        const char* coluna;
    } cabecalho[] = {{"Empresa:", "EMPRESA"},
                     {"Banco:", "BANCO"},
                     {"Agência:", "AGENCIA"},
                     {"Conta Corrente:", "CONTA_CORRENTE"},
                     {"Espécie Cobrança:", "ESPECIE_COBRANCA"}};
    // Five rows of 16 from 2 leave top at 82, so the column titles below land at 92 in a band 112
    // high. Another row here would move them to 108 and need a taller band.
    int top = 2;
    int n = 0;
    for (const auto& c : cabecalho) {
        ++n;
        RotuloFixo(QRBand_Cabecalho, QStringLiteral("QRLabel_Cab%1").arg(n), QString::fromUtf8(c.rotulo), 4, top, 110,
                   ReportFont(8, true));
        campo(QRBand_Cabecalho, Q_DivergenciaHomologacaoBoleto, QStringLiteral("QRDBText_Cab%1").arg(n), c.coluna, 118,
              top, 600);
        top += 16;
    }
    RotuloFixo(QRBand_Cabecalho, QStringLiteral("QRLabel_Campo"), QStringLiteral("Campo Alterado"), 4, top + 10, 240,
               ReportFont(8, true));
    RotuloFixo(QRBand_Cabecalho, QStringLiteral("QRLabel_Antigo"), QStringLiteral("Valor Antigo"), 250, top + 10, 230,
               ReportFont(8, true));
    RotuloFixo(QRBand_Cabecalho, QStringLiteral("QRLabel_Novo"), QStringLiteral("Valor Novo"), 490, top + 10, 230,
               ReportFont(8, true));
    // Left and width repeat those of the column titles above (4/240, 250/230, 490/230); change
    // both together or the values no longer line up.
    campo(QRBand_Detalhe, Q_DivergenciaHomologacaoBoleto, QStringLiteral("QRDBText_Campo"), "CAMPO_ALTERADO", 4, 2, 240);
    campo(QRBand_Detalhe, Q_DivergenciaHomologacaoBoleto, QStringLiteral("QRDBText_Antigo"), "VALOR_ANTIGO", 250, 2, 230,
          true);
    campo(QRBand_Detalhe, Q_DivergenciaHomologacaoBoleto, QStringLiteral("QRDBText_Novo"), "VALOR_NOVO", 490, 2, 230,
          true);
}

PreparedReport TF_Rel_DivergenciaHomologacao::PreparaDivergencias()
{
    // Closing first makes Open run the SQL again, so a second call picks up rows written since the
    // last one.
    Q_DivergenciaHomologacaoBoleto.Close();
    Q_DivergenciaHomologacaoBoleto.Open();
    QRLabel_Usuario.Caption = QStringLiteral("Usuário: ") + PegaUsuario();
    PreparedReport paginas = Prepare();
    Q_DivergenciaHomologacaoBoleto.Close();
    return paginas;
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    PreparedReport paginas;
    try {
        paginas = PreparaDivergencias();
    } catch (...) {
        // PreparaDivergencias closes the query itself on success; this covers an exception between
        // its Open and Close, which then goes on to the caller.
        Q_DivergenciaHomologacaoBoleto.Close();
        throw;
    }
    TF_Preview visualizacao;
    visualizacao.Execute(std::move(paginas));
}

}  // namespace zelva::boletos

// The divergences the check finds on the demo's homologated account whose
// settings changed since (title 9005).
ZELVA_SCREEN(TF_Rel_DivergenciaHomologacao,
             {.caption = "Visualização - Divergências Homologação Boleto",
              .openedBy = "geração de boletos, conta homologada com parâmetros alterados"},
             [] {
                 (void)zelva::boletos::VerificaHomologacaoBoletos({9005});
                 // The report is gone when this function returns; the viewer lives on with the
                 // pages handed to it.
                 zelva::boletos::TF_Rel_DivergenciaHomologacao relatorio;
                 return std::make_unique<zelva::TF_Preview>(relatorio.PreparaDivergencias());
             })
