#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>

#include "payables/ReciboPagamentoRegras.h"
#include "payables/SessaoPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Errors.h"
#include "platform/report/ReportPages.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/Grid.h"

namespace zelva {
namespace {

// The receipts of the demo titles as DEMO prints them from the title list on
// 17/12/2026 (the demo settled them on 16/12/2026).
class ReciboPagamento : public test::SessaoPagar {
protected:
    void SetUp() override
    {
        SessaoPagar::SetUp();
        lista = std::make_unique<TF_Titulo_Pagar>();
        lista->FormShow();
        // Open and settled titles alike.
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(true);
        lista->CheckBox3->setChecked(false);
        lista->B_PesquisaClick();
    }
    void TearDown() override
    {
        lista.reset();
        SessaoPagar::TearDown();
    }

    void dono(const QString& script) { tdb.connection().runScript(script + QStringLiteral("\nCOMMIT;\n")); }
    void leiaute(const char* nome)
    {
        dono(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_RECIBO_PAGAR = '%1';").arg(QString::fromLatin1(nome)));
    }

    // Marks the titles and stands on the first.
    void marca(std::initializer_list<int> chaves)
    {
        std::vector<int> linhas;
        for (int chave : chaves) {
            ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {chave})) << chave;
            linhas.push_back(lista->Q_TituloPagar.RecNo());
        }
        ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {*chaves.begin()}));
        QItemSelectionModel* selecao = lista->cxGrid1DBTableView1->selectionModel();
        selecao->clearSelection();
        for (int linha : linhas)
            selecao->select(lista->cxGrid1DBTableView1->model()->index(linha - 1, 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The receipt the viewer shows, written where a person can look at it
    // when ZELVA_REPORT_OUT names a folder.
    PreparedReport imprime(const QString& arquivo = QString())
    {
        PreparedReport paginas;
        responder.expectForm(QStringLiteral("F_Preview"), [&paginas](QDialog& form) {
            paginas = dynamic_cast<TF_Preview&>(form).Pages();
            return mrOk;
        });
        lista->B_ReciboClick();
        const QByteArray pasta = qgetenv("ZELVA_REPORT_OUT");
        if (!arquivo.isEmpty() && !pasta.isEmpty())
            WriteReportPdf(paginas, QDir(QString::fromLocal8Bit(pasta)).filePath(arquivo));
        return paginas;
    }

    // The date dialog of layouts C and D, answered with dia (the date it
    // proposes when none); what it proposed goes to proposta.
    void perguntaData(std::optional<TDateTime> dia = std::nullopt, std::optional<TDateTime>* proposta = nullptr,
                      TModalResult resposta = mrOk)
    {
        responder.expectForm(QStringLiteral("F_Titulo_Pagar_DataPagamento"), [=](QDialog& form) {
            auto& dialogo = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(form);
            if (proposta)
                *proposta = dialogo.DataPagamento();
            if (dia)
                dialogo.SetDataPagamento(dia);
            if (resposta == mrOk) {
                dialogo.B_OKClick();
                return dialogo.ModalResult();
            }
            return resposta;
        });
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;
};


// The texts of the copies a page prints of an element, in order.
QStringList textos(const ReportPage& pagina, const QString& elemento)
{
    QStringList out;
    for (const ReportItem* item : pagina.FindAll(elemento))
        out.append(item->text);
    return out;
}

QString palavras(double valor) { return QLatin1Char('(') + TExtenso().Texto(valor) + QLatin1Char(')'); }

TEST(ReciboPagamentoRegras, LayoutsAndTheirQuestion)
{
    EXPECT_EQ(LeiauteDoRecibo(QStringLiteral("LAYOUT_B")), LeiauteRecibo::B);
    EXPECT_EQ(LeiauteDoRecibo(QStringLiteral("LAYOUT_F")), LeiauteRecibo::F);
    EXPECT_EQ(LeiauteDoRecibo(QStringLiteral("LAYOUT_E")), LeiauteRecibo::E);
    EXPECT_EQ(LeiauteDoRecibo(QStringLiteral("LAYOUT_C")), LeiauteRecibo::C);
    EXPECT_EQ(LeiauteDoRecibo(QStringLiteral("LAYOUT_D")), LeiauteRecibo::D);
    for (const char* outro : {"", "LAYOUT_A", "layout_b", "LAYOUT_G"})
        EXPECT_EQ(LeiauteDoRecibo(QString::fromLatin1(outro)), LeiauteRecibo::A) << outro;
    EXPECT_TRUE(PerguntaDataPagamento(LeiauteRecibo::C));
    EXPECT_TRUE(PerguntaDataPagamento(LeiauteRecibo::D));
    for (LeiauteRecibo l : {LeiauteRecibo::A, LeiauteRecibo::B, LeiauteRecibo::E, LeiauteRecibo::F})
        EXPECT_FALSE(PerguntaDataPagamento(l));
}

TEST(ReciboPagamentoRegras, ADateOutsideItsRangeIsNone)
{
    const TDateTime hoje = EncodeDate(2026, 12, 17) + 0.4;
    EXPECT_EQ(DataDoRecibo(std::nullopt, hoje), std::nullopt);
    EXPECT_EQ(DataDoRecibo(EncodeDate(1969, 12, 31), hoje), std::nullopt);
    EXPECT_EQ(DataDoRecibo(EncodeDate(1970, 1, 1), hoje), EncodeDate(1970, 1, 1));
    EXPECT_EQ(DataDoRecibo(EncodeDate(2026, 12, 16) + 0.7, hoje), EncodeDate(2026, 12, 16));
    EXPECT_EQ(DataDoRecibo(EncodeDate(2026, 12, 17) + 3650, hoje), EncodeDate(2026, 12, 17) + 3650);
    EXPECT_EQ(DataDoRecibo(EncodeDate(2026, 12, 17) + 3651, hoje), std::nullopt);
}

TEST(ReciboPagamentoRegras, Texts)
{
    EXPECT_EQ(TextoReferencia(0, true), QString());
    EXPECT_EQ(TextoReferencia(1, true), QStringLiteral("referente ao pagamento total do(s):"));
    EXPECT_EQ(TextoReferencia(1, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_EQ(TextoReferencia(2, true), QStringLiteral("referente ao pagamento final do(s):"));
    EXPECT_EQ(TextoReferencia(3, false), QStringLiteral("referente ao pagamento parcial do(s):"));
    EXPECT_EQ(TextoFechamento(true), QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                                    "irrevogável quitação, nada mais tendo a receber. "));
    EXPECT_EQ(TextoFechamento(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(TextoDeclaracao(false, QStringLiteral("Comercial Ipê Amarelo Ltda "), Currency::fromDouble(24018.95)),
              QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma Comercial Ipê Amarelo Ltda a "
                             "importância líquida de R$ 24.018,95"));
    EXPECT_TRUE(TextoDeclaracao(true, QStringLiteral("X"), Currency()).contains(QStringLiteral("recebido da empresa X a")));
    EXPECT_EQ(ValorRecibo(Currency::fromDouble(1234567.5)), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(ValorRecibo(Currency::fromDouble(-15)), QStringLiteral("-15,00"));
    EXPECT_EQ(MensagemSemPagamento(QStringLiteral("RPA-0899")), QStringLiteral("Não existe pagamento para o título RPA-0899!"));
}

// Every layout prints the marked titles of a payee on one receipt, with
// the amount in figures and in words.
TEST_F(ReciboPagamento, EachLayoutPrintsTheMarkedTitles)
{
    const struct {
        const char* leiaute;
        const char* valor;     // the box of the first receipt
        const char* primeira;  // the receipt's first band
    } casos[] = {
        {"LAYOUT_B", "ppLabelValor1", "ppDetailBand3"}, {"LAYOUT_C", "ppLabelValor1", "ppDetailBand1"},
        {"LAYOUT_D", "ppLabelValor1", "ppGroupHeaderBand2"}, {"LAYOUT_E", "ppLabelValor1", "ppDetailBand5"},
        {"LAYOUT_F", "ppLabelValor1", "ppDetailBand6"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.leiaute);
        leiaute(caso.leiaute);
        marca({2101, 2102});
        if (PerguntaDataPagamento(LeiauteDoRecibo(QString::fromLatin1(caso.leiaute)))) {
            std::optional<TDateTime> proposta;
            perguntaData(std::nullopt, &proposta);
            const PreparedReport recibo = imprime(QString::fromLatin1(caso.leiaute) + QStringLiteral(".pdf"));
            EXPECT_EQ(proposta, EncodeDate(2026, 12, 16));
            ASSERT_EQ(recibo.PageCount(), 1);
            EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelLocalData1")),
                      QStringLiteral("São Paulo, 16 de dezembro de 2026"));
            continue;
        }
        const PreparedReport recibo = imprime(QString::fromLatin1(caso.leiaute) + QStringLiteral(".pdf"));
        ASSERT_EQ(recibo.PageCount(), 1);
        const ReportPage& pagina = recibo.pages[0];
        EXPECT_EQ(pagina.Bands().first(), QString::fromLatin1(caso.primeira));
        EXPECT_EQ(pagina.TextOf(QString::fromLatin1(caso.valor)), QStringLiteral("25.033,95"));
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelExtenso1")),
                  QStringLiteral("(vinte e cinco mil e trinta e três reais e noventa e cinco centavos)"));
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppDBTitulos1")), QStringLiteral("000125/2, 000125/1"));
        EXPECT_TRUE(pagina.TextOf(QStringLiteral("ppLabelLocalData1")).endsWith(QStringLiteral(", 17 de dezembro de 2026")));
        EXPECT_EQ(pagina.TextOf(QStringLiteral("ppDBFavorecido10")), QStringLiteral("Embalagens Araucária S.A."));
    }

    // Layout A: a receipt per title, its value in figures and words.
    leiaute("LAYOUT_A");
    marca({2101, 2102});
    const PreparedReport recibo = imprime(QStringLiteral("LAYOUT_A.pdf"));
    ASSERT_EQ(recibo.PageCount(), 1);
    EXPECT_EQ(textos(recibo.pages[0], QStringLiteral("ppDBVALOR")), (QStringList{"24.018,95", "1.000,00"}));
    EXPECT_EQ(textos(recibo.pages[0], QStringLiteral("ppDBVALOR_LIQUIDO")), (QStringList{"24.018,95", "1.015,00"}));
    EXPECT_EQ(textos(recibo.pages[0], QStringLiteral("ppLabelExtenso")), (QStringList{palavras(24018.95), palavras(1000)}));
    EXPECT_EQ(textos(recibo.pages[0], QStringLiteral("ppDBDataVencimentoDesc")),
              (QStringList{"SÃO PAULO, 16 de dezembro de 2026", "SÃO PAULO, 10 de dezembro de 2026"}));
}

// The fault mended: the figures show the sum paid and the words spelled
// the titles' value; a title paid with interest now reads the same twice.
TEST_F(ReciboPagamento, FiguresAndWordsSpellTheSameAmount)
{
    for (const char* l : {"LAYOUT_B", "LAYOUT_E", "LAYOUT_F"}) {
        SCOPED_TRACE(l);
        leiaute(l);
        marca({2102});
        const PreparedReport recibo = imprime();
        ASSERT_EQ(recibo.PageCount(), 1);
        const ReportPage& pagina = recibo.pages[0];
        for (const char* via : {"1", "2"}) {
            EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelValor") + QLatin1String(via)), QStringLiteral("1.015,00"));
            EXPECT_TRUE(pagina.TextOf(QStringLiteral("ppLabelDeclaracao") + QLatin1String(via))
                            .endsWith(QStringLiteral("a importância líquida de R$ 1.015,00")));
            EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelExtenso") + QLatin1String(via)), QStringLiteral("(mil e quinze reais)"));
        }
    }
}

// The payee's receipts follow the payee: a customer's title names the
// customer, without bank data; each payee gets a page.
TEST_F(ReciboPagamento, EachPayeeGetsItsReceipt)
{
    leiaute("LAYOUT_F");
    marca({2105, 2101, 2103, 2104});
    const PreparedReport recibo = imprime();
    ASSERT_EQ(recibo.PageCount(), 3);
    // By the payee's name: Embalagens, José, Mercado.
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("24.018,95"));
    EXPECT_EQ(recibo.pages[1].TextOf(QStringLiteral("ppDBFavorecido10")), QStringLiteral("José Antônio da Silva"));
    EXPECT_EQ(recibo.pages[1].TextOf(QStringLiteral("ppDBCGC1")), QStringLiteral("123.456.789-09"));
    // Cheques, the meeting of accounts and the abatement settle 800 + 450.
    EXPECT_EQ(recibo.pages[1].TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("1.250,00"));
    EXPECT_EQ(recibo.pages[1].TextOf(QStringLiteral("ppLabelExtenso1")), QStringLiteral("(mil duzentos e cinquenta reais)"));
    const ReportPage& cliente = recibo.pages[2];
    EXPECT_EQ(cliente.TextOf(QStringLiteral("ppDBFavorecido10")), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_EQ(cliente.TextOf(QStringLiteral("ppDBFavorecido11")), QStringLiteral("Avenida Brasil, 2200"));
    EXPECT_EQ(cliente.TextOf(QStringLiteral("ppDBCGC1")), QStringLiteral("07.526.557/0001-00"));
    // The reversed transfer and its reversal cancel out.
    EXPECT_EQ(cliente.TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("2.300,00"));
    const QStringList formas = cliente.Texts(QStringLiteral("ppDetailBand6_Formas1"));
    EXPECT_TRUE(formas.contains(QStringLiteral("Valor : -2.300,00"))) << formas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(formas.contains(QStringLiteral("Documento: (TED) TED-5131")));

    // Layout A: the customer's receipt has no bank.
    leiaute("LAYOUT_A");
    marca({2105});
    const PreparedReport a = imprime();
    ASSERT_EQ(a.PageCount(), 1);
    EXPECT_EQ(a.pages[0].TextOf(QStringLiteral("ppDBNome")), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_EQ(a.pages[0].TextOf(QStringLiteral("ppDBCODIGO_BANCO")), QString());
    EXPECT_EQ(a.pages[0].TextOf(QStringLiteral("ppDBCONTA_CORRENTE_FORNECEDOR")), QString());
    marca({2101});
    EXPECT_EQ(imprime().pages[0].TextOf(QStringLiteral("ppDBCODIGO_AGENCIA")), QStringLiteral("1234-5"));
}

// Layout F's closing: the full release for settled titles, the short text
// for a title still open that was paid in part.
TEST_F(ReciboPagamento, LayoutFClosesBySettlement)
{
    leiaute("LAYOUT_F");
    dono(QStringLiteral("INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR,\n"
                        "       CODIGO_TIPO_BAIXA) VALUES (91, 2003, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 100, 3);"));
    marca({2003});
    PreparedReport recibo = imprime();
    ASSERT_EQ(recibo.PageCount(), 1);
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelFechamento1")), TextoFechamento(false));
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelFechamento2")), TextoFechamento(false));
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("100,00"));
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelExtenso1")), QStringLiteral("(cem reais)"));
    marca({2101});
    recibo = imprime();
    EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelFechamento2")), TextoFechamento(true));
}

// Layout C lists the day's settlements: two bank settlements of a title,
// and an invoice settlement, each with its value.
TEST_F(ReciboPagamento, LayoutCNamesTheValueOfEachOfSeveralSettlements)
{
    leiaute("LAYOUT_C");
    marca({2103, 2104});
    perguntaData();
    const PreparedReport recibo = imprime();
    ASSERT_EQ(recibo.PageCount(), 1);
    const ReportPage& pagina = recibo.pages[0];
    EXPECT_EQ(pagina.Texts(QStringLiteral("ppDetailBand1_Formas1")),
              (QStringList{"Através das formas de pagamento:",
                           "PAGAMENTO EM CHEQUE Nº 000201 do Banco 1 - Banco do Brasil S.A. no valor de R$500,00",
                           "PAGAMENTO EM CHEQUE Nº 000202 do Banco 1 - Banco do Brasil S.A. no valor de R$300,00",
                           "ENCONTRO DE CONTAS no valor de R$400,00"}));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelReferencia1")), QStringLiteral("referente ao pagamento final do(s):"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelValor2")), QStringLiteral("1.200,00"));
    EXPECT_EQ(pagina.TextOf(QStringLiteral("ppLabelExtenso2")), QStringLiteral("(mil e duzentos reais)"));
    EXPECT_EQ(pagina.Texts(QStringLiteral("ppDetailBand1_Observacoes1")),
              (QStringList{"Observações:", "Título No. RPA-0916: ", "Compensado com o crédito do fornecedor"}));
}

// Layouts C and D ask the date only for a title that a settlement paid.
TEST_F(ReciboPagamento, DateLayoutsNeedAPaymentOfTheTitle)
{
    // A cancellation does not pay.
    dono(QStringLiteral("INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR,\n"
                        "       CODIGO_TIPO_BAIXA) VALUES (91, 2007, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 100, 5);"));
    for (const char* l : {"LAYOUT_C", "LAYOUT_D"}) {
        leiaute(l);
        marca({2007});
        responder.expectMessage(QStringLiteral("Não existe Pagamento nesta data!"));
        EXPECT_THROW(lista->B_ReciboClick(), EAbort);
    }
    // Cancelled, the dialog ends it.
    marca({2101});
    perguntaData(std::nullopt, nullptr, mrCancel);
    EXPECT_THROW(lista->B_ReciboClick(), EAbort);
}

// The passage judged: a day whose settlements of the payee do not pay
// printed a receipt of 0,00; now such a payee gets no receipt, and when no
// payee has one the receipt is refused.
TEST_F(ReciboPagamento, NoReceiptOfZeroOnADayWithoutPayments)
{
    dono(QStringLiteral("INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR,\n"
                        "       CODIGO_TIPO_BAIXA) VALUES (91, 2103, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 10, 5);\n"
                        "INSERT INTO ZELVA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR,\n"
                        "       CODIGO_TIPO_BAIXA) VALUES (92, 2101, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 10, 3);"));
    for (const char* l : {"LAYOUT_C", "LAYOUT_D"}) {
        SCOPED_TRACE(l);
        leiaute(l);
        // José's titles on 17/12 have only the cancellation.
        marca({2103});
        perguntaData(EncodeDate(2026, 12, 17));
        responder.expectMessage(QStringLiteral("Não existe pagamento para o título RPA-0915!"));
        EXPECT_THROW(lista->B_ReciboClick(), EAbort);
        // With Embalagens' cash payment of that day, only its receipt prints.
        marca({2101, 2103});
        perguntaData(EncodeDate(2026, 12, 17));
        const PreparedReport recibo = imprime();
        ASSERT_EQ(recibo.PageCount(), 1);
        EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelValor1")), QStringLiteral("10,00"));
        EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppLabelExtenso1")), QStringLiteral("(dez reais)"));
        EXPECT_EQ(recibo.pages[0].TextOf(QStringLiteral("ppDBFavorecido10")), QStringLiteral("Embalagens Araucária S.A."));
    }
}

// A date before 1970 or more than ten years ahead is none: no title
// qualifies for layouts C and D.
TEST_F(ReciboPagamento, ADateOutOfRangeQualifiesNoTitle)
{
    leiaute("LAYOUT_C");
    for (TDateTime dia : {EncodeDate(1969, 12, 31), EncodeDate(2036, 12, 31)}) {
        marca({2101});
        perguntaData(dia);
        responder.expectMessage(QStringLiteral("Não existe pagamento para o título 000125/1!"));
        EXPECT_THROW(lista->B_ReciboClick(), EAbort);
    }
}

// The dialog keeps asking while the date is empty.
TEST_F(ReciboPagamento, TheDialogRefusesAnEmptyDate)
{
    TF_Titulo_Pagar_DataPagamento dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Informe a data"));
    EXPECT_EQ(dialogo.v_lista_valor_liquidado, QStringLiteral("N"));
    dialogo.SetDataPagamento(std::nullopt);
    responder.expectMessage(QStringLiteral("Informe uma data válida !"));
    EXPECT_THROW(dialogo.B_OKClick(), EAbort);
    EXPECT_EQ(dialogo.ModalResult(), mrNone);
    dialogo.SetDataPagamento(EncodeDate(2026, 12, 16));
    dialogo.B_OKClick();
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
    EXPECT_EQ(dialogo.DataPagamento(), EncodeDate(2026, 12, 16));
}

// The list makes the dialog once and keeps it.
TEST_F(ReciboPagamento, TheListKeepsOneDialog)
{
    leiaute("LAYOUT_B");
    marca({2101});
    imprime();
    TF_Titulo_Pagar_DataPagamento* primeiro = F_Titulo_Pagar_DataPagamento;
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->parent(), lista.get());
    imprime();
    EXPECT_EQ(F_Titulo_Pagar_DataPagamento, primeiro);
    lista.reset();
    EXPECT_EQ(F_Titulo_Pagar_DataPagamento, nullptr);
}

}  // namespace
}  // namespace zelva
