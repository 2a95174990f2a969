/*
 * Counts a benchmark's file work by defining open, open64, fsync, fdatasync and rename itself,
 * each forwarding to the next definition and then updating process-wide counters. CountIo turns
 * the counters' change over a run into per-iteration benchmark counters, NoCount mutes counting on
 * its thread, and RecordIo collects the paths read and renamed to while it lives. fileWorkOf turns
 * such a record into a FileWork, and replayRaw repeats that work with plain system calls that pass
 * through the same wrappers, so the raw twin is counted the same way.
 */
#include "io_count.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace editor::bench {
namespace {

std::atomic<std::uint64_t> reads{0}, writes{0}, syncs{0}, renames{0};
thread_local int paused = 0;
RecordIo* recorder = nullptr;

// Finds the definition of name that follows this one in lookup order and copies the pointer bits
// into the function type; with no such definition the process aborts, since there is nothing to
// forward to.
template <class F>
F next(const char* name) {
  static_assert(sizeof(F) == sizeof(void*));
  void* f = ::dlsym(RTLD_NEXT, name);
  if (f == nullptr) std::abort();
  F typed;
  __builtin_memcpy(&typed, &f, sizeof f);
  return typed;
}

bool regularFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Only successful read-only opens of regular files count as reads, so write opens, directories and
// pipes are skipped; a write is counted when its file is synced.
void opened(int fd, int flags, const char* path) {
  if (fd < 0 || paused || (flags & O_ACCMODE) != O_RDONLY || (flags & O_DIRECTORY)) return;
  if (!regularFile(fd)) return;
  ++reads;
  if (recorder) recorder->read.emplace_back(path);
}

// Every sync counts in syncs, but only a regular file's sync counts as a write, so a recorder's
// syncs minus fileSyncs gives the folder syncs.
void synced(int fd) {
  if (paused) return;
  ++syncs;
  const bool file = regularFile(fd);
  if (file) ++writes;
  if (recorder) {
    ++recorder->syncs;
    if (file) ++recorder->fileSyncs;
  }
}

int openWith(const char* name, const char* path, int flags, mode_t mode) {
  using Open = int (*)(const char*, int, ...);
  static const Open real = next<Open>(name);
  const int fd = real(path, flags, mode);
  opened(fd, flags, path);
  return fd;
}

}  // namespace

IoCounts ioCounts() { return {reads, writes, syncs, renames}; }

CountIo::CountIo(benchmark::State& state, bool mustWork)
    : state_(state), mustWork_(mustWork), start_(ioCounts()) {}

// kAvgIterations divides each difference by the iteration count: 30 files read over 10 iterations
// reports 3.
CountIo::~CountIo() {
  const IoCounts now = ioCounts();
  const auto per = [&](std::uint64_t n) {
    return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
  };
  state_.counters["files_read"] = per(now.reads - start_.reads);
  state_.counters["files_written"] = per(now.writes - start_.writes);
  state_.counters["syncs"] = per(now.syncs - start_.syncs);
  // With mustWork, an action that ran and neither read nor wrote any file is an error, unless one
  // was already reported.
  if (mustWork_ && state_.iterations() > 0 && now.reads == start_.reads && now.writes == start_.writes &&
      !state_.error_occurred())
    state_.SkipWithError("the action read and wrote no file");
}

NoCount::NoCount() { ++paused; }
NoCount::~NoCount() { --paused; }

RecordIo::RecordIo() { recorder = this; }
RecordIo::~RecordIo() { recorder = nullptr; }

FileWork fileWorkOf(const RecordIo& recorded, const std::filesystem::path& folder) {
  NoCount quiet;
  FileWork work;
  // A file the action made and removed again before it ended (its journal)
  // is gone: the twin does that work on a scratch file of its own.
  const auto gone = [](const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) != 0;
  };
  // Each file once: an action that reads a file again does more than its twin.
  for (const auto& file : recorded.read) {
    // A read file that is now missing counts as a scratch read; the others are kept once each, in
    // order.
    if (gone(file))
      ++work.scratchReads;
    else if (std::find(work.read.begin(), work.read.end(), file) == work.read.end())
      work.read.push_back(file);
  }
  work.folder = folder;
  std::string buffer;
  // Each rename target still present is read back, so the twin rewrites the same bytes.
  for (const auto& target : recorded.renamedTo) {
    if (gone(target)) continue;
    const std::size_t n = rawRead(target, buffer);
    work.written.emplace_back(target, buffer.substr(0, n));
  }
  const std::uint64_t renamedFiles = work.written.size();
  // File syncs beyond the renamed files are clamped at zero: 5 file syncs and 3 renamed files
  // leave 2 others.
  work.otherFileSyncs = recorded.fileSyncs > renamedFiles ? recorded.fileSyncs - renamedFiles : 0;
  work.folderSyncs = recorded.syncs - recorded.fileSyncs;
  return work;
}

bool replayRaw(const FileWork& work, std::string& buffer) {
  std::size_t total = 0;
  for (const auto& file : work.read) total += rawRead(file, buffer);
  for (const auto& [file, bytes] : work.written) rawWrite(file, bytes);
  // One scratch file serves both needs: with 2 other syncs and 3 scratch reads, 3 scratches are
  // made, the first two synced and all three read back.
  const std::uint64_t scratches = std::max(work.otherFileSyncs, work.scratchReads);
  for (std::uint64_t i = 0; i < scratches; ++i) {
    const std::filesystem::path scratch = work.folder / ".raw-twin-scratch";
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, "x\r\n", 3) == 3 && (i >= work.otherFileSyncs || ::fsync(fd) == 0);
    ::close(fd);
    if (ok && i < work.scratchReads) ok = rawRead(scratch, buffer) == 3;
    ::unlink(scratch.c_str());
    if (!ok) return false;
  }
  for (std::uint64_t i = 0; i < work.folderSyncs; ++i) rawSyncFolder(work.folder);
  benchmark::DoNotOptimize(total);
  return true;
}

void runRawTwin(benchmark::State& state, const FileWork& work) {
  std::string buffer;
  CountIo io(state);
  for (auto _ : state)
    if (!replayRaw(work, buffer)) state.SkipWithError("a file could not be read or written");
}

std::size_t rawRead(const std::filesystem::path& file, std::string& buffer) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("raw read failed: " + file.string());
  struct stat st {};
  ::fstat(fd, &st);
  // The buffer is reused and only grows, to at least one byte past the file size: a 100-byte file
  // needs 101.
  if (buffer.size() < static_cast<std::size_t>(st.st_size) + 1) buffer.resize(st.st_size + 1);
  std::size_t done = 0;
  for (ssize_t n; (n = ::read(fd, buffer.data() + done, buffer.size() - done)) > 0;)
    done += static_cast<std::size_t>(n);
  ::close(fd);
  return done;
}

void rawWrite(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary sits hidden in the target's folder, so rename replaces the target in one step;
  // its fsync and rename are counted by the wrappers.
  std::string temporary = file.parent_path() / ("." + file.filename().string() + ".rawXXXXXX");
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw std::runtime_error("raw write failed: " + file.string());
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
    throw std::runtime_error("raw write failed: " + file.string());
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0)
    throw std::runtime_error("raw rename failed: " + file.string());
}

void rawSyncFolder(const std::filesystem::path& folder) {
  // Opened as a directory, so it is not counted as a read; its fsync counts as a sync but not as a
  // write.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(fd);
  ::close(fd);
}

}  // namespace editor::bench

using editor::bench::openWith;

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument is read only when the flags call for it, and is 0 otherwise.
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = va_arg(ap, mode_t);
    va_end(ap);
  }
  return openWith("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list ap;
    va_start(ap, flags);
    mode = va_arg(ap, mode_t);
    va_end(ap);
  }
  return openWith("open64", path, flags, mode);
}

int fsync(int fd) {
  using Sync = int (*)(int);
  static const Sync real = editor::bench::next<Sync>("fsync");
  // The real call runs first, and the sync is counted whatever it returns.
  const int r = real(fd);
  editor::bench::synced(fd);
  return r;
}

int fdatasync(int fd) {
  using Sync = int (*)(int);
  static const Sync real = editor::bench::next<Sync>("fdatasync");
  const int r = real(fd);
  editor::bench::synced(fd);
  return r;
}

int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = editor::bench::next<Rename>("rename");
  const int r = real(from, to);
  // Only successful renames outside NoCount are counted and recorded.
  if (r == 0 && !editor::bench::paused) {
    ++editor::bench::renames;
    if (editor::bench::recorder) editor::bench::recorder->renamedTo.emplace_back(to);
  }
  return r;
}

}  // extern "C"
