#pragma once

#include "oxdescribedbrick.h"
#include "oxenumproperty.h"

#include <QPointer>

// The "Specular" brick: one call of a built-in highlight function, chosen by
// the brick's "Specular Model" property: the renderer's own, Blinn or Phong.
class OxSpecularBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxSpecularBrick();

    enum SpecularSection : short { SectionMembers = 768 };
    enum Model { RendererModel = 0, Blinn = 1, Phong = 2 };

public Q_SLOTS:
    OX_DESCRIBED_BRICK_IDENTITY_SLOTS

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    // The "Specular Model" selector, stored in scene files under its own key.
    OxEnumProperty* getModelSelector() const { return m_modelSelector; }

private:
    void watchModel();

    QPointer<OxEnumProperty> m_modelSelector;
};
