#pragma once
#include "common/paths.h"
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QEvent;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QWidget;

namespace editor {

class BoxFocus;
class LabelButton;

// A picture file as a box shows it: read through QImageReader with an
// allocation limit; a null pixmap when it cannot be read as a picture.
// A picture file as a pixmap; a null one when it cannot be shown. A file that
// is there but cannot be read (too large, no plain file) is named in *error.
QPixmap loadPicture(const std::filesystem::path& file, std::string* error = nullptr);

// The in-screen box that picks a picture file of one folder: a framed panel
// with a title, the list ("-- No Image --" and the folder's pictures), a
// preview, "Refresh List", an information text, "Cancel" and "Confirm". Its
// controls are children of the screen that places it, found there by name;
// every screen gives its own kinds and twips. A team kind fills up to four
// seats from a list of names instead.
class PickerBox : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kNoImage = "-- No Image --";
  static constexpr int kRefreshInterval = 200;  // ms

  // Places in twips (left, top, width x height).
  struct Layout {
    QRect frame, header, list, preview, refresh, info, cancel, confirm;
  };
  // What one kind of box lists and where its parts stand.
  struct Kind {
    QString title;
    PackPath folder;  // the folder listed
    std::string patterns;          // ";"-separated, as File1 takes them
    std::string noneValue;         // the pending choice for "-- No Image --"
    std::string info;              // Windows-1252, CR LF line breaks
    Layout layout;
    // "Refresh List" turns a pick the folder no longer lists into the none
    // value, with an empty preview; off, the pick stays pending as it was.
    bool dropVanishedPick = false;
    // "-- No Image --" takes its sorted place among the files; off, it heads
    // the list.
    bool noImageAmongFiles = false;
  };

  static constexpr int kSeats = 4;
  using Seats = std::array<std::string, kSeats>;  // Windows-1252, "" for an empty seat
  struct TeamLayout {
    Layout box;  // its preview and refresh stay unused
    QRect back;
    std::array<QRect, kSeats> seats, marks;
  };
  struct TeamKind {
    QString title;
    std::string info;  // Windows-1252, CR LF line breaks
    TeamLayout layout;
  };

  explicit PickerBox(QWidget* screen);

  // Opens the box on a kind, starting from the stored picture `start`: the row
  // equal to it (exactly) is highlighted and previewed, else "-- No Image --"
  // and the kind's none value.
  void open(const Kind& kind, const std::string& start);
  // Opens the box on a team: its seats, which of them are red (names the
  // list never offers) and the names offered, already in list order.
  void openTeam(const TeamKind& kind, const Seats& seats, const std::array<bool, kSeats>& red,
                const QStringList& offered);
  // Drops the names the list holds. A screen calls it before it works out the
  // names to offer: freed then, the items are still in the cache, and the
  // new ones reuse their memory.
  void emptyList();
  // Hides every part and stops a pending refresh.
  void close();
  bool isOpen() const { return open_; }
  bool isTeam() const { return open_ && team_; }
  // Every control of the box, whatever its kind.
  std::vector<QWidget*> parts() const;
  // The box's Escape and focus, for a screen that shows its parts itself.
  BoxFocus& keys() { return *keys_; }

  Seats seats() const;
  bool anyRedSeat() const;
  // The seat the next name fills: the first empty one, or -1 when all are filled.
  int highlightedSeat() const;
  // A remove mark's click: empties the seat; a name that is not red goes
  // back into the list.
  void removeSeat(int seat);
  const Kind& kind() const { return kind_; }

  // The name "Confirm" hands over, or the kind's none value.
  const std::string& pendingChoice() const { return pending_; }
  // The preview's picture; null when the preview is empty.
  QPixmap preview() const { return previewPicture_; }

  // Lists the folder again while the list is hidden; the timer shows it.
  void PictureListRefresh();
  // The refresh timer's tick: shows the list again, if the box is still open.
  void Timer1_Timer();

  // What the box's buttons do; the screen decides.
  std::function<void()> confirmClicked, cancelClicked;

  QFrame* Shape2;
  QLabel* BoxHeader;
  QListWidget* BoxList1;
  QLabel* BoxImage;
  LabelButton* BoxButton;
  QLabel* BoxInfo;
  LabelButton* BoxCancel;
  LabelButton* BoxConfirm;
  QTimer* Timer1;
  QFrame* commBG;
  std::array<QLabel*, kSeats> CommLabel;    // Comm1Label .. Comm4Label
  std::array<LabelButton*, kSeats> commX;  // comm1X .. comm4X

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeFrame(const Layout& at);
  void raiseParts();
  void hideTeamParts();
  void nameClicked(QListWidgetItem* item);
  int seatOf(const QObject* watched) const;  // -1 for no seat
  void showMark(int seat);
  void showSeats();
  void fillList();
  bool noImageAt(int row) const;
  void showPreview(const std::string& name);
  void rowChosen();

  Kind kind_;
  std::array<bool, kSeats> red_{};
  bool team_ = false;
  std::string pending_;
  QPixmap previewPicture_;
  bool open_ = false;
  bool filling_ = false;
  BoxFocus* keys_ = nullptr;
};

}  // namespace editor
