/*
 * Tests ConfirmationSequence, a timer-driven run that advances one step per tick(). The steps are:
 * the wrestlers check and write, one promotion per tick, a tick that closes the promotions,
 * championship names, feud names, and a completion tick that ends verified. A tick can return an
 * ErrorLogShow; warnings pause the run until continueChecks() or nextPromotion() resumes it, and
 * errors or failed writes stop it with a red caption and a "Back To Editing" button. The Fixture
 * supplies fake ConfirmationSteps that record each call and return chosen outcomes. Later tests
 * run realConfirmationSteps against a synthetic pack opened with OpenPack. The file also covers
 * verifiedCaption, dataPackNameCaption and confirmationBlocked.
 */
#include "validation/confirmation_sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "pack/wrestlers_file.h"
#include "support/confirm_run.h"
#include "support/fake_random.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "common/check_state.h"
#include "synthetic_pack.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace cap = confirmation_caption;

// What the fake promotion check finds for one promotion.
enum class Prom { Clean, Warn, Error, WrongLength, Missing };

// A pack folder with one small promotion file per row, and fake steps that
// record what they were asked to do.
struct Fixture {
  TempDir dir;
  Session session;
  std::string wrestlerErrors, wrestlerWarnings;
  // Keys are the row initials P0, P1, and so on, which the fake promotion check reads back from
  // the open promotion.
  std::map<std::string, Prom> outcome;  // by initials
  std::vector<std::string> checked;     // PromEditing of each promotion check
  // Each entry is the refused flag at the moment of the write, so true means the write was asked
  // to keep a backup.
  std::vector<bool> writes;             // keepBackup of each wrestlers write
  int championshipPasses = 0, feudPasses = 0;
  bool consent = true;
  int questions = 0;
  // Both statuses are left default-constructed, and the clean runs reach verified with them, so
  // tests set them only to force a failure.
  Status writeStatus, namesStatus;

  explicit Fixture(const std::vector<Prom>& promotions) {
    session.model.gameFolder = dir.path();
    // The ampersand appears unchanged in the verified caption, as the clean test expects.
    session.model.identity.DataPackName = "Pack & Co";
    session.model.identity.DataPackAuthor = "Ann";
    fs::create_directories(session.model.packFolder());
    for (std::size_t i = 0; i < promotions.size(); ++i) {
      const std::string initials = "P" + std::to_string(i);
      // The row's first field is the file name the sequence looks for, and the second is the
      // initials the fake check keys on.
      session.model.fedTable.push_back({initials + ".fed", initials, initials, "1", "USA"});
      outcome[initials] = promotions[i];
      // A Missing row gets no file, so the sequence's own lookup fails before the fake check is
      // ever called for it.
      if (promotions[i] != Prom::Missing) {
        // Each file holds two lines, the initials and "Long <initials>"; the sequence puts the
        // second line into its captions and report texts.
        EXPECT_TRUE(saveLines(session.model.packFolder() / PackText(initials + ".fed"),
                              {initials, "Long " + initials}));
      }
    }
  }

  ConfirmationSteps steps() {
    ConfirmationSteps s;
    s.checkWrestlers = [this](PackModel&, CheckState& c) {
      // Appending mirrors how the state builds up its findings; an empty string adds nothing and
      // lets the wrestlers step pass.
      c.ErrorsFound += wrestlerErrors;
      c.WarningsFound += wrestlerWarnings;
    };
    s.writeWrestlers = [this](PackModel& m) {
      writes.push_back(m.wrestlersFileRefused);
      return writeStatus;
    };
    s.confirmReplaceRefused = [this] {
      ++questions;
      return consent;
    };
    s.checkPromotion = [this](PackModel& m, CheckState& c) -> std::optional<ErrorLogShow> {
      // Clearing both fields first means each promotion reports only its own findings and never
      // those of an earlier promotion.
      c.FedErrors.clear();
      c.WarningsFound.clear();
      const std::string& initials = m.openPromotion.PromEditing;
      checked.push_back(initials);
      switch (outcome[initials]) {
        case Prom::Warn:
          c.WarningsFound = "\r\n- warn " + initials;
          // The sequence writes its own report text. The cases below show that errors keep the
          // caption returned here ("Next" or "Close Window"), while warnings become "Next
          // Promotion".
          return ErrorLogShow{"w", "Close Window", false, false};
        case Prom::Error:
          c.FedErrors = "\r\n- error " + initials;
          return ErrorLogShow{"e", "Next", false, false};
        case Prom::WrongLength:
          c.FedErrors = "\r\n- length " + initials;
          return ErrorLogShow{"l", "Close Window", false, false};
        default:
          // Clean promotions return nothing, so the tick moves straight on.
          return std::nullopt;
      }
    };
    s.refreshChampionshipNames = [this](PackModel&) {
      ++championshipPasses;
      return namesStatus;
    };
    s.refreshFeudNames = [this](PackModel&) {
      ++feudPasses;
      return Status();
    };
    return s;
  }
};

// Ticks while the timer is on; returns the number of ticks and the last report.
int runToRest(ConfirmationSequence& seq, std::optional<ErrorLogShow>* log = nullptr) {
  int ticks = 0;
  // The cap of 1000 makes a run that never stops fail instead of hanging the test.
  while (seq.timerEnabled() && ticks < 1000) {
    auto r = seq.tick();
    ++ticks;
    // Only a tick that returned a report overwrites log, so log holds the last report seen.
    if (r.errorLog && log) *log = r.errorLog;
  }
  return ticks;
}

TEST(ConfirmationSequence, cleanPack_verifiedAfterNPlusFiveTicks) {
  // The tick count is n + 5: one wrestlers tick, n promotion ticks, then the close of the
  // promotions, championships, feuds and completion. For n = 3 that is 8.
  for (std::size_t n : {0u, 1u, 3u}) {
    Fixture f(std::vector<Prom>(n, Prom::Clean));
    ConfirmationSequence seq(f.session, f.steps());
    seq.start();
    EXPECT_EQ(seq.caption(), cap::CheckingWrestlers);
    // The first tick waits 2000 ms and every later tick waits 1000 ms.
    EXPECT_EQ(seq.timerInterval(), 2000);
    EXPECT_TRUE(seq.busy());
    EXPECT_FALSE(seq.buttonVisible());
    seq.tick();
    EXPECT_EQ(seq.timerInterval(), 1000);
    std::optional<ErrorLogShow> log;
    // The 1 counts the tick made by hand above, before runToRest.
    EXPECT_EQ(1 + runToRest(seq, &log), static_cast<int>(n + 5)) << n;
    EXPECT_FALSE(log);
    EXPECT_TRUE(seq.verified());
    EXPECT_EQ(seq.caption(),
              "Data Pack 'Pack & Co' by Ann has been verified as ready for distribution!");
    EXPECT_FALSE(seq.captionRed());
    EXPECT_FALSE(seq.busy());
    EXPECT_TRUE(seq.buttonVisible());
    EXPECT_EQ(seq.buttonCaption(), "Continue");
    // The write happens exactly once, and it keeps no backup because the file was not refused.
    EXPECT_EQ(f.writes, std::vector<bool>{false});
    EXPECT_EQ(f.checked.size(), n);
    EXPECT_EQ(f.championshipPasses, 1);
    EXPECT_EQ(f.feudPasses, 1);
    EXPECT_EQ(f.session.overview.WrestlersInfo2,
              (StatusLabel{"Checked\r\nNo Errors Found", StatusColour::Green}));
    EXPECT_EQ(f.session.overview.PromotionsInfo2,
              (StatusLabel{"Checked\r\nNo Errors Found", StatusColour::Green}));
    // A tick after the end does nothing.
    EXPECT_FALSE(seq.tick().errorLog);
    EXPECT_TRUE(seq.verified());
  }
}

TEST(ConfirmationSequence, captionsFollowTheSteps) {
  Fixture f({Prom::Clean});
  ConfirmationSequence seq(f.session, f.steps());
  seq.start();
  std::vector<std::string> seen;
  while (seq.timerEnabled()) {
    seq.tick();
    seen.push_back(seq.caption());
  }
  // With one promotion the caption goes to the promotions heading, then adds that promotion's long
  // name, then moves through championships, feuds, the completion caption and finally the verified
  // caption.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      cap::CheckingPromotions, "Checking Promotions Files...\r\n\r\nLong P0",
                      cap::UpdatingChampionships, cap::UpdatingFeuds, cap::CheckCompleted,
                      "Data Pack 'Pack & Co' by Ann has been verified as ready for distribution!"}));
  // Checking a promotion loads its file lines and its row into the open promotion, which is what
  // the fake check reads.
  EXPECT_EQ(f.session.model.openPromotion.fedfile, (Lines{"P0", "Long P0"}));
  EXPECT_EQ(f.session.model.openPromotion.row, 0u);
}

TEST(ConfirmationSequence, emptyAuthor_twoBlanksInVerifiedCaption) {
  PackIdentity id;
  id.DataPackName = "X";
  // An empty author leaves the two spaces on either side of it in place.
  EXPECT_EQ(verifiedCaption(id), "Data Pack 'X' by  has been verified as ready for distribution!");
  EXPECT_EQ(dataPackNameCaption(id), "Its name is:\r\n'X'");
}

// Runs that stop: the red caption, the report and its flow-ending button.
TEST(ConfirmationSequence, stops_reportAndEndTheFlow) {
  struct Case {
    const char* name;
    std::vector<Prom> promotions;
    bool wrestlerErrors;
    std::string caption;
    ErrorLogShow log;
    std::vector<std::string> checked;
    int writes;
  };
  // The fake appends "\r\n- bad wrestler" to the errors, so the expected report is the heading
  // followed by one more CR LF.
  const std::string errLog = std::string(kErrorsHeading) + "\r\n\r\n- bad wrestler";
  const std::vector<Case> cases = {
      {"wrestler errors", {Prom::Clean}, true, "Checking Wrestlers File...\r\n\r\nErrors Found",
       {errLog, "Next", true, false}, {}, 0},
      {"missing file", {Prom::Clean, Prom::Missing, Prom::Clean}, false,
       "Checking Promotions Files...\r\n\r\nLong P0\r\n\r\nErrors Found",
       {"- The file 'P1.fed' cannot be found in the Data Pack.", "Close Window", true, true},
       {"P0"}, 1},
      {"promotion errors", {Prom::Clean, Prom::Error, Prom::Clean}, false,
       "Checking Promotions Files...\r\n\r\nLong P1\r\n\r\nErrors Found",
       {"The following errors were found for the promotion 'Long P1' (P1) that will prevent the "
        "Data Pack being saved:\r\n\r\n- error P1",
        "Next", true, true},
       {"P0", "P1"}, 1},
      {"wrong length keeps Close Window", {Prom::WrongLength}, false,
       "Checking Promotions Files...\r\n\r\nLong P0\r\n\r\nErrors Found",
       {"The following errors were found for the promotion 'Long P0' (P0) that will prevent the "
        "Data Pack being saved:\r\n\r\n- length P0",
        "Close Window", true, true},
       {"P0"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.promotions);
    if (c.wrestlerErrors) f.wrestlerErrors = "\r\n- bad wrestler";
    ConfirmationSequence seq(f.session, f.steps());
    seq.start();
    std::optional<ErrorLogShow> log;
    runToRest(seq, &log);
    EXPECT_EQ(seq.phase(), ConfirmationSequence::Phase::Stopped);
    EXPECT_EQ(seq.caption(), c.caption);
    EXPECT_TRUE(seq.captionRed());
    EXPECT_FALSE(seq.busy());
    EXPECT_TRUE(seq.buttonVisible());
    EXPECT_EQ(seq.buttonCaption(), "Back To Editing");
    ASSERT_TRUE(log);
    EXPECT_EQ(*log, c.log);
    EXPECT_EQ(f.checked, c.checked);
    EXPECT_EQ(static_cast<int>(f.writes.size()), c.writes);
    // A stopped run never reaches the championship step.
    EXPECT_EQ(f.championshipPasses, 0);
    const StatusLabel red{"Checked\r\nErrors Found", StatusColour::Red};
    // The panel that turns red depends on where the run stopped: the wrestlers panel for wrestler
    // errors, otherwise the promotions panel.
    const StatusLabel& changed = c.wrestlerErrors ? f.session.overview.WrestlersInfo2
                                                  : f.session.overview.PromotionsInfo2;
    EXPECT_EQ(changed, red);
    // After a stop, neither resume call has any effect and the timer stays off.
    EXPECT_EQ(seq.continueChecks(), false);
    EXPECT_EQ(seq.nextPromotion(), false);
    EXPECT_FALSE(seq.timerEnabled());
  }
}

TEST(ConfirmationSequence, wrestlerWarnings_pauseUntilContinueChecks) {
  Fixture f({Prom::Clean});
  f.wrestlerWarnings = "\r\n- odd wrestler";
  ConfirmationSequence seq(f.session, f.steps());
  seq.start();
  const StatusLabel before = f.session.overview.WrestlersInfo2;
  const auto r = seq.tick();
  ASSERT_TRUE(r.errorLog);
  EXPECT_EQ(*r.errorLog,
            (ErrorLogShow{std::string(kWarningsHeading) + "\r\n\r\n- odd wrestler", "Continue Checks",
                          true, false}));
  // The wrestlers file is written before the warnings are shown, and the panel stays unchanged
  // until the user continues.
  EXPECT_EQ(f.writes.size(), 1u);  // written before the warnings show
  EXPECT_EQ(f.session.overview.WrestlersInfo2, before);
  EXPECT_FALSE(seq.timerEnabled());
  EXPECT_TRUE(seq.busy());
  EXPECT_EQ(seq.phase(), ConfirmationSequence::Phase::PausedOnWrestlerWarnings);
  // While the run is paused, a tick neither advances it nor changes the caption.
  seq.tick();  // no tick reaches a paused run
  EXPECT_EQ(seq.caption(), cap::CheckingWrestlers);

  // Each pause answers only its own resume call, so nextPromotion is refused here.
  EXPECT_FALSE(seq.nextPromotion());
  // Setting a stray position shows that continueChecks resets it to 0 before the promotions start.
  seq.ListOfFedFilesPos = 7;
  EXPECT_TRUE(seq.continueChecks());
  EXPECT_EQ(seq.caption(), cap::CheckingPromotions);
  EXPECT_EQ(seq.ListOfFedFilesPos, 0u);
  EXPECT_EQ(seq.timerInterval(), 1000);
  EXPECT_TRUE(seq.timerEnabled());
  // Continuing past the wrestler warnings is what turns the wrestlers panel green.
  EXPECT_EQ(f.session.overview.WrestlersInfo2.colour, StatusColour::Green);
  runToRest(seq);
  EXPECT_TRUE(seq.verified());
}

TEST(ConfirmationSequence, promotionWarnings_pauseUntilNextPromotion) {
  Fixture f({Prom::Warn, Prom::Clean, Prom::Warn});
  ConfirmationSequence seq(f.session, f.steps());
  seq.start();
  std::optional<ErrorLogShow> log;
  runToRest(seq, &log);
  ASSERT_TRUE(log);
  EXPECT_EQ(*log, (ErrorLogShow{"The following warnings were found for the promotion 'Long P0' "
                                "(P0), but they won't prevent the Data Pack being saved:\r\n\r\n"
                                "- warn P0",
                                "Next Promotion", false, false}));
  // The position moves past P0 before the pause, so nextPromotion resumes at P1 and not at P0
  // again.
  EXPECT_EQ(seq.ListOfFedFilesPos, 1u);  // raised before the pause
  EXPECT_EQ(seq.phase(), ConfirmationSequence::Phase::PausedOnPromotionWarnings);
  EXPECT_FALSE(seq.continueChecks());
  EXPECT_TRUE(seq.nextPromotion());
  EXPECT_EQ(seq.timerInterval(), 1000);
  log.reset();
  runToRest(seq, &log);
  // P1 is clean and runs straight through; P2's warnings cause the second pause.
  EXPECT_EQ(f.checked, (std::vector<std::string>{"P0", "P1", "P2"}));
  ASSERT_TRUE(log);
  EXPECT_NE(log->text.find("'Long P2' (P2)"), std::string::npos);
  // Warnings in the last promotion lead to the tick that closes the promotions.
  const StatusLabel promotionsBefore = f.session.overview.PromotionsInfo2;
  // After a pause on the last promotion, resuming leads to the tick that closes the promotions and
  // turns their panel green.
  EXPECT_TRUE(seq.nextPromotion());
  seq.tick();
  EXPECT_EQ(seq.caption(), cap::UpdatingChampionships);
  EXPECT_NE(f.session.overview.PromotionsInfo2, promotionsBefore);
  EXPECT_EQ(f.session.overview.PromotionsInfo2.colour, StatusColour::Green);
  runToRest(seq);
  EXPECT_TRUE(seq.verified());
}

// A wrestlers file that the open refused is only replaced with the user's consent.
TEST(ConfirmationSequence, refusedWrestlersFile_replacedOnlyWithConsent) {
  for (bool consent : {true, false}) {
    Fixture f({});
    f.session.model.wrestlersFileRefused = true;
    f.consent = consent;
    ConfirmationSequence seq(f.session, f.steps());
    seq.start();
    std::optional<ErrorLogShow> log;
    runToRest(seq, &log);
    EXPECT_EQ(f.questions, 1);
    if (consent) {
      // With consent, the write keeps a backup and the refusal flag is cleared.
      EXPECT_EQ(f.writes, std::vector<bool>{true});  // with the backup
      EXPECT_FALSE(f.session.model.wrestlersFileRefused);
      EXPECT_TRUE(seq.verified());
    } else {
      // Without consent, nothing is written, the flag stays set and the run stops with a "Close
      // Window" report.
      EXPECT_TRUE(f.writes.empty());
      EXPECT_TRUE(f.session.model.wrestlersFileRefused);
      EXPECT_EQ(seq.phase(), ConfirmationSequence::Phase::Stopped);
      ASSERT_TRUE(log);
      EXPECT_EQ(log->caption, "Close Window");
    }
  }
}

// A file that cannot be written is never reported as verified.
TEST(ConfirmationSequence, writeFailures_stop) {
  // Pass 0 fails the wrestlers write and pass 1 fails the championship names refresh; each pass
  // stops the run.
  for (int which : {0, 1}) {
    Fixture f({Prom::Clean});
    (which == 0 ? f.writeStatus : f.namesStatus) = Status::failure("Cannot write 'x'.");
    ConfirmationSequence seq(f.session, f.steps());
    seq.start();
    std::optional<ErrorLogShow> log;
    runToRest(seq, &log);
    EXPECT_EQ(seq.phase(), ConfirmationSequence::Phase::Stopped) << which;
    EXPECT_TRUE(seq.captionRed());
    ASSERT_TRUE(log);
    // A failed write is reported as the errors heading, one CR LF, and the status message as a
    // list item.
    EXPECT_EQ(log->text, std::string(kErrorsHeading) + "\r\n- Cannot write 'x'.");
    EXPECT_EQ(log->caption, "Close Window");
  }
}

// Run 1 pauses on warnings; run 2 finds an error and stops. The button left
// from run 1 must not carry run 2 on to "verified".
TEST(ConfirmationSequence, stalePauseButton_neverResumesIntoVerified) {
  for (bool wrestlerPause : {true, false}) {
    SCOPED_TRACE(wrestlerPause);
    Fixture f({Prom::Warn, Prom::Clean});
    // In the first pass the run pauses on the wrestler warnings; in the second the wrestlers are
    // clean, so the run pauses on P0's warnings.
    if (wrestlerPause) f.wrestlerWarnings = "\r\n- odd";
    ConfirmationSequence seq(f.session, f.steps());
    seq.start();
    runToRest(seq);
    ASSERT_EQ(seq.phase(), wrestlerPause ? ConfirmationSequence::Phase::PausedOnWrestlerWarnings
                                         : ConfirmationSequence::Phase::PausedOnPromotionWarnings);

    f.wrestlerErrors = "\r\n- broken";
    // start() begins a fresh run on the same sequence, and this time the wrestler errors stop it.
    seq.start();
    std::optional<ErrorLogShow> log;
    runToRest(seq, &log);
    ASSERT_EQ(seq.phase(), ConfirmationSequence::Phase::Stopped);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->caption, "Next");

    // The resume calls belonging to the earlier pause are refused, so the stopped run cannot go on
    // to verified.
    EXPECT_FALSE(seq.continueChecks());
    EXPECT_FALSE(seq.nextPromotion());
    runToRest(seq);
    EXPECT_FALSE(seq.verified());
    EXPECT_EQ(f.session.overview.WrestlersInfo2.colour, StatusColour::Red);
  }
}

TEST(ConfirmationSequence, requiredRedPanelsBlock_optionalOnesNever) {
  OverviewStatus all;
  for (StatusLabel* l : {&all.KeyDetailsInfo, &all.ParametersInfo, &all.PromotionsInfo,
                         &all.PromotionsInfo2, &all.WrestlersInfo, &all.WrestlersInfo2,
                         &all.VisualsInfo, &all.AlterEgosInfo, &all.RecapInfo, &all.VenuesInfo})
    l->colour = StatusColour::Green;
  // With every panel green, confirmation is not blocked.
  EXPECT_FALSE(confirmationBlocked(all));
  // Each member pointer is paired with whether a red value in that label blocks confirmation; the
  // last three labels never block.
  const std::vector<std::pair<StatusLabel OverviewStatus::*, bool>> cases = {
      {&OverviewStatus::KeyDetailsInfo, true}, {&OverviewStatus::ParametersInfo, true},
      {&OverviewStatus::PromotionsInfo, true}, {&OverviewStatus::PromotionsInfo2, true},
      {&OverviewStatus::WrestlersInfo, true},  {&OverviewStatus::WrestlersInfo2, true},
      {&OverviewStatus::VisualsInfo, true},    {&OverviewStatus::AlterEgosInfo, false},
      {&OverviewStatus::RecapInfo, false},     {&OverviewStatus::VenuesInfo, false}};
  for (auto [label, blocks] : cases) {
    // Starting each case from a fresh copy of the all-green state means only one label differs
    // from green.
    OverviewStatus o = all;
    (o.*label).colour = StatusColour::Red;
    EXPECT_EQ(confirmationBlocked(o), blocks);
    (o.*label).colour = StatusColour::Orange;
    EXPECT_FALSE(confirmationBlocked(o));
  }
}

// A valid synthetic pack written into `dir` and opened as the program opens it.
void openSyntheticPack(const TempDir& dir, Session& session) {
  SyntheticPackOptions options;
  options.name = "Real Pack";
  const fs::path game = dir.path() / "game";
  // Because the ASSERTs are inside a helper, they only return from the helper, so callers wrap it
  // in ASSERT_NO_FATAL_FAILURE to stop the test.
  ASSERT_TRUE(writeSyntheticPack(game, options));
  session.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(session, options.name).opened);
}

// The program's own steps on a valid pack, opened as the program opens it:
// every file the run rewrites ends up holding what it held, and a wrestlers
// file the open refused is kept beside its replacement.
TEST(ConfirmationSequence, realSteps_validPackVerified_refusedFileKeptAsBackup) {
  TempDir dir;
  Session session;
  ASSERT_NO_FATAL_FAILURE(openSyntheticPack(dir, session));
  const fs::path pack = session.model.packFolder();
  const auto before = readBytes(pack / "wrestlers.qz1");
  const auto titlesBefore = readBytes(pack / (session.model.fedTable[0].FedBaseName() + ".titles"));

  int questions = 0;
  FakeRandom random;  // a valid roster renews nothing, so it is never drawn from
  ConfirmationSequence seq(session,
                           realConfirmationSteps(random, [&] { return ++questions, true; }));
  seq.start();
  int ticks = 0;
  for (; seq.timerEnabled() && ticks < 100; ++ticks) {
    const auto r = seq.tick();
    ASSERT_FALSE(r.errorLog) << r.errorLog->text;
  }
  // The same n + 5 tick count holds for the real steps, with n taken from the opened pack's table.
  EXPECT_EQ(ticks, static_cast<int>(session.model.fedTable.size() + 5));
  EXPECT_TRUE(seq.verified());
  EXPECT_EQ(questions, 0);
  // Rewriting a valid pack reproduces the wrestlers file and the first titles file byte for byte.
  EXPECT_EQ(readBytes(pack / "wrestlers.qz1"), before);
  EXPECT_EQ(readBytes(pack / (session.model.fedTable[0].FedBaseName() + ".titles")),
            titlesBefore);

  // The same pack with a wrestlers file the open refused.
  ASSERT_TRUE(saveLines(pack / "wrestlers.qz1", {"half a record"}));
  session.model.wrestlersFileRefused = true;
  seq.start();
  while (seq.timerEnabled()) seq.tick();
  EXPECT_TRUE(seq.verified());
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(readBytes(pack / kWrestlersBackupName), std::optional<std::string>("half a record\r\n"));
  // The replacement is again the same bytes as the original valid file.
  EXPECT_EQ(readBytes(pack / "wrestlers.qz1"), before);
}

// A byte-order mark and a NUL byte are read whole and never stop anything, but
// the open names each file holding one, and so does the check, before it calls
// the pack ready. A clean pack hears of neither.
TEST(ConfirmationSequence, realSteps_byteOrderMarkAndNulNamedByTheOpenAndTheCheck) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  TempDir dir;
  SyntheticPackOptions options;
  options.name = "Marked Pack";
  const fs::path game = dir.path() / "game";
  ASSERT_TRUE(writeSyntheticPack(game, options));
  const fs::path pack = game / "Data Packs" / options.name;
  // Joining the message texts with "|" lets one substring test search every message at once.
  const auto allSaid = [](const Messages& messages) {
    std::string all;
    for (const Message& m : messages) all += m.text + "|";
    return all;
  };

  Session clean;
  clean.model.gameFolder = game;
  const OpenResult cleanOpen = OpenPack(clean, options.name);
  ASSERT_TRUE(cleanOpen.opened);
  // On the clean pack, no open message contains "holds".
  EXPECT_THAT(allSaid(cleanOpen.messages), Not(HasSubstr("holds")));
  std::string shown;
  EXPECT_TRUE(confirmToTheEnd(clean, shown));
  EXPECT_EQ(shown, "");

  const auto wrestlers = readBytes(pack / "wrestlers.qz1");
  auto promrel = readLines(pack / "promrel.qz1");
  ASSERT_TRUE(wrestlers && promrel && promrel->size() >= 12);
  // The wrestlers file is rewritten with three leading bytes that the open then reports as a
  // byte-order mark.
  ASSERT_TRUE(saveFile(pack / "wrestlers.qz1", [&](std::ostream& out) { out << "\xEF\xBB\xBF" << *wrestlers; }));
  (*promrel)[6].insert(0, 1, '\0');  // a reserved line: nothing checks it
  ASSERT_TRUE(saveLines(pack / "promrel.qz1", *promrel));
  // And a promotion's own file, which its step reads.
  ASSERT_FALSE(clean.model.fedTable.empty());
  const std::string titles = clean.model.fedTable[0].FedBaseName() + ".titles";
  auto titleLines = readLines(pack / titles);
  ASSERT_TRUE(titleLines && titleLines->size() >= 20);
  (*titleLines)[15] += '\0';  // the history text of the first title
  ASSERT_TRUE(saveLines(pack / titles, *titleLines));

  Session marked;
  marked.model.gameFolder = game;
  const OpenResult markedOpen = OpenPack(marked, options.name);
  ASSERT_TRUE(markedOpen.opened);  // read whole all the same
  // Even with the leading bytes, every wrestler is still read.
  EXPECT_EQ(marked.model.roster.size(), options.size.wrestlers);
  const std::string said = allSaid(markedOpen.messages);
  EXPECT_THAT(said, HasSubstr("'wrestlers.qz1' holds a byte-order mark"));
  EXPECT_THAT(said, HasSubstr("'promrel.qz1' holds NUL bytes"));

  shown.clear();
  EXPECT_TRUE(confirmToTheEnd(marked, shown)) << shown;  // warnings, never errors
  EXPECT_THAT(shown, HasSubstr("\r\n- The file 'wrestlers.qz1' holds a byte-order mark"));
  EXPECT_THAT(shown, HasSubstr("\r\n- The file 'promrel.qz1' holds NUL bytes"));
  const std::string titlesWarning = "- The file '" + titles + "' holds NUL bytes";
  const std::size_t at = shown.find(titlesWarning);
  EXPECT_NE(at, std::string::npos) << shown;
  // The titles file is read by the open and also by its promotion's step, yet its warning is named
  // only once.
  EXPECT_EQ(shown.find(titlesWarning, at + 1), std::string::npos) << "named once";
}

// The steps read each saved championships file once for a run; a later run
// with the same steps reads them again, so a change made between runs counts.
TEST(ConfirmationSequence, realSteps_laterRunSeesFilesChangedSinceTheLast) {
  TempDir dir;
  Session session;
  ASSERT_NO_FATAL_FAILURE(openSyntheticPack(dir, session));
  ASSERT_GE(session.model.fedTable.size(), 2u);
  const fs::path pack = session.model.packFolder();
  const fs::path first = pack / (session.model.fedTable[0].FedBaseName() + ".titles");
  const fs::path second = pack / (session.model.fedTable[1].FedBaseName() + ".titles");

  FakeRandom random;
  ConfirmationSequence seq(session, realConfirmationSteps(random, [] { return true; }));
  seq.start();
  while (seq.timerEnabled()) ASSERT_FALSE(seq.tick().errorLog);
  ASSERT_TRUE(seq.verified());

  // The second promotion's first title takes the first promotion's title name.
  const auto firstLines = readLines(first);
  auto secondLines = readLines(second);
  ASSERT_TRUE(firstLines && secondLines && firstLines->size() >= 2 && secondLines->size() >= 2);
  const std::string name = (*firstLines)[1];
  (*secondLines)[1] = name;
  ASSERT_TRUE(saveLines(second, *secondLines));

  seq.start();
  std::optional<ErrorLogShow> shown;
  while (seq.timerEnabled() && !shown) shown = seq.tick().errorLog;
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->text.find("The Title Name '" + name + "' is used for more than one Championship"),
            std::string::npos)
      << shown->text;
  EXPECT_FALSE(seq.verified());
}

// The wrestlers step renews a contract with the program's draws, not its own.
TEST(ConfirmationSequence, realSteps_renewContractsFromTheGivenRandom) {
  TempDir dir;
  PackModel model;
  model.gameFolder = dir.path();
  model.identity.DataPackName = "Test";
  setTestStartDate(model.identity);
  WrestlerRecord ann = validWrestler("Ann");
  // A free agent has its contract renewed, which takes draws from the random source.
  ann.ContractExpiry = "Free Agent";
  model.roster = {ann};
  FakeRandom random;
  // The two queued draws are used up by the renewal; the expected expiry follows from them and the
  // fixed start date.
  random.queueBetween(1, 12, 3);
  random.queueBetween(1, 5, 2);
  CheckState checks;
  // Only the wrestlers step is called, directly, with a question callback that refuses.
  realConfirmationSteps(random, [] { return false; }).checkWrestlers(model, checks);
  EXPECT_EQ(model.roster[0].ContractExpiry, "March 2024");
}

}  // namespace
}  // namespace editor
