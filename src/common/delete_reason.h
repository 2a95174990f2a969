#pragma once

namespace editor {

// Why a pack file is deleted. Every delete states it, so none can skip the
// check a file not read whole must pass.
enum class DeleteWhy {
  // The list read from the file was emptied: the writer's gate decides first
  // (changeableAsRead), so a file misread is never deleted from what was read.
  ListEmptied,
  // The user deleted the whole file, record, promotion or picture: it goes
  // whatever it holds.
  WholeRemoved,
  // Its bytes were copied whole to another name first: it goes whatever it holds.
  CopiedElsewhere,
};

}  // namespace editor
