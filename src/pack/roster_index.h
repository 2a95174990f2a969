#pragma once
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pack/records.h"

namespace editor {

// Wrestlers by NormalName, each name's entries chained in roster order, built
// once per action so no rule scans the roster. Keeps views of the roster's
// names: the roster must outlive it unchanged.
class RosterIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  explicit RosterIndex(const std::vector<WrestlerRecord>& roster);
  std::size_t first(std::string_view name) const;
  std::size_t next(std::size_t i) const { return next_[i]; }
  std::size_t last(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, std::size_t> first_;
  std::vector<std::size_t> next_;
};

}  // namespace editor
