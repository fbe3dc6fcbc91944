#include "oxaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxstyle.h"

OxAction::OxAction(const QString& text, const QString& description, QObject* parent)
    : QAction(text, parent), m_description(description)
{
    connect(this, &QAction::triggered, this, &OxAction::onTriggered);
}

OxAction::~OxAction() = default;

QString OxAction::getClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void OxAction::setEnabled(bool enabled)
{
    QAction::setEnabled(enabled);
}

QString OxAction::getActionGroup() const
{
    return tr("Miscellaneous");
}

QString OxAction::getDefaultMenuPath() const
{
    return QString();
}

QString OxAction::getDefaultToolBar() const
{
    return QString();
}

QKeySequence OxAction::getDefaultAccel() const
{
    return QKeySequence();
}

void OxAction::init()
{
    styleChange();
    updateOnlineHelp();
}

void OxAction::styleChange()
{
    setIcon(OxStyle::actionIcon(getClassName()));
}

void OxAction::updateOnlineHelp()
{
    if (oxApp && oxApp->getHelpMgr())
        oxApp->getHelpMgr()->setOnlineHelp(this);
}

void OxAction::executeAction() {}

void OxAction::toggleAction(bool on)
{
    Q_UNUSED(on);
    executeAction();
}

void OxAction::onTriggered(bool checked)
{
    if (isCheckable())
        toggleAction(checked);
    else
        executeAction();
}
