#pragma once

#include "oxdescribedbrick.h"
#include "oxenumproperty.h"
#include "oxpropertyparam.h"

#include <QPointer>

// Base of the bricks around a mapped image parameter whose type, a colour or
// a float strength, the selector "type" chooses: a change of type gives the
// parameter a new property of that type. It adds nothing to the meta-object;
// a subclass publishes its own slots.
class OxImageTypeBrick : public OxDescribedBrick {
protected:
    // Makes the type selector, the brick's first property.
    explicit OxImageTypeBrick(const OxBrickDescription& description);

    // Follows a loaded selector in place of `previous`.
    void watchLoadedType(OxBase* previous);
    // After the parameter took type `type` (0 colour, 1 float), before the brick tells of it.
    virtual void imageTypeChanged(int type);

    QPointer<OxPropertyParam> m_image;
    QPointer<OxEnumProperty> m_type;

private:
    void watchType();
    void typeChanged();
};
