#include "common/random.h"

#include <chrono>
#include <cmath>

namespace editor {

int Random::between(int min, int max) {
  const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
  return static_cast<int>(std::floor(span * Rnd() + static_cast<double>(min)));
}

EngineRandom::EngineRandom() {
  std::random_device device;
  const auto clock = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{device(), device(), static_cast<unsigned>(clock),
                    static_cast<unsigned>(clock >> 32)};
  engine_.seed(seq);
}

double EngineRandom::Rnd() {
  // The top 53 bits scaled by 2^-53: never reaches 1, unlike some
  // library distributions on rounding.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace editor
