#pragma once
#include <deque>

#include "common/random.h"

namespace editor {

// Draws from a queue; a draw with nothing queued fails the test.
class FakeRandom : public Random {
 public:
  ~FakeRandom() override;
  double Rnd() override;
  void queueDraw(double draw) { draws_.push_back(draw); }
  // Queues the draw that makes between(min, max) give `value`.
  void queueBetween(int min, int max, int value);

 private:
  std::deque<double> draws_;
};

}  // namespace editor
