#include "entities/roles/U_Entidade2_Cooperado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "entities/roles/PapelFixture.h"
#include "entities/registry/U_Entidade2.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo members: a company paid by bank deposit and a person paid by
// cheque.
constexpr int kGranja = 7801;
constexpr int kJoseRibamar = 7802;

// The member form on an entity of the demo, shown as the detail opens it.
class Cooperado : public PapelComPesquisaTeste<TF_Entidade2_Cooperado> {
protected:
    TF_Entidade2_Cooperado& cooperado(int codigo) { return mostraPapel(codigo); }
    TField& coop(const char* nome) { return form->QryCooperado.FieldByName(QString::fromLatin1(nome)); }
    QString gravado(int codigo, const char* colunas)
    {
        return PapelTeste::gravado("ZELVA_COOP.COOPERADO", codigo, colunas);
    }
    // The bank's edits, names, button and labels shown as they are now.
    bool bancoVisivel(bool esperado)
    {
        bool todos = true;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form->lblBanco, form->edtBanco, form->sbBanco, form->txtNomeBanco, form->lblAgencia, form->edtAgencia,
                 form->lblCodigoAgencia, form->edtCodigoAgencia, form->lblContaCorrente, form->edtContaCorrente})
            if (w->isVisible() != esperado) {
                ADD_FAILURE() << w->objectName().toStdString() << (esperado ? " hidden" : " shown");
                todos = false;
            }
        return todos;
    }
    void escolheForma(int item) { form->rgFormaPagamento->Button(item)->click(); }
};

// A new member takes the entity's code and person type ('J' for a company
// alone) and is paid by cheque with its own haulage; saving writes it and
// the entity's link to the role once.
TEST_F(Cooperado, ANewMemberTakesTheEntitysCodeAndPersonType)
{
    const struct {
        int codigo;
        const char* tipoPessoa;
    } casos[] = {{1001, "J"}, {kSemPapel, "F"}, {1005, "F"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        TF_Entidade2_Cooperado& f = cooperado(c.codigo);
        EXPECT_FALSE(f.B_Grava->isEnabled());
        EXPECT_TRUE(bancoVisivel(false)) << "no payment form is chosen yet";
        digita(f.edtMatricula, QStringLiteral("000977"));
        ASSERT_EQ(f.QryCooperado.State(), dsInsert);
        EXPECT_TRUE(f.B_Grava->isEnabled());
        EXPECT_EQ(coop("TIPO_PESSOA").AsString(), QString::fromLatin1(c.tipoPessoa));
        EXPECT_EQ(coop("ID_COOPERADO").AsString(),
                  value(QStringLiteral("SELECT ZELVA_COOP.SQ_COOPERADO.CURRVAL FROM DUAL")));
        f.B_GravaClick();
        EXPECT_EQ(f.result(), mrOk);
        EXPECT_EQ(gravado(c.codigo,
                          "CODIGO_COOPERADO || '|' || TIPO_PESSOA || '|' || FORMA_PAGAMENTO || '|' || TIPO_CARRETO"
                          " || '|' || FORNECEDOR_NAO_COOPERADO || '|' || NUMERO_MATRICULA"),
                  QStringLiteral("%1|%2|C|C|0|000977").arg(c.codigo).arg(QString::fromLatin1(c.tipoPessoa)));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                       " AND ID_TIPO_ENTIDADE = 19")
                            .arg(idDe(c.codigo))),
                  QStringLiteral("1"));
    }
}

// The header names the member's document by its legal form.
TEST_F(Cooperado, TheDocumentIsNamedByTheLegalForm)
{
    const struct {
        int codigo;
        const char* rotulo;
    } casos[] = {{kGranja, "CNPJ"}, {kJoseRibamar, "CPF"}};
    for (const auto& c : casos) {
        TF_Entidade2_Cooperado& f = cooperado(c.codigo);
        QString rotulo;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy() == f.edtCpf)
                rotulo = l->text();
        EXPECT_EQ(rotulo, QString::fromLatin1(c.rotulo)) << c.codigo;
    }
}

// The bank fields show for a deposit or an NPR alone, as the member is
// opened and as the choice changes; leaving the deposit while editing
// empties them, so choosing it again starts blank.
TEST_F(Cooperado, TheBankFieldsFollowThePaymentForm)
{
    const struct {
        int codigo;
        const char* forma;
        bool banco;
    } abertos[] = {
        {kGranja, "B", true}, {kJoseRibamar, "C", false}, {kJoseRibamar, "N", true}, {kJoseRibamar, "D", false}};
    for (const auto& a : abertos) {
        SCOPED_TRACE(a.forma);
        run(QStringLiteral("UPDATE ZELVA_COOP.COOPERADO SET FORMA_PAGAMENTO = '%1' WHERE ID_ENTIDADE = %2")
                .arg(QString::fromLatin1(a.forma))
                .arg(idDe(a.codigo)));
        cooperado(a.codigo);
        EXPECT_TRUE(bancoVisivel(a.banco));
    }

    TF_Entidade2_Cooperado& f = cooperado(kGranja);
    EXPECT_EQ(coop("NOME_BANCO").AsString(), QStringLiteral("Banco Cooperativo Sicredi S.A."));
    escolheForma(1);
    EXPECT_TRUE(bancoVisivel(false));
    EXPECT_EQ(f.QryCooperado.State(), dsEdit);
    for (const char* coluna : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
        EXPECT_TRUE(coop(coluna).IsNull()) << coluna;
    escolheForma(0);
    EXPECT_TRUE(bancoVisivel(true));
    EXPECT_TRUE(f.edtBanco->text().isEmpty());
    EXPECT_TRUE(f.txtNomeBanco->text().isEmpty());
    f.B_GravaClick();
    EXPECT_EQ(gravado(kGranja, "FORMA_PAGAMENTO || '|' || NVL(TO_CHAR(CODIGO_BANCO), '-') || '|' || NVL(AGENCIA, '-')"),
              QStringLiteral("B|-|-"));
}

// The account number is checked at the post: a parent account stops the
// save with the record still in edit; a leaf becomes the member's key; a
// number of no account, or none, leaves the member without one. The
// carrier and haulage kind of the row go back as they were read.
TEST_F(Cooperado, OnlyALastLevelAccountIsTaken)
{
    const QString transportadora = gravado(kGranja, "SEQUENCIAL_TRANSPORTADORA || '|' || TIPO_CARRETO");
    ASSERT_FALSE(transportadora.startsWith(u'|'));
    const struct {
        const char* numero;
        bool recusa;
        const char* chave;
    } casos[] = {{"214", true, "5701"}, {"21402", false, "5702"}, {"99999", false, "-"}, {"", false, "-"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        TF_Entidade2_Cooperado& f = cooperado(kGranja);
        f.QryCooperado.Edit();
        coop("NUMERO_CONTA").SetAsString(QString::fromLatin1(c.numero));
        if (c.recusa) {
            responder.expectMessage(QStringLiteral("A conta contábil não é do último nível !"));
            EXPECT_THROW(f.B_GravaClick(), EAbort);
            EXPECT_EQ(f.QryCooperado.State(), dsEdit);
            EXPECT_NE(f.result(), mrOk);
        } else {
            f.B_GravaClick();
            EXPECT_EQ(f.result(), mrOk);
        }
        EXPECT_EQ(gravado(kGranja, "NVL(TO_CHAR(CODIGO_CONTA_CONTABIL), '-')"), QString::fromLatin1(c.chave));
        EXPECT_EQ(gravado(kGranja, "SEQUENCIAL_TRANSPORTADORA || '|' || TIPO_CARRETO"), transportadora);
    }
}

// The header's document and state registration are the entity list's
// current row, and nothing while the list is not open.
TEST_F(Cooperado, TheHeaderShowsTheListsCurrentRow)
{
    TF_Entidade2_Cooperado& f = cooperado(kJoseRibamar);
    EXPECT_EQ(f.edtCpf->text(), QString());
    EXPECT_FALSE(f.edtCpf->isEnabled());
    TF_Entidade2 entidades;
    F_Entidade2 = &entidades;
    entidades.FormShow();
    ASSERT_TRUE(entidades.qryEntidades.Locate(QStringLiteral("CODIGO_ENTIDADE"), {kJoseRibamar}));
    cooperado(kJoseRibamar);
    EXPECT_EQ(form->edtCpf->text(), QStringLiteral("418.236.597-64"));
    EXPECT_EQ(form->edtInscricaoEstadual->text(), QStringLiteral("ISENTO"));
    form.reset();
}

// F3 in the bank's code (or its button) searches the banks; the chosen
// code is written with its name, and leaving a code names its bank or
// nobody. The account's search writes the number and its description.
TEST_F(Cooperado, TheLookUpsWriteTheCodeAndItsDescription)
{
    TF_Entidade2_Cooperado& f = cooperado(kGranja);
    QApplication::setActiveWindow(&f);
    responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [](QDialog& d) {
        auto& p = static_cast<TF_PesquisaGlobal2&>(d);
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), {341}));
        return mrOk;
    });
    f.edtBanco->setFocus();
    QTest::keyClick(f.edtBanco, Qt::Key_F3);
    EXPECT_EQ(coop("CODIGO_BANCO").AsString(), QStringLiteral("341"));
    EXPECT_EQ(coop("NOME_BANCO").AsString(), QStringLiteral("Itaú Unibanco S.A."));
    coop("CODIGO_BANCO").SetAsInteger(999);
    f.edtBancoExit(f.edtBanco);
    EXPECT_TRUE(coop("NOME_BANCO").IsNull());

    responder.expectForm(QStringLiteral("F_PesquisaGlobal2"), [](QDialog& d) {
        TQuery& contas = static_cast<TF_PesquisaGlobal2&>(d).Query;
        QStringList numeros;
        for (contas.First(); !contas.Eof(); contas.Next())
            numeros << contas.Fields(0).AsString();
        EXPECT_FALSE(numeros.contains(QStringLiteral("214"))) << "a parent account is not offered";
        EXPECT_TRUE(numeros.contains(QStringLiteral("11203"))) << "an inactive leaf is";
        EXPECT_TRUE(contas.Locate(QStringLiteral("Código"), {QStringLiteral("21402")}));
        return mrOk;
    });
    f.sbContaContabil->click();
    EXPECT_EQ(coop("DESCRICAO_CONTA_CONTABIL").AsString(), QStringLiteral("COOPERADO - JOSÉ RIBAMAR OLIVEIRA"));
}

}  // namespace
}  // namespace zelva::test
