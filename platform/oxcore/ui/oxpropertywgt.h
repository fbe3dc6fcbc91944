#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class OxProperty;
class OxUndoStackHold;

// Base of the widgets that show and edit properties. One widget may drive
// several properties that share a label (the same channel of several
// selected nodes); it shows the first one. The property lists make these
// widgets by the class name a property's getWidgetClass() gives, so every
// subclass has a constructor callable without arguments.
//
// Every edit is one undo step captioned with the first property's label:
// beginPropertyEdit opens an undo hold and each property's edit bracket,
// finishPropertyEdit closes them, cancelPropertyEdit reverts everything.
class OXCORE_EXPORT OxPropertyWgt : public QWidget {
    Q_OBJECT
public:
    explicit OxPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    ~OxPropertyWgt() override;

    OxProperty* getFirstProperty() const;
    QList<OxProperty*> getProperties() const;
    virtual void addProperty(OxProperty* property);
    virtual void removeAllProperties();
    // Selection by the property lists' clicks; the properties' selection follows.
    virtual void setSelected(bool selected);
    virtual bool isSelected() const;
    // Whether the widget has a control for the value (a label line has none).
    virtual bool hasValueControl() const;
    // Nesting depth in a property list; deeper widgets are indented.
    virtual void setLevel(int level);
    int getLevel() const { return m_level; }

    bool isEditingProperties() const;

protected:
    // Shows the properties' current state; called whenever it may have changed.
    virtual void updateFromProperties();
    void beginPropertyEdit();
    void finishPropertyEdit();
    void cancelPropertyEdit();
    // One whole edit: `change` is applied to every property inside one bracket
    // (or inside the running one).
    void applyEdit(const std::function<void(OxProperty*)>& change);
    // The parent for a dialog this row opens. A row shown on a graphics
    // canvas (a brick) gives the application's main window: a dialog parented
    // into the canvas would be drawn inside it, under other items.
    QWidget* dialogParent();
    void paintEvent(QPaintEvent* event) override;
    // A right press is left unaccepted so that the list and pane above see it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void forgetProperty();

    QList<QPointer<OxProperty>> m_properties;
    std::unique_ptr<OxUndoStackHold> m_hold;
    bool m_selected = false;
    int m_level = 0;
};
