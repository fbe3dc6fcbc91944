/*
 * Fills the property list from one element and refills it when the element reports a change. The
 * context menu finds the row under the pointer and keeps it in m_menuWidget while the menu runs,
 * which is how the rename and regroup slots learn their property. Both slots open the same kind of
 * dialog, with suggestions gathered from the element.
 */
#include "oxbrickuserpropertiesview.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxelement.h"
#include "oxgrouppathdlg.h"
#include "oxlight.h"
#include "oxproperty.h"
#include "oxpropertywgt.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

void appendNewNames(QStringList& list, const QStringList& names)
{
    for (const QString& name : names)
        if (!list.contains(name))
            list.append(name);
}

// A default material's property names up to its index of refraction.
QStringList defaultMaterialPropertyNames()
{
    OxDefaultMaterial material;
    QStringList names;
    for (int i = 0; i < material.getNumProperties(); ++i) {
        names.append(material.getProperty(i)->getName());
        // The name is already appended at this point, so the list includes it. Without such a
        // property the loop takes every name.
        if (names.last() == QLatin1String("Index of Refraction"))
            break;
    }
    return names;
}

QWidget* dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

} // namespace

OxBrickUserPropertiesView::OxBrickUserPropertiesView(QWidget* parent, const QString& name) : OxPropertyListView(parent, name) {}

void OxBrickUserPropertiesView::setElement(OxElement* element)
{
    // Otherwise changes of the former element would go on refilling the list.
    if (m_element)
        disconnect(m_element, nullptr, this, nullptr);
    m_element = element;
    updateProperties();
    if (!element)
        return;
    connect(element, &OxElement::propertyListChanged, this, &OxBrickUserPropertiesView::updateProperties);
    connect(element, &OxElement::propertyTreeChanged, this, &OxBrickUserPropertiesView::updateProperties);
}

void OxBrickUserPropertiesView::updateProperties()
{
    // During shutdown the rows are left as they are and the element is not read.
    if (oxApp && oxApp->isClosing())
        return;
    clear();
    if (!m_element)
        return;
    for (int i = 0; i < m_element->getNumProperties(); ++i) {
        OxProperty* property = m_element->getProperty(i);
        if (!property->isHidden())
            addProperty(property);
    }
}

void OxBrickUserPropertiesView::contextMenuEvent(QContextMenuEvent* event)
{
    // childAt gives the innermost widget, perhaps an editor inside a row, so the walk goes up
    // until it meets a row, this view or the top.
    QWidget* under = childAt(mapFromGlobal(event->globalPos()));
    while (under && under != this && !qobject_cast<OxPropertyWgt*>(under))
        under = under->parentWidget();
    // Null when the walk ended at the view or ran out of parents; then no menu opens.
    auto* widget = qobject_cast<OxPropertyWgt*>(under);
    if (!widget || !widget->getFirstProperty())
        return;
    // exec() returns after the chosen slot has run, so the row is known to the slot and forgotten
    // afterwards. If the row is destroyed meanwhile, menuProperty gives null and the slot does
    // nothing.
    m_menuWidget = widget;
    QMenu menu;
    connect(menu.addAction(tr("Change Internal Name")), &QAction::triggered, this, &OxBrickUserPropertiesView::renameProperty);
    connect(menu.addAction(tr("Regroup")), &QAction::triggered, this, &OxBrickUserPropertiesView::regroupProperty);
    menu.exec(event->globalPos());
    m_menuWidget = nullptr;
}

OxProperty* OxBrickUserPropertiesView::menuProperty() const
{
    return m_menuWidget ? m_menuWidget->getFirstProperty() : nullptr;
}

void OxBrickUserPropertiesView::renameProperty()
{
    OxProperty* property = menuProperty();
    if (!property || !m_element)
        return;
    OxGroupPathDlg dialog(dialogParent(), tr("Name"), tr("Default Names"), QString());
    dialog.setWindowTitle(tr("Rename Property"));
    QStringList defaults;
    reservedPropertyNames(defaults);
    dialog.setDefaults(defaults);
    dialog.setPath(property->getName());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.getPath();
    OxProperty* holder = m_element->findProperty(name);
    // The chosen name goes to the edited property even when another one holds it. The holder is
    // renamed first, to what isPropertyNameUnique leaves in the string, so the two do not share
    // the name. Entering the property's own name finds the property itself and disturbs nobody.
    if (holder && holder != property) {
        QString unique = name;
        m_element->isPropertyNameUnique(unique, true);
        holder->setName(unique);
    }
    property->setName(name);
}

void OxBrickUserPropertiesView::regroupProperty()
{
    OxProperty* property = menuProperty();
    if (!property)
        return;
    OxGroupPathDlg dialog(dialogParent(), tr("Path:"), tr("Path Defaults:"), QString());
    QStringList defaults;
    propertyGroupPaths(defaults);
    dialog.setDefaults(defaults);
    // The stored path's first character is not offered for editing: "/Surface" is shown as
    // "Surface". An empty path stays empty.
    dialog.setPath(property->getPath().mid(1));
    if (dialog.exec() != QDialog::Accepted)
        return;
    property->setPath(dialog.getPath());
    updateProperties();
}

void OxBrickUserPropertiesView::propertyGroupPaths(QStringList& paths) const
{
    if (!m_element)
        return;
    // Hidden properties add their paths too, although updateProperties shows no row for them.
    for (int i = 0; i < m_element->getNumProperties(); ++i)
        appendNewNames(paths, {m_element->getProperty(i)->getPath()});
}

void OxBrickUserPropertiesView::reservedPropertyNames(QStringList& names) const
{
    if (!m_element)
        return;
    // The first kind that matches decides, and an element of none of these kinds still gets
    // "Color".
    if (qobject_cast<OxMaterial*>(m_element))
        appendNewNames(names, defaultMaterialPropertyNames());
    else if (qobject_cast<OxLight*>(m_element))
        appendNewNames(names, {QStringLiteral("Color"), QStringLiteral("Intensity"), QStringLiteral("Shadow Type"),
                               QStringLiteral("Shadow Bias"), QStringLiteral("Shadow Softness"), QStringLiteral("Illumination"),
                               QStringLiteral("Spread Angle")});
    else if (qobject_cast<OxCamera*>(m_element))
        appendNewNames(names, {QStringLiteral("Background Color")});
    else
        appendNewNames(names, {QStringLiteral("Color")});
}
