#include "payables/U_Relatorio_Titulo_Pagar.h"

#include <QCheckBox>
#include <QComboBox>

#include "frame/DatabaseRoutines.h"
#include "frame/reports/ReportElements.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Currency.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

constexpr int kLarguraPagina = 718;
// Rows of the column header band, in report units from its top.
constexpr int kLinhaFiltros = 4;
constexpr int kLinhaEmpresa = 22;
constexpr int kLinhaColunas = 42;
const QString kMascaraValor = QStringLiteral("###,###,##0.00");

constexpr ColunaRelatorio kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 28, taRightJustify},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 30, 36, taRightJustify},
    {"Esp.", "CODIGO_ESPECIE", 70, 24, taLeftJustify},
    {"Número", "NUMERO_TITULO", 96, 70, taLeftJustify},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 168, 146, taLeftJustify},
    {"Emissão", "DATA_EMISSAO", 320, 54, taLeftJustify},
    {"Vencimento", "DATA_VENCIMENTO", 376, 64, taLeftJustify},
    {"Vr. Original", "VALOR", 442, 64, taRightJustify},
    {"Vr. Aberto", "VALOR_ABERTO", 508, 62, taRightJustify},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 574, 76, taRightJustify},
    {"Vr.Pago", "VALOR_PAGO", 654, 64, taRightJustify},
};
// The four summed columns, from the eighth.
constexpr int kPrimeiroValor = 7;

// The total of the i-th summed column, under it.
TQRLabel& total(TQRBand& band, const QString& nome, int i)
{
    const ColunaRelatorio& c = kColunas[kPrimeiroValor + i];
    return RotuloRelatorio(band, nome, QString(), c.left, 6, c.width, taRightJustify);
}

}  // namespace

TF_Relatorio_Titulo_Pagar::TF_Relatorio_Titulo_Pagar(TQuery& titulos, QObject* owner)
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
      MarcaPagFor(MarcaFiltroRelatorio(QRBandCabecalho, QStringLiteral("MarcaPagFor"), QStringLiteral("PagFor"), 270,
                                       kLinhaFiltros)),
      TxEmpresa(RotuloRelatorio(QRBandCabecalho, QStringLiteral("TxEmpresa"), QString(), 52, kLinhaEmpresa, 660,
                                taLeftJustify, ReportFont(7))),
      TotalOriginal(total(QRBandTotal, QStringLiteral("TotalOriginal"), 0)),
      TotalAberto(total(QRBandTotal, QStringLiteral("TotalAberto"), 1)),
      TotalAtualizado(total(QRBandTotal, QStringLiteral("TotalAtualizado"), 2)),
      TotalPago(total(QRBandTotal, QStringLiteral("TotalPago"), 3)),
      // Between the system line and the emission time.
      LbUsuario(RotuloRelatorio(QRBand4, QStringLiteral("LbUsuario"), QString(), 210, QRLabel4.Top, 200, taLeftJustify,
                                ReportFont(7))),
      m_titulos(titulos)
{
    setObjectName(QStringLiteral("ppRelatorio"));
    DataSet = &titulos;
    ReportTitle = QStringLiteral("Listagem de Títulos a Pagar");
    QRLabel1.Caption = ReportTitle;
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos");
    LbUsuario.Font = QRLabel4.Font;

    RotuloRelatorio(QRBandCabecalho, QStringLiteral("LbEmpresa"), QStringLiteral("Empresa:"), 0, kLinhaEmpresa, 50);
    const std::vector<TQRDBText*> campos = ColunasRelatorio(QRBandCabecalho, kLinhaColunas, QRBandDetalhe, titulos, kColunas);
    for (std::size_t i = kPrimeiroValor; i < campos.size(); ++i)
        campos[i]->Mask = kMascaraValor;
    LinhaRelatorio(QRBandCabecalho, QStringLiteral("QRShapeColunas"), 57, kLarguraPagina);
    LinhaRelatorio(QRBandTotal, QStringLiteral("QRShapeTotal"), 0, kLarguraPagina);
    RotuloRelatorio(QRBandTotal, QStringLiteral("LbTotal"), QStringLiteral("Total"), kColunas[4].left, 6, 80);
    MarcaFiltros(false, false, false, false);

    BeforePrint = [this](TQuickRep& sender, bool& print) {
        F_Relatorio_DefaultBeforePrint(sender, print);
        ppRelatorioBeforePrint();
    };
}

void TF_Relatorio_Titulo_Pagar::MarcaFiltros(bool abertos, bool liquidados, bool vencidos, bool pagFor)
{
    MarcaAbertos.Enabled = abertos;
    MarcaLiquidados.Enabled = liquidados;
    MarcaVencidos.Enabled = vencidos;
    MarcaPagFor.Enabled = pagFor;
}

void TF_Relatorio_Titulo_Pagar::Empresa(const QString& empresa) { TxEmpresa.Caption = empresa; }

// The user, and the totals of the rows the list holds, read row by row
// without moving the list.
void TF_Relatorio_Titulo_Pagar::ppRelatorioBeforePrint()
{
    LbUsuario.Caption = QStringLiteral("Usuário: ") + PegaUsuario();
    TQRLabel* totais[] = {&TotalOriginal, &TotalAberto, &TotalAtualizado, &TotalPago};
    for (int i = 0; i < 4; ++i)
        totais[i]->Caption =
            FormatNumberMask(SomaCampoRelatorio(m_titulos, QString::fromLatin1(kColunas[kPrimeiroValor + i].campo)),
                             kMascaraValor);
}

}  // namespace zelva

// The listing of the demo's list as DEMO opens it (open titles not yet due).
ZELVA_SCREEN(TF_Relatorio_Titulo_Pagar,
             {.caption = "Visualização - Listagem de Títulos a Pagar",
              .openedBy = "Imprimir da lista de títulos a pagar (B_Print)"},
             [] {
                 zelva::TF_Titulo_Pagar lista;
                 lista.FormShow();
                 zelva::TF_Relatorio_Titulo_Pagar relatorio(lista.Q_TituloPagar);
                 relatorio.MarcaFiltros(lista.CheckBox1->isChecked(), lista.CheckBox2->isChecked(),
                                        lista.CheckBox3->isChecked(), lista.CheckBox4->isChecked());
                 relatorio.Empresa(lista.Combo_Empresa->currentText());
                 return std::make_unique<zelva::TF_Preview>(relatorio.Prepare());
             })
