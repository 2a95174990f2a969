// Opening the title histories screen over a history file of 3,000 entries
// (30 titles), on the large synthetic pack: the read, the list order and the
// summary of titles.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "championships/TitleHistoriesScreen.h"
#include "championships/title_history.h"
#include "common/text_file.h"
#include "PaintWait.h"
#include "large_pack.h"
#include "ui/session.h"
#include "promotions/promotion_open.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"

namespace {
using namespace editor;

// Everything is built inside the benchmark: the promotion is opened and the history file written,
// and only openFrom with its paint is timed.
void BM_OpenTitleHistories3000(benchmark::State& state) {
  QtServices real;
  Session session = LargePack::get().open();
  const std::string initials = session.model.fedTable.at(0).ListOfFedInitials;
  if (openPromotionFromList(session.model, session.checks, session.promotionOverview, initials).outcome !=
      PromotionOpenResult::Outcome::Opened)
    throw std::runtime_error("the promotion does not open");
  std::vector<PreGameHistoryEntry> list;
  // i / 100 groups the entries into 30 titles of 100 each: entries 0 to 99 are Title 0 and 2900 to
  // 2999 are Title 29, while every champion name differs.
  for (int i = 0; i < 3000; ++i)
    list.push_back({"Title " + std::to_string(i / 100), "Monday 3rd January 2000", "Champion " + std::to_string(i)});
  const auto name = NameOfHistoryFile(session.model);
  if (!name) throw std::runtime_error("no history file name");
  // The file goes into the pack folder under the name the model gives, and is removed after the
  // loop so the pack is left without it.
  const auto file = session.model.packFolder() / PackText(*name);
  if (!saveLines(file, titleHistoryLines(list))) throw std::runtime_error("the history file was not written");
  MainWindow window(real.services.programEnd);
  auto* screen = new TitleHistoriesScreen(session, real.services, window);
  window.show();
  bench::PaintWait paint(screen);
  for (auto _ : state) {
    screen->openFrom(nullptr);
    // Each opening must read back all 3,000 entries written.
    if (screen->entries().size() != 3000) state.SkipWithError("entries lost");
    if (!paint.painted()) state.SkipWithError("the screen was not painted");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_OpenTitleHistories3000)->Unit(benchmark::kMillisecond);

}  // namespace
