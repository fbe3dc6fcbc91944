/*
 * Lays out a label and an optional value control in one row, sharing spare width 1 to 2.
 * Subclasses install the control once through setControl() and extend updateFromProperties(),
 * which takes the label and the locked state from the first property only.
 */
#include "oxbasicpropertywgt.h"

#include "oxproperty.h"
#include "oxstyle.h"

#include <QHBoxLayout>
#include <QLabel>

OxBasicPropertyWgt::OxBasicPropertyWgt(QWidget* parent, const QString& name)
    : OxPropertyWgt(parent, name), m_layout(new QHBoxLayout(this)), m_label(new QLabel(this))
{
    // The application's own metrics are numbered from PM_CustomBase, so the ordinary pixelMetric()
    // call can fetch them.
    const int margin = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::MarginMetric));
    const int rowHeight = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::RowHeightMetric));
    m_layout->setContentsMargins(margin, 1, margin, 1);
    m_layout->setSpacing(margin);
    m_label->setObjectName(QStringLiteral("PropertyLabel"));
    m_label->setMinimumHeight(rowHeight);
    m_layout->addWidget(m_label, 1);
}

OxBasicPropertyWgt::~OxBasicPropertyWgt() = default;

bool OxBasicPropertyWgt::hasValueControl() const
{
    return m_control != nullptr;
}

void OxBasicPropertyWgt::setLevel(int level)
{
    OxPropertyWgt::setLevel(level);
    const int margin = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + OxStyle::MarginMetric));
    // Each level indents by two margins: with a margin of 4, level 0 starts at 4 and level 2 at 4
    // * (1 + 4) = 20.
    m_layout->setContentsMargins(margin * (1 + 2 * getLevel()), 1, margin, 1);
}

void OxBasicPropertyWgt::setControl(QWidget* control)
{
    // The previous control is deleted first, which also takes it out of the layout, so `control`
    // must be a different widget. Null leaves the label alone in the row.
    delete m_control;
    m_control = control;
    if (control)
        m_layout->addWidget(control, 2);
}

void OxBasicPropertyWgt::updateFromProperties()
{
    const OxProperty* property = getFirstProperty();
    m_label->setText(property ? property->getLabel() : QString());
    // A row without a property has an empty label but stays enabled.
    setEnabled(!property || !property->isLocked());
}
