// The promotion file upgrade passes run in memory on any lines. The first two
// bytes steer the input towards the forms the passes act on (238, 271 and 164
// lines, "-" in the show-length marker, levels); the rest are the lines.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pack/promotion_file.h"
#include "lifecycle/promotion_upgrade.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned mode = data[0] % 4;
  const unsigned flags = data[1];
  editor::Lines lines =
      editor::splitLines(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));

  constexpr std::array<std::size_t, 3> kForms{editor::kPromotionFile238Lines,
                                              editor::kPromotionFile271Lines,
                                              editor::kPromotionFileLines};
  if (mode > 0) {
    const std::size_t target = kForms[mode - 1];
    const std::size_t have = lines.size();
    for (std::size_t i = have; i < target; ++i) lines.push_back(have ? lines[i % have] : "-");
    lines.resize(target);
    if (target == editor::kPromotionFileLines && (flags & 1))
      lines[editor::fedIdx(editor::fed_line::FedSecondaryTVAttendancePercent)] = "-";
    if (flags & 2) {
      static const std::array<const char*, 8> kLevels{"1", "2", " 3", "4", "4.0", "6", "7", ""};
      lines[editor::fedIdx(editor::fed_line::FedLevel)] = kLevels[(flags >> 2) % kLevels.size()];
    }
  }
  const std::string year = (flags & 0x80) ? "2012" : "2011";

  const editor::Lines before = lines;
  const auto outcome = editor::FedUpgradeSequence(lines, year);
  const bool knownForm = before.size() == editor::kPromotionFile238Lines ||
                         before.size() == editor::kPromotionFile271Lines ||
                         before.size() == editor::kPromotionFileLines;
  if (knownForm && lines.size() != editor::kPromotionFileLines) std::abort();
  if (!knownForm && (outcome.changed || lines != before)) std::abort();
  if (outcome.changed != (lines != before)) std::abort();
  if (outcome.championships) {
    if (outcome.championships->size() > 8) std::abort();
    for (const auto& t : *outcome.championships)
      if (t.TitleTags.size() < 7 || t.TitleTags.substr(t.TitleTags.size() - 7) != "<TITLE>")
        std::abort();
  }

  // A file the sequence has been through needs nothing more.
  const editor::Lines once = lines;
  const auto second = editor::FedUpgradeSequence(lines, year);
  if (second.changed || second.upgraded || lines != once) std::abort();
  return 0;
}
