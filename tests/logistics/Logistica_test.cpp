#include <gtest/gtest.h>

#include "payables/PortasCompras.h"

namespace zelva {
namespace {

// The goods-return detail reaches the wizard's order entry through a door
// this area opens; while it opens none, the detail says so.
TEST(Logistica, TheGoodsReturnDoorWaitsForTheWizard) { EXPECT_EQ(PortaDevolucaoMercadoria::current(), nullptr); }

}  // namespace
}  // namespace zelva
