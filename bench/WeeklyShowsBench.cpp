// The weekly shows editor on the large synthetic pack: its opening (the
// people lists filled from the roster), the commentary box's name list, and
// the whole Confirm; the first two until the screen or the box is painted,
// each beside a bare widget of its kind filled once with the same names.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/paths.h"
#include "PaintWait.h"
#include "large_pack.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "shows/WeeklyShowsScreen.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "validation/promotion_walk.h"

namespace {
using namespace editor;

// The first promotion open, at level 6 with National coverage so that no
// message box stops the opening.
struct ShowsPack {
  // Its widgets must not outlive the application.
  static ShowsPack& get() {
    static ShowsPack* pack = nullptr;
    if (pack == nullptr) {
      pack = new ShowsPack;
      destroyBeforeAppEnds([] {
        delete pack;
        pack = nullptr;
      });
    }
    return *pack;
  }
  ShowsPack() : session(LargePack::get().open()) {
    bool any = false;
    IndividualFedCheck(session.model, session.checks, session.overview, 0, any);
    Lines& fed = session.model.openPromotion.fedfile;
    if (fed.empty()) throw std::runtime_error("no promotion to time");
    fed[fedIdx(fed_line::FedLevel)] = "6";
    fed[fedIdx(fed_line::FedTVCoverage)] = "National";
  }
  // Arg 1: every wrestler of the pack contracted to the promotion, the
  // longest lists the screen can fill; arg 0: the pack as it is.
  void contractAll(bool all) {
    std::vector<WrestlerRecord>& roster = session.model.roster;
    if (owners.empty())
      for (const WrestlerRecord& w : roster) owners.push_back(w.ContractPromotion);
    for (std::size_t i = 0; i < roster.size(); ++i)
      roster[i].ContractPromotion = all ? session.model.openPromotion.PromEditing : owners[i];
  }
  ~ShowsPack() { delete caller; }
  std::vector<std::string> owners;
  QtServices real;
  Session session;
  MainWindow window{real.services.programEnd};
  ErrorLogWindow errorLog{session, real.services.programEnd, &window};
  QWidget* caller = new QWidget;
  WeeklyShowsScreen* screen = new WeeklyShowsScreen(session, real.services, window, errorLog);
};

void BM_WeeklyShowsOpen(benchmark::State& state) {
  ShowsPack& pack = ShowsPack::get();
  pack.contractAll(state.range(0) == 1);
  pack.window.show();
  bench::PaintWait paint(pack.screen);
  for (auto _ : state) {
    pack.screen->openFrom(pack.caller);
    if (!paint.painted()) state.SkipWithError("the screen was not painted");
  }
  state.counters["wrestlers"] = static_cast<double>(pack.session.model.roster.size());
  state.counters["offered"] = pack.screen->Interviewer1Combo->count();
  pack.contractAll(false);
}
BENCHMARK(BM_WeeklyShowsOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CommentaryBoxOpen(benchmark::State& state) {
  ShowsPack& pack = ShowsPack::get();
  pack.contractAll(state.range(0) == 1);
  pack.screen->openFrom(pack.caller);
  PickerBox* box = pack.screen->picker;
  pack.window.show();
  bench::PaintWait paint(box->BoxList1->viewport());
  for (auto _ : state) {
    emit pack.screen->CommTeam->clicked();
    if (!paint.painted()) {
      state.SkipWithError("the box was not painted");
      break;
    }
    state.PauseTiming();
    box->cancelClicked();
    state.ResumeTiming();
  }
  emit pack.screen->CommTeam->clicked();
  state.counters["offered"] = box->BoxList1->count();
  box->cancelClicked();
  pack.contractAll(false);
}
BENCHMARK(BM_CommentaryBoxOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The names a box shows, in its order, as the pack holds them.
std::vector<std::string> namesOf(const QAbstractItemModel& model) {
  std::vector<std::string> names;
  for (int row = 0; row < model.rowCount(); ++row)
    names.push_back(toCp1252(model.index(row, 0).data().toString()));
  return names;
}

QStringList converted(const std::vector<std::string>& names) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& n : names) items.append(fromCp1252(n));
  return items;
}

// The floor of the screen's opening: one bare shown box emptied and filled
// with the names one people list offers (already in order), until painted.
void BM_FillPeopleComboRaw(benchmark::State& state) {
  ShowsPack& pack = ShowsPack::get();
  pack.contractAll(state.range(0) == 1);
  pack.screen->openFrom(pack.caller);
  const std::vector<std::string> names = namesOf(*pack.screen->Interviewer1Combo->model());
  pack.contractAll(false);
  QWidget holder;
  QComboBox box(&holder);
  box.setGeometry(10, 10, 280, 24);
  holder.show();
  bench::PaintWait paint(&box);
  for (auto _ : state) {
    box.clear();
    box.addItems(converted(names));
    box.setCurrentIndex(0);
    if (!paint.painted()) {
      state.SkipWithError("the box was not painted");
      break;
    }
  }
  state.counters["offered"] = box.count();
}
BENCHMARK(BM_FillPeopleComboRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor of the commentary box: a bare shown list, rows of one height as
// the box's are, emptied and filled with the names the box offers, until painted.
void BM_FillCommentaryListRaw(benchmark::State& state) {
  ShowsPack& pack = ShowsPack::get();
  pack.contractAll(state.range(0) == 1);
  pack.screen->openFrom(pack.caller);
  emit pack.screen->CommTeam->clicked();
  const std::vector<std::string> names = namesOf(*pack.screen->picker->BoxList1->model());
  pack.screen->picker->cancelClicked();
  pack.contractAll(false);
  QListWidget list;
  list.setUniformItemSizes(true);
  list.resize(270, 420);
  list.show();
  bench::PaintWait paint(list.viewport());
  for (auto _ : state) {
    list.clear();
    list.addItems(converted(names));
    if (!paint.painted()) {
      state.SkipWithError("the list was not painted");
      break;
    }
  }
  state.counters["offered"] = list.count();
}
BENCHMARK(BM_FillCommentaryListRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WeeklyShowsConfirm(benchmark::State& state) {
  ShowsPack& pack = ShowsPack::get();
  pack.contractAll(state.range(0) == 1);
  pack.screen->openFrom(pack.caller);
  const OpenPromotion& open = pack.session.model.openPromotion;
  const WeeklyShowsWorkingCopy work = pack.screen->workingCopy();
  const WeeklyShowsControls controls = pack.screen->controls();
  const WeeklyShowsCheckInputs in{open.fedfile, pack.session.model.roster, open.PromEditing,
                                  entryNoCase(pack.session.model.packFolder(), kImagesFolder)};
  bool committed = false;
  for (auto _ : state) {
    WeeklyShowsWorkingCopy w = work;
    Lines fed = open.fedfile;
    std::string errors;
    committed = confirmWeeklyShows(w, controls, in, fed, errors).committed;
    benchmark::DoNotOptimize(fed.data());
  }
  state.counters["committed"] = committed ? 1 : 0;
  pack.contractAll(false);
}
BENCHMARK(BM_WeeklyShowsConfirm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
