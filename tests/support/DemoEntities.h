#pragma once

// Entities of db/demo that the role forms' tests open.
namespace zelva::test {

// An active entity with no role of its own yet.
inline constexpr int kSemPapel = 1006;
// The demo supplier that supplies families, groups and materials.
inline constexpr int kSerraAzul = 7301;
// The demo user's person, an active employee in companies 1 and 2.
inline constexpr int kDemo = 9001;
// Carlos, a dismissed employee.
inline constexpr int kCarlos = 1004;

}  // namespace zelva::test
