#include <gtest/gtest.h>

#include "payables/PortasCompras.h"

namespace zelva {
namespace {

// The approval screen reaches the notes and the order approval through
// doors this area opens; while it opens none, the approval says the option
// is not there yet.
TEST(Compras, TheApprovalsDoorsWaitForTheAreasScreens)
{
    EXPECT_EQ(PortaNotasEntrada::current(), nullptr);
    EXPECT_EQ(PortaAprovarCompra::current(), nullptr);
}

}  // namespace
}  // namespace zelva
