/*
 * Supplies the defaults a concrete filter builds on: an apply that leaves the target untouched and
 * an options widget that says there are none. Subclasses with options call buildOptionsFrame and
 * fill the box it returns.
 */
#include "luimagefilter.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

LuImageFilter::LuImageFilter(const QString& name) : m_name(name) {}

void LuImageFilter::apply(const QImage*, QImage*, void*) {}

// Connects nothing: the caller adds its buttons to the returned group and connects that itself.
// Box, layouts and group are Qt children of the widget and are deleted with it.
LuImageFilter::OptionsFrame LuImageFilter::buildOptionsFrame(QWidget* parent, bool alignTop)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(m_name + QStringLiteral("OptsWgt"));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (alignTop)
        layout->setAlignment(Qt::AlignTop);
    auto* box = new QGroupBox(m_name + QStringLiteral(" Options"), widget);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* boxLayout = new QVBoxLayout(box);
    layout->addWidget(box);
    auto* buttons = new QButtonGroup(box);
    return {widget, box, boxLayout, buttons};
}

QWidget* LuImageFilter::buildOptionsWidget(QWidget* parent)
{
    OptionsFrame frame = buildOptionsFrame(parent, true);
    auto* label = new QLabel(QStringLiteral("(no options)"), frame.box);
    label->setAlignment(Qt::AlignCenter);
    frame.boxLayout->addWidget(label);
    return frame.widget;
}
