#pragma once

#include "oxscript.h"

#include <QList>
#include <QStringList>

class QObject;

// A script the Steps pane runs, with named objects as its globals.
class OxStepSupportScript : public OxScript {
public:
    OxStepSupportScript(const QStringList& names, const QList<QObject*>& objects);

protected:
    // Adds each object under its name, only when there are as many names as
    // objects; the base's globals are not added.
    void prepareGlobalObject(QScriptValue& global) override;

private:
    QStringList m_names;
    QList<QObject*> m_objects;
};
