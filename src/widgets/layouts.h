#pragma once

#include "widgets/theme.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Small words for laying screens out, so that all of them share their spacing and alignment.

namespace korvane {

inline constexpr int spacing = 8;
inline constexpr int margin = 12;

struct Stretch {};
inline constexpr Stretch stretch;
/// Fixed room that parts one caption and its box from the next in a row, which a stretch would scatter on a wide
/// screen.
struct Gap {};
inline constexpr Gap gap;

/// A widget, a layout or empty room in a row or column; {widget, 1} makes it take a share of the spare room.
struct Item {
    Item(QWidget* widget, int share = 0) : widget(widget), share(share) {}
    Item(QLayout* layout, int share = 0) : layout(layout), share(share) {}
    Item(Stretch) : share(1) {}
    Item(Gap) : room(3 * spacing) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 0;
    int room = 0;
};

QHBoxLayout* row(std::initializer_list<Item> items);
QVBoxLayout* column(std::initializer_list<Item> items);

/// Captions beside their controls. A caption is the buddy, and so the accessible name, of its row's first widget.
QFormLayout* form(std::initializer_list<std::pair<QString, Item>> rows);
void add_row(QFormLayout* form, const QString& text, const Item& item);
/// Gives forms that stand one above the other equally wide captions.
void align_captions(std::initializer_list<QFormLayout*> forms);
/// A caption for a control that stands in a row().
QLabel* caption(const QString& text, QWidget* buddy);

QGroupBox* group(const QString& title, QLayout* content);
/// A widget around `content` with the usual margins, such as a tab's page.
QWidget* padded(QLayout* content);
/// Gives `widget` its layout, with the usual margins.
void set_padded_layout(QWidget* widget, QLayout* content);
/// Like padded(), on white with a border.
QWidget* card(QLayout* content);

/// Shows its text as typed: "&" is no access key and "<" no markup.
QLabel* label(const QString& text = {}, Role role = Role::plain);
/// A label that wraps.
QLabel* paragraph(const QString& text, Role role = Role::plain);
QLabel* icon_label(const QString& icon, int size, const QColor& color = colors::accent);
/// A button that shows an icon and is named by its tooltip.
QToolButton* tool_button(const QString& icon, const QString& tooltip);
/// Puts a word beside the icon of `button`, since a pen shows no tooltips.
QToolButton* worded(const QString& word, QToolButton* button);

/// Keeps `box` wide enough to show `sample` whole, frame, margins and icons included, under whatever font and style
/// it gets later; with `fixed`, exactly that wide.
void fit_to_text(QLineEdit* box, const QString& sample, bool fixed = false);
/// The same for a box that holds `characters`: a short code's box is only as wide as the code; a box for up to 16
/// characters, such as a phone number, shows them all; a longer text's box shows at least 16 and grows with its room.
void fit_to_characters(QLineEdit* box, int characters);

/// Keeps a spin box exactly as wide as the longest number of its range, with its buttons.
void fit_to_range(QAbstractSpinBox* box);

/// The first control of `page` in the order of the Tab key; `page` itself if it has none.
QWidget* first_control(QWidget* page);

/// `text` for the caption of a button, tab or menu entry, with every "&" shown as itself.
QString literal(QString text);

} // namespace korvane
