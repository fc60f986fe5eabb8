#include "frame/Door.h"

#include <gtest/gtest.h>

namespace zelva {
namespace {

class PortaDeTeste : public Door<PortaDeTeste> {
public:
    [[nodiscard]] virtual int numero() const = 0;

protected:
    ~PortaDeTeste() = default;
};

class Implementacao final : public PortaDeTeste {
public:
    explicit Implementacao(int numero) : m_numero(numero) {}
    [[nodiscard]] int numero() const override { return m_numero; }

private:
    int m_numero;
};

// Closed until its implementation is made and after it goes; a stand-in
// opened over it gives the door back to it as it goes.
TEST(Door, OpenWhileItsImplementationLives)
{
    EXPECT_EQ(PortaDeTeste::current(), nullptr);
    {
        const Implementacao real(1);
        ASSERT_NE(PortaDeTeste::current(), nullptr);
        EXPECT_EQ(PortaDeTeste::current()->numero(), 1);
        {
            const Implementacao substituta(2);
            EXPECT_EQ(PortaDeTeste::current()->numero(), 2);
        }
        ASSERT_NE(PortaDeTeste::current(), nullptr);
        EXPECT_EQ(PortaDeTeste::current()->numero(), 1);
    }
    EXPECT_EQ(PortaDeTeste::current(), nullptr);
}

}  // namespace
}  // namespace zelva
