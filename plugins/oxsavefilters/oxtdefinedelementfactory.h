#pragma once

#include "oxtcustomclassfactory.h"

#include <QScriptContext>
#include <QVariantList>

// The arguments of a script constructor call as variants.
inline QVariantList oxScriptArguments(const QScriptContext* context)
{
    QVariantList args;
    for (int i = 0; context && i < context->argumentCount(); ++i)
        args << context->argument(i).toVariant();
    return args;
}

// Makes elements that a definition script sets up (T(definitionFile)): from
// scripts only for exactly one text argument; any other call gets a default
// element.
template <class T> class OxTDefinedElementFactory : public OxTCustomClassFactory<T> {
public:
    explicit OxTDefinedElementFactory(const OxGUID& guid) : OxTCustomClassFactory<T>(guid) {}
    QObject* createInstance(QScriptContext* context) const override { return createInstanceFromArgs(oxScriptArguments(context)); }
    QObject* createInstanceFromArgs(const QVariantList& args) const
    {
        if (args.size() == 1 && args[0].userType() == QMetaType::QString)
            return newInstanceFrom(args[0].toString());
        return newInstance();
    }
    QObject* newInstance() const override { return new T; }
    QObject* newInstanceFrom(const QString& definitionFile) const override { return new T(definitionFile); }
};
