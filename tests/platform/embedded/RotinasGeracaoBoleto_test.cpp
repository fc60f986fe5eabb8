#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "SessaoRotinas.h"
#include "support/QtPrinters.h"

namespace zelva {
namespace {

// The stand-ins the boleto run calls, from a session of the demo user with
// the application's role, on the run's demo titles (9001 on Bradesco's
// bank counter, 9002 numbered "30001-2", 9003 on Caixa's account counter
// at 994) and a registration title numbered "017001/12".
class RotinasGeracaoBoleto : public test::SessaoRotinas {
protected:
    RotinasGeracaoBoleto()
        : SessaoRotinas(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '017001/12'"
                                       " WHERE SEQUENCIAL_TITULO_RECEBER = 7702;\n"),
                        EncodeDate(2026, 12, 17) + 0.5)
    {
    }

    void numera(int titulo)
    {
        TQuery bloco(database);
        bloco.SQL.Add(QStringLiteral("BEGIN ZELVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:T); END;"));
        bloco.ParamByName(QStringLiteral("T")).SetAsInteger(titulo);
        bloco.ExecSQL();
    }
};

TEST_F(RotinasGeracaoBoleto, TheInstallmentOfTheTitlesNumber)
{
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.PARCELA(9002)")), QStringLiteral("002"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.PARCELA(7702)")), QStringLiteral("012"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.PARCELA(99999)")), QStringLiteral("<null>")) << "no such title";
}

TEST_F(RotinasGeracaoBoleto, BlanksAndTheAssignorsCode)
{
    EXPECT_EQ(valor(QStringLiteral("ZELVA.RETIRA_ESPACOS(' 13015 904 ')")), QStringLiteral("13015904"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA.RETIRA_ESPACOS('   ')")), QStringLiteral("<null>"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(237, '78.011-2')")),
              QStringLiteral("00000000000000780112"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(237, '-')")), QStringLiteral("<null>"));
}

// A title without a number takes the next of its counter, which moves on; a
// numbered one keeps its number and moves nothing.
TEST_F(RotinasGeracaoBoleto, TheNextNossoNumero)
{
    numera(9001);
    EXPECT_EQ(valor(QStringLiteral("(SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 9001)")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("(SELECT NUMERO_BOLETO FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 237)")),
              QStringLiteral("1"));
    numera(9001);
    EXPECT_EQ(valor(QStringLiteral("(SELECT NUMERO_BOLETO FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 237)")),
              QStringLiteral("1"))
        << "numbered already";

    numera(9003);
    EXPECT_EQ(valor(QStringLiteral("(SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = 9003)")),
              QStringLiteral("995"));
    EXPECT_EQ(valor(QStringLiteral("(SELECT NUMERO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE"
                                   " WHERE SEQUENCIAL_CONTA_CORRENTE = 7803)")),
              QStringLiteral("995"));
    EXPECT_THROW(numera(99999), EDatabaseError);
}

}  // namespace
}  // namespace zelva
