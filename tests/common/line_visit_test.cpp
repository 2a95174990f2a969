#include <gtest/gtest.h>

#include "common/text_file.h"

namespace editor {
namespace {

// forEachLine and countLines must cut exactly where splitLines does.
TEST(ForEachLine, cutsLikeSplitLines) {
  const std::string cases[] = {
      "", "a", "a\r\n", "a\r\nb", "a\rb\r", "a\n b\r\n", "\r\n\r\n", "\r", "\n", "a\r\r\nb\n",
      std::string("x\0y\r\nz", 6),
  };
  for (const auto& bytes : cases) {
    Lines visited;
    forEachLine(bytes, [&](std::string_view line) { visited.emplace_back(line); });
    EXPECT_EQ(visited, splitLines(bytes)) << testing::PrintToString(bytes);
    EXPECT_EQ(countLines(bytes), visited.size()) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace editor
