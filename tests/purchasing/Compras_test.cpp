#include <gtest/gtest.h>

#include "payables/PortasCompras.h"

namespace zelva {
namespace {

// The approval screen reaches the notes and the order approval through
// doors this area opens: the notes' is open, the orders' waits for its
// screen.
TEST(Compras, TheApprovalsNoteDoorIsOpenAndTheOrdersDoorWaits)
{
    EXPECT_NE(PortaNotasEntrada::current(), nullptr);
    EXPECT_EQ(PortaAprovarCompra::current(), nullptr);
}

}  // namespace
}  // namespace zelva
