/*
 * Shows a document on screen before it is printed. PagesView keeps a zoom choice and derives from
 * it a scale in pixels per point; arrange() sets the scroll ranges from that scale, and painting,
 * the current page and page moves are all worked out from the scroll position. MyPreview owns the
 * document and joins the view to the zoom list, the navigation buttons and printing. The scroll
 * bar is the one record of place, so its valueChanged signal is what keeps the buttons up to date.
 */
#include "printing/my_preview.h"

#include "printing/output.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace korvane {
namespace {

constexpr int gap = 16;

// The zoom list's values: a percentage, or one of these.
constexpr int whole_page = -1;
// The special choices are negative so that arrange() can tell a percentage by zoom_ > 0.
constexpr int two_pages = -2;
constexpr int page_width = -3;

/// The pages one below the other, or in pairs.
class PagesView : public QAbstractScrollArea {
public:
    explicit PagesView(const Document& document) : document_(document)
    {
        setAccessibleName("Pages");
        setFrameShape(NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalScrollBar()->setSingleStep(40);
    }

    int page_count() const { return document_.page_count(); }
    // A document of one page stays in one column even when pairs are chosen.
    int columns() const { return zoom_ == two_pages && page_count() > 1 ? 2 : 1; }

    int current_page() const
    {
        // At the very bottom the last page counts as current, since it may be too short to reach
        // the top of the view. Elsewhere a page becomes current once two thirds of the row before
        // it have scrolled away: with a pitch of 900, position 599 gives row 0 and position 600
        // gives row 1, which in pairs is page 2, counted from 0.
        const QScrollBar* bar = verticalScrollBar();
        if (bar->value() > 0 && bar->value() == bar->maximum())
            return page_count() - 1;
        return std::min((bar->value() + pitch() / 3) / pitch() * columns(), page_count() - 1);
    }

    // The division drops to the start of a row, so in pairs pages 2 and 3 lead to the same place.
    // The scroll bar limits a position beyond its range.
    void go_to(int page) { verticalScrollBar()->setValue(page / columns() * pitch()); }

    void set_zoom(int zoom)
    {
        // The page must be read before zoom_ and the scale change, because the scroll position has
        // a meaning only with the old pitch.
        const int page = current_page();
        zoom_ = zoom;
        arrange();
        go_to(page);
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), colors::edge);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

        const int top = verticalScrollBar()->value();
        // Centres the row when it is narrower than the view; otherwise it starts at the left edge
        // and follows the horizontal scroll bar.
        const int left = std::max(0, (viewport()->width() - row_width()) / 2) + gap - horizontalScrollBar()->value();
        // Starts at the first page of the topmost row in sight: position 2000 with a pitch of 900
        // in pairs gives 2 * 2, page 4.
        for (int page = top / pitch() * columns(); page < page_count(); ++page) {
            const QPoint corner(left + page % columns() * (page_size().width() + gap),
                                gap + page / columns() * pitch() - top);
            if (corner.y() > viewport()->height())
                break;
            // Without save and restore, the shift and scale of one page would add to those of the
            // next.
            painter.save();
            painter.translate(corner);
            painter.fillRect(QRect({}, page_size()), Qt::white);
            painter.scale(scale_, scale_);
            document_.paint_page(painter, page);
            painter.restore();
        }
    }

private:
    QSize page_size() const { return (document_.size * scale_).toSize(); }
    int pitch() const { return page_size().height() + gap; }
    int row_width() const { return columns() * (page_size().width() + gap) + gap; }

    void arrange()
    {
        const QSize room = viewport()->size();
        // Leaves a gap beside each column and two pixels to spare, so that a fitted page does not
        // call up the horizontal scroll bar.
        const qreal across = (room.width() - (columns() + 1) * gap - 2) / (columns() * document_.size.width());
        const qreal down = (room.height() - 2 * gap) / document_.size.height();
        const qreal fitted = zoom_ == page_width ? across : std::min(across, down);
        // Pages are measured in points, 72 to the inch, and 100% means 96 pixels to the inch, so a
        // page 612 points wide takes 816 pixels. The lower limit keeps the scale positive when the
        // view is too small to fit anything.
        scale_ = std::max(0.1, zoom_ > 0 ? zoom_ / 100.0 * 96 / 72 : fitted);

        // Rounds up, so five pages in pairs take three rows.
        const int rows = (page_count() + columns() - 1) / columns();
        verticalScrollBar()->setPageStep(room.height());
        verticalScrollBar()->setRange(0, rows * pitch() + gap - room.height());
        horizontalScrollBar()->setPageStep(room.width());
        horizontalScrollBar()->setRange(0, row_width() - room.width());
        viewport()->update();
    }

    // Only a reference, so the document must outlive the view. MyPreview therefore passes its own
    // member, not the constructor's parameter, which has been moved from.
    const Document& document_;
    int zoom_ = page_width;
    qreal scale_ = 1;
};

} // namespace

// The base class is initialised before document_, so the title is read before the document is
// moved away.
MyPreview::MyPreview(Installation& site, QWidget* parent, Document document, const PreviewOptions& options)
    : Dialog(site, parent, "MyPreview", "Print Preview - " + document.title), document_(std::move(document))
{
    auto* pages = new PagesView(document_);

    auto* zoom = new QComboBox;
    zoom->addItem("Page Width", page_width);
    zoom->addItem("Whole Page", whole_page);
    zoom->addItem("Two Pages", two_pages);
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        zoom->addItem(QString("%1%").arg(percent), percent);
    // Connected before the starting choice is set, so that choice reaches the view. Page Width is
    // already current as the first item and sends no signal when chosen again, which is why zoom_
    // must start as page_width too.
    connect(zoom, &QComboBox::currentIndexChanged, pages, [=] { pages->set_zoom(zoom->currentData().toInt()); });
    const bool upright = document_.size.width() <= letter_portrait.width();
    zoom->setCurrentIndex(zoom->findData(options.side_by_side ? two_pages : upright ? 100 : page_width));

    auto* moves = new NavigationButtons("Page");
    const auto show_place = [=] { moves->set_position(pages->current_page(), pages->page_count()); };
    connect(pages->verticalScrollBar(), &QScrollBar::valueChanged, moves, show_place);
    // From page 0 in pairs, a request for page 1 becomes page 2 and shows the next row.
    connect(moves, &NavigationButtons::move_requested, pages, [=](int page) {
        // In pairs, the next page already stands beside the current one.
        pages->go_to(page > pages->current_page() ? page + pages->columns() - 1 : page);
    });
    show_place();

    // The printer name is copied, since options may be a temporary that ends with the constructor
    // call.
    const auto print_pages = [this, name = options.printer_name] { print(prompts(), document_, name); };
    body()->setContentsMargins({});
    body()->setSpacing(0);
    body()->addWidget(padded(row({caption("&Zoom:", zoom), zoom, stretch, moves, stretch,
                                  primary_button("&Print", "print", print_pages), close_button()})));
    body()->addWidget(pages, 1);
    if (!options.hint.isEmpty())
        body()->addWidget(padded(row({stretch, label(options.hint, Role::muted), stretch})));

    pages->setFocus();
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
}

void preview(Installation& site, QWidget* parent, Document document, const PreviewOptions& options)
{
    MyPreview(site, parent, std::move(document), options).exec();
}

} // namespace korvane
