/*
 * Builds the value-entry panel from controls placed straight on the screen, with sizes in twips,
 * and starts it hidden. open() fills the labels and hides the screen controls that lie under the
 * frame. It then shows and raises each part and gives the entry the focus. close() hides the
 * parts, shows the covered controls again and tells BoxFocus. The two buttons and Enter only call
 * the confirmClicked and cancelClicked callbacks, and each checks for an empty callback first, so
 * the screen that owns the box decides what they do.
 */
#include "ui/ValueBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/TypingLimiter.h"

namespace editor {

namespace {
constexpr VbColour kYellow = 0x0000FFFF;
constexpr double kTextPoints = 14.25;
constexpr double kButtonPoints = 18;
}  // namespace

ValueBox::ValueBox(QWidget* screen) : QObject(screen) {
  Shape2 = makeBoxPanel(screen, "Shape2");
  placeTwips(Shape2, 3165, 2280, 8655, 5295);

  BoxHeader = makeLabel(screen, QStringLiteral("BoxHeader"));
  BoxHeader->setAlignment(Qt::AlignCenter);
  BoxHeader->setWordWrap(true);
  setForeColour(BoxHeader, kYellow);
  setEditorFont(BoxHeader, kTextPoints);
  placeTwips(BoxHeader, 3360, 2520, 8295, 735);

  BoxCurrentValue = makeLabel(screen, QStringLiteral("BoxCurrentValue"));
  setForeColour(BoxCurrentValue, White);
  setEditorFont(BoxCurrentValue, kTextPoints);
  placeTwips(BoxCurrentValue, 3360, 3360, 8295, 375);

  BoxTextHeader = makeLabel(screen, QStringLiteral("BoxTextHeader"), QStringLiteral("New Value: "));
  setForeColour(BoxTextHeader, White);
  setEditorFont(BoxTextHeader, kTextPoints);
  placeTwips(BoxTextHeader, 3360, 4200, 2055, 375);

  BoxText = new QLineEdit(screen);
  BoxText->setObjectName(QStringLiteral("BoxText"));
  setBackColour(BoxText, Navy);
  setForeColour(BoxText, White);
  setEditorFont(BoxText, kTextPoints);
  placeTwips(BoxText, 5400, 4200, 6225, 495);
  // With a limit of -1 the entry is not cut by length, but typing is still held to Windows-1252
  // characters with no line break.
  setTypingLimit(BoxText, -1);

  BoxInfo = makeLabel(screen, QStringLiteral("BoxInfo"));
  BoxInfo->setWordWrap(true);
  BoxInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(BoxInfo, White);
  setEditorFont(BoxInfo, kTextPoints);
  placeTwips(BoxInfo, 3360, 5040, 8295, 1455);

  BoxCancel = makeNavyButton(screen, "BoxCancel", "Cancel", kButtonPoints);
  placeTwips(BoxCancel, 3360, 6840, 4065, 495);
  BoxConfirm = makeNavyButton(screen, "BoxConfirm", "Confirm", kButtonPoints);
  placeTwips(BoxConfirm, 7560, 6840, 4065, 495);

  // An unset std::function is skipped, so clicks before the screen sets the callbacks do nothing.
  connect(BoxCancel, &LabelButton::clicked, this, [this] {
    if (cancelClicked) cancelClicked();
  });
  connect(BoxConfirm, &LabelButton::clicked, this, [this] {
    if (confirmClicked) confirmClicked();
  });
  // Built after both buttons because it gets the full part list and BoxCancel; close() below needs
  // it to exist.
  keys_ = new BoxFocus(this, parts(), BoxCancel);
  // Enter in the entry confirms it, as the box's one default action.
  connect(BoxText, &QLineEdit::returnPressed, this, [this] {
    // Guarded by open_, so Enter in the entry while the box is closed never confirms.
    if (open_ && confirmClicked) confirmClicked();
  });
  // Every box starts closed, so close() also runs showAgain and closed() once before the first
  // open.
  close();
}

void ValueBox::open(const QString& header, const QString& currentValue, const QString& text,
                    const QString& info) {
  BoxHeader->setText(header);
  BoxCurrentValue->setText(QStringLiteral("Current Value: ") + currentValue);
  BoxText->setText(text);
  BoxInfo->setText(info);
  keys_->aboutToOpen();
  open_ = true;
  // Covers the screen's controls only when nothing is hidden yet, so a second open() while the box
  // is open does not hide them again.
  if (!under_.active()) under_.hideUnder(Shape2, parts());
  // Raising in the order of parts() leaves Shape2 at the bottom and each later control above it,
  // so the frame never covers the labels or buttons.
  for (QWidget* w : parts()) {
    w->show();
    w->raise();
  }
  BoxText->setFocus(Qt::OtherFocusReason);
  // Selecting the whole text lets the first keystroke replace the old value.
  BoxText->selectAll();
}

void ValueBox::close() {
  open_ = false;
  for (QWidget* w : parts()) w->hide();
  under_.showAgain();
  keys_->closed();
}

std::vector<QWidget*> ValueBox::parts() const {
  // The order here is the stacking order that open() makes by raising each part in turn.
  return {Shape2, BoxHeader, BoxCurrentValue, BoxTextHeader, BoxText, BoxInfo, BoxCancel, BoxConfirm};
}

}  // namespace editor
