#include "edoc/server/ValePallet.h"

#include "edoc/common/CanhotosPendentes.h"

#include <gtest/gtest.h>

#include "frame/reports/ReportFrame.h"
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
    q.SQL.SetText(QString::fromUtf8(kSqlValePallet));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(9001);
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
    CarregaLogotipoRelatorio(desligada);
    EXPECT_EQ(desligada.Tag, 0);
}

// The stubs report printed twice from one object reads the logo the first
// time only.
TEST_F(ValePallet, TheStubsReportLoadsItsLogoOnce)
{
    TQuery q;
    q.SQL.SetText(QString::fromUtf8(kSqlCanhotosPendentes));
    q.Open();
    TRelatorioCanhotosPendentes ppRelatorio(q);
    (void)ppRelatorio.Prepare();
    EXPECT_EQ(ppRelatorio.ppImage3.Tag, 1);
    ppRelatorio.ppImage3.Picture = QImage(3, 3, QImage::Format_RGB32);
    (void)ppRelatorio.Prepare();
    EXPECT_EQ(ppRelatorio.ppImage3.Picture.size(), QSize(3, 3)) << "not loaded again";
}

}  // namespace
}  // namespace zelva::edoc
