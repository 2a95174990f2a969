/*
 * QtClipboard reads and writes text on the application's system clipboard through QGuiApplication.
 */
#include "ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace editor {

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace editor
