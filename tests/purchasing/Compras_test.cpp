#include <gtest/gtest.h>

#include "payables/PortasCompras.h"

namespace zelva {
namespace {

// The approval screen reaches the notes and the order approval through
// doors this area opens.
TEST(Compras, TheApprovalsNoteAndOrderDoorsAreOpen)
{
    EXPECT_NE(PortaNotasEntrada::current(), nullptr);
    EXPECT_NE(PortaAprovarCompra::current(), nullptr);
}

}  // namespace
}  // namespace zelva
