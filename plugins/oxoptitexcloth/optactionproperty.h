#pragma once

#include "oxproperty.h"

#include <QAction>
#include <QPointer>

// A property shown as a button that triggers an action. Earlier files kept
// such buttons on garments; they load, name only this plug-in's actions and
// are removed after loading.
class OptActionProperty : public OxProperty {
    Q_OBJECT
public:
    OptActionProperty();

    QAction* getAction() const { return m_action; }
    void setAction(QAction* action) { m_action = action; }
    // Triggers the action, when there is one, and emits didAction().
    void execute();

    QString getWidgetClass() const override;
    bool isNumeric() const override { return false; }
    void copyValueFrom(const OxProperty* other) override;

    OX_SAVES_SECTIONS

    enum ActionPropertySection : short { SectionActionClass = 512 };

Q_SIGNALS:
    void didAction();

private:
    QPointer<QAction> m_action;
};
