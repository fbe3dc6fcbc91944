/*
 * Stacks a caption button over a body whose column holds the group's widgets and nested groups.
 * Clicking the caption hides or shows the body, while setActive hides or shows the whole group.
 * getGroup walks a path one caption at a time, recursing into the nested group. removeAllChildren
 * empties the tree but keeps the nested groups as inactive ones, which getGroup takes up again
 * when the list is refilled.
 */
#include "oxwidgetgroup.h"

#include "oxstyle.h"
#include "oxwidgetlistlayout.h"

#include <QToolButton>
#include <QVBoxLayout>

// A null layout leaves placement to the caller, as getGroup does for nested groups; without an
// explicit parent the layout's parent widget is taken.
OxWidgetGroup::OxWidgetGroup(OxWidgetListLayout* layout, const QString& text, const QString& name, int level, QWidget* parent)
    : QWidget(parent ? parent : (layout ? layout->parentWidget() : nullptr)), m_header(new QToolButton(this)),
      m_body(new QWidget(this)), m_bodyLayout(new QVBoxLayout(m_body)), m_level(level)
{
    setObjectName(name);
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::DownArrow);
    m_header->setAutoRaise(true);
    m_header->setFixedHeight(OxStyle::customMetric(OxStyle::RowHeightMetric));
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->setText(text);
    column->addWidget(m_header);
    // The indent adds to that of the enclosing body: with a margin of 4, a level 0 body is
    // indented by 4 and a level 1 body by 8 more, 12 in all.
    m_bodyLayout->setContentsMargins(margin * (level + 1), 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    column->addWidget(m_body);
    connect(m_header, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    if (layout)
        layout->addGroup(this);
}

OxWidgetGroup::~OxWidgetGroup() = default;

QString OxWidgetGroup::text() const
{
    return m_header->text();
}

QWidget* OxWidgetGroup::getBar() const
{
    return m_header;
}

void OxWidgetGroup::setText(const QString& text)
{
    m_header->setText(text);
}

void OxWidgetGroup::setActive(bool active)
{
    m_active = active;
    setVisible(active);
}

void OxWidgetGroup::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_body->setVisible(!collapsed);
    m_header->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    emit collapsedChanged(collapsed);
}

OxWidgetGroup* OxWidgetGroup::getGroup(const QString& path, bool create)
{
    // "Body/Arms" splits into head Body and rest Arms. Empty parts are skipped, so "/Body" equals
    // "Body", and an empty path gives this group.
    const int slash = path.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? path : path.left(slash);
    const QString rest = slash < 0 ? QString() : path.mid(slash + 1);
    if (head.isEmpty())
        return rest.isEmpty() ? this : getGroup(rest, create);
    OxWidgetGroup* found = nullptr;
    OxWidgetGroup* spare = nullptr;
    // Captions are compared among active groups only; the first inactive one is remembered as a
    // spare, whatever its caption.
    for (OxWidgetGroup* group : qAsConst(m_groups)) {
        if (group->isActive() && group->text() == head)
            found = group;
        else if (!group->isActive() && !spare)
            spare = group;
    }
    if (!found && create) {
        found = spare;
        if (found) {
            found->setText(head);
            found->setActive(true);
            moveWidgetListGroupToEnd(found);
        } else {
            found = new OxWidgetGroup(nullptr, head, objectName(), m_level + 1, m_body);
            m_groups << found;
            m_bodyLayout->addWidget(found);
        }
    }
    if (!found || rest.isEmpty())
        return found;
    return found->getGroup(rest, create);
}

OxWidgetGroup* OxWidgetGroup::getGroup(int index) const
{
    return getGroups().value(index);
}

int OxWidgetGroup::getNumGroups() const
{
    return getGroups().size();
}

QList<OxWidgetGroup*> OxWidgetGroup::getGroups() const
{
    QList<OxWidgetGroup*> active;
    for (OxWidgetGroup* group : m_groups)
        if (group->isActive())
            active << group;
    return active;
}

bool OxWidgetGroup::hasChildren() const
{
    return !m_widgets.isEmpty() || !getGroups().isEmpty();
}

void OxWidgetGroup::addWidget(QWidget* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    // setParent hides the widget, hence the show below.
    widget->setParent(m_body);
    m_bodyLayout->addWidget(widget);
    widget->show();
    m_widgets << widget;
}

void OxWidgetGroup::addGroup(OxWidgetGroup* group)
{
    if (!group || m_groups.contains(group))
        return;
    group->setParent(m_body);
    m_groups << group;
    m_bodyLayout->addWidget(group);
    group->show();
}

void OxWidgetGroup::removeAllChildren()
{
    for (QWidget* widget : qAsConst(m_widgets)) {
        // removeWidget only takes the widget out of the layout; it stays a child of m_body, so it
        // must be hidden.
        m_bodyLayout->removeWidget(widget);
        widget->hide();
    }
    m_widgets.clear();
    for (OxWidgetGroup* group : qAsConst(m_groups)) {
        // Emptied recursively, so a group reused later does not bring back old widgets.
        group->removeAllChildren();
        group->setActive(false);
    }
}

void OxWidgetGroup::moveWidgetListGroupToEnd(OxWidgetGroup* group)
{
    if (!m_groups.contains(group))
        return;
    m_bodyLayout->removeWidget(group);
    m_bodyLayout->addWidget(group);
}

void OxWidgetGroup::resetLayout()
{
    // Drops the cached size hints, then has the enclosing layout measure the group again.
    m_bodyLayout->invalidate();
    updateGeometry();
}
