#include "entities/customer/U_Entidade2_Cliente_Grupo.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "entities/customer/ClienteFixture.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

class SateliteCliente : public ClienteTeste {};

// Without a family no group is searched: the search says so.
TEST_F(SateliteCliente, AGroupIsSearchedOnlyWithinAFamily)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2_Cliente_Grupo g(c);
    g.PreparaDetalhe(1001, -1, true, -1);
    responder.expectMessage(QStringLiteral("O código da família não é válido."));
    g.sbPesquisaGrupoClick();
    EXPECT_TRUE(g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).IsNull());
}

// Another family leaves no group.
TEST_F(SateliteCliente, ChangingTheFamilyClearsTheGroup)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    TF_Entidade2_Cliente_Grupo g(c);
    g.PreparaDetalhe(1001, 91, false, 912);
    ASSERT_EQ(g.qryGrupoCliente.RecordCount(), 1);
    g.qryGrupoCliente.Edit();
    EXPECT_EQ(g.qryGrupoCliente.FieldByName(QStringLiteral("DESCRICAO_GRUPO")).AsString(), QStringLiteral("Cortes Traseiros"));
    g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(92);
    g.dbeFamiliaChange();
    g.dbeFamiliaExit();
    EXPECT_TRUE(g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).IsNull());
    EXPECT_EQ(g.qryGrupoCliente.FieldByName(QStringLiteral("DESCRICAO_FAMILIA")).AsString(), QStringLiteral("Carnes Suínas"));
}

// A family and group the customer has already are refused with the
// table's own message; a new pair is saved and shown on the form.
TEST_F(SateliteCliente, AFamilyAndGroupAreSavedOnce)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    {
        TF_Entidade2_Cliente_Grupo g(c);
        g.PreparaDetalhe(1001, -1, true, -1);
        g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(91);
        g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).SetAsInteger(912);
        responder.expectMessage(QStringLiteral("Esta família e este grupo já estão cadastrados."));
        EXPECT_THROW(g.Grava(), EAbort);
    }
    TF_Entidade2_Cliente_Grupo g(c);
    g.PreparaDetalhe(1001, -1, true, -1);
    g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetAsInteger(91);
    g.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).SetAsInteger(911);
    g.Grava();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = 1001")), QStringLiteral("2"));
    EXPECT_EQ(c.qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger(), 911);
}

// An instruction that takes no complement greys it; another opens it again.
TEST_F(SateliteCliente, AnInstructionWithoutComplementLocksIt)
{
    run(QStringLiteral("UPDATE ZELVA_FIN.INSTRUCAO_COBRANCA SET TIPO_COMPLEMENTO = 'V' WHERE CODIGO_INSTRUCAO = 4"));
    TF_Entidade2_Cliente& c = cliente(1001);
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Itens_Instrucao_Cobranca"), [&](QDialog& d) {
        auto& i = static_cast<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca&>(d);
        EXPECT_TRUE(i.DBEdit4->isEnabled());
        c.Q_Instrucao_Cliente.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(4);
        i.DBEdit3Exit();
        EXPECT_FALSE(i.DBEdit4->isEnabled());
        EXPECT_EQ(c.Q_Instrucao_Cliente.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Concessão de abatimento"));
        c.Q_Instrucao_Cliente.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(6);
        i.DBEdit3Exit();
        EXPECT_TRUE(i.DBEdit4->isEnabled());
        return mrCancel;
    });
    c.SpeedButton7Click(c.SpeedButton7);
}

// The reason list is SCPC Boa Vista's only.
TEST_F(SateliteCliente, TheReasonIsOfferedForSCPCBoaVistaOnly)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Ocorrencia.Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {1}));
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](QDialog& d) {
        auto& o = static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(d);
        EXPECT_FALSE(o.LkC_MotivoOcorrencia->isEnabled());
        EXPECT_FALSE(o.btnArquivo->isEnabled()) << "occurrence 1 has its file";
        c.Q_Ocorrencia.FieldByName(QStringLiteral("TIPO_CONSULTA")).SetAsString(QStringLiteral("B"));
        o.rgTipoOcorrenciaClick();
        EXPECT_TRUE(o.LkC_MotivoOcorrencia->isEnabled());
        return mrCancel;
    });
    c.SpeedButton14Click(c.SpeedButton15);
}

// A file chosen is attached to the saved occurrence; a cancelled choice
// leaves the occurrence as it was.
TEST_F(SateliteCliente, AFileIsAttachedOnlyWhenChosen)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("sefaz_1001.txt"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("habilitado");
    }
    TF_Entidade2_Cliente& c = cliente(1001);
    ASSERT_TRUE(c.Q_Ocorrencia.Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {2}));
    const QString nome = QStringLiteral("SELECT NVL(NOME_ARQUIVO, '-') FROM ZELVA_FIN.OCORRENCIA_CLIENTE"
                                        " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 2");
    responder.expectForm(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](QDialog& d) {
        auto& o = static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(d);
        EXPECT_TRUE(o.btnArquivo->isEnabled());
        responder.expectFileDialog(QString(), std::nullopt);
        o.btnArquivoClick();
        EXPECT_EQ(value(nome), QStringLiteral("-"));
        EXPECT_TRUE(o.btnArquivo->isEnabled());
        responder.expectFileDialog(QString(), caminho);
        o.btnArquivoClick();
        EXPECT_EQ(value(nome), QStringLiteral("sefaz_1001.txt"));
        EXPECT_FALSE(o.btnArquivo->isEnabled());
        return mrCancel;
    });
    c.SpeedButton14Click(c.SpeedButton15);
}

}  // namespace
}  // namespace zelva::test
