// The championships screen on the large synthetic pack (10,000 wrestlers, 100
// promotions of 20 titles): showing a title with every wrestler listed, and
// CONFIRM CHANGES creating an interim title against the 99 other saved files.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <stdexcept>

#include "championships/ChampionshipsScreen.h"
#include "PaintWait.h"
#include "large_pack.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "promotions/promotion_open.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"

namespace {
using namespace editor;

// Notices would block the loop: they are counted, never shown.
class SilentDialogs : public Dialogs {
 public:
  // Counts each notice that showBox received instead of displaying it.
  int shown = 0;

 protected:
  void showBox(DialogIcon, const QString&, const QString&) override { ++shown; }
  // Every question is answered Yes, so any confirmation the screen asks for goes ahead without
  // waiting for a reply.
  Answer askBox(QuestionKind, DialogIcon, const QString&, const QString&) override { return Answer::Yes; }
};

struct OpenScreen {
  // Members are built in declaration order, so real and dialogs exist before services is assembled
  // from them, and window exists before errorLog takes it as parent.
  OpenScreen()
      : session(LargePack::get().open()),
        services{dialogs, real.services.web, real.services.clipboard, real.services.random, real.services.programEnd},
        window(real.services.programEnd),
        errorLog(new ErrorLogWindow(session, real.services.programEnd, &window)) {
    // The first promotion of the fed table is opened by its initials; anything but Opened throws,
    // since both benchmarks need its titles file.
    const std::string initials = session.model.fedTable.at(0).ListOfFedInitials;
    const auto r = openPromotionFromList(session.model, session.checks, session.promotionOverview, initials);
    if (r.outcome != PromotionOpenResult::Outcome::Opened) throw std::runtime_error("the promotion does not open");
    // A plain singles title open to every gender: the champion lists hold the whole roster.
    TitleRecord& t = session.model.openPromotion.TitlesFile.at(0);
    t.TitleTags = "<TYP=SING><GEN=A><WEI=A><TITLE>";
    t.TitleBrand = "All";
    title = QString::fromStdString(t.TitleName);
    // The screen is made after the first title is retagged, and the window is shown before
    // openFrom so the screen can receive paint events.
    screen = new ChampionshipsScreen(session, services, window, *errorLog);
    window.show();
    screen->openFrom(nullptr);
  }
  // Reopens the screen and selects the title by its name, so each caller starts from a fresh
  // showing; throws when the combo does not list it.
  void choose() {
    screen->openFrom(nullptr);
    if (!setChoiceText(screen->TitlesCombo, title)) throw std::runtime_error("the title is not listed");
  }

  QtServices real;
  SilentDialogs dialogs;
  Session session;
  Services services;
  MainWindow window;
  ErrorLogWindow* errorLog;
  ChampionshipsScreen* screen = nullptr;
  QString title;
};

// Built once on first use and kept on the heap so destroyBeforeAppEnds can delete it, with its
// widgets, before the application ends.
OpenScreen& openScreen() {
  static OpenScreen* s = nullptr;
  if (s == nullptr) {
    s = new OpenScreen;
    destroyBeforeAppEnds([] {
      delete s;
      s = nullptr;
    });
  }
  return *s;
}

void BM_ShowTitleEveryWrestler(benchmark::State& state) {
  OpenScreen& s = openScreen();
  s.choose();
  setChecked(s.screen->Check1, false);
  bench::PaintWait paint(s.screen);
  for (auto _ : state) {
    s.screen->ShowTitleRecord();
    if (!paint.painted()) state.SkipWithError("the screen was not painted");
  }
  state.counters["names"] = s.screen->Champion1Combo->count() - 2;
}
BENCHMARK(BM_ShowTitleEveryWrestler)->Unit(benchmark::kMillisecond);

void BM_ConfirmCreatingInterim(benchmark::State& state) {
  OpenScreen& s = openScreen();
  auto& titles = s.session.model.openPromotion.TitlesFile;
  const std::size_t before = titles.size();
  const std::string tags = titles.at(0).TitleTags;
  for (auto _ : state) {
    // Reselecting the title and ticking Check3 are setup; only the emitted click is timed.
    state.PauseTiming();
    s.choose();
    setChecked(s.screen->Check3, true);
    state.ResumeTiming();
    emit s.screen->ConfirmChangesLabel->clicked();
    state.PauseTiming();
    if (titles.size() != before + 1) state.SkipWithError("no interim title made");
    // Undoes the click untimed by dropping the appended title and restoring the first title's tags
    // saved before the loop, so every click starts from the same titles file.
    titles.resize(before);
    titles.at(0).TitleTags = tags;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ConfirmCreatingInterim)->Unit(benchmark::kMillisecond);

}  // namespace
