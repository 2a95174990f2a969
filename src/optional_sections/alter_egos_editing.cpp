/*
 * Works on the alter-egos file held as lines, four to a record, where "-" marks an empty slot and
 * a confirmed record is written as the person's name followed by three slots. Choosing a person
 * fills the three boxes from the last record holding the name. Confirming tests the boxes against
 * the roster's active names and every other record, then writes the record in place or appends it.
 * The search maps matching records to their active names through the roster. The save check runs
 * the line-count and duplicate tests and says whether to write; no state is kept between calls.
 */
#include "optional_sections/alter_egos_editing.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/text.h"
#include "lifecycle/open_promotions.h"
#include "pack/alter_egos_file.h"

namespace editor {

namespace {

constexpr std::size_t kRecord = kAlterEgoRecordLines;
constexpr const char* kEmptySlot = "-";

// The lines a record has: four, or fewer for a cut-short last record.
std::size_t linesOf(const Lines& alterEgos, std::size_t start) {
  // Every caller here passes a start below the size, so the subtraction cannot wrap; 10 lines give
  // records of 4, 4 and 2.
  return std::min(kRecord, alterEgos.size() - start);
}

Message warning(std::string text) { return {MessageIcon::Warning, std::move(text), {}}; }
Message information(std::string text) { return {MessageIcon::Information, std::move(text), {}}; }

std::size_t filledBoxes(const AlterEgoBoxes& boxes) {
  return static_cast<std::size_t>(
      std::count_if(boxes.begin(), boxes.end(), [](const std::string& b) { return !b.empty(); }));
}

}  // namespace

std::vector<std::string> activeNamesForList(const std::vector<WrestlerRecord>& roster) {
  std::vector<std::string> names;
  names.reserve(roster.size());
  for (const WrestlerRecord& w : roster) names.push_back(w.NormalName);
  // Stable, so names that listOrderLess ranks equal keep their roster order.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  return names;
}

std::string alterEgoCountCaption(std::size_t count) {
  if (count == 1) return "1 Alter Ego found in the file.";
  return std::to_string(count) + " Alter Egos found in the file.";
}

ChosenPerson choosePerson(const Lines& alterEgos, const std::string& name) {
  ChosenPerson chosen;
  std::size_t shown = 0;
  for (std::size_t start = 0; start < alterEgos.size(); start += kRecord) {
    const std::size_t n = linesOf(alterEgos, start);
    std::size_t active = 0;
    while (active < n && alterEgos[start + active] != name) ++active;
    if (active == n) continue;
    // A later record holding the name wins.
    chosen.record = start;
    chosen.boxes = {};
    shown = 0;
    std::size_t box = 0;
    for (std::size_t k = 0; k < kRecord; ++k) {
      if (k == active) continue;
      // Lines past a cut-short record's end leave their box empty but still use its place, so
      // later boxes keep their positions.
      if (k < n) {
        const std::string& line = alterEgos[start + k];
        if (line != kEmptySlot) {
          chosen.boxes[box] = line;
          ++shown;
        }
      }
      ++box;
    }
  }
  // `shown` counts every line that is not "-", an empty line included, so when every kept line is
  // empty text the filledBoxes test makes the caption zero.
  chosen.caption = filledBoxes(chosen.boxes) == 0 ? alterEgoCountCaption(0)
                                                  : alterEgoCountCaption(shown);
  return chosen;
}

AlterEgoSearch searchAlterEgos(const Lines& alterEgos, const std::vector<WrestlerRecord>& roster,
                               const std::string& text) {
  // Each active name's last place on the roster, built once for the whole search.
  std::unordered_map<std::string_view, std::size_t> lastOnRoster;
  lastOnRoster.reserve(roster.size());
  // A later roster entry overwrites an earlier one, so each name maps to its last position; the
  // keys view the roster's own strings.
  for (std::size_t i = 0; i < roster.size(); ++i) lastOnRoster[roster[i].NormalName] = i;

  // Both sides are lower-cased, so letter case is ignored, while wildcard characters typed in the
  // text stay active; "Kid" becomes "*kid*".
  std::string pattern = "*";
  pattern += toLower(text);
  pattern += '*';
  AlterEgoSearch search;
  for (std::size_t start = 0; start < alterEgos.size(); start += kRecord) {
    const std::size_t n = linesOf(alterEgos, start);
    bool matches = false;
    for (std::size_t k = 0; k < n && !matches; ++k)
      matches = wildcardMatch(toLower(alterEgos[start + k]), pattern);
    if (!matches) continue;
    const std::string* active = nullptr;
    std::size_t activeAt = 0;
    // Of the record's lines that are on the roster, the one placed latest is listed: with roster X
    // then Y, a record holding both lists Y.
    for (std::size_t k = 0; k < n; ++k) {
      const auto found = lastOnRoster.find(alterEgos[start + k]);
      if (found != lastOnRoster.end() && (!active || found->second > activeAt)) {
        active = &alterEgos[start + k];
        activeAt = found->second;
      }
    }
    if (active) search.listed.push_back(*active);
  }
  search.caption = search.listed.size() == 1
                       ? std::string("1 matching person found in the Alter Egos file.")
                       : std::to_string(search.listed.size()) +
                             " matching people found in the Alter Egos file.";
  return search;
}

AlterEgoConfirm confirmAlterEgos(Lines& alterEgos, const std::vector<WrestlerRecord>& roster,
                                 const std::string& name, std::optional<std::size_t> record,
                                 AlterEgoBoxes boxes) {
  AlterEgoConfirm result;
  // A typed "-" counts as an empty box, so it is neither tested nor refused.
  for (std::string& box : boxes)
    if (box == kEmptySlot) box.clear();
  std::array<bool, 3> refused{};

  // In roster order, so a name standing twice on the roster is warned twice.
  for (const WrestlerRecord& w : roster)
    for (std::size_t b = 0; b < boxes.size(); ++b)
      if (!boxes[b].empty() && boxes[b] == w.NormalName) {
        result.warnings.push_back(warning(
            boxes[b] + " is already an active name in this Data Pack, so cannot be used as an Alter Ego."));
        refused[b] = true;
      }

  // The person's own record is left out of the test, so keeping an alter ego it already holds is
  // no clash; every other line, headings included, is tested.
  const auto ownLine = [&](std::size_t i) {
    return record && i >= *record && i < *record + kRecord;
  };
  // `refused` stops a box already refused for the roster from being warned again, and keeps each
  // box to one warning in this pass.
  for (std::size_t i = 0; i < alterEgos.size(); ++i)
    for (std::size_t b = 0; b < boxes.size(); ++b)
      if (!refused[b] && !boxes[b].empty() && boxes[b] == alterEgos[i] && !ownLine(i)) {
        result.warnings.push_back(warning(
            boxes[b] + " is an Alter Ego for another person in this Data Pack, so cannot be used."));
        refused[b] = true;
      }

  result.boxes = boxes;
  result.record = record;
  // On any warning the lines stay untouched; the result carries the emptied boxes and the record
  // as passed in.
  if (!result.ok()) return result;

  const Lines lines = {name, boxes[0].empty() ? kEmptySlot : boxes[0],
                       boxes[1].empty() ? kEmptySlot : boxes[1],
                       boxes[2].empty() ? kEmptySlot : boxes[2]};
  // A new person's record starts at the current end, so all four lines below are appended.
  if (!record) result.record = alterEgos.size();
  // A cut-short last record gets its missing lines appended.
  for (std::size_t k = 0; k < kRecord; ++k) {
    const std::size_t i = *result.record + k;
    if (i < alterEgos.size())
      alterEgos[i] = lines[k];
    else
      alterEgos.push_back(lines[k]);
  }
  result.caption = alterEgoCountCaption(filledBoxes(boxes));
  return result;
}

Lines duplicateAlterEgoNames(const Lines& alterEgos, const std::vector<WrestlerRecord>& roster) {
  // Counts built once for the whole test.
  std::unordered_map<std::string_view, std::size_t> onLines, heading;
  // Two counts: every line, and separately each record's first line; the keys view strings in
  // `alterEgos` and `roster`.
  onLines.reserve(alterEgos.size());
  for (const std::string& line : alterEgos) ++onLines[line];
  for (std::size_t start = 0; start < alterEgos.size(); start += kRecord) ++heading[alterEgos[start]];

  Lines found;
  // Keeps each name to one entry, even when it qualifies in both passes.
  std::unordered_set<std::string_view> collected;
  for (const WrestlerRecord& w : roster) {
    const auto c = onLines.find(w.NormalName);
    if (c != onLines.end() && c->second > 1 && collected.insert(w.NormalName).second)
      found.push_back(w.NormalName);
  }
  for (const std::string& line : alterEgos) {
    const auto h = heading.find(line);
    // Second pass, in file order: names heading two or more records.
    if (h != heading.end() && h->second > 1 && collected.insert(line).second)
      found.push_back(line);
  }
  return found;
}

AlterEgosSaveCheck checkAlterEgosSave(const Lines& alterEgos,
                                      const std::vector<WrestlerRecord>& roster) {
  AlterEgosSaveCheck check;
  if (alterEgos.empty()) {
    check.messages.push_back(information("There are no Alter Egos in the file."));
    // An empty file is still written.
    check.write = true;
    return check;
  }
  if (alterEgos.size() % kRecord != 0) {
    check.messages.push_back(warning(
        std::string("There are the wrong number of lines in the Alter Egos file.") + kCrLf + kCrLf +
        "It is recommended that you delete the alteregos.qz1 file from the Data Pack, or try to "
        "correct it manually."));
    // A line count that is not a multiple of four warns but still lets the write go ahead.
    check.write = true;
    return check;
  }
  const Lines duplicates = duplicateAlterEgoNames(alterEgos, roster);
  if (!duplicates.empty()) {
    std::string text = "The following duplicate names were found:";
    text += kCrLf;
    for (const std::string& d : duplicates) text += kCrLf + d;
    check.messages.push_back(warning(std::move(text)));
    // Duplicates are the one case that blocks the write: `write` stays false.
    return check;
  }
  check.messages.push_back(information("No duplicates were found!"));
  check.write = true;
  return check;
}

StatusLabel savedAlterEgosPanel(std::size_t lineCount) {
  if (lineCount == 0) return AlterEgosPanel(std::nullopt);
  // Rounded up: 9 lines make (9 + 3) / 4 = 3 records.
  const std::size_t records = (lineCount + kRecord - 1) / kRecord;
  return {formatCount(static_cast<long long>(records)) + " Wrestlers", StatusColour::Green};
}

}  // namespace editor
