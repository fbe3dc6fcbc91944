/*
 * Groups the passes of one technique with the codes and parameters they work with. Passes are made
 * through AddPass, which hands them this technique as parent, and FindCode joins the technique's
 * code list to that of its profile.
 */
#pragma once

#include <string>

#include "fcdeffectcodelist.h"
#include "fcdeffectparametercontainer.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEffectPass;
class FCDEffectProfileFX;

// A technique of an FX profile: its codes, parameters and passes.
class FCOLLADA_EXPORT FCDEffectTechnique : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectTechnique)
public:
    FCDEffectTechnique(FCDocument* document, FCDEffectProfileFX* parent);
    ~FCDEffectTechnique() override;

    FCDEffectProfileFX* GetParent() const { return m_parent; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { SetField(m_name, name); }

    FCDEffectCodeList& GetCodes() { return m_codes; }
    FCDEffectParameterContainer& GetParameters() { return m_parameters; }

    size_t GetPassCount() const { return m_passes.size(); }
    FCDEffectPass* GetPass(size_t index) const { return m_passes.at(index); }
    FCDEffectPass* AddPass();

    // The code of the sid among this technique's codes, then the profile's.
    FCDEffectCode* FindCode(const std::string& subId) const;

private:
    // Not released here; it may be null, in which case FindCode searches only m_codes.
    FCDEffectProfileFX* m_parent;
    std::string m_name;
    // Searched before the profile's list, so a code added here can override a profile code for
    // this technique alone.
    FCDEffectCodeList m_codes;
    FCDEffectParameterContainer m_parameters;
    FUObjectContainer<FCDEffectPass> m_passes;
};
