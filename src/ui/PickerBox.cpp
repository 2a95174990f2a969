/*
 * A picker box drawn straight onto a screen, in one of two kinds: a picture picker that lists a
 * folder's files with a preview, or a commentary team whose seats are filled from a list of names.
 * open or openTeam places and shows the parts of one kind, with BoxFocus remembering the focus
 * before and returning it after; close hides every part of both kinds. The picture kind keeps the
 * pick in pending_. rowChosen updates it as the list moves, and PictureListRefresh refills the
 * list, keeping it hidden until Timer1 fires. The team kind moves names between the list and the
 * seats, while eventFilter shows a seat's remove mark on hover or focus and takes its keys.
 */
#include "ui/PickerBox.h"

#include <QEvent>
#include <QBuffer>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <vector>

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

constexpr VbColour kYellow = 0x0000FFFF;
constexpr VbColour kRedSeat = 0x000000FF;
// QImageReader's allocation limit is counted in megabytes; a picture that needs more to decode
// reads as a null image.
constexpr int kPictureLimitMb = 64;  // a picture larger than this is no picture here

// A commentator's seat: a Tab stop that shows the focus; its mark and keys
// belong to the box.
class Seat : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // The focus mark is drawn 3 pixels inside the edge, in a colour chosen against the palette's
  // window colour.
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    drawFocusMark(painter, rect().adjusted(3, 3, -3, -3),
                  focusMarkColour(palette().color(QPalette::Window), palette().color(QPalette::WindowText)));
  }
};

// Layouts give rectangles in twips; this passes one on to placeTwips.
void place(QWidget* w, const QRect& twips) {
  placeTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

QPixmap loadPicture(const std::filesystem::path& file, std::string* error) {
  // Read through the core, so a picture behind a link or a hidden name is none
  // and a huge file is never read into memory.
  ReadFault fault = ReadFault::None;
  // readBytes reports why nothing came back in fault. A missing file gives no message, so an
  // absent picture is silently none.
  const std::optional<std::string> bytes = readBytes(file, ReadBound::Picture, &fault);
  if (!bytes) {
    if (error && fault != ReadFault::Missing)
      *error = readFaultMessage(file, fault, ReadBound::Picture);
    return QPixmap();
  }
  QByteArray data = QByteArray::fromStdString(*bytes);
  QBuffer buffer(&data);
  // The limit is static, so it holds for every QImageReader in the process from now on.
  QImageReader::setAllocationLimit(kPictureLimitMb);
  QImageReader reader(&buffer);
  // The format is decided from the bytes, since a buffer has no file name to judge by.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Every part is a child of the screen itself, placed in screen coordinates. The constructor ends
// with close(), so all parts start hidden.
PickerBox::PickerBox(QWidget* screen) : QObject(screen) {
  Shape2 = makeBoxPanel(screen, "Shape2");

  BoxHeader = makeLabel(screen, QStringLiteral("BoxHeader"));
  BoxHeader->setAlignment(Qt::AlignCenter);
  setForeColour(BoxHeader, kYellow);
  setEditorFont(BoxHeader, 14.25);

  BoxList1 = new QListWidget(screen);
  BoxList1->setObjectName(QStringLiteral("BoxList1"));
  setBackColour(BoxList1, Navy);
  setForeColour(BoxList1, White);
  setEditorFont(BoxList1, 12);
  // Rows of one height: a list of thousands of names lays out at once.
  BoxList1->setUniformItemSizes(true);

  BoxImage = makeLabel(screen, QStringLiteral("BoxImage"));
  BoxImage->setFrameStyle(QFrame::Box | QFrame::Plain);
  setForeColour(BoxImage, White);
  BoxImage->setScaledContents(true);
  BoxImage->setWordWrap(true);

  BoxButton = makeNavyButton(screen, "BoxButton", "Refresh List", 14.25);
  BoxInfo = makeLabel(screen, QStringLiteral("BoxInfo"));
  BoxInfo->setWordWrap(true);
  BoxInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(BoxInfo, White);
  setEditorFont(BoxInfo, 12);
  BoxCancel = makeNavyButton(screen, "BoxCancel", "Cancel", 18);
  BoxConfirm = makeNavyButton(screen, "BoxConfirm", "Confirm", 18);

  commBG = new QFrame(screen);
  commBG->setObjectName(QStringLiteral("commBG"));
  commBG->setAutoFillBackground(true);
  setBackColour(commBG, Black);
  commBG->setMouseTracking(true);
  commBG->installEventFilter(this);
  // Each seat tracks the mouse and is filtered by this box, so eventFilter sees the pointer move
  // over it even with no button down.
  for (int k = 0; k < kSeats; ++k) {
    const auto at = static_cast<std::size_t>(k);
    QLabel* seat = new Seat(screen);
    seat->setObjectName(QStringLiteral("Comm%1Label").arg(k + 1));
    seat->setTextFormat(Qt::PlainText);
    // Reached by Tab: Delete or Enter empties it, as its mark does.
    seat->setFocusPolicy(Qt::TabFocus);
    seat->setFrameStyle(QFrame::Box | QFrame::Plain);
    seat->setAlignment(Qt::AlignCenter);
    seat->setAutoFillBackground(true);
    setForeColour(seat, White);
    setEditorFont(seat, 14.25);
    seat->setCursor(Qt::PointingHandCursor);
    seat->setMouseTracking(true);
    seat->installEventFilter(this);
    CommLabel[at] = seat;
    LabelButton* mark = new LabelButton(QStringLiteral("x"), screen);
    mark->setObjectName(QStringLiteral("comm%1X").arg(k + 1));
    mark->setAlignment(Qt::AlignCenter);
    mark->setToolTip(QStringLiteral("Remove"));
    mark->setCursor(Qt::PointingHandCursor);
    mark->setFocusPolicy(Qt::NoFocus);  // its seat takes the keys
    setForeColour(mark, White);
    setEditorFont(mark, 12);
    commX[at] = mark;
    // k is captured by value, so each mark empties only its own seat.
    connect(mark, &LabelButton::clicked, this, [this, k] { removeSeat(k); });
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Single shot: each refresh shows the list once, kRefreshInterval after it starts.
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRefreshInterval);

  connect(Timer1, &QTimer::timeout, this, &PickerBox::Timer1_Timer);
  connect(BoxButton, &LabelButton::clicked, this, &PickerBox::PictureListRefresh);
  // Rows highlighted while the list is hidden are no choice; a click or a key
  // on the shown list is.
  connect(BoxList1, &QListWidget::currentRowChanged, this, [this] { rowChosen(); });
  // What a click or key does depends on the kind: in the team kind it seats the current name,
  // otherwise it takes the row as the pick.
  onUserChoice(BoxList1, ListRole::PicturePicker, [this] {
    if (team_)
      nameClicked(BoxList1->currentItem());
    else
      rowChosen();
  });
  connect(BoxCancel, &LabelButton::clicked, this, [this] {
    if (cancelClicked) cancelClicked();
  });
  // Made once parts() can list every part.
  keys_ = new BoxFocus(this, parts(), BoxCancel);
  connect(BoxConfirm, &LabelButton::clicked, this, [this] {
    if (confirmClicked) confirmClicked();
  });
  close();
}

void PickerBox::open(const Kind& kind, const std::string& start) {
  // Called before any part is placed or shown, so the control that has the focus is remembered
  // before a part could take it.
  keys_->aboutToOpen();
  // Seats left from an earlier team opening stay hidden in the picture kind.
  hideTeamParts();
  team_ = false;
  kind_ = kind;
  setListRole(BoxList1, ListRole::PicturePicker);
  placeFrame(kind_.layout);
  place(BoxImage, kind_.layout.preview);
  place(BoxButton, kind_.layout.refresh);
  BoxHeader->setText(kind_.title);
  Shape2->show();
  BoxHeader->show();
  BoxConfirm->show();
  BoxCancel->show();

  // pending_ holds the start value so that fillList can select its row. The list is hidden while
  // it is filled, so rowChosen does not replace pending_.
  pending_ = start;
  BoxList1->hide();
  fillList();
  if (!noImageAt(BoxList1->currentRow())) {
    // A first file listed before "-- No Image --" is previewed while the
    // stored pick stays pending, as the list leaves it.
    showPreview(toCp1252(BoxList1->currentItem()->text()));
  } else {
    // The current row is the no-image entry, or the list is empty: the preview is emptied and the
    // pick becomes the kind's none value.
    showPreview(std::string());
    pending_ = kind_.noneValue;
  }
  BoxInfo->setText(fromCp1252Lines(kind_.info));
  BoxInfo->show();
  BoxList1->show();
  BoxImage->show();
  BoxButton->setText(QStringLiteral("Refresh List"));
  BoxButton->setCursor(Qt::PointingHandCursor);
  BoxButton->show();
  // Set only after the list is filled, so rowChosen stays idle until now.
  open_ = true;
  raiseParts();
  keys_->opened();
}

void PickerBox::openTeam(const TeamKind& kind, const Seats& seats,
                         const std::array<bool, kSeats>& red,
                         const QStringList& offered) {
  keys_->aboutToOpen();
  // Stops a refresh still waiting from the picture kind, so its timeout does not act on the team's
  // list.
  Timer1->stop();
  BoxImage->hide();
  BoxButton->hide();
  team_ = true;
  setListRole(BoxList1, ListRole::CommentaryTeam);
  // The picture kind's settings are cleared; only the title is kept.
  kind_ = Kind{};
  kind_.title = kind.title;
  const TeamLayout& at = kind.layout;
  placeFrame(at.box);
  place(commBG, at.back);
  BoxHeader->setText(kind.title);
  for (std::size_t k = 0; k < CommLabel.size(); ++k) {
    place(CommLabel[k], at.seats[k]);
    place(commX[k], at.marks[k]);
    CommLabel[k]->setText(fromCp1252(seats[k]));
    commX[k]->hide();
    // A seat counts as red only while it holds a name, so an empty seat is never red.
    red_[k] = red[k] && !seats[k].empty();
  }
  BoxList1->clear();
  BoxList1->addItems(offered);  // one insertion: item by item is slow on long lists
  // No name is highlighted at first; a name is seated only by a click or a key.
  BoxList1->setCurrentRow(-1);
  showSeats();
  BoxInfo->setText(fromCp1252Lines(kind.info));
  for (QWidget* w : std::vector<QWidget*>{Shape2, BoxHeader, BoxConfirm, BoxCancel, commBG,
                                          CommLabel[0], CommLabel[1], CommLabel[2], CommLabel[3],
                                          BoxList1, BoxInfo})
    w->show();
  open_ = true;
  raiseParts();
  keys_->opened();
}

void PickerBox::emptyList() { BoxList1->clear(); }

std::vector<QWidget*> PickerBox::parts() const {
  return {Shape2,       BoxHeader,    commBG,       CommLabel[0], CommLabel[1], CommLabel[2],
          CommLabel[3], commX[0],     commX[1],     commX[2],     commX[3],     BoxList1,
          BoxImage,     BoxButton,    BoxInfo,      BoxCancel,    BoxConfirm};
}

void PickerBox::placeFrame(const Layout& at) {
  // A screen may lend the buttons other captions for its own kinds.
  BoxConfirm->setText(QStringLiteral("Confirm"));
  BoxCancel->setText(QStringLiteral("Cancel"));
  place(Shape2, at.frame);
  place(BoxHeader, at.header);
  place(BoxList1, at.list);
  place(BoxInfo, at.info);
  place(BoxCancel, at.cancel);
  place(BoxConfirm, at.confirm);
}

void PickerBox::hideTeamParts() {
  commBG->hide();
  for (QLabel* seat : CommLabel) seat->hide();
  for (LabelButton* mark : commX) mark->hide();
}

void PickerBox::raiseParts() {
  // Frame first, then each part over what stands under it.
  for (QWidget* w : parts()) w->raise();
}

void PickerBox::close() {
  Timer1->stop();
  open_ = false;
  // Hides the parts of both kinds, whichever kind was open.
  for (QWidget* w : parts()) w->hide();
  if (keys_ != nullptr) keys_->closed();
}

PickerBox::Seats PickerBox::seats() const {
  Seats names;
  // Each seat's text is converted back to Windows-1252 bytes; an empty seat gives an empty string.
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = toCp1252(CommLabel[k]->text());
  return names;
}

bool PickerBox::anyRedSeat() const {
  for (bool red : red_)
    if (red) return true;
  return false;
}

// The first empty seat is the one the next name fills, or -1 when every seat is full. Example:
// seats holding A, empty, B, empty give 1.
int PickerBox::highlightedSeat() const {
  for (int k = 0; k < kSeats; ++k)
    if (CommLabel[static_cast<std::size_t>(k)]->text().isEmpty()) return k;
  return -1;
}

void PickerBox::showSeats() {
  const int highlighted = highlightedSeat();
  for (int k = 0; k < kSeats; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // A red seat always holds a name, so it is never the highlighted empty one; red and highlight
    // never compete.
    setBackColour(CommLabel[at], red_[at] ? kRedSeat : k == highlighted ? DarkYellow : Navy);
  }
  // With every seat full the list is disabled, so no name can be picked until a seat is emptied.
  BoxList1->setEnabled(highlighted >= 0);
}

void PickerBox::nameClicked(QListWidgetItem* item) {
  const int seat = highlightedSeat();
  // Ignored outside the team kind, while the list is hidden, with no item, or with no empty seat.
  if (!isTeam() || BoxList1->isHidden() || item == nullptr || seat < 0) return;
  CommLabel[static_cast<std::size_t>(seat)]->setText(item->text());
  // takeItem hands the item over, so it is deleted here; the name now lives only in the seat.
  delete BoxList1->takeItem(BoxList1->row(item));
  // Clears the highlight, so no name stands ready for the next empty seat.
  BoxList1->setCurrentRow(-1);
  showSeats();
}

void PickerBox::removeSeat(int seat) {
  if (!isTeam() || seat < 0 || seat >= kSeats) return;
  const auto at = static_cast<std::size_t>(seat);
  const QString name = CommLabel[at]->text();
  if (name.isEmpty()) return;
  // A red name was never on offer, so it does not go back.
  if (!red_[at]) addSorted(BoxList1, toCp1252(name));
  CommLabel[at]->clear();
  red_[at] = false;
  commX[at]->hide();
  showSeats();
}

int PickerBox::seatOf(const QObject* watched) const {
  for (int k = 0; k < kSeats; ++k)
    if (watched == CommLabel[static_cast<std::size_t>(k)]) return k;
  return -1;
}

void PickerBox::showMark(int seat) {
  const auto at = static_cast<std::size_t>(seat);
  // Only a seat with a name has a mark to show, and a mark already shown is not raised again.
  if (CommLabel[at]->text().isEmpty() || !commX[at]->isHidden()) return;
  commX[at]->show();
  commX[at]->raise();
}

bool PickerBox::eventFilter(QObject* watched, QEvent* event) {
  // Seats are matched only in the team kind; in the picture kind every event passes through
  // untouched.
  if (const int seat = isTeam() ? seatOf(watched) : -1; seat >= 0) {
    const auto at = static_cast<std::size_t>(seat);
    switch (event->type()) {
      case QEvent::FocusIn:
        showMark(seat);
        break;
      case QEvent::FocusOut:
        // Losing the focus hides the mark only when the pointer is elsewhere; a seat under the
        // pointer keeps its mark.
        if (!CommLabel[at]->underMouse()) commX[at]->hide();
        break;
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Delete, Backspace and Enter, with no modifier but the keypad, empty the seat. They are
        // consumed so the label does nothing else with them.
        if (plain && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace ||
                      key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
          removeSeat(seat);
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  if (isTeam() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
    // Moving onto the background behind the seats hides the marks, except the focused seat's;
    // moving onto a seat shows that seat's mark.
    if (watched == commBG) {
      // The focused seat keeps its mark: the keys still work on it.
      for (std::size_t k = 0; k < commX.size(); ++k)
        if (!CommLabel[k]->hasFocus()) commX[k]->hide();
    } else {
      if (const int seat = seatOf(watched); seat >= 0) showMark(seat);
    }
  }
  return QObject::eventFilter(watched, event);
}

// A row of -1 or past the end also counts as no image, since item() gives null there.
bool PickerBox::noImageAt(int row) const {
  const QListWidgetItem* item = BoxList1->item(row);
  return item == nullptr || item->text() == QLatin1String(kNoImage);
}

void PickerBox::fillList() {
  // filling_ silences rowChosen while clear() and setCurrentRow change the current row.
  filling_ = true;
  BoxList1->clear();
  std::vector<std::string> files = File1(kind_.folder, kind_.patterns);
  // The no-image entry is either sorted in among the files or put at the head of the list.
  if (kind_.noImageAmongFiles) {
    files.emplace_back(kNoImage);
    sortForList(files);
  } else {
    files.insert(files.begin(), kNoImage);
  }
  for (const std::string& name : files) BoxList1->addItem(fromCp1252(name));
  // Row 0 stays current unless a listed file matches the pending pick; the no-image row is never
  // matched by name.
  BoxList1->setCurrentRow(0);
  const QString wanted = fromCp1252(pending_);
  for (int row = 0; row < BoxList1->count(); ++row) {
    if (!noImageAt(row) && BoxList1->item(row)->text() == wanted) {
      BoxList1->setCurrentRow(row);
      break;
    }
  }
  filling_ = false;
}

void PickerBox::showPreview(const std::string& name) {
  // An empty name, or a file not found in the folder, gives an empty preview with no error.
  const auto file = name.empty() ? std::nullopt : findNoCase(kind_.folder, PackText(name));
  std::string error;
  previewPicture_ = file ? loadPicture(*file, &error) : QPixmap();
  // With no error the pixmap is set even when null, which leaves the preview blank.
  if (error.empty())
    BoxImage->setPixmap(previewPicture_);
  else
    BoxImage->setText(fromCp1252(error));  // a picture that cannot be read says why
}

void PickerBox::rowChosen() {
  // Ignored while filling, while closed, in the team kind, and while the list is hidden during a
  // refresh.
  if (filling_ || !open_ || team_ || BoxList1->isHidden()) return;
  const int row = BoxList1->currentRow();
  if (!noImageAt(row)) {
    pending_ = toCp1252(BoxList1->item(row)->text());
    showPreview(pending_);
  } else {
    showPreview(std::string());
    pending_ = kind_.noneValue;
  }
}

void PickerBox::PictureListRefresh() {
  if (!open_ || team_) return;
  BoxButton->setCursor(Qt::WaitCursor);
  // The list stays hidden and the button shows a wait cursor until Timer1 fires, so the refill is
  // seen to happen.
  BoxList1->hide();
  fillList();
  // fillList keeps the pending pick's row when its file is still listed; otherwise row 0 is
  // current and pickListed is false.
  const bool pickListed = BoxList1->currentItem() != nullptr &&
                          BoxList1->currentItem()->text() == fromCp1252(pending_);
  // Only kinds that ask for it drop a pick whose file is gone, and a pick that is already the none
  // value is left as it is.
  if (kind_.dropVanishedPick && !pickListed && pending_ != kind_.noneValue) {
    pending_ = kind_.noneValue;
    showPreview(std::string());
  }
  Timer1->start();
}

void PickerBox::Timer1_Timer() {
  Timer1->stop();
  // A box closed before the timer fires does not show its list again.
  if (!open_) return;
  BoxList1->show();
  BoxButton->setCursor(Qt::PointingHandCursor);
}

}  // namespace editor
