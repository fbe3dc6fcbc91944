#pragma once

#include <string>

#include "icio.h"
#include "textratreeobject.h"

// A link that drives its owning property from a controller property, written
// as a "link" element below the property's "links"; a controller read from a
// file is held as its path until Resolve finds it.
class TPropertyLink
    : public TExtraTreeObject<ICioPropertyLink, CioQueryTable::Class::PropertyLink, ICioPropertyLink, ICioDom, ICioExtra> {
public:
    explicit TPropertyLink(ICioProperty* owner);
    ~TPropertyLink() override;

    bool IsEqual(ICioDom* other) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long SetController(ICioProperty* controller) override;
    unsigned long SetType(int type) override;
    unsigned long SetActive(bool active) override;
    unsigned long SetAutoOverride(bool autoOverride) override;
    unsigned long SetScalar(float scalar) override;
    unsigned long SetAddend(float addend) override;
    ICioProperty* GetController() override;
    int GetType() override;
    bool IsActive() override;
    bool GetAutoOverride() override;
    float GetScalar() override;
    float GetAddend() override;

    // "DeltaAdd" ... "Add" for 0 to 5, "Unknown" otherwise.
    static const char* TypeText(int type);

private:
    ICioProperty* m_controller = nullptr;
    ICioProperty* m_owner;
    std::string m_controllerPath;
    int m_type = 0;
    float m_scalar = 1.0f;
    float m_addend = 0.0f;
    bool m_active = true;
    bool m_autoOverride = false;
};
