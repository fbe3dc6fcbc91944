#pragma once

class QString;
class QWidget;

// Helpers of the cloth pane's tabs.

// Registers `widget` with the application's help manager under `title`; the
// manager looks the texts up itself. Nothing without an application.
void registerOnlineHelp(QWidget* widget, const QString& title);
// The application style's spacing between the widgets of a layout.
int styleLayoutSpacing(const QWidget* widget);
