#include "receivables/U_Relatorio_Titulo_Receber.h"

#include <QCheckBox>
#include <QComboBox>

#include "frame/DatabaseRoutines.h"
#include "frame/reports/ReportElements.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace zelva {
namespace {

constexpr int kLarguraLinha = 718;
// Rows of the column header band, in report units from its top.
constexpr int kLinhaFiltros = 4;
constexpr int kLinhaEmpresa = 22;
constexpr int kLinhaColunas = 42;
const QString kMascaraValor = QStringLiteral("##,##0.00");

constexpr ColunaRelatorio kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 28, taRightJustify},
    {"Chave", "CHAVE", 30, 40, taRightJustify},
    {"Esp.", "CODIGO_ESPECIE", 74, 24, taLeftJustify},
    {"Número", "NUMERO_TITULO", 100, 74, taLeftJustify},
    {"Favorecido", "DESCRICAO_TITULO", 176, 168, taLeftJustify},
    {"Emissão", "DATA_EMISSAO", 346, 54, taLeftJustify},
    {"Vencimento", "DATA_VENCIMENTO", 402, 62, taLeftJustify},
    {"Vr. Original", "VALOR", 466, 78, taRightJustify},
    {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 548, 78, taRightJustify},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 630, 86, taRightJustify},
};
// The three summed columns, from the eighth.
constexpr int kPrimeiroValor = 7;

TQRLabel& total(TQRBand& band, const QString& nome, int i)
{
    const ColunaRelatorio& c = kColunas[kPrimeiroValor + i];
    return RotuloRelatorio(band, nome, QString(), c.left, 6, c.width, taRightJustify);
}

}  // namespace

TF_Relatorio_Titulo_Receber::TF_Relatorio_Titulo_Receber(TQuery& titulos, QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBandCabecalho(AddBand(rbColumnHeader, 62, QStringLiteral("QRBandCabecalho"))),
      QRBandDetalhe(AddBand(rbDetail, 15, QStringLiteral("QRBandDetalhe"))),
      QRBandTotal(AddBand(rbSummary, 24, QStringLiteral("QRBandTotal"))),
      MarcaAbertos(MarcaFiltroRelatorio(QRBandCabecalho, QStringLiteral("MarcaAbertos"), QStringLiteral("Abertos"), 0,
                                        kLinhaFiltros)),
      MarcaLiquidados(MarcaFiltroRelatorio(QRBandCabecalho, QStringLiteral("MarcaLiquidados"), QStringLiteral("Liquidados"),
                                           90, kLinhaFiltros)),
      MarcaVencidos(MarcaFiltroRelatorio(QRBandCabecalho, QStringLiteral("MarcaVencidos"), QStringLiteral("Vencidos"), 180,
                                         kLinhaFiltros)),
      TxEmpresa(RotuloRelatorio(QRBandCabecalho, QStringLiteral("TxEmpresa"), QString(), 52, kLinhaEmpresa, 660,
                                taLeftJustify, ReportFont(7))),
      TotalOriginal(total(QRBandTotal, QStringLiteral("TotalOriginal"), 0)),
      TotalRecebido(total(QRBandTotal, QStringLiteral("TotalRecebido"), 1)),
      TotalAtualizado(total(QRBandTotal, QStringLiteral("TotalAtualizado"), 2)),
      // In place of the frame's emission field, which has the day first.
      LbEmissao(RotuloRelatorio(QRBand4, QStringLiteral("LbEmissao"), QString(), QRSysData1.Left, QRSysData1.Top,
                                QRSysData1.Width, taLeftJustify, ReportFont(7))),
      // Between the system line and the emission time.
      LbUsuario(RotuloRelatorio(QRBand4, QStringLiteral("LbUsuario"), QString(), 210, QRLabel4.Top, 200, taLeftJustify,
                                ReportFont(7))),
      m_titulos(titulos)
{
    setObjectName(QStringLiteral("ppRelatorio"));
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
    DataSet = &titulos;
    ReportTitle = QStringLiteral("Listagem de Títulos a Receber");
    QRLabel1.Caption = ReportTitle;
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos");
    QRSysData1.Enabled = false;
    QRSysData2.Data = qrsPageOfCount;

    RotuloRelatorio(QRBandCabecalho, QStringLiteral("LbEmpresa"), QStringLiteral("Empresa:"), 0, kLinhaEmpresa, 50);
    const std::vector<TQRDBText*> campos = ColunasRelatorio(QRBandCabecalho, kLinhaColunas, QRBandDetalhe, titulos, kColunas);
    for (std::size_t i = kPrimeiroValor; i < campos.size(); ++i)
        campos[i]->Mask = kMascaraValor;
    LinhaRelatorio(QRBandCabecalho, QStringLiteral("QRShapeColunas"), 57, kLarguraLinha);
    LinhaRelatorio(QRBandTotal, QStringLiteral("QRShapeTotal"), 0, kLarguraLinha);
    RotuloRelatorio(QRBandTotal, QStringLiteral("LbTotal"), QStringLiteral("Total"), kColunas[4].left, 6, 80);
    MarcaFiltros(false, false, false);

    BeforePrint = [this](TQuickRep& sender, bool& print) {
        F_Relatorio_DefaultBeforePrint(sender, print);
        ppRelatorioBeforePrint();
    };
}

void TF_Relatorio_Titulo_Receber::MarcaFiltros(bool abertos, bool liquidados, bool vencidos)
{
    MarcaAbertos.Enabled = abertos;
    MarcaLiquidados.Enabled = liquidados;
    MarcaVencidos.Enabled = vencidos;
}

void TF_Relatorio_Titulo_Receber::Empresa(const QString& empresa) { TxEmpresa.Caption = empresa; }

void TF_Relatorio_Titulo_Receber::ppRelatorioBeforePrint()
{
    LbEmissao.Caption = FormatDateMask(Clock ? Clock() : Now(), QStringLiteral("mm/dd/yyyy h:nn:ss"));
    LbUsuario.Caption = QStringLiteral("Usuário: ") + PegaUsuario().trimmed();
    TQRLabel* totais[] = {&TotalOriginal, &TotalRecebido, &TotalAtualizado};
    for (int i = 0; i < 3; ++i)
        totais[i]->Caption =
            FormatNumberMask(SomaCampoRelatorio(m_titulos, QString::fromLatin1(kColunas[kPrimeiroValor + i].campo)),
                             kMascaraValor);
}

}  // namespace zelva

// The listing of the demo's list with every state searched.
ZELVA_SCREEN(TF_Relatorio_Titulo_Receber,
             {.caption = "Visualização - Listagem de Títulos a Receber",
              .openedBy = "Imprimir da lista de títulos a receber (B_Print)"},
             [] {
                 zelva::TF_Titulo_Receber_Novo lista;
                 zelva::F_Titulo_Receber_Novo = &lista;
                 for (QCheckBox* estado : {lista.CheckBox1, lista.CheckBox2, lista.CheckBox3})
                     estado->setChecked(true);
                 lista.FormShow();
                 zelva::TF_Relatorio_Titulo_Receber relatorio(lista.Q_Titulo_Receber);
                 relatorio.MarcaFiltros(true, true, true);
                 relatorio.Empresa(lista.DBLookupComboBox1->currentText());
                 auto visualizacao = std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
                 zelva::F_Titulo_Receber_Novo = nullptr;
                 return visualizacao;
             })
