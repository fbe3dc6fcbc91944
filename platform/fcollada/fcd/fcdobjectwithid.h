#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"

// A document object with a COLLADA id that is unique within its document.
//
// Ids are cleaned before use (CleanId). An id that another object of the
// document holds gets the suffix "_<n>" with the smallest n from 1 on that
// makes it free. An object asked for its id before it has one takes
// "unknown_object", made unique the same way. Releasing the object frees its
// id for reuse.
class FCOLLADA_EXPORT FCDObjectWithId : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDObjectWithId)
public:
    static constexpr size_t MAX_ID_LENGTH = 512;

    explicit FCDObjectWithId(FCDocument* document);
    ~FCDObjectWithId() override;

    const std::string& GetDaeId() const;
    bool HasDaeId() const { return !m_daeId.empty(); }
    // The id the object got, cleaned and made unique; an empty id removes it.
    const std::string& SetDaeId(const std::string& id);
    void RemoveDaeId();

    // The first character becomes "_" unless it is an ASCII letter; later
    // characters other than ASCII letters, digits, "-", "." and "_" become
    // "_"; only the first 512 characters are kept.
    static std::string CleanId(const std::string& id);
    // The id a reference ("#id" or "id") names: its fragment, cleaned as ids
    // are, so a reference finds the object whose cleaned id equals it.
    static std::string CleanReference(const std::string& reference);
    // As CleanId, but "." also becomes "_" (it separates target qualifiers).
    static std::string CleanSubId(const std::string& subId);
    // The sid, or when the set holds it already the sid with "_<n>" for the
    // smallest free n from 1; the result joins the set.
    static std::string UniqueSubId(const std::string& subId, std::set<std::string>& used);

private:
    std::string m_daeId;
};
