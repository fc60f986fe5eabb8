#include "entities/roles/U_Entidade2_Terceiro.h"

#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "entities/roles/PapelFixture.h"
#include "entities/roles/U_Entidade2_Funcionario_Referencias.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo driver (9301): an owner of the fleet, with a personal and a
// commercial reference, two allowed companies (1 and 2), two pictures and
// a text file, and a block history ending blocked.
constexpr int kJorge = 9301;

const QString kPessoal = QStringLiteral("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!");
const QString kComercial = QStringLiteral("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!");

class Terceiro : public FormFuncionarioTeste<TF_Entidade2_Terceiro> {
protected:
    TF_Entidade2_Terceiro& terceiro(int codigo, bool mostra = true) { return funcionarioDe(codigo, mostra); }
    QString doJorge(const char* colunas)
    {
        return value(QStringLiteral("SELECT %1 FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %2 AND TIPO = 'TR'")
                         .arg(QString::fromLatin1(colunas))
                         .arg(idDe(kJorge)));
    }
    // Closes the form as "&Sair" does, telling whether it closed.
    bool fecha()
    {
        TCloseAction acao = caHide;
        form->FormClose(acao);
        return acao != caNone;
    }
};

TEST_F(Terceiro, OpensOnTheWorkerWithItsReferencesAndNewestBlockFirst)
{
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    EXPECT_EQ(campo("CODIGO_FUNCIONARIO").AsInteger(), idDe(kJorge));
    EXPECT_EQ(t.qryFuncionario.State(), dsBrowse) << "an FPAS already given: nothing to ask at close";
    EXPECT_EQ(lista(t.qryReferencias, "DESCRICAO_REFERENCIA"), QStringList({"Pessoal", "Comercial"}));
    EXPECT_EQ(lista(t.Q_Historico, "DESCRICAO_SITUACAO"), QStringList({"Bloqueado", "Desbloqueado"}));
    EXPECT_EQ(lista(t.Q_Historico, "ID_HISTORICO_BLOQUEIO_TRANSP"), QStringList({"2", "1"}));
    EXPECT_TRUE(t.dbgHistorico->ReadOnly());
    EXPECT_FALSE(t.dbeEmpresa->isEnabled() && !t.dbeEmpresa->ReadOnly()) << "the company of a saved worker stays";
    EXPECT_TRUE(fecha());
}

TEST_F(Terceiro, TheCurrentStateIsBlockedUnlessUnblocked)
{
    const struct {
        const char* situacao;
        const char* descricao;
    } casos[] = {{"NULL", "Bloqueado"}, {"'B'", "Bloqueado"}, {"'D'", "Desbloqueado"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET SITUACAO_BLOQUEIO = %1 WHERE TIPO = 'TR';")
                .arg(QString::fromLatin1(c.situacao)));
        TF_Entidade2_Terceiro& t = terceiro(kJorge);
        EXPECT_EQ(t.lblSituacaoAtual->text(), QString::fromUtf8(c.descricao));
    }
}

// Without its role in the register the row is not the form's.
TEST_F(Terceiro, TheRowIsReadOnlyWhileTheRoleIsRegistered)
{
    run(QStringLiteral("DELETE FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_TIPO_ENTIDADE = 20;"));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    EXPECT_EQ(t.qryFuncionario.State(), dsInsert);
}

TEST_F(Terceiro, TheReferenceButtonFillsTheFirstGap)
{
    run(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = NULL;"
                       "UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 1 WHERE CODIGO_FUNCIONARIO = 1;"
                       "UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 2 WHERE CODIGO_FUNCIONARIO = 4100;"
                       "UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 4 WHERE CODIGO_FUNCIONARIO = 4101;"
                       "UPDATE ZELVA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 7 WHERE CODIGO_FUNCIONARIO = 4102;"));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    t.btnReferenciaClick();
    EXPECT_EQ(t.qryFuncionario.State(), dsEdit);
    EXPECT_EQ(campo("REFERENCIA_NUMERICA").AsString(), QStringLiteral("3"));
}

// A new worker row is refused where the person is an active employee of
// the company, not where it was one.
TEST_F(Terceiro, AnActiveEmployeeOfTheCompanyBlocksANewWorkerRow)
{
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET CODIGO_EMPRESA = 2 WHERE CODIGO_FUNCIONARIO = 10000;"));
    TF_Entidade2_Terceiro& t = terceiro(kDemo);
    ASSERT_EQ(t.qryFuncionario.State(), dsInsert);
    campo("CODIGO_EMPRESA").SetAsInteger(1);
    responder.expectMessage(
        QStringLiteral("O Funcionário: 1 - ")
        + value(QStringLiteral("SELECT NOME FROM ZELVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 1"))
        + QStringLiteral(" já cadastrado para empresa 1 - ")
        + value(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")) + u'!');
    EXPECT_THROW(t.B_GravaClick(), EAbort);
    EXPECT_EQ(t.qryFuncionario.State(), dsInsert);

    TF_Entidade2_Terceiro& dispensado = terceiro(kCarlos);
    ASSERT_EQ(dispensado.qryFuncionario.State(), dsInsert);
    campo("CODIGO_EMPRESA").SetAsInteger(2);
    dispensado.B_GravaClick();
    EXPECT_EQ(dispensado.result(), mrOk);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %1 AND TIPO = 'TR'")
                        .arg(idDe(kCarlos))),
              QStringLiteral("1"));
}

// Where the sales parameters ask it, a driver needs the address and the
// licence, not the PIS number; an invalid PIS is refused however typed;
// an owner of the fleet needs the mother's name.
TEST_F(Terceiro, TheChecksBeforeSavingRefuseWithTheirMessages)
{
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET OBRIGATORIO_MOTORISTA_CTE = 1;"));
    const struct {
        const char* coluna;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {"ENDERECO", "",
         "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"},
        {"CNH", "", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
        {"NUMERO_PIS", "120.54310.44-4", "Número do PIS/PASEP Inválido!"},
        {"NOME_MAE", "", "É Necessário Informar o Nome da Mãe!"},
        {"ID_SEGURADORA", "99", "ATENÇÃO! Seguradora não localizada. Por favor verifique."},
        {"DEFICIENTE_FISICO", "1", "Informar o Tipo da Deficiência !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        TF_Entidade2_Terceiro& t = terceiro(kJorge);
        edita();
        campo(c.coluna).SetAsString(QString::fromUtf8(c.valor));
        responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(t.B_GravaClick(), EAbort);
        EXPECT_EQ(t.qryFuncionario.State(), dsEdit);
    }
    EXPECT_EQ(doJorge("NUMERO_PIS || '|' || NOME_MAE"), QStringLiteral("120.54310.44-3|MARIA APARECIDA PEREIRA"));

    // The driver without PIS, and without a mother's name once he owns no
    // truck, is saved.
    run(QStringLiteral("DELETE FROM ZELVA_FRO.PROPRIETARIO;"));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    edita();
    campo("NUMERO_PIS").Clear();
    campo("NOME_MAE").Clear();
    t.B_GravaClick();
    EXPECT_EQ(t.result(), mrOk);
    EXPECT_EQ(doJorge("NVL(NUMERO_PIS, '-') || NVL(NOME_MAE, '-')"), QStringLiteral("--"));
}

// A new worker is written with its registration number, so the form finds
// it again; its flags that differ from an employee's start off.
TEST_F(Terceiro, ANewWorkerIsReadBackWithItsRegistrationNumber)
{
    const QString maiorRe = value(QStringLiteral("SELECT MAX(CODIGO_RE) + 1 FROM ZELVA_RH.FUNCIONARIO"));
    TF_Entidade2_Terceiro& t = terceiro(kSemPapel);
    ASSERT_EQ(t.qryFuncionario.State(), dsInsert);
    t.B_GravaClick();
    ASSERT_EQ(t.result(), mrOk);
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_RE || '|' || RECEBE_HORA_EXTRA || CONTRIBUI_SINDICAL"
                                   " FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %1 AND TIPO = 'TR'")
                        .arg(idDe(kSemPapel))),
              maiorRe + QStringLiteral("|00"));

    TF_Entidade2_Terceiro& outra = terceiro(kSemPapel);
    EXPECT_EQ(outra.qryFuncionario.State(), dsBrowse);
    EXPECT_EQ(campo("CODIGO_RE").AsString(), maiorRe);
}

// "&Exclui" takes the company chosen in the list.
TEST_F(Terceiro, DeletingAnAllowedCompanyTakesTheChosenOne)
{
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    ASSERT_EQ(lista(t.qryFuncEmpresa, "CODIGO_EMPRESA"), QStringList({"1", "2"}));
    ASSERT_TRUE(t.qryFuncEmpresa.Locate(QStringLiteral("CODIGO_EMPRESA"), {2}));
    const QString razao = t.qryFuncEmpresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().trimmed();
    responder.expectMessage(QStringLiteral("Deseja excluir esta linha (%1)?").arg(razao), mrYes);
    t.btnExcluiEmpresaClick();
    EXPECT_EQ(lista(t.qryFuncEmpresa, "CODIGO_EMPRESA"), QStringList({"1"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = %1")
                  .arg(idDe(kJorge))),
        QStringLiteral("1"));
}

// A long observation is read and written whole.
TEST_F(Terceiro, AReferenceKeepsItsWholeObservation)
{
    const QString longa = QString(150, u'a') + QString(150, u'b');
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO_REFERENCIA SET OBSERVACAO = '%1' WHERE REFERENCIA = 'C';")
            .arg(longa));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    ASSERT_TRUE(t.qryReferencias.Locate(QStringLiteral("REFERENCIA"), {QStringLiteral("C")}));
    EXPECT_EQ(t.qryReferencias.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), longa);
    responder.expectForm(QStringLiteral("F_Entidade2_Funcionario_Referencias"), [&](QDialog& d) {
        auto& dialogo = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
        dialogo.MainTable->FieldByName(QStringLiteral("NOME"))
            .SetAsString(QStringLiteral("TRANSPORTES RIO PARDO S.A."));
        dialogo.B_GravaClick();
        return mrOk;
    });
    t.btnAlteraReferenciaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT NOME || '|' || OBSERVACAO FROM ZELVA_RH.FUNCIONARIO_REFERENCIA"
                                   " WHERE REFERENCIA = 'C'")),
              QStringLiteral("TRANSPORTES RIO PARDO S.A.|") + longa);
}

// The first reference of a worker written in the same showing: the worker
// is saved with its role, the reference is listed for it and seen by the
// closing check; a new reference starts as personal, and goes without a
// question.
TEST_F(Terceiro, AReferenceOfANewWorkerIsListedAndChecked)
{
    run(QStringLiteral("INSERT INTO ZELVA_FRO.PROPRIETARIO (ID_PROPRIETARIO, CNPJ_CPF, NOME)"
                       " SELECT 77, CNPJ_CPF, NOME FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = %1;")
            .arg(kSemPapel));
    TF_Entidade2_Terceiro& t = terceiro(kSemPapel);
    ASSERT_EQ(t.qryFuncionario.State(), dsInsert);
    campo("NOME_MAE").SetAsString(QStringLiteral("ANA MARIA SANTOS"));
    responder.expectForm(QStringLiteral("F_Entidade2_Funcionario_Referencias"), [&](QDialog& d) {
        auto& dialogo = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
        EXPECT_EQ(dialogo.MainTable->FieldByName(QStringLiteral("REFERENCIA")).AsString(), QStringLiteral("P"));
        dialogo.MainTable->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("MERCADO BOM PREÇO"));
        dialogo.MainTable->FieldByName(QStringLiteral("REFERENCIA")).SetAsString(QStringLiteral("C"));
        dialogo.B_GravaClick();
        return mrOk;
    });
    t.btnAdicionaReferenciaClick();
    const int codigo = campo("CODIGO_FUNCIONARIO").AsInteger();
    EXPECT_EQ(lista(t.qryReferencias, "NOME"), QStringList({"MERCADO BOM PREÇO"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = %1")
                        .arg(codigo)),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"
                                   " WHERE ID_ENTIDADE = %1 AND ID_TIPO_ENTIDADE = 20")
                        .arg(idDe(kSemPapel))),
              QStringLiteral("1"));
    responder.expectMessage(kPessoal);
    EXPECT_TRUE(fecha());

    TF_Entidade2_Terceiro& outra = terceiro(kSemPapel);
    outra.btnExcluiReferenciaClick();
    EXPECT_TRUE(outra.qryReferencias.IsEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = %1")
                        .arg(codigo)),
              QStringLiteral("0"));
}

// An owner-linked worker lacking a kind of reference is told so, the
// personal first, and the form closes all the same.
TEST_F(Terceiro, ClosingTellsTheMissingReferenceKinds)
{
    const struct {
        const char* apaga;
        QStringList mensagens;
    } casos[] = {
        {"REFERENCIA = 'C'", {kComercial}},
        {"1 = 1", {kPessoal, kComercial}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.apaga);
        run(QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO_REFERENCIA WHERE %1;").arg(QString::fromLatin1(c.apaga)));
        terceiro(kJorge);
        for (const QString& m : c.mensagens)
            responder.expectMessage(m);
        EXPECT_TRUE(fecha());
    }
}

// A bitmap is kept as JPEG under its own name; the page lists pictures
// only.
TEST_F(Terceiro, ABitmapIsStoredAsJpegUnderItsName)
{
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    t.PageControl3->setCurrentWidget(t.tsFotos);
    EXPECT_EQ(lista(t.Q_Arquivo, "DESCRICAO"), QStringList({"jorge_frente.jpg", "cnh_digitalizada.bmp"}));
    EXPECT_EQ(t.lstFotos->count(), 2);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("comprovante.bmp"));
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    ASSERT_TRUE(imagem.save(arquivo, "BMP"));
    responder.expectFileDialog(QString(), arquivo);
    t.btnAdicionaFotoClick();
    EXPECT_EQ(t.lstFotos->count(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(SUBSTR(ARQUIVO, 1, 3)) FROM ZELVA_RH.FUNCIONARIO_ARQUIVO"
                                   " WHERE DESCRICAO = 'comprovante.bmp' AND ID_FUNCIONARIO = %1")
                        .arg(kJorge)),
              QStringLiteral("FFD8FF"));
}

// A worker without FPAS takes its company's when shown, so closing asks;
// one with it opens unchanged and closes without a question.
TEST_F(Terceiro, TheCompanysFpasIsProposedAndClosingThenAsks)
{
    run(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET ID_FPAS = NULL WHERE TIPO = 'TR';"));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    EXPECT_EQ(t.qryFuncionario.State(), dsEdit);
    EXPECT_EQ(campo("CODIGO_FPAS").AsString(), QStringLiteral("515"));
    EXPECT_TRUE(t.B_Grava->isEnabled());
    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrNo, QStringLiteral("Mensagem"));
    EXPECT_TRUE(fecha());
}

// The deficiency's kind shows while the box is ticked and is dropped when
// the box is saved unticked.
TEST_F(Terceiro, TheDeficiencyKindFollowsItsBox)
{
    run(QStringLiteral(
        "UPDATE ZELVA_RH.FUNCIONARIO SET DEFICIENTE_FISICO = 1, TIPO_DEFICIENCIA = 2 WHERE TIPO = 'TR';"));
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    EXPECT_FALSE(t.cbTipoDeficiencia->isHidden());
    edita();
    campo("DEFICIENTE_FISICO").SetAsInteger(0);
    t.cbDeficienteClick();
    EXPECT_TRUE(t.cbTipoDeficiencia->isHidden());
    t.B_GravaClick();
    EXPECT_EQ(doJorge("DEFICIENTE_FISICO || '|' || NVL(TIPO_DEFICIENCIA, 0)"), QStringLiteral("0|0"));
}

// The worker's dependants are the shared list's: deleting one asks with
// its name.
TEST_F(Terceiro, ADependantGoesAfterTheQuestion)
{
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    ASSERT_EQ(lista(t.qryFuncDependente, "NOME"), QStringList({"LUCAS HENRIQUE PEREIRA", "JÚLIA PEREIRA"}));
    responder.expectMessage(QStringLiteral("Deseja excluir esta linha (JÚLIA PEREIRA)?"), mrYes);
    t.btnExcluiDependenteClick();
    EXPECT_EQ(lista(t.qryFuncDependente, "NOME"), QStringList({"LUCAS HENRIQUE PEREIRA"}));
}

// The form shows no right, so saving a worker changes none: a right given
// meanwhile by the rights screen stays.
TEST_F(Terceiro, SavingTheWorkerLeavesItsRightsAsTheyAre)
{
    TF_Entidade2_Terceiro& t = terceiro(kJorge);
    run(
        QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1, VISUALIZA_PEDIDOS_USUARIO = 1"
                       " WHERE TIPO = 'TR';"));
    edita();
    campo("NOME_CONJUGE").SetAsString(QStringLiteral("CLÁUDIA R. PEREIRA"));
    t.B_GravaClick();
    EXPECT_EQ(doJorge("NOME_CONJUGE || '|' || PERMITE_REABRIR_PEDIDO || VISUALIZA_PEDIDOS_USUARIO"),
              QStringLiteral("CLÁUDIA R. PEREIRA|11"));
}

}  // namespace
}  // namespace zelva::test
