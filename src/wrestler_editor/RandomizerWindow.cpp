/*
 * Builds the Randomizer dialog: three tick boxes on top, then one row per random attribute with a
 * tick box and a lower and an upper bound, each a small scroll bar beside a label that shows its
 * value. openOver remembers the editor, its focused control, the editor state and the pack, then
 * disables the editor. Confirm reads choices() from the controls and lets randomizerCheck refuse
 * them. Otherwise it draws with randomizerDraws, hands the result to `confirmed` and gives the
 * editor back. Cancel and Escape give it back without drawing, while the close box ends the
 * program.
 */
#include "wrestler_editor/RandomizerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/Colours.h"
#include "ui/ControlLook.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/ProgramEnd.h"

namespace editor {

namespace {

// Tick boxes from top to bottom: Check1, Check9, Check10, then Check2 .. Check8.
struct TickRow {
  // The N in the object name CheckN; the box is stored at Check[N - 1], so Check is indexed by
  // number, not by row.
  int number;
  const char* caption;
};
const TickRow kTopTicks[3] = {{1, "Create Auto Description"},
                              {9, "Create Random Ring Style"},
                              {10, "Create Random Date of Birth"}};

// Positions in twips: row i starts at 840 + i * 480, and tick boxes stand 240 from the left edge.
constexpr int kRowTop = 840, kRowStep = 480, kTickLeft = 240;
// Left edges of the lower-bound and upper-bound columns.
constexpr int kLowerLeft = 4680, kUpperLeft = 6840;

// Row 0 is at 840, and row 3, the first attribute row, is at 840 + 3 * 480 = 2280.
int tickTop(int rowIndex) { return kRowTop + rowIndex * kRowStep; }

// A vertical bar's upper arrow, the Up key and a wheel turn up all step the
// value down; a bound is a number, so every step is turned round and up
// raises it. The bar's value stays the number itself.
void upRaises(QScrollBar* bar) {
  // actionTriggered arrives after Qt has moved the slider position but before it copies that
  // position into the value. Setting the position here therefore replaces Qt's step with the
  // reversed one. At value 50 with a single step of 1, SingleStepAdd ends at 49, not 51.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
    int step = 0;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: step = -bar->singleStep(); break;
      case QAbstractSlider::SliderSingleStepSub: step = bar->singleStep(); break;
      case QAbstractSlider::SliderPageStepAdd: step = -bar->pageStep(); break;
      case QAbstractSlider::SliderPageStepSub: step = bar->pageStep(); break;
      // Drags and moves to either end are left as Qt makes them.
      default: return;
    }
    // The slider position already holds the untouched step; the value not yet.
    bar->setSliderPosition(bar->value() + step);
  });
}

}  // namespace

RandomizerWindow::RandomizerWindow(Dialogs& dialogs, Random& random, ProgramEnd& programEnd,
                                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs),
      random_(random),
      programEnd_(programEnd) {
  setObjectName(QStringLiteral("RandomizerWindow"));
  setWindowTitle(QStringLiteral("Randomizer"));
  fixSizeTwips(this, 8775, 7260);
  setBackColour(this, DarkBlue);
  addBackdrop(this);

  // Each tick box goes to the given row, but it is filed under its number, which is why the top
  // rows hold Check1, Check9 and Check10.
  auto makeTick = [this](int number, const char* caption, int row) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    box->setObjectName(QStringLiteral("Check%1").arg(number));
    setBackColour(box, Black);
    setForeColour(box, White);
    box->setAutoFillBackground(true);
    setEditorFont(box, 12);
    placeTwips(box, kTickLeft, tickTop(row), 4215, 375);
    Check[static_cast<std::size_t>(number - 1)] = box;
  };
  for (int i = 0; i < 3; ++i) makeTick(kTopTicks[i].number, kTopTicks[i].caption, i);

  auto* between = makeLabel(this, QStringLiteral("BetweenLabel"), QStringLiteral("Between"));
  setForeColour(between, White);
  setEditorFont(between, 12);
  between->setAlignment(Qt::AlignCenter);
  // The "Between" heading sits 420 twips above the first attribute row, over the two bound
  // columns.
  placeTwips(between, kLowerLeft, tickTop(3) - 420, 3300, 375);

  // Attribute a takes row 3 + a, tick box Check(a + 2) and bars VScroll(2a + 1) and VScroll(2a +
  // 2). For a = 0 that is row 3, Check[1], VScroll[0] as the lower bound and VScroll[1] as the
  // upper.
  for (std::size_t a = 0; a < kRandomAttributes; ++a) {
    const RandomAttributeInfo& info = randomAttributeInfo(a);
    const int row = 3 + static_cast<int>(a);
    makeTick(static_cast<int>(a) + 2, info.caption, row);
    const char* names[2] = {info.lowerName, info.upperName};
    const int lefts[2] = {kLowerLeft, kUpperLeft};
    for (int side = 0; side < 2; ++side) {
      const std::size_t index = a * 2 + static_cast<std::size_t>(side);
      auto* bar = new QScrollBar(Qt::Vertical, this);
      bar->setObjectName(QStringLiteral("VScroll%1").arg(index + 1));
      bar->setRange(1, info.highest);
      bar->setInvertedAppearance(true);
      upRaises(bar);
      wheelUpRaises(bar);
      // A click or Tab gives it the focus, so Up and Down reach it.
      bar->setFocusPolicy(Qt::StrongFocus);
      // The lower bound starts at 1 and the upper at the attribute's highest value, so the first
      // draw may use the whole range.
      bar->setValue(side == 0 ? 1 : info.highest);
      placeTwips(bar, lefts[side], tickTop(row), 375, 375);
      // The label takes its object name from the attribute table and starts with the bar's value;
      // from then on the connection below keeps the two equal.
      auto* label = makeLabel(this, QString::fromLatin1(names[side]), QString::number(bar->value()));
      setForeColour(label, White);
      setEditorFont(label, 12);
      placeTwips(label, lefts[side] + 435, tickTop(row), 900, 375);
      connect(bar, &QScrollBar::valueChanged, label,
              [label](int value) { label->setText(QString::number(value)); });
      VScroll[index] = bar;
      Bound[index] = label;
    }
    auto* andLabel = makeLabel(this, QStringLiteral("AndLabel%1").arg(a + 1), QStringLiteral("and"));
    setForeColour(andLabel, White);
    setEditorFont(andLabel, 12);
    placeTwips(andLabel, kLowerLeft + 1400, tickTop(row), 700, 375);
  }

  Label2 = makeNavyButton(this, "Label2", "Select All", 12);
  placeTwips(Label2, 4560, 240, 1935, 435);
  Label4 = makeNavyButton(this, "Label4", "Un-Select All", 12);
  placeTwips(Label4, 6600, 240, 1935, 435);
  Label13 = makeNavyButton(this, "Label13", "Cancel", 18);
  placeTwips(Label13, 240, 6240, 4035, 615);
  Label1 = makeNavyButton(this, "Label1", "Confirm", 18);
  placeTwips(Label1, 4500, 6240, 4035, 615);
  connect(Label2, &LabelButton::clicked, this, [this] { tickAll(true); });
  connect(Label4, &LabelButton::clicked, this, [this] { tickAll(false); });
  connect(Label13, &LabelButton::clicked, this, &RandomizerWindow::Cancel_Click);
  connect(Label1, &LabelButton::clicked, this, &RandomizerWindow::Confirm_Click);
  // Escape acts exactly as Cancel.
  closeOnEscape(this, [this] { Cancel_Click(); });
}

void RandomizerWindow::openOver(QWidget* editor, const RandomizerEditor& editorState,
                                const PackIdentity& pack) {
  editor_ = editor;
  // The focused control is taken before the editor is disabled, so backToEditor can give it the
  // focus again.
  opener_ = editor->focusWidget();
  editorState_ = editorState;
  pack_ = pack;
  show();
  CentreOnCaller(this, editor);
  raise();
  activateWindow();
  // The editor is disabled only after this window is shown, so no input reaches the editor while
  // the Randomizer is up.
  editor->setEnabled(false);
  focusFirstControl(this);
}

RandomizerChoices RandomizerWindow::choices() const {
  RandomizerChoices c;
  c.autoDescription = Check[0]->isChecked();
  // Check9 and Check10 are the top rows' ring style and date of birth, and attribute a reads
  // Check[a + 1].
  c.ringStyle = Check[8]->isChecked();
  c.dateOfBirth = Check[9]->isChecked();
  for (std::size_t a = 0; a < kRandomAttributes; ++a) {
    c.attribute[a] = Check[a + 1]->isChecked();
    // Confirm reads the labels, which always show their bar's value.
    c.lower[a] = Bound[a * 2]->text().toInt();
    c.upper[a] = Bound[a * 2 + 1]->text().toInt();
  }
  return c;
}

void RandomizerWindow::tickAll(bool ticked) {
  // Covers all ten boxes, the top three included.
  for (QCheckBox* box : Check) box->setChecked(ticked);
}

void RandomizerWindow::backToEditor() {
  hide();
  // Before the first openOver there is no editor to give back, so the window only hides.
  if (editor_ == nullptr) return;
  editor_->setEnabled(true);
  editor_->show();
  editor_->activateWindow();
  // The control that had the focus takes it back as it was, its text not
  // selected; without one the editor itself.
  if (opener_ != nullptr && opener_->isVisible() && opener_->isEnabled())
    opener_->setFocus(Qt::ActiveWindowFocusReason);
  else
    editor_->setFocus(Qt::OtherFocusReason);
}

void RandomizerWindow::Cancel_Click() { backToEditor(); }

void RandomizerWindow::Confirm_Click() {
  const RandomizerChoices current = choices();
  // On a refusal the message is shown and the window stays open with the choices untouched.
  if (const auto refusal = randomizerCheck(current, editorState_)) {
    dialogs_.show(*refusal);
    return;
  }
  const RandomizerResult result = randomizerDraws(current, editorState_, pack_, random_);
  // With no handler set the draw is discarded, but the window still returns to the editor.
  if (confirmed) confirmed(result);
  backToEditor();
}

void RandomizerWindow::closeEvent(QCloseEvent* event) {
  // The window is not closed. Ending the program goes through programEnd_ instead.
  event->ignore();
  programEnd_.endProgram();
}

}  // namespace editor
