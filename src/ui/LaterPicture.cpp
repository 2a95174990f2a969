/*
 * Defers decoding a label's picture. The resource path waits in a dynamic property until the label
 * is first shown or pictureOf asks for it. decodeNow clears the property before decoding, so each
 * picture is decoded at most once.
 */
#include "ui/LaterPicture.h"

#include <QEvent>
#include <QImageReader>
#include <QObject>

namespace editor {
namespace {

const char kResourceProperty[] = "laterPicture";

void decodeNow(QLabel* label) {
  const QVariant resource = label->property(kResourceProperty);
  if (!resource.isValid()) return;
  // Cleared first, so a later Show or pictureOf finds nothing left to do.
  label->setProperty(kResourceProperty, QVariant());
  // A picture set meanwhile is the one meant.
  if (label->pixmap().isNull()) label->setPixmap(QPixmap(resource.toString()));
}

class DecodeOnShow : public QObject {
 public:
  // Parented to the label, so it is deleted with the label even if the label is never shown.
  explicit DecodeOnShow(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Show) {
      decodeNow(label_);
      // One show is enough: the filter removes itself and is deleted later.
      label_->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLabel* label_;
};

}  // namespace

void setPictureWhenShown(QLabel* label, const QString& resource) {
  label->setProperty(kResourceProperty, resource);
  new DecodeOnShow(label);
}

QPixmap pictureOf(QLabel* label) {
  decodeNow(label);
  return label->pixmap();
}

QPixmap pngPicture(const QString& resource) {
  QImageReader reader(resource, "png");
  // The format is fixed to PNG, so no plugin is asked to guess it.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace editor
