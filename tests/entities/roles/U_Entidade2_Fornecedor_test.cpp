#include "entities/roles/U_Entidade2_Fornecedor.h"

#include <QFont>
#include <QPushButton>
#include <QToolButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/InputBox.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The inactive entity with the role, the exporter.
constexpr int kInativa = 7302;
constexpr int kExportadora = 1005;
// The packaging supplier who receives on Serra Azul's behalf.
constexpr int kEmbalagens = 103;

class Fornecedor : public DetalheTeste {
protected:
    TF_Entidade2_Fornecedor& fornecedor(int codigo)
    {
        form.reset();
        abre(codigo);
        form = std::make_unique<TF_Entidade2_Fornecedor>();
        return *form;
    }
    TField& campo(const char* nome) { return form->Q_Fornecedor.FieldByName(QString::fromLatin1(nome)); }
    TField& conta(const char* nome) { return form->Q_ContaBancaria.FieldByName(QString::fromLatin1(nome)); }
    void edita()
    {
        if (form->Q_Fornecedor.State() == dsBrowse)
            form->Q_Fornecedor.Edit();
    }
    QString doFornecedor(int codigoEntidade, const char* coluna)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(idDe(codigoEntidade)));
    }
    QString codigoFornecedor(int codigoEntidade) { return doFornecedor(codigoEntidade, "CODIGO_FORNECEDOR"); }
    // A trigger that refuses every insert into the table.
    void recusaInsercoes(const char* tabela)
    {
        run(QStringLiteral("CREATE TRIGGER ZELVA.TG_RECUSA BEFORE INSERT ON %1 FOR EACH ROW\n"
                           "BEGIN\n  IF 1 = 1 THEN\n    RAISE_APPLICATION_ERROR(-20990, 'Gravação recusada.');\n  END "
                           "IF;\nEND;\n/\n")
                .arg(QString::fromLatin1(tabela)));
    }
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Fornecedor> form;
};

// Saving the role twice writes one record, coded as the entity, and one
// register row.
TEST_F(Fornecedor, TwoSavesWriteOneRecordAndOneRegisterRow)
{
    for (int vez = 0; vez < 2; ++vez) {
        TF_Entidade2_Fornecedor& f = fornecedor(kSemPapel);
        f.FormShow();
        edita();
        campo("NOME_VENDEDOR").SetAsString(vez == 0 ? QStringLiteral("ANA") : QStringLiteral("BIA"));
        f.B_GravaClick();
        EXPECT_EQ(f.result(), mrOk);
    }
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) || '|' || MAX(CODIGO_FORNECEDOR) || '|' || MAX(NOME_VENDEDOR) || '|' ||"
                             " MAX(RAZAO_SOCIAL) FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = %1")
                  .arg(idDe(kSemPapel))),
        QStringLiteral("1|1006|BIA|MARIA APARECIDA SILVA SANTOS"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 13")
                        .arg(idDe(kSemPapel))),
              QStringLiteral("1"));
    EXPECT_FALSE(database.InTransaction());
}

// The entity's new name reaches the supplier record at the next save,
// though nothing of the supplier changed.
TEST_F(Fornecedor, RenamedEntityReachesTheRecord)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    DetalheTeste::edita();
    poe("NOME", QStringLiteral("Frigorífico Serra Azul S.A."));
    EXPECT_TRUE(f.GravaDados());
    EXPECT_EQ(committed(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301")),
              QStringLiteral("Frigorífico Serra Azul S.A."));
}

// The supplier's commitment is shown by its description, which nothing
// writes back; one without a commitment shows none.
TEST_F(Fornecedor, TheCommitmentIsShownByItsDescription)
{
    run(QStringLiteral("UPDATE ZELVA_MAT.FORNECEDOR SET CODIGO_EMPENHO = '3.1.02' WHERE CODIGO_FORNECEDOR = 7301"));
    EXPECT_EQ(fornecedor(kSerraAzul).Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).AsString(),
              QStringLiteral("MATERIAL DE ESCRITÓRIO"));
    EXPECT_TRUE(fornecedor(kInativa).Q_Fornecedor.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).IsNull());
}

// "Grava" waits for a change; closing with one asks, Cancel keeps it, No
// drops it.
TEST_F(Fornecedor, CloseAsksWhileTheRecordChanges)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    f.FormShow();
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    edita();
    EXPECT_TRUE(f.B_Grava->isEnabled());
    campo("NOME_VENDEDOR").SetAsString(QStringLiteral("CARLOS"));
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrCancel, QStringLiteral("Mensagem"));
    f.B_SairClick();
    EXPECT_EQ(f.result(), mrNone);
    EXPECT_EQ(f.Q_Fornecedor.State(), dsEdit);
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
    f.B_SairClick();
    EXPECT_EQ(f.result(), mrCancel);
    EXPECT_EQ(doFornecedor(kSerraAzul, "NOME_VENDEDOR"), QStringLiteral("JOSÉ ROBERTO"));

    // Yes saves and closes with OK.
    TF_Entidade2_Fornecedor& outro = fornecedor(kSerraAzul);
    outro.FormShow();
    edita();
    campo("NOME_VENDEDOR").SetAsString(QStringLiteral("CARLOS"));
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrYes, QStringLiteral("Mensagem"));
    outro.B_SairClick();
    EXPECT_EQ(outro.result(), mrOk);
    EXPECT_EQ(doFornecedor(kSerraAzul, "NOME_VENDEDOR"), QStringLiteral("CARLOS"));
}

// An inactive entity, and a view-only opening of an active one, leave
// "&Sair" alone usable, whatever the payment rule would free.
TEST_F(Fornecedor, ReadOnlyOpeningsKeepEverythingButSair)
{
    const struct {
        int entidade;
        bool somenteConsulta;
    } casos[] = {{kInativa, false}, {kSerraAzul, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        TF_Entidade2_Fornecedor& f = fornecedor(c.entidade);
        if (c.somenteConsulta)
            f.AbreSomenteConsulta();
        f.FormShow();
        f.Q_Fornecedor.Edit();
        EXPECT_FALSE(f.B_Grava->isEnabled());
        EXPECT_TRUE(f.B_Sair->isEnabled());
        EXPECT_TRUE(controlReadOnly(f.edtVendedor));
        EXPECT_TRUE(controlReadOnly(f.edtChavePix));
        EXPECT_FALSE(f.rgTipoChave->isEnabled());
        EXPECT_FALSE(f.b_AdicionaConta->isEnabled());
        EXPECT_FALSE(f.B_Bloqueio->isEnabled());
        f.Q_Fornecedor.Cancel();
    }
}

// A register row that cannot be written takes the new record with it; the
// record stays in edit with its change, for another attempt.
TEST_F(Fornecedor, RegisterFailureLeavesNoRoleBehind)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSemPapel);
    recusaInsercoes("ZELVA_VEN.RELACIONAMENTO_ENTIDADE");
    edita();
    campo("NOME_VENDEDOR").SetAsString(QStringLiteral("ANA"));
    EXPECT_ANY_THROW(f.B_GravaClick());
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = %1").arg(idDe(kSemPapel))),
        QStringLiteral("0"));
    EXPECT_NE(f.Q_Fornecedor.State(), dsBrowse);
    EXPECT_EQ(campo("NOME_VENDEDOR").AsString(), QStringLiteral("ANA"));
}

// A database error writing the record is told with the database's text and
// stops the save silently, the record in edit.
TEST_F(Fornecedor, WriteErrorIsToldAndTheRecordStaysInEdit)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSemPapel);
    recusaInsercoes("ZELVA_MAT.FORNECEDOR");
    edita();
    responder.expectMessage(QStringLiteral("Erro durante a gravação dos dados.\nORA-20990: Gravação recusada."));
    EXPECT_THROW(f.B_GravaClick(), EAbort);
    EXPECT_NE(f.Q_Fornecedor.State(), dsBrowse);
    EXPECT_EQ(f.result(), mrNone);
}

// A new supplier record takes the defaults.
TEST_F(Fornecedor, NewRecordTakesTheDefaults)
{
    fornecedor(kSemPapel);
    edita();
    const struct {
        const char* campo;
        const char* valor;
    } casos[] = {
        {"FORMA_LANCAMENTO", "B"}, {"FORMA_CALCULO_DIFAL", "U"}, {"FORMA_ENVIO_COTACAO", "W"}, {"TIPO_CONTA", "1"},
        {"SITUACAO", "A"},         {"SUJEITO_RETENCAO_IVA", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(campo(c.campo).AsString(), QString::fromLatin1(c.valor)) << c.campo;
}

// The phone key box puts "+55" before the first digit and takes no letter;
// a 13-character phone key is refused at save, a 12-digit CPF/CNPJ key on
// leaving the box and again at save.
TEST_F(Fornecedor, PixKeysAreCheckedAsTypedAndSaved)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    edita();
    f.edtChavePix->setText(QStringLiteral("6"));
    QChar tecla(u'4');
    f.FormKeyPress(f.edtChavePix, tecla);
    EXPECT_EQ(f.edtChavePix->text(), QStringLiteral("+556"));
    QChar letra(u'a');
    f.FormKeyPress(f.edtChavePix, letra);
    EXPECT_TRUE(letra.isNull());

    campo("CHAVE_PIX").SetAsString(QStringLiteral("+556499123456"));
    responder.expectMessage(QStringLiteral("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"));
    EXPECT_THROW(f.B_GravaClick(), EAbort);
    EXPECT_EQ(f.Q_Fornecedor.State(), dsEdit);

    campo("TIPO_CHAVE").SetAsString(QStringLiteral("03"));
    campo("CHAVE_PIX").SetAsString(QStringLiteral("123456789012"));
    for (int vez = 0; vez < 2; ++vez)
        responder.expectMessage(QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"));
    EXPECT_THROW(f.edtChavePixExit(nullptr), EAbort);
    EXPECT_THROW(f.B_GravaClick(), EAbort);

    campo("TIPO_CHAVE").SetAsString(QStringLiteral("01"));
    campo("CHAVE_PIX").SetAsString(QStringLiteral("+5564991234567"));
    f.B_GravaClick();
    EXPECT_EQ(doFornecedor(kSerraAzul, "CHAVE_PIX"), QStringLiteral("+5564991234567"));
}

// Leaving PIX for a deposit drops the key type; a deposit then needs the
// bank data.
TEST_F(Fornecedor, DepositDropsTheKeyTypeAndNeedsTheBank)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    edita();
    campo("FORMA_LANCAMENTO").SetAsString(QStringLiteral("D"));
    f.rgFormaLancamentoClick();
    EXPECT_TRUE(campo("TIPO_CHAVE").IsNull());
    campo("CODIGO_AGENCIA").Clear();
    responder.expectMessage(QStringLiteral("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"));
    EXPECT_THROW(f.B_GravaClick(), EAbort);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tsInformacoes);
}

// Mode '1' drops the file model and needs a label model; a raw-material
// supplier with a SIF needs its agency; an agency without a SIF goes.
TEST_F(Fornecedor, ReceptionAndSanitaryChecksAtSave)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    edita();
    campo("ID_LAYOUT_ARQUIVO_EXP_REC").SetAsInteger(901);
    campo("ID_LAYOUT_ETIQUETA_TERCEIROS").Clear();
    f.cbFormaRecepcaoExit(nullptr);
    EXPECT_TRUE(campo("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull());
    responder.expectMessage(
        QStringLiteral("Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma "
                       "Recepção Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando "
                       "dados do codbar\"!"));
    EXPECT_THROW(f.B_GravaClick(), EAbort);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tsRecebimento);

    campo("ID_LAYOUT_ETIQUETA_TERCEIROS").SetAsInteger(1);
    campo("ORGAO_SANITARIO").Clear();
    responder.expectMessage(QStringLiteral("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"));
    EXPECT_THROW(f.B_GravaClick(), EAbort);

    campo("TIPO_FORNECEDOR").SetAsString(QStringLiteral("M"));
    campo("SIF").Clear();
    campo("ORGAO_SANITARIO").SetAsString(QStringLiteral("SIE"));
    f.B_GravaClick();
    EXPECT_EQ(doFornecedor(kSerraAzul, "NVL(ORGAO_SANITARIO, '-')"), QStringLiteral("-"));
}

// Blocking then unblocking writes 'B' then 'D'; the caption follows.
// An inactive account's row stands apart in the accounts' grid: italics,
// light text on dark grey; an active one keeps the grid's look.
TEST_F(Fornecedor, InactiveAccountsAreDrawnApart)
{
    run(QStringLiteral(
        "UPDATE ZELVA_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = 0 WHERE ID_CONTA_CORRENTE_ENTIDADE = 502"));
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    f.FormShow();
    const TQueryModel& contas = *f.dbgContasBancarias->Model();
    ASSERT_EQ(contas.rowCount(), 2);
    const QModelIndex ativa = contas.index(0, 0);
    const QModelIndex inativa = contas.index(1, 0);
    EXPECT_FALSE(contas.data(ativa, Qt::FontRole).isValid());
    EXPECT_FALSE(contas.data(ativa, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(contas.data(inativa, Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(contas.data(inativa, Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(contas.data(inativa, Qt::ForegroundRole).value<QColor>(), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(Fornecedor, BlockThenUnblock)
{
    TF_Entidade2_Fornecedor& f = fornecedor(kSerraAzul);
    EXPECT_EQ(f.B_Bloqueio->text(), QStringLiteral("&Bloquear Compra"));
    const struct {
        const char* motivo;
        const char* legenda;
    } passos[] = {{"Atraso na entrega", "Des&bloquear Compra"}, {"Entregas em dia", "&Bloquear Compra"}};
    for (const auto& p : passos) {
        responder.expectForm(QStringLiteral("InputBox"), [&p](QDialog& box) {
            auto& input = static_cast<TInputBox&>(box);
            EXPECT_EQ(input.windowTitle(), QStringLiteral("Motivo"));
            input.Edit->setText(QString::fromUtf8(p.motivo));
            return mrOk;
        });
        f.B_BloqueioClick();
        EXPECT_EQ(f.B_Bloqueio->text(), QString::fromUtf8(p.legenda));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT TIPO || ':' || MOTIVO FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR"
                                   " WHERE CODIGO_FORNECEDOR = 7301 ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO DESC")),
              QStringLiteral("D:Entregas em dia"));
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT COUNT(*) FROM ZELVA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 7301"
                  " AND TIPO = 'B' AND MOTIVO = 'Atraso na entrega'")),
              QStringLiteral("1"));
    EXPECT_EQ(f.Q_HistoricoBloqueio.RecordCount(), 4);
}

// The account dialog, on the supplier form's account query.
class ContasBancarias : public Fornecedor {
protected:
    // Opens the dialog for a new row, or the row given, and acts in it.
    void naConta(const std::function<void(TF_Entidade2_Fornecedor_ContasBancarias&)>& acao, double id = 0)
    {
        responder.expectForm(QStringLiteral("F_Entidade2_Fornecedor_ContasBancarias"), [&acao](QDialog& d) {
            acao(static_cast<TF_Entidade2_Fornecedor_ContasBancarias&>(d));
            return mrCancel;
        });
        if (id == 0) {
            form->b_AdicionaContaClick();
        } else {
            ASSERT_TRUE(form->Q_ContaBancaria.Locate(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"), {id}));
            form->b_ModificaContaClick();
        }
    }
    void banco(const char* codigo = "1")
    {
        conta("CODIGO_BANCO").SetAsString(QString::fromLatin1(codigo));
        conta("AGENCIA").SetAsString(QStringLiteral("1234"));
        conta("CONTA").SetAsString(QStringLiteral("55667"));
        conta("DIGITO_CONTA").SetAsString(QStringLiteral("8"));
    }
};

// A new row is an active current account in the supplier's own name.
TEST_F(ContasBancarias, NewRowIsTheSuppliersOwnCurrentAccount)
{
    fornecedor(kSerraAzul);
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias&) {
        EXPECT_EQ(conta("ATIVA").AsString() + conta("TIPO_CONTA").AsString() + conta("BENEFICIARIO_TERCEIRO").AsString()
                      + conta("TIPO_PESSOA_FAVORECIDO").AsString(),
                  QStringLiteral("110J"));
        EXPECT_EQ(conta("NOME").AsString(), QStringLiteral("Frigorífico Serra Azul Ltda"));
        EXPECT_EQ(conta("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("12.345.678/0001-95"));
    });
}

// A "Dados Bancários" key needs the bank data and keeps no key text; an
// e-mail key keeps no bank data.
TEST_F(ContasBancarias, PixRowsKeepEitherBankDataOrKey)
{
    fornecedor(kSerraAzul);
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
        conta("TIPO_CONTA").SetAsInteger(3);
        conta("TIPO_CHAVE").SetAsString(QStringLiteral("05"));
        conta("CHAVE_PIX").SetAsString(QStringLiteral("sobra"));
        responder.expectMessage(QStringLiteral("Atenção! É obrigatório informar o Banco! Por favor, verifique!"));
        EXPECT_THROW(d.B_GravaClick(), EAbort);
        EXPECT_EQ(form->Q_ContaBancaria.State(), dsInsert);
        banco();
        d.B_GravaClick();
    });
    EXPECT_EQ(
        value(QStringLiteral("SELECT CODIGO_BANCO || '|' || NVL(CHAVE_PIX, '-') FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE"
                             " WHERE TIPO_CHAVE = '05'")),
        QStringLiteral("1|-"));
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
        conta("TIPO_CONTA").SetAsInteger(3);
        conta("TIPO_CHAVE").SetAsString(QStringLiteral("02"));
        conta("CHAVE_PIX").SetAsString(QStringLiteral("financeiro@serraazul.com.br"));
        banco();
        d.B_GravaClick();
    });
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT NVL(CODIGO_BANCO, 0) || '|' || NVL(AGENCIA, '-') FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE"
                  " WHERE TIPO_CHAVE = '02'")),
              QStringLiteral("0|-"));
}

// An inactive payee is refused and cleared; an active one brings its
// name, document, bank data and key, and a PIX payee makes the row PIX.
TEST_F(ContasBancarias, PayeeCodeBringsThePayeesData)
{
    run(QStringLiteral("UPDATE ZELVA_MAT.FORNECEDOR SET ATIVO = 0 WHERE CODIGO_FORNECEDOR = 7302"));
    fornecedor(kExportadora);
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
        conta("BENEFICIARIO_TERCEIRO").SetAsString(QStringLiteral("1"));
        d.cbTerceiroClick();
        EXPECT_FALSE(controlReadOnly(d.edtFavorecido));
        EXPECT_TRUE(controlReadOnly(d.edtNome));
        conta("CODIGO_FORNECEDOR").SetAsInteger(7302);
        banco();
        responder.expectMessage(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_THROW(d.edtFavorecidoExit(nullptr), EAbort);
        EXPECT_TRUE(conta("CODIGO_FORNECEDOR").IsNull());
        EXPECT_TRUE(conta("CODIGO_BANCO").IsNull());

        conta("CODIGO_FORNECEDOR").SetAsInteger(7301);
        d.edtFavorecidoExit(nullptr);
        EXPECT_EQ(conta("NOME").AsString(), QStringLiteral("Frigorífico Serra Azul Ltda"));
        EXPECT_EQ(conta("RAZAO_FAVORECIDO").AsString(), QStringLiteral("Frigorífico Serra Azul Ltda"));
        EXPECT_EQ(conta("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(conta("TIPO_CONTA").AsString(), QStringLiteral("3"));
        EXPECT_EQ(conta("TIPO_CHAVE").AsString() + u' ' + conta("CHAVE_PIX").AsString(),
                  QStringLiteral("01 +5564991234567"));
        EXPECT_EQ(conta("NOME_BANCO").AsString(), QStringLiteral("Banco do Brasil S.A."));
        EXPECT_EQ(conta("ID_ENTIDADE_FAVORECIDO").AsInteger(), idDe(kSerraAzul));
    });
}

// The same third party twice is refused; the supplier's own accounts may
// be several.
TEST_F(ContasBancarias, AThirdPartyOnceOwnAccountsMany)
{
    fornecedor(kSerraAzul);
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
        conta("BENEFICIARIO_TERCEIRO").SetAsString(QStringLiteral("1"));
        conta("CODIGO_FORNECEDOR").SetValue(codigoFornecedor(kEmbalagens));
        d.edtFavorecidoExit(nullptr);
        banco();
        responder.expectMessage(QStringLiteral("Atenção! Favorecido já cadastrado para essa Entidade."));
        EXPECT_THROW(d.B_GravaClick(), EAbort);
    });
    for (const char* bancoProprio : {"33", "237"})
        naConta([this, bancoProprio](TF_Entidade2_Fornecedor_ContasBancarias& d) {
            banco(bancoProprio);
            d.B_GravaClick();
        });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND BENEFICIARIO_TERCEIRO = '0'")
                        .arg(idDe(kSerraAzul))),
              QStringLiteral("3"));
}

// Unticking the third party on a row being changed clears the payee.
TEST_F(ContasBancarias, UntickingTheThirdPartyClearsThePayee)
{
    fornecedor(kSerraAzul);
    naConta(
        [this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
            EXPECT_FALSE(conta("RAZAO_FAVORECIDO").IsNull());
            EXPECT_EQ(d.edtDocumento->text(), QStringLiteral("45.678.901/0001-75")) << "a CNPJ in the CNPJ mask";
            conta("BENEFICIARIO_TERCEIRO").SetAsString(QStringLiteral("0"));
            d.cbTerceiroClick();
            EXPECT_TRUE(conta("ID_ENTIDADE_FAVORECIDO").IsNull());
            EXPECT_TRUE(conta("RAZAO_FAVORECIDO").IsNull());
            EXPECT_TRUE(conta("CODIGO_FORNECEDOR").IsNull());
            EXPECT_FALSE(controlReadOnly(d.edtNome));
        },
        502);
}

// An entity without the role gets its record before its first account; an
// account that then fails to save loses nothing of the record, and stays
// in the dialog to be mended.
TEST_F(ContasBancarias, FailedAccountSaveKeepsTheSupplierWritten)
{
    fornecedor(kSemPapel);
    recusaInsercoes("ZELVA_FIN.CONTA_CORRENTE_ENTIDADE");
    naConta([this](TF_Entidade2_Fornecedor_ContasBancarias& d) {
        banco();
        EXPECT_ANY_THROW(d.B_GravaClick());
        EXPECT_EQ(form->Q_ContaBancaria.State(), dsEdit);
        EXPECT_EQ(conta("CODIGO_BANCO").AsString(), QStringLiteral("1"));
    });
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_FORNECEDOR FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = %1")
                            .arg(idDe(kSemPapel))),
              QStringLiteral("1006"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                       " AND ID_TIPO_ENTIDADE = 13")
                            .arg(idDe(kSemPapel))),
              QStringLiteral("1"));
    EXPECT_EQ(form->Q_Fornecedor.State(), dsBrowse);
    EXPECT_FALSE(form->Q_Fornecedor.UpdatesPending());
}

}  // namespace
}  // namespace zelva::test
