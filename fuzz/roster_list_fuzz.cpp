// The roster's list and its hand-over to the wrestler editor take any values:
// the first line is the search, the next three the start date, the rest are
// cut into wrestlers. The pack folder does not exist, so no picture or
// promotion file is found and nothing on disk is touched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/pack_model.h"
#include "common/text_file.h"
#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  Lines lines = splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  Lines head(lines.begin(),
             lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, lines.size())));
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head.size()));
  head.resize(4);

  PackModel model;
  model.gameFolder = "/nonexistent-editor-fuzz/game";
  model.identity.DataPackName = "Fuzz";
  model.identity.DataPackStartNumber = head[1];
  model.identity.DataPackStartMonth = head[2];
  model.identity.DataPackStartYear = head[3];
  model.roster = recordsFromLines<WrestlerRecord>(lines, /*padLast=*/true).records;
  model.fedTable.resize(1);
  model.fedTable[0].ListOfFedFiles = "x.fed";
  model.fedTable[0].ListOfFedInitials = model.roster.empty() ? "" : model.roster[0].ContractPromotion;

  const std::vector<std::string> items = openingSelectorItems(model.roster, model.fedTable);
  const FilterContext context = FilterContext::of(model.identity);
  for (std::size_t f = 0; f < kFilterCount; ++f) {
    ListSettings settings{items[items.size() - 1], head[0], f};
    const RosterListing listing = ListWrestlers(model.roster, settings, context);
    if (listing.indices.size() > model.roster.size()) std::abort();
    for (std::size_t i : listing.indices)
      if (i >= model.roster.size()) std::abort();
  }
  for (std::size_t i = 0; i < model.roster.size(); ++i) {
    const auto edited = LoadWrestlerIntoEditor(model, i, items);
    if (!edited || edited->modelIndex != i) std::abort();
  }
  return 0;
}
