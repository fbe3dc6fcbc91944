/*
 * Ties a checkable action to one bool of the pane through three member pointers: init() reads the
 * getter and follows the signal, and toggleAction() calls the setter.
 */
#include "oxstrinderswitchaction.h"

#include "oxstrinderpane.h"

OxStrinderSwitchAction::OxStrinderSwitchAction(const QString& text, const QString& description, Getter getter, Setter setter,
                                               Signal changed)
    : OxStrinderActionBase(text, description), m_getter(getter), m_setter(setter), m_changed(changed)
{
    setCheckable(true);
}

void OxStrinderSwitchAction::init()
{
    if (OxStrinderPane* pane = getStrinderPane()) {
        // Read once here because the signal reports only later changes.
        setChecked((pane->*m_getter)());
        connect(pane, m_changed, this, &QAction::setChecked);
    } else {
        warnNoPane("init()");
    }
    OxStrinderActionBase::init();
}

void OxStrinderSwitchAction::toggleAction(bool onOff)
{
    if (OxStrinderPane* pane = getStrinderPane())
        (pane->*m_setter)(onOff);
    else
        warnNoPane("toggleAction(bool)");
}

void OxStrinderSwitchAction::warnNoPane(const char* function) const
{
    // metaObject() is virtual, so the warning names the derived class that declares Q_OBJECT.
    qWarning("No OxStrinderPane instance found in %s::%s", metaObject()->className(), function);
}
