#pragma once

#include "oxmemberpointer.h"
#include "oxmembersection.h"

#include <QVector>
#include <functional>
#include <initializer_list>

// A member section of pointers a brick keeps in its own fields, indexed in
// list order from 0. After a loaded object is taken, `adopted` hears its
// index and the object the member held before (for reconnecting a selector).
class OxMemberPointers : public OxMemberSection {
public:
    using Adopted = std::function<void(short index, OxBase* previous)>;

    OxMemberPointers(short sectionId, std::initializer_list<OxMemberPointer> members, Adopted adopted = Adopted());

    short sectionId() const override { return m_sectionId; }
    void write(OxOutFile* file) const override;
    // An index beyond the members is ignored.
    void setPointer(short index, OxBase* object) override;
    // Sets every member to null.
    void clear() const;

private:
    const short m_sectionId;
    const QVector<OxMemberPointer> m_members;
    const Adopted m_adopted;
};
