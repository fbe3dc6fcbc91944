#pragma once

#include <QPixmap>
#include <QStyle>

// The application's style for the posing plug-in's pictures, Qt's style
// when the application has none.
namespace KinetraStyle {
QStyle* appStyle();
// The style's custom pixmap at `offset` from its custom pixmaps.
QPixmap customPixmap(int offset, const QStyleOption* option = nullptr, const QWidget* widget = nullptr);
} // namespace KinetraStyle
