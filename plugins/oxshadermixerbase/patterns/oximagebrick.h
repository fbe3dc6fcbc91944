#pragma once

#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oximagetypebrick.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Image" brick: looks a texture map up at (s, t) and multiplies it into
// a colour, or in "Float" mode into a strength, giving a colour and an alpha.
class OxImageBrick : public OxImageTypeBrick {
    Q_OBJECT
public:
    OxImageBrick();

    enum ImageSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OxPropertyParam* getImageParam() const { return m_image; }
    OxOutParam* getColorOutParam() const { return m_colorOut; }
    OxEnumProperty* getTypeControl() const { return m_type; }

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    QPointer<OxDefaultInParam> m_s;
    QPointer<OxDefaultInParam> m_t;
    QPointer<OxOutParam> m_colorOut;
    QPointer<OxOutParam> m_alphaOut;
};
