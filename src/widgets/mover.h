#pragma once

#include <QListWidget>

namespace korvane {

/// Two lists whose entries move from one to the other by the buttons, a double-click, Enter or dragging.
class Mover : public QWidget {
    Q_OBJECT

public:
    explicit Mover(const QString& source_caption = "Source List", const QString& selected_caption = "Selected List",
                   QWidget* parent = nullptr);

    /// `selected` stand in the selected list, and the rest of `all` in the source list. Emits nothing.
    void set_entries(const QStringList& all, const QStringList& selected = {});
    /// In the order in which they were chosen.
    QStringList selected() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void move_entries(QListWidget* from, bool all);

    QListWidget* source_;
    QListWidget* selected_;
};

} // namespace korvane
