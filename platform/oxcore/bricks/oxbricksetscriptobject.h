#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QString>

class OxBrickSet;

// What a script sees of a brick set being prepared for a render: the pass,
// the shader's type, and the attributes and tokens it may add. The set is
// not owned and must outlive this object.
class OXCORE_EXPORT OxBrickSetScriptObject : public QObject {
    Q_OBJECT
public:
    explicit OxBrickSetScriptObject(OxBrickSet* set, QObject* parent = nullptr);

public Q_SLOTS:
    int getShaderType() const;
    bool isShadowPass() const;
    bool isBakePass() const;
    void setStringAttrib(const QString& group, const QString& name, const QString& value);
    void setIntegerAttrib(const QString& group, const QString& name, int value);
    void setFloatAttrib(const QString& group, const QString& name, float value);
    void setFloatToken(const QString& name, float value);
    void setStringToken(const QString& name, const QString& value);

private:
    OxBrickSet* m_set;
};
