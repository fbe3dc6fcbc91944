#pragma once

#include <cstddef>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDETechnique;
class FCDExtra;

// One typed part of an extra (the COLLADA extra element with its "type"):
// techniques by profile.
class FCOLLADA_EXPORT FCDEType : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEType)
public:
    FCDEType(FCDocument* document, FCDExtra* parent, const std::string& name);
    ~FCDEType() override;

    FCDExtra* GetParent() const { return m_parent; }
    const std::string& GetName() const { return m_name; }

    size_t GetTechniqueCount() const { return m_techniques.size(); }
    FCDETechnique* GetTechnique(size_t index) const { return m_techniques.at(index); }
    // The technique of the profile, made when missing.
    FCDETechnique* AddTechnique(const std::string& profile);
    FCDETechnique* FindTechnique(const std::string& profile) const;

private:
    FCDExtra* m_parent;
    std::string m_name;
    FUObjectContainer<FCDETechnique> m_techniques;
};
