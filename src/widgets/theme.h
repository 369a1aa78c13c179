#pragma once

#include <QColor>
#include <QIcon>

class QApplication;
class QWidget;

namespace korvane {

namespace colors {
inline constexpr QColor accent{0x0f, 0x76, 0x6e};
inline constexpr QColor deep{0x0b, 0x5a, 0x54};
inline constexpr QColor selection{0xcd, 0xe9, 0xe5};
inline constexpr QColor tint{0xea, 0xf5, 0xf3};
inline constexpr QColor ink{0x1f, 0x2a, 0x33};
inline constexpr QColor muted{0x56, 0x64, 0x70};
inline constexpr QColor faint{0x8e, 0x9a, 0xa4};
inline constexpr QColor edge{0xc2, 0xcb, 0xd2};
inline constexpr QColor line{0xdb, 0xe1, 0xe6};
inline constexpr QColor window{0xf2, 0xf4, 0xf6};
inline constexpr QColor shade{0xf8, 0xf9, 0xfa};
inline constexpr QColor danger{0xb9, 0x1c, 0x1c};
inline constexpr QColor caution{0xb4, 0x6a, 0x04};
inline constexpr QColor yellow{0xfa, 0xcc, 0x15};
} // namespace colors

void apply_theme(QApplication& application);

/// The icon bitmaps/`name`.svg, drawn in `color`.
QIcon icon(const QString& name, const QColor& color = colors::ink);

/// The looks that theme.qss defines. Screens pick one of these and set no style sheet of their own.
enum class Role { plain, title, heading, muted, danger, primary, card, notice, first_priority, second_priority };

void set_role(QWidget* widget, Role role);

} // namespace korvane
