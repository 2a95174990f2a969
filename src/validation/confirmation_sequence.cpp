/*
 * Runs "Confirm Data Pack" as a state machine keyed on the caption. start() sets the wrestlers
 * caption and arms the timer. Each tick() disarms the timer and runs the step the caption names.
 * That step then re-arms the timer with the next caption, pauses on warnings until continueChecks
 * or nextPromotion, or calls stop(). Steps read and change the session's model, check texts and
 * overview labels, and return what the error log must show. Promotions are walked one fedTable row
 * per tick through ListOfFedFilesPos, before the two team name passes and the verified caption.
 */
#include "validation/confirmation_sequence.h"

#include <utility>

#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "pack/promotion_file.h"
#include "common/check_state.h"

namespace editor {
namespace fs = std::filesystem;
namespace cap = confirmation_caption;

namespace {

constexpr const char* kBackToEditing = "Back To Editing";

const std::string& lineOr(const Lines& lines, std::size_t index) {
  static const std::string empty;
  return index < lines.size() ? lines[index] : empty;
}

}  // namespace

std::string verifiedCaption(const PackIdentity& identity) {
  return "Data Pack '" + identity.DataPackName + "' by " + identity.DataPackAuthor +
         " has been verified as ready for distribution!";
}

std::string dataPackNameCaption(const PackIdentity& identity) {
  return "Its name is:\r\n'" + identity.DataPackName + "'";
}

// Only these seven labels are consulted, and the first red one decides.
bool confirmationBlocked(const OverviewStatus& o) {
  for (const StatusLabel* label : {&o.KeyDetailsInfo, &o.ParametersInfo, &o.PromotionsInfo,
                                   &o.PromotionsInfo2, &o.WrestlersInfo, &o.WrestlersInfo2,
                                   &o.VisualsInfo}) {
    if (label->colour == StatusColour::Red) return true;
  }
  return false;
}

ConfirmationSequence::ConfirmationSequence(Session& session, ConfirmationSteps steps)
    : session_(session), steps_(std::move(steps)) {}

void ConfirmationSequence::start() {
  // An unset startRun is skipped, and so are most unset steps below; an unset
  // confirmReplaceRefused or writeWrestlers stops the run instead.
  if (steps_.startRun) steps_.startRun();
  caption_ = cap::CheckingWrestlers;
  captionRed_ = false;
  buttonVisible_ = false;
  // The first step waits firstTickInterval (2000 ms by default); toPromotions switches later steps
  // to nextTickInterval.
  timerInterval_ = firstTickInterval;
  timerEnabled_ = true;
  busy_ = true;
  phase_ = Phase::Running;
}

ConfirmationSequence::TickResult ConfirmationSequence::tick() {
  if (!timerEnabled_) return {};
  // The timer is disarmed before any step runs, so a tick after a stop, a pause or the verified
  // step returns an empty result. Only goOn, toPromotions, nextPromotion and a clean promotion row
  // arm it again.
  timerEnabled_ = false;
  // One step is one action: a file it reads again is read once, until it
  // changes something on the disk.
  const GateActionScope oneStep;
  if (caption_ == cap::CheckingWrestlers) return wrestlersStep();
  // This is a prefix test because the promotions step appends "\r\n\r\n" and the promotion's long
  // name to this caption.
  if (caption_.starts_with(cap::CheckingPromotions)) return promotionsStep();
  if (caption_ == cap::UpdatingChampionships)
    return namesStep(steps_.refreshChampionshipNames, cap::UpdatingFeuds);
  if (caption_ == cap::UpdatingFeuds) return namesStep(steps_.refreshFeudNames, cap::CheckCompleted);
  if (caption_ == cap::CheckCompleted) return verificationStep();
  return {};
}

void ConfirmationSequence::goOn(const std::string& nextCaption) {
  caption_ = nextCaption;
  timerEnabled_ = true;
}

void ConfirmationSequence::toPromotions() {
  session_.overview.WrestlersInfo2 = checkedStatus(false);
  caption_ = cap::CheckingPromotions;
  // The index is reset so each run checks from row 0, where the scan for unread promotion files
  // happens.
  ListOfFedFilesPos = 0;
  timerInterval_ = nextTickInterval;
  timerEnabled_ = true;
  phase_ = Phase::Running;
}

void ConfirmationSequence::stop() {
  // The suffix is added to the current caption, so the red label still names the step that
  // stopped.
  caption_ += cap::ErrorsFoundSuffix;
  captionRed_ = true;
  busy_ = false;
  buttonCaption_ = kBackToEditing;
  buttonVisible_ = true;
  timerEnabled_ = false;
  phase_ = Phase::Stopped;
}

// A failure of our own (a file that could not be written or was not to be
// replaced) stops the run like an error, so it never ends up verified.
ConfirmationSequence::TickResult ConfirmationSequence::stopOnFailure(const std::string& text) {
  stop();
  // The report is centred and focused, with a "Close Window" button; overviewChanged is false
  // because no label was set.
  return {ErrorLogShow{text, "Close Window", true, true}, false};
}

ConfirmationSequence::TickResult ConfirmationSequence::wrestlersStep() {
  PackModel& model = session_.model;
  CheckState& checks = session_.checks;
  // Both texts are emptied first, so wrestlerErrors below counts only what checkWrestlers
  // appended, not file findings or an earlier run.
  checks.ErrorsFound.clear();
  checks.WarningsFound.clear();
  if (steps_.checkWrestlers) steps_.checkWrestlers(model, checks);
  // Another file the step could not read stops the run, but says nothing of the roster.
  const bool wrestlerErrors = !checks.ErrorsFound.empty();
  if (steps_.fileFindings) {
    const PackFileFindings found = steps_.fileFindings(model);
    for (const std::string& error : found.errors) CheckMessageLine(checks.ErrorsFound, error);
    for (const std::string& warning : found.warnings) CheckMessageLine(checks.WarningsFound, warning);
  }

  if (!checks.ErrorsFound.empty()) {
    // Errors from file findings alone leave WrestlersInfo2 as it was, although the result still
    // reports the overview as changed.
    if (wrestlerErrors) session_.overview.WrestlersInfo2 = checkedStatus(true);
    stop();
    // "Next" shows the warnings and then closes: a stop never offers a way on.
    return {ErrorLogShow{std::string(kErrorsHeading) + "\r\n" + checks.ErrorsFound, "Next", true,
                         false},
            true};
  }

  const bool refused = model.wrestlersFileRefused;
  // An unset confirmReplaceRefused counts as a refusal.
  if (refused && !(steps_.confirmReplaceRefused && steps_.confirmReplaceRefused())) {
    return stopOnFailure(
        "The wrestlers file of this Data Pack could not be read when it was opened, and it has "
        "not been replaced, so the Data Pack cannot be confirmed.\r\n\r\nRun the check again and "
        "agree to replace the file once the roster is complete.");
  }
  const Status written = steps_.writeWrestlers
                             ? steps_.writeWrestlers(model)
                             : Status::failure("The wrestlers file cannot be written.");
  if (!written) {
    std::string text = kErrorsHeading;
    CheckMessageLine(text, written.error());
    return stopOnFailure(text);
  }
  // The flag is cleared here whatever writeWrestlers did itself, so the next run does not ask
  // about the old file again.
  model.wrestlersFileRefused = false;

  if (checks.WarningsFound.empty()) {
    // With no warnings the run goes straight on to promotions, and WrestlersInfo2 turns green.
    toPromotions();
    return {std::nullopt, true};
  }
  // The timer stays off until continueChecks, which calls toPromotions.
  phase_ = Phase::PausedOnWrestlerWarnings;
  return {ErrorLogShow{std::string(kWarningsHeading) + "\r\n" + checks.WarningsFound,
                       "Continue Checks", true, false},
          false};
}

ConfirmationSequence::TickResult ConfirmationSequence::promotionsStep() {
  PackModel& model = session_.model;
  CheckState& checks = session_.checks;
  // A missing or unreadable file stops the run with its one line, no heading.
  const auto stopOn = [&](std::string line) -> TickResult {
    // The single line becomes the whole report, with no heading.
    checks.FedErrors = std::move(line);
    session_.overview.PromotionsInfo2 = checkedStatus(true);
    stop();
    return {ErrorLogShow{checks.FedErrors, "Close Window", true, true}, true};
  };
  // A promotion whose file cannot be read is never passed by.
  if (ListOfFedFilesPos == 0)
    if (std::string odd = unreadPromotionFilesMessage(model.packFolder()); !odd.empty())
      return stopOn("- " + odd);
  // With 3 rows, the fourth promotions tick finds 3 >= 3 and moves on; with an empty fedTable the
  // first tick does. PromotionsInfo2 turns green.
  if (ListOfFedFilesPos >= model.fedTable.size()) {
    session_.overview.PromotionsInfo2 = checkedStatus(false);
    goOn(cap::UpdatingChampionships);
    return {std::nullopt, true};
  }

  const FedTableRow& row = model.fedTable[ListOfFedFilesPos];
  OpenPromotion& open = model.openPromotion;
  // These are emptied before any read, so a stop never leaves the previous promotion's lines or
  // titles in the open promotion.
  open.fedfile.clear();
  open.TitlesFile.clear();
  checks.FedErrors.clear();

  const PackPath folder = model.packFolder();
  // The file is looked up without regard to letter case, as the pack's open does.
  if (!findNoCase(folder, PackText(row.ListOfFedFiles)))
    return stopOn("- The file '" + row.ListOfFedFiles + "' cannot be found in the Data Pack.");
  std::string error;
  const auto fedBytes = readPromotionFileBytes(folder, row.ListOfFedFiles, &error);
  if (!fedBytes) return stopOn("- " + error);
  // Lines that ran together cannot be checked line by line, nor named by them.
  if (hasLoneLineFeed(*fedBytes)) return stopOn("- " + loneLineFeedMessage(row.ListOfFedFiles));
  // lineOr keeps a file of fewer than two lines from indexing past the end; its length is for
  // checkPromotion to judge.
  open.fedfile = promotionFileLines(*fedBytes);
  const std::string initials = lineOr(open.fedfile, 0);
  const std::string longName = lineOr(open.fedfile, 1);
  caption_ = std::string(cap::CheckingPromotions) + "\r\n\r\n" + longName;

  const std::string base = row.FedBaseName();
  const PromotionFiles files(folder, model.fedTable, row.ListOfFedFiles);
  auto titles = readChampionshipsFile(files);
  auto feuds = readPreGameFeudsFile(files);
  // A companion file that exists but cannot be read would be checked as empty
  // and then overwritten by the clean check.
  if (!titles.status) return stopOn("- " + titles.status.error());
  if (!feuds.status) return stopOn("- " + feuds.status.error());
  open.TitlesFile = std::move(titles.records);
  open.TitlesProblem = titles.problem;
  open.PromEditing = initials;
  open.row = ListOfFedFilesPos;
  open.PGFeudsList = std::move(feuds.records);
  open.PGFeudsWhole = feuds.complete;

  // Named after the check, which empties the warnings first.
  const std::string marks[] = {promotionFileByteWarning(*fedBytes, row.ListOfFedFiles), titles.warning,
                               feuds.warning};

  std::optional<ErrorLogShow> shown;
  // With no checkPromotion, FedErrors stays empty (it was cleared above), so the row passes.
  if (steps_.checkPromotion) shown = steps_.checkPromotion(model, checks);
  for (const std::string& mark : marks)
    if (!mark.empty()) CheckMessageLine(checks.WarningsFound, mark);

  if (!checks.FedErrors.empty()) {
    session_.overview.PromotionsInfo2 = checkedStatus(true);
    stop();
    // The button keeps the check's own caption ("Next", or "Close Window" for a
    // file of the wrong length); both end the flow.
    std::optional<std::string> caption = shown ? shown->caption : std::nullopt;
    if (!caption) caption = "Next";
    return {ErrorLogShow{"The following errors were found for the promotion '" + longName +
                             "' (" + initials + ") that will prevent the Data Pack being saved:" +
                             "\r\n" + checks.FedErrors,
                         caption, true, true},
            true};
  }

  // The index advances only past a row without errors, so a stopped run still points at the
  // failing row.
  ++ListOfFedFilesPos;
  if (checks.WarningsFound.empty()) {
    // The caption is kept, so the next tick runs promotionsStep again on the next row; no label
    // changed.
    timerEnabled_ = true;
    return {};
  }
  // The warnings report is neither centred nor focused; nextPromotion re-arms the timer.
  phase_ = Phase::PausedOnPromotionWarnings;
  return {ErrorLogShow{"The following warnings were found for the promotion '" + longName +
                           "' (" + initials +
                           "), but they won't prevent the Data Pack being saved:\r\n" +
                           checks.WarningsFound,
                       "Next Promotion", false, false},
          false};
}

ConfirmationSequence::TickResult ConfirmationSequence::namesStep(
    const std::function<Status(PackModel&)>& pass, const char* next) {
  // An unset pass yields a default-constructed Status.
  const Status done = pass ? pass(session_.model) : Status();
  if (!done) {
    std::string text = kErrorsHeading;
    CheckMessageLine(text, done.error());
    return stopOnFailure(text);
  }
  // The captions chain from UpdatingChampionships to UpdatingFeuds to CheckCompleted.
  goOn(next);
  return {};
}

ConfirmationSequence::TickResult ConfirmationSequence::verificationStep() {
  // The timer stays off after this step, because tick disarmed it and nothing here re-arms it; the
  // hourglass goes and "Continue" shows.
  busy_ = false;
  buttonCaption_ = "Continue";
  buttonVisible_ = true;
  caption_ = verifiedCaption(session_.model.identity);
  captionRed_ = false;
  phase_ = Phase::Verified;
  return {};
}

bool ConfirmationSequence::continueChecks() {
  if (phase_ != Phase::PausedOnWrestlerWarnings) return false;
  // toPromotions also turns WrestlersInfo2 green and resets the promotion index.
  toPromotions();
  return true;
}

bool ConfirmationSequence::nextPromotion() {
  if (phase_ != Phase::PausedOnPromotionWarnings) return false;
  // Only the phase and the timer change; the caption still begins with CheckingPromotions, so the
  // next tick takes the next row.
  phase_ = Phase::Running;
  timerEnabled_ = true;
  return true;
}

}  // namespace editor
