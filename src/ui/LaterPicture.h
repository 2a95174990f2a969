#pragma once
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace editor {

// Decoding pictures costs start-up time: a label given its picture this way
// decodes it the first time it is shown, or when pictureOf asks for it.
void setPictureWhenShown(QLabel* label, const QString& resource);

// The label's picture, decoded now when it was not yet.
QPixmap pictureOf(QLabel* label);

// A PNG picture of the resources, read by the built-in reader alone: left to
// find the format itself, the reader first loads every image format plugin
// to ask each one, which costs start-up more than the decoding.
QPixmap pngPicture(const QString& resource);

}  // namespace editor
