/*
 * Checks that reading wrestlers.qz1 bytes straight into records matches splitting the bytes into
 * lines and loading those lines. The result flag, the messages and every record must agree for
 * whole, unterminated, overlong, empty and older-form input.
 */
#include <gtest/gtest.h>

#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"

namespace editor {
namespace {

// Compares every field listed in kFields through its member pointer, and also OriginalName, which
// is not listed there.
bool sameRoster(const std::vector<WrestlerRecord>& a, const std::vector<WrestlerRecord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (auto field : WrestlerRecord::kFields)
      if (a[i].*field != b[i].*field) return false;
    if (a[i].OriginalName != b[i].OriginalName) return false;
  }
  return true;
}

// Reading the bytes straight into records gives what the lines would give.
TEST(WrestlersFileLoadBytes, matchesTheLoadOfTheLines) {
  std::vector<WrestlerRecord> roster = sampleRoster(3);
  roster[1].WrestlerTags = "";
  roster[1].LongName = "UK";  // migrated on load
  const std::string whole = joinLines(linesFromRecords(roster));
  const std::string legacy =
      joinLines(legacyWrestlerLines("Old One", "USA")) + joinLines(legacyWrestlerLines("Old Two", "Japan"));
  const struct {
    std::string bytes;
    bool olderForm;
  } cases[] = {
      {whole, false},
      {whole.substr(0, whole.size() - 2), false},  // no end after the last line
      {whole + "extra\r\n", false},                // refused: the locator's messages
      {"", false},
      {legacy, true},
      {whole, true},
  };
  // The last case reads current-form bytes as the older form, so the two paths must also refuse in
  // the same way.
  for (const auto& c : cases) {
    const WrestlersLoadResult fast = WrestlersFileLoadBytes(c.bytes, c.olderForm);
    const WrestlersLoadResult slow = WrestlersFileLoad(splitLines(c.bytes), c.olderForm);
    EXPECT_EQ(fast.accepted, slow.accepted);
    EXPECT_EQ(fast.messages, slow.messages);
    EXPECT_TRUE(sameRoster(fast.roster, slow.roster)) << c.bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace editor
