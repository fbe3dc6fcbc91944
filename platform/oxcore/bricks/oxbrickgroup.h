#pragma once

#include "oxdefaultbrickuser.h"
#include "oxshaderbrick.h"

// A brick holding a sub-network of function bricks, made when the user groups
// bricks. Its inner bricks keep their links to bricks outside it; the shader
// is generated along those links, so the group itself adds no code.
class OXCORE_EXPORT OxBrickGroup : public OxShaderBrick, public OxDefaultBrickUser {
    Q_OBJECT
public:
    Q_INVOKABLE OxBrickGroup();

    int type() const override { return 0; }
    QString getPreferredName() const override { return tr("Group"); }
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

    // The element's name, under the one name both halves answer to.
    using OxDefaultBrickUser::getName;
    using OxDefaultBrickUser::setName;
    IOxBrickUser* createNewUser() override;
    QString getSetupExtension() const override { return QStringLiteral("nbgroup"); }
    QString getTypeName() const override { return tr("Group"); }
    QList<IOxBrickUser*> getSceneUsers() const override { return {}; }

    void getAttributes(OxSettings* settings) override;
    OxElement* setAttributes(const OxSettings* settings) override;
    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum GroupSection : short { SectionBricks = 0x4B00 };

Q_SIGNALS:
    void brickAdded(OxShaderBrick* brick);
    void brickRemoved(OxShaderBrick* brick);

protected:
    void emitBrickAdded(OxShaderBrick* brick) override { emit brickAdded(brick); }
    void emitBrickRemoved(OxShaderBrick* brick) override { emit brickRemoved(brick); }
};
