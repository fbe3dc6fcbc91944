/*
 * Creates objects of one Qt class for scripts and publishes the class's enums to a script engine.
 * Everything about the class is read from its meta-object: its name, its ancestry and its enum
 * keys. registerClass gathers the keys in an object of their own, stored under the class name in
 * the global OxEnums.
 */
#include "oxclassfactory.h"

#include <QMetaEnum>
#include <QMetaObject>
#include <QScriptContext>

// With QtOwnership the script engine doesn't delete the wrapped objects.
QScriptEngine::ValueOwnership OxClassFactory::s_ownership = QScriptEngine::QtOwnership;

OxClassFactory::OxClassFactory(const QMetaObject* metaObject, const OxGUID& guid) : m_metaObject(metaObject), m_guid(guid) {}

OxClassFactory::~OxClassFactory() = default;

QObject* OxClassFactory::createInstance(QScriptContext* context) const
{
    // Only a string as first argument selects newInstanceFrom; a number, no argument or a null
    // context gives a plain new instance.
    if (context && context->argumentCount() > 0 && context->argument(0).isString())
        return newInstanceFrom(context->argument(0).toString());
    return newInstance();
}

void OxClassFactory::registerClass(QScriptEngine* engine) const
{
    QScriptValue enums = engine->globalObject().property(QStringLiteral("OxEnums"));
    // The first class registered with an engine creates OxEnums; later ones add to it. A script
    // value refers to its object, so properties set on it after it is stored are still seen by
    // scripts.
    if (!enums.isObject()) {
        enums = engine->newObject();
        engine->globalObject().setProperty(QStringLiteral("OxEnums"), enums);
    }
    QScriptValue classEnums = engine->newObject();
    registerEnumsOnClass(engine, m_metaObject, classEnums);
    enums.setProperty(className(), classEnums);
}

QString OxClassFactory::className() const
{
    return QString::fromLatin1(m_metaObject->className());
}

bool OxClassFactory::provides(const char* name) const
{
    // Walks from the class up through its bases, so a factory also answers to the name of any
    // ancestor, such as QObject.
    for (const QMetaObject* mo = m_metaObject; mo; mo = mo->superClass())
        if (qstrcmp(mo->className(), name) == 0)
            return true;
    return false;
}

void OxClassFactory::registerEnumsOnClass(QScriptEngine* engine, const QMetaObject* metaObject, QScriptValue& value)
{
    Q_UNUSED(engine);
    if (!metaObject || !value.isObject())
        return;
    // The count and indexes include enums inherited from base classes, so a derived class's object
    // carries their keys too. Keys of all enums land side by side, without the enum's name.
    for (int e = 0; e < metaObject->enumeratorCount(); ++e) {
        const QMetaEnum metaEnum = metaObject->enumerator(e);
        for (int k = 0; k < metaEnum.keyCount(); ++k)
            value.setProperty(QString::fromLatin1(metaEnum.key(k)), metaEnum.value(k),
                              QScriptValue::ReadOnly | QScriptValue::Undeletable);
    }
}
