#include "pack_settings/key_details.h"

#include <vector>

#include "pack/main_data.h"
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

// Writes in order and stops at the first failure, which names the file and
// what was already written.
class WriteRun {
 public:
  bool write(const std::string& name, const Status& status) {
    if (!failure_.empty()) return false;
    if (!status) {
      failure_ = status.error() + kCrLf + kCrLf +
                 (written_.empty() ? std::string("No file has been changed.")
                                   : "Files already written: " + joined() + ".");
      return false;
    }
    written_.push_back(name);
    return true;
  }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  std::string joined() const {
    std::string out;
    for (const auto& name : written_) out += (out.empty() ? "" : ", ") + name;
    return out;
  }
  std::vector<std::string> written_;
  std::string failure_;
};

// Main data with the given start date, the new heading following it.
bool writeStartDate(PackModel& model, OverviewStatus& overview, Lines maindata,
                    const DateRegister& date, WriteRun& run) {
  if (!run.write(kMainDataFileName, writeMainData(model.packFolder(), maindata))) return false;
  model.maindata = std::move(maindata);
  setStoredDate(model.identity, date);
  const PackIdentity& id = model.identity;
  overview.OverviewHeading = OverviewHeadingText(
      id, StartDateCheck(id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth,
                         id.DataPackStartYear));
  return true;
}

bool writeScenario(PackModel& model, OverviewStatus& overview, const KeyDetailsEntry& entry,
                   WriteRun& run) {
  PackIdentity& id = model.identity;
  if (!run.write(kScenarioFileName, writeScenarioFile(model.packFolder(),
                                                      {id.DataPackName, entry.description,
                                                       entry.author})))
    return false;
  id.DataPackAuthor = entry.author;
  id.DataPackDesc = entry.description;
  overview.KeyDetailsInfo = {"Complete", StatusColour::Green};
  return true;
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

  WriteRun run;
  const bool sameDate = picked.num == entry.shown.num && picked.month == entry.shown.month &&
                        picked.year == entry.shown.year;
  if (sameDate) {
    // A stored date the opening had to correct is written as it was shown.
    if (picked != storedStartDate(model.identity)) {
      Lines maindata = model.maindata;
      setStartDateLines(maindata, picked);
      writeStartDate(model, overview, std::move(maindata), picked, run);
    }
    if (!run.failed()) writeScenario(model, overview, entry, run);
    if (run.failed()) {
      r.messages.push_back(warning(run.failure()));
      return r;
    }
    r.done = true;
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
  if (move.roster && run.write(kWrestlersFileName, WrestlersFileWrite(model.packFolder(), *move.roster)))
    model.roster = std::move(*move.roster);
  for (const FileWrite& file : move.files)
    if (!run.write(file.name, saveLines(file.path, file.lines))) break;
  if (!run.failed() && writeStartDate(model, overview, std::move(move.maindata), picked, run))
    writeScenario(model, overview, entry, run);
  if (run.failed()) {
    r.messages.push_back(warning(run.failure()));
    return r;
  }
  r.messages.push_back(std::move(move.ages));
  r.summary = std::move(move.summary);
  r.done = true;
  return r;
}

}  // namespace editor
