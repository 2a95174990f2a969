#pragma once
#include <string>

#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Turns the 252 lines of a "Quazmire 1.3" main data list into the 417-line form:
// appends the lines this game added (the pack's name, author and images folder,
// default visuals and the game's fixed values) and rescales the old lines whose
// units differ between the games. Works on the list only; the caller writes it.
// A rescaled value that leaves the range of the number that holds it is
// reported, never wrapped; the list is then left as it was.
Status Updatev13tov14MainData(Lines& maindata, const std::string& DataPackName,
                              const std::string& DataPackAuthor);

}  // namespace editor
