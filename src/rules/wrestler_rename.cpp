#include "rules/wrestler_rename.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <system_error>
#include <utility>

#include "common/paths.h"
#include "common/text.h"
#include "pack/alter_egos_file.h"
#include "pack/promotion_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTitleLines = 20, kFeudLines = 12, kAlterEgoLines = 4;

// A record's lines, padded with empty ones; only lines that exist go back.
struct RecordView {
  Lines& lines;
  std::size_t first;
  Lines record;
  RecordView(Lines& l, std::size_t f, std::size_t size) : lines(l), first(f), record(size) {
    for (std::size_t i = 0; i < size && first + i < lines.size(); ++i) record[i] = lines[first + i];
  }
  ~RecordView() {
    for (std::size_t i = 0; i < record.size() && first + i < lines.size(); ++i)
      lines[first + i] = std::move(record[i]);
  }
  RecordView(const RecordView&) = delete;
  RecordView& operator=(const RecordView&) = delete;
  std::string& operator[](std::size_t i) { return record[i]; }
};

bool has(const std::string& text, std::string_view token) {
  return text.find(token) != std::string::npos;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void renameTitle(RecordView& r, const std::string& oldName, const std::string& newName) {
  std::string& text = r[6];
  std::string &c1 = r[7], &c2 = r[8], &c3 = r[9];
  std::string& history = r[15];
  const std::string& tags = r[17];
  const std::string amp = " & ";
  auto both = [&](std::string value) {
    text = value;
    history = std::move(value);
  };
  if (has(tags, "<TYP=TAG>")) {
    if (text == oldName + amp + c2) both(newName + amp + c2);
    if (text == c1 + amp + oldName) both(c1 + amp + newName);
  }
  if (has(tags, "<TYP=TRIO>")) {
    if (text == oldName + amp + c2 + amp + c3) both(newName + amp + c2 + amp + c3);
    if (text == c1 + amp + oldName + amp + c3) both(c1 + amp + newName + amp + c3);
    if (text == c1 + amp + c2 + amp + oldName) both(c1 + amp + c2 + amp + newName);
    // Only the single member's own segment: a team's name keeps its letters.
    bool changed = false;
    std::string renamed = text;
    if (startsWith(renamed, oldName + amp)) {
      renamed = newName + renamed.substr(oldName.size());
      changed = true;
    }
    if (endsWith(renamed, amp + oldName)) {
      renamed = renamed.substr(0, renamed.size() - oldName.size()) + newName;
      changed = true;
    }
    if (changed) both(renamed);
  }
  if (text == oldName && has(tags, "<TYP=SING>")) text = newName;
  for (std::string* member : {&c1, &c2, &c3})
    if (*member == oldName) *member = newName;
  if (history == oldName && has(tags, "<TYP=SING>")) history = newName;
}

void renameFeud(RecordView& r, const std::string& oldName, const std::string& newName) {
  for (std::size_t i = 6; i <= 9; ++i)
    if (r[i] == oldName) r[i] = newName;
  const std::string amp = " & ";
  auto side = [&](std::string& name, const std::string& first, const std::string& second) {
    if (name == oldName + amp + second) name = newName + amp + second;
    if (name == first + amp + oldName) name = first + amp + newName;
  };
  side(r[10], r[6], r[7]);
  side(r[11], r[8], r[9]);
}

void renameAlterEgo(RecordView& r, const std::string& oldName, const std::string& newName) {
  for (std::size_t i = 0; i < kAlterEgoLines; ++i) {
    if (r[i] != oldName) continue;
    bool elsewhere = false;
    for (std::size_t j = 0; j < kAlterEgoLines; ++j) elsewhere = elsewhere || (j != i && r[j] == newName);
    if (!elsewhere) r[i] = newName;
  }
}

std::vector<std::size_t> personLineIndices() {
  namespace L = fed_line;
  std::vector<std::size_t> lines{fedIdx(L::FedOwner), fedIdx(L::talkShowLine(0, L::TalkShowHost)),
                                 fedIdx(L::talkShowLine(1, L::TalkShowHost)),
                                 fedIdx(L::FedInterviewer1), fedIdx(L::FedInterviewer2)};
  for (int slot = 0; slot < 4; ++slot)
    lines.push_back(fedIdx(L::authorityFigureLine(slot, L::AuthorityFigureName)));
  for (int slot = 0; slot < 4; ++slot)
    for (int seat = 0; seat < 4; ++seat) lines.push_back(fedIdx(L::commentatorLine(slot, seat)));
  return lines;
}

// The longest old name: no longer part of a line can be one.
std::size_t longestOldName(const RenameMap& renames) {
  std::size_t longest = 0;
  for (const auto& entry : renames) longest = std::max(longest, entry.first.size());
  return longest;
}

// Offers every part of a line that a rule could take for a whole name: the
// line, and each part before and after a " & " that joins team members.
template <class Offer>
void offerSides(std::string_view line, std::size_t longest, Offer& offer) {
  offer(line);
  for (auto at = line.find(" & "); at != std::string_view::npos; at = line.find(" & ", at + 1)) {
    if (at <= longest) offer(line.substr(0, at));
    if (line.size() - at - 3 <= longest) offer(line.substr(at + 3));
  }
}

struct TitleNames {
  template <class Offer>
  void operator()(RecordView& r, std::size_t longest, Offer& offer) const {
    for (std::size_t i : {std::size_t{7}, std::size_t{8}, std::size_t{9}, std::size_t{15}})
      offer(r[i]);
    const std::string_view text = r[6];
    offerSides(text, longest, offer);
    // The middle member of a trio: between the first's " & " and the last's.
    const std::string_view c1 = r[7], c3 = r[9];
    if (text.size() >= c1.size() + c3.size() + 6 && text.starts_with(c1) && text.ends_with(c3) &&
        text.substr(c1.size()).starts_with(" & ") &&
        text.substr(0, text.size() - c3.size()).ends_with(" & "))
      offer(text.substr(c1.size() + 3, text.size() - c1.size() - c3.size() - 6));
  }
};

struct FeudNames {
  template <class Offer>
  void operator()(RecordView& r, std::size_t longest, Offer& offer) const {
    for (std::size_t i = 6; i <= 9; ++i) offer(r[i]);
    offerSides(r[10], longest, offer);
    offerSides(r[11], longest, offer);
  }
};

struct AlterEgoNames {
  template <class Offer>
  void operator()(RecordView& r, std::size_t, Offer& offer) const {
    for (std::size_t i = 0; i < kAlterEgoLines; ++i) offer(r[i]);
  }
};

// Runs a record's rule for each rename whose old name the record holds, found
// by one lookup per name offered. A rename can make another one's old name
// appear, so the record is looked at again until no new rename applies.
template <class Names, class Rule>
void renameRecord(RecordView& r, const RenameMap& renames, std::size_t longest, Names names,
                  Rule rule) {
  std::vector<const RenameMap::value_type*> applied, found;
  auto offer = [&](std::string_view name) {
    if (name.size() > longest) return;
    const auto it = renames.find(name);
    if (it == renames.end()) return;
    const auto* entry = &*it;
    if (std::find(applied.begin(), applied.end(), entry) != applied.end() ||
        std::find(found.begin(), found.end(), entry) != found.end())
      return;
    found.push_back(entry);
  };
  for (;;) {
    names(r, longest, offer);
    if (found.empty()) return;
    for (const auto* entry : found) rule(r, entry->first, entry->second);
    applied.insert(applied.end(), found.begin(), found.end());
    found.clear();
  }
}

template <class Names, class Rule>
void eachRecord(Lines& lines, std::size_t size, const RenameMap& renames, Names names, Rule rule) {
  if (renames.empty()) return;
  const std::size_t longest = longestOldName(renames);
  for (std::size_t first = 0; first < lines.size(); first += size) {
    RecordView r(lines, first, size);
    renameRecord(r, renames, longest, names, rule);
  }
}

}  // namespace

bool isEmptyMarker(std::string_view text) {
  const std::string t = toLower(trim(text));
  return t.empty() || t == "-" || t == "na" || t == "none" || t == "no" || t == "vacant";
}

namespace {

// Old names are taken as they were loaded, new names as `stored` gives them.
template <class Stored>
RenamePlan planWith(const std::vector<WrestlerRecord>& roster, Stored stored) {
  RenamePlan plan;
  std::unordered_set<std::string_view> newNames;
  newNames.reserve(roster.size());
  plan.renames.reserve(roster.size());
  // A name changed from an empty marker is carried into no file (the files'
  // markers mean nobody), but it may still collide with a name another holds.
  auto changed = [&](const WrestlerRecord& w) { return stored(w.NormalName) != w.OriginalName; };
  auto renamed = [&](const WrestlerRecord& w) { return changed(w) && !isEmptyMarker(w.OriginalName); };
  for (const WrestlerRecord& w : roster) {
    if (!changed(w)) continue;
    const std::string_view newName = stored(w.NormalName);
    newNames.insert(newName);
    if (!renamed(w)) continue;
    // Two bearers of one name, both trimmed alike, stay one name as they were.
    const auto [given, first] = plan.renames.emplace(w.OriginalName, newName);
    if (!first && given->second != newName && !plan.conflict)
      plan.conflict = RenameConflict{w.OriginalName, {}, {}, /*sharedOldName=*/true};
  }
  for (const WrestlerRecord& w : roster)
    if (!plan.conflict && renamed(w) && newNames.count(w.OriginalName))
      plan.conflict = RenameConflict{w.OriginalName, {}, {}};
  if (plan.conflict || newNames.empty()) return plan;
  // A new name another wrestler holds or also gets would make two wrestlers
  // one name in every file: who holds each stored name first, by what name.
  std::unordered_map<std::string_view, const WrestlerRecord*> holder;
  holder.reserve(roster.size());
  for (const WrestlerRecord& w : roster) {
    const std::string_view name = stored(w.NormalName);
    if (!changed(w) && !newNames.count(name)) continue;
    const auto [it, first] = holder.emplace(name, &w);
    if (first) continue;
    const WrestlerRecord& other = *it->second;
    // Two that had one name already stay as they were: no rename joins them.
    if (other.OriginalName == w.OriginalName || !(changed(w) || changed(other))) continue;
    const bool wFirst = changed(w) && !changed(other);
    const WrestlerRecord& one = wFirst ? w : other;
    const WrestlerRecord& two = wFirst ? other : w;
    // Each by the name the pack's files know him by.
    const auto known = [](const WrestlerRecord& r) -> const std::string& {
      return isEmptyMarker(r.OriginalName) ? r.NormalName : r.OriginalName;
    };
    plan.conflict = RenameConflict{std::string(name), known(one), known(two)};
    break;
  }
  return plan;
}

// The text without leading and trailing blanks, as the check stores it.
std::string_view trimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

RenamePlan planRenames(const std::vector<WrestlerRecord>& roster) {
  return planWith(roster, [](const std::string& name) { return std::string_view(name); });
}

RenamePlan planStoredRenames(const std::vector<WrestlerRecord>& roster) {
  return planWith(roster, trimmedView);
}

std::string renameConflictMessage(const RenameConflict& conflict) {
  if (!conflict.first.empty())
    return "The wrestlers '" + conflict.first + "' and '" + conflict.second +
           "' would both be named '" + conflict.name +
           "', so the pack's other files could no longer tell them apart.\r\n\r\nNothing has "
           "been saved. Please give them different names.";
  if (conflict.sharedOldName)
    // The files name all of them by the one old name, so no order of saves
    // could tell which of their lines follows which new name.
    return "The name " + conflict.name +
           " is given up by wrestlers who share it for different new names, so the pack's "
           "other files could not tell them apart.\r\n\r\nNothing has been saved. Please give "
           "every wrestler named " + conflict.name +
           " the same new name in this save; one of them can be renamed in a later save.";
  return "The name " + conflict.name +
         " is given up and taken by renamed wrestlers in the same save, so the pack's other "
         "files could not tell them apart.\r\n\r\nNothing has been saved. Please save these "
         "renames one at a time, through a name no wrestler holds where two trade names.";
}

void renameTitleRecord(Lines& lines, std::size_t first, const RenameMap& renames) {
  RecordView r(lines, first, kTitleLines);
  renameRecord(r, renames, longestOldName(renames), TitleNames{}, renameTitle);
}

void renameFeudRecord(Lines& lines, std::size_t first, const RenameMap& renames) {
  RecordView r(lines, first, kFeudLines);
  renameRecord(r, renames, longestOldName(renames), FeudNames{}, renameFeud);
}

void renameAlterEgoRecord(Lines& lines, std::size_t first, const RenameMap& renames) {
  RecordView r(lines, first, kAlterEgoLines);
  renameRecord(r, renames, longestOldName(renames), AlterEgoNames{}, renameAlterEgo);
}


void renamePersonLines(Lines& promotionFile, const RenameMap& renames) {
  static const std::vector<std::size_t> indices = personLineIndices();
  for (std::size_t i : indices) {
    if (i >= promotionFile.size()) continue;
    const auto found = renames.find(promotionFile[i]);
    if (found != renames.end()) promotionFile[i] = found->second;
  }
}

void renameTitlesFile(Lines& lines, const RenameMap& renames) {
  eachRecord(lines, kTitleLines, renames, TitleNames{}, renameTitle);
}

void renameFeudsFile(Lines& lines, const RenameMap& renames) {
  eachRecord(lines, kFeudLines, renames, FeudNames{}, renameFeud);
}

void renameAlterEgos(Lines& lines, const RenameMap& renames) {
  eachRecord(lines, kAlterEgoLines, renames, AlterEgoNames{}, renameAlterEgo);
}

Status WrestlerRenamePropagation(PackModel& model, const RenameMap& renames) {
  if (renames.empty()) return {};
  const PackPath pack = model.packFolder();
  // A promotion whose file cannot be read would keep the old names.
  if (std::string odd = unreadPromotionFilesMessage(pack); !odd.empty()) return Status::failure(odd);
  // Each file as read, then as renamed.
  struct File {
    fs::path path;
    Lines read, lines;
  };
  std::vector<File> files;
  auto read = [&files](const fs::path& path) -> Status {
    std::string error;
    // A file not read whole could hide the old name in a misread line: the
    // rename stops here rather than call itself carried.
    std::optional<Lines> lines = readWholeLines(path, &error);
    if (!lines) return Status::failure(error);
    files.push_back({path, *lines, std::move(*lines)});
    return {};
  };

  // A folder in a championships file's place fails its read, naming it.
  for (const std::string& name : listNonFilesWithExtension(pack, kChampionshipsFileExtension))
    if (Status s = read(pack / PackText(name)); !s) return s;
  for (const std::string& name : listFilesWithExtension(pack, kChampionshipsFileExtension)) {
    if (Status s = read(pack / PackText(name)); !s) return s;
    renameTitlesFile(files.back().lines, renames);
  }
  // A pipe in a file's place is read too, so that it fails, naming it.
  for (const FedTableRow& row : model.fedTable) {
    const PromotionFiles own(pack, model.fedTable, row.ListOfFedFiles);
    const auto located = [&own](const std::string& name) { return own.find(name); };
    const std::optional<PackPath> fed = located(row.ListOfFedFiles);
    if (!fed) continue;
    if (Status s = read(*fed); !s) return s;
    renamePersonLines(files.back().lines, renames);
    if (auto feuds = located(row.FedBaseName() + kPreGameFeudsFileSuffix)) {
      if (Status s = read(*feuds); !s) return s;
      renameFeudsFile(files.back().lines, renames);
    }
  }

  // The alter egos are renamed from the list the open read: a file it could
  // not read whole (an empty list then) would be passed by, or replaced.
  const PackPath alterEgosPath = packFilePath(pack, PackText(kAlterEgosFileName));
  if (Status s = readableWhole(alterEgosPath); !s) return s;
  Lines alterEgos = model.AlterEgos;
  renameAlterEgos(alterEgos, renames);
  // A file the renames left as it was is not written again.
  for (const File& file : files)
    if (file.lines != file.read)
      if (Status s = saveLines(file.path, file.lines).status(); !s) return s;
  if (!alterEgos.empty()) {
    if (Status s = saveLines(alterEgosPath, alterEgos).status(); !s) return s;
  }
  model.AlterEgos = std::move(alterEgos);
  return {};
}

}  // namespace editor
