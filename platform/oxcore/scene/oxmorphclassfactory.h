#pragma once

#include "oxmorph.h"
#include "oxtclassfactory.h"

// The factory of OxMorph: `new OxMorph(deltas)` in a script makes a morph of
// those deltas (with no argument or a text, as every class makes one); an
// argument of another kind is refused with a script error rather than dropped.
class OxMorphClassFactory : public OxTClassFactory<OxMorph> {
public:
    using OxTClassFactory<OxMorph>::OxTClassFactory;
    QObject* createInstance(QScriptContext* context) const override;
};
