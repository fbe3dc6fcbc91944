/*
 * Builds the failure text for OxAssertCast: both class names go to the log, while the returned
 * text leaves them out.
 */
#include "oxassertcast.h"

#include "oxverify.h"

#include <QCoreApplication>

QString oxAssertCastFailure(const char* expectedClass, const QObject* object)
{
    // Reads `object`, so it must not be null; OxAssertCast returns earlier for null.
    oxReportProgrammingError(__FILE__, __LINE__,
                             QStringLiteral("OxAssertCast expected %1, found %2")
                                 .arg(QString::fromLatin1(expectedClass))
                                 .arg(QString::fromLatin1(object->metaObject()->className())));
    return QCoreApplication::translate("OxAssertCast", "Failure to cast OxAssertCast");
}
