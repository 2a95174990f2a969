#pragma once
#include <string>

#include "ui/session.h"

namespace editor {

// Runs Confirm Data Pack to its end, going on past every warning; what every
// report said goes into `shown`, and the result is whether the pack was called ready.
bool confirmToTheEnd(Session& session, std::string& shown);

}  // namespace editor
