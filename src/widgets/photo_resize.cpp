/*
 * Lays out three picture slots, each above its description, and opens an enlarged view of one in a
 * separate dialog. A slot's enlarge request reads the bytes from the form and the text from the
 * memo at that moment, and hands both to photo_resize().
 */
#include "widgets/photo_resize.h"

#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/picture_slot.h"

namespace korvane {

void photo_resize(QWidget* parent, int zpicture_num, const QByteArray& photo, const QString& description)
{
    auto* window = new QDialog(parent);
    window->setObjectName("photo_resize");
    window->setWindowTitle(QString("Picture %1").arg(zpicture_num));
    // show() does not wait for the dialog to close, so the dialog has to delete itself.
    window->setAttribute(Qt::WA_DeleteOnClose);

    auto* picture = new Picture;
    picture->set_bytes(photo);
    picture->setAccessibleName(window->windowTitle());
    // The conversion escapes angle brackets and the like, so that the tooltip does not read the
    // description as markup.
    if (!description.isEmpty())
        picture->setToolTip(Qt::convertFromPlainText(description, Qt::WhiteSpaceNormal));
    set_padded_layout(window, column({picture}));
    window->resize(860, 640);
    window->show();
}

PhotoSlots::PhotoSlots(Installation& site, BoundForm& form) : Page(site)
{
    QHBoxLayout* photos = row({});
    for (const int number : {1, 2, 3}) {
        const QString photo = QString("photo_%1").arg(number);
        auto* slot = new PictureSlot(site, form, photo);
        QPlainTextEdit* description = form.memo(QString("desc_%1").arg(number));
        description->setAccessibleName(QString("Description of picture %1").arg(number));
        description->setPlaceholderText("Description");
        description->setFixedHeight(84);
        on(slot, &PictureSlot::enlarge_requested, [=, this, &form] {
            photo_resize(window(), number, form.value(photo).toByteArray(), description->toPlainText());
        });
        photos->addLayout(column({{slot, 1}, description}), 1);
    }
    photos->setSpacing(margin);
    setLayout(photos);
}

} // namespace korvane
