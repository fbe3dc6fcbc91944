#pragma once

#include "oxdescribedbrick.h"
#include "oxenumproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxstringproperty.h"

#include <QPointer>

// The "File String" brick: hands a file name, chosen through a file property
// whose dialog mode and filter the user sets, to a string output.
class OxFileStringBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxFileStringBrick();

    enum FileStringSection : short { SectionMembers = 0x3000 };

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

protected Q_SLOTS:
    void typeChanged();
    void filterChanged();

private:
    void watchSelectors();

    QPointer<OxPropertyParam> m_file;
    QPointer<OxOutParam> m_fileOut;
    QPointer<OxEnumProperty> m_type;
    QPointer<OxStringProperty> m_filter;
};
