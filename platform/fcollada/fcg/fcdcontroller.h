#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDMorphController;
class FCDSkinController;

// A controller: a skin or a morph over a geometry, the part made on demand
// (making one kind releases the other).
class FCOLLADA_EXPORT FCDController : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDController)
public:
    explicit FCDController(FCDocument* document);
    ~FCDController() override;

    Type GetType() const override { return CONTROLLER; }

    bool IsSkin() const { return GetSkinController() != nullptr; }
    bool IsMorph() const { return GetMorphController() != nullptr; }
    FCDSkinController* GetSkinController() const;
    FCDMorphController* GetMorphController() const;
    FCDSkinController* CreateSkinController();
    FCDMorphController* CreateMorphController();
    // The geometry or controller the controller works on.
    FCDEntity* GetBaseTarget() const;

private:
    FUObjectContainer<FCDObject> m_part;
};
