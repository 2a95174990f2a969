#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "common/overview_status.h"
#include "pack/records.h"
#include "common/text_file.h"

namespace editor {

// The three alter-ego boxes, in box order.
using AlterEgoBoxes = std::array<std::string, 3>;

inline constexpr std::size_t kAlterEgo1Limit = 40;
inline constexpr std::size_t kAlterEgo2Limit = 50;
inline constexpr std::size_t kAlterEgo3Limit = 25;

// The roster's active names in the list's order.
std::vector<std::string> activeNamesForList(const std::vector<WrestlerRecord>& roster);

// A person chosen from the list: the last record holding the name on any line
// (none when no record does), its other lines in the boxes ("-" shown empty).
struct ChosenPerson {
  std::optional<std::size_t> record;  // index of the record's first line
  AlterEgoBoxes boxes;
  std::string caption;                // the information label
};
ChosenPerson choosePerson(const Lines& alterEgos, const std::string& name);

// "N Alter Egos found in the file." for this many names shown.
std::string alterEgoCountCaption(std::size_t count);

// The search: for each record with a line that holds the text (letter case
// ignored, wildcards kept), the active name it holds (the last on the roster);
// records that hold no active name are not listed.
struct AlterEgoSearch {
  std::vector<std::string> listed;  // in record order
  std::string caption;
};
AlterEgoSearch searchAlterEgos(const Lines& alterEgos, const std::vector<WrestlerRecord>& roster,
                               const std::string& text);

// "Confirm": the boxes ("-" emptied) tested against the roster and every other
// record. When nothing is refused, the person's record is written into
// `alterEgos` (in place, or appended) and `record` is its first line.
struct AlterEgoConfirm {
  Messages warnings;  // empty when accepted
  AlterEgoBoxes boxes;
  std::optional<std::size_t> record;
  std::string caption;  // set when accepted
  bool ok() const { return warnings.empty(); }
};
AlterEgoConfirm confirmAlterEgos(Lines& alterEgos, const std::vector<WrestlerRecord>& roster,
                                 const std::string& name, std::optional<std::size_t> record,
                                 AlterEgoBoxes boxes);

// Names standing where only one may: an active name on more than one line, then
// a name heading two or more records; each once, in that order.
Lines duplicateAlterEgoNames(const Lines& alterEgos, const std::vector<WrestlerRecord>& roster);

// "Save & Leave" before its write: the notices in order and whether to write.
struct AlterEgosSaveCheck {
  Messages messages;
  bool write = false;
};
AlterEgosSaveCheck checkAlterEgosSave(const Lines& alterEgos,
                                      const std::vector<WrestlerRecord>& roster);
// The panel after a save: a partial record counts as one.
StatusLabel savedAlterEgosPanel(std::size_t lineCount);

}  // namespace editor
