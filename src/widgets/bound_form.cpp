#include "widgets/bound_form.h"

#include "formats/code_page.h"
#include "records/table_files.h"
#include "records/text.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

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

/// Runs `change`, which gives `box` another text, and leaves the cursor as far from the end as it was.
void keeping_cursor(QWidget* box, const std::function<void()>& change)
{
    auto* line = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box))
        line = combo->lineEdit();
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    const auto length = [&] { return line ? line->text().size() : memo ? memo->document()->characterCount() : 0; };
    const auto cursor = [&] { return line ? line->cursorPosition() : memo ? memo->textCursor().position() : 0; };
    const qsizetype from_end = length() - cursor();

    change();
    const int at = int(std::max<qsizetype>(length() - from_end, 0));
    if (line)
        line->setCursorPosition(at);
    if (memo) {
        QTextCursor moved = memo->textCursor();
        moved.setPosition(std::min(at, memo->document()->characterCount() - 1));
        memo->setTextCursor(moved);
    }
}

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
    const bool is_text = stored && (stored->type == FieldType::text || stored->type == FieldType::memo);
    const QVariant entered = travels_ && is_text ? sendable(field, value.toString()) : value;
    field_of(record_, field).set(stored ? stored->fitted(entered) : entered);
    if (!uncommitted_.contains(field))
        uncommitted_ << field;
    for (const Binding& binding : bindings_) {
        if (binding.field != field)
            continue;
        if (binding.control != source)
            show(binding);
        else if (entered != value)
            show_keeping_cursor(binding, entered);
    }
    emit edited(field);
}

QString BoundForm::sendable(const QString& field, const QString& text)
{
    const auto binding = std::ranges::find(bindings_, field, &Binding::field);
    return travelling_text(text, binding == bindings_.end() ? nullptr : binding->control);
}

void BoundForm::show_keeping_cursor(const Binding& binding, const QVariant& text)
{
    keeping_cursor(binding.control, [&] {
        const QScopedValueRollback showing(showing_, true);
        binding.show(text); // not the record's value, which has lost its final blanks
    });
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

QString travelling_text(const QString& text, QWidget* box)
{
    const CodePage& code_page = CodePage::windows_1252();
    if (code_page.lacking(text).isEmpty())
        return text;
    // A letter typed as a letter and its accent may well be one of the code page.
    QString kept = text.normalized(QString::NormalizationForm_C);
    const QString lacked = code_page.lacking(kept);
    if (lacked.isEmpty())
        return kept;
    kept.removeIf([&](QChar unit) { return lacked.contains(unit); });
    if (box) {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                           QString("\"%1\" was left out: the central office's files and data sets cannot carry it "
                                   "(the guide, F1, tells which can).")
                               .arg(lacked),
                           box);
    }
    return kept;
}

void keep_to_travelling_characters(QPlainTextEdit* box)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (const QString kept = travelling_text(text, box); kept != text)
            keeping_cursor(box, [&] { box->setPlainText(kept); });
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
