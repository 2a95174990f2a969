#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// What reading one record file gave. A missing file is an empty, complete list.
// A file whose line count is not a whole multiple of the record size keeps its
// trailing partial record with the missing fields empty (nothing is read past
// the end) and says so in `problem`, which names the file.
template <class R>
struct RecordFile {
  std::vector<R> records;
  bool exists = false;
  bool complete = true;
  std::size_t lineCount = 0;
  bool loneLineFeeds = false;  // its lines do not end in CR LF: read, but not whole
  // Why it was not read whole (lone LFs, a cut count of a padded kind, too
  // large, no regular file); such a file is never changed from what was read.
  Misread misread = Misread::None;
  Status status;        // failure: the file exists but could not be read
  std::string problem;  // not empty when !complete or loneLineFeeds
  std::string warning;  // a byte-order mark or NUL bytes: read whole all the same
  // The reason to name where it is read: the problem of a misread file, or the
  // error of a file that could not be read ("" when it was read whole).
  std::string misreadReason() const { return status ? (misread == Misread::None ? std::string() : problem) : status.error(); }
};


template <class R>
RecordFile<R> recordFileFromBytes(std::string_view bytes, const std::string& fileName) {
  RecordFile<R> file;
  file.exists = true;
  file.lineCount = countLines(bytes);
  auto list = recordsFromBytes<R>(bytes, file.lineCount, /*padLast=*/true);
  file.records = std::move(list.records);
  file.complete = list.complete;
  file.loneLineFeeds = hasLoneLineFeed(bytes);
  file.misread = misreadOf(bytes, fileName);
  file.warning = byteWarning(bytes, fileName);
  if (!file.complete)
    file.problem = incompleteRecordFileMessage(fileName, file.lineCount, recordLines<R>());
  if (file.loneLineFeeds)
    file.problem += (file.problem.empty() ? "" : " ") + loneLineFeedMessage(fileName);
  return file;
}

// The file of that name in the folder: the existing entry whatever its letter
// case (a folder, pipe or device included, so it is refused, never passed by),
// otherwise the exact name.
PackPath packFilePath(const PackPath& folder, const PackText& name);

// Deletes the file `name` of `folder` (found without regard to letter case) for
// the reason given. A missing file, a link or a hidden name is no failure; a
// folder, a pipe, a device or a socket in its place and a read-only file are
// refused. The error names the file.
// `anyCase` false: the exact name only (a promotion's file, see PromotionFiles).
Status deletePackFile(const PackPath& folder, const PackText& name, DeleteWhy why, bool anyCase = true);

// Deletes the file because the list read from it was emptied: the writer's
// gate decides first, so a file not read whole (or a pipe in its place) is
// never deleted from what was misread, and the failure names it and why.
Status deleteEmptiedFile(const PackPath& folder, const PackText& name, bool anyCase = true);

// Reads `name` in `folder`, found without regard to letter case unless
// `anyCase` is false (a promotion's file whose name another's equals but for case).
template <class R>
RecordFile<R> readRecordFile(const PackPath& folder, const PackText& packName, bool anyCase = true) {
  const std::string& name = packName.bytes();
  if (!isBareName(name)) {
    RecordFile<R> refused;
    refused.status = Status::failure("'" + name + "' is not a valid file name.");
    return refused;
  }
  const auto path = anyCase ? findNoCase(folder, packName)
                            : isPackEntry(folder / packName) ? std::optional<PackPath>(folder / packName)
                                                             : std::nullopt;
  RecordFile<R> failed;
  failed.exists = true;
  if (!path) {
    // A folder or a link in the file's place is no file of the pack, but a
    // folder, a pipe or a device there is worth a word.
    if (isOtherEntry(folder / packName)) {
      failed.misread = Misread::NotAFile;
      failed.status = Status::failure(misreadMessage(folder / packName, Misread::NotAFile));
      return failed;
    }
    if (!isPackFolder(folder / packName)) return {};
  }
  std::string error = "The file '" + name + "' could not be read.";
  ReadFault fault = ReadFault::None;
  const auto bytes = path ? readBytes(*path, ReadBound::Text, &fault) : std::nullopt;
  if (!bytes) {
    if (path) (void)readFileBytes(*path, &error);  // the reason, in the readers' words
    if (fault == ReadFault::TooLarge || fault == ReadFault::TooManyLines) failed.misread = Misread::TooLarge;
    if (fault == ReadFault::NotAFile) failed.misread = Misread::NotAFile;
    failed.status = Status::failure(error);
    return failed;
  }
  return recordFileFromBytes<R>(*bytes, name);
}

// Writes the records whole through the atomic writer; an empty list gives an empty file.
template <class R>
void writeRecords(const std::vector<R>& records, std::ostream& out) {
  writeLines(linesFromRecords(records), out);
}
template <class R>
SaveResult writeRecordFile(const PackPath& folder, const PackText& name,
                           const std::vector<R>& records, bool anyCase = true) {
  if (!isBareName(name.bytes()))
    return SaveResult::notMade(Status::failure("'" + name.bytes() + "' is not a valid file name."));
  return saveFile(anyCase ? packFilePath(folder, name) : folder / name,
                  [&](std::ostream& out) { writeRecords(records, out); });
}

}  // namespace editor
