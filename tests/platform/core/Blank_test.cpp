#include "platform/core/Blank.h"

#include <gtest/gtest.h>

#include <QDate>

namespace zelva {
namespace {

// Numbers are told apart from text without being written out, so each kind
// of value is checked against what its text alone would say.
TEST(EmBranco, NullAndBlankTextAreBlankAndNoNumberIs)
{
    const struct {
        QVariant value;
        bool blank;
    } cases[] = {
        {QVariant(), true},
        {QVariant(QMetaType::fromType<double>()), true},
        {QVariant(QMetaType::fromType<QString>()), true},
        {QStringLiteral(""), true},
        {QStringLiteral(" \t "), true},
        {QStringLiteral(" a "), false},
        {QStringLiteral("0"), false},
        {0, false},
        {qint64(-1), false},
        {0.0, false},
        {quint64(7), false},
        {QDate(2026, 12, 20), false},
        {QDate(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmBranco(c.value), c.blank) << c.value.typeName() << " " << c.value.toString().toStdString();
}

}  // namespace
}  // namespace zelva
