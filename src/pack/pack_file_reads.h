#pragma once
#include <string>
#include <vector>

#include "common/paths.h"

namespace editor {

// What a look over every text file of a pack found, each line naming its file.
struct PackFileFindings {
  // A file of the pack's own kinds (the relationships, alter egos, venues,
  // main data, scenario, title histories, recaps) that could not be read
  // whole: too large, no plain file in its place, lines that do not end in
  // CR LF, a cut record count. The game would misread it too, so no check may
  // call the pack ready over it.
  std::vector<std::string> errors;
  // A byte-order mark or NUL bytes, and any other text file that could not
  // be read.
  std::vector<std::string> warnings;
};

// Every text file of the pack folder, in name order, but those named in
// `readElsewhere` (compared without regard to case), whose readers name them
// themselves.
PackFileFindings packFileFindings(const PackPath& folder,
                                  const std::vector<std::string>& readElsewhere = {});

}  // namespace editor
