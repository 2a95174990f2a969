#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/pack_change.h"
#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;

Lines splitLines(std::string_view bytes) {
  Lines lines;
  lines.reserve(countLines(bytes));
  forEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void LineScan::add(std::string_view piece) {
  if (piece.empty()) return;
  const char* const data = piece.data();
  const std::size_t size = piece.size();
  // Bit 0: the byte before the block is a CR, so an LF first in it is no lone one.
  std::uint64_t crBefore = lastWasCr_ ? 1 : 0;
  std::uint64_t lone = 0;
  std::size_t at = 0;
  for (; size - at >= 64; at += 64) {
    const std::uint64_t cr = byteMask64(data + at, '\r');
    const std::uint64_t lf = byteMask64(data + at, '\n');
    carriageReturns_ += static_cast<std::size_t>(bitCount64(cr));
    lone |= lf & ~((cr << 1) | crBefore);
    crBefore = cr >> 63;
  }
  for (bool afterCr = crBefore != 0; at < size; ++at) {
    const char c = data[at];
    if (c == '\r')
      ++carriageReturns_;
    else if (c == '\n' && !afterCr)
      lone = 1;
    afterCr = c == '\r';
  }
  loneLineFeed_ = loneLineFeed_ || lone != 0;
  const char last = data[size - 1];
  const bool crBeforeLast = size >= 2 ? data[size - 2] == '\r' : lastWasCr_;
  lastEndsLine_ = last == '\r' || (last == '\n' && crBeforeLast);
  lastWasCr_ = last == '\r';
  any_ = true;
}

LineShape LineScan::shape() const {
  // Every CR ends a line; text after the last end (and its LF) is one more.
  return {carriageReturns_ + (any_ && !lastEndsLine_ ? 1 : 0), carriageReturns_, loneLineFeed_};
}

LineShape lineShape(std::string_view bytes) {
  LineScan scan;
  scan.add(bytes);
  return scan.shape();
}

std::size_t countLines(std::string_view bytes) { return lineShape(bytes).lines; }

std::uintmax_t readLimit(ReadBound bound) {
  // The largest real pack files hold a few megabytes; a synthetic pack far
  // larger than any real one stays well inside.
  constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;
  return bound == ReadBound::Picture ? 64 * MiB : 256 * MiB;
}

std::uintmax_t lineBound(std::uintmax_t bytes) {
  constexpr std::uintmax_t kFewLines = std::uintmax_t{4} << 20;
  return std::max(kFewLines, bytes / 8);
}

bool isOtherEntry(const fs::path& path) {
  struct stat st {};
  return gateReachable(path) && ::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) &&
         !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

namespace {

ReadFault absentFault(const fs::path& path) {
  if (gateFolder(path)) return ReadFault::Folder;
  return isOtherEntry(path) ? ReadFault::NotAFile : ReadFault::Missing;
}

}  // namespace

namespace {

// What a read gave: the bytes the gate keeps for the action, or bytes of the
// caller's own where it keeps none.
struct GateRead {
  std::shared_ptr<const std::string> kept;
  std::string own;

  std::string_view view() const { return kept ? std::string_view(*kept) : std::string_view(own); }
  std::string take() && {
    if (kept) return *kept;
    return std::move(own);
  }
  std::shared_ptr<const std::string> share() && {
    return kept ? std::move(kept) : std::make_shared<const std::string>(std::move(own));
  }
};

// Reads a file through the gate, up to its kind's bound, stopping once
// `wantedLines` lines have ended when that is not 0. A text read whole also
// tells the shape of its lines, swept from each piece as it comes in.
std::optional<GateRead> readThroughGate(const fs::path& path, ReadBound bound, ReadFault& why,
                                        std::size_t wantedLines, LineShape* shape,
                                        bool pendingFinished = false) {
  why = ReadFault::None;
  // A change left pending in the file's pack is finished first, so that no
  // read sees (and no save writes back) what it replaced.
  if (!pendingFinished && !finishPendingChangeOf(path)) {
    why = ReadFault::PendingChange;
    return std::nullopt;
  }
  // A link is never followed out of the pack; a pipe or a device is never
  // opened, as it could hold the read forever.
  if (!gateFile(path)) {
    why = absentFault(path);
    return std::nullopt;
  }
  // Bytes read whole earlier in this action, with no change to the disk since,
  // passed every check below then.
  std::string keptAs;
  if (wantedLines == 0 && gateKeepsBytes()) {
    keptAs = path.native();
    keptAs += '\0';
    keptAs += static_cast<char>('0' + static_cast<int>(bound));
    if (auto kept = gateKeptBytes(keptAs)) {
      if (shape) *shape = lineShape(*kept);
      return GateRead{std::move(kept), {}};
    }
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = ReadFault::Unreadable;
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = ReadFault::Unreadable;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {  // swapped since the gate looked
    why = ReadFault::NotAFile;
    return std::nullopt;
  }
  const std::uintmax_t limit = readLimit(bound);
  if (wantedLines == 0 && static_cast<std::uintmax_t>(st.st_size) > limit) {
    why = ReadFault::TooLarge;
    return std::nullopt;
  }
  // Read through a chunk that is never zero-filled, into a string that holds
  // only what was read, and swept while the chunk is still in the cache: the
  // file's bytes in memory are written once and never read again here.
  constexpr std::size_t kChunk = 65536;
  const std::unique_ptr<char[]> chunk(new char[kChunk]);
  std::string bytes;
  if (wantedLines == 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  const bool text = bound == ReadBound::Text;
  LineScan scan;
  // A file that grows while it is read is read on, up to the bound.
  for (;;) {
    const std::size_t room =
        static_cast<std::size_t>(std::min<std::uintmax_t>(kChunk, limit + 1 - bytes.size()));
    const ssize_t n = ::read(fd, chunk.get(), room);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = ReadFault::Unreadable;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk.get(), static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      why = ReadFault::TooLarge;
      return std::nullopt;
    }
    if (text) scan.add(std::string_view(chunk.get(), static_cast<std::size_t>(n)));
    if (wantedLines != 0 && scan.carriageReturns() >= wantedLines) break;
  }
  const std::size_t done = bytes.size();
  // Counted before any line is made of them, so that a file of empty lines is
  // refused rather than exhausting memory.
  if (wantedLines == 0 && text && scan.carriageReturns() > lineBound(done)) {
    why = ReadFault::TooManyLines;
    return std::nullopt;
  }
  if (shape) *shape = text ? scan.shape() : lineShape(bytes);
  // A file far larger than any pack's is not kept twice in memory.
  constexpr std::size_t kKeptAtMost = std::size_t{16} << 20;
  if (keptAs.empty() || done > kKeptAtMost) return GateRead{nullptr, std::move(bytes)};
  auto kept = std::make_shared<const std::string>(std::move(bytes));
  gateKeepBytes(keptAs, kept);
  return GateRead{std::move(kept), {}};
}

}  // namespace

std::optional<std::string> readBytes(const fs::path& path, ReadBound bound, ReadFault* fault) {
  ReadFault ignored = ReadFault::None;
  auto read = readThroughGate(path, bound, fault ? *fault : ignored, 0, nullptr);
  if (!read) return std::nullopt;
  return std::move(*read).take();
}

std::optional<Lines> readLeadingLines(const fs::path& path, std::size_t count) {
  if (count == 0) return Lines{};
  ReadFault fault = ReadFault::None;
  const auto read = readThroughGate(path, ReadBound::Text, fault, count, nullptr);
  if (!read) return std::nullopt;
  Lines lines;
  forEachLine(read->view(), [&](std::string_view line) {
    if (lines.size() < count) lines.emplace_back(line);
  });
  return lines;
}

std::string notAPlainFileMessage(const fs::path& path) {
  return "'" + shownName(path) +
         "' is no plain file (a pipe, a device or a socket) where a file of that name should be";
}

std::string readFaultMessage(const fs::path& path, ReadFault fault, ReadBound bound) {
  const std::string name = shownName(path);
  switch (fault) {
    case ReadFault::Folder:
      return "'" + name + "' is a folder where a file of that name should be.";
    case ReadFault::NotAFile:
      return notAPlainFileMessage(path) + ", so it was not read.";
    case ReadFault::TooLarge:
      return "The file '" + name + "' is too large to read (more than " +
             std::to_string(readLimit(bound) >> 20) +
             " MB, far more than any such file holds), so it was not read.";
    case ReadFault::TooManyLines:
      return "The file '" + name +
             "' holds too many lines to read (far more than any such file holds), so it was "
             "not read.";
    case ReadFault::Missing:
      return "The file '" + name + "' was not found.";
    case ReadFault::PendingChange:
      return "An earlier save of this Data Pack could not be finished, so the file '" + name +
             "' was not read.";
    case ReadFault::None:
    case ReadFault::Unreadable:
      break;
  }
  return "The file '" + name + "' could not be read.";
}

std::string noFileMessage(const fs::path& path) { return readFaultMessage(path, absentFault(path)); }

namespace {

std::optional<GateRead> readFileThroughGate(const fs::path& path, std::string* error,
                                            ReadBound bound, LineShape* shape) {
  // The recovery's own words say what holds the earlier save up.
  if (Status finished = finishPendingChangeOf(path); !finished) {
    if (error) *error = finished.error();
    return std::nullopt;
  }
  ReadFault fault = ReadFault::None;
  auto read = readThroughGate(path, bound, fault, 0, shape, /*pendingFinished=*/true);
  if (!read && error) *error = readFaultMessage(path, fault, bound);
  return read;
}

}  // namespace

std::optional<std::string> readFileBytes(const fs::path& path, std::string* error,
                                         ReadBound bound, LineShape* shape) {
  auto read = readFileThroughGate(path, error, bound, shape);
  if (!read) return std::nullopt;
  return std::move(*read).take();
}

std::shared_ptr<const std::string> readFileBytesShared(const fs::path& path, std::string* error,
                                                       LineShape* shape) {
  auto read = readFileThroughGate(path, error, ReadBound::Text, shape);
  if (!read) return nullptr;
  return std::move(*read).share();
}

std::optional<Lines> readLines(const fs::path& path, std::string* error) {
  auto bytes = readFileBytes(path, error);
  if (!bytes) return std::nullopt;
  return splitLines(*bytes);
}

void writeLines(const Lines& lines, std::ostream& out) {
  std::string clean;
  for (const auto& line : lines) {
    clean = line;
    for (char& c : clean)
      if (c == '\r' || c == '\n') c = ' ';
    out << clean << "\r\n";
  }
}

std::string joinLines(const Lines& lines) {
  std::ostringstream out;
  writeLines(lines, out);
  return std::move(out).str();
}

namespace {

Status failed(const fs::path& path, const char* what) {
  std::string reason = errno ? std::strerror(errno) : "unknown error";
  return Status::failure("The file '" + shownName(path) + "' could not be " + what + " (" +
                         reason + ").");
}

constexpr std::string_view kTemporaryMark = ".zvtmp.";
constexpr std::size_t kTemporaryRandom = 6;  // mkstemp's "XXXXXX"

}  // namespace

Status syncFolder(const fs::path& dir) {
  errno = 0;
  int error = folderSyncFails(dir) ? EIO : 0;
  if (!error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      error = errno;
    } else {
      if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
      ::close(fd);
    }
  }
  if (!error) return {};
  return Status::failure("The folder '" + shownName(dir) + "' could not be written (" +
                         std::strerror(error) + ").");
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Status writeTemporaryBeside(const fs::path& path, const std::string& bytes, fs::path& temporary) {
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string tmpl =
      (dir / ("." + path.filename().native() + std::string(kTemporaryMark) + "XXXXXX")).string();
  errno = 0;
  const int fd = diskMakeTemporary(tmpl);
  if (fd < 0) return failed(path, "written");
  // mkstemp creates 0600; keep the target's permission bits (never setuid,
  // setgid or sticky, which a downloaded file must not pass on), or the usual
  // ones for a new file. A file left at 0600 would shut others out of it, so
  // a failed chmod is a failed write.
  struct stat old {};
  mode_t mode = 0;
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 0777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // A step a test makes fail sets its error number as the call would.
  const auto step = [](const char* name, int result) {
    if (const int injected = temporaryStepFails(name)) {
      errno = injected;
      return -1;
    }
    return result;
  };
  errno = 0;
  const bool wrote =
      step("chmod", ::fchmod(fd, mode)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  errno = 0;
  const bool closed = step("close", ::close(fd)) == 0;
  if (wrote) error = errno;  // the close's own reason
  if (!wrote || !closed) {
    diskUnlink(tmpl);
    errno = error;
    return failed(path, "written");
  }
  temporary = tmpl;
  return {};
}

bool holdsBytes(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  if (!gateFile(path) || fs::file_size(path, ec) != bytes.size() || ec) return false;
  const auto old = readBytes(path);
  return old && *old == bytes;
}

namespace {

constexpr const char* kKeptAsItWas = " It was not saved, so that it stays as it was.";

// A text file that no reader could have read whole is never replaced: what
// the editor holds of it is a misreading, and the file may be mended by hand.
// `old` is the target's bytes when it could be read.
// `replacement` is the new bytes, none for a delete: a cut file of a padded
// kind may only be rewritten line for line (a rename, a date move), never
// with lines added or dropped.
Status replaceableText(const fs::path& path, const std::optional<std::string>& old,
                       ReadFault fault, const std::string* replacement) {
  if (fault == ReadFault::TooLarge || fault == ReadFault::TooManyLines ||
      fault == ReadFault::NotAFile)
    return Status::failure(readFaultMessage(path, fault) + kKeptAsItWas);
  if (!old) return {};
  const std::string name = shownName(path);
  switch (misreadOf(*old, name)) {
    case Misread::LoneLineFeed:
      return Status::failure("The lines of the file '" + name +
                             "' do not end in CR LF, so it could not be read whole, and saving "
                             "it would replace it with what was misread." + kKeptAsItWas);
    case Misread::CutRecords: {
      const std::size_t lines = countLines(*old);
      if (replacement && countLines(*replacement) == lines) return {};
      return Status::failure(misreadMessage(path, Misread::CutRecords, lines) +
                             " Changing it would add or drop lines that were never read." +
                             kKeptAsItWas);
    }
    default:
      return {};
  }
}

SaveResult saveBytes(const fs::path& path, const std::function<void(std::ostream&)>& writer,
                      bool text) {
  // Inside an open change the file is only staged; the change's commit renames it.
  PackChange::State* change = openChangeFor(path);
  if (Status writable = checkWritable(path); !writable)
    return SaveResult::notMade(change ? stageFailure(*change, writable) : writable);
  std::ostringstream buffer;
  if (faultAt(path)) buffer.setstate(std::ios::badbit);
  writer(buffer);
  if (!buffer) {
    const Status failed =
        Status::failure("The file '" + shownName(path) + "' could not be written.");
    return SaveResult::notMade(change ? stageFailure(*change, failed) : failed);
  }
  const std::string bytes = std::move(buffer).str();
  ReadFault fault = ReadFault::None;
  if (text && isOtherEntry(path)) {
    const Status other = replaceableText(path, std::nullopt, ReadFault::NotAFile, nullptr);
    return SaveResult::notMade(change ? stageFailure(*change, other) : other);
  }
  if (change) {
    if (text) {
      const std::optional<std::string> old = readBytes(path, ReadBound::Text, &fault);
      if (Status whole = replaceableText(path, old, fault, &bytes); !whole)
        return SaveResult::notMade(stageFailure(*change, whole));
    }
    if (Status staged = stageWrite(*change, path, bytes); !staged)
      return SaveResult::notMade(staged);
    return {};
  }
  if (Status finished = finishPendingChangeOf(path); !finished)
    return SaveResult::notMade(finished);
  const std::optional<std::string> old = readBytes(path, ReadBound::Text, &fault);
  if (text) {
    if (Status whole = replaceableText(path, old, fault, &bytes); !whole)
      return SaveResult::notMade(whole);
  }

  // A file that already holds exactly these bytes is left alone: the result is
  // the same, and a confirmation that rewrites hundreds of files stays fast.
  if (old && *old == bytes) return {};

  fs::path tmp;
  if (Status s = writeTemporaryBeside(path, bytes, tmp); !s) return SaveResult::notMade(s);
  if (diskRename(tmp, path) != 0) {
    const int e = errno;
    diskUnlink(tmp);
    errno = e;
    return SaveResult::notMade(failed(path, "written"));
  }
  // The new file is in place: the save is made, only perhaps not lasting.
  if (Status synced = syncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
      !synced)
    return SaveResult::madeUnsynced(synced.error() + kCrLf + kCrLf + "The file '" +
                                    shownName(path) + "' has been written" +
                                    kMayNotLastPowerLoss);
  return {};
}

}  // namespace

SaveResult saveFile(const fs::path& path, const std::function<void(std::ostream&)>& writer) {
  return saveBytes(path, writer, /*text=*/true);
}

bool holdsWritten(const fs::path& path, const std::function<bool(std::string_view)>& holds) {
  if (!gateFile(path)) return false;
  const auto old = readBytes(path);
  return old && holds(*old);
}

SaveResult saveFile(const fs::path& path, const std::function<void(std::ostream&)>& writer,
                    const std::function<bool(std::string_view)>& holds) {
  // Every step a write would take before its compare is taken first; on any
  // failure the plain write reports it.
  PackChange::State* change = openChangeFor(path);
  if (!faultAt(path) && checkWritable(path)) {
    if (change ? keepIfHeld(*change, path, holds)
               : finishPendingChangeOf(path) && holdsWritten(path, holds))
      return {};
  }
  return saveFile(path, writer);
}

SaveResult saveLines(const fs::path& path, const Lines& lines) {
  return saveFile(path, [&](std::ostream& out) { writeLines(lines, out); });
}

SaveResult copyFileAtomic(const fs::path& from, const fs::path& to) {
  std::string error;
  auto bytes = readFileBytes(from, &error);
  if (!bytes) return SaveResult::notMade(Status::failure(error));
  // A copy takes any bytes (a picture), so the text test does not apply.
  return saveBytes(to, [&](std::ostream& out) { out << *bytes; }, /*text=*/false);
}

bool isLeftoverTemporaryName(std::string_view name) {
  if (name.size() < 1 + 1 + kTemporaryMark.size() + kTemporaryRandom || name[0] != '.')
    return false;
  const std::size_t mark = name.size() - kTemporaryRandom - kTemporaryMark.size();
  if (name.substr(mark, kTemporaryMark.size()) != kTemporaryMark) return false;
  for (char c : name.substr(name.size() - kTemporaryRandom)) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return false;
  }
  return true;
}

namespace {

bool endsWithNoCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

}  // namespace

std::size_t paddedRecordLines(std::string_view fileName) {
  // Their readers keep a cut last record with its missing fields empty, so a
  // write of what was read would add lines. (The title histories' reader
  // stops at an empty title and its screen asks before lines are dropped.)
  struct Kind {
    std::string_view suffix;
    std::size_t lines;
  };
  static constexpr Kind kinds[] = {
      {".titles", 20}, {"-feuds.qz1", 12}, {".recap", 3}};
  for (const Kind& kind : kinds)
    if (endsWithNoCase(fileName, kind.suffix)) return kind.lines;
  // The venues file goes by its whole name: another ".txt" is no venues list.
  constexpr std::string_view venues = "venues.txt";
  if (fileName.size() == venues.size() && endsWithNoCase(fileName, venues)) return 6;
  return 0;
}

bool isPackTextFileName(std::string_view fileName) {
  for (std::string_view ext : {".fed", ".titles", ".qz1", ".history", ".recap", ".txt"})
    if (endsWithNoCase(fileName, ext)) return true;
  return false;
}

Misread misreadOf(std::string_view bytes, std::string_view fileName) {
  if (hasLoneLineFeed(bytes)) return Misread::LoneLineFeed;
  if (const std::size_t n = paddedRecordLines(fileName); n != 0 && countLines(bytes) % n != 0)
    return Misread::CutRecords;
  return Misread::None;
}

std::string incompleteRecordFileMessage(const std::string& fileName, std::size_t lineCount,
                                        std::size_t recordLines) {
  return "The file '" + fileName + "' has " + std::to_string(lineCount) +
         " lines, which is not a whole number of records of " + std::to_string(recordLines) +
         " lines. Its last record is incomplete.";
}

std::string misreadMessage(const fs::path& path, Misread why, std::size_t lineCount) {
  const std::string name = shownName(path);
  switch (why) {
    case Misread::LoneLineFeed:
      return loneLineFeedMessage(name);
    case Misread::CutRecords:
      return incompleteRecordFileMessage(name, lineCount, paddedRecordLines(name));
    case Misread::TooLarge:
      return readFaultMessage(path, ReadFault::TooLarge);
    case Misread::NotAFile:
      return readFaultMessage(path, ReadFault::NotAFile);
    case Misread::None:
      break;
  }
  return {};
}

std::string byteWarning(std::string_view bytes, const std::string& fileName) {
  const bool mark = withoutByteOrderMark(bytes).size() != bytes.size();
  const bool nul = bytes.find('\0') != std::string_view::npos;
  if (!mark && !nul) return {};
  std::string what = mark && nul ? "a byte-order mark and NUL bytes"
                     : mark      ? "a byte-order mark (a text editor saved it as UTF-8)"
                                 : "NUL bytes";
  return "The file '" + fileName + "' holds " + what +
         ", which the game's files never hold; they were read as they are and stay in its "
         "values. Please save it again as plain text.";
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
}

std::string byteOrderMarkLeftOutMessage(const std::string& fileName) {
  return "The file '" + fileName +
         "' begins with a byte-order mark (a text editor saved it as UTF-8), which the game's "
         "files never hold; it was left out of what was read.";
}

Status changeableAsRead(const fs::path& path) {
  if (isOtherEntry(path)) return replaceableText(path, std::nullopt, ReadFault::NotAFile, nullptr);
  ReadFault fault = ReadFault::None;
  const std::optional<std::string> old = readBytes(path, ReadBound::Text, &fault);
  return replaceableText(path, old, fault, nullptr);
}

Status readableWhole(const fs::path& path) {
  std::string error;
  if (!readWholeLines(path, &error)) {
    // Missing: nothing to misread. A folder, a pipe or a device in the file's
    // place is no missing file: the action would pass it by.
    if (!gateFile(path) && absentFault(path) == ReadFault::Missing) return {};
    return Status::failure(error);
  }
  return {};
}

namespace {

// The bytes of a file not misread: lone LFs always, a cut record count only
// when `cutCounts` (a rewrite line for line keeps every line of a cut file).
std::optional<std::string> wholeBytes(const fs::path& path, std::string* error, bool cutCounts) {
  if (isOtherEntry(path)) {
    if (error) *error = readFaultMessage(path, ReadFault::NotAFile);
    return std::nullopt;
  }
  auto bytes = readFileBytes(path, error);
  if (!bytes) return std::nullopt;
  Misread why = misreadOf(*bytes, shownName(path));
  if (why == Misread::CutRecords && !cutCounts) why = Misread::None;
  if (why != Misread::None) {
    if (error) *error = misreadMessage(path, why, countLines(*bytes));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> readWholeBytes(const fs::path& path, std::string* error) {
  return wholeBytes(path, error, /*cutCounts=*/true);
}

std::optional<Lines> readWholeLines(const fs::path& path, std::string* error) {
  // Lines are kept whole however they fall into records: only lone LFs misread them.
  auto bytes = wholeBytes(path, error, /*cutCounts=*/false);
  if (!bytes) return std::nullopt;
  return splitLines(*bytes);
}

bool hasLoneLineFeed(std::string_view bytes) { return lineShape(bytes).loneLineFeed; }

std::string loneLineFeedMessage(const std::string& fileName) {
  return "The lines of the file '" + fileName +
         "' do not end in CR LF, as the game's files must (a text editor that ends lines in "
         "LF alone saved it), so its lines run together. Please save it again with Windows "
         "(CR LF) line ends.";
}

}  // namespace editor
