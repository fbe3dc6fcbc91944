#pragma once

#include "oxguid.h"
#include "oxtclassfactory.h"

// Registers class T of a plug-in library: a static GUID parsed from
// `guidText`, then the factory `<T>Factory`, which adds itself to
// `pluginObject`. Statics of one source file are built in the order of their
// lines and destroyed in reverse, so a file of these lines fixes the order in
// which the core meets the classes.
#define OX_REGISTER_CLASS(pluginObject, T, guidText)                                                                             \
    const OxGUID T##GUID = OxGUID::fromString(QStringLiteral(guidText));                                                         \
    class T##Factory : public OxTClassFactory<T> {                                                                               \
    public:                                                                                                                      \
        T##Factory() : OxTClassFactory<T>(T##GUID) { (pluginObject).addClassFactory(this); }                                     \
    } T##FactoryInstance;
