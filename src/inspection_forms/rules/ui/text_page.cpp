/*
 * Shows one reference text and searches it. The text is loaded on first showing and kept a second
 * time as a string, in which the search finds a position that then becomes the selection in the
 * box. That selection is the only record of where the search stands, so the next search starts
 * from it. The event filter on the search box and the Find button ties together the Enter key, the
 * hints and the list of earlier search words.
 */
#include "inspection_forms/rules/ui/text_page.h"

#include "inspection_forms/rules/layouts/reference_document.h"
#include "printing/my_preview.h"
#include "widgets/layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace korvane {

TextPage::TextPage(Installation& site, const ReferenceTexts& texts, const ReferenceTexts::Chapter& chapter)
    : Page(site), texts_(texts), chapter_(chapter), box_(new QPlainTextEdit), words_(new QComboBox),
      case_sensitive_(new QCheckBox("Case Sensitive Search")),
      find_(primary_button("&Find", "search", std::bind_front(&TextPage::find_next, this))),
      hint_(label({}, Role::muted))
{
    box_->setObjectName(chapter.field);
    box_->setAccessibleName(chapter.caption);
    box_->setReadOnly(true);
    // Must follow setReadOnly(), which resets these flags to selection by mouse alone.
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box_->setTabChangesFocus(true);
    box_->document()->setDocumentMargin(margin);
    add_shortcut_menu();
    set_padded_layout(this, column({find_panel(), {box_, 1}}));
    setFocusProxy(words_);
}

void TextPage::showEvent(QShowEvent*)
{
    // If reading throws, text_ stays unset and the next showing tries again.
    if (text_)
        return;
    attempt([this] {
        box_->setPlainText(texts_.text(db(), chapter_));
        // Taken back from the box because the document changes the text: in "A\r\nB" the B is at
        // 3, but in the document at 2. Searching the original would select the wrong place.
        text_ = box_->toPlainText();
    });
}

bool TextPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == words_ && event->type() == QEvent::FocusIn)
        hint_->setText("Click Search or press Enter to search");
    if (watched == words_ && event->type() == QEvent::FocusOut)
        remember_words();

    // 0 stands for every event that is not a key press, so those go on to the widget.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Moving the focus off the search box sends it FocusOut, which puts the words into the list
    // before the search runs. With nothing typed the focus stays, and find_next() asks for words.
    if (find_->isEnabled())
        find_->setFocus();
    attempt([this] { find_next(); });
    // Swallows the key, so that Enter does not also trigger something else, such as a default
    // button.
    return true;
}

QWidget* TextPage::find_panel()
{
    words_->setEditable(true);
    // Entries come from remember_words() alone. Without the completer, the box does not extend
    // what is typed to an earlier entry.
    words_->setInsertPolicy(QComboBox::NoInsert);
    words_->setCompleter(nullptr);
    words_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    words_->installEventFilter(this);
    find_->installEventFilter(this);
    case_sensitive_->setChecked(true);

    const auto offer_search = [this](const QString& words) {
        find_->setEnabled(!words.trimmed().isEmpty());
        case_sensitive_->setEnabled(find_->isEnabled());
    };
    connect(words_, &QComboBox::editTextChanged, this, offer_search);
    // Run once by hand, since no change of text has yet set the starting state.
    offer_search({});

    QLabel* name = caption("Text to &search for:", words_);
    hint_->setIndent(name->sizeHint().width() + spacing);
    QVBoxLayout* lines = column({row({name, {words_, 1}, case_sensitive_, find_}), hint_});
    lines->setSpacing(2);
    return group("Fi&nd", lines);
}

void TextPage::add_shortcut_menu()
{
    auto* menu = new QMenu(box_);
    menu->setObjectName(texts_.menu_name);
    QAction* copy = menu->addAction("&Copy", QKeySequence::Copy, box_, &QPlainTextEdit::copy);
    copy->setStatusTip("Copies the selection onto the Clipboard");
    copy->setEnabled(false);
    connect(box_, &QPlainTextEdit::copyAvailable, copy, &QAction::setEnabled);

    QAction* print = menu->addAction("Print Pre&view");
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Adding the actions to the page as well makes their shortcuts work without the menu being
    // open.
    addActions({copy, print}); // their keys work from the Find panel too
    on(print, &QAction::triggered, [this] { preview(site(), this, reference_document(site(), texts_)); });

    // An item without a status tip, such as the print preview, empties the hint.
    connect(menu, &QMenu::hovered, hint_, [this](const QAction* item) { hint_->setText(item->statusTip()); });
    connect(menu, &QMenu::aboutToHide, hint_, &QLabel::clear);
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is relative to the viewport, not to the box with its frame.
    connect(box_, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint point) { menu->popup(box_->viewport()->mapToGlobal(point)); });
}

void TextPage::remember_words()
{
    const QString typed = words_->currentText();
    if (typed.trimmed().isEmpty())
        return hint_->clear();

    hint_->setText("Click Find again to show the next occurrence");
    // Words that begin an existing entry are not added: after "pool deck", "pool" is left out but
    // "Pool" is added.
    if (words_->findText(typed, Qt::MatchStartsWith | Qt::MatchCaseSensitive) < 0)
        words_->addItem(typed);
}

void TextPage::find_next()
{
    const QString words = words_->currentText().trimmed();
    if (words.isEmpty()) {
        prompts().notice("Please specify some text to search for.");
        words_->setFocus();
        return;
    }

    const Question from_the_start{.text =
                                      "Search string not found.\nDo you want to continue searching from the beginning?",
                                  .title = "Not Found",
                                  .severity = Severity::information};
    const QTextCursor shown = box_->textCursor();
    // Unlike selectedText(), this has blanks for no-break spaces, as the scanned text does.
    const bool on_occurrence = shown.selection().toPlainText().compare(words, sensitivity()) == 0;
    // Steps past the current hit: with "water" selected at 120 the search goes on from 121. If the
    // words have changed from "pool" to "pool deck", it starts at the selection itself, so a match
    // there is still found.
    qsizetype position = shown.selectionStart() + (on_occurrence ? 1 : 0);
    // A pass from the beginning that finds nothing asks again; the loop ends with a hit or a
    // refusal.
    while (!scan(words, position) && prompts().confirm(from_the_start))
        position = 0;
}

bool TextPage::scan(const QString& words, qsizetype position)
{
    waitmode(true);
    const int found = int(text_.value_or(QString()).indexOf(words, position, sensitivity()));
    QTextCursor cursor(box_->document());
    if (found < 0) {
        cursor.movePosition(QTextCursor::End);
    } else {
        cursor.setPosition(found);
        // The anchor stays at the start of the hit, so selectionStart() gives its position to the
        // next search.
        cursor.setPosition(found + int(words.size()), QTextCursor::KeepAnchor);
    }
    box_->setTextCursor(cursor);
    box_->centerCursor();
    waitmode(false);
    return found >= 0;
}

Qt::CaseSensitivity TextPage::sensitivity() const
{
    return case_sensitive_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void TextPage::waitmode(bool waiting)
{
    if (waiting)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

} // namespace korvane
