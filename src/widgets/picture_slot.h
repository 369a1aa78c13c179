#pragma once

#include "widgets/screen.h"

#include <QFrame>

namespace korvane {

class BoundForm;

/// The picture in the bytes of an image file, turned upright; null if they hold none.
QImage decode_picture(const QByteArray& bytes);
/// Lets the user choose a picture file and returns its bytes. A file that is no picture is refused with a message.
std::optional<QByteArray> pick_picture(Prompts& prompts, const QString& title = "Get Picture");

/// Shows a picture scaled to fit, keeping its proportions.
class Picture : public QFrame {
public:
    explicit Picture(QWidget* parent = nullptr);

    void set_image(const QImage& image);
    void set_bytes(const QByteArray& bytes) { set_image(decode_picture(bytes)); }
    const QImage& image() const { return image_; }
    /// Whether a picture smaller than the frame is drawn larger than it is. A logo or a signature is not: enlarged,
    /// its few pixels only blur.
    void set_enlarging(bool enlarging) { enlarging_ = enlarging; }

    QSize sizeHint() const override { return {200, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QPixmap scaled_;
    bool enlarging_ = true;
};

/// A picture field of a form, with the buttons that get, delete and enlarge it.
class PictureSlot : public Page {
    Q_OBJECT

public:
    PictureSlot(Installation& site, BoundForm& form, const QString& field);

signals:
    void enlarge_requested();
};

} // namespace korvane
