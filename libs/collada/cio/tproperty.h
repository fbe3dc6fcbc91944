/*
 * Keeps a property's state in plain fields behind the ICioProperty interface. Simple setters store
 * what they get through the set helper, with flags reduced by flagOf, and the getters hand the
 * fields back, so limits, flags and values do not act on one another here. Related objects are
 * held as bare pointers, links as counted ones. A reader fills the name, the pending ids and the
 * links through methods outside the interface, and Resolve must follow to turn the ids into
 * pointers.
 */
#pragma once

#include <string>
#include <vector>

#include "futrackedptr.h"
#include "icio.h"
#include "textratreeobject.h"

class FCDAnimation;
class TPropertyLink;

// One user-facing property of a node or material: name, label, type, limits
// and flags, values, animation keys, enumeration items, the objects it points
// at, a master and the links that drive it. Written as a "property" element of
// its holder's extra (TPropertyElement); references read from a file are held
// as ids until Resolve finds them in the document.
class TProperty : public TExtraTreeObject<ICioProperty, CioQueryTable::Class::Property, ICioProperty, ICioDom, ICioExtra> {
public:
    struct NumericKey {
        int interpolation;
        float time;
        float value;
    };
    // The four values stand in the order red, green, blue, alpha, as AddColorKey takes them and
    // GetColorKey returns them.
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
        // A path in the form BuildPath makes, not a single id: property "bend" of holder "hip"
        // gives "hip/properties/bend".
        std::string masterPath;
        std::string targetNode;
    };

    // Both arguments may be null: the name is then empty, and without a holder the path is empty
    // and GetDocument returns null.
    TProperty(const char* name, ICioPropertyHolder* holder);
    ~TProperty() override;

    bool IsEqual(ICioDom* other) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    // The cached path still names the old holder until Resolve runs.
    unsigned long SetHolder(ICioPropertyHolder* holder) override { return set(m_holder, holder); }
    unsigned long SetPropertyType(int type) override { return set(m_type, type); }
    unsigned long SetFileFilterType(int type) override { return set(m_fileMode, type); }
    // Null text becomes an empty string before it reaches set, since a std::string must not be
    // assigned from a null pointer.
    unsigned long SetGroupPath(const char* path) override { return set(m_groupPath, path ? path : ""); }
    unsigned long SetLabel(const char* label) override { return set(m_label, label ? label : ""); }
    // Flags arrive as int and go through flagOf: 1 and 257 give true, 0 and 256 give false,
    // because the low byte of 256 is zero.
    unsigned long SetManipulator(int manipulator) override { return set(m_manipulator, flagOf(manipulator)); }
    unsigned long SetLocked(int locked) override { return set(m_locked, flagOf(locked)); }
    unsigned long SetHidden(int hidden) override { return set(m_hidden, flagOf(hidden)); }
    unsigned long SetUserProperty(int user) override { return set(m_userProperty, flagOf(user)); }
    unsigned long SetCanAnimate(int canAnimate) override { return set(m_canAnimate, flagOf(canAnimate)); }
    unsigned long SetGlobalFavorite(int favorite) override { return set(m_globalFavorite, flagOf(favorite)); }
    unsigned long SetLocalFavorite(int favorite) override { return set(m_localFavorite, flagOf(favorite)); }
    unsigned long SetInvalidWithoutMap(int invalid) override { return set(m_invalidWithoutMap, flagOf(invalid)); }
    unsigned long SetMappable(int mappable) override { return set(m_mappable, flagOf(mappable)); }
    // Like the other object setters, this keeps the bare pointer and takes no reference, so the
    // caller must see that the image outlives its use here.
    unsigned long SetImage(ICioImage* image) override { return set(m_image, image); }
    unsigned long SetClamped(int clamped) override { return set(m_clamped, flagOf(clamped)); }
    unsigned long SetInterest(int interest) override { return set(m_interest, interest); }
    unsigned long SetMin(double minimum) override { return set(m_min, minimum); }
    unsigned long SetMax(double maximum) override { return set(m_max, maximum); }
    unsigned long SetSensitivity(float sensitivity) override { return set(m_sensitivity, sensitivity); }
    unsigned long SetPercent(int percent) override { return set(m_percent, flagOf(percent)); }
    unsigned long SetModulo(int modulo) override { return set(m_modulo, flagOf(modulo)); }
    // Stored without regard to the limits: with a maximum of 1 and clamping on, 5 is still kept as
    // 5. Code that applies the limits has to read them and IsClamped itself.
    unsigned long SetValue(double value) override { return set(m_value, value); }
    unsigned long SetDefaultValue(double value) override { return set(m_defaultValue, value); }
    unsigned long SetStringValue(const char* value) override { return set(m_stringValue, value ? value : ""); }
    unsigned long SetDefaultStringValue(const char* value) override { return set(m_defaultStringValue, value ? value : ""); }
    unsigned long SetSource(ICioDom* source) override { return set(m_source, source); }
    unsigned long SetMorphTarget(ICioDom* geometry) override { return set(m_morphTarget, geometry); }
    unsigned long SetColor(float r, float g, float b, float a) override;
    unsigned long SetDefaultColor(float r, float g, float b, float a) override;
    unsigned long AddEnumLabel(const char* label) override;
    // Masters may form a ring. IsEqual copes with that; other code that follows masters needs its
    // own end condition.
    unsigned long SetMaster(ICioProperty* master) override { return set(m_master, master); }
    unsigned long SetTargetNode(ICioNode* node) override { return set(m_targetNode, node); }
    unsigned long SetInvalidWithoutNode(int invalid) override { return set(m_invalidWithoutNode, flagOf(invalid)); }
    unsigned long CreateLink(ICioPropertyLink** link) override;
    unsigned long SetFileFilter(const char* filter) override { return set(m_fileFilter, filter ? filter : ""); }
    unsigned long AddNumericKey(int interpolation, float time, float value) override;
    unsigned long AddColorKey(int interpolation, float time, float r, float g, float b, float a) override;
    int GetPropertyType() override { return m_type; }
    int GetFileFilterType() override { return m_fileMode; }
    // The text getters return a pointer into the field, which a later change to that string may
    // invalidate.
    const char* GetGroupPath() override { return m_groupPath.c_str(); }
    const char* GetLabel() override { return m_label.c_str(); }
    bool IsManipulator() override { return m_manipulator; }
    bool IsLocked() override { return m_locked; }
    bool IsHidden() override { return m_hidden; }
    bool IsUserProperty() override { return m_userProperty; }
    bool CanAnimate() override { return m_canAnimate; }
    bool IsGlobalFavorite() override { return m_globalFavorite; }
    bool IsLocalFavorite() override { return m_localFavorite; }
    bool IsInvalidWithoutMap() override { return m_invalidWithoutMap; }
    bool IsMappable() override { return m_mappable; }
    ICioImage* GetImage() override { return m_image; }
    bool IsClamped() override { return m_clamped; }
    int GetInterest() override { return m_interest; }
    double GetMin() override { return m_min; }
    double GetMax() override { return m_max; }
    float GetSensitivity() override { return m_sensitivity; }
    bool IsPercent() override { return m_percent; }
    bool IsModulo() override { return m_modulo; }
    double GetValue() override { return m_value; }
    double GetDefaultValue() override { return m_defaultValue; }
    const char* GetStringValue() override { return m_stringValue.c_str(); }
    const char* GetDefaultStringValue() override { return m_defaultStringValue.c_str(); }
    // For a property read from a file this is not filled from the pending id until Resolve has
    // run.
    ICioDom* GetSource() override { return m_source; }
    ICioDom* GetMorphTarget() override { return m_morphTarget; }
    bool GetColor(float* r, float* g, float* b, float* a) override;
    bool GetDefaultColor(float* r, float* g, float* b, float* a) override;
    int GetEnumLabelCount() override;
    // Null for an index outside the labels.
    const char* GetEnumLabel(int index) override;
    ICioProperty* GetMaster() override { return m_master; }
    ICioNode* GetTargetNode() override { return m_targetNode; }
    bool IsInvalidWithoutNode() override { return m_invalidWithoutNode; }
    int GetLinkCount() override;
    ICioPropertyLink* GetLink(int index) override;
    const char* GetFileFilter() override { return m_fileFilter.c_str(); }
    const char* GetName() override { return m_name.c_str(); }
    ICioPropertyHolder* GetHolder() override { return m_holder; }
    const char* GetPath() override { return m_path.c_str(); }
    int GetNumericKeyCount() override;
    int GetColorKeyCount() override;
    // False, with nothing written, for an index outside the keys.
    bool GetNumericKey(int index, int* interpolation, float* time, float* value) override;
    bool GetColorKey(int index, int* interpolation, float* time, float* r, float* g, float* b, float* a) override;

    // The holder's id, "/properties/" and the name; empty without a holder.
    std::string BuildPath();

    // What the file reader fills besides the interface's setters.
    void SetName(const std::string& name);
    // The reference is writable: an id placed here is looked up by the next Resolve that has a
    // document, and the result replaces the pointer held, even one set in the meantime.
    ReferenceIds& GetReferenceIds();
    // Appends a link read from a file.
    void AddReadLink(TPropertyLink* link);
    // The animation of the keys the last write added to the document; the
    // next write releases it, so saving again leaves no stale animation.
    void ReplaceWrittenAnimation(FCDAnimation* animation);

private:
    // The interface's plain setters: the field takes the value.
    template <class Field, class Value> static unsigned long set(Field& field, const Value& value)
    {
        // Field and Value are separate types so that a string field can take a const char*.
        // Setters built on this have no failure to report.
        field = value;
        return CIO_OK;
    }
    // Flag setters keep the low byte of their argument.
    static bool flagOf(int value) { return (value & 0xff) != 0; }

    // Call this through IsEqual, which stops endless recursion through masters and links.
    bool fieldsEqual(ICioProperty* other);

    // Must stay declared before m_label, which the constructor copies from it: members are
    // initialised in declaration order, not in that of the initialiser list.
    std::string m_name;
    std::string m_label;
    std::string m_groupPath;
    std::string m_fileFilter;
    // A stored copy, so that GetPath can return a pointer that outlasts the call; made by the
    // constructor and remade by Resolve.
    std::string m_path;
    ReferenceIds m_ids;
    bool m_manipulator = false;
    bool m_locked = false;
    bool m_hidden = false;
    bool m_userProperty = false;
    // The one flag that starts true, so a property can be animated unless it is told otherwise.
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
    // Has no default because the constructor sets it. The document is reached through this bare
    // pointer, so the holder must outlive the property or be replaced through SetHolder.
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
    // Counted pointers, unlike the image, source, master and target fields: the list keeps its
    // links alive.
    TArray<CioSmartPtr<ICioPropertyLink>> m_links{8};
    std::vector<std::string> m_enumLabels;
    int m_interest = 3;
    // Keys stay in the order they were added; nothing here sorts them by time or merges two with
    // the same time.
    std::vector<NumericKey> m_numericKeys;
    std::vector<ColorKey> m_colorKeys;
    // Tracked rather than bare because the animation may be deleted before the next write comes to
    // release it.
    FUTrackedPtr<FCDAnimation> m_writtenAnimation;
};
