// The wrestlers check takes any values without crashing or hanging: the first
// four lines are the start date, the rest are cut into wrestlers, and the team
// name rule then names pairs and trios of them. The pack folder does not exist,
// so the check finds no picture and touches nothing on disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/pack_model.h"
#include "common/random.h"
#include "common/text_file.h"
#include "rules/team_names.h"
#include "validation/wrestlers_check.h"

namespace {
// Draws spread over [0, 1) without a clock, so a crash can be replayed.
class StepRandom : public editor::Random {
 public:
  double Rnd() override {
    next_ = next_ * 0.618033988749895 + 0.1;
    next_ -= static_cast<int>(next_);
    return next_;
  }

 private:
  double next_ = 0.0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  Lines lines = splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  PackModel model;
  model.gameFolder = "/nonexistent-editor-fuzz/game";
  model.identity.DataPackName = "Fuzz";
  Lines start(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, lines.size())));
  start.resize(4);
  model.identity.DataPackStartDay = start[0];
  model.identity.DataPackStartNumber = start[1];
  model.identity.DataPackStartMonth = start[2];
  model.identity.DataPackStartYear = start[3];
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, lines.size())));
  model.roster = recordsFromLines<WrestlerRecord>(lines, /*padLast=*/true).records;
  const std::size_t count = model.roster.size();

  StepRandom random;
  CheckState checks;
  const bool ok = CheckWrestlersFile(model, checks, random);
  if (ok != checks.ErrorsFound.empty()) std::abort();
  if (model.roster.size() != count) std::abort();

  const TeamNameRule rule(model.roster);
  for (std::size_t i = 0; i + 2 < count; ++i) {
    const auto& r = model.roster;
    (void)rule.pair(r[i].NormalName, r[i + 1].NormalName);
    (void)rule.trio(r[i].NormalName, r[i + 1].NormalName, r[i + 2].NormalName);
  }
  return 0;
}
