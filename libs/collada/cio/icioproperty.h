/*
 * Declares a named, typed property of a node or material. One interface serves all the types, so
 * the numeric, string, colour, node and image values have separate accessors, and GetPropertyType
 * tells a reader which of them matters. Around the value lie its default, limits, display flags
 * and enum labels. A property can also follow others through a master or through links, and it can
 * be animated by numeric or colour keys, which are kept and counted apart.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// Property types: 0 Float, 1 Integer, 2 Bool, 3 Enum, 4 NumericNode, 5 Color,
// 6 Node, 7 Skeleton, 8 Image, 9 String, 10 File. File filter types: 0 Save,
// 1 Open, 2 Dir. Interest: 0 X, 1 Y, 2 Z, 3 none. Key interpolation: 0 step,
// 1 linear, 2 TCB. Values outside these sets are stored unchanged. The flag
// setters take an int and keep its low byte: 256 stores false.
class OXACOLLADA_EXPORT ICioProperty : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioProperty)
    virtual unsigned long SetHolder(ICioPropertyHolder* holder) = 0;
    // The type is not limited to the listed set: 42 is stored and comes back as 42. Code that
    // switches on GetPropertyType therefore needs a default case.
    virtual unsigned long SetPropertyType(int type) = 0;
    virtual unsigned long SetFileFilterType(int type) = 0;
    virtual unsigned long SetGroupPath(const char* path) = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual unsigned long SetManipulator(int manipulator) = 0;
    // Only the low byte counts, here and in the other flag setters: 257 stores true because its
    // low byte is 1, while 512 stores false. Pass 0 or 1, or the result of a comparison, instead
    // of a masked bit from a wider flag word.
    virtual unsigned long SetLocked(int locked) = 0;
    virtual unsigned long SetHidden(int hidden) = 0;
    virtual unsigned long SetUserProperty(int user) = 0;
    virtual unsigned long SetCanAnimate(int canAnimate) = 0;
    virtual unsigned long SetGlobalFavorite(int favorite) = 0;
    virtual unsigned long SetLocalFavorite(int favorite) = 0;
    virtual unsigned long SetInvalidWithoutMap(int invalid) = 0;
    virtual unsigned long SetMappable(int mappable) = 0;
    virtual unsigned long SetImage(ICioImage* image) = 0;
    virtual unsigned long SetClamped(int clamped) = 0;
    // Besides the axes 0 to 2 there is the code 3 for none, so 0 means X and not the absence of an
    // interest.
    virtual unsigned long SetInterest(int interest) = 0;
    // The limits are doubles like the value itself, while the sensitivity is a float.
    virtual unsigned long SetMin(double minimum) = 0;
    virtual unsigned long SetMax(double maximum) = 0;
    virtual unsigned long SetSensitivity(float sensitivity) = 0;
    virtual unsigned long SetPercent(int percent) = 0;
    virtual unsigned long SetModulo(int modulo) = 0;
    virtual unsigned long SetValue(double value) = 0;
    virtual unsigned long SetDefaultValue(double value) = 0;
    // The string is stored beside the number of SetValue and has its own getter and default.
    virtual unsigned long SetStringValue(const char* value) = 0;
    virtual unsigned long SetDefaultStringValue(const char* value) = 0;
    virtual unsigned long SetSource(ICioDom* source) = 0;
    virtual unsigned long SetMorphTarget(ICioDom* geometry) = 0;
    virtual unsigned long SetColor(float r, float g, float b, float a) = 0;
    virtual unsigned long SetDefaultColor(float r, float g, float b, float a) = 0;
    // Labels are added one at a time and read back by index through GetEnumLabel, with
    // GetEnumLabelCount as the upper bound.
    virtual unsigned long AddEnumLabel(const char* label) = 0;
    virtual unsigned long SetMaster(ICioProperty* master) = 0;
    virtual unsigned long SetTargetNode(ICioNode* node) = 0;
    virtual unsigned long SetInvalidWithoutNode(int invalid) = 0;
    // link receives the new link; its controller, type and factors are then set on
    // ICioPropertyLink.
    virtual unsigned long CreateLink(ICioPropertyLink** link) = 0;
    virtual unsigned long SetFileFilter(const char* filter) = 0;
    // Key values are floats although SetValue takes a double, so precision can be lost: 16777217
    // becomes 16777216 as a key.
    virtual unsigned long AddNumericKey(int interpolation, float time, float value) = 0;
    // Adds to the colour keys, not the numeric ones. Use GetColorKeyCount as the bound for
    // GetColorKey, since GetNumericKeyCount belongs to the other list.
    virtual unsigned long AddColorKey(int interpolation, float time, float r, float g, float b, float a) = 0;
    virtual int GetPropertyType() = 0;
    virtual int GetFileFilterType() = 0;
    virtual const char* GetGroupPath() = 0;
    virtual const char* GetLabel() = 0;
    virtual bool IsManipulator() = 0;
    virtual bool IsLocked() = 0;
    virtual bool IsHidden() = 0;
    virtual bool IsUserProperty() = 0;
    virtual bool CanAnimate() = 0;
    virtual bool IsGlobalFavorite() = 0;
    virtual bool IsLocalFavorite() = 0;
    virtual bool IsInvalidWithoutMap() = 0;
    virtual bool IsMappable() = 0;
    virtual ICioImage* GetImage() = 0;
    virtual bool IsClamped() = 0;
    virtual int GetInterest() = 0;
    virtual double GetMin() = 0;
    virtual double GetMax() = 0;
    virtual float GetSensitivity() = 0;
    virtual bool IsPercent() = 0;
    virtual bool IsModulo() = 0;
    virtual double GetValue() = 0;
    virtual double GetDefaultValue() = 0;
    virtual const char* GetStringValue() = 0;
    virtual const char* GetDefaultStringValue() = 0;
    virtual ICioDom* GetSource() = 0;
    virtual ICioDom* GetMorphTarget() = 0;
    virtual bool GetColor(float* r, float* g, float* b, float* a) = 0;
    virtual bool GetDefaultColor(float* r, float* g, float* b, float* a) = 0;
    virtual int GetEnumLabelCount() = 0;
    virtual const char* GetEnumLabel(int index) = 0;
    virtual ICioProperty* GetMaster() = 0;
    virtual ICioNode* GetTargetNode() = 0;
    virtual bool IsInvalidWithoutNode() = 0;
    virtual int GetLinkCount() = 0;
    virtual ICioPropertyLink* GetLink(int index) = 0;
    virtual const char* GetFileFilter() = 0;
    virtual const char* GetName() = 0;
    virtual ICioPropertyHolder* GetHolder() = 0;
    virtual const char* GetPath() = 0;
    virtual int GetNumericKeyCount() = 0;
    virtual int GetColorKeyCount() = 0;
    // index selects among the numeric keys; the bool result tells whether the call succeeded, so
    // test it before using the outputs.
    virtual bool GetNumericKey(int index, int* interpolation, float* time, float* value) = 0;
    virtual bool GetColorKey(int index, int* interpolation, float* time, float* r, float* g, float* b, float* a) = 0;
};

OXACOLLADA_INTERFACE_END
