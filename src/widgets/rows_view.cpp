#include "widgets/rows_view.h"

#include "records/text.h"
#include "widgets/bound_form.h"
#include "widgets/theme.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <numeric>

namespace korvane {

class RowsModel : public QAbstractTableModel {
public:
    explicit RowsModel(RowsView* view) : QAbstractTableModel(view), view_(view) {}

    std::unique_ptr<Rows> rows = std::make_unique<ValueRows>(std::vector<Column>(), std::vector<QVariantList>());
    RowsView::Decorator decorator;
    QHash<int, Field> editable;
    QSet<int> travelling; ///< Columns whose texts go into data sets or to the central office.
    bool holding_edit = false;

    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        const auto end = qScopeGuard([this] { endResetModel(); });
        change();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows->size(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(rows->columns().size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount({}))
            return rows->columns()[section].heading;
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        try {
            const QVariant decoration = decorator ? decorator(index.row(), index.column(), role) : QVariant();
            return decoration.isValid() ? decoration : plain_data(index, role);
        } catch (const std::exception& failure) {
            // Painting cannot be interrupted by a message, so the cell itself tells.
            return role == Qt::DisplayRole ? QString::fromUtf8(failure.what()) : QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (const auto field = editable.find(index.column()); field != editable.end())
            flags |= field->type == FieldType::logical ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& entered, int role) override
    {
        const QVariant value = role == Qt::CheckStateRole ? QVariant(entered.toInt() == Qt::Checked)
                                                          : editable.value(index.column()).fitted(entered);
        if (value != data(index, Qt::EditRole))
            edit_ = {rows->key(index.row()), index.column(), value};
        if (!holding_edit)
            announce_edit();
        return true;
    }

    void announce_edit()
    {
        if (const auto edit = std::exchange(edit_, std::nullopt))
            emit view_->cell_edited(edit->key, edit->column, edit->value);
    }

private:
    QVariant plain_data(const QModelIndex& index, int role) const
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole)
            return {};

        const QVariant value = rows->value(index.row(), index.column());
        if (role == Qt::EditRole)
            return value;
        if (value.typeId() == QMetaType::Bool)
            return role == Qt::CheckStateRole ? QVariant(value.toBool() ? Qt::Checked : Qt::Unchecked) : QVariant();
        return role == Qt::DisplayRole ? display_text(value).replace(u'\n', u' ') : QVariant();
    }

    struct Edit {
        qint64 key;
        int column;
        QVariant value;
    };

    RowsView* view_;
    std::optional<Edit> edit_;
};

namespace {

/// Edits a cell with the control that its field would have on a form.
class FieldDelegate : public QStyledItemDelegate {
public:
    explicit FieldDelegate(RowsModel* model) : QStyledItemDelegate(model), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const Field field = model_->editable.value(index.column());
        QWidget* editor = nullptr;
        if (field.type == FieldType::date) {
            editor = new DateBox;
        } else if (field.type == FieldType::number) {
            editor = number_box(field);
        } else {
            auto* line = new QLineEdit;
            if (field.width > 0)
                line->setMaxLength(field.width);
            if (model_->travelling.contains(index.column()))
                keep_to_travelling_characters(line);
            editor = line;
        }
        editor->setParent(parent);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<DateBox*>(editor))
            box->set_date(index.data(Qt::EditRole).toDate());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<DateBox*>(editor))
            model->setData(index, box->date());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    /// A box's whole cell takes the click that would tick it, as Space does, since the box itself is a small target
    /// for a pen or a finger. The press goes on to the list, which makes the clicked row the current one.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const QEvent::Type type = event->type();
        const bool is_mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                              type == QEvent::MouseButtonDblClick;
        if (!is_mouse || !index.flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);

        const auto* click = static_cast<const QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress || click->button() != Qt::LeftButton ||
            !option.rect.contains(click->position().toPoint()))
            return false;
        if (type == QEvent::MouseButtonRelease) {
            const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        // A double click ticks once, at its first release: the view passes on no release that ends a double click.
        return true;
    }

private:
    RowsModel* model_;
};

/// A right-click on a cell that can be typed in opens its editor, and that box's shortcut menu.
bool open_shortcut_menu(RowsView& view, const QContextMenuEvent& click)
{
    const QModelIndex index = view.indexAt(click.pos());
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        return false;

    view.setCurrentIndex(index);
    if (!view.indexWidget(index))
        view.edit(index);
    QWidget* editor = view.indexWidget(index);
    QContextMenuEvent passed_on(click.reason(), {}, click.globalPos());
    return editor && QCoreApplication::sendEvent(editor, &passed_on);
}

} // namespace

RowsView::RowsView(const QString& name, std::unique_ptr<Rows> rows, QWidget* parent)
    : QTableView(parent), model_(new RowsModel(this))
{
    setAccessibleName(name);
    setModel(model_);
    setItemDelegate(new FieldDelegate(model_));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(28);

    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    // A heading sorts; it does not select its column.
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int column) {
        const bool descending = QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
        if (!this->rows().columns()[column].sort_by.isEmpty())
            return sort_by(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        const auto [sorted_column, order] = sorted_.value_or(std::pair(-1, Qt::AscendingOrder));
        header->setSortIndicator(sorted_column, order);
    });

    if (rows)
        set_rows(std::move(rows));
}

void RowsView::set_rows(std::unique_ptr<Rows> rows)
{
    sorted_.reset();
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    change_rows([&] { model_->rows = std::move(rows); }, [] { return 0; });
    share_width();
}

Rows& RowsView::rows() const
{
    return *model_->rows;
}

std::optional<qint64> RowsView::current_key() const
{
    return current_row() < 0 ? std::nullopt : std::optional(rows().key(current_row()));
}

QVariant RowsView::current_value(const QString& expression) const
{
    return current_row() < 0 ? QVariant() : rows().value(current_row(), rows().column_of(expression));
}

void RowsView::set_current_row(int row)
{
    if (row_count() == 0)
        return;
    const QModelIndex index = model_->index(std::clamp(row, 0, row_count() - 1), std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool RowsView::set_current_key(qint64 key)
{
    const auto row = rows().row_of(key);
    if (row)
        set_current_row(*row);
    return row.has_value();
}

void RowsView::reload()
{
    const auto key = current_key();
    const int place = current_row();
    change_rows([this] { rows().reload(); }, [&] { return key ? rows().row_of(*key).value_or(place) : 0; });
}

void RowsView::sort_by(int column, Qt::SortOrder order)
{
    sorted_ = {column, order};
    horizontalHeader()->setSortIndicator(column, order);
    change_rows([&] { rows().sort(column, order); }, [] { return 0; });
}

void RowsView::set_decorator(Decorator decorator)
{
    model_->decorator = std::move(decorator);
}

void RowsView::set_editable(int column, const Field& field, bool travels)
{
    model_->editable.insert(column, field);
    if (travels)
        model_->travelling.insert(column);
}

void RowsView::commit_cell()
{
    if (state() == EditingState)
        QTableView::currentChanged(currentIndex(), currentIndex()); // as if the user had left the cell
}

void RowsView::set_empty_text(const QString& text)
{
    empty_text_ = text;
    viewport()->update();
}

void RowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row())
        viewport()->update(); // the ring around the current row moves
    if (!changing_ && current.row() != previous.row())
        emit current_row_changed();
}

// An edit is announced only once its editor is gone, because the receiver's reload would pull that from under the
// focus.
void RowsView::commitData(QWidget* editor)
{
    const QScopedValueRollback holding(model_->holding_edit, true);
    QTableView::commitData(editor);
}

void RowsView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    model_->announce_edit();
    QTableView::closeEditor(nullptr, hint);
}

void RowsView::clear_choice_on_right_click()
{
    right_click_clears_ = true;
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QAbstractItemView::clearSelection);
}

bool RowsView::viewportEvent(QEvent* event)
{
    // The right button must not choose a row either: on a chosen one, the view would choose it again at the release,
    // after the request for the menu has cleared the choice.
    if (right_click_clears_) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
             type == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            return true;
    }
    if (event->type() == QEvent::ContextMenu && open_shortcut_menu(*this, *static_cast<QContextMenuEvent*>(event)))
        return true;

    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        share_width();
    return handled;
}

void RowsView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (row_count() == 0) {
        QPainter painter(viewport());
        painter.setPen(colors::faint);
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
    } else if (hasFocus() && currentIndex().isValid()) {
        // A ring around the current row tells which list the keys go to; in an editable list, a line around the
        // current cell tells which cell.
        QPainter painter(viewport());
        const QModelIndex current = currentIndex();
        const QRect line(0, rowViewportPosition(current.row()), viewport()->width(), rowHeight(current.row()));
        painter.setPen(QPen(colors::ink, 2));
        painter.drawRect(QRectF(line).adjusted(1, 1, -1, -1));
        if (!model_->editable.isEmpty()) {
            painter.setPen(colors::accent);
            painter.drawRect(visualRect(current).adjusted(2, 2, -3, -3));
        }
    }
}

void RowsView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void RowsView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void RowsView::change_rows(const std::function<void()>& change, const std::function<int()>& row_afterwards)
{
    {
        const QScopedValueRollback changing(changing_, true);
        const int column = currentIndex().column();
        model_->reset(change);
        setCurrentIndex(model_->index(0, column));
        set_current_row(row_afterwards());
    }
    emit current_row_changed();
}

void RowsView::share_width()
{
    constexpr int padding = 12;
    constexpr double tightest = 0.85; // below this share of their natural width, the columns scroll instead
    constexpr int widest_code = 12;   // characters: a column no wider holds a date, a number or a code

    const QFontMetricsF metrics(font());
    std::vector<double> natural;
    std::vector<double> least;
    double texts_sum = 0;
    for (const Column& column : rows().columns()) {
        const double heading = metrics.horizontalAdvance(column.heading) + (column.sort_by.isEmpty() ? 0 : padding);
        const double content = column.width * metrics.horizontalAdvance(u'0');
        // The header widens any section below its minimum, which would push the last one out of sight.
        natural.push_back(
            std::max(std::max(heading, content) + padding, double(horizontalHeader()->minimumSectionSize())));
        // Dates, numbers and codes are of no use when cut, nor wider when there is room; long texts are both.
        const bool text = column.width > widest_code;
        least.push_back(text ? std::max(heading + padding, content * tightest) : natural.back());
        texts_sum += text ? natural.back() : 0;
    }
    const double natural_sum = std::reduce(natural.begin(), natural.end());
    const double least_sum = std::reduce(least.begin(), least.end());
    const double room = std::max<double>(viewport()->width(), least_sum);
    std::vector<double> widths = natural;
    if (room >= natural_sum) {
        // The texts take the spare room, each up to a few times its natural width, so that a tick or a code after a
        // text stays near it on a wide screen. What is left runs the last column to the edge.
        constexpr double widest_growth = 3;
        double spare = room - natural_sum;
        for (std::size_t column = 0; column < natural.size(); ++column) {
            if (rows().columns()[column].width <= widest_code)
                continue;
            const double extra =
                std::min((room - natural_sum) * natural[column] / texts_sum, (widest_growth - 1) * natural[column]);
            widths[column] += extra;
            spare -= extra;
        }
        if (!widths.empty())
            widths.back() += spare;
    } else {
        for (std::size_t column = 0; column < natural.size(); ++column)
            widths[column] = std::lerp(least[column], natural[column], (room - least_sum) / (natural_sum - least_sum));
    }

    double edge = 0;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        setColumnWidth(int(column), int(edge + widths[column]) - int(edge));
        edge += widths[column];
    }
}

} // namespace korvane
