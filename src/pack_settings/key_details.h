#pragma once
#include <functional>
#include <optional>
#include <string>

#include "common/date_service.h"
#include "common/message.h"
#include "common/overview_status.h"
#include "pack/pack_model.h"
#include "common/random.h"

namespace editor {

inline constexpr int kAuthorLimit = 30;
inline constexpr int kDescriptionLimit = 350;

inline constexpr const char* kAuthorBlankWarning = "Data Pack Author cannot be blank!";
inline constexpr const char* kDescriptionBlankWarning =
    "Data Pack Description Text cannot be blank!";
inline constexpr const char* kWholeDateWarning =
    "Please choose the whole Data Pack Start Date: a day, a month and a year.";
inline constexpr const char* kSaveDetailsQuestion = "Save these details to file?";
inline constexpr const char* kNoChangesMessage = "No changes made.";
inline constexpr const char* kKeyDetailsCancelQuestion = "No changes will be saved. Continue?";

// The question asked before the start date moves the whole pack.
std::string startDateMoveQuestion();

// The description counter: "12 / 350".
std::string descriptionCounter(std::size_t characters);

// The stored start date as the pickers show it on opening: clamped once as a
// whole, so a valid date shows exactly as stored and a broken one corrected.
DateRegister shownStartDate(const PackIdentity& identity);

// What the screen holds when Confirm is clicked.
struct KeyDetailsEntry {
  std::string author, description;
  DateRegister picker;  // an empty part: that picker has no choice
  DateRegister shown;   // shownStartDate at the opening
};

// The screen's side of Confirm: the two questions, and the moment the move starts.
struct KeyDetailsPrompts {
  std::function<bool(const std::string& question)> yes;
  std::function<void()> moveStarts;
  // How the move reads the files it changes.
  std::function<std::optional<Lines>(const std::filesystem::path&)> read;
};

struct KeyDetailsResult {
  Messages messages;               // in order, after every question
  std::optional<Message> summary;  // after the messages, once the pointer is back
  std::optional<bool> MovedForwards;
  bool done = false;  // made, every file whole and synced
  // Made, cleanly or not: the overview replaces the screen as after a clean one.
  bool made = false;
};

// Confirm: checks the entry, asks, saves the key details and, for a new start
// date, moves the pack and writes every file it changed. The model and the
// overview take each change only once its file is written, or once the change
// is pending (decided, and finished before the next write or at the next open).
KeyDetailsResult ConfirmKeyDetails(PackModel& model, OverviewStatus& overview,
                                   const KeyDetailsEntry& entry, Random& random,
                                   const KeyDetailsPrompts& prompts);

}  // namespace editor
