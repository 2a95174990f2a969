#include "pack_settings/key_details.h"
#include "common/file_gate.h"

#include <vector>

#include "pack/main_data.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "pack_settings/start_date_move.h"
#include "pack/wrestlers_file.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

Message warning(std::string text) { return {MessageIcon::Warning, std::move(text), {}}; }
Message information(std::string text) { return {MessageIcon::Information, std::move(text), {}}; }

void setStoredDate(PackIdentity& id, const DateRegister& d) {
  id.DataPackStartDay = d.day;
  id.DataPackStartNumber = d.num;
  id.DataPackStartMonth = d.month;
  id.DataPackStartYear = d.year;
}

// The main data and scenario files' new lines; the model takes them once the
// change that writes them is made.
void takeStartDate(PackModel& model, OverviewStatus& overview, Lines maindata,
                   const DateRegister& date) {
  model.maindata = std::move(maindata);
  setStoredDate(model.identity, date);
  const PackIdentity& id = model.identity;
  overview.OverviewHeading = OverviewHeadingText(
      id, StartDateCheck(id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth,
                         id.DataPackStartYear));
}

void takeScenario(PackModel& model, OverviewStatus& overview, const KeyDetailsEntry& entry) {
  model.identity.DataPackAuthor = entry.author;
  model.identity.DataPackDesc = entry.description;
  overview.KeyDetailsInfo = {"Complete", StatusColour::Green};
}

SaveResult stageScenario(const PackModel& model, const KeyDetailsEntry& entry) {
  return writeScenarioFile(model.packFolder(),
                           {model.identity.DataPackName, entry.description, entry.author});
}

}  // namespace

std::string startDateMoveQuestion() {
  const std::string crlf = kCrLf;
  return "IMPORTANT!" + crlf + crlf + "THIS WILL CHANGE THE START DATE OF THIS DATA PACK." +
         crlf + crlf + "The following changes will be made to the Data Pack:" + crlf + crlf +
         "- Injuries/Unavailable Wrestlers - Recovery time will be reduced accordingly and "
         "wrestlers made available again if applicable." +
         crlf +
         "- Contract Expiry Dates - if the expiry year is equal to or before the new start "
         "year, or the expiry year is more than 5 years after the new start year, a new expiry "
         "date will be created at random." +
         crlf +
         "- Championships - If the new start date is before the date a title was won, or the "
         "reign becomes more than 4,000 days, the title will be vacated." +
         crlf +
         "- Next Big Show - if the date of a next Big Show is earlier than the new start date, "
         "or more than 366 days in the future, the next Big Show will be deleted." +
         crlf +
         "Pre-Game Feuds - If a feud start date is later than the new Data Pack start date, or "
         "more than 360 days in the past, the feud will be deleted." +
         crlf + crlf + "Confirm the change of start date?";
}

std::string descriptionCounter(std::size_t characters) {
  return std::to_string(characters) + " / " + std::to_string(kDescriptionLimit);
}

DateRegister shownStartDate(const PackIdentity& id) { return DateComboClamp(storedStartDate(id)); }

KeyDetailsResult ConfirmKeyDetails(PackModel& model, OverviewStatus& overview,
                                   const KeyDetailsEntry& entry, Random& random,
                                   const KeyDetailsPrompts& prompts) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  KeyDetailsResult r;
  if (entry.author.empty()) r.messages.push_back(warning(kAuthorBlankWarning));
  if (entry.description.empty()) r.messages.push_back(warning(kDescriptionBlankWarning));
  if (!r.messages.empty()) return r;
  const DateRegister& picked = entry.picker;
  if (picked.day.empty() || picked.num.empty() || picked.month.empty() || picked.year.empty()) {
    r.messages.push_back(warning(kWholeDateWarning));
    return r;
  }
  if (!prompts.yes(kSaveDetailsQuestion)) {
    r.messages.push_back(information(kNoChangesMessage));
    return r;
  }

  // Every file of the details is written as one change: a failure or a kill
  // midway leaves every file as it was, or every file moved.
  PackChange change(model.packFolder());
  const bool sameDate = picked.num == entry.shown.num && picked.month == entry.shown.month &&
                        picked.year == entry.shown.year;
  if (sameDate) {
    // A stored date the opening had to correct is written as it was shown.
    std::optional<Lines> maindata;
    if (picked != storedStartDate(model.identity)) {
      maindata = model.maindata;
      setStartDateLines(*maindata, picked);
      change.take(writeMainData(model.packFolder(), *maindata));
    }
    change.take(stageScenario(model, entry));
    // A pending change is decided: the model takes it as the disk will hold it.
    const bool committed = change.commit().ok();
    if (!committed) r.messages.push_back(warning(change.failureReport()));
    if (!committed && !change.made()) return r;
    if (maindata) takeStartDate(model, overview, std::move(*maindata), picked);
    takeScenario(model, overview, entry);
    r.done = committed;
    r.made = true;
    return r;
  }

  if (!prompts.yes(startDateMoveQuestion())) {
    r.messages.push_back(information(kNoChangesMessage));
    return r;
  }
  if (prompts.moveStarts) prompts.moveStarts();

  StartDateMoveResult move =
      StartDateMove(model, picked, random, prompts.read ? prompts.read : readLinesForMove);
  if (!move.status) {
    r.messages.push_back(warning(move.status.error()));
    return r;
  }
  r.MovedForwards = move.days.MovedForwards;
  // Each write only stages its file; after a failure the change refuses the rest.
  if (!move.roster.empty()) {
    // The roster is moved for its write and put back until the change is made.
    swapMovedFields(model.roster, move.roster);
    change.take(WrestlersFileWrite(model.packFolder(), model.roster));
    swapMovedFields(model.roster, move.roster);
  }
  for (const FileWrite& file : move.files) change.take(saveLines(file.path, file.lines));
  change.take(writeMainData(model.packFolder(), move.maindata));
  change.take(stageScenario(model, entry));
  const bool committed = change.commit().ok();
  if (!committed) r.messages.push_back(warning(change.failureReport()));
  if (!committed && !change.made()) return r;
  swapMovedFields(model.roster, move.roster);
  takeStartDate(model, overview, std::move(move.maindata), picked);
  takeScenario(model, overview, entry);
  r.messages.push_back(std::move(move.ages));
  // A made change goes on as a clean one; the warning told what may not last.
  r.summary = std::move(move.summary);
  r.done = committed;
  r.made = true;
  return r;
}

}  // namespace editor
