#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

class OxBrickSet;
class OxElement;
class OxShaderBrick;

// An element whose shaders are brick networks, as the shader mixer sees it.
// The element (getElement) emits brickAdded(OxShaderBrick*) and
// brickRemoved(OxShaderBrick*); its bricks are keyed by their ids.
class OXCORE_EXPORT IOxBrickUser {
public:
    virtual ~IOxBrickUser();

    // The caller is done with the user: a user made for an editor goes away,
    // one that belongs to the scene stays.
    virtual void release() = 0;
    virtual OxElement* getElement() = 0;
    // A new, empty user of the same kind, made for an editor.
    virtual IOxBrickUser* createNewUser() = 0;
    // The extension of the kind's setup files, and its display name.
    virtual QString getSetupExtension() const = 0;
    virtual QString getTypeName() const = 0;
    virtual QString getName() const = 0;
    virtual void setName(const QString& name) = 0;

    virtual int getNumBrickSets() const = 0;
    virtual OxBrickSet* getBrickSet(int index) const = 0;
    virtual QMap<int, OxShaderBrick*> getBricks() const = 0;
    virtual bool acceptsBrick(OxShaderBrick* brick) const = 0;
    // Takes the brick; returns its id in the user, or -1 when refused.
    virtual int addBrick(OxShaderBrick* brick) = 0;
    // Gives the brick back to the caller.
    virtual bool removeBrick(OxShaderBrick* brick) = 0;
    virtual OxShaderBrick* getBrick(uint id) const = 0;
    // The editor hands the edited networks back.
    virtual void applyBricks() = 0;

    // The users of this kind in the scene; users of one key share their networks.
    virtual QList<IOxBrickUser*> getSceneUsers() const = 0;
    virtual QString getSceneKey() const = 0;
    // A user read from the scene applies its networks to the scene users of its key.
    virtual void setFromScene(bool fromScene) = 0;
    // Called once by each editor before it reads the user.
    virtual void prepareForEditing() = 0;
};

Q_DECLARE_METATYPE(IOxBrickUser*)
