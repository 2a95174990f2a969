#pragma once
#include "common/text_file.h"

namespace editor {

// The demo pack's main data lines, as the bundled file holds them.
Lines demoPackMainData();

}  // namespace editor
