/*
 * Ties a row widget to its properties and wraps their edits in one undo hold. Properties are held
 * through guarded pointers, and their change signals lead to updateFromProperties, which
 * subclasses override to refresh their controls. An edit runs from beginPropertyEdit to
 * finishPropertyEdit or cancelPropertyEdit, and m_hold being set is what marks it as open.
 * applyEdit does all of this in one call.
 */
#include "oxpropertywgt.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxproperty.h"
#include "oxundostackhold.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>

OxPropertyWgt::OxPropertyWgt(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}

OxPropertyWgt::~OxPropertyWgt()
{
    // An edit still open is reverted. In a destructor virtual calls stay in this class, so the
    // refresh inside cancelPropertyEdit reaches the empty updateFromProperties and not a subclass
    // whose part is already destroyed.
    if (isEditingProperties())
        cancelPropertyEdit();
}

OxProperty* OxPropertyWgt::getFirstProperty() const
{
    for (const QPointer<OxProperty>& property : m_properties)
        if (property)
            return property;
    return nullptr;
}

QList<OxProperty*> OxPropertyWgt::getProperties() const
{
    QList<OxProperty*> properties;
    for (const QPointer<OxProperty>& property : m_properties)
        if (property)
            properties << property;
    return properties;
}

void OxPropertyWgt::addProperty(OxProperty* property)
{
    // A second connection to the same property would run each refresh twice.
    if (!property || getProperties().contains(property))
        return;
    m_properties << property;
    connect(property, &OxProperty::currentValueChanged, this, &OxPropertyWgt::updateFromProperties);
    connect(property, &OxProperty::labelChanged, this, &OxPropertyWgt::updateFromProperties);
    connect(property, &OxProperty::lockedChanged, this, &OxPropertyWgt::updateFromProperties);
    connect(property, &QObject::destroyed, this, &OxPropertyWgt::forgetProperty);
    property->setSelected(m_selected);
    updateFromProperties();
}

void OxPropertyWgt::removeAllProperties()
{
    if (isEditingProperties())
        cancelPropertyEdit();
    // Without this the removed properties would go on refreshing the widget.
    for (OxProperty* property : getProperties())
        disconnect(property, nullptr, this, nullptr);
    m_properties.clear();
    updateFromProperties();
}

void OxPropertyWgt::forgetProperty()
{
    // The guard of a property being destroyed is already null; the object
    // itself is no OxProperty any more and must not be cast to one.
    m_properties.removeAll(nullptr);
    updateFromProperties();
}

void OxPropertyWgt::setSelected(bool selected)
{
    m_selected = selected;
    for (OxProperty* property : getProperties())
        property->setSelected(selected);
    update();
}

bool OxPropertyWgt::isSelected() const
{
    return m_selected;
}

bool OxPropertyWgt::hasValueControl() const
{
    return true;
}

void OxPropertyWgt::setLevel(int level)
{
    m_level = qMax(0, level);
    updateGeometry();
}

bool OxPropertyWgt::isEditingProperties() const
{
    return m_hold != nullptr;
}

void OxPropertyWgt::updateFromProperties() {}

void OxPropertyWgt::beginPropertyEdit()
{
    if (m_hold)
        return;
    // The hold is opened before the properties begin their edits and is accepted or cancelled
    // after they end them, so it encloses the whole edit.
    m_hold = std::make_unique<OxUndoStackHold>();
    for (OxProperty* property : getProperties())
        property->beginEdit();
}

void OxPropertyWgt::finishPropertyEdit()
{
    if (!m_hold)
        return;
    // Moving the hold out first clears m_hold, so a call that comes back here while the properties
    // finish returns at once.
    const std::unique_ptr<OxUndoStackHold> hold = std::move(m_hold);
    for (OxProperty* property : getProperties())
        property->finishEdit();
    OxProperty* first = getFirstProperty();
    hold->accept(first ? first->getLabel() : QString());
}

void OxPropertyWgt::cancelPropertyEdit()
{
    if (!m_hold)
        return;
    const std::unique_ptr<OxUndoStackHold> hold = std::move(m_hold);
    for (OxProperty* property : getProperties())
        property->cancelEdit();
    hold->cancel();
    // The controls may still show the abandoned value, so they are refreshed from the properties.
    updateFromProperties();
}

void OxPropertyWgt::applyEdit(const std::function<void(OxProperty*)>& change)
{
    // Inside a running edit the change joins that bracket, and the caller who opened it closes it;
    // otherwise this call opens and closes its own.
    const bool ownBracket = !isEditingProperties();
    if (ownBracket)
        beginPropertyEdit();
    for (OxProperty* property : getProperties())
        change(property);
    if (ownBracket)
        finishPropertyEdit();
}

void OxPropertyWgt::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    QColor highlight = palette().color(QPalette::Highlight);
    // Alpha 90 of 255 makes a tint of about a third, which lets the background show through.
    highlight.setAlpha(90);
    painter.fillRect(rect(), highlight);
}

void OxPropertyWgt::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

QWidget* OxPropertyWgt::dialogParent()
{
    // The proxy belongs to the top-level widget, hence window(); without one the row is in an
    // ordinary window and can be the parent itself.
    if (!window()->graphicsProxyWidget())
        return this;
    if (QWidget* mainWindow = oxApp ? oxApp->getInterface() : nullptr)
        return mainWindow;
    // Without a main window, the top window of the canvas's first view.
    QGraphicsScene* canvas = window()->graphicsProxyWidget()->scene();
    // With no view on the canvas the result is null, and the dialog gets no parent.
    return canvas && !canvas->views().isEmpty() ? canvas->views().constFirst()->window() : nullptr;
}
