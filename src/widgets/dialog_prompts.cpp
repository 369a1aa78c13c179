/*
 * Shows messages, questions, inputs, notices and file choices as Qt widgets, the dialogs among
 * them over the window that front_window() picks at the moment of the call. Message and question
 * boxes go through run_box(), while the input boxes are built on the spot; both kinds are widened
 * by fit_to_title() once their texts are set, just before they run. The dialogs block the caller
 * until they are closed, whereas a notice leaves the program running. One notice is held at a
 * time, and a new one replaces it.
 */
#include "widgets/dialog_prompts.h"

#include "platform/paths.h"
#include "widgets/picture_slot.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>

namespace korvane {
namespace {

constexpr int notice_ms = 2500;

/// Makes `box` wide enough for its title bar to show the title whole: in the bold type of most desktops, beside the
/// window's icon and its three buttons. Both kinds of box set their own size from their layouts.
void fit_to_title(QDialog& box)
{
    constexpr int icon_and_buttons = 4 * 46;
    QFont bold = box.font();
    bold.setBold(true);
    box.minimumSizeHint(); // an input box lays itself out only when asked
    QLayout* layout = box.layout();
    if (!layout)
        return;

    const QMargins around = layout->contentsMargins();
    // The spacer makes up what the title needs beyond the margins: a title 300 wide, with margins
    // of 11 on each side, gives 300 + 184 - 22 = 462, and with its margins the box comes to at
    // least 484.
    auto* room = new QSpacerItem(
        QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + icon_and_buttons - around.left() - around.right(), 0);
    // A new last row across all columns widens the box without widening one column alone, and its
    // height of 0 adds no content.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
}

/// Brings a box back to the front whenever another window takes the focus from it.
class KeptInFront : public QObject {
public:
    explicit KeptInFront(QWidget& box) : QObject(&box) { box.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // raise() changes the stacking order and does not take the focus back. A box that is
        // already hidden is left alone.
        if (event->type() == QEvent::WindowDeactivate && static_cast<QWidget*>(watched)->isVisible())
            static_cast<QWidget*>(watched)->raise();
        return false;
    }
};

QMessageBox::StandardButton run_box(const QString& text, const QString& title, Severity severity,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset,
                                    const QString& details = {})
{
    // The severity is the index into this table, so the two have to keep the same order.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                                  QMessageBox::Warning, QMessageBox::Critical};
    QWidget* window = front_window();
    QMessageBox box(icons[int(severity)], title.isEmpty() ? "Korvane" : title, text, buttons, window);
    // Before the program has a window, the box is all that it shows, such as the refusal to start beside another
    // program; it must not hide behind a window of that program which stays on top, nor behind what any program shows
    // after it.
    if (!window) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        // The box is the filter's parent, so the filter goes when the box does.
        new KeptInFront(box);
    }
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(details);
    box.setDefaultButton(preset);
    // Has to follow the title and the texts, since it measures the one and adds to the layout that
    // holds the others.
    fit_to_title(box);
    return QMessageBox::StandardButton(box.exec());
}

/// Takes its notice away at the next key press or click, which still does what it would have done.
class Dismisser : public QObject {
public:
    // Sitting on the application, the filter sees presses meant for any of its widgets; as a child
    // of the notice, it ends with it.
    explicit Dismisser(Notice* notice) : QObject(notice) { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            static_cast<Notice*>(parent())->dismiss();
        return false;
    }
};

} // namespace

QWidget* front_window()
{
    // A modal widget comes first because it blocks input to the windows beneath it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // With no active window, as when another program has the focus, a visible plain window will
    // do; dialogs, popups and tool windows have other types and are passed over.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

void DialogPrompts::message(const QString& text, const QString& title, Severity severity)
{
    run_box(text, title, severity, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogPrompts::message_with_details(const QString& text, const QString& details, const QString& title,
                                         Severity severity)
{
    run_box(text, title, severity, QMessageBox::Ok, QMessageBox::Ok, details);
}

Answer DialogPrompts::ask(const Question& question)
{
    using Box = QMessageBox;
    // Both tables are indexed by enum values, so their order has to match that of Answer and
    // Buttons.
    static constexpr Box::StandardButton by_answer[] = {Box::Yes, Box::No, Box::Ok, Box::Cancel};
    static constexpr Box::StandardButtons sets[] = {Box::Yes | Box::No, Box::Yes | Box::No | Box::Cancel,
                                                    Box::Ok | Box::Cancel};

    const Answer preset = question.preset.value_or(question.buttons == Buttons::ok_cancel ? Answer::ok : Answer::yes);
    const auto pressed =
        run_box(question.text, question.title, question.severity, sets[int(question.buttons)], by_answer[int(preset)]);
    // The place in the table is the answer: Box::Ok stands at 2 and gives Answer(2). A result
    // outside the table counts as cancel.
    const auto found = std::ranges::find(by_answer, pressed);
    return found == std::end(by_answer) ? Answer::cancel : Answer(found - by_answer);
}

std::optional<QString> DialogPrompts::input(const QString& prompt, const QString& title, const QString& initial)
{
    QInputDialog box(front_window());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    fit_to_title(box);
    // Cancelling gives nullopt, while accepting an emptied field gives an empty string, so the
    // caller can tell them apart.
    return box.exec() == QDialog::Accepted ? std::optional(box.textValue()) : std::nullopt;
}

std::optional<QString> DialogPrompts::timed_input(const QString& prompt, const QString& title, const QString& initial,
                                                  int seconds)
{
    QInputDialog box(front_window());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    fit_to_title(box);

    QTimer patience(&box);
    // Running out of time drops what was typed and accepts, so the caller gets an empty string and
    // not the nullopt of a cancelled box.
    patience.callOnTimeout(&box, [&box] {
        box.setTextValue({});
        box.accept();
    });
    // Each change of the text starts the full time again: with 30 seconds, a key typed after 20
    // moves the end to 50.
    QObject::connect(&box, &QInputDialog::textValueChanged, &patience, qOverload<>(&QTimer::start));
    patience.start(std::chrono::seconds(seconds));
    return box.exec() == QDialog::Accepted ? std::optional(box.textValue()) : std::nullopt;
}

void DialogPrompts::notice(const QString& text)
{
    // An empty text just takes the current notice away, which leaves none to time.
    show_notice(text);
    if (notice_)
        notice_->go_after(std::chrono::milliseconds(notice_ms));
}

void DialogPrompts::standing_notice(const QString& text)
{
    show_notice(text);
    if (notice_)
        new Dismisser(notice_);
}

void DialogPrompts::show_notice(const QString& text)
{
    // The QPointer turns null when its notice is destroyed, here or elsewhere, so nothing is
    // deleted twice.
    delete notice_;
    if (!text.isEmpty())
        notice_ = new Notice(text);
}

std::optional<QString> DialogPrompts::folder(const QString& title, const QString& start)
{
    // A start folder that does not exist is left out, and Qt then picks the start.
    const QString chosen = QFileDialog::getExistingDirectory(front_window(), title, folder_exists(start) ? start : "");
    return chosen.isEmpty() ? std::nullopt : std::optional(QDir::toNativeSeparators(chosen));
}

std::optional<QString> DialogPrompts::picture_file(const QString& title)
{
    QFileDialog dialog(front_window(), title, picture_folder_, "Images (*.jpg *.jpeg *.gif *.bmp)");
    dialog.setOption(QFileDialog::DontUseNativeDialog); // only Qt's own dialog has room for a preview
    dialog.setFileMode(QFileDialog::ExistingFile);

    auto* preview = new Picture;
    preview->setFixedWidth(180);
    // The preview goes into a new column to the right of the others, and the layout makes it a
    // child of the dialog.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        // Turns a photo the way its orientation data says, so that it does not lie on its side.
        reader.setAutoTransform(true);
        preview->set_image(reader.read());
    });
    dialog.resize(860, 480);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Kept only on acceptance, so a cancelled search does not move the start of the next one.
    picture_folder_ = dialog.directory().path();
    return dialog.selectedFiles().first();
}

std::optional<QString> DialogPrompts::file(const QString& title, const QString& filter)
{
    const QString chosen = QFileDialog::getOpenFileName(front_window(), title, {}, filter);
    return chosen.isEmpty() ? std::nullopt : std::optional(QDir::toNativeSeparators(chosen));
}

bool DialogPrompts::choose_printer(QPrinter& printer)
{
    return QPrintDialog(&printer, front_window()).exec() == QDialog::Accepted;
}

} // namespace korvane
