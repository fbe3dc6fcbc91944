#pragma once

#include "oxbrickuserelement.h"
#include "oxshaderbrick.h"

// A brick holding a sub-network of function bricks, made when the user groups
// bricks. Its inner bricks keep their links to bricks outside it; the shader
// is generated along those links, so the group itself adds no code.
class OXCORE_EXPORT OxBrickGroup : public OxBrickUserElement<OxBrickGroup, OxShaderBrick> {
    Q_OBJECT
public:
    Q_INVOKABLE OxBrickGroup();

    int type() const override { return 0; }
    QString getPreferredName() const override { return tr("Group"); }
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    IOxBrickUser* createNewUser() override;
    QString getSetupExtension() const override { return QStringLiteral("nbgroup"); }
    QString getTypeName() const override { return tr("Group"); }
    QList<IOxBrickUser*> getSceneUsers() const override { return {}; }

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);
};
