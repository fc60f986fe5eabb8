/*
 * Shows the accounting inconsistencies recorded for the connected database user in a read-only
 * grid and prints the same query as a report. The constructor sets up the query, the grid and the
 * report layout and then fills the default header texts, but it leaves the query closed: whoever
 * creates the form opens it, as the registration at the end does. The print button runs the
 * report, whose before-print callback copies the company and period into two header labels.
 * MontaRelatorio sets the pointers to those labels, so it has to run before anything is printed.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <memory>

#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/reports/ReportFrame.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The data source takes the address of the query, so the query has to stay declared before it in
// the class. The two label pointers stay null until MontaRelatorio creates the labels.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(QStringLiteral("Data_Base")),
      DS_Inconsistencia(&Q_Inconsistencia),
      cxGrid1(new TcxGridDBTableView(this)),
      B_Imprime(criaBotao(ToolBar1, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
                          QSize(70, 26), B_Sair)),
      pplbEmpresa(nullptr),
      pplbPeriodo(nullptr)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setDesignSize(QSize(760, 420));

    Q_Inconsistencia.Owner = this;
    // Each session sees the rows its own posting recorded.
    Q_Inconsistencia.SQL.Add(QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"));
    Q_Inconsistencia.SQL.Add(QStringLiteral("  from ZELVA_fis.inconsistencia_contabilizacao i"));
    // USER is the name of the connected database account, so there is no parameter to bind before
    // Open.
    Q_Inconsistencia.SQL.Add(QStringLiteral(" where i.usuario = user"));
    Q_Inconsistencia.SQL.Add(QStringLiteral(" order by data, especie"));
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // DESCRICAO is the query's alias for the first 250 characters of descricao_erro, while the
    // report reads the full field. Of a 400-character message the grid gets 250 and the report all
    // 400.
    const struct {
        const char* field;
        const char* caption;
        int width;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", 60}, {"DATA", "Data", 80},           {"CHAVE", "Chave", 100},
                   {"ESPECIE", "Espécie", 60},       {"DOCUMENTO", "Documento", 90}, {"DESCRICAO", "Descrição", 340}};
    for (const auto& coluna : colunas)
        cxGrid1->AddColumn(QString::fromLatin1(coluna.field), QString::fromUtf8(coluna.caption), coluna.width)
            .HeaderAlignmentHorz = taCenter;
    // Column 0 is Empresa only because it comes first in the table above; another first entry
    // would take the row count with it.
    TcxGridDBColumn& empresa = cxGrid1->Columns(0);
    empresa.Summary.FooterKind = skCount;
    empresa.Summary.FooterFormat = QStringLiteral("Total:,0");
    cxGrid1->OptionsView.Footer = true;
    cxGrid1->SetReadOnly(true);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->SetDataSource(&DS_Inconsistencia);

    // The cast is unchecked and relies on the base form having a vertical box layout. The stretch
    // of 1 gives the grid the height left over.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addWidget(cxGrid1, 1);

    ConnectHandler(B_Imprime, &QToolButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    MontaRelatorio();
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio()
{
    Relatorio.setObjectName(QStringLiteral("Relatorio"));
    Relatorio.ReportTitle = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.Page.LeftMargin = 6.35;
    Relatorio.Page.RightMargin = 6.35;
    Relatorio.Page.TopMargin = 6.35;
    Relatorio.Page.BottomMargin = 19.05;
    Relatorio.DataSet = &Q_Inconsistencia;
    // Taken once the margins are set; the last column, the rules and the right-hand part of the
    // footer are all measured from it.
    const int largura = Relatorio.BandWidth();

    const auto linha = [&](TQRBand& band, const char* name, int top) {
        TQRShape& shape = band.Add<TQRShape>(QString::fromLatin1(name));
        shape.Shape = qrsHorLine;
        shape.Left = 0;
        shape.Top = top;
        shape.Width = largura;
        shape.Height = 2;
    };

    // Columns: Empresa, Data, Chave, Espécie, Documento, Descrição.
    const int left[] = {0, 56, 136, 256, 336, 436};
    // Each column ends 6 units before the next begins, as 0 + 50 = 50 against 56. Descrição takes
    // what is left from 436: a band 740 wide would give it 304.
    const int width[] = {50, 74, 114, 74, 94, largura - 436};

    TQRBand& cabecalho = Relatorio.AddBand(rbPageHeader, 78, QStringLiteral("ppHeaderBand1"));
    RotuloFixo(cabecalho, QStringLiteral("ppLabel1"), Relatorio.ReportTitle, 0, 0, largura, ReportFont(12, true)).Alignment = taCenter;
    cabecalho.FindElement(QStringLiteral("ppLabel1"))->Height = 22;
    RotuloFixo(cabecalho, QStringLiteral("ppLabel2"), QStringLiteral("Empresa:"), 0, 28, 56, ReportFont(8, true));
    // Created empty and kept by pointer, because the text is only known to be final when printing
    // starts.
    pplbEmpresa = &RotuloFixo(cabecalho, QStringLiteral("pplbEmpresa"), QString(), 58, 28, largura - 58);
    RotuloFixo(cabecalho, QStringLiteral("ppLabel3"), QStringLiteral("Período:"), 0, 44, 56, ReportFont(8, true));
    pplbPeriodo = &RotuloFixo(cabecalho, QStringLiteral("pplbPeriodo"), QString(), 58, 44, largura - 58);
    const char* const titulos[] = {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"};
    // Titles, positions, widths and the field names further down are matched by index, so a new
    // column needs an entry in every one of these arrays and a higher limit in both loops.
    for (int i = 0; i < 6; ++i)
        RotuloFixo(cabecalho, QStringLiteral("ppLabelColuna") + QString::number(i + 1), QString::fromUtf8(titulos[i]), left[i],
                   60, width[i], ReportFont(8, true));
    // Top 76 plus the rule's height of 2 ends exactly at the band's height of 78.
    linha(cabecalho, "ppLine1", 76);

    TQRBand& detalhe = Relatorio.AddBand(rbDetail, 16, QStringLiteral("ppDetailBand1"));
    const char* const campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"};
    for (int i = 0; i < 6; ++i) {
        TQRDBText& campo = detalhe.Add<TQRDBText>(QStringLiteral("ppDB") + QString::fromLatin1(campos[i]));
        campo.DataSet = &Q_Inconsistencia;
        campo.DataField = QString::fromLatin1(campos[i]);
        campo.AutoSize = false;
        campo.Left = left[i];
        campo.Top = 1;
        campo.Width = width[i];
        campo.Height = 14;
    }
    // The whole description, as a memo that grows the line.
    auto& descricao = static_cast<TQRDBText&>(*detalhe.FindElement(QStringLiteral("ppDBDESCRICAO_ERRO")));
    // The lookup depends on the name built in the loop, "ppDB" plus the field name, so a change to
    // that entry of campos has to be repeated there.
    descricao.AutoStretch = true;
    descricao.WordWrap = true;

    TQRBand& rodape = Relatorio.AddBand(rbPageFooter, 22, QStringLiteral("ppFooterBand1"));
    linha(rodape, "ppLine2", 0);
    RotuloFixo(rodape, QStringLiteral("ppLabel10"), QStringLiteral("Zelva - Sistemas Corporativos - RB"), 0, 5, 260, ReportFont(7));
    // This group is placed from the right edge. In a band 740 wide the label starts at 490, the
    // date at 538, "Pag.:" at 650 and the page number at 682, ending at the edge.
    RotuloFixo(rodape, QStringLiteral("ppLabel11"), QStringLiteral("Emissão:"), largura - 250, 5, 46, ReportFont(7));
    TQRSysData& emissao = rodape.Add<TQRSysData>(QStringLiteral("ppSystemVariable1"));
    emissao.Data = qrsDate;
    emissao.AutoSize = false;
    emissao.Left = largura - 202;
    emissao.Top = 5;
    emissao.Width = 70;
    emissao.Height = 16;
    emissao.Font = ReportFont(7);
    RotuloFixo(rodape, QStringLiteral("ppLabel12"), QStringLiteral("Pag.:"), largura - 90, 5, 30, ReportFont(7));
    TQRSysData& pagina = rodape.Add<TQRSysData>(QStringLiteral("ppSystemVariable2"));
    pagina.Data = qrsPageNumber;
    pagina.AutoSize = false;
    pagina.Alignment = taRightJustify;
    pagina.Left = largura - 58;
    pagina.Top = 5;
    pagina.Width = 58;
    pagina.Height = 16;
    pagina.Font = ReportFont(7);

    Relatorio.BeforePrint = [this](TQuickRep& sender, bool& print) { RelatorioBeforePrint(sender, print); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The server date is read once and used for both ends, so the default period is a single day
    // and its ends cannot differ around midnight.
    sEmpresaContabil = PegaNomeEmpresa(PegaEmpresa());
    const QString hoje = DateToStr(PegaDataServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() { Relatorio.Print(); }

// Copying this late lets a caller replace the two public strings after construction and still have
// them printed. The print flag is left as it came.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TQuickRep&, bool&)
{
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

}  // namespace zelva

// The rows the demo user's last posting left, as the error dialog opens it.
ZELVA_SCREEN(TF_ProcessarContabilizacaoInconsistencia,
             {.caption = "Inconsistências Contábeis", .openedBy = "TF_Erro, num erro de contabilização"}, [] {
    auto form = std::make_unique<zelva::TF_ProcessarContabilizacaoInconsistencia>();
    form->Q_Inconsistencia.Open();
    return form;
})
