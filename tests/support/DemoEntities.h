#pragma once

// Entities of db/demo that the role forms' tests open.
namespace zelva::test {

// An active entity with no role of its own yet.
inline constexpr int kSemPapel = 1006;
// The demo supplier that supplies families, groups and materials.
inline constexpr int kSerraAzul = 7301;

}  // namespace zelva::test
