#pragma once
#include <filesystem>
#include <functional>

namespace editor {

// Tests make chosen changes of the file system fail through this, so that every
// failure path is tried whoever runs the tests (permissions do not bind the
// superuser). While a fault is set, a write, a new folder or a removal whose
// path it accepts fails as a full disk or a locked folder would.
using FileFault = std::function<bool(const std::filesystem::path&)>;
void setFileFault(FileFault fault);  // an empty one clears it
bool faultAt(const std::filesystem::path& path);

// Tests stop a change of several files at each of its steps in turn: the hook
// runs before every step (each temporary written, the journal, each rename or
// delete, the journal's removal; the open's recovery numbers its own steps
// the same way) with the step's number from 0. It may end the process there,
// or answer true to make that step fail as a failed write would.
// Tests make a target of a change unreplaceable (as an immutable file, a
// read-only mount or a file of another owner would be, none of which binds the
// superuser) at the test the commit runs before its first rename.
void setUnreplaceableFault(FileFault fault);  // an empty one clears it
bool unreplaceableAt(const std::filesystem::path& path);

// Tests make the sync of a chosen folder fail, as an I/O error would.
void setFolderSyncFault(FileFault fault);  // an empty one clears it
bool folderSyncFails(const std::filesystem::path& dir);

// Tests make a step of filling a temporary ("chmod", "close") fail with the
// error number the fault answers (0: it runs), as a file system refusing it would.
using TemporaryStepFault = std::function<int(const char* step)>;
void setTemporaryStepFault(TemporaryStepFault fault);  // an empty one clears it
int temporaryStepFails(const char* step);

using ChangeStepHook = std::function<bool(int step)>;
void setChangeStepHook(ChangeStepHook hook);  // an empty one clears it
bool changeStepFails(int step);

}  // namespace editor
