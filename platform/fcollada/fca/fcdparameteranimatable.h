#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fcollada_export.h"

class FCDAnimated;
class FCDObject;

// A value of a document object that animation curves can drive: so many
// float components, each with the qualifier that names it in a target. Its
// FCDAnimated, which holds the curves, is made on demand.
class FCOLLADA_EXPORT FCDParameterAnimatable {
public:
    explicit FCDParameterAnimatable(FCDObject* owner) : m_owner(owner) {}
    FCDParameterAnimatable(const FCDParameterAnimatable&) = delete;
    FCDParameterAnimatable& operator=(const FCDParameterAnimatable&) = delete;
    virtual ~FCDParameterAnimatable();

    FCDObject* GetOwner() const { return m_owner; }

    virtual size_t GetComponentCount() const = 0;
    virtual float GetComponent(size_t index) const = 0;
    virtual void SetComponent(size_t index, float value) = 0;
    virtual std::string GetQualifier(size_t index) const = 0;

    // The element index of this value in an animated array; -1 when it is none.
    int32_t GetArrayElement() const { return m_arrayElement; }
    void SetArrayElement(int32_t index) { m_arrayElement = index; }

    // Null until GetOrCreateAnimated.
    FCDAnimated* GetAnimated() const { return m_animated; }
    FCDAnimated* GetOrCreateAnimated();
    // True when some component has a curve.
    bool IsAnimated() const;

protected:
    // Tells the owner that the value changed.
    void MarkChanged();

private:
    FCDObject* m_owner;
    FCDAnimated* m_animated = nullptr;
    int32_t m_arrayElement = -1;
};
