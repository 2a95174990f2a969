#pragma once
// What a benchmark's action does to the disk, counted at the system calls
// themselves (this program's own open, fsync and rename stand in front of the
// C library's), so an action and its raw twin are counted alike and a run
// shows that each one did its work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace editor::bench {

struct IoCounts {
  std::uint64_t reads = 0;   // regular files opened for reading
  std::uint64_t writes = 0;  // regular files synced (every write of the editor is synced)
  std::uint64_t syncs = 0;   // every fsync, of files and of folders
  std::uint64_t renames = 0;
};
IoCounts ioCounts();

// Counts from here to its end and sets the counters files_read, files_written
// and syncs per iteration; a benchmark that must work fails when its action
// read and wrote nothing.
class CountIo {
 public:
  explicit CountIo(benchmark::State& state, bool mustWork = true);
  ~CountIo();
  CountIo(const CountIo&) = delete;
  CountIo& operator=(const CountIo&) = delete;

 private:
  benchmark::State& state_;
  bool mustWork_;
  IoCounts start_;
};

// Nothing is counted while one stands: the set-up between timed passes.
class NoCount {
 public:
  NoCount();
  ~NoCount();
  NoCount(const NoCount&) = delete;
  NoCount& operator=(const NoCount&) = delete;
};

// Records the regular files read and the files renamed into place (the
// targets) while it stands: an action's file work, for its raw twin.
class RecordIo {
 public:
  RecordIo();
  ~RecordIo();
  RecordIo(const RecordIo&) = delete;
  RecordIo& operator=(const RecordIo&) = delete;
  std::vector<std::filesystem::path> read, renamedTo;
  std::uint64_t syncs = 0, fileSyncs = 0;
};

// An action's file work, recorded in one untimed pass: what its raw twin does
// with plain system calls. The twin reads each file the action read (once,
// however often the action read it), writes
// each file the action renamed into place with the bytes it left there (a
// synced temporary renamed over it), writes and removes one synced scratch
// file for each other file the action synced (its journal), reads a scratch
// file back for each read of a file the action removed before it ended (its
// journal again), and syncs the folder as often as the action synced folders.
struct FileWork {
  std::vector<std::filesystem::path> read;
  std::vector<std::pair<std::filesystem::path, std::string>> written;
  std::uint64_t otherFileSyncs = 0, folderSyncs = 0, scratchReads = 0;
  std::filesystem::path folder;
};
template <class Action>
FileWork recordFileWork(const std::filesystem::path& folder, Action&& action);
FileWork fileWorkOf(const RecordIo& recorded, const std::filesystem::path& folder);
// Does the work; false when a file could not be read or written.
bool replayRaw(const FileWork& work, std::string& buffer);

// The timed loop of a raw twin, with its counters.
void runRawTwin(benchmark::State& state, const FileWork& work);

template <class Action>
FileWork recordFileWork(const std::filesystem::path& folder, Action&& action) {
  RecordIo recorded;
  action();
  return fileWorkOf(recorded, folder);
}

// Plain system calls, for the raw twins: one file read whole into `buffer`
// (kept between calls, never zero-filled), and one file written as the editor
// writes (a temporary beside it, written, synced, renamed over it).
std::size_t rawRead(const std::filesystem::path& file, std::string& buffer);
void rawWrite(const std::filesystem::path& file, const std::string& bytes);
void rawSyncFolder(const std::filesystem::path& folder);

}  // namespace editor::bench
