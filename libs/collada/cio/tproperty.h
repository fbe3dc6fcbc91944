#pragma once

#include <string>
#include <vector>

#include "futrackedptr.h"
#include "icio.h"
#include "trefcounteditem.h"

class FCDAnimation;
class TPropertyLink;

// One user-facing property of a node or material: name, label, type, limits
// and flags, values, animation keys, enumeration items, the objects it points
// at, a master and the links that drive it. Written as a "property" element of
// its holder's extra (TPropertyElement); references read from a file are held
// as ids until Resolve finds them in the document.
class TProperty : public ICioProperty, public TRefCountedItem {
public:
    struct NumericKey {
        int interpolation;
        float time;
        float value;
    };
    struct ColorKey {
        int interpolation;
        float time;
        float rgba[4];
    };
    // The ids and the master path read from a file, cleared by Resolve.
    struct ReferenceIds {
        std::string image;
        std::string source;
        std::string morphTarget;
        std::string masterPath;
        std::string targetNode;
    };

    TProperty(const char* name, ICioPropertyHolder* holder);
    ~TProperty() override;

    void* QueryInterface(const char* name, void** out) override;
    void AddRef() override;
    int Release() override;

    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long SetHolder(ICioPropertyHolder* holder) override;
    unsigned long SetPropertyType(int type) override;
    unsigned long SetFileFilterType(int type) override;
    unsigned long SetGroupPath(const char* path) override;
    unsigned long SetLabel(const char* label) override;
    unsigned long SetManipulator(int manipulator) override;
    unsigned long SetLocked(int locked) override;
    unsigned long SetHidden(int hidden) override;
    unsigned long SetUserProperty(int user) override;
    unsigned long SetCanAnimate(int canAnimate) override;
    unsigned long SetGlobalFavorite(int favorite) override;
    unsigned long SetLocalFavorite(int favorite) override;
    unsigned long SetInvalidWithoutMap(int invalid) override;
    unsigned long SetMappable(int mappable) override;
    unsigned long SetImage(ICioImage* image) override;
    unsigned long SetClamped(int clamped) override;
    unsigned long SetInterest(int interest) override;
    unsigned long SetMin(double minimum) override;
    unsigned long SetMax(double maximum) override;
    unsigned long SetSensitivity(float sensitivity) override;
    unsigned long SetPercent(int percent) override;
    unsigned long SetModulo(int modulo) override;
    unsigned long SetValue(double value) override;
    unsigned long SetDefaultValue(double value) override;
    unsigned long SetStringValue(const char* value) override;
    unsigned long SetDefaultStringValue(const char* value) override;
    unsigned long SetSource(ICioDom* source) override;
    unsigned long SetMorphTarget(ICioDom* geometry) override;
    unsigned long SetColor(float r, float g, float b, float a) override;
    unsigned long SetDefaultColor(float r, float g, float b, float a) override;
    unsigned long AddEnumLabel(const char* label) override;
    unsigned long SetMaster(ICioProperty* master) override;
    unsigned long SetTargetNode(ICioNode* node) override;
    unsigned long SetInvalidWithoutNode(int invalid) override;
    unsigned long CreateLink(ICioPropertyLink** link) override;
    unsigned long SetFileFilter(const char* filter) override;
    unsigned long AddNumericKey(int interpolation, float time, float value) override;
    unsigned long AddColorKey(int interpolation, float time, float r, float g, float b, float a) override;
    int GetPropertyType() override;
    int GetFileFilterType() override;
    const char* GetGroupPath() override;
    const char* GetLabel() override;
    bool IsManipulator() override;
    bool IsLocked() override;
    bool IsHidden() override;
    bool IsUserProperty() override;
    bool CanAnimate() override;
    bool IsGlobalFavorite() override;
    bool IsLocalFavorite() override;
    bool IsInvalidWithoutMap() override;
    bool IsMappable() override;
    ICioImage* GetImage() override;
    bool IsClamped() override;
    int GetInterest() override;
    double GetMin() override;
    double GetMax() override;
    float GetSensitivity() override;
    bool IsPercent() override;
    bool IsModulo() override;
    double GetValue() override;
    double GetDefaultValue() override;
    const char* GetStringValue() override;
    const char* GetDefaultStringValue() override;
    ICioDom* GetSource() override;
    ICioDom* GetMorphTarget() override;
    bool GetColor(float* r, float* g, float* b, float* a) override;
    bool GetDefaultColor(float* r, float* g, float* b, float* a) override;
    int GetEnumLabelCount() override;
    const char* GetEnumLabel(int index) override;
    ICioProperty* GetMaster() override;
    ICioNode* GetTargetNode() override;
    bool IsInvalidWithoutNode() override;
    int GetLinkCount() override;
    ICioPropertyLink* GetLink(int index) override;
    const char* GetFileFilter() override;
    const char* GetName() override;
    ICioPropertyHolder* GetHolder() override;
    const char* GetPath() override;
    int GetNumericKeyCount() override;
    int GetColorKeyCount() override;
    // False, with nothing written, for an index outside the keys.
    bool GetNumericKey(int index, int* interpolation, float* time, float* value) override;
    bool GetColorKey(int index, int* interpolation, float* time, float* r, float* g, float* b, float* a) override;

    // The holder's id, "/properties/" and the name; empty without a holder.
    std::string BuildPath();

    // What the file reader fills besides the interface's setters.
    void SetName(const std::string& name);
    ReferenceIds& GetReferenceIds();
    // Appends a link read from a file.
    void AddReadLink(TPropertyLink* link);
    // The animation of the keys the last write added to the document; the
    // next write releases it, so saving again leaves no stale animation.
    void ReplaceWrittenAnimation(FCDAnimation* animation);

private:
    bool fieldsEqual(ICioProperty* other);

    std::string m_name;
    std::string m_label;
    std::string m_groupPath;
    std::string m_fileFilter;
    std::string m_path;
    ReferenceIds m_ids;
    bool m_manipulator = false;
    bool m_locked = false;
    bool m_hidden = false;
    bool m_userProperty = false;
    bool m_canAnimate = true;
    bool m_globalFavorite = false;
    bool m_localFavorite = false;
    bool m_invalidWithoutMap = false;
    bool m_mappable = false;
    bool m_clamped = false;
    bool m_percent = false;
    bool m_modulo = false;
    double m_min = -1.0;
    double m_max = 1.0;
    float m_sensitivity = 1.0f;
    ICioNode* m_targetNode = nullptr;
    bool m_invalidWithoutNode = false;
    ICioImage* m_image = nullptr;
    ICioDom* m_source = nullptr;
    ICioPropertyHolder* m_holder;
    float m_color[4] = {0, 0, 0, 0};
    float m_defaultColor[4] = {0, 0, 0, 0};
    double m_value = 0.0;
    double m_defaultValue = 0.0;
    std::string m_stringValue;
    std::string m_defaultStringValue;
    int m_fileMode = 1;
    int m_type = 0;
    ICioProperty* m_master = nullptr;
    ICioDom* m_morphTarget = nullptr;
    TArray<CioSmartPtr<ICioPropertyLink>> m_links{8};
    std::vector<std::string> m_enumLabels;
    int m_interest = 3;
    std::vector<NumericKey> m_numericKeys;
    std::vector<ColorKey> m_colorKeys;
    FUTrackedPtr<FCDAnimation> m_writtenAnimation;
};
