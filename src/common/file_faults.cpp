/*
 * Keeps the test hooks declared in file_faults.h, one static each, built on first use; each setter
 * replaces its hook and each query asks it, and an empty hook makes nothing fail (the bool queries
 * answer false, temporaryStepFails answers 0).
 */
#include "common/file_faults.h"

#include <utility>

namespace editor {
namespace {
// Each kind of fault has its own static, so a fault set for writes never answers for folder syncs.
FileFault& current() {
  static FileFault fault;
  return fault;
}
FileFault& unreplaceable() {
  static FileFault fault;
  return fault;
}
FileFault& folderSync() {
  static FileFault fault;
  return fault;
}
TemporaryStepFault& temporaryStep() {
  static TemporaryStepFault fault;
  return fault;
}
ChangeStepHook& stepHook() {
  static ChangeStepHook hook;
  return hook;
}
}  // namespace

void setChangeStepHook(ChangeStepHook hook) { stepHook() = std::move(hook); }

// The hook is tested before it is called, since calling an empty std::function throws.
bool changeStepFails(int step) { return stepHook() && stepHook()(step); }

void setFileFault(FileFault fault) { current() = std::move(fault); }

bool faultAt(const std::filesystem::path& path) { return current() && current()(path); }

void setUnreplaceableFault(FileFault fault) { unreplaceable() = std::move(fault); }

bool unreplaceableAt(const std::filesystem::path& path) {
  return unreplaceable() && unreplaceable()(path);
}

void setTemporaryStepFault(TemporaryStepFault fault) { temporaryStep() = std::move(fault); }

int temporaryStepFails(const char* step) { return temporaryStep() ? temporaryStep()(step) : 0; }

void setFolderSyncFault(FileFault fault) { folderSync() = std::move(fault); }

bool folderSyncFails(const std::filesystem::path& dir) { return folderSync() && folderSync()(dir); }

}  // namespace editor
