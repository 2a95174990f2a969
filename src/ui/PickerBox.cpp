#include "ui/PickerBox.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <vector>

#include "common/cp1252.h"
#include "common/paths.h"
#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

constexpr VbColour kYellow = 0x0000FFFF;
constexpr int kPictureLimitMb = 64;  // a picture larger than this is no picture here

void place(QWidget* w, const QRect& twips) {
  placeTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

QPixmap loadPicture(const std::filesystem::path& file) {
  QImageReader::setAllocationLimit(kPictureLimitMb);
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

PickerBox::PickerBox(QWidget* screen) : QObject(screen) {
  Shape1 = new QFrame(screen);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setLineWidth(2);
  Shape1->setAutoFillBackground(true);
  setBackColour(Shape1, Black);
  setForeColour(Shape1, kYellow);

  BoxHeader = makeLabel(screen, QStringLiteral("BoxHeader"));
  BoxHeader->setAlignment(Qt::AlignCenter);
  setForeColour(BoxHeader, kYellow);
  setEditorFont(BoxHeader, 18);

  BoxList1 = new QListWidget(screen);
  BoxList1->setObjectName(QStringLiteral("BoxList1"));
  setBackColour(BoxList1, Navy);
  setForeColour(BoxList1, White);
  setEditorFont(BoxList1, 12);

  BoxImage = makeLabel(screen, QStringLiteral("BoxImage"));
  BoxImage->setFrameStyle(QFrame::Box | QFrame::Plain);
  setForeColour(BoxImage, White);
  BoxImage->setScaledContents(true);

  BoxButton = makeNavyButton(screen, "BoxButton", "Refresh List", 12);
  BoxInfo = makeLabel(screen, QStringLiteral("BoxInfo"));
  BoxInfo->setWordWrap(true);
  BoxInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(BoxInfo, White);
  setEditorFont(BoxInfo, 9.75);
  BoxCancel = makeNavyButton(screen, "BoxCancel", "Cancel", 18);
  BoxConfirm = makeNavyButton(screen, "BoxConfirm", "Confirm", 18);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRefreshInterval);

  connect(Timer1, &QTimer::timeout, this, &PickerBox::Timer1_Timer);
  connect(BoxButton, &LabelButton::clicked, this, &PickerBox::PictureListRefresh);
  // Rows highlighted while the list is hidden are no choice; a click or a key
  // on the shown list is.
  connect(BoxList1, &QListWidget::currentRowChanged, this, [this] { rowChosen(); });
  connect(BoxList1, &QListWidget::itemClicked, this, [this] { rowChosen(); });
  connect(BoxCancel, &LabelButton::clicked, this, [this] {
    if (cancelClicked) cancelClicked();
  });
  connect(BoxConfirm, &LabelButton::clicked, this, [this] {
    if (confirmClicked) confirmClicked();
  });
  close();
}

void PickerBox::open(const Kind& kind, const std::string& start) {
  kind_ = kind;
  const Layout& at = kind_.layout;
  place(Shape1, at.frame);
  place(BoxHeader, at.header);
  place(BoxList1, at.list);
  place(BoxImage, at.preview);
  place(BoxButton, at.refresh);
  place(BoxInfo, at.info);
  place(BoxCancel, at.cancel);
  place(BoxConfirm, at.confirm);
  BoxHeader->setText(kind_.title);
  Shape1->show();
  BoxHeader->show();
  BoxConfirm->show();
  BoxCancel->show();

  pending_ = start;
  BoxList1->hide();
  fillList();
  if (BoxList1->currentRow() > 0) {
    showPreview(pending_);
  } else {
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
  open_ = true;
  Shape1->raise();
  for (QWidget* w : std::vector<QWidget*>{BoxHeader, BoxList1, BoxImage, BoxButton, BoxInfo,
                                          BoxCancel, BoxConfirm})
    w->raise();
}

void PickerBox::close() {
  Timer1->stop();
  open_ = false;
  for (QWidget* w : std::vector<QWidget*>{Shape1, BoxHeader, BoxList1, BoxImage, BoxButton,
                                          BoxInfo, BoxCancel, BoxConfirm})
    w->hide();
}

void PickerBox::fillList() {
  filling_ = true;
  BoxList1->clear();
  BoxList1->addItem(QString::fromLatin1(kNoImage));
  for (const std::string& name : File1(kind_.folder, kind_.patterns))
    BoxList1->addItem(fromCp1252(name));
  BoxList1->setCurrentRow(0);
  const QString wanted = fromCp1252(pending_);
  for (int row = 1; row < BoxList1->count(); ++row) {
    if (BoxList1->item(row)->text() == wanted) {
      BoxList1->setCurrentRow(row);
      break;
    }
  }
  filling_ = false;
}

void PickerBox::showPreview(const std::string& name) {
  previewPicture_ = name.empty() ? QPixmap() : loadPicture(kind_.folder / cp1252ToUtf8(name));
  BoxImage->setPixmap(previewPicture_);
}

void PickerBox::rowChosen() {
  if (filling_ || !open_ || BoxList1->isHidden()) return;
  const int row = BoxList1->currentRow();
  if (row > 0) {
    pending_ = toCp1252(BoxList1->item(row)->text());
    showPreview(pending_);
  } else {
    showPreview(std::string());
    pending_ = kind_.noneValue;
  }
}

void PickerBox::PictureListRefresh() {
  if (!open_) return;
  BoxButton->setCursor(Qt::WaitCursor);
  BoxList1->hide();
  fillList();
  Timer1->start();
}

void PickerBox::Timer1_Timer() {
  Timer1->stop();
  if (!open_) return;
  BoxList1->show();
  BoxButton->setCursor(Qt::PointingHandCursor);
}

}  // namespace editor
