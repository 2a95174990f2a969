#include "pack/wrestlers_file.h"

#include <array>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/file_gate.h"
#include "common/large_pages.h"
#include "common/paths.h"
#include "common/text.h"
#include "pack/record_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

const std::string& lineAt(const Lines& lines, std::size_t i) {
  static const std::string empty;
  return i < lines.size() ? lines[i] : empty;
}

struct CountryTag {
  std::string_view word, tag;
};
// Tested in this order.
constexpr std::array<CountryTag, 4> kCountryTags{{{"UK", "<BASE=UK>"},
                                                  {"USA", "<BASE=USA>"},
                                                  {"Japan", "<BASE=JAP>"},
                                                  {"Other", "<BASE=OTH>"}}};


// CR and LF inside a value are written as blanks (as writeLines does).
char writtenByte(char c) { return c == '\r' || c == '\n' ? ' ' : c; }

// True when the file's bytes are what writeWrestlers makes of the roster, told
// field by field without making them.
bool holdsRoster(std::string_view bytes, const std::vector<WrestlerRecord>& roster) {
  std::size_t at = 0;
  for (const auto& wrestler : roster)
    for (auto field : WrestlerRecord::kFields) {
      const std::string& text = wrestler.*field;
      if (bytes.size() - at < text.size() + 2) return false;
      for (char c : text)
        if (bytes[at++] != writtenByte(c)) return false;
      if (bytes[at] != '\r' || bytes[at + 1] != '\n') return false;
      at += 2;
    }
  return at == bytes.size();
}

}  // namespace

void writeWrestlers(const std::vector<WrestlerRecord>& roster, std::ostream& out) {
  // One buffer of the whole file: a stream write per field costs more than the bytes.
  std::size_t size = 0;
  for (const auto& wrestler : roster)
    for (auto field : WrestlerRecord::kFields) size += (wrestler.*field).size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& wrestler : roster)
    for (auto field : WrestlerRecord::kFields) {
      const std::size_t start = bytes.size();
      bytes += wrestler.*field;
      for (std::size_t i = start; i < bytes.size(); ++i) bytes[i] = writtenByte(bytes[i]);
      bytes += "\r\n";
    }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

PackPath wrestlersFilePath(const PackPath& packFolder) {
  return packFilePath(packFolder, kWrestlersFileName);
}

SaveResult WrestlersFileWrite(const PackPath& packFolder,
                              const std::vector<WrestlerRecord>& roster) {
  // A roster the file holds already is found so without writing it out.
  return saveFile(
      wrestlersFilePath(packFolder), [&](std::ostream& out) { writeWrestlers(roster, out); },
      [&](std::string_view bytes) { return holdsRoster(bytes, roster); });
}

SaveResult WrestlersFileWriteAfterRefusal(const PackPath& packFolder,
                                          const std::vector<WrestlerRecord>& roster) {
  const PackPath target = wrestlersFilePath(packFolder);
  if (isPackEntry(target)) {
    // An earlier backup is never replaced: the next free name keeps both.
    std::string name = kWrestlersBackupName;
    for (int n = 2; findNoCase(packFolder, PackText(name)) || diskPresent((packFolder / PackText(name)).disk()); ++n)
      name = std::string(kWrestlersBackupName) + std::to_string(n);
    if (SaveResult copied = copyFileAtomic(target, packFolder / PackText(name)); !copied.clean())
      return SaveResult::notMade(copied.status());
  }
  return WrestlersFileWrite(packFolder, roster);
}

bool wrestlersCountOk(std::size_t lineCount, bool olderForm) {
  return lineCount % (olderForm ? kLegacyWrestlerRecordLines : kWrestlerRecordLines) == 0;
}

std::vector<WrestlerRecord> readWrestlerRecords(const Lines& lines) {
  return recordsFromLines<WrestlerRecord>(lines).records;
}

WrestlerRecord wrestlerFromLegacyLines(const Lines& lines, std::size_t first) {
  WrestlerRecord r;
  r.NormalName = lineAt(lines, first);
  r.OriginalName = r.NormalName;
  r.ShortName = lineAt(lines, first + 1);
  r.ProfilePicture = "None";
  // Legacy lines 3 to 31 fill the current fields 4 to 32.
  for (std::size_t f = 3; f < kWrestlerRecordLines; ++f)
    r.*WrestlerRecord::kFields[f] = lineAt(lines, first + f - 1);
  return r;
}

std::vector<WrestlerRecord> readLegacyWrestlerRecords(const Lines& lines) {
  std::vector<WrestlerRecord> roster;
  const std::size_t count = lines.size() / kLegacyWrestlerRecordLines;
  roster.reserve(count);
  for (std::size_t k = 0; k < count; ++k)
    roster.push_back(wrestlerFromLegacyLines(lines, k * kLegacyWrestlerRecordLines));
  return roster;
}

std::vector<std::string> WrestlersFileLocatorScan(const Lines& lines, bool olderForm) {
  const std::size_t recordSize = olderForm ? kLegacyWrestlerRecordLines : kWrestlerRecordLines;
  const std::size_t gender = olderForm ? kLegacyGenderLine : kGenderLine;
  const std::size_t afterGender = recordSize - gender;
  std::vector<std::string> names;
  std::size_t pos = 0;
  while (pos < lines.size()) {
    names.push_back(lines[pos]);
    ++pos;
    // The rest of the lines up to Gender; the end of the file stops the scan.
    if (lines.size() - pos < gender - 1) break;
    pos += gender - 1;
    const std::string& g = lines[pos - 1];
    if (g != "Male" && g != "Female") break;
    if (lines.size() - pos < afterGender) break;
    pos += afterGender;
  }
  return names;
}

Messages WrestlersFileLocator(const Lines& lines, bool olderForm) {
  Messages messages;
  messages.push_back(
      {MessageIcon::Warning,
       std::string("The Data Pack Editor has detected a problem with the 'wrestlers.qz1' file of "
                   "this Data Pack:") +
           kCrLf + kCrLf +
           "Incorrect number of lines in file, will result in Input Past End Of File error in "
           "game." +
           kCrLf + kCrLf +
           "The Data Pack Editor will now attempt to locate the location of the extra or missing "
           "line.",
       ""});
  const auto names = WrestlersFileLocatorScan(lines, olderForm);
  std::string place;
  if (names.size() <= 1)
    place = "The Data Pack Editor located a problem near the first wrestler in the file.";
  else
    place = "The Data Pack Editor located a problem near the wrestler " +
            names[names.size() - 2] + ".";
  messages.push_back({MessageIcon::Information,
                      place + kCrLf + kCrLf + "It is recommended that you email " +
                          kSupportEmail +
                          " and provide that information, attaching the wrestlers.qz1 file of "
                          "this Data Pack if possible.",
                      ""});
  return messages;
}

namespace {

void migrateBaseTag(WrestlerRecord& w) {
  if (w.WrestlerTags.find("<BASE=") == std::string::npos) {
    for (const auto& country : kCountryTags) {
      // A country word counts in any letter case.
      if (!equalNoCase(w.LongName, country.word)) continue;
      // Appended, so that the other tags of the line survive; the long name
      // was only a country word and gives way to the wrestler's name.
      w.WrestlerTags += country.tag;
      w.LongName = w.NormalName;
      break;
    }
    if (w.RetirementStatus == "R" || w.RingStyleName == "Non-Worker") w.CardRole = "0";
  }
}

}  // namespace

void BaseTagMigration(std::vector<WrestlerRecord>& roster) {
  for (auto& w : roster) migrateBaseTag(w);
}

namespace {

void finishLoadedRoster(std::vector<WrestlerRecord>& roster, bool olderForm) {
  BaseTagMigration(roster);
  // A 1.3 record has no long name: its last line is always the country.
  if (olderForm) {
    for (auto& w : roster) w.LongName = w.NormalName;
    // A normal name that is a country word would be taken for one by the next
    // open: it is taken now, so that every open shows the same wrestlers.
    BaseTagMigration(roster);
  }
}

}  // namespace

WrestlersLoadResult WrestlersFileLoad(const Lines& lines, bool olderForm) {
  return WrestlersFileLoad(Lines(lines), olderForm);
}

WrestlersLoadResult WrestlersFileLoad(Lines&& lines, bool olderForm) {
  WrestlersLoadResult result;
  if (!wrestlersCountOk(lines.size(), olderForm)) {
    result.messages = WrestlersFileLocator(lines, olderForm);
    return result;
  }
  result.accepted = true;
  if (olderForm) {
    result.roster = readLegacyWrestlerRecords(lines);
  } else {
    // A big pack holds hundreds of thousands of lines: move them, do not copy.
    result.roster.resize(lines.size() / kWrestlerRecordLines);
    std::size_t i = 0;
    for (auto& w : result.roster) {
      for (auto field : WrestlerRecord::kFields) w.*field = std::move(lines[i++]);
      w.OriginalName = w.NormalName;
    }
  }
  finishLoadedRoster(result.roster, olderForm);
  return result;
}

namespace {

// `lineCount` is countLines(bytes), known from the read's own sweep.
WrestlersLoadResult loadWrestlerBytes(std::string_view bytes, bool olderForm, std::size_t lineCount) {
  if (!wrestlersCountOk(lineCount, olderForm)) return WrestlersFileLoad(splitLines(bytes), olderForm);
  WrestlersLoadResult result;
  result.accepted = true;
  if (olderForm) {
    // Straight into the records too: no list of lines beside them.
    result.roster.reserve(lineCount / kLegacyWrestlerRecordLines);
    std::size_t field = 0;
    forEachLine(bytes, [&](std::string_view line) {
      if (field == 0) result.roster.emplace_back().ProfilePicture = "None";
      WrestlerRecord& w = result.roster.back();
      // Legacy lines 3 to 31 fill the current fields 4 to 32.
      (w.*WrestlerRecord::kFields[field < 2 ? field : field + 1]).assign(line);
      if (field == 0) w.OriginalName = w.NormalName;
      if (++field == kLegacyWrestlerRecordLines) field = 0;
    });
    finishLoadedRoster(result.roster, olderForm);
    return result;
  }
  // Each record is made as its first line comes and filled while it is in the
  // cache: sizing the roster first would write all of it twice.
  result.roster.reserve(lineCount / kWrestlerRecordLines);
  preferLargePages(result.roster.data(), result.roster.capacity() * sizeof(WrestlerRecord));
  std::size_t field = 0;
  forEachLine(bytes, [&](std::string_view line) {
    if (field == 0) result.roster.emplace_back();
    WrestlerRecord& w = result.roster.back();
    (w.*WrestlerRecord::kFields[field]).assign(line);
    if (++field == kWrestlerRecordLines) {
      w.OriginalName = w.NormalName;
      migrateBaseTag(w);  // while the record is still in the cache
      field = 0;
    }
  });
  return result;
}

}  // namespace

WrestlersLoadResult WrestlersFileLoadBytes(std::string_view bytes, bool olderForm) {
  return loadWrestlerBytes(bytes, olderForm, countLines(bytes));
}

WrestlersLoadResult WrestlersFileRead(const PackPath& packFolder, bool olderForm) {
  const fs::path path = wrestlersFilePath(packFolder);
  if (!isPackEntry(path) && !isOtherEntry(path)) {
    WrestlersLoadResult none;
    none.exists = false;
    none.accepted = true;
    return none;
  }
  std::string error;
  LineShape shape;
  const auto bytes = readFileBytesShared(path, &error, &shape);
  if (!bytes) {
    WrestlersLoadResult unreadable;
    unreadable.messages.push_back({MessageIcon::Warning, error, ""});
    return unreadable;
  }
  WrestlersLoadResult load = loadWrestlerBytes(*bytes, olderForm, shape.lines);
  // Line ends the game does not read come first: they explain what follows.
  if (shape.loneLineFeed)
    load.messages.insert(load.messages.begin(),
                         Message{MessageIcon::Warning, loneLineFeedMessage(kWrestlersFileName), ""});
  if (std::string marks = byteWarning(*bytes, kWrestlersFileName); !marks.empty())
    load.messages.push_back({MessageIcon::Warning, std::move(marks), ""});
  return load;
}

bool WrestlersFileCountOk(const PackPath& packFolder, bool isV13) {
  const fs::path path = wrestlersFilePath(packFolder);
  if (!isPackEntry(path)) return true;
  const auto lines = readLines(path);
  return lines && wrestlersCountOk(lines->size(), isV13);
}

}  // namespace editor
