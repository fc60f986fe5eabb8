#include <QPushButton>

#include "entities/registry/DetalheFixture.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/roles/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "support/DemoEntities.h"

namespace zelva::test {
namespace {

// The demo supplier has a remark dealt with (1) and one open (2), two
// storage sites, and three e-mails queued: sent, failed twice, waiting.

class FornecedorOcorrencias : public DetalheTeste {
protected:
    TF_Entidade2_Fornecedor& fornecedor()
    {
        abre(kSerraAzul);
        form = std::make_unique<TF_Entidade2_Fornecedor>();
        form->FormShow();
        if (!form->Q_Fornecedor.Database().InTransaction())
            form->Q_Fornecedor.Database().StartTransaction();
        responder.allowOpenTransaction();
        return *form;
    }
    TQuery& notificacoes() { return form->Q_Notificacao; }
    QString situacoes()
    {
        QStringList lista;
        for (notificacoes().First(); !notificacoes().Eof(); notificacoes().Next())
            lista << notificacoes().FieldByName(QStringLiteral("SITUACAO")).AsString();
        notificacoes().First();
        return lista.join(u' ');
    }
    // Ticks a row's box in the grid, as a click does.
    void marca(const QString& assunto)
    {
        TQueryModel& modelo = *form->dbgNotificacao->Model();
        for (int linha = 0; linha < modelo.rowCount(); ++linha) {
            if (modelo.index(linha, 4).data().toString() == assunto) {
                ASSERT_TRUE(modelo.setData(modelo.index(linha, 0), Qt::Checked, Qt::CheckStateRole));
            }
        }
    }
    QString tentativas()
    {
        return values(QStringLiteral("SELECT NVL(TENTATIVA, 0) || '/' || NVL(NOTIFICACAO_EXPIRADA, 0) FROM "
                                     "ZELVA.NOTIFICACAO WHERE CHAVE = '7301' ORDER BY DATA_CRIACAO"))
            .join(u' ');
    }
    void TearDown() override
    {
        form.reset();
        DetalheTeste::TearDown();
    }
    std::unique_ptr<TF_Entidade2_Fornecedor> form;
};

// A new remark is the database user's of today; one dealt with elsewhere is
// shown and cannot be changed.
TEST_F(FornecedorOcorrencias, ANewRemarkIsTheUsersOfTodayAndOneDealtWithIsReadOnly)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    TQuery& q = f.Q_Ocorrencia;
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR")).AsInteger(), 2) << "newest first";
    TF_Entidade2_Fornecedor_Ocorrencia d(f);
    d.MainTable = &q;
    d.FormShow();
    EXPECT_TRUE(d.mmHistorico->isEnabled());
    q.Last();
    d.FormShow();
    EXPECT_FALSE(d.mmHistorico->isEnabled()) << "dealt with by QUALIDADE";

    q.Append();
    EXPECT_EQ(q.FieldByName(QStringLiteral("USUARIO")).AsString(), QStringLiteral("ZELVA"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime(), Date());
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(), kSerraAzul);
    EXPECT_GE(q.FieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR")).AsInteger(), 1000);
    d.FormShow();
    EXPECT_TRUE(d.mmHistorico->isEnabled());
    q.Cancel();
}

// The postal code fills the city, street and state, and one not registered
// (an empty one too) clears them; a unit not registered is cleared.
TEST_F(FornecedorOcorrencias, TheWarehousesPostalCodeAndUnitAreLookedUp)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    TQuery& q = f.Q_Armazem;
    TF_Entidade2_FornecedorArmazemDetalhe d(f);
    q.Edit();
    const auto campo = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); };
    struct Caso {
        const char* cep;
        const char* lugar;  // city|street|state
    };
    const Caso casos[] = {{"13015-904", "Campinas|Rua Barão de Jaguara|SP"}, {"99999-999", "||"}, {"", "||"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cep);
        q.FieldByName(QStringLiteral("CEP")).SetAsString(QString::fromLatin1(caso.cep));
        d.edtCepExit(d.edtCep);
        EXPECT_EQ(campo("CIDADE") + u'|' + campo("ENDERECO") + u'|' + campo("ESTADO"), QString::fromUtf8(caso.lugar));
    }
    q.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).SetAsString(QStringLiteral("XX"));
    d.edtUnidadeExit(d.edtUnidade);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).IsNull());
    q.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).SetAsString(QStringLiteral("KG"));
    d.edtUnidadeExit(d.edtUnidade);
    EXPECT_EQ(campo("UNIDADE_MEDIDA"), QStringLiteral("KG"));
    q.Cancel();
}

// Two failed attempts read "Erro" and free the error button, which shows
// the sender's message; ticked and put back, the notification waits again.
// A ticked one that was sent is left as it is.
TEST_F(FornecedorOcorrencias, AFailedNotificationIsPutBackInTheQueue)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    EXPECT_EQ(situacoes(), QStringLiteral("Aguardando Erro Enviado"));
    EXPECT_FALSE(f.b_MensagemErro->isEnabled());
    notificacoes().Next();
    EXPECT_TRUE(f.b_MensagemErro->isEnabled());
    responder.expectMessage(QStringLiteral("550 5.1.1 <qualidade@serraazul.com.br>: caixa postal inexistente"));
    f.b_MensagemErroClick();

    marca(QStringLiteral("Ocorrência na recepção do lote 4471"));
    marca(QStringLiteral("Pedido de compra 2026/1184 aprovado"));
    f.b_ReincluiNotificacaoClick();
    EXPECT_EQ(situacoes(), QStringLiteral("Aguardando Aguardando Enviado"));
    EXPECT_EQ(tentativas(), QStringLiteral("1/0 0/0 0/0"));
    EXPECT_EQ(
        committed(QStringLiteral("SELECT TENTATIVA FROM ZELVA.NOTIFICACAO WHERE CHAVE = '7301' AND MSG_ERRO IS NOT "
                                 "NULL")),
        QStringLiteral("2"))
        << "the entity detail commits";
}

// Nothing ticked: the user is told, and nothing changes.
TEST_F(FornecedorOcorrencias, PuttingBackWithNothingTickedIsTold)
{
    TF_Entidade2_Fornecedor& f = fornecedor();
    responder.expectMessage(QStringLiteral("É necessário marcar ao menos uma notificação. Por favor verifique!"));
    f.b_ReincluiNotificacaoClick();
    EXPECT_EQ(tentativas(), QStringLiteral("1/0 2/1 0/0"));
    EXPECT_EQ(situacoes(), QStringLiteral("Aguardando Erro Enviado"));
}

}  // namespace
}  // namespace zelva::test
