#pragma once
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_mask.h"
#include "common/status.h"

namespace editor {

using Lines = std::vector<std::string>;

// A line ends at CR LF or at a lone CR; a last line without an end is read too.
Lines splitLines(std::string_view bytes);

// Calls visit(line) for each line as splitLines cuts them, without copying:
// large files are read straight into their records.
template <class Visit>
void forEachLine(std::string_view bytes, Visit&& visit) {
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t start = 0;
  auto endAt = [&](std::size_t end) {
    visit(bytes.substr(start, end - start));
    start = end + 1;
    if (start < size && data[start] == '\n') ++start;
  };
  std::size_t at = 0;
  for (; size - at >= 64; at += 64)
    for (std::uint64_t ends = byteMask64(data + at, '\r'); ends != 0; ends &= ends - 1)
      endAt(at + static_cast<std::size_t>(std::countr_zero(ends)));
  for (; at < size; ++at)
    if (data[at] == '\r') endAt(at);
  if (start < size) visit(bytes.substr(start));
}

// What one sweep of a text's bytes tells of its lines: how many splitLines
// gives, how many carriage returns end them, and whether a line feed stands
// without a carriage return before it (see hasLoneLineFeed).
struct LineShape {
  std::size_t lines = 0;
  std::size_t carriageReturns = 0;
  bool loneLineFeed = false;
};
// The same sweep over bytes that come in pieces (a file as it is read).
class LineScan {
 public:
  void add(std::string_view piece);
  LineShape shape() const;
  std::size_t carriageReturns() const { return carriageReturns_; }

 private:
  std::size_t carriageReturns_ = 0;
  bool loneLineFeed_ = false;
  bool any_ = false;
  bool lastWasCr_ = false;
  bool lastEndsLine_ = false;  // a CR, or the LF of a CR LF
};
LineShape lineShape(std::string_view bytes);
// The number of lines splitLines gives.
std::size_t countLines(std::string_view bytes);

// How large a file of a kind may be: far above any real pack file or picture,
// so a larger one is damage (or a trap) and is never read into memory.
enum class ReadBound { Text, Picture };
std::uintmax_t readLimit(ReadBound bound);
// How many lines a text file of that many bytes may hold. Every line read
// becomes a string of its own, so a file of short lines costs many times its
// bytes: a few million lines always, otherwise one line per 8 bytes, which
// keeps what the lines cost within about 4 times the file's bytes.
std::uintmax_t lineBound(std::uintmax_t bytes);

// Why a read gave nothing.
enum class ReadFault {
  None, Missing, Folder, NotAFile, TooLarge, TooManyLines, Unreadable, PendingChange
};

// Reads a whole file as raw bytes, or nullopt (and why in *fault) when it
// cannot be read: missing, no regular file, larger than its kind's bound.
std::optional<std::string> readBytes(const std::filesystem::path& path,
                                     ReadBound bound = ReadBound::Text,
                                     ReadFault* fault = nullptr);
// The first `count` lines of a file (fewer when it has fewer), read no further
// than they reach, within the text bound; nullopt when it cannot be read.
std::optional<Lines> readLeadingLines(const std::filesystem::path& path, std::size_t count);

// True when something stands at the path, inside the gate's folders, that is
// no link, regular file or folder (a pipe, a device, a socket): it is never
// opened, but a file expected there is reported rather than taken as missing.
bool isOtherEntry(const std::filesystem::path& path);
// "'<name>' is no plain file (a pipe, a device or a socket) where a file of
// that name should be", without an end, for a read or a delete to go on.
std::string notAPlainFileMessage(const std::filesystem::path& path);
// What a failed read tells the user, naming the file.
std::string readFaultMessage(const std::filesystem::path& path, ReadFault fault,
                             ReadBound bound = ReadBound::Text);
// The same for whatever stands at the path where no regular file does: a
// folder, a pipe, a device or a socket, or nothing ("was not found").
std::string noFileMessage(const std::filesystem::path& path);

// Reads a file's bytes; nullopt (and the reason in *error, naming the file)
// when it is missing, is a folder or no regular file, is too large or cannot
// be read. The shape of its lines, when asked for, comes from the read's own
// sweep, so a large file is not swept again to count them.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::string* error = nullptr,
                                         ReadBound bound = ReadBound::Text,
                                         LineShape* shape = nullptr);
// The same for a text the caller only looks at: the bytes an action keeps are
// shared with it rather than copied. Null when the file cannot be read.
std::shared_ptr<const std::string> readFileBytesShared(const std::filesystem::path& path,
                                                       std::string* error, LineShape* shape);

// Reads a file's lines; nullopt (and the reason in *error) when it cannot be read.
std::optional<Lines> readLines(const std::filesystem::path& path, std::string* error = nullptr);

// Writes each line followed by CR LF. CR and LF inside a value become blanks,
// so a value can never split into two lines.
void writeLines(const Lines& lines, std::ostream& out);
std::string joinLines(const Lines& lines);

// Writes a file whole: the writer fills a temporary file in the same folder,
// which is flushed and renamed over the target. On any failure the old file is
// left as it was and the error names the file. A file that already holds the
// same bytes is not touched. The folder is synced after the rename; once the
// rename ran the save is made, even when that sync fails.
SaveResult saveFile(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& writer);
SaveResult saveLines(const std::filesystem::path& path, const Lines& lines);
// The same, for a writer whose bytes `holds` can tell apart in the file's
// present bytes without making them: a file that holds them already is left
// alone and the writer never runs.
SaveResult saveFile(const std::filesystem::path& path,
                    const std::function<void(std::ostream&)>& writer,
                    const std::function<bool(std::string_view)>& holds);

// The writer's steps, shared with a change of several files: a new temporary
// beside the target, filled and synced (the error names the target); whether a
// file already holds exactly these bytes; and a folder synced so that a rename
// or delete in it lasts through a crash. A failed sync is a failed write (the
// error names the folder); a file system that cannot sync folders at all is
// taken as synced.
Status writeTemporaryBeside(const std::filesystem::path& path, const std::string& bytes,
                            std::filesystem::path& temporary);
bool holdsBytes(const std::filesystem::path& path, const std::string& bytes);
bool holdsWritten(const std::filesystem::path& path, const std::function<bool(std::string_view)>& holds);
Status syncFolder(const std::filesystem::path& dir);

// Copies a file through the same atomic write.
SaveResult copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// True when a name is one of saveFile's temporary files, which a write that
// was killed midway leaves beside its target.
bool isLeftoverTemporaryName(std::string_view name);

// ---- Files not read whole ----------------------------------------------------
// What the editor holds of a file that was not read whole is a misreading: such
// a file is named where it is read and never replaced, emptied or deleted from
// what was misread. One gate (changeableAsRead) decides it for the writer and
// the delete alike.
enum class Misread { None, LoneLineFeed, CutRecords, TooLarge, NotAFile };

// The record size whose whole multiple a file's line count must be, for the
// kinds whose reader pads a cut last record (titles, feuds, recap, venues: their
// writer would add lines);
// 0 for any other file.
std::size_t paddedRecordLines(std::string_view fileName);
// True for the pack's text files (by extension); pictures are not.
bool isPackTextFileName(std::string_view fileName);

// Why the bytes of the named file cannot be read whole (None when they can).
Misread misreadOf(std::string_view bytes, std::string_view fileName);
// The reason named for the user; `lineCount` and the record size serve CutRecords.
std::string misreadMessage(const std::filesystem::path& path, Misread why, std::size_t lineCount = 0);
// A byte-order mark or a NUL byte: read whole, may be saved, but worth a word
// ("" when there is neither).
std::string byteWarning(std::string_view bytes, const std::string& fileName);
// The bytes without a leading byte-order mark, so that no name read from them
// carries one, and what to tell the user when one was left out.
std::string_view withoutByteOrderMark(std::string_view bytes);
std::string byteOrderMarkLeftOutMessage(const std::string& fileName);

// The gate every change of a pack text file passes (the writer asks it with
// the new bytes, the delete here): a failure, naming the file and why, when
// the file at `path` is no regular file or could not be read whole. A file of
// a padded kind with a cut count is rewritten only line for line, never
// deleted. A missing file passes.
Status changeableAsRead(const std::filesystem::path& path);
// The same test for an action about to read a file it must change (a rename,
// a date move): the failure names the file and why, in the readers' words.
Status readableWhole(const std::filesystem::path& path);

// A file's lines, read whole: nullopt (and the reason in *error) when it
// cannot be read or was not read whole (lone LFs, too large, no regular file;
// a cut record count keeps every line); a missing file is an error too.
std::optional<Lines> readWholeLines(const std::filesystem::path& path, std::string* error);

// A file's bytes, read whole, for a source copied into a pack (an import):
// nullopt (and the reason in *error, naming the file) when it cannot be read
// or was not read whole (lone LFs, a cut count of a padded kind, too large,
// no regular file). A missing file is an error too.
std::optional<std::string> readWholeBytes(const std::filesystem::path& path, std::string* error);

// The message for a record file whose line count is not a whole number of records.
std::string incompleteRecordFileMessage(const std::string& fileName, std::size_t lineCount,
                                        std::size_t recordLines);

// True when a line feed stands without a carriage return before it: the file's
// lines do not end in CR LF, and such a line feed stays inside its line, as the
// game reads it.
bool hasLoneLineFeed(std::string_view bytes);
// Says so of the named file, and how to mend it.
std::string loneLineFeedMessage(const std::string& fileName);

}  // namespace editor
