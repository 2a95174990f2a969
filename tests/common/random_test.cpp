/*
 * Checks that a bounded draw turns a fraction from 0 up to 1 into an integer range, that the fake
 * can queue a wanted result directly, and that the seeded engine keeps its draws in bounds.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include "support/fake_random.h"

namespace editor {
namespace {

TEST(RandomTest, between_followsIntOfScaledDraw) {
  struct Case {
    int min, max;
    double draw;
    int expected;
  };
  // Each expected value is min plus the whole part of draw times (max - min + 1); for -5..5 at
  // 0.45 that is -5 + int(4.95) = -1.
  const Case cases[] = {
      {1, 6, 0.0, 1},         {1, 6, 0.9999999, 6}, {1, 6, 0.5, 4},
      {0, 0, 0.7, 0},         {-5, 5, 0.0, -5},     {-5, 5, 0.45, -1},  // Int rounds down
      {10, 100, 0.999, 100},
  };
  for (const Case& c : cases) {
    FakeRandom random;
    random.queueDraw(c.draw);
    EXPECT_EQ(random.between(c.min, c.max), c.expected)
        << c.min << ".." << c.max << " draw " << c.draw;
  }
}

TEST(RandomTest, queueBetween_givesTheAskedValue) {
  FakeRandom random;
  for (int value = 3; value <= 9; ++value) random.queueBetween(3, 9, value);
  for (int value = 3; value <= 9; ++value) EXPECT_EQ(random.between(3, 9), value);
}

// A fixed seed makes the run repeatable, and 20000 draws over ten values are enough to reach both
// ends.
TEST(RandomTest, engine_drawsStayInRange) {
  EngineRandom random(12345);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const double draw = random.Rnd();
    ASSERT_GE(draw, 0.0);
    ASSERT_LT(draw, 1.0);
    const int value = random.between(1, 10);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 10);
    sawMin |= value == 1;
    sawMax |= value == 10;
  }
  EXPECT_TRUE(sawMin && sawMax);
}

}  // namespace
}  // namespace editor
