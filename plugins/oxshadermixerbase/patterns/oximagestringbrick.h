#pragma once

#include "oxenumproperty.h"
#include "oximagetypebrick.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Image String" brick: hands the file name of the map chosen on its
// image parameter to a string output, and the parameter's colour (or, in
// "Float" mode, strength) to a second output.
class OxImageStringBrick : public OxImageTypeBrick {
    Q_OBJECT
public:
    OxImageStringBrick();

    enum ImageStringSection : short { SectionMembers = 0x3000 };

public Q_SLOTS:
    OxEnumProperty* getTypeControl() const { return m_type; }

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    void imageTypeChanged(int type) override;

    QPointer<OxOutParam> m_stringOut;
    QPointer<OxOutParam> m_valueOut;
};
