/*
 * Runs the quotation, payment and consumption-history dialogs on the demo data and compares what
 * they list or print. The fixture adds readers that turn query rows into text and a search helper
 * that fills the boxes of the history dialog before pressing its button. The report tests take the
 * pages from the scripted preview and read them label by label; the longer one also draws them
 * through a PDF. Tests that start from an order call abre and then vaiPara, since the dialogs work
 * from the screen's current order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "purchasing/orders/SessaoAprovacaoCompra.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Pagamento.h"
#include "purchasing/orders/U_Cotacao_Novo.h"
#include "purchasing/orders/U_Historico_Consumo_Compras.h"
#include "support/VisualizacaoRelatorio.h"

namespace zelva::test {
namespace {

class DialogosAprovacaoCompra : public SessaoAprovacaoCompra {
protected:
    // The column of each row of a query, read without moving it.
    static QStringList coluna(TQuery& q, const char* campo)
    {
        QStringList out;
        // The field is looked up once by name, and its index then serves each row. RowDisplayText
        // gives the formatted text, so expectations are written as "9,50" or "50,00 %".
        const int i = q.FieldByName(QString::fromLatin1(campo)).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            out << q.RowDisplayText(linha, i);
        return out;
    }
    // The history dialog on a period, the other boxes as given.
    void pesquisa(TF_Historico_Consumo_Compras& h, TDateTime de, TDateTime ate, const QStringList& caixas = {})
    {
        h.DateEdit1->SetValue(de);
        h.DateEdit2->SetValue(ate);
        QLineEdit* edits[] = {h.Edit1,
                              h.Edit2,
                              h.Edit_Ano_Sol_Inicial,
                              h.Edit_Numero_Sol_Inicial,
                              h.Edit_Ano_Sol_Final,
                              h.Edit_Numero_Sol_Final};
        // QStringList::value gives an empty string past the end of the list, so a short or missing
        // caixas clears the remaining boxes. No text is carried over from an earlier search on the
        // same dialog.
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(caixas.value(i));
        h.SpeedButton2Click();
    }
    // Gives the requests as "ano/numero" separated by spaces, in the query's own order, so a
    // comparison checks the sorting as well as the contents.
    static QString solicitacoes(TQuery& q)
    {
        QStringList out;
        const int ano = q.FieldByName(QStringLiteral("ANO_SOLICITACAO")).Index();
        const int numero = q.FieldByName(QStringLiteral("NUMERO_SOLICITACAO")).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            out << q.RowText(linha, ano) + u'/' + q.RowText(linha, numero);
        return out.join(u' ');
    }
};

// The proposals of the current item's material in the order's process,
// classic and quoted, the winner first and the one without a price left
// out, each with its payment terms.
TEST_F(DialogosAprovacaoCompra, QuotationOfTheCurrentItem)
{
    abre();
    vaiPara(81);
    // The dialog takes its order and item from the screen, so the screen must already stand on the
    // order. FormShow is called directly because the dialog is never shown here.
    TF_Cotacao_Novo cotacao(*tela);
    cotacao.FormShow();
    TQuery& q = cotacao.Q_Proposta;
    // The list is ordered by unit price, not by supplier code: 0003 leads with 9,50 and 7301
    // closes with 10,40. A proposal with several terms still fills one row, its terms joined by "
    // / ".
    EXPECT_EQ(coluna(q, "CODIGO_NOME_FORNECEDOR"),
              (QStringList{"0003 - Embalagens Araucária S.A.", "0001 - Frigorífico Boi Gordo Ltda",
                           "0008 - Exportadora del Sur S.A.", "7301 - Frigorífico Serra Azul Ltda"}));
    EXPECT_EQ(coluna(q, "VALOR_UNITARIO"), (QStringList{"9,50", "9,85", "10,10", "10,40"}));
    EXPECT_EQ(coluna(q, "FORMA_PAGAMENTO"),
              (QStringList{"15/01/2027 (50%) / Boleto bancário (50%)", "Depósito em conta (100%)",
                           "28 dias (50%) / 56 dias (50%)", "À vista"}));
    EXPECT_EQ(cotacao.DBText1->text(), QStringLiteral("9001 - Caixa de papelão 40x30"));
}

// A payment on a date shows the date, one without the form's description.
TEST_F(DialogosAprovacaoCompra, PaymentTerms)
{
    TF_Aprovar_Compra_Detalhes_Pagamento pagamento;
    // The query is opened with its own parameters, so this test needs neither the approval screen
    // nor a current order.
    pagamento.Q_Pagamento.ParamByName(QStringLiteral("ano_ordem")).SetAsInteger(2026);
    pagamento.Q_Pagamento.ParamByName(QStringLiteral("numero_ordem")).SetAsInteger(81);
    pagamento.Q_Pagamento.Open();
    EXPECT_EQ(coluna(pagamento.Q_Pagamento, "DESCRICAO"), (QStringList{"15/01/2027", "Boleto bancário"}));
    EXPECT_EQ(coluna(pagamento.Q_Pagamento, "PERCENTUAL_PAGAMENTO"), (QStringList{"50,00 %", "50,00 %"}));
}

// A request range is year and number, so 2024/1 lies after 2023/10 and not
// between 2023/5 and 2023/10; empty boxes search every material and every
// permitted company.
TEST_F(DialogosAprovacaoCompra, RequestSearch)
{
    QString script;
    // The five requests are the only ones the widest search below finds in 2023 and 2024. One
    // belongs to company 2 and three share material 9001, so each filter has something to leave
    // out.
    const struct {
        int ano, numero, material, empresa;
        const char* data;
    } novas[] = {{2023, 5, 9001, 1, "10/05/2023"},
                 {2023, 7, 9002, 2, "10/07/2023"},
                 {2023, 10, 9001, 1, "10/10/2023"},
                 {2023, 11, 9001, 1, "10/11/2023"},
                 {2024, 1, 9003, 1, "10/01/2024"}};
    // QString::arg fills the lowest placeholder still left, so the arguments follow the numbers
    // and not their place in the text. The company is %4 and stands before the material, %3,
    // because the column list names it first.
    for (const auto& n : novas)
        script += QStringLiteral(
                      "INSERT INTO ZELVA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA,"
                      " CODIGO_MATERIAL, DATA, QUANTIDADE, CODIGO_FUNCIONARIO) VALUES (%1, %2, %4, %3,"
                      " TO_DATE('%5', 'DD/MM/YYYY'), 10, 6301);\n")
                      .arg(n.ano)
                      .arg(n.numero)
                      .arg(n.material)
                      .arg(n.empresa)
                      .arg(QLatin1String(n.data));
    // The rows go in through the test database's own connection, not through the session the
    // dialogs use, so they must be committed before the dialog can read them.
    run(script + QStringLiteral("COMMIT;\n"));
    TF_Historico_Consumo_Compras h;
    const TDateTime de = EncodeDate(2023, 1, 1), ate = EncodeDate(2024, 12, 31);
    // Results come by company first, which is why 2023/7 of company 2 closes the lists it appears
    // in, even after 2024/1. In the third case the open range from 2023/6 would admit 2023/7 and
    // 2024/1 too, but their materials are 9002 and 9003.
    const struct {
        QStringList caixas;
        const char* achadas;
    } casos[] = {
        {{"", "", "2023", "5", "2023", "10"}, "2023/5 2023/10 2023/7"},
        {{"", "", "2023", "10", "2024", "1"}, "2023/10 2023/11 2024/1"},
        {{"9001", "", "2023", "6", "", ""}, "2023/10 2023/11"},
        {{"", "1", "", "", "", ""}, "2023/5 2023/10 2023/11 2024/1"},
        {{}, "2023/5 2023/10 2023/11 2024/1 2023/7"},
    };
    for (const auto& c : casos) {
        pesquisa(h, de, ate, c.caixas);
        EXPECT_EQ(solicitacoes(h.Q_Solicitacao), QString::fromLatin1(c.achadas)) << c.caixas.join(u',').toStdString();
    }
    EXPECT_TRUE(h.Button1->isEnabled());

    // Text that is not a number must stop the search with a conversion error, not be read as 9 or
    // as an empty box.
    h.Edit1->setText(QStringLiteral("9x"));
    EXPECT_THROW(h.SpeedButton2Click(), EConvertError);
    h.Edit1->clear();
    h.DateEdit2->SetValue(std::nullopt);
    // The message is scripted before the click, because the responder has to answer it while the
    // click is still running.
    responder.expectMessage(QStringLiteral("Data Inicial ou Data Final não pode ser nula !"));
    EXPECT_THROW(h.SpeedButton2Click(), EAbort);
    // DateEdit1 still holds 01/01/2023 from the last search, so an end date one day earlier is
    // enough to be refused.
    h.DateEdit2->SetValue(EncodeDate(2022, 12, 31));
    responder.expectMessage(QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
    EXPECT_THROW(h.SpeedButton2Click(), EAbort);
}

// The request 2026/15 of material 9001 on paper: four months of issues
// averaged over six, the stock, the three most recent purchases and the
// four most recent open requests and orders. The chosen requests reach the
// report as a bound list, emptied afterwards.
TEST_F(DialogosAprovacaoCompra, ConsumptionHistoryReport)
{
    // Five open requests and orders: the oldest, an open request read
    // first, is left out of the four most recent.
    run(
        QStringLiteral("INSERT INTO ZELVA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA,"
                       " CODIGO_MATERIAL, DATA, QUANTIDADE, CODIGO_FUNCIONARIO)"
                       " VALUES (2026, 2, 1, 9001, TO_DATE('05/01/2026', 'DD/MM/YYYY'), 75, 6302);\n"
                       "INSERT INTO ZELVA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA,"
                       " CODIGO_MATERIAL, DATA, QUANTIDADE, CODIGO_FUNCIONARIO)"
                       " VALUES (2026, 21, 1, 9001, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 60, 6302);\nCOMMIT;\n"));
    TF_Historico_Consumo_Compras h;
    // Finding requests is not choosing them: until Button1Click has run, printing ends in this
    // message and EAbort.
    responder.expectMessage(QStringLiteral("É necessário selecionar as solicitações !"));
    EXPECT_THROW(h.Imprime_Relatorio(h.B_Visualiza), EAbort);

    pesquisa(h, EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 30), {"9001", "1", "2026", "15", "2026", "15"});
    // An assertion and not an expectation, since the report checks below mean nothing if another
    // request was found.
    ASSERT_EQ(solicitacoes(h.Q_Solicitacao), QStringLiteral("2026/15"));
    h.Button1Click();
    const PreparedReport paginas = PaginasVisualizadas(responder, [&h] { h.Imprime_Relatorio(h.B_Visualiza); });
    ASSERT_EQ(paginas.PageCount(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 41")), QStringLiteral("0"));
    const ReportPage& p = paginas.pages.at(0);
    EXPECT_EQ(p.TextOf(QStringLiteral("QRLabel1")), QStringLiteral("Solicitação de Compras"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxSolicitacao")), QStringLiteral("2026/15"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxSolicitante")), QStringLiteral("Carlos Alberto da Silva"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxEmpresa")), QStringLiteral("(01) Comercial Ipê Amarelo Ltda"));
    // Each month is written as "NOV/2026: 1.230,25 - ", with one colon, so counting colons counts
    // months.
    EXPECT_EQ(p.TextOf(QStringLiteral("TxConsumo")).count(u':'), 4) << "each month once";
    EXPECT_TRUE(p.TextOf(QStringLiteral("TxConsumo")).startsWith(QStringLiteral("NOV/2026: 1.230,25 - ")))
        << p.TextOf(QStringLiteral("TxConsumo")).toStdString();
    EXPECT_EQ(p.TextOf(QStringLiteral("TxMedia")), QStringLiteral("668,46")) << "4.010,75 over six months";
    EXPECT_EQ(p.TextOf(QStringLiteral("TxEstoqueMinimo")), QStringLiteral("500,00"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxQtdEstoque")), QStringLiteral("1.689,25"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxLeadTime")), QStringLiteral("15"));
    // Reads one column of a numbered block of labels: the first arg puts the row into %1, the
    // second the column into %2. For "TxCompra%1_%2" with three rows and column 6 it reads
    // TxCompra1_6, TxCompra2_6 and TxCompra3_6.
    const auto textos = [&p](const char* modelo, int linhas, int c) {
        QStringList out;
        for (int l = 1; l <= linhas; ++l)
            out << p.TextOf(QString::fromLatin1(modelo).arg(l).arg(c));
        return out;
    };
    EXPECT_EQ(textos("TxCompra%1_%2", 3, 1), (QStringList{"02/12/2026", "15/10/2026", "12/09/2026"}));
    EXPECT_EQ(textos("TxCompra%1_%2", 3, 6), (QStringList{"", "9,20", "8,95"}));
    EXPECT_EQ(textos("TxContato%1_%2", 3, 3), (QStringList{"2026/77", "2026/71", "2026/70"}));
    // The inserted request of 15/12/2026 comes first, and that of 05/01/2026 must be missing.
    // Requests and orders share one list by date, so row 1 below is a request and row 3 an order.
    EXPECT_EQ(textos("TxPedido%1_%2", 4, 1), (QStringList{"15/12/2026", "10/12/2026", "05/12/2026", "01/12/2026"}));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxPedido1_3")), QStringLiteral("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2026/21"));
    EXPECT_EQ(p.TextOf(QStringLiteral("TxPedido3_3")), QStringLiteral("ORDEM_COMPRA NÃO ENTREGUE, Nº:2026/85"));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
    WriteReportPdf(paginas, pdf);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The skip leaves the test here, after the text checks have run; only the drawing of the page
    // depends on the tool.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QProcess processo;
    processo.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                              pasta.filePath(QStringLiteral("historico"))});
    ASSERT_TRUE(processo.waitForFinished(60000));
    ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    // pdftoppm adds the page number and extension to the given prefix, so the image is found by
    // pattern. One page must give one file.
    const QStringList imagens = QDir(pasta.path()).entryList({QStringLiteral("historico-*.png")});
    ASSERT_EQ(imagens.size(), 1);
    const QImage imagem(pasta.filePath(imagens[0]));
    // Counts pixels darker than mid-grey. A blank white page would give 0, so the threshold
    // catches a PDF that has a page but no visible text.
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(escuros, 500) << "the page has its texts";
}

// "Últimas Compras" fills the dialog from the order and its item and
// previews the report of the item's request without showing the dialog.
TEST_F(DialogosAprovacaoCompra, LastPurchasesFromTheApproval)
{
    abre();
    vaiPara(81);
    // The click runs inside the helper, which answers the preview and hands back its pages.
    const PreparedReport paginas = PaginasVisualizadas(responder, [this] { tela->SpeedButton1Click(); });
    ASSERT_EQ(paginas.PageCount(), 1);
    EXPECT_EQ(paginas.pages.at(0).TextOf(QStringLiteral("TxSolicitacao")), QStringLiteral("2026/15"));
}

}  // namespace
}  // namespace zelva::test
