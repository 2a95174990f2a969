#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

inline constexpr const char* kWrestlersFileName = "wrestlers.qz1";
// The copy of a refused wrestlers file kept when the user agrees to replace it.
inline constexpr const char* kWrestlersBackupName = "wrestlers.qz1.bak";
inline constexpr std::size_t kWrestlerRecordLines = 32;
// A "Quazmire 1.3" scenario's record: no ProfilePicture line, and a country word
// where the current record holds the long name.
inline constexpr std::size_t kLegacyWrestlerRecordLines = 31;
// The line of a record that holds Gender, counted from 1.
inline constexpr std::size_t kGenderLine = 6;
inline constexpr std::size_t kLegacyGenderLine = 5;

inline constexpr const char* kSupportEmail = "editor-support@tollvane-quazmire.example";

// ---- Writing ----------------------------------------------------------------

// 32 lines per wrestler in field order, each ended by CR LF.
void writeWrestlers(const std::vector<WrestlerRecord>& roster, std::ostream& out);

// Replaces the pack's "wrestlers.qz1" with the whole roster (atomic: a failure
// leaves the old file whole). An empty roster gives an empty file.
SaveResult WrestlersFileWrite(const PackPath& packFolder,
                              const std::vector<WrestlerRecord>& roster);

// For a file the open refused, once the user has agreed to replace it: the old
// file is first copied to "wrestlers.qz1.bak", or the next free name
// ("wrestlers.qz1.bak2", ...) when an earlier backup has it (atomic copy); only when that copy
// is complete is the roster written. Nothing is written when the copy fails.
SaveResult WrestlersFileWriteAfterRefusal(const PackPath& packFolder,
                                          const std::vector<WrestlerRecord>& roster);

// ---- Reading ----------------------------------------------------------------

// A line count fits whole records of the form (0 fits both).
bool wrestlersCountOk(std::size_t lineCount, bool olderForm);

// The records of whole 32-line blocks; a trailing partial block is not read.
std::vector<WrestlerRecord> readWrestlerRecords(const Lines& lines);

// One 31-line record of a 1.3 scenario starting at `first`, in the current
// form: ProfilePicture "None", the other lines moved one field on. The country
// word stays in LongName for BaseTagMigration.
WrestlerRecord wrestlerFromLegacyLines(const Lines& lines, std::size_t first);
std::vector<WrestlerRecord> readLegacyWrestlerRecords(const Lines& lines);

// The locator's scan: the first line of every record it began to read, in
// order, stopping at a Gender line that is neither "Male" nor "Female" or at
// the end of the lines.
std::vector<std::string> WrestlersFileLocatorScan(const Lines& lines, bool olderForm);

// The locator's two messages: the warning about the line count, then the
// report naming the record near which the fault lies.
Messages WrestlersFileLocator(const Lines& lines, bool olderForm);

// A wrestler without a base-country tag whose LongName is a country word
// ("UK", "USA", "Japan", "Other") gets the matching tag appended to its tags
// and its NormalName as LongName; other tags and any real long name are kept.
// A retired ("R") or "Non-Worker" wrestler without a base tag gets CardRole "0".
void BaseTagMigration(std::vector<WrestlerRecord>& roster);

struct WrestlersLoadResult {
  bool exists = true;                   // false: there was no file to read
  bool accepted = false;                // false: refused for its line count, or unreadable
  std::vector<WrestlerRecord> roster;   // empty when refused
  Messages messages;                    // why it was refused
};

// The whole load of a wrestlers file's lines: the count test, the locator when
// it fails, otherwise the records (31-line ones converted) and the migration.
WrestlersLoadResult WrestlersFileLoad(const Lines& lines, bool olderForm);
// The same, taking the lines' texts instead of copying them.
WrestlersLoadResult WrestlersFileLoad(Lines&& lines, bool olderForm);
// The same on the file's bytes: a whole file of the current form is read straight
// into the records, without a list of its lines in between.
WrestlersLoadResult WrestlersFileLoadBytes(std::string_view bytes, bool olderForm);

// The pack's wrestlers file, found without regard to letter case; the exact
// name when there is none.
PackPath wrestlersFilePath(const PackPath& packFolder);

// WrestlersFileLoad on the pack's file. No file is an accepted, empty roster
// (exists false); a file that cannot be read is refused with a message naming it.
WrestlersLoadResult WrestlersFileRead(const PackPath& packFolder, bool olderForm);

// True when the pack has no wrestlers file or its line count fits the form.
// The open asks this before converting a 1.3 scenario, so that a damaged file
// stops the conversion before anything is written.
bool WrestlersFileCountOk(const PackPath& packFolder, bool isV13);

}  // namespace editor
