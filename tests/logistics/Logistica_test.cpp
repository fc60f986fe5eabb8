#include <gtest/gtest.h>

#include "payables/PortasCompras.h"

namespace zelva {
namespace {

// The goods-return detail reaches the wizard's order entry through the door
// this area opens as its library loads.
TEST(Logistica, TheGoodsReturnDoorIsOpen) { EXPECT_NE(PortaDevolucaoMercadoria::current(), nullptr); }

}  // namespace
}  // namespace zelva
