#include "oxhelpmgr.h"

#include "oxaction.h"

#include <QWidget>

OxHelpMgr::OxHelpMgr(QObject* parent) : QObject(parent) {}

QString OxHelpMgr::whatsThisText(const QString& title, const QString& text)
{
    if (title.isEmpty())
        return text;
    return QStringLiteral("<b>%1</b><p>%2</p>").arg(title.toHtmlEscaped(), text);
}

void OxHelpMgr::setOnlineHelp(OxAction* action)
{
    if (!action)
        return;
    const QString title = QString(action->text()).remove(QLatin1Char('&'));
    const QString description = action->getDescription().isEmpty() ? title : action->getDescription();
    action->setStatusTip(description);
    action->setToolTip(title);
    action->setWhatsThis(whatsThisText(title, description));
}

void OxHelpMgr::setOnlineHelp(QWidget* widget, const QString& title, const QString& whatsThis, const QString& statusTip,
                              const QString& toolTip)
{
    if (!widget)
        return;
    widget->setWhatsThis(whatsThisText(title, whatsThis));
    widget->setStatusTip(statusTip.isEmpty() ? whatsThis : statusTip);
    widget->setToolTip(toolTip.isEmpty() ? title : toolTip);
}
