/*
 * Locates the open pack's folder and resets the model while keeping the game folder.
 */
#include "pack/pack_model.h"

#include "common/paths.h"

namespace editor {

PackPath PackModel::packFolder() const {
  return packDir(gameFolder, PackText(identity.DataPackName));
}

void PackModel::clear() {
  const auto game = gameFolder;
  *this = PackModel{};
  gameFolder = game;
}

}  // namespace editor
