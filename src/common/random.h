#pragma once
#include <cstdint>
#include <random>

namespace editor {

// Every random draw of the program goes through one of these, so tests can
// script the draws.
class Random {
 public:
  virtual ~Random() = default;
  // A uniform draw in [0, 1).
  virtual double Rnd() = 0;
  // A whole number from min to max: Int((max - min + 1) * Rnd + min).
  int between(int min, int max);
};

// The program's generator: one engine, seeded once per run.
class EngineRandom : public Random {
 public:
  EngineRandom();
  explicit EngineRandom(std::uint64_t seed) : engine_(seed) {}
  double Rnd() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace editor
