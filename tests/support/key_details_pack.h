#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "pack/pack_model.h"
#include "common/overview_status.h"

namespace editor {

// A small pack starting on Monday 1 January 2024, every file ended by CR LF:
// an injured wrestler and a free agent, promotion "GPW" with a next big show on
// 20 January 2024, a title won on 1 December 2023 (reign 31) and a vacant one,
// and a feud that began on 1 December 2023 followed by a partial record.
// The wrestlers file lacks its last line end, so any rewrite shows.
struct KeyDetailsPack {
  explicit KeyDetailsPack(const std::filesystem::path& dir);
  // The model and overview as an open leaves them.
  void load(PackModel& model, OverviewStatus& overview) const;
  std::filesystem::path file(const std::string& name) const { return folder / name; }
  std::string bytes(const std::string& name) const;
  // Every file of the pack folder with its bytes.
  std::map<std::string, std::string> snapshot() const;

  std::filesystem::path game, folder;
};

}  // namespace editor
