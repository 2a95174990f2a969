// Arbitrary title records and saved championships bytes through the check on
// leaving the championships screen: it must never fail, twice over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "championships/championships_rules.h"
#include "common/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  // A reign date far back walks up to 10,000 days per title: a large input is the
  // benchmark's business, and under the sanitizers it would trip the per-input timeout.
  if (size > 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Lines lines = splitLines(bytes);
  std::vector<TitleRecord> titles;
  std::vector<WrestlerRecord> roster;
  for (std::size_t i = 0; i < lines.size(); i += 20) {
    TitleRecord t;
    for (std::size_t n = 0; n < 20; ++n)
      t.*TitleRecord::kFields[n] = i + n < lines.size() ? lines[i + n] : std::string();
    titles.push_back(t);
    WrestlerRecord w;
    w.NormalName = t.TitleChampionText;
    w.Gender = t.TitleChampion1;
    w.BrandAssignment = t.TitleChampion2;
    roster.push_back(w);
  }
  PackTitles saved;
  saved.addFile(bytes);
  titles::LeavingInput in;
  in.prom = titles.empty() ? std::string() : titles[0].TitleOwnerInitials;
  in.split = size % 2 ? "Yes" : "No";
  in.roster = &roster;
  in.start = DateRegister{"Sunday", "1", "May", "2022"};
  in.picturesDir = PackPath::fromDisk("/nonexistent-pictures");
  in.saved = &saved;
  titles::ChampionshipsLeavingCheck(titles, in);
  const auto second = titles::ChampionshipsLeavingCheck(titles, in);
  if (second.count > static_cast<int>(titles.size())) __builtin_trap();
  return 0;
}
