/*
 * FakeRandom hands out queued draws in FIFO order. Any leftover or missing draw adds a test
 * failure rather than throwing.
 */
#include "support/fake_random.h"

#include <gtest/gtest.h>

namespace editor {

FakeRandom::~FakeRandom() {
  if (!draws_.empty()) ADD_FAILURE() << draws_.size() << " queued random draw(s) never used";
}

double FakeRandom::Rnd() {
  if (draws_.empty()) {
    ADD_FAILURE() << "A random draw nobody queued";
    return 0.0;
  }
  const double draw = draws_.front();
  draws_.pop_front();
  return draw;
}

void FakeRandom::queueBetween(int min, int max, int value) {
  // The middle of the value's share of [0, 1).
  queueDraw((static_cast<double>(value) - min + 0.5) / (static_cast<double>(max) - min + 1.0));
}

}  // namespace editor
