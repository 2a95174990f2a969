#pragma once
#include "common/paths.h"
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace editor {

// The championships files saved in the pack, read once per action: for a title
// name or holder name, how many saved records carry it, in all and per owner.
// Keys are views into the files' bytes, kept for the life of the object.
class PackTitles {
 public:
  // Takes a file's bytes: records start every 20 lines; a line past the end reads "".
  // Returns the file's number for removeFile.
  std::size_t addFile(std::string bytes);
  // Takes back the counts file `index` added; a second call does nothing. Its
  // bytes stay held, since keys still view them.
  void removeFile(std::size_t index);
  // The bytes file `index` added.
  std::string_view fileBytes(std::size_t index) const { return *files_.at(index); }
  // Saved records of owners other than `owner` that carry the name.
  int nameClashes(std::string_view owner, std::string_view name) const;
  int holderClashes(std::string_view owner, std::string_view holder) const;
  // Saved records of any owner that carry the name.
  int nameCount(std::string_view name) const;

 private:
  using Pair = std::pair<std::string_view, std::string_view>;
  struct PairHash {
    std::size_t operator()(const Pair& p) const;
  };
  void add(std::string_view owner, std::string_view name, std::string_view holder, int delta);
  void count(std::string_view file, int delta);
  std::vector<std::unique_ptr<std::string>> files_;
  std::vector<bool> removed_;
  std::unordered_map<std::string_view, int> names_, holders_;
  std::unordered_map<Pair, int, PairHash> namesByOwner_, holdersByOwner_;
};

// Every "*.titles" file of the pack folder except `ownFile` (compared without
// regard to case; empty for none), whose saved state predates the edit. A file
// that cannot be read adds nothing.
PackTitles readPackTitles(const PackPath& packFolder, const std::string& ownFile);

}  // namespace editor
