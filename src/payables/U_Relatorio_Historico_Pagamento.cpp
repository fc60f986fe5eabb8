#include "payables/U_Relatorio_Historico_Pagamento.h"

#include "payables/TituloPagarDemonstracao.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// Rows of the summary, in report units from the band's top.
constexpr int kLinhaLiquidadoNacional = 67;
constexpr int kLinhaLiquidadoEstrangeiro = 83;
constexpr int kLinhaEmAberto = 100;
constexpr int kColunaRotuloResumo = 470;
constexpr int kColunaValorResumo = 590;

TQRLabel& rotulo(TQRBand& band, const QString& nome, const QString& caption, int left, int top, int width,
                 TAlignment alinhamento = taLeftJustify, bool negrito = true)
{
    TQRLabel& l = band.Add<TQRLabel>(nome);
    l.Caption = caption;
    l.AutoSize = false;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = 14;
    l.Alignment = alinhamento;
    l.Font = ReportFont(7, negrito);
    return l;
}

TQRDBText& campo(TQRBand& band, const QString& nome, TQuery& query, const char* field, int left, int top, int width,
                 TAlignment alinhamento = taLeftJustify)
{
    TQRDBText& t = band.Add<TQRDBText>(nome);
    t.DataSet = &query;
    t.DataField = QString::fromLatin1(field);
    t.AutoSize = false;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = 14;
    t.Alignment = alinhamento;
    t.Font = ReportFont(7);
    return t;
}

struct ColunaHistorico {
    const char* caption;
    const char* campo;
    int left;
    int width;
    TAlignment alinhamento;
};

constexpr ColunaHistorico kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 28, taCenter},
    {"Data", "DATA", 30, 55, taLeftJustify},
    {"Tipo", "CODIGO_TIPO_BAIXA", 87, 28, taLeftJustify},
    {"Moeda", "CIFRA", 117, 35, taLeftJustify},
    {"Bruto", "VALOR_BRUTO", 152, 58, taRightJustify},
    {"Acréscimos", "ACRESCIMOS", 214, 62, taRightJustify},
    {"Descontos", "DESCONTOS", 280, 56, taRightJustify},
    {"Líquido", "VALOR_LIQUIDO", 338, 60, taRightJustify},
    {"Banco", "CODIGO_BANCO", 404, 34, taCenter},
    {"Agência", "CODIGO_AGENCIA", 442, 42, taLeftJustify},
    {"Conta", "NUMERO_CONTA", 486, 62, taLeftJustify},
    {"Documento", "DOCUMENTO", 552, 100, taLeftJustify},
    {"Usuário", "USUARIO", 656, 62, taLeftJustify},
};

}  // namespace

TF_Relatorio_Historico_Pagamento::TF_Relatorio_Historico_Pagamento(TQuery& titulo, TQuery& baixa, TQuery& resumo,
                                                                   QObject* owner)
    : TF_Relatorio_Default(owner),
      QRBandTitulo(AddBand(rbColumnHeader, 82, QStringLiteral("QRBandTitulo"))),
      QRBandDetalhe(AddBand(rbDetail, 15, QStringLiteral("QRBandDetalhe"))),
      QRBandResumo(AddBand(rbSummary, 134, QStringLiteral("QRBandResumo"))),
      LbLiquidadoNacional(rotulo(QRBandResumo, QStringLiteral("LbLiquidadoNacional"), QStringLiteral("Liquidado"),
                                 kColunaRotuloResumo, kLinhaLiquidadoNacional, 118)),
      ValorLiquidadoNacional(campo(QRBandResumo, QStringLiteral("ValorLiquidadoNacional"), resumo, "VALOR_LIQUIDADO_N",
                                   kColunaValorResumo, kLinhaLiquidadoNacional, 110, taRightJustify)),
      LbLiquidadoEstrangeiro(rotulo(QRBandResumo, QStringLiteral("LbLiquidadoEstrangeiro"), QStringLiteral("Liquidado"),
                                    kColunaRotuloResumo, kLinhaLiquidadoEstrangeiro, 118)),
      // The first foreign currency's total, as the totals query names it.
      ValorLiquidadoEstrangeiro(campo(QRBandResumo, QStringLiteral("ValorLiquidadoEstrangeiro"), resumo,
                                      "VALOR_LIQUIDADO1_E", kColunaValorResumo, kLinhaLiquidadoEstrangeiro, 110,
                                      taRightJustify)),
      LbLiquidadoEstrangeiro2(rotulo(QRBandResumo, QStringLiteral("LbLiquidadoEstrangeiro2"), QStringLiteral("Liquidado"),
                                     kColunaRotuloResumo, kLinhaEmAberto, 118)),
      ValorLiquidadoEstrangeiro2(campo(QRBandResumo, QStringLiteral("ValorLiquidadoEstrangeiro2"), resumo,
                                       "VALOR_LIQUIDADO2_E", kColunaValorResumo, kLinhaEmAberto, 110, taRightJustify)),
      LbEmAberto(rotulo(QRBandResumo, QStringLiteral("LbEmAberto"), QStringLiteral("Em Aberto"), kColunaRotuloResumo,
                        kLinhaEmAberto, 118)),
      ValorEmAberto(campo(QRBandResumo, QStringLiteral("ValorEmAberto"), baixa, "VALOR_ABERTO", kColunaValorResumo,
                          kLinhaEmAberto, 110, taRightJustify))
{
    setObjectName(QStringLiteral("RB_Relatorio"));
    DataSet = &baixa;
    ReportTitle = QStringLiteral("Histórico Pagamento");
    QRLabel1.Caption = ReportTitle;
    QRLabel4.Caption = QStringLiteral("ZELVA - Sistemas Corporativos (RB)");

    // The title, from the editor's row.
    rotulo(QRBandTitulo, QStringLiteral("LbEmpresa"), QStringLiteral("Empresa:"), 0, 4, 62);
    campo(QRBandTitulo, QStringLiteral("TxEmpresa"), titulo, "RAZAO_SOCIAL_EMPRESA", 64, 4, 650);
    rotulo(QRBandTitulo, QStringLiteral("LbNumero"), QStringLiteral("N° Título:"), 0, 20, 62);
    campo(QRBandTitulo, QStringLiteral("TxNumero"), titulo, "NUMERO_TITULO", 64, 20, 200);
    rotulo(QRBandTitulo, QStringLiteral("LbVencimento"), QStringLiteral("Vencimento:"), 300, 20, 62);
    campo(QRBandTitulo, QStringLiteral("TxVencimento"), titulo, "DATA_VENCIMENTO", 364, 20, 80);
    rotulo(QRBandTitulo, QStringLiteral("LbValor"), QStringLiteral("Valor:"), 500, 20, 40);
    campo(QRBandTitulo, QStringLiteral("TxValor"), titulo, "VALOR", 540, 20, 100, taRightJustify);
    rotulo(QRBandTitulo, QStringLiteral("LbFornecedor"), QStringLiteral("Fornecedor:"), 0, 36, 62);
    campo(QRBandTitulo, QStringLiteral("TxFornecedor"), titulo, "RAZAO_SOCIAL_FORNECEDOR", 64, 36, 650);
    int n = 0;
    for (const ColunaHistorico& c : kColunas) {
        const QString sufixo = QString::number(++n);
        rotulo(QRBandTitulo, QStringLiteral("LbColuna") + sufixo, QString::fromUtf8(c.caption), c.left, 62, c.width,
               c.alinhamento);
        campo(QRBandDetalhe, QStringLiteral("TxColuna") + sufixo, baixa, c.campo, c.left, 0, c.width, c.alinhamento);
    }
    TQRShape& linha = QRBandTitulo.Add<TQRShape>(QStringLiteral("QRShapeColunas"));
    linha.Shape = qrsHorLine;
    linha.Left = 0;
    linha.Top = 77;
    linha.Width = 718;
    linha.Height = 4;

    TQRShape& linhaResumo = QRBandResumo.Add<TQRShape>(QStringLiteral("QRShapeResumo"));
    linhaResumo.Shape = qrsHorLine;
    linhaResumo.Left = 0;
    linhaResumo.Top = 4;
    linhaResumo.Width = 718;
    linhaResumo.Height = 4;
    rotulo(QRBandResumo, QStringLiteral("LbOriginal"), QStringLiteral("Original"), kColunaRotuloResumo, 33, 118);
    campo(QRBandResumo, QStringLiteral("ValorOriginal"), titulo, "VALOR", kColunaValorResumo, 33, 110, taRightJustify);
    rotulo(QRBandResumo, QStringLiteral("LbAtualizado"), QStringLiteral("Atualizado"), kColunaRotuloResumo, 50, 118);
    campo(QRBandResumo, QStringLiteral("ValorAtualizado"), titulo, "VALOR_LIQUIDO", kColunaValorResumo, 50, 110,
          taRightJustify);
    MostraLiquidados(true, QStringLiteral("Liquidado"), true, QStringLiteral("Liquidado"), false, QString());
}

void TF_Relatorio_Historico_Pagamento::MostraLiquidados(bool nacional, const QString& captionNacional, bool estrangeiro,
                                                        const QString& captionEstrangeiro, bool estrangeiro2,
                                                        const QString& captionEstrangeiro2)
{
    const std::pair<TQRLabel*, TQRDBText*> linhas[] = {{&LbLiquidadoNacional, &ValorLiquidadoNacional},
                                                       {&LbLiquidadoEstrangeiro, &ValorLiquidadoEstrangeiro},
                                                       {&LbLiquidadoEstrangeiro2, &ValorLiquidadoEstrangeiro2},
                                                       {&LbEmAberto, &ValorEmAberto}};
    const bool mostra[] = {nacional, estrangeiro, estrangeiro && estrangeiro2, true};
    LbLiquidadoNacional.Caption = captionNacional;
    LbLiquidadoEstrangeiro.Caption = captionEstrangeiro;
    LbLiquidadoEstrangeiro2.Caption = captionEstrangeiro2;
    int top = kLinhaLiquidadoNacional;
    for (int i = 0; i < 4; ++i) {
        auto [rotuloLinha, valorLinha] = linhas[i];
        rotuloLinha->Enabled = mostra[i];
        valorLinha->Enabled = mostra[i];
        if (!mostra[i])
            continue;
        rotuloLinha->Top = top;
        valorLinha->Top = top;
        top += kLinhaLiquidadoEstrangeiro - kLinhaLiquidadoNacional;
    }
}

}  // namespace zelva

// The printout of demo title 2010's history, as its editor prints it.
ZELVA_SCREEN(TF_Relatorio_Historico_Pagamento,
             {.caption = "Visualização - Histórico Pagamento", .openedBy = "Imprimir do histórico de pagamento do título (b_imprimir)"},
             [] {
                 zelva::EditorTituloDemonstracao editor;
                 return std::make_unique<zelva::TF_Preview>(editor.RelatorioHistorico()->Prepare());
             })
