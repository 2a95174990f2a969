#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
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

std::size_t countLines(std::string_view bytes) {
  std::size_t n = 0;
  forEachLine(bytes, [&](std::string_view) { ++n; });
  return n;
}

std::optional<std::string> readBytes(const fs::path& path) {
  // A folder opens as a stream on this platform but has no bytes to give; a
  // link is never followed out of the pack.
  if (!gateFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size < 0) return std::nullopt;
  if (size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> readFileBytes(const fs::path& path, std::string* error) {
  if (!gateFile(path)) {
    if (error) {
      *error = gateFolder(path)
                   ? "'" + shownName(path) + "' is a folder where a file of that name should be."
                   : "The file '" + shownName(path) + "' was not found.";
    }
    return std::nullopt;
  }
  auto bytes = readBytes(path);
  if (!bytes && error) *error = "The file '" + shownName(path) + "' could not be read.";
  return bytes;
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

void syncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return failed(path, "written");
  // mkstemp creates 0600; keep the target's mode, or the usual one for a new file.
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const bool wrote = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!wrote || !closed) {
    ::unlink(tmpl.c_str());
    errno = savedErrno;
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

Status saveFile(const fs::path& path, const std::function<void(std::ostream&)>& writer) {
  // Inside an open change the file is only staged; the change's commit renames it.
  PackChange::State* change = openChangeFor(path);
  if (Status writable = checkWritable(path); !writable)
    return change ? stageFailure(*change, writable) : writable;
  std::ostringstream buffer;
  if (faultAt(path)) buffer.setstate(std::ios::badbit);
  writer(buffer);
  if (!buffer) {
    const Status failed =
        Status::failure("The file '" + shownName(path) + "' could not be written.");
    return change ? stageFailure(*change, failed) : failed;
  }
  const std::string bytes = std::move(buffer).str();
  if (change) return stageWrite(*change, path, bytes);
  if (Status finished = finishPendingChangeAbove(path); !finished) return finished;

  // A file that already holds exactly these bytes is left alone: the result is
  // the same, and a confirmation that rewrites hundreds of files stays fast.
  if (holdsBytes(path, bytes)) return {};

  fs::path tmp;
  if (Status s = writeTemporaryBeside(path, bytes, tmp); !s) return s;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    errno = e;
    return failed(path, "written");
  }
  syncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
  return {};
}

bool holdsWritten(const fs::path& path, const std::function<bool(std::string_view)>& holds) {
  if (!gateFile(path)) return false;
  const auto old = readBytes(path);
  return old && holds(*old);
}

Status saveFile(const fs::path& path, const std::function<void(std::ostream&)>& writer,
                const std::function<bool(std::string_view)>& holds) {
  // Every step a write would take before its compare is taken first; on any
  // failure the plain write reports it.
  PackChange::State* change = openChangeFor(path);
  if (!faultAt(path) && checkWritable(path)) {
    if (change ? keepIfHeld(*change, path, holds)
               : finishPendingChangeAbove(path) && holdsWritten(path, holds))
      return {};
  }
  return saveFile(path, writer);
}

Status saveLines(const fs::path& path, const Lines& lines) {
  return saveFile(path, [&](std::ostream& out) { writeLines(lines, out); });
}

Status copyFileAtomic(const fs::path& from, const fs::path& to) {
  auto bytes = readBytes(from);
  if (!bytes) {
    errno = 0;
    return Status::failure("The file '" + shownName(from) + "' could not be read.");
  }
  return saveFile(to, [&](std::ostream& out) { out << *bytes; });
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

bool hasLoneLineFeed(std::string_view bytes) {
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
    if (at == 0 || bytes[at - 1] != '\r') return true;
  return false;
}

std::string loneLineFeedMessage(const std::string& fileName) {
  return "The lines of the file '" + fileName +
         "' do not end in CR LF, as the game's files must (a text editor that ends lines in "
         "LF alone saved it), so its lines run together. Please save it again with Windows "
         "(CR LF) line ends.";
}

}  // namespace editor
