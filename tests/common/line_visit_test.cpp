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

// The rule itself, a byte at a time: a line ends at CR and an LF right after
// it belongs to that end; any other LF stays in its line and is a lone one.
struct Cut {
  Lines lines;
  bool loneLineFeed = false;
};
Cut cutByteByByte(const std::string& bytes) {
  Cut cut;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      cut.lines.push_back(line);
      line.clear();
      open = false;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    if (bytes[i] == '\n') cut.loneLineFeed = true;
    line += bytes[i];
    open = true;
  }
  if (open) cut.lines.push_back(line);
  return cut;
}

// The sweeps go 64 bytes at a time: line ends on either side of a block's
// edge, and a file read in pieces cut anywhere, give what the rule gives.
TEST(ForEachLine, lineEndsAtBlockEdges_cutAsByteByByte) {
  const std::string ends[] = {"\r\n", "\r", "\n", "\r\r\n", "\n\r", "\r\n\n"};
  for (const std::string& end : ends)
    for (std::size_t at : {0, 1, 62, 63, 64, 65, 126, 127, 128, 129}) {
      std::string bytes(at, 'a');
      bytes += end;
      bytes += std::string(150, 'b') + end + "tail";
      for (const std::string& text : {bytes, bytes.substr(0, at + end.size()), bytes + "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end) + " at " + std::to_string(at) + ", size " +
                     std::to_string(text.size()));
        const Cut expected = cutByteByByte(text);
        Lines visited;
        forEachLine(text, [&](std::string_view line) { visited.emplace_back(line); });
        EXPECT_EQ(visited, expected.lines);
        const LineShape whole = lineShape(text);
        EXPECT_EQ(whole.lines, expected.lines.size());
        EXPECT_EQ(whole.loneLineFeed, expected.loneLineFeed);
        EXPECT_EQ(hasLoneLineFeed(text), expected.loneLineFeed);
        for (std::size_t split : {std::size_t{1}, at, at + 1, text.size() - 1}) {
          if (split == 0 || split >= text.size()) continue;
          LineScan pieces;
          pieces.add(std::string_view(text).substr(0, split));
          pieces.add(std::string_view(text).substr(split));
          EXPECT_EQ(pieces.shape().lines, whole.lines) << "cut at " << split;
          EXPECT_EQ(pieces.shape().loneLineFeed, whole.loneLineFeed) << "cut at " << split;
          EXPECT_EQ(pieces.shape().carriageReturns, whole.carriageReturns) << "cut at " << split;
        }
      }
    }
}

}  // namespace
}  // namespace editor
