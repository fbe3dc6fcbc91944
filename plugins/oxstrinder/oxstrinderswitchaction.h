#pragma once

#include "oxstrinderactionbase.h"

// A check box mirroring one of the pane's switches: its check mark follows
// the switch wherever it is changed, and toggling it sets the switch.
class OxStrinderSwitchAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    using Getter = bool (OxStrinderPane::*)() const;
    using Setter = void (OxStrinderPane::*)(bool);
    using Signal = void (OxStrinderPane::*)(bool);

    OxStrinderSwitchAction(const QString& text, const QString& description, Getter getter, Setter setter, Signal changed);

public Q_SLOTS:
    void init() override;

protected Q_SLOTS:
    void toggleAction(bool onOff) override;

private:
    // What goes to the warning output when there is no pane.
    void warnNoPane(const char* function) const;

    Getter m_getter;
    Setter m_setter;
    Signal m_changed;
};
