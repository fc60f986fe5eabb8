#include "purchasing/orders/U_Aprovar_Compra_Detalhes_Novo.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "payables/AprovacaoRegras.h"
#include "payables/PortasCompras.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/orders/SessaoAprovacaoCompra.h"
#include "purchasing/orders/U_Aprovar_Compra_Detalhe_Novo_Item.h"

namespace zelva::test {
namespace {

using compras::CorOrdem;

const QString kSemPermissao = QStringLiteral("Usuário não permitido a usar este programa");

class AprovacaoCompra : public SessaoAprovacaoCompra {};

// DEMO's pending orders of company 1 by issue date, each in the colour of
// what its signers and items did; 2026/85 passes DEMO's limit.
TEST_F(AprovacaoCompra, PendingOrdersInTheirColours)
{
    abre();
    EXPECT_EQ(tela->EmpresaEscolhida(), 1);
    EXPECT_EQ(ordens(), (QStringList{"2026/82", "2026/83", "2026/86", "2026/81", "2026/84"}));
    const struct {
        int numero;
        CorOrdem cor;
        const char* tipo;
        const char* aprovado;
    } casos[] = {{82, CorOrdem::EmAprovacao, "PC", "PA"},
                 {83, CorOrdem::EmAprovacaoComItensNaoAprovados, "DI", "PA"},
                 {86, CorOrdem::AguardandoAprovacao, "DI", "PA"},
                 {81, CorOrdem::AguardandoAprovacao, "PC", "PE"},
                 {84, CorOrdem::NaoAprovado, "DI", "PE"}};
    for (const auto& c : casos) {
        EXPECT_EQ(tela->CorDaOrdemListada(2026, c.numero), c.cor) << c.numero;
        vaiPara(c.numero);
        EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("TIPO")).AsString(), QString::fromLatin1(c.tipo))
            << c.numero;
        EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("APROVADO")).AsString(),
                  QString::fromLatin1(c.aprovado));
    }
    // A direct order with items still offers its quotation.
    vaiPara(83);
    EXPECT_TRUE(tela->B_COTACAO->isEnabled());
    EXPECT_EQ(tela->DBText1->text(), QStringLiteral("00000003 - Embalagens Araucária S.A."));
    EXPECT_EQ(tela->DBText7->text(), QStringLiteral("3.200,00")) << "total less freight and additions, plus discounts";
    EXPECT_EQ(tela->DBText5->text(), QStringLiteral("ANALISTA"));
    EXPECT_TRUE(tela->b_fornecedor->isEnabled());
}

// Signing an order another signer still has to sign leaves it listed,
// "PA" and signed by the user after those before; the last signature
// takes it out of the list. A rejection leaves the list as it was.
TEST_F(AprovacaoCompra, SigningAndRejectingOrders)
{
    abre();
    vaiPara(81);
    senha();
    tela->B_AP_ORDEMClick();
    EXPECT_EQ(ordens(), (QStringList{"2026/82", "2026/83", "2026/86", "2026/81", "2026/84"}));
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("NOMES")).AsString(), QStringLiteral("DEMO"));
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("APROVADO")).AsString(), QStringLiteral("PA"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT USUARIOS_APROVA FROM (SELECT ZELVA_MAT.USUARIOS_APROVA_ORDEM_COMPRA(2026, 81)"
                             " USUARIOS_APROVA FROM DUAL)")),
        QStringLiteral("DEMO"));
    EXPECT_EQ(tela->CorDaOrdemListada(2026, 81), CorOrdem::EmAprovacao) << "colours read again after the signature";

    vaiPara(82);
    senha();
    tela->B_AP_ORDEMClick();
    EXPECT_EQ(ordens(), (QStringList{"2026/83", "2026/86", "2026/81", "2026/84"}));
    EXPECT_EQ(value(QStringLiteral("SELECT APROVADO FROM ZELVA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 82")),
              QStringLiteral("S"));

    vaiPara(84);
    senha();
    tela->B_NA_ORDEMClick();
    EXPECT_EQ(ordens(), (QStringList{"2026/83", "2026/86", "2026/81", "2026/84"})) << "a rejection stays on the screen";
    EXPECT_EQ(value(QStringLiteral("SELECT APROVADO FROM ZELVA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 84")),
              QStringLiteral("N"));
    EXPECT_EQ(tela->CorDaOrdemListada(2026, 84), CorOrdem::NaoAprovado);
}

// A password not confirmed signs nothing, says so and takes the
// quotation's button away.
TEST_F(AprovacaoCompra, AnUnconfirmedPasswordSignsNothing)
{
    abre();
    vaiPara(81);
    responder.expectForm(QStringLiteral("F_Login_Confirmacao"), mrCancel);
    responder.expectMessage(kSemPermissao);
    tela->B_AP_ORDEMClick();
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.ASSINATURA_ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 81")),
        QStringLiteral("0"));
    EXPECT_FALSE(tela->B_COTACAO->isEnabled());
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("APROVADO")).AsString(), QStringLiteral("PE"));
}

// A rejected item offers "A&provar" alone, any other "Não Aprovar" alone;
// approving the last rejected item of an order reloads the list on the
// same order.
TEST_F(AprovacaoCompra, ItemDecisions)
{
    abre();
    vaiPara(83);
    TQuery& itens = tela->Q_Item_Compra;
    ASSERT_TRUE(itens.Locate(QStringLiteral("CODIGO_MATERIAL"), {9004}));
    EXPECT_TRUE(tela->b_NaoAprovarItens->isVisibleTo(tela.get()));
    EXPECT_FALSE(tela->b1->isVisibleTo(tela.get()));
    ASSERT_TRUE(itens.Locate(QStringLiteral("CODIGO_MATERIAL"), {9001}));
    EXPECT_FALSE(tela->b_NaoAprovarItens->isVisibleTo(tela.get()));
    EXPECT_TRUE(tela->b1->isVisibleTo(tela.get()));

    ASSERT_TRUE(itens.Locate(QStringLiteral("CODIGO_MATERIAL"), {9004}));
    senha();
    tela->b_NaoAprovarItensClick();
    EXPECT_EQ(value(QStringLiteral("SELECT APROVADO FROM ZELVA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 8302")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT U.USERNAME FROM ZELVA_MAT.ITEM_COMPRA I, ALL_USERS U"
                                   " WHERE U.USER_ID = I.USUARIO AND I.ID_ITEM_COMPRA = 8302")),
              QStringLiteral("DEMO"));
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA")).AsString(),
              QStringLiteral("2026/00000083"))
        << "the list was read again on the same order";
    EXPECT_EQ(tela->aprova_item, 0);
    EXPECT_EQ(tela->CorDaOrdemListada(2026, 83), CorOrdem::EmAprovacao);
    EXPECT_TRUE(tela->b1->isVisibleTo(tela.get()));

    senha();
    tela->b1Click();
    EXPECT_EQ(value(QStringLiteral("SELECT APROVADO FROM ZELVA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 8301")),
              QStringLiteral("0"));
}

// With the lower bound of company 2, its order below 1.000,00 is left out;
// the bound is each company's own, whichever company the screen was made
// for, and every company keeps its own rule under "<Todos>".
TEST_F(AprovacaoCompra, LowerBoundIsEachCompanysOwn)
{
    abre();
    EXPECT_EQ(ordens().size(), 5);
    tela->EscolheEmpresa(2);
    tela->combo_empresasCloseUp();
    EXPECT_EQ(ordens(), (QStringList{"2026/91"}));
    tela->EscolheEmpresa(0);
    tela->combo_empresasCloseUp();
    EXPECT_EQ(ordens(), (QStringList{"2026/82", "2026/83", "2026/86", "2026/81", "2026/84", "2026/91"}));
    // Without the bound, or without a parameter row, the order is listed.
    run(QStringLiteral("DELETE FROM ZELVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 2;\nCOMMIT;\n"));
    tela->EscolheEmpresa(2);
    tela->combo_empresasCloseUp();
    EXPECT_EQ(ordens(), (QStringList{"2026/90", "2026/91"}));
    // Choosing the current order's company does not read the list again.
    run(QStringLiteral("DELETE FROM ZELVA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 91;\nCOMMIT;\n"));
    tela->combo_empresasCloseUp();
    EXPECT_EQ(ordens(), (QStringList{"2026/90", "2026/91"}));
}

// The payables approval's door: the orders a note delivered, shown and
// never signed; another company reloads the door's own list, never the
// pending one, even where a lower bound is used.
TEST_F(AprovacaoCompra, NoteModeThroughTheDoor)
{
    ASSERT_NE(PortaAprovarCompra::current(), nullptr);
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_ALCADA_MINIMO = 1, VALOR_MINIMO_ALCADA = 5000;\n"
        "COMMIT;\n"));
    TStrings sql;
    sql.SetText(SqlOrdemCompraNota());
    responder.expectForm(QStringLiteral("F_Aprovar_Compra_Detalhes_Novo"), [](QDialog& d) {
        auto& compra = static_cast<TF_Aprovar_Compra_Detalhes_Novo&>(d);
        EXPECT_TRUE(compra.aprovacao_titulo);
        TQuery& q = compra.Q_Ordem_Compra;
        EXPECT_EQ(q.RecordCount(), 4);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ANO_NUMERO_ORDEM_COMPRA")).AsString(), QStringLiteral("2026/00000082"));
        for (QPushButton* b : {compra.B_AP_ORDEM, compra.B_NA_ORDEM, compra.b1, compra.b_NaoAprovarItens})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(compra.B_COTACAO->isEnabled());
        EXPECT_EQ(compra.CorDaOrdemListada(2026, 87), CorOrdem::NaoAprovado) << "approved, so decided";
        EXPECT_EQ(compra.CorDaOrdemListada(2026, 86), CorOrdem::AguardandoAprovacao) << "only the buyer passed";
        EXPECT_EQ(compra.DBText4->text(), QStringLiteral("2.100,00"));
        compra.EscolheEmpresa(2);
        compra.combo_empresasCloseUp();
        EXPECT_EQ(q.RecordCount(), 0) << "the note's orders of company 2: none";
        compra.EscolheEmpresa(1);
        compra.combo_empresasCloseUp();
        EXPECT_EQ(q.RecordCount(), 4);
        EXPECT_FALSE(compra.B_AP_ORDEM->isEnabled());
        return mrCancel;
    });
    MostraOrdensCompraAprovacao(sql, 1, 510);
}

// A new quantity of 3 for an item of unit value 2,50 stores a total of
// 7,50, and the order shows the totals read back from the database.
TEST_F(AprovacaoCompra, QuantityChange)
{
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_COMPRA SET QUANTIDADE = 10, VALOR_UNITARIO = 2.5, VALOR_TOTAL = 25"
        " WHERE ID_ITEM_COMPRA = 8401;\n"
        "UPDATE ZELVA_MAT.ORDEM_COMPRA SET VALOR_TOTAL = 107.5, FRETE = 100 WHERE NUMERO_ORDEM_COMPRA = 84;\n"
        "COMMIT;\n"));
    abre();
    vaiPara(84);
    responder.expectForm(QStringLiteral("F_Aprovar_Compra_Detalhe_Novo_Item"), [this](QDialog& d) {
        auto& item = static_cast<TF_Aprovar_Compra_Detalhe_Novo_Item&>(d);
        EXPECT_EQ(item.DBText1->text(), QStringLiteral("9002"));
        item.DBEdit1->selectAll();
        QTest::keyClicks(item.DBEdit1, QStringLiteral("3"));
        item.B_GravaClick();
        EXPECT_EQ(tela->Q_Item_Compra.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal(),
                  Decimal::fromString(u"7.5"));
        return mrOk;
    });
    tela->b_AlteraQtdeClick();
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT QUANTIDADE || ' ' || VALOR_TOTAL FROM ZELVA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 8401")),
              QStringLiteral("3 7.5"));
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency(), Currency::fromCents(10750));
    EXPECT_EQ(tela->Q_Ordem_Compra.FieldByName(QStringLiteral("SUBTOTAL")).AsCurrency(), Currency::fromCents(750));
    EXPECT_EQ(tela->Q_Item_Compra.FieldByName(QStringLiteral("TOTAL_DESCONTO")).AsDecimal(), Decimal::fromInteger(0));
}

// "&Detalhes" shows the order's supplier role, read-only but its exit.
TEST_F(AprovacaoCompra, SupplierDetailsAreShownReadOnly)
{
    abre();
    vaiPara(82);
    ASSERT_TRUE(tela->b_fornecedor->isEnabled());
    responder.expectForm(QStringLiteral("F_Entidade2_Fornecedor"), [](QDialog& d) {
        auto& fornecedor = static_cast<TF_Entidade2_Fornecedor&>(d);
        EXPECT_TRUE(fornecedor.SomenteConsulta());
        EXPECT_TRUE(fornecedor.B_Sair->isEnabled());
        EXPECT_FALSE(fornecedor.B_Grava->isEnabled());
        EXPECT_EQ(fornecedor.Q_Fornecedor.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(), 1);
        return mrCancel;
    });
    tela->b_fornecedorClick();
}

// Who signs is the stand-in's signer list, each signer once and as the
// session's own user, up to the order's company.
TEST_F(AprovacaoCompra, TheProcedureSignsForListedSignersOnly)
{
    const auto aprova = [this](const char* ano, const char* usuario, int empresa) {
        TQuery q(database);
        q.SQL.SetText(QStringLiteral("BEGIN ZELVA_MAT.APROVA_ORDEM_COMPRA(%1, :USUARIO, 1, :EMPRESA); END;")
                          .arg(QString::fromLatin1(ano)));
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(QString::fromLatin1(usuario));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        try {
            q.ExecSQL();
            return QString();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what()).section(u':', 0, 0);
        }
    };
    const struct {
        const char* ordem;
        const char* usuario;
        int empresa;
        const char* erro;
    } casos[] = {
        {"2026, 81", "ANALISTA", 1, "ORA-20002"},  // another user's name
        {"2026, 81", "DEMO", 2, "ORA-20005"},      // not the order's company
        {"2026, 87", "DEMO", 1, "ORA-20004"},      // approved already
        {"2026, 99", "DEMO", 1, "ORA-20001"},      // no such order
        {"2026, 81", "demo", 1, ""},
        {"2026, 81", "DEMO", 1, "ORA-20006"},  // signed already
    };
    for (const auto& c : casos)
        EXPECT_EQ(aprova(c.ordem, c.usuario, c.empresa), QString::fromLatin1(c.erro)) << c.ordem << ' ' << c.usuario;
    run(QStringLiteral("DELETE FROM ZELVA_MAT.APROVADOR_ORDEM_COMPRA WHERE USUARIO = 'DEMO';\nCOMMIT;\n"));
    EXPECT_EQ(aprova("2026, 84", "DEMO", 1), QStringLiteral("ORA-20003")) << "no longer a signer";
}

}  // namespace
}  // namespace zelva::test
