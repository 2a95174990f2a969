#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "ui/session.h"

namespace editor {

// A valid generated pack, opened as the program opens it, in which wrestlers
// are stored with a trailing blank in every file that names them: "Quinn
// Quarry ", and of the first promotion a singles champion, the authority
// figure and a feud's first participant, and the first alter ego. `clean` holds every file
// of the pack as it must read once the names are stored trimmed.
struct TrimmedNamePack {
  std::filesystem::path folder;
  std::map<std::filesystem::path, std::string> clean;
  std::size_t names = 0;  // how many wrestlers are stored with the blank

  void open(const std::filesystem::path& game, Session& session);
  // The files of the pack that differ from `clean`, named.
  std::string filesNotClean() const;
};

}  // namespace editor
