#pragma once

#include "oxapp.h"
#include "oxclassfactory.h"

#include <QList>

// Makes one instance of every registered class that derives from T and that
// `find` (taking a class name) does not find yet, in registration order,
// handing each to `add` before the next is looked for. A class that cannot
// be made is logged as "The <kind> <class> could not be created". Gives the
// instances made.
template <class T, class Find, class Add> QList<T*> oxCreateRegisteredInstances(const char* kind, Find&& find, Add&& add)
{
    QList<T*> created;
    for (int i = 0; oxApp && i < oxApp->getNumClassFactories(); ++i) {
        const OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->metaObject()->inherits(&T::staticMetaObject) || find(factory->className()))
            continue;
        auto* instance = qobject_cast<T*>(factory->newInstance());
        if (!instance) {
            oxApp->log(QStringLiteral("The %1 %2 could not be created").arg(QLatin1String(kind), factory->className()));
            continue;
        }
        add(instance);
        created << instance;
    }
    return created;
}
