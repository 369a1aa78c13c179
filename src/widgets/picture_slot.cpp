/*
 * Decodes image bytes, draws them scaled to a frame, and ties that frame to a form field. The get
 * and delete buttons of a PictureSlot write the field, not the picture, which takes its bytes from
 * the form's binding. Picking and showing share decode_picture(), so a file is accepted on the
 * same terms on which it is drawn.
 */
#include "widgets/picture_slot.h"

#include "platform/paths.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace korvane {

QImage decode_picture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

std::optional<QByteArray> pick_picture(Prompts& prompts, const QString& title)
{
    const auto path = prompts.picture_file(title);
    if (!path)
        return std::nullopt;

    QByteArray bytes = read_file(*path);
    // An empty file is refused here too, since decode_picture() returns a null image for it.
    if (decode_picture(bytes).isNull()) {
        prompts.message(QString("The file %1 is not a picture.").arg(*path), title, Severity::warning);
        return std::nullopt;
    }
    return bytes;
}

Picture::Picture(QWidget* parent) : QFrame(parent)
{
    set_role(this, Role::card);
    setMinimumSize(60, 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Picture::set_image(const QImage& image)
{
    image_ = image;
    // paintEvent() compares sizes alone, so without this a new image drawn at the same size would
    // show the old pixmap.
    scaled_ = {};
    update();
}

void Picture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = rect().adjusted(4, 4, -4, -4);
    QSize size = image_.isNull() ? QSize(28, 28) : image_.size().scaled(room.size(), Qt::KeepAspectRatio);
    // With enlarging off, a 100 x 50 image in a room of 300 x 200 is first scaled to 300 x 150,
    // then put back to 100 x 50.
    if (!enlarging_ && !image_.isNull() && size.width() > image_.width())
        size = image_.size();
    QRect target({}, size);
    target.moveCenter(room.center());
    if (image_.isNull())
        return icon("photo", colors::edge).paint(&painter, target);

    // At a device pixel ratio of 1.5, a 200 x 100 target gets a 300 x 150 pixmap, kept until that
    // size or the image changes.
    if (const QSize pixels = target.size() * devicePixelRatioF(); scaled_.size() != pixels)
        scaled_ = QPixmap::fromImage(image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(target, scaled_);
}

PictureSlot::PictureSlot(Installation& site, BoundForm& form, const QString& field) : Page(site)
{
    auto* picture = new Picture;
    const auto get = [this, &form, field] {
        if (const auto bytes = pick_picture(prompts()))
            form.set(field, *bytes);
    };
    QToolButton* enlarge = icon_button({}, "Enlarge Picture", [this] { emit enlarge_requested(); });
    enlarge->setText("...");
    enlarge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum); // as high as its neighbours
    setLayout(column({
        {picture, 1},
        row({icon_button("folder", "Get Picture", get),
             icon_button("delete", "Delete Picture", [&form, field] { form.set(field, QByteArray()); }), stretch,
             enlarge}),
    }));
    form.bind(this, field, [picture](const QVariant& value) { picture->set_bytes(value.toByteArray()); });
}

} // namespace korvane
