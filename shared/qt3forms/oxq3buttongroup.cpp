#include "oxq3buttongroup.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>

OxQ3ButtonGroup::OxQ3ButtonGroup(const QString& title, Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    connect(m_group, &QButtonGroup::idClicked, this, &OxQ3ButtonGroup::idClicked);
}

int OxQ3ButtonGroup::addButton(QAbstractButton* button, int id)
{
    if (id < 0)
        id = m_nextId;
    m_nextId = std::max(m_nextId, id + 1);
    m_group->addButton(button, id);
    layout()->addWidget(button);
    return id;
}

QAbstractButton* OxQ3ButtonGroup::button(int id) const
{
    return m_group->button(id);
}

int OxQ3ButtonGroup::checkedId() const
{
    return m_group->checkedId();
}

void OxQ3ButtonGroup::setCheckedId(int id)
{
    if (QAbstractButton* chosen = m_group->button(id))
        chosen->setChecked(true);
}
