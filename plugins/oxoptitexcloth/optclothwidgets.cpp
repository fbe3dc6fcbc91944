#include "optclothwidgets.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

#include <QString>
#include <QStyle>
#include <QWidget>

void registerOnlineHelp(QWidget* widget, const QString& title)
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(widget, title, QString());
}

int styleLayoutSpacing(const QWidget* widget)
{
    return widget->style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical);
}
