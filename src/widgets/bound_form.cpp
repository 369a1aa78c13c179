#include "widgets/bound_form.h"

#include "formats/code_page.h"
#include "records/table_files.h"
#include "records/text.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QToolTip>
#include <cmath>

namespace korvane {
namespace {

void show_text(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

QComboBox* combo_box()
{
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMaxVisibleItems(14);
    return box;
}

void tell_left_out(const QString& lacked, QWidget* box)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QString("\"%1\" was left out: the central office's files and data sets cannot carry it "
                               "(the guide, F1, tells which can).")
                           .arg(lacked),
                       box);
}

/// The part of a text that an edit replaced, and what it put there.
struct Replacement {
    qsizetype from = 0, to = 0;
    QString text;
};

/// What the characters from `start`, `length` of them, that were just typed or pasted into `text` become: those that
/// the files of data sets and of the central office cannot carry are left out, and the user is told so at `box`.
/// Nothing if they can all be carried. What the text held before is left as it is.
std::optional<Replacement> travelling_insertion(const QString& text, qsizetype start, qsizetype length, QWidget* box)
{
    const CodePage& code_page = CodePage::windows_1252();
    const QString inserted = text.mid(start, length);
    if (code_page.lacking(inserted).isEmpty())
        return std::nullopt;

    // A letter typed as a letter and its accent may well be one of the code page. The letter before the insertion
    // goes with it, unless it would become a character that the code page lacks.
    const bool joins = start > 0 && code_page.lacking(text.mid(start - 1, 1)).isEmpty();
    Replacement replacement{joins ? start - 1 : start, start + length, {}};
    QString kept =
        text.mid(replacement.from, replacement.to - replacement.from).normalized(QString::NormalizationForm_C);
    if (joins && !code_page.lacking(kept.left(1)).isEmpty())
        kept = text[start - 1] + inserted.normalized(QString::NormalizationForm_C);
    const QString lacked = code_page.lacking(QStringView(kept).mid(joins ? 1 : 0));
    replacement.text = joins ? kept.left(1) : QString();
    for (const QChar unit : QStringView(kept).mid(joins ? 1 : 0)) {
        if (!lacked.contains(unit))
            replacement.text += unit;
    }
    if (box && !lacked.isEmpty())
        tell_left_out(lacked, box);
    return replacement;
}

/// Leaves out of what is typed or pasted into a line box what the files cannot carry; what the box held stays.
class TravellingCharacters : public QValidator {
public:
    explicit TravellingCharacters(QLineEdit* box) : QValidator(box), box_(box), before_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& text, int& position) const override
    {
        // A text that was set as a whole leaves nothing to undo, and is kept as it is.
        if (!box_->isUndoAvailable())
            return Acceptable;
        // What lies between the start and the end that the texts share is what the edit put there.
        const qsizetype same_start =
            std::mismatch(before_.cbegin(), before_.cend(), text.cbegin(), text.cend()).first - before_.cbegin();
        const qsizetype room = std::min(before_.size(), text.size()) - same_start;
        const qsizetype same_end = std::min<qsizetype>(
            std::mismatch(before_.crbegin(), before_.crend(), text.crbegin(), text.crend()).first - before_.crbegin(),
            room);
        const auto replacement = travelling_insertion(text, same_start, text.size() - same_end - same_start, box_);
        if (!replacement)
            return Acceptable;
        const qsizetype shorter = replacement->to - replacement->from - replacement->text.size();
        text.replace(replacement->from, replacement->to - replacement->from, replacement->text);
        if (position >= replacement->to)
            position -= int(shorter);
        // Of a keystroke that leaves nothing, nothing is left to undo either.
        return text == before_ ? Invalid : Acceptable;
    }

private:
    QLineEdit* box_;
    QString before_;
};

/// A number box for a field that may be blank. Its lowest value, one step below the numbers that it takes, is the
/// blank: it shows empty, and emptying the box gives it.
class BlankableNumberBox : public QDoubleSpinBox {
public:
    bool is_blank(double value) const { return value <= minimum(); }

    QString textFromValue(double value) const override
    {
        return is_blank(value) ? QString() : QDoubleSpinBox::textFromValue(value);
    }

    double valueFromText(const QString& text) const override
    {
        return text.trimmed().isEmpty() ? minimum() : QDoubleSpinBox::valueFromText(text);
    }

    QValidator::State validate(QString& text, int& position) const override
    {
        if (text.trimmed().isEmpty())
            return QValidator::Acceptable;
        const QValidator::State state = QDoubleSpinBox::validate(text, position);
        // The blank's own number is no number to type.
        return state == QValidator::Acceptable && is_blank(valueFromText(text)) ? QValidator::Intermediate : state;
    }
};

} // namespace

BoundForm::BoundForm(QWidget* parent, const QString& table_name, FieldRefs record)
    : QObject(parent), table_(table(table_name)), travels_(travels(table_name)), record_(std::move(record))
{
}

QLineEdit* BoundForm::line(const QString& field)
{
    auto* box = new QLineEdit;
    const int width = table_.field(field).width;
    if (width > 0)
        box->setMaxLength(width);
    fit_to_characters(box, width);
    if (travels_)
        keep_to_travelling_characters(box);
    connect(box, &QLineEdit::textEdited, this, [=, this](const QString& text) { edit(field, text, box); });
    connect(box, &QLineEdit::returnPressed, this, &BoundForm::commit);
    bind(box, field, [box](const QVariant& value) { show_text(box, value.toString()); });
    return box;
}

QLineEdit* BoundForm::display(const QString& field)
{
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    if (const Field* stored = table_.find(field)) {
        if (stored->type == FieldType::text && stored->width > 0)
            box->setMaxLength(stored->width); // what the field can hold, for whoever measures the box
        fit_to_characters(box,
                          stored->type == FieldType::date ? int(date_text(QDate(2000, 1, 1)).size()) : stored->width);
    }
    bind(box, field, [box](const QVariant& value) { show_text(box, display_text(value)); });
    return box;
}

QPlainTextEdit* BoundForm::memo(const QString& field)
{
    auto* box = new QPlainTextEdit;
    box->setTabChangesFocus(true);
    if (const int width = table_.field(field).width; width > 0)
        limit_length(box, width);
    if (travels_)
        keep_to_travelling_characters(box);
    connect(box, &QPlainTextEdit::textChanged, this, [=, this] { edit(field, box->toPlainText(), box); });
    bind(box, field, [box](const QVariant& value) { box->setPlainText(value.toString()); });
    return box;
}

QCheckBox* BoundForm::check(const QString& field, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    connect(box, &QCheckBox::clicked, this, [=, this](bool checked) { set(field, checked); });
    bind(box, field, [box](const QVariant& value) { box->setChecked(value.toBool()); });
    return box;
}

DateBox* BoundForm::date(const QString& field)
{
    auto* box = new DateBox;
    connect(box, &DateBox::date_edited, this, [=, this](QDate date) { edit(field, date, box); });
    connect(box, &QLineEdit::editingFinished, this, &BoundForm::commit);
    bind(box, field, [box](const QVariant& value) { box->set_date(value.toDate()); });
    return box;
}

QDoubleSpinBox* BoundForm::number(const QString& field)
{
    QDoubleSpinBox* box = number_box(table_.field(field));
    const auto* blankable = dynamic_cast<BlankableNumberBox*>(box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [=, this](double value) {
        edit(field, blankable && blankable->is_blank(value) ? QVariant() : QVariant(value), box);
    });
    bind(box, field,
         [box](const QVariant& value) { box->setValue(value.isNull() ? box->minimum() : value.toDouble()); });
    return box;
}

QComboBox* BoundForm::choice(const QString& field, const std::vector<Choice>& choices)
{
    QComboBox* box = combo_box();
    for (const Choice& choice : choices) {
        box->addItem(choice.text, choice.value);
        box->setMinimumContentsLength(std::clamp(int(choice.text.size()), box->minimumContentsLength(), 14));
    }
    connect(box, &QComboBox::activated, this, [=, this](int index) { set(field, box->itemData(index)); });
    bind(box, field, [box](const QVariant& value) { box->setCurrentIndex(box->findData(value)); });
    return box;
}

QComboBox* BoundForm::suggest(const QString& field, const QStringList& texts)
{
    QComboBox* box = combo_box();
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(12);
    box->addItems(texts);
    if (const int width = table_.field(field).width; width > 0)
        box->lineEdit()->setMaxLength(width);
    if (travels_)
        keep_to_travelling_characters(box->lineEdit());
    connect(box, &QComboBox::editTextChanged, this, [=, this](const QString& text) { edit(field, text, box); });
    connect(box, &QComboBox::activated, this, &BoundForm::commit);
    bind(box, field, [box](const QVariant& value) {
        box->setCurrentIndex(box->findText(value.toString()));
        show_text(box->lineEdit(), value.toString());
    });
    return box;
}

void BoundForm::bind(QWidget* control, const QString& field, std::function<void(const QVariant&)> show_value)
{
    control->setObjectName(field);
    control->installEventFilter(this);
    show(bindings_.emplace_back(Binding{control, field, std::move(show_value)}));
}

void BoundForm::set(const QString& field, const QVariant& value)
{
    edit(field, value, nullptr);
    commit();
}

void BoundForm::load()
{
    uncommitted_.clear();
    for (const Binding& binding : bindings_)
        show(binding);
}

void BoundForm::set_enabled(bool enabled)
{
    for (const Binding& binding : bindings_)
        binding.control->setEnabled(enabled);
}

void BoundForm::commit()
{
    while (!uncommitted_.isEmpty()) {
        const QString field = uncommitted_.takeFirst();
        emit committed(field, field_of(record_, field).get());
    }
}

void BoundForm::commit_all(const QWidget* root)
{
    for (BoundForm* form : root->findChildren<BoundForm*>())
        form->commit();
    for (RowsView* view : root->findChildren<RowsView*>())
        view->commit_cell();
}

bool BoundForm::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !signalsBlocked())
        commit();
    return false;
}

void BoundForm::edit(const QString& field, const QVariant& value, const QWidget* source)
{
    if (showing_)
        return;

    const Field* stored = table_.find(field);
    field_of(record_, field).set(stored ? stored->fitted(value) : value);
    if (!uncommitted_.contains(field))
        uncommitted_ << field;
    for (const Binding& binding : bindings_) {
        if (binding.field == field && binding.control != source)
            show(binding);
    }
    emit edited(field);
}

void BoundForm::show(const Binding& binding)
{
    const QScopedValueRollback showing(showing_, true);
    binding.show(field_of(record_, binding.field).get());
}

void limit_length(QPlainTextEdit* box, int length)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, length] {
        const int excess = box->document()->characterCount() - 1 - length;
        if (excess <= 0)
            return;

        // What was just entered lies before the cursor; text that was set as a whole is cut at its end.
        QTextCursor cursor = box->textCursor();
        if (cursor.position() < excess)
            cursor.movePosition(QTextCursor::End);
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

void keep_to_travelling_characters(QLineEdit* box)
{
    box->setValidator(new TravellingCharacters(box));
}

/// Refuses a keystroke into a memo of which nothing could be kept, so that it leaves nothing to undo.
class RefusingKeys : public QObject {
public:
    explicit RefusingKeys(QPlainTextEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || box_->textCursor().hasSelection())
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        const QString lacked = CodePage::windows_1252().lacking(typed);
        if (typed.isEmpty() || lacked.isEmpty())
            return false;
        const int at = box_->textCursor().position();
        const QString text = box_->toPlainText().insert(at, typed);
        const auto replacement = travelling_insertion(text, at, typed.size(), nullptr);
        if (!replacement || replacement->text != text.mid(replacement->from, at - replacement->from))
            return false;
        tell_left_out(lacked, box_);
        return true;
    }

private:
    QPlainTextEdit* box_;
};

void keep_to_travelling_characters(QPlainTextEdit* box)
{
    box->installEventFilter(new RefusingKeys(box));
    // The document says where it changed; what it held before stays, and so does what there is to undo.
    auto typed = std::make_shared<std::optional<std::pair<int, int>>>();
    QObject::connect(box->document(), &QTextDocument::contentsChange, box, [box, typed](int at, int, int added) {
        if (added > 0 && box->document()->isUndoRedoEnabled())
            *typed = {at, added};
    });
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, typed] {
        const auto span = std::exchange(*typed, std::nullopt);
        if (!span)
            return;
        const auto replacement = travelling_insertion(box->toPlainText(), span->first, span->second, box);
        if (!replacement)
            return;
        QTextCursor cursor = box->textCursor();
        const bool after = cursor.position() >= replacement->to;
        const qsizetype shorter = replacement->to - replacement->from - replacement->text.size();
        const int position = int(cursor.position() - (after ? shorter : 0));
        cursor.joinPreviousEditBlock();
        cursor.setPosition(int(replacement->from));
        cursor.setPosition(int(replacement->to), QTextCursor::KeepAnchor);
        cursor.insertText(replacement->text);
        cursor.endEditBlock();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    });
}

QDoubleSpinBox* number_box(const Field& field)
{
    auto* box = field.may_be_blank ? new BlankableNumberBox : new QDoubleSpinBox;
    const int whole_digits = field.width - (field.decimals > 0 ? field.decimals + 1 : 0);
    const double step = std::pow(10, -field.decimals);
    box->setDecimals(field.decimals);
    box->setSingleStep(step);
    box->setMaximum(std::pow(10, whole_digits) - step);
    set_lowest(box, 0);
    box->setAlignment(Qt::AlignRight);
    fit_to_range(box);
    return box;
}

void set_lowest(QDoubleSpinBox* box, double lowest)
{
    const bool blankable = dynamic_cast<BlankableNumberBox*>(box) != nullptr;
    box->setMinimum(blankable ? lowest - box->singleStep() : lowest);
}

} // namespace korvane
