#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "receivables/ReceberFixture.h"

namespace zelva::test {
namespace {

// The editor's tabs of what happened to a title: its settlements from every
// source with the amounts by currency, its observations, its bordereau, the
// conversions it took part in, its agents' commissions and the settlements
// that were undone, on the demo's titles.
class HistoricoTitulo : public Receber {
protected:
    void SetUp() override
    {
        Receber::SetUp();
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        F_Titulo_Receber_Novo = lista.get();
    }
    void TearDown() override
    {
        editor().hide();
        F_Titulo_Receber_Novo = nullptr;
        Receber::TearDown();
    }
    TF_Titulo_Receber_Novo_Detalhe& naAba(int chave, QWidget* TF_Titulo_Receber_Novo_Detalhe::*aba)
    {
        TF_Titulo_Receber_Novo_Detalhe& e = altera(chave);
        e.PageControl1->setCurrentWidget(e.*aba);
        return e;
    }
    // The rows of the query, one a line, as the grid shows the columns,
    // joined by "|".
    static std::string linhas(TQuery& q, std::initializer_list<const char*> colunas)
    {
        QStringList todas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList linha;
            for (const char* c : colunas)
                linha << q.FieldByName(QString::fromLatin1(c)).DisplayText();
            todas << linha.join(QLatin1Char('|'));
        }
        return todas.join(QLatin1Char('\n')).toStdString();
    }
};

// A receipt through the bank, one by cheque, two invoice settlements (one
// entered from payables) and one awaiting approval are listed by date, each
// with its species, document, situation, transaction and origin; the
// approved workflow row does not show, nor a "BAI" line beside receipts.
TEST_F(HistoricoTitulo, TheSettlementHistoryUnitesItsSources)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "  CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, ACRESCIMO1, DESCONTO2, VALOR_LIQUIDO, MOEDA_RECEBIMENTO, USUARIO)\n"
        "  VALUES (99901, 7012, 1, 1, TO_DATE('03/12/2026', 'DD/MM/YYYY'), 500, 10, 10, 500, 1, 'DEMO');\n"
        "INSERT INTO ZELVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CONTA, VALOR)\n"
        "  VALUES (99901, '000123', 341, '12345', 300);\n"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER,\n"
        "  CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_RECEBIMENTO, USUARIO)\n"
        "  VALUES (99901, 7012, 2, TO_DATE('04/12/2026', 'DD/MM/YYYY'), 300, 300, 1, 'DEMO');\n"
        "INSERT INTO ZELVA_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO, DATA, USUARIO) VALUES (77, SYSDATE, 'DEMO');\n"
        "INSERT INTO ZELVA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO, CODIGO_TIPO_BAIXA) VALUES (77, 2);\n"
        "INSERT INTO ZELVA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, ID_TRANSACAO)\n"
        "  VALUES (99901, 99901, 77);\n"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, DESCONTO1, VALOR_LIQUIDO, ORIGEM_LANCAMENTO, USUARIO, OBSERVACAO)\n"
        "  VALUES (99901, 7012, 3, TO_DATE('05/12/2026', 'DD/MM/YYYY'), 200, NULL, 200, NULL, 'DEMO', 'No caixa');\n"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, VALOR_LIQUIDO, ORIGEM_LANCAMENTO, USUARIO)\n"
        "  VALUES (99902, 7012, 29, TO_DATE('06/12/2026', 'DD/MM/YYYY'), 100, 100, 'LTP', 'DEMO');\n"
        "INSERT INTO ZELVA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, VALOR_LIQUIDO, SITUACAO, USUARIO)\n"
        "  VALUES (99901, 7012, 3, TO_DATE('07/12/2026', 'DD/MM/YYYY'), 90, 90, 'P', 'DEMO');\n"
        "INSERT INTO ZELVA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, VALOR_LIQUIDO, SITUACAO, USUARIO)\n"
        "  VALUES (99902, 7012, 3, TO_DATE('08/12/2026', 'DD/MM/YYYY'), 80, 80, 'A', 'DEMO');\n"
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('08/12/2026', 'DD/MM/YYYY'), VALOR_RECEBIDO = 1100\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = 7012;\n"
        "COMMIT;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7012);
    EXPECT_EQ(linhas(e.Q_Baixa, {"ESPECIE", "DOCUMENTO", "BANCO", "SITUACAO", "ID_TRANSACAO_LIQUIDACAO", "CIFRA", "VALOR",
                                 "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "OBSERVACAO", "DESCRICAO_ORIGEM_LANCAMENTO"}),
              "DEP|0|237|Aprovação||R$|500,00|10,00|10,00|500,00| |Receber\n"
                             "PRE|000123|341|Aprovação|77|R$|300,00|0,00|0,00|300,00| |Receber\n"
                             "FAT|3301/1|0|Aprovação||R$|200,00|0,00|0,00|200,00|No caixa|Receber\n"
                             "FAT|3301/1|0|Aprovação||R$|100,00|0,00|0,00|100,00||Pagar\n"
                             "FAT|3301/1|0|Aguardando Aprovação||R$|90,00|0,00|0,00|90,00||Receber");
    // The bank movement's day is the day the account was credited.
    e.Q_Baixa.First();
    EXPECT_EQ(e.Q_Baixa.FieldByName(QStringLiteral("DATA_LIQUIDACAO")).AsDateTime(), EncodeDate(2026, 12, 1));

    // A click on a column's title orders the history by it, then back.
    e.DBGrid1->ClickHeader(12);
    EXPECT_EQ(e.Q_Baixa.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("90,00"));
    e.DBGrid1->ClickHeader(12);
    EXPECT_EQ(e.Q_Baixa.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("500,00"));
    EXPECT_EQ(e.Q_Baixa.RecordCount(), 5);
    // Every receipt is in the national currency.
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_DOLAR"})
        EXPECT_DOUBLE_EQ(e.Q_Resumo.FieldByName(QString::fromLatin1(c)).AsFloat(), 1100) << c;
    EXPECT_DOUBLE_EQ(e.Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDO_E1")).AsFloat(), 0);
}

// 7011 is in the configuration's first foreign currency: its invoice
// settlements count there, the one through an exchange contract in the
// national currency at the contract's rate too, and so does a bank receipt
// in that currency; nothing is national but the contract's part.
TEST_F(HistoricoTitulo, SettledAmountsOfAForeignTitleByCurrency)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, VALOR_LIQUIDO, VALOR_COTACAO, ORIGEM_LANCAMENTO, USUARIO)\n"
        "  VALUES (9911, 7011, 3, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1000, 1000, 5, 'LTR', 'DEMO');\n"
        "INSERT INTO ZELVA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, DATA, VALOR,\n"
        "  TAXA_CONVERSAO) VALUES (9911, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 5.4312);\n"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,\n"
        "  VALOR_BRUTO, VALOR_LIQUIDO, ID_MOVIMENTO_CONTRATO_CAMBIO, ORIGEM_LANCAMENTO, USUARIO)\n"
        "  VALUES (9912, 7011, 3, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 100, 100, 9911, 'LTR', 'DEMO');\n"
        "INSERT INTO ZELVA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "  CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_RECEBIMENTO, USUARIO)\n"
        "  VALUES (9911, 7011, 1, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 200, 200, 2, 'DEMO');\n"
        "COMMIT;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7011);
    EXPECT_EQ(e.Q_ConfigZelva.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).AsInteger(), 2);
    EXPECT_EQ(linhas(e.Q_Resumo, {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_DOLAR", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"}),
              "543,12|0,00|1.300,00|0,00");
}

// A title settled on the title alone shows one "BAI" line: its value, what
// it received, no surcharges nor discounts.
TEST_F(HistoricoTitulo, ASettlementOnTheTitleAloneIsOneBaiLine)
{
    TF_Titulo_Receber_Novo_Detalhe& e = naAba(7013, &TF_Titulo_Receber_Novo_Detalhe::TabSheet2);
    EXPECT_EQ(linhas(e.Q_Baixa, {"DATA", "ESPECIE", "DOCUMENTO", "TIPO_BAIXA", "SITUACAO", "CIFRA", "VALOR", "ACRESCIMOS",
                                 "DESCONTOS", "VALOR_LIQUIDO", "USUARIO", "DESCRICAO_ORIGEM_LANCAMENTO"}),
              "02/12/2026|BAI|3288/1|3|Aprovação|R$|1.320,00|0,00|0,00|1.320,00|DEMO|Receber");
}

// A settled title with settled amounts loses its rate of today at a page
// change; an open one keeps it.
TEST_F(HistoricoTitulo, ASettledTitleShowsNoRateOfToday)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (1, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 1);\n"
                       "COMMIT;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(7006);
    ASSERT_DOUBLE_EQ(campo("VALOR_ABERTO").AsFloat(), 0);
    ASSERT_NE(campo("COTACAO_HOJE").AsFloat(), 0);
    e.PageControl1->setCurrentWidget(e.TabSheet2);
    EXPECT_DOUBLE_EQ(campo("COTACAO_HOJE").AsFloat(), 0);

    e.hide();
    titulos().Cancel();
    altera(7012);
    e.PageControl1->setCurrentWidget(e.TabSheet2);
    EXPECT_NE(campo("COTACAO_HOJE").AsFloat(), 0);
}

// A row posted with its day and no value disappears; a whole row is written
// with the title; "Exclui" removes a row from the database at once.
TEST_F(HistoricoTitulo, ObservationRows)
{
    TF_Titulo_Receber_Novo_Detalhe& e = naAba(7001, &TF_Titulo_Receber_Novo_Detalhe::TabSheet3);
    TQuery& obs = e.Q_Observacao;
    e.b_add_pagarClick();
    obs.FieldByName(QStringLiteral("DIA")).SetAsString(QStringLiteral("10/12"));
    obs.FieldByName(QStringLiteral("N_NOTA")).SetAsString(QStringLiteral("125"));
    obs.Post();
    EXPECT_EQ(obs.RecordCount(), 0) << "the row without value vanished";

    e.b_add_pagarClick();
    obs.FieldByName(QStringLiteral("DIA")).SetAsString(QStringLiteral("12/12"));
    obs.FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("1250.5"));
    obs.Post();
    ASSERT_EQ(obs.RecordCount(), 1);
    e.Grava();
    const QString conta = QStringLiteral("SELECT COUNT(*) || '|' || MAX(OBSERVACAO1) FROM ZELVA_FIN.TITULO_RECEBER_OBSERVACAO"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = 7001");
    EXPECT_EQ(value(conta), QStringLiteral("1|12/12"));

    titulos().Edit();
    e.b_exclui_pagarClick();
    EXPECT_EQ(value(conta), QStringLiteral("0|"));
}

// 7005's bordereau was made with a bank: its tab shows, with "Banco"
// checked and the amounts formatted.
TEST_F(HistoricoTitulo, TheBordereauShowsHowItNegotiated)
{
    TF_Titulo_Receber_Novo_Detalhe& e = naAba(7005, &TF_Titulo_Receber_Novo_Detalhe::TabSheet4);
    EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet4)));
    EXPECT_TRUE(e.cxRB_Banco->isChecked());
    EXPECT_FALSE(e.cxRB_Factoring->isChecked());
    EXPECT_EQ(e.Q_Bordero.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayText(), QStringLiteral("7.995,50"));
    EXPECT_EQ(e.Q_Bordero.FieldByName(QStringLiteral("CARTEIRA")).AsString(), QStringLiteral("1 Cobrança Simples"));
    EXPECT_FALSE(e.dbckbTitRetornaCartCobranca->isChecked());

    e.hide();
    titulos().Cancel();
    altera(7001);
    EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet4))) << "7001 has no bordereau";
    EXPECT_FALSE(e.cxRB_Banco->isChecked());
}

// 7001 was made by converting 7006: from either title the tab lists the
// conversion's origin and the titles it made.
TEST_F(HistoricoTitulo, TheConversionTabListsOriginsAndDestinations)
{
    for (int chave : {7001, 7006}) {
        TF_Titulo_Receber_Novo_Detalhe& e = naAba(chave, &TF_Titulo_Receber_Novo_Detalhe::TabConversao);
        EXPECT_EQ(linhas(e.Q_Origem, {"SEQUENCIAL_CONVERSAO", "SEQUENCIAL_TITULO_ORIGEM", "NUMERO_TITULO", "VALOR", "DESCRICAO",
                                      "DESCRICAO_REPRESENTANTE"}),
                  "9801|7006|10190-1|2.150,00|Mercado Bom Preço Ltda|")
            << chave;
        EXPECT_EQ(linhas(e.Q_Destino, {"SEQUENCIAL_TITULO_DESTINO", "NUMERO_TITULO", "DESCRICAO_INDICE"}),
                  "7001|10234-1|Real")
            << chave;
        e.hide();
        titulos().Cancel();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT DESCRICAO_REPRESENTANTE FROM ZELVA_FIN.V_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7001")),
              value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 51")));
    // A title of no conversion lists nothing.
    TF_Titulo_Receber_Novo_Detalhe& e = naAba(7002, &TF_Titulo_Receber_Novo_Detalhe::TabConversao);
    EXPECT_TRUE(e.Q_Origem.IsEmpty());
    EXPECT_TRUE(e.Q_Destino.IsEmpty());
}

// The list opens the commissions and undone settlements of its current
// title; a conversion whose settlement type moves the commission shows the
// titles that took it over the grid.
TEST_F(HistoricoTitulo, CommissionsAndUndoneSettlementsFollowTheList)
{
    abreTitulo(7001);
    TF_Titulo_Receber_Novo_Detalhe& e = editor();
    EXPECT_EQ(linhas(e.Q_Comissao, {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "VALOR_BASE", "VALOR_COMISSAO", "STATUS",
                                    "DESCRICAO_TIPO_COMISSAO", "DESCRICAO_ESPECIE_COMISSAO"}),
              (QStringLiteral("51|") + value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIN.REPRESENTANTE"
                                                                         " WHERE CODIGO_REPRESENTANTE = 51"))
               + QStringLiteral("|4.850,00|145,50|Pendente|Crédito|Comissão de venda"))
                  .toStdString());
    EXPECT_EQ(linhas(e.Q_HistCancelamentoBaixa, {"DATA_CANCELAMENTO", "USUARIO", "DATA_BAIXA", "VALOR"}),
              "12/12/2026 10:15:00|DEMO|11/12/2026|1.000,00");
    abreTitulo(7002);
    EXPECT_TRUE(e.Q_Comissao.IsEmpty());
    EXPECT_TRUE(e.Q_HistCancelamentoBaixa.IsEmpty());

    // 7006 was settled as a conversion into promissory notes.
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = 7 WHERE SEQUENCIAL_TITULO_RECEBER = 7006;\nCOMMIT;"));
    naAba(7006, &TF_Titulo_Receber_Novo_Detalhe::TabSheet8);
    EXPECT_EQ(e.Lbl_TituloConversao->text(), QStringLiteral("10234-1, chave 7001\r"));
    EXPECT_FALSE(e.Grd_Comissao->isVisible()) << "the panel fills the tab";
    e.PageControl1->setCurrentWidget(e.TabSheet2);
    EXPECT_EQ(e.Pnl_ComissaoConversao->maximumHeight(), 0);
    e.hide();
    titulos().Cancel();

    // A settlement of another type keeps the commission on the title.
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 7006;\nCOMMIT;"));
    naAba(7006, &TF_Titulo_Receber_Novo_Detalhe::TabSheet8);
    EXPECT_EQ(e.Pnl_ComissaoConversao->maximumHeight(), 0);
    EXPECT_TRUE(e.Grd_Comissao->isVisible());
}

// Behind a hidden editor the list moves without reading the commissions
// and undone settlements or showing the title in the fields; shown, the
// editor has them all on the list's current title.
TEST_F(HistoricoTitulo, AHiddenEditorCatchesUpWithTheListWhenShown)
{
    abreTitulo(7001);
    titulos().Close();
    titulos().ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    titulos().Open();
    ASSERT_GT(titulos().RecordCount(), 1);
    TF_Titulo_Receber_Novo_Detalhe& e = editor();
    titulos().First();
    titulos().Next();
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {7001}));
    EXPECT_FALSE(e.Q_Comissao.Active());
    EXPECT_FALSE(e.Q_HistCancelamentoBaixa.Active());
    EXPECT_TRUE(e.DBEdit1->text().isEmpty());

    e.MainTable = &titulos();
    titulos().Edit();
    e.show();
    EXPECT_EQ(linhas(e.Q_Comissao, {"CODIGO_REPRESENTANTE", "VALOR_COMISSAO"}), "51|145,50");
    EXPECT_EQ(linhas(e.Q_HistCancelamentoBaixa, {"VALOR"}), "1.000,00");
    EXPECT_EQ(e.DBEdit1->text(), campo("NUMERO_TITULO").AsString());
    EXPECT_FALSE(e.DBEdit1->text().isEmpty());
    e.hide();
    titulos().Cancel();
    EXPECT_TRUE(e.DBEdit1->text().isEmpty());
}

// Entering "Boleto" enables the boleto buttons of an invoiced title and
// disables those of a typed title with an outgoing note.
TEST_F(HistoricoTitulo, TheBoletoTabEnablesItsButtonsByTheTitle)
{
    TF_Titulo_Receber_Novo_Detalhe& e = naAba(7002, &TF_Titulo_Receber_Novo_Detalhe::TabBoleto);
    for (QToolButton* b : {e.btnVisualizaBoleto, e.btnEnvia, e.btnNovoBoleto, e.btnSubstituirBoleto, e.btnComplementar})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    e.hide();
    titulos().Cancel();

    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 901, ID_ESPECIE_COBRANCA = 1\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = 7012;\nCOMMIT;"));
    naAba(7012, &TF_Titulo_Receber_Novo_Detalhe::TabBoleto);
    ASSERT_NE(campo("TIPO_COBRANCA").AsString(), QStringLiteral("CO"));
    for (QToolButton* b : {e.btnVisualizaBoleto, e.btnEnvia, e.btnNovoBoleto, e.btnSubstituirBoleto, e.btnComplementar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

}  // namespace
}  // namespace zelva::test
