#pragma once
#include <QString>

#include "common/text_file.h"

class QLabel;
class QWidget;

namespace editor {

class Dialogs;
class LabelButton;
struct Session;

// Pieces both parameter screens share: the look of a row, of a yellow figure
// and of the information circle with its two hints.
inline constexpr double kRowPoints = 14.25;
inline constexpr double kHintPoints = 12;
inline constexpr double kBottomButtonPoints = 21.75;

QLabel* makeRowText(QWidget* screen, const QString& name, const QString& caption, int left,
                    int top, int width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
LabelButton* makeFigure(QWidget* screen, const char* name, int left, int top, int width,
                        Qt::Alignment align);
QLabel* makeScreenTitle(QWidget* screen, const QString& caption);
void makeHints(QWidget* screen);
// "Back", "Reset" and "Confirm" along the bottom.
void makeBottomButtons(QWidget* screen, LabelButton** back, LabelButton** reset,
                       LabelButton** confirm);

// Writes the new main data lines; only once the file holds them do they become
// `maindata`. A failure is shown as a warning naming the file; false then.
bool commitMainData(Session& session, Dialogs& dialogs, Lines stored);

}  // namespace editor
