#pragma once

#include "oxclassfactory.h"

#include <QByteArray>
#include <QMetaType>
#include <QScriptContext>
#include <QScriptEngine>
#include <exception>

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
        qScriptRegisterMetaType_helper(engine, pointerMetaTypeId(), &marshal, &demarshal, QScriptValue());
        QScriptValue constructor = engine->newFunction(&scriptConstructor, 0);
        QScriptValue classValue = engine->newQMetaObject(metaObject(), constructor);
        engine->globalObject().setProperty(className().toLatin1().constData(), classValue, QScriptValue::KeepExistingFlags);
    }

    // Ownership of the objects this factory's script constructor makes.
    virtual QScriptEngine::ValueOwnership scriptOwnership() const { return OxClassFactory::s_ownership; }

    // The meta-type "T*", registered the first time any engine asks and
    // shared by every engine of the process.
    static int pointerMetaTypeId()
    {
        static const int id = qRegisterMetaType<T*>(QByteArray(T::staticMetaObject.className()).append('*').constData());
        return id;
    }

    // A constructor that throws leaves no object and no wrapper: the script
    // sees an error, and no C++ exception crosses into the script engine.
    static QScriptValue scriptConstructor(QScriptContext* context, QScriptEngine* engine)
    {
        if (!s_factory)
            return QScriptValue();
        QObject* object = nullptr;
        try {
            object = s_factory->createInstance(context);
        } catch (const std::exception& error) {
            return constructionFailed(context, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            // Nothing may cross into the script engine, whatever a constructor throws.
            return constructionFailed(context, QStringLiteral("unknown error"));
        }
        QScriptValue wrapper = engine->newQObject(object, s_factory->scriptOwnership());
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

private:
    // The engine's untyped form of the two conversions.
    static QScriptValue marshal(QScriptEngine* engine, const void* object)
    {
        return toScriptValue(engine, *static_cast<T* const*>(object));
    }
    static void demarshal(const QScriptValue& value, void* object) { fromScriptValue(value, *static_cast<T**>(object)); }

    static QScriptValue constructionFailed(QScriptContext* context, const QString& reason)
    {
        return context->throwError(
            QStringLiteral("%1 could not be constructed: %2").arg(QLatin1String(T::staticMetaObject.className()), reason));
    }
};

template <class T> const OxTCustomClassFactory<T>* OxTCustomClassFactory<T>::s_factory = nullptr;
