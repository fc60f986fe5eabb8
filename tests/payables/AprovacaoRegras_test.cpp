#include "payables/AprovacaoRegras.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "frame/text/SqlBlocks.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The four lists on the demo rows, as DEMO (an approver with ANALISTA as
// subordinate and title 2005 redirected to him) sees them.
class ListasAprovacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao = tdb.login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        database.SetHandle(sessao.get());
    }
    void TearDown() override { database.SetHandle(nullptr); }

    // "TIPO:CHAVE" of each row, in the list's order.
    QStringList linhas(ListaAprovacao lista, int fornecedor = 0, int empresa = 0)
    {
        TQuery q(database);
        q.SQL.SetText(AtivaBlocoSQLTexto(SqlListaAprovacao(lista), {QStringLiteral("CRITERIO-E")}, fornecedor != 0));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        if (TParam* p = q.FindParam(QStringLiteral("FORNECEDOR")))
            p->SetAsFloat(fornecedor);
        if (lista == ListaAprovacao::Aprovados) {
            q.ParamByName(QStringLiteral("DATAINIC")).SetAsDateTime(EncodeDate(2000, 1, 1));
            q.ParamByName(QStringLiteral("DATAFINA")).SetAsDateTime(EncodeDate(2100, 1, 1));
        } else if (lista == ListaAprovacao::NaoAprovados) {
            q.ParamByName(QStringLiteral("DATAINIC")).SetNull();
            q.ParamByName(QStringLiteral("DATAFINA")).SetNull();
        }
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out.append(q.FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char(':')
                       + q.FieldByName(QStringLiteral("CHAVE")).AsString());
        return out;
    }

    test::TestDatabase tdb{QString(), true};
    std::unique_ptr<embedded::EmbeddedConnection> sessao;
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(ListasAprovacao, EachTabListsItsStateForOwnSubordinateAndRedirectedItems)
{
    // 2006 waits on a note not yet closed, 6002's occurrence needs no
    // approval: neither is ever listed.
    EXPECT_EQ(linhas(ListaAprovacao::Pendentes),
              (QStringList{"I:5001", "O:6001", "M:3002", "T:2003", "T:2005", "T:2004", "T:2009"}));
    EXPECT_EQ(linhas(ListaAprovacao::Vistados), (QStringList{"M:3001", "T:2002", "T:2001"}));
    EXPECT_EQ(linhas(ListaAprovacao::Aprovados), (QStringList{"T:2010", "T:2007"}));
    EXPECT_EQ(linhas(ListaAprovacao::NaoAprovados), (QStringList{"T:2008"}));
}

TEST_F(ListasAprovacao, SupplierAndCompanyFilters)
{
    // The supplier test is in the title and occurrence branches only.
    EXPECT_EQ(linhas(ListaAprovacao::Vistados, 3), (QStringList{"M:3001", "T:2001"}));
    EXPECT_EQ(linhas(ListaAprovacao::Pendentes, 1), (QStringList{"I:5001", "O:6001", "M:3002", "T:2004", "T:2009"}));
    EXPECT_EQ(linhas(ListaAprovacao::Pendentes, 0, 2), (QStringList{"T:2009"}));
}

TEST_F(ListasAprovacao, ColumnsOfARow)
{
    TQuery q(database);
    q.SQL.SetText(AtivaBlocoSQLTexto(SqlListaAprovacao(ListaAprovacao::Vistados), {QStringLiteral("CRITERIO-E")}, false));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.Open();
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), {2001}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE")).AsString(), QStringLiteral("DUP - 000123/1"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 24018.95);
    EXPECT_EQ(q.FieldByName(QStringLiteral("USUARIO_VISTO")).AsString(), QStringLiteral("CONSULTA"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORDEM_ENTREGUE")).AsInteger(), 1);
    // Its note's category lists the note's items after the observation.
    EXPECT_EQ(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(),
              QStringLiteral("Embalagens do pedido de dezembro (Empenho:Compra de embalagens) \rFRETE:\r9001 - Caixa de papelão "
                             "40x30\r9002 - Fita adesiva 48mm"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_FECHAMENTO")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_LIVRO_NOTA")).AsString(), QStringLiteral("02/12/2026"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText(), QStringLiteral("28/12/2026")) << "a date, not a day number";
    ASSERT_TRUE(q.Locate(QStringLiteral("CHAVE"), {3001}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString(),
              QStringLiteral("Transportes Rápido Sul Ltda (Manutenção da frota) - Adiantamento de fretes"));
}

TEST(AprovacaoRegras, CallsPerActionAndKind)
{
    EXPECT_EQ(ChamadaAprovacao(AcaoAprovacao::Vistar, QStringLiteral("T")),
              QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.VISTAR(:SEQUENCIAL_TITULO_PAGAR);"));
    EXPECT_EQ(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("M")),
              QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_MOVIMENTO(:SEQUENCIAL_MOVIMENTO_BANCARIO,1);"));
    EXPECT_EQ(ChamadaAprovacao(AcaoAprovacao::NaoAprovar, QStringLiteral("O")),
              QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.NAO_APROVAR_OCORRENCIA(:ID_HISTORICO_OCORRENCIA);"));
    EXPECT_EQ(ChamadaAprovacao(AcaoAprovacao::Aprovar, QStringLiteral("I")),
              QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR_APROVACAO.APROVAR_INSTRUCAO(:SEQUENCIAL_INSTRUCAO_RECEBER,1);"));
    EXPECT_TRUE(ChamadaAprovacao(AcaoAprovacao::Vistar, QStringLiteral("X")).isEmpty());
}

TEST(AprovacaoRegras, WhoMayActOnARow)
{
    const UsuarioAprovacao aprovador{QStringLiteral("DEMO"), 1, QStringLiteral("A")};
    const UsuarioAprovacao visador{QStringLiteral("CONSULTA"), 1, QStringLiteral("V")};
    const UsuarioAprovacao nenhum{QStringLiteral("ANALISTA"), 0, QStringLiteral("N")};
    struct Case {
        AcaoAprovacao acao;
        LinhaAprovacao linha;
        const UsuarioAprovacao* usuario;
        bool pode;
    } cases[] = {
        {AcaoAprovacao::Vistar, {"T", "N", "ANALISTA", "", ""}, &visador, true},
        {AcaoAprovacao::Vistar, {"T", "N", "CONSULTA ", "", ""}, &visador, false},  // his own, trimmed
        {AcaoAprovacao::Vistar, {"T", "V", "ANALISTA", "", ""}, &visador, false},
        {AcaoAprovacao::Vistar, {"T", "N", "ANALISTA", "", ""}, &nenhum, false},
        {AcaoAprovacao::Aprovar, {"T", "V", "ANALISTA", "CONSULTA", ""}, &aprovador, true},
        {AcaoAprovacao::Aprovar, {"T", "V", "ANALISTA", "DEMO", ""}, &aprovador, false},  // endorsed by him
        {AcaoAprovacao::Aprovar, {"T", "V", "DEMO", "CONSULTA", ""}, &aprovador, false},  // his own title
        {AcaoAprovacao::Aprovar, {"T", "N", "ANALISTA", "", ""}, &aprovador, false},      // not yet endorsed
        {AcaoAprovacao::Aprovar, {"I", "N", "ANALISTA", "", ""}, &aprovador, true},       // instructions need none
        {AcaoAprovacao::Aprovar, {"T", "V", "ANALISTA", "DEMO", ""}, &visador, false},
        {AcaoAprovacao::NaoAprovar, {"T", "A", "ANALISTA", "CONSULTA", ""}, &aprovador, true},
        {AcaoAprovacao::NaoAprovar, {"T", "V", "ANALISTA", "CONSULTA", ""}, &visador, false},
        {AcaoAprovacao::NaoAprovar, {"T", "R", "ANALISTA", "CONSULTA", ""}, &aprovador, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!RecusaAcao(c.acao, c.linha, *c.usuario).has_value(), c.pode)
            << int(c.acao) << " " << c.linha.tipo.toStdString() << c.linha.situacao.toStdString() << " "
            << c.linha.criacao.toStdString() << " by " << c.usuario->usuario.toStdString();
}

TEST(AprovacaoRegras, RedirectionReceiversAndRights)
{
    EXPECT_TRUE(SqlReceptoresRedirecionamento(QStringLiteral("N"), QStringLiteral("N"))->contains(QStringLiteral("IN ('V','A')")));
    EXPECT_TRUE(SqlReceptoresRedirecionamento(QStringLiteral("A"), QStringLiteral("V"))->contains(QStringLiteral("APROVACAO_MODO = 'A'")));
    // No look-up, never an empty one, where no receiver fits.
    EXPECT_FALSE(SqlReceptoresRedirecionamento(QStringLiteral("N"), QStringLiteral("V")));
    EXPECT_FALSE(SqlReceptoresRedirecionamento(QStringLiteral("A"), QStringLiteral("A")));
    EXPECT_FALSE(SqlReceptoresRedirecionamento(QStringLiteral("A"), QStringLiteral("R")));

    const UsuarioAprovacao nenhum{QStringLiteral("ANALISTA"), 0, QStringLiteral("N")};
    EXPECT_FALSE(RecusaRedirecionamento({"T", "N", "DEMO", "", ""}, nenhum));
    EXPECT_TRUE(RecusaRedirecionamento({"T", "V", "DEMO", "", ""}, nenhum));
    EXPECT_TRUE(RecusaRedirecionamento({"T", "A", "DEMO", "", ""}, {QStringLiteral("DEMO"), 1, QStringLiteral("A")}));
    EXPECT_EQ(SqlRedirecionamento(QStringLiteral("O")),
              QStringLiteral("UPDATE ZELVA_FIN.HISTORICO_OCORRENCIA SET USUARIO_REDIRECIONAMENTO = :USUARIO, DATA_REDIRECIONAMENTO = SYSDATE"
                             " WHERE ID_HISTORICO_OCORRENCIA = :CHAVE"));
}

TEST(AprovacaoRegras, EnablingForTheFocusedRow)
{
    const UsuarioAprovacao aprovador{QStringLiteral("DEMO"), 1, QStringLiteral("A")};
    HabilitacaoAprovacao h = HabilitaAprovacao({{"T", "V", "ANALISTA", "CONSULTA", ""}, 501, 0, 1}, aprovador);
    EXPECT_TRUE(h.aprovar);
    EXPECT_FALSE(h.vistar);
    EXPECT_TRUE(h.nota);
    EXPECT_TRUE(h.ordemCompra);
    EXPECT_TRUE(h.redirecionar);
    EXPECT_EQ(h.captionDetalhes, QStringLiteral("Detalhes Título Pagar"));

    h = HabilitaAprovacao({{"M", "V", "ANALISTA", "DEMO", ""}, 0, 0, 0}, aprovador);
    EXPECT_FALSE(h.aprovar) << "endorsed by himself";
    EXPECT_TRUE(h.movimentoBancario);
    EXPECT_EQ(h.hintDetalhes, QStringLiteral("Detalhes do Movimento"));

    h = HabilitaAprovacao({{"T", "A", "ANALISTA", "CONSULTA", ""}, 0, 1, 0}, aprovador);
    EXPECT_TRUE(h.naoAprovarMenu);
    EXPECT_FALSE(h.redirecionar);
    EXPECT_TRUE(h.nota) << "a converted title opens its origin titles";

    h = HabilitaAprovacao({{"I", "N", "ANALISTA", "", ""}, 0, 0, 0}, aprovador);
    EXPECT_TRUE(h.aprovar);
    EXPECT_TRUE(h.vistar);
    EXPECT_TRUE(h.tituloReceber);

    h = HabilitaAprovacao({{"O", "V", "ANALISTA", "", ""}, 0, 0, 0}, {QStringLiteral("ANALISTA"), 0, QStringLiteral("N")});
    EXPECT_FALSE(h.redirecionar);
    EXPECT_TRUE(h.alteracoes);
}

}  // namespace
}  // namespace zelva
