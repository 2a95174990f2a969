/*
 * Builds the parts the parameter screens share, all placed in twips: caption rows, clickable
 * yellow figures, the title, the info circle with two hints, and the Back, Reset and Confirm row.
 * commitMainData is how a screen saves main data: it writes the lines and only after a successful
 * write lets the session's model take them.
 */
#include "pack_settings/ParameterScreenParts.h"

#include <QLabel>

#include "pack/main_data.h"
#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/TextConvert.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {
constexpr VbColour kYellow = 0x0000FFFF;
constexpr VbColour kCircleBlue = 0x00FF0000;
// Rows and figures share this height, so a caption and a figure at the same top line up.
constexpr int kRowHeight = 375;
}  // namespace

QLabel* makeRowText(QWidget* screen, const QString& name, const QString& caption, int left,
                    int top, int width, Qt::Alignment align) {
  QLabel* label = makeLabel(screen, name, caption);
  label->setAlignment(align);
  setForeColour(label, White);
  setEditorFont(label, kRowPoints);
  placeTwips(label, left, top, width, kRowHeight);
  return label;
}

LabelButton* makeFigure(QWidget* screen, const char* name, int left, int top, int width,
                        Qt::Alignment align) {
  // The placeholder text shows until a screen writes the figure's value.
  auto* figure = new LabelButton(QStringLiteral("100,000,000"), screen);
  figure->setObjectName(QString::fromLatin1(name));
  // Vertical centring is always added to the given horizontal alignment.
  figure->setAlignment(align | Qt::AlignVCenter);
  setForeColour(figure, kYellow);
  setEditorFont(figure, kRowPoints);
  placeTwips(figure, left, top, width, kRowHeight);
  return figure;
}

QLabel* makeScreenTitle(QWidget* screen, const QString& caption) {
  return makeScreenHeading(screen, "label1", caption);
}

void makeHints(QWidget* screen) {
  QLabel* circle = makeLabel(screen, QStringLiteral("InfoCircle"), QStringLiteral("i"));
  circle->setAlignment(Qt::AlignCenter);
  placeTwips(circle, 7320, 8400, 405, 405);
  const QColor blue = toQColor(kCircleBlue);
  // A circle: the radius is half the 405-twip side converted to pixels.
  circle->setStyleSheet(QStringLiteral("background-color: %1; color: white; border: 1px solid "
                                       "white; border-radius: %2px;")
                            .arg(blue.name())
                            .arg(twipsToPixels(405) / 2));
  setEditorFont(circle, kHintPoints);
  QLabel* hint1 = makeRowText(screen, QStringLiteral("HintLabel1"),
                              QStringLiteral("Click on the yellow figures to change them (optional)"),
                              765, 9000, 13455, Qt::AlignCenter);
  QLabel* hint2 = makeRowText(
      screen, QStringLiteral("HintLabel2"),
      QStringLiteral("Level 4 = Small National / Level 5 = Medium National / Level 6 = Large National"),
      765, 9480, 13455, Qt::AlignCenter);
  setEditorFont(hint1, kHintPoints);
  setEditorFont(hint2, kHintPoints);
}

// The three buttons share a row at top 10080, each 4425 twips wide, with left edges 4518 twips
// apart.
void makeBottomButtons(QWidget* screen, LabelButton** back, LabelButton** reset,
                       LabelButton** confirm) {
  *back = makeNavyButton(screen, "BackButton", "Back", kBottomButtonPoints);
  placeTwips(*back, 765, 10080, 4425, 615);
  *reset = makeNavyButton(screen, "ResetButton", "Reset", kBottomButtonPoints);
  placeTwips(*reset, 5283, 10080, 4425, 615);
  *confirm = makeNavyButton(screen, "ConfirmButton", "Confirm", kBottomButtonPoints);
  placeTwips(*confirm, 9801, 10080, 4425, 615);
}

// stored is taken by value and moved into the model on success.
bool commitMainData(Session& session, Dialogs& dialogs, Lines stored) {
  const SaveResult s = writeMainData(session.model.packFolder(), stored);
  // A failed write leaves the model's main data unchanged and shows the error.
  if (!s) {
    dialogs.warning(fromCp1252Lines(s.error()));
    return false;
  }
  // The new file is in place: the model takes it, so the next save keeps it.
  session.model.maindata = std::move(stored);
  // A write that succeeded but is not clean still counts as stored; its note is shown after the
  // model takes the lines.
  if (!s.clean()) dialogs.warning(fromCp1252Lines(s.error()));
  return true;
}

}  // namespace editor
