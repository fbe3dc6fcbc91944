#pragma once

#include "icio.h"
#include "textraobject.h"

// The program's own data of a node or material in its "OXA" technique: the
// properties, the Poser rig and the custom settings, with the owner that uses
// them. The extra object that writes and reads them derives from this class.
class OXACOLLADA_EXPORT TPropertyHolderContent : public TExtraObject {
public:
    TPropertyHolderContent();
    ~TPropertyHolderContent() override;

    TArray<CioSmartPtr<ICioProperty>>& Properties() { return m_properties; }
    ICioPoserRig* GetRig() const { return m_rig.Get(); }
    void SetRig(ICioPoserRig* rig) { m_rig = rig; }
    ICioCustomSettings* GetCustomSettings() const { return m_customSettings.Get(); }
    void SetCustomSettings(ICioCustomSettings* settings) { m_customSettings = settings; }
    ICioPropertyHolder* GetOwner() const { return m_owner; }
    void SetOwner(ICioPropertyHolder* owner) { m_owner = owner; }

    // Hands the owner to the rig (when the owner is a node), the custom
    // settings and every property, and resolves each.
    virtual void ResolveContent();

private:
    TArray<CioSmartPtr<ICioProperty>> m_properties{8};
    CioSmartPtr<ICioPoserRig> m_rig;
    CioSmartPtr<ICioCustomSettings> m_customSettings;
    ICioPropertyHolder* m_owner = nullptr;
};
