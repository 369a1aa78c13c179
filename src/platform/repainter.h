#pragma once

#include <QElapsedTimer>

namespace korvane {

/// Lets the program's windows repaint during long work. The user's input is dropped meanwhile, so that an impatient
/// click does not press whatever lies under the pointer once the work is done.
class Repainter {
public:
    /// Drops the input that came after the last repaint.
    ~Repainter() { repaint(); }

    bool is_due() const;
    void repaint();
    /// Cheap enough to call for every row.
    void repaint_if_due();

private:
    QElapsedTimer since_repaint_;
};

} // namespace korvane
