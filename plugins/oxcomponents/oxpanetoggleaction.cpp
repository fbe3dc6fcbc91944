/*
 * Ties a checkable action to a pane that is looked up on each use. init() connects to the pane
 * before copying its state, and executeAction() only toggles the pane.
 */
#include "oxpanetoggleaction.h"

#include "oxpropertiespane.h"

OxPaneToggleAction::OxPaneToggleAction(const QString& text, const QString& description) : OxAction(text, description)
{
    setCheckable(true);
}

QString OxPaneToggleAction::getActionGroup() const
{
    return tr("Parameters");
}

void OxPaneToggleAction::warnNoPane(const char* operation) const
{
    // metaObject() is virtual, so the warning names the subclass that ran.
    qWarning("No OxPropertiesPane instance could be found in %s::%s()", metaObject()->className(), operation);
}

void OxPaneToggleAction::init()
{
    if (OxPropertiesPane* pane = m_finder.find()) {
        connectPane(pane);
        setChecked(paneState(pane));
    } else {
        warnNoPane("init");
    }
    OxAction::init();
}

void OxPaneToggleAction::executeAction()
{
    if (OxPropertiesPane* pane = m_finder.find())
        togglePane(pane);
    else
        warnNoPane("executeAction");
}
