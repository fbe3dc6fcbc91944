#pragma once

#include <cstddef>
#include <string>

#include "fcdeffectparameter.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

// An ordered list of effect parameters that makes them by type number.
class FCOLLADA_EXPORT FCDEffectParameterContainer {
public:
    explicit FCDEffectParameterContainer(FCDocument* document) : m_document(document) {}

    size_t GetCount() const { return m_parameters.size(); }
    FCDEffectParameter* Get(size_t index) const { return m_parameters.at(index); }
    // A new parameter of the type (FCDEffectParameter::Type 0 to 9); null for another number.
    FCDEffectParameter* Add(int type);
    // The first parameter of the reference (and of the type, unless -1), or null.
    FCDEffectParameter* FindReference(const std::string& reference, int type = -1) const;

private:
    FCDocument* m_document;
    FUObjectContainer<FCDEffectParameter> m_parameters;
};
