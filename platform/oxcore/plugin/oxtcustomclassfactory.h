#pragma once

#include "oxclassfactory.h"

#include <QByteArray>
#include <QMetaType>
#include <QScriptContext>
#include <QScriptEngine>

// Factory base for one class T: records itself as T's factory and gives T to
// script engines as a pointer type "T*" with a global constructor named
// after the class. Subclasses say how instances are made.
template <class T> class OxTCustomClassFactory : public OxClassFactory {
public:
    explicit OxTCustomClassFactory(const OxGUID& guid, QScriptEngine::ValueOwnership ownership = QScriptEngine::QtOwnership)
        : OxClassFactory(&T::staticMetaObject, guid)
    {
        s_factory = this;
        OxClassFactory::s_ownership = ownership;
    }
    ~OxTCustomClassFactory() override
    {
        if (s_factory == this)
            s_factory = nullptr;
    }

    void registerClass(QScriptEngine* engine) const override
    {
        OxClassFactory::registerClass(engine);
        qScriptRegisterMetaType<T*>(engine, &toScriptValue, &fromScriptValue, QScriptValue());
        QScriptValue constructor = engine->newFunction(&scriptConstructor, 0);
        QScriptValue classValue = engine->newQMetaObject(metaObject(), constructor);
        engine->globalObject().setProperty(className().toLatin1().constData(), classValue, QScriptValue::KeepExistingFlags);
    }

    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        if (!s_factory)
            return QScriptValue();
        QObject* object = s_factory->createInstance(context);
        QScriptValue wrapper = engine->newQObject(object, OxClassFactory::s_ownership);
        OxClassFactory::registerEnumsOnClass(engine, &T::staticMetaObject, wrapper);
        return wrapper;
    }

    static QScriptValue toScriptValue(QScriptEngine* engine, T* const& object)
    {
        QScriptValue wrapper = engine->newQObject(object, QScriptEngine::QtOwnership);
        OxClassFactory::registerEnumsOnClass(engine, &T::staticMetaObject, wrapper);
        return wrapper;
    }

    static void fromScriptValue(const QScriptValue& value, T*& object) { object = qobject_cast<T*>(value.toQObject()); }

    static const OxTCustomClassFactory* s_factory;
};

template <class T> const OxTCustomClassFactory<T>* OxTCustomClassFactory<T>::s_factory = nullptr;
