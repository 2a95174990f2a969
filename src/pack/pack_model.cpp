#include "pack/pack_model.h"

#include "common/paths.h"

namespace editor {

std::filesystem::path PackModel::packFolder() const {
  return packDir(gameFolder, identity.DataPackName);
}

void PackModel::clear() {
  const auto game = gameFolder;
  *this = PackModel{};
  gameFolder = game;
}

}  // namespace editor
