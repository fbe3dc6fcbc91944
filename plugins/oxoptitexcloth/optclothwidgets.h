#pragma once

#include <QString>

class OxFloatSlider;
class OxIntSlider;
class QGroupBox;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Building blocks of the cloth pane and its tabs.
namespace OptClothWidgets {

template <class Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Registers `widget` with the help manager, when there is one.
void registerHelp(QWidget* widget, const QString& title, const QString& whatsThis);
// The application style's layout spacing.
int layoutSpacing();
// Scroll contents named `name` whose column resizes with `area`; returns its layout.
QVBoxLayout* makeScrollContents(QScrollArea* area, const char* name);
// A labelled slider clamped to its range with editable text, added to `layout`.
OxFloatSlider* addFloatSlider(QLayout* layout, const QString& label, const char* name, float minimum, float maximum,
                              float sensitivity);
OxIntSlider* addIntSlider(QLayout* layout, const QString& label, const char* name, int minimum, int maximum);
// A titled group named `name` with a column layout, added to `layout`.
QGroupBox* addGroup(QVBoxLayout* layout, const QString& title, const char* name);
// A column without title or frame, inside margin 0, named `name`, added to `layout`.
QVBoxLayout* addSubGroup(QLayout* layout, const char* name, QWidget** group);

} // namespace OptClothWidgets
