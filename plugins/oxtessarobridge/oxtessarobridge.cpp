#include "oxtessarobridge.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

OxTessaroBridge::OxTessaroBridge() : OxAction(tr("Send to Tessaro...")), m_timer(new QTimer(this)), m_process(new QProcess(this))
{
    setObjectName(QStringLiteral("OxTessaroBridge"));
    m_timer->setInterval(pollInterval);
    // Started by the modeller: its message map is there to be joined at once.
    if (QCoreApplication::arguments().contains(QStringLiteral("-tessarobridge")) && m_channel.joinLink())
        m_timer->start();
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
