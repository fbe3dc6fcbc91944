/*
 * Looks up pictures through the application's style, falling back to Qt's.
 */
#include "kinetrastyle.h"

#include <QApplication>

#include "oxapp.h"

namespace KinetraStyle {

QStyle* appStyle()
{
    // The pointer is tested first because oxApp may be null.
    return oxApp && oxApp->getStyle() ? oxApp->getStyle() : QApplication::style();
}

QPixmap customPixmap(int offset, const QStyleOption* option, const QWidget* widget)
{
    return appStyle()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + offset), option, widget);
}

} // namespace KinetraStyle
