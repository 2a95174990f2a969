/*
 * Gives empty lines when the demo file cannot be read.
 */
#include "support/demo_main_data.h"

#include "support/temp_dir.h"

namespace editor {

Lines demoPackMainData() {
  return readLines(demoGameSource() / "Data Packs" / "Tollvane Demo" / "maindata.qz1")
      .value_or(Lines{});
}

}  // namespace editor
