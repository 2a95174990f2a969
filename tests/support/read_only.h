#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "common/file_faults.h"

namespace editor {

// Makes a folder refuse every change for the life of the object: no file can be
// created, replaced or removed in it. Permissions alone do not stop the
// superuser, so the folder is also marked immutable where the file system
// allows it. `active()` is false when neither took effect (the test should skip).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool active() const { return active_; }

 private:
  std::filesystem::path folder_;
  bool immutable_ = false;
  bool active_ = false;
};

// Makes every write, new folder or removal at a path that `fails` accepts fail
// for the life of the object, through the core's own fault seam: unlike
// permissions, this binds the superuser too.
class FailingPaths {
 public:
  explicit FailingPaths(std::function<bool(const std::filesystem::path&)> fails);
  ~FailingPaths();
  FailingPaths(const FailingPaths&) = delete;
  FailingPaths& operator=(const FailingPaths&) = delete;
};

// Makes every target that `unreplaceable` accepts fail the test a change runs
// before its first rename, for the life of the object (as an immutable file
// would, which the superuser cannot replace either).
class UnreplaceablePaths {
 public:
  explicit UnreplaceablePaths(std::function<bool(const std::filesystem::path&)> unreplaceable);
  ~UnreplaceablePaths();
  UnreplaceablePaths(const UnreplaceablePaths&) = delete;
  UnreplaceablePaths& operator=(const UnreplaceablePaths&) = delete;
};

// Makes the sync of the folders the fault accepts fail (see setFolderSyncFault)
// for the life of the object.
class FolderSyncFault {
 public:
  explicit FolderSyncFault(FileFault fault) { setFolderSyncFault(std::move(fault)); }
  ~FolderSyncFault() { setFolderSyncFault({}); }
  FolderSyncFault(const FolderSyncFault&) = delete;
  FolderSyncFault& operator=(const FolderSyncFault&) = delete;
};

// Runs the hook before each step of a change (see setChangeStepHook) for the
// life of the object.
class StepHook {
 public:
  explicit StepHook(ChangeStepHook hook) { setChangeStepHook(std::move(hook)); }
  ~StepHook() { setChangeStepHook({}); }
  StepHook(const StepHook&) = delete;
  StepHook& operator=(const StepHook&) = delete;
};

// A fault for one file or folder name, wherever it lies.
std::function<bool(const std::filesystem::path&)> named(std::string name);

}  // namespace editor
