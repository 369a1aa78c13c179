/*
 * Gives the application one look: a style over Fusion, a palette, a font, a style sheet and
 * single-colour icons, all drawing on the same named colours. apply_theme() installs the
 * application-wide parts. Icons are made on demand: icon() wraps a drawing engine that renders an
 * SVG resource when a size is asked for and shares the result through the global pixmap cache.
 * set_role() gives a widget the property by which the style sheet can choose its look, and may be
 * called before or after the widget has been shown.
 */
#include "widgets/theme.h"

#include "platform/paths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QTreeView>

namespace korvane {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_AllowWheelScrolling: // a stray turn of the wheel must not change a stored field
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_DialogButtonLayout: // 0 is the order Yes, No, Cancel, whatever the desktop
            return 0;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // A tree places its texts by this width, not by that of the box which the style sheet draws.
        if (metric == PM_IndicatorWidth && qobject_cast<const QTreeView*>(widget))
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    using QProxyStyle::polish;
    // The layout call is queued, so it runs from the event loop once the present polishing is
    // over. If the view is destroyed before that, Qt drops the call.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // Lines that were measured before the style sheet reached their view would keep the unstyled height.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            QMetaObject::invokeMethod(view, &QAbstractItemView::doItemsLayout, Qt::QueuedConnection);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorItemViewItemCheck) // it would show from under the box that the style sheet draws
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_MessageBoxInformation:
            return icon("info", colors::accent);
        case SP_MessageBoxQuestion:
            return icon("help", colors::accent);
        case SP_MessageBoxWarning:
            return icon("warning", colors::caution);
        case SP_MessageBoxCritical:
            return icon("error", colors::danger);
        case SP_LineEditClearButton:
            return icon("close", colors::muted);
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

/// Draws a line icon at whatever size is asked for, in one colour.
class LineIcon : public QIconEngine {
public:
    LineIcon(const QString& name, const QColor& color) : path_(":/bitmaps/" + name + ".svg"), color_(color) {}

    QIconEngine* clone() const override { return new LineIcon(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is asked for in device pixels and drawn into the logical rectangle, which
        // keeps it sharp: 16 x 16 at a ratio of 1.5 is rendered as 24 x 24.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Only a disabled icon changes colour; the active and selected modes, and on or off, look
        // the same.
        const QColor color = mode == QIcon::Disabled ? colors::edge : color_;
        // Everything that affects the picture must be in the key, since the cache is shared by all
        // icons. The mode is covered by the colour it selects.
        const QString key = QString("%1 %2 %3x%4").arg(path_, color.name()).arg(size.width()).arg(size.height());
        QPixmap drawn;
        // An empty size yields a null pixmap, on which no painter could begin.
        if (size.isEmpty() || QPixmapCache::find(key, &drawn))
            return drawn;

        drawn = QPixmap(size);
        drawn.fill(Qt::transparent);
        {
            // The enclosing block ends the painter before the pixmap is cached and returned.
            QPainter painter(&drawn);
            QSvgRenderer renderer(path_);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter);
            // SourceIn keeps the coverage of what was drawn and replaces its colour, so the
            // colours inside the SVG do not matter and smooth edges stay smooth.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(drawn.rect(), color);
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

private:
    QString path_;
    QColor color_;
};

// Replaces plain text, so "@accent" becomes "#0f766e" wherever it stands. A name that begins with
// another one would have to be listed before it, or its first part would be replaced alone.
QString style_sheet()
{
    using namespace colors;
    const std::pair<const char*, QColor> named[] = {
        {"@accent", accent}, {"@deep", deep},     {"@selection", selection}, {"@tint", tint}, {"@ink", ink},
        {"@muted", muted},   {"@faint", faint},   {"@edge", edge},           {"@line", line}, {"@window", window},
        {"@shade", shade},   {"@danger", danger}, {"@yellow", yellow},
    };
    QString sheet = QString::fromUtf8(read_file(":/theme.qss"));
    for (const auto& [name, color] : named)
        sheet.replace(name, color.name());
    return sheet;
}

QPalette palette()
{
    QPalette palette(colors::window, colors::window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::ink);
        // Must follow the line above, which sets the colour for every group, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, colors::faint);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, colors::shade);
    palette.setColor(QPalette::PlaceholderText, colors::faint);
    palette.setColor(QPalette::Highlight, colors::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, colors::accent);
    return palette;
}

} // namespace

void apply_theme(QApplication& application)
{
    QFont font("Inter");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);

    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(palette());
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon("korvane", colors::accent));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    application.setStyleSheet(style_sheet());
}

QIcon icon(const QString& name, const QColor& color)
{
    // An empty name gives a null icon, which is how buttons without a picture are made. QIcon owns
    // the engine.
    return name.isEmpty() ? QIcon() : QIcon(new LineIcon(name, color));
}

void set_role(QWidget* widget, Role role)
{
    // Indexed by the value of Role, so both lists must keep the same order: Role::card is 6 and
    // finds "card".
    static constexpr const char* names[] = {"",        "title", "heading", "muted",          "danger",
                                            "primary", "card",  "notice",  "first_priority", "second_priority"};
    widget->setProperty("role", names[int(role)]);
    // A style sheet does not notice a changed property by itself, so a widget that is already
    // polished is polished again. One that is not will meet the property at its first polishing.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

} // namespace korvane
