/*
 * Builds the sliders, groups and scrolling columns that cloth tabs are made of. Each add function
 * puts its new widget into the caller's layout, and the Qt parent chain owns it from then on. Both
 * slider functions share one setup step and then set their own range and sensitivity. Columns take
 * their spacing from one function, so nested parts line up.
 */
#include "optclothwidgets.h"

#include "oxfloatslider.h"
#include "oxhelpmgr.h"
#include "oxintslider.h"
#include "oxstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

namespace OptClothWidgets {

namespace {

// Returns the slider under its own type, so the caller can go on to the range calls, whose
// argument types differ between the two classes.
template <class Slider> Slider* setUpSlider(Slider* slider, QLayout* layout, const QString& label)
{
    slider->setLabel(label);
    slider->setShowLabel(true);
    slider->setTextEditable(true);
    slider->setClamped(true);
    layout->addWidget(slider);
    return slider;
}

} // namespace

void registerHelp(QWidget* widget, const QString& title, const QString& whatsThis)
{
    OxHelpMgr::setWidgetHelp(widget, title, whatsThis);
}

int layoutSpacing()
{
    const int spacing = QApplication::style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // A style may answer -1 when it has no single spacing value; a spacing of 0 is valid and kept.
    return spacing >= 0 ? spacing : OxStyle::customMetric(OxStyle::MarginMetric);
}

QVBoxLayout* makeScrollContents(QScrollArea* area, const char* name)
{
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* contents = named(new QWidget, name);
    auto* layout = new QVBoxLayout(contents);
    const int spacing = layoutSpacing();
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    layout->setSpacing(spacing);
    // The layout must already be on the contents here: QScrollArea does not show a widget whose
    // layout is added afterwards. The area now owns the contents.
    area->setWidget(contents);
    return layout;
}

OxFloatSlider* addFloatSlider(QLayout* layout, const QString& label, const char* name, float minimum, float maximum,
                              float sensitivity)
{
    auto* slider = setUpSlider(new OxFloatSlider(nullptr, QLatin1String(name)), layout, label);
    slider->setMinMax(minimum, maximum);
    slider->setSensitivity(sensitivity);
    return slider;
}

OxIntSlider* addIntSlider(QLayout* layout, const QString& label, const char* name, int minimum, int maximum)
{
    auto* slider = setUpSlider(new OxIntSlider(nullptr, QLatin1String(name)), layout, label);
    slider->setMinMax(minimum, maximum);
    slider->setSensitivity(1);
    return slider;
}

QGroupBox* addGroup(QVBoxLayout* layout, const QString& title, const char* name)
{
    auto* group = named(new QGroupBox(title), name);
    // Callers reach this column through the group's layout(), as only the group is returned.
    auto* column = new QVBoxLayout(group);
    column->setSpacing(layoutSpacing());
    layout->addWidget(group);
    return group;
}

// Writes through `group` without a test, so it must not be null.
QVBoxLayout* addSubGroup(QLayout* layout, const char* name, QWidget** group)
{
    *group = named(new QWidget, name);
    auto* column = new QVBoxLayout(*group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(layoutSpacing());
    layout->addWidget(*group);
    return column;
}

} // namespace OptClothWidgets
