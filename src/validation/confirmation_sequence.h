#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/random.h"
#include "pack/pack_file_reads.h"
#include "pack/records.h"
#include "common/status.h"
#include "ui/session.h"

namespace editor {

// The captions of the confirmation screen's status label: each one is a state
// of the sequence and names the step that the next tick runs.
namespace confirmation_caption {
inline constexpr const char* CheckingWrestlers = "Checking Wrestlers File...";
inline constexpr const char* CheckingPromotions = "Checking Promotions Files...";
inline constexpr const char* UpdatingChampionships =
    "Updating Tag Team Names in Championships Data...";
inline constexpr const char* UpdatingFeuds = "Updating Tag Team Names in Pre-Game Feuds Data...";
inline constexpr const char* CheckCompleted = "Check Completed!";
inline constexpr const char* ErrorsFoundSuffix = "\r\n\r\nErrors Found";
}  // namespace confirmation_caption

// What the error log window must show after a step.
struct ErrorLogShow {
  std::string text;
  std::optional<std::string> caption;  // nullopt: the button keeps its caption
  bool centre = false;                 // placed over the confirmation screen
  bool focus = false;
  bool operator==(const ErrorLogShow&) const = default;
};

// The work the sequence delegates, so it can run with fakes.
struct ConfirmationSteps {
  // Called as each run starts, so nothing read in an earlier run is trusted.
  std::function<void()> startRun;
  // The wrestlers check: repairs the roster in place, appends to ErrorsFound / WarningsFound.
  std::function<void(PackModel&, CheckState&)> checkWrestlers;
  // What the pack's files hold that the game's never do (a byte-order mark,
  // NUL bytes: warnings) and the pack's own files that could not be read whole
  // (errors), each naming its file: the wrestlers step names every file but
  // the promotion, championships and feuds files, which each promotion's step
  // names as it reads them. So no run calls such a pack ready without saying so.
  std::function<PackFileFindings(const PackModel&)> fileFindings;
  // Writes "wrestlers.qz1" whole with the renames the check made carried
  // through the pack; after an open that refused the file (model's
  // wrestlersFileRefused) the old file is kept as "wrestlers.qz1.bak".
  std::function<Status(PackModel&)> writeWrestlers;
  // Asked before a wrestlers file that the open refused is replaced; true to go on.
  std::function<bool()> confirmReplaceRefused;
  // The promotion check of the open promotion as loaded. Returns the report it
  // showed itself (its text and button caption), if any.
  std::function<std::optional<ErrorLogShow>(PackModel&, CheckState&)> checkPromotion;
  // The team name refresh over every championships file, then every feuds file.
  std::function<Status(PackModel&)> refreshChampionshipNames;
  std::function<Status(PackModel&)> refreshFeudNames;
};

// The steps of the program: the real checks, writer and name passes. The
// question about a refused wrestlers file and the program's random draws (for
// renewed contracts) come from the screen; `random` must outlive the steps.
ConfirmationSteps realConfirmationSteps(Random& random,
                                        std::function<bool()> confirmReplaceRefused);

// "Confirm Data Pack" as a state machine over the status label's caption. The
// screen calls tick() when its timer fires and then shows the state below.
class ConfirmationSequence {
 public:
  static constexpr int kFirstTickInterval = 2000;  // ms from the start to the first step
  static constexpr int kNextTickInterval = 1000;   // ms between later steps

  enum class Phase { Idle, Running, PausedOnWrestlerWarnings, PausedOnPromotionWarnings, Stopped,
                     Verified };

  struct TickResult {
    std::optional<ErrorLogShow> errorLog;
    bool overviewChanged = false;  // a status label of the overview was set
  };

  ConfirmationSequence(Session& session, ConfirmationSteps steps);

  // Tests may shorten the waits; the program keeps the defaults.
  int firstTickInterval = kFirstTickInterval;
  int nextTickInterval = kNextTickInterval;

  // The start state of a run: every run begins again at the wrestlers.
  void start();
  // One step, chosen by the caption. Does nothing unless the timer was on.
  TickResult tick();
  // The error log window's "Continue Checks" and "Next Promotion". Each acts only
  // on the pause it belongs to, so a stale button never resumes a run.
  bool continueChecks();
  bool nextPromotion();

  const std::string& caption() const { return caption_; }
  bool captionRed() const { return captionRed_; }
  bool timerEnabled() const { return timerEnabled_; }
  int timerInterval() const { return timerInterval_; }
  bool buttonVisible() const { return buttonVisible_; }
  const std::string& buttonCaption() const { return buttonCaption_; }
  bool busy() const { return busy_; }  // the hourglass shows
  Phase phase() const { return phase_; }
  bool verified() const { return phase_ == Phase::Verified; }

  // The FedTable row that the next promotions step checks.
  std::size_t ListOfFedFilesPos = 0;

 private:
  TickResult wrestlersStep();
  TickResult promotionsStep();
  TickResult namesStep(const std::function<Status(PackModel&)>& pass, const char* next);
  TickResult verificationStep();
  void goOn(const std::string& nextCaption);
  void toPromotions();
  void stop();
  TickResult stopOnFailure(const std::string& text);

  Session& session_;
  ConfirmationSteps steps_;
  std::string caption_;
  bool captionRed_ = false;
  bool timerEnabled_ = false;
  int timerInterval_ = kFirstTickInterval;
  bool buttonVisible_ = false;
  std::string buttonCaption_ = "Back To Editing";
  bool busy_ = false;
  Phase phase_ = Phase::Idle;
};

// "Data Pack '<name>' by <author> has been verified as ready for distribution!"
std::string verifiedCaption(const PackIdentity& identity);

// "Its name is:" CR LF "'<name>'", the distribution page's name label.
std::string dataPackNameCaption(const PackIdentity& identity);

// True when a required overview panel is red, which refuses "Confirm Data Pack".
// The alter egos, recap and venues panels never block it.
bool confirmationBlocked(const OverviewStatus& overview);

}  // namespace editor
