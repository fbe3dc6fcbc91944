#pragma once

#include "oxbricksetscriptobject.h"
#include "oxscript.h"

// A script run for a brick set, which sees the set as the global of the
// given name while it runs.
class OXCORE_EXPORT OxBrickSupportScript : public OxScript {
public:
    OxBrickSupportScript(OxBrickSet* set, const QString& name);

protected:
    void prepareGlobalObject(QScriptValue& global) override;

private:
    OxBrickSetScriptObject m_set;
    QString m_name;
};
