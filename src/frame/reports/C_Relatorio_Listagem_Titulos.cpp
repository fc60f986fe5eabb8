/*
 * Builds a printed listing of a query's rows from a description of its columns, filter marks and
 * totals. The constructor lays out the header, detail and summary bands and hooks the event that
 * comes before printing. The company and the filter marks are set through their own methods after
 * construction. The user's name and the totals are filled in by the hook, so the sums come from
 * the query as it stands when printing starts.
 */
#include "frame/reports/C_Relatorio_Listagem_Titulos.h"

#include "frame/DatabaseRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// Rows of the column header band, in report units from its top.
constexpr int kLinhaFiltros = 4;
constexpr int kLinhaEmpresa = 22;
constexpr int kLinhaColunas = 42;
constexpr int kLinhaTracoColunas = 57;
// The marks stand one beside the other, this far apart.
constexpr int kPassoMarcas = 90;
// The "Total" caption stands over the fifth column (the favoured party).
constexpr std::size_t kColunaRotuloTotal = 4;

}  // namespace

// Members are initialised in the order the class declares them, so the bands must be declared
// before the labels placed on them. DataSet keeps the query's address, so the query must outlive
// the report's use of it. `listagem` needs at least five columns, for the "Total" caption, and a
// column for each total, counted from `primeiroValor`.
C_Relatorio_Listagem_Titulos::C_Relatorio_Listagem_Titulos(TQuery& titulos, const ListagemTitulos& listagem,
                                                           QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBandCabecalho(AddBand(rbColumnHeader, 62, QStringLiteral("QRBandCabecalho"))),
      QRBandDetalhe(AddBand(rbDetail, 15, QStringLiteral("QRBandDetalhe"))),
      QRBandTotal(AddBand(rbSummary, 24, QStringLiteral("QRBandTotal"))),
      TxEmpresa(RotuloRelatorio(QRBandCabecalho, QStringLiteral("TxEmpresa"), QString(), 52, kLinhaEmpresa, 660,
                                taLeftJustify, ReportFont(7))),
      // Between the system line and the emission time.
      LbUsuario(RotuloRelatorio(QRBand4, QStringLiteral("LbUsuario"), QString(), 210, QRLabel4.Top, 200, taLeftJustify,
                                ReportFont(7))),
      m_titulos(titulos),
      m_mascaraValor(listagem.mascaraValor)
{
    setObjectName(QStringLiteral("ppRelatorio"));
    DataSet = &titulos;
    ReportTitle = listagem.titulo;
    QRLabel1.Caption = ReportTitle;
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos");

    int left = 0;
    // The marks stand at 0, 90, 180 and so on, and their order here is the order
    // MarcaFiltrosListagem expects its flags in.
    for (const char* caption : listagem.marcas) {
        const QString rotulo = QString::fromUtf8(caption);
        m_marcas.push_back(
            &MarcaFiltroRelatorio(QRBandCabecalho, QStringLiteral("Marca") + rotulo, rotulo, left, kLinhaFiltros));
        left += kPassoMarcas;
    }
    RotuloRelatorio(QRBandCabecalho, QStringLiteral("LbEmpresa"), QStringLiteral("Empresa:"), 0, kLinhaEmpresa, 50);
    const std::vector<TQRDBText*> campos =
        ColunasRelatorio(QRBandCabecalho, kLinhaColunas, QRBandDetalhe, titulos, listagem.colunas);
    // The mask goes to the field at `primeiroValor` and those after it; the earlier ones stay as
    // ColunasRelatorio made them.
    for (std::size_t i = listagem.primeiroValor; i < campos.size(); ++i)
        campos[i]->Mask = m_mascaraValor;
    LinhaRelatorio(QRBandCabecalho, QStringLiteral("QRShapeColunas"), kLinhaTracoColunas, listagem.larguraLinha);
    LinhaRelatorio(QRBandTotal, QStringLiteral("QRShapeTotal"), 0, listagem.larguraLinha);
    RotuloRelatorio(QRBandTotal, QStringLiteral("LbTotal"), QStringLiteral("Total"),
                    listagem.colunas[kColunaRotuloTotal].left, 6, 80);
    for (std::size_t i = 0; i < listagem.totais.size(); ++i) {
        // Totals pair with columns by position: with `primeiroValor` at 5, the first total stands
        // under column index 5 and the second under 6, at the column's own left and width.
        const ColunaRelatorio& c = listagem.colunas[listagem.primeiroValor + i];
        m_totais.push_back(&RotuloRelatorio(QRBandTotal, QString::fromLatin1(listagem.totais[i]), QString(), c.left, 6,
                                            c.width, taRightJustify));
        m_camposTotais.push_back(c.campo);
    }
    // The marks start disabled and stay so until MarcaFiltrosListagem sets them.
    for (TQRLabel* marca : m_marcas)
        marca->Enabled = false;

    // The default report's own preparation runs first, then this listing's captions are filled.
    BeforePrint = [this](TQuickRep& sender, bool& print) {
        F_Relatorio_DefaultBeforePrint(sender, print);
        ppRelatorioBeforePrint();
    };
}

void C_Relatorio_Listagem_Titulos::Empresa(const QString& empresa) { TxEmpresa.Caption = empresa; }

// Flags match marks by position. More flags than marks raise std::out_of_range through at(); fewer
// leave the remaining marks as they were.
void C_Relatorio_Listagem_Titulos::MarcaFiltrosListagem(std::initializer_list<bool> marcados)
{
    std::size_t i = 0;
    for (bool marcado : marcados)
        m_marcas.at(i++)->Enabled = marcado;
}

// The constructor fills m_totais and m_camposTotais together, so one index gives a caption and the
// field summed into it. The sum takes the same mask as the value columns, so both read alike.
void C_Relatorio_Listagem_Titulos::ppRelatorioBeforePrint()
{
    LbUsuario.Caption = QStringLiteral("Usuário: ") + PegaUsuario().trimmed();
    for (std::size_t i = 0; i < m_totais.size(); ++i)
        m_totais[i]->Caption =
            FormatNumberMask(SomaCampoRelatorio(m_titulos, QString::fromLatin1(m_camposTotais[i])), m_mascaraValor);
}

}  // namespace zelva
