#pragma once

#include "oxcore_export.h"
#include "oxguid.h"

#include <QScriptEngine>
#include <QScriptValue>
#include <QString>

class QObject;
class QScriptContext;
struct QMetaObject;

// Creates instances of one class by name and makes the class known to script
// engines. Plug-ins keep one static factory per exported class.
class OXCORE_EXPORT OxClassFactory {
public:
    OxClassFactory(const QMetaObject* metaObject, const OxGUID& guid);
    virtual ~OxClassFactory();

    // A new instance for a script constructor call: with an argument the
    // instance is made from its text, else by default.
    virtual QObject* createInstance(QScriptContext* context) const;
    virtual QObject* newInstance() const = 0;
    virtual QObject* newInstanceFrom(const QString& argument) const = 0;
    // Base registration: the class's enumerations become properties of the
    // engine's global "OxEnums" object under the class name.
    virtual void registerClass(QScriptEngine* engine) const;

    const QMetaObject* metaObject() const { return m_metaObject; }
    QString className() const;
    const OxGUID& getGUID() const { return m_guid; }
    // True when the class is `className` or derives from it.
    bool provides(const char* className) const;

    // Adds every enumerator of `metaObject` and its bases as a read-only
    // property of `value`.
    static void registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& value);
    // Ownership given to objects that script constructors create.
    static QScriptEngine::ValueOwnership s_ownership;

private:
    const QMetaObject* m_metaObject;
    OxGUID m_guid;
};
