#include "edoc/server/ValePallet.h"

#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

class ValePallet : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

// The logo goes into a visible image once per report: an image that has
// it, or that is switched off, is left alone.
TEST_F(ValePallet, TheLogoIsLoadedOncePerReport)
{
    TQuery q;
    q.SQL.SetText(
        QStringLiteral("SELECT ID_NOTA_FISCAL, NUMERO_DOCUMENTO, QUANTIDADE_VOLUMES FROM ZELVA_NFE.NOTA_FISCAL"
                       " WHERE ID_NOTA_FISCAL = 9001"));
    q.Open();
    TValePallet vale(q);
    EXPECT_EQ(vale.ppImage9.Tag, 0);
    (void)vale.Prepare();
    EXPECT_EQ(vale.ppImage9.Tag, 1);
    vale.ppImage9.Picture = QImage(2, 2, QImage::Format_RGB32);
    (void)vale.Prepare();
    EXPECT_EQ(vale.ppImage9.Picture.size(), QSize(2, 2)) << "not loaded again";

    TQRBand& banda = vale.ppTitleBand;
    TQRImage& desligada = banda.Add<TQRImage>(QStringLiteral("ppImage2"));
    desligada.Enabled = false;
    carregarLogotipoRelatorio(desligada);
    EXPECT_EQ(desligada.Tag, 0);
}

}  // namespace
}  // namespace zelva::edoc
