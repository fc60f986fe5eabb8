/*
 * Builds the text of CT-e documents from rows of a test database and checks single lines of it.
 * monta() runs the builder for one id, and com() picks the lines with a given start, so a test
 * compares just the field it cares about, repeats and order included. Messages to the user are
 * caught by a log class the builder is given. The lot heading and the emission form are free
 * functions, tested without the builder.
 */
#include "edoc/server/Tx2CTe.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "edoc/server/Tx2.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Keeps text and colour in two parallel lists: the entry at one position of linhas has its colour
// at the same position of cores.
class LogCTe : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override
    {
        linhas << texto;
        cores.push_back(cor);
    }
    QStringList linhas;
    std::vector<CorLog> cores;
};

// The demo's CT-e of company 1: 7461 in layout "4.00" (a substitute with
// five vehicles), 7462 in "3.00" (its sender pays and has no billing
// e-mail), 7463 in the old layout (a separate payer, five vehicles).
class Tx2CTe : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Only the id is set; the builder fills in the access key and the lines. The key's 44
    // characters are checked on every build, and a failure there still lets the caller's own
    // checks run.
    QStringList monta(int id)
    {
        TCTe cte;
        cte.id_cte = id;
        TTx2CTe(&log).MontarTX2CTe(cte);
        EXPECT_EQ(cte.chave_acesso.size(), 44);
        return cte.CTe;
    }
    // Matches by start, so "xCampo_89=" finds all observations and "xCampo_89=MOTORISTA" just the
    // driver's. The order of the document is kept.
    static QStringList com(const QStringList& linhas, const QString& inicio)
    {
        QStringList achadas;
        for (const QString& l : linhas)
            if (l.startsWith(inicio))
                achadas << l;
        return achadas;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    LogCTe log;
};

TEST_F(Tx2CTe, TheBlocksFollowTheCteBlockAndTheEmailLineEndsIt)
{
    const QStringList l = monta(7463);
    // Whole lines are compared, which keeps "incluirInfNF" apart from "incluirInfNFe". A later
    // marker that is absent gives -1, which no index before it can be less than, so absence fails
    // as well as a wrong order.
    const QStringList marcos{
        QStringLiteral("incluirCTe"),   QStringLiteral("salvarCTe"),        QStringLiteral("incluirInfNFe"),
        QStringLiteral("incluirInfNF"), QStringLiteral("incluirInfOutros"), QStringLiteral("incluirComp"),
        QStringLiteral("incluirinfQ"),  QStringLiteral("incluirseg"),       QStringLiteral("incluirvalePed"),
        QStringLiteral("incluirveic"),  QStringLiteral("incluirmoto")};
    for (qsizetype i = 1; i < marcos.size(); ++i)
        EXPECT_LT(l.indexOf(marcos[i - 1]), l.indexOf(marcos[i]))
            << marcos[i - 1].toStdString() << " / " << marcos[i].toStdString();
    EXPECT_EQ(l.last(), QStringLiteral("emaildestinatario=fretes@rotaverde.invalid,financeiro@rotaverde.invalid"));
    // 25 characters cover exactly the first two lines: 10 for incluirCTe, 2 for CR LF and 13 for
    // versao_2=2.00.
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SUBSTR(ARQUIVO_TX2, 1, 25) FROM ZELVA_FIS.CTE WHERE ID_CTE = 7463")),
              QStringLiteral("incluirCTe\r\nversao_2=2.00"))
        << "the text is stored on the CT-e";
}

// Of five vehicles the first four go, trailers ahead; from "3.00" on each
// vehicle and driver is an observation of its plate or name.
TEST_F(Tx2CTe, VehiclesAndDriversByLayout)
{
    const QStringList antigo = monta(7463);
    EXPECT_EQ(com(antigo, QStringLiteral("placa_334=")),
              (QStringList{QStringLiteral("placa_334=DEF4G56"), QStringLiteral("placa_334=GHI7J89"),
                           QStringLiteral("placa_334=JKL0M12"), QStringLiteral("placa_334=ABC1D23")}));
    EXPECT_EQ(com(antigo, QStringLiteral("xNome_347=")),
              QStringList{QStringLiteral("xNome_347=TRANSPORTES ROTA VERDE LTDA")})
        << "the third party's owner goes with its vehicle";
    EXPECT_TRUE(com(antigo, QStringLiteral("incluirObsCont")).isEmpty());

    const QStringList novo = monta(7461);
    EXPECT_TRUE(com(novo, QStringLiteral("incluirveic")).isEmpty());
    EXPECT_EQ(com(novo, QStringLiteral("xTexto_90=")),
              (QStringList{QStringLiteral("xTexto_90=DEF4G56"), QStringLiteral("xTexto_90=GHI7J89"),
                           QStringLiteral("xTexto_90=JKL0M12"), QStringLiteral("xTexto_90=ABC1D23"),
                           QStringLiteral("xTexto_90=MARCOS ANTONIO REIS")}));
    // Four vehicles and one driver make five labels, one for each text above.
    EXPECT_EQ(com(novo, QStringLiteral("xCampo_89=")).size(), 5);
    EXPECT_EQ(com(novo, QStringLiteral("xCampo_89=MOTORISTA")).size(), 1);
}

// A payer without a billing e-mail is told in three red lines; the
// recipient line is written all the same.
TEST_F(Tx2CTe, APayerWithoutBillingEmailIsLoggedAndTheLineStays)
{
    const QStringList l = monta(7462);
    EXPECT_EQ(l.last(), QStringLiteral("emaildestinatario="));
    const QString remetente =
        tdb.value(QStringLiteral("SELECT REMETENTE_ID_ENTIDADE FROM ZELVA_FIS.CTE WHERE ID_CTE = 7462"));
    // The whole log is compared, so the test also fails on any further message. The sender appears
    // because it is the payer of this CT-e.
    EXPECT_EQ(
        log.linhas,
        (QStringList{QStringLiteral("Email não enviado ao Remetente"),
                     QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                     QStringLiteral("Remetente: ") + remetente + QStringLiteral(" - FRIGORÍFICO VALE DO PARDO LTDA")}));
    EXPECT_EQ(log.cores, (std::vector<CorLog>(3, CorLog::Vermelho)));
}

TEST_F(Tx2CTe, AMissingKeyRefusesTheCte)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.CTE SET CHAVE_ACESSO = NULL WHERE ID_CTE = 7462;"));
    TCTe cte;
    cte.id_cte = 7462;
    try {
        TTx2CTe(&log).MontarTX2CTe(cte);
        // ADD_FAILURE does not leave the test, so the stored text is checked below in either case.
        ADD_FAILURE() << "built without a key";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    // The column is still null, so the refusal comes before anything is stored.
    EXPECT_EQ(
        tdb.value(QStringLiteral("SELECT NVL2(ARQUIVO_TX2, 'guardado', '-') FROM ZELVA_FIS.CTE WHERE ID_CTE = 7462")),
        QStringLiteral("-"));
}

// The technical responsible's hash goes only where the company sends it,
// of the CSRT code and this CT-e's key.
TEST_F(Tx2CTe, TheCsrtHashWhenTheCompanySendsIt)
{
    EXPECT_TRUE(com(monta(7461), QStringLiteral("hashCSRT_476")).isEmpty());
    run(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 1 WHERE "
                       "CODIGO_EMPRESA = 1;"));
    // The number at the end of the variable's name is the ID_CSRT_RESP_TECNICO set above. The
    // scope ends with the test.
    test::EnvScope codigo{"ZELVA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"};
    // The digest is taken over the code directly followed by the 44 digits of the key, and its raw
    // bytes, not their hexadecimal text, are put into Base64.
    const QString esperado = QString::fromLatin1(
        QCryptographicHash::hash("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO35261211222333000181570010000044611000074610",
                                 QCryptographicHash::Sha1)
            .toBase64());
    const QStringList l = monta(7461);
    EXPECT_EQ(com(l, QStringLiteral("idCSRT_475")), QStringList{QStringLiteral("idCSRT_475=1")});
    EXPECT_EQ(com(l, QStringLiteral("hashCSRT_476")), QStringList{QStringLiteral("hashCSRT_476=") + esperado});
}

TEST_F(Tx2CTe, TheLotHeadingOnlyForLayoutsBefore400)
{
    QStringList lote;
    const qint64 primeiro = montarLoteEnvioCTe(lote, QStringLiteral("3.00"));
    EXPECT_EQ(lote,
              (QStringList{QStringLiteral("incluirenviCTe"), QStringLiteral("idLote=") + QString::number(primeiro),
                           QStringLiteral("versao=3.00"), QStringLiteral("salvarenviCTe")}));
    QStringList sozinho;
    // The blanks around the version do not matter. No heading is written for "4.00", yet a lot
    // number is taken all the same, hence one more than the first.
    EXPECT_EQ(montarLoteEnvioCTe(sozinho, QStringLiteral(" 4.00 ")), primeiro + 1);
    EXPECT_TRUE(sozinho.isEmpty());
}

// FS-DA keeps the server's date and the reason on the CT-e; any other mode
// clears both.
TEST_F(Tx2CTe, TheEmissionFormOnTheCte)
{
    TCTe cte;
    cte.id_cte = 7462;
    setarFormaEmissaoCTe(cte, TFormaEmissao{5, QStringLiteral("FS-DA"), {}}, QStringLiteral("SEFAZ fora do ar"));
    EXPECT_EQ(cte.descricaoFormaEmissao, QStringLiteral("FS-DA"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT FORMA_EMISSAO || '|' || CONTINGENCIA_JUSTIFICATIVA || '|' ||"
                                       " NVL2(CONTINGENCIA_DATA, 'data', '-') FROM ZELVA_FIS.CTE WHERE ID_CTE = 7462")),
              QStringLiteral("5|SEFAZ fora do ar|data"));
    // The reason is passed again but not kept. Running after the FS-DA call gives this one a date
    // and a reason to clear; both nulls then show as "-".
    setarFormaEmissaoCTe(cte, TFormaEmissao{1, QStringLiteral("Normal"), {}}, QStringLiteral("SEFAZ fora do ar"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT FORMA_EMISSAO || '|' || NVL(CONTINGENCIA_JUSTIFICATIVA, '-') || '|' ||"
                                       " NVL2(CONTINGENCIA_DATA, 'data', '-') FROM ZELVA_FIS.CTE WHERE ID_CTE = 7462")),
              QStringLiteral("1|-|-"));
}

}  // namespace
}  // namespace zelva::edoc
