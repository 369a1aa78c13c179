#pragma once

class QWidget;

namespace korvane {

/// The first control of `page` in the order of the Tab key; `page` itself if it has none that can be used.
QWidget* first_control(QWidget* page);

} // namespace korvane
