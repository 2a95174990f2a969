/*
 * Builds the guide and help texts of the general details editor from fixed lines, joined with CR
 * LF. Each production values guide comes from one row of kProductionValuesGuide.
 */
#include "promotion_details/promotion_guides.h"

#include "common/message.h"

namespace editor {

namespace {

// CR LF goes between lines and never after the last, and an empty entry gives a blank line: {"a",
// "", "b"} becomes "a\r\n\r\nb".
std::string joined(std::initializer_list<std::string> lines) {
  std::string text;
  bool first = true;
  for (const std::string& line : lines) {
    if (!first) text += kCrLf;
    first = false;
    text += line;
  }
  return text;
}

}  // namespace

std::string levelsGuideText() {
  return joined({"Level 1 = Basic Independent", "Level 2 = Local Independent",
                 "Level 3 = Regional Independent", "Level 4 = Small National",
                 "Level 5 = Medium National", "Level 6 = Large National"});
}

std::string productionValuesGuideText(const ProductionValuesGuideRow& row) {
  const std::string expected = "Expected Production Values: ";
  // The eleven lines are four show headings, four value lines and three blank separators.
  return joined({"Primary Shows", expected + row.primary, "", "Secondary Shows",
                 expected + row.secondary, "", "Big Shows", expected + row.big, "",
                 "House Shows", expected + row.house});
}

std::string welcomeMessageHelpText() {
  return joined({"The player will receive this message in their Inbox when they start a game "
                 "controlling this promotion.",
                 "",
                 "The game will automatically add the to and from part of the message - your "
                 "text here should just be the bit inbetween.",
                 "",
                 "To use the player's name in the message, use the codes:",
                 "",
                 "<PLAYERFULLNAME>\tFor the player's full name",
                 "<PLAYERFIRSTNAME>\tFor the player's first name"});
}

}  // namespace editor
