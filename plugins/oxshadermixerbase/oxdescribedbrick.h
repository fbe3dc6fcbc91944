#pragma once

#include "oxbrickdescription.h"
#include "oxbrickport.h"
#include "oxmemberpointers.h"
#include "oxmembertable.h"
#include "oxshaderbrick.h"

#include <QVector>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

// Base of the library's bricks that a description (OxBrickDescription)
// names: it answers the identity and class-token slots from the
// description, and writes and reads back the brick's member sections. It
// adds nothing to the meta-object (the brick's class derives from
// OxShaderBrick there): a subclass publishes the slots of its own.
class OxDescribedBrick : public OxShaderBrick {
public:
    ~OxDescribedBrick() override;

    int type() const override;
    int lightType() const override;
    bool isScopedBrick() const override;
    int getNumScopesNeeded() const override;
    int getNumOfClassTokens() const override;
    QString getClassTokenName(int index) const override;
    int getClassTokenType(int index) const override;
    QString getClassTokenDefaultValue(int index) const override;
    QString getPreferredName() const override;
    QString getDefaultCategory() const override;

    OxShaderString* getBrickClassShaderCode() const override;
    OxShaderString* getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                            int scope) const override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void save(OxOutFile* file) override;

protected:
    explicit OxDescribedBrick(const OxBrickDescription& description);

    // Stores `section`, which the brick keeps, after the sections added before.
    void addMemberSection(OxMemberSection* section);
    // Stores the brick's fields `members` as section `sectionId`.
    void addMemberPointers(short sectionId, std::initializer_list<OxMemberPointer> members,
                           OxMemberPointers::Adopted adopted = OxMemberPointers::Adopted());
    // Appends the parameters `ports`, in order; labels are translated in the
    // brick's class.
    void addPorts(std::initializer_list<OxBrickPort> ports);
    // Stores the pointers of `table` as section `sectionId`, in the table's order.
    template <class... Types>
    void addMemberTable(short sectionId, OxMemberTable<Types...>& table,
                        OxMemberPointers::Adopted adopted = OxMemberPointers::Adopted())
    {
        std::apply([&](auto&... pointers) { addMemberPointers(sectionId, {OxMemberPointer(pointers)...}, std::move(adopted)); },
                   table.pointers());
    }
    // The brick's class code: the shading-language fragment named `fragment`.
    void setClassFragment(const char* fragment) { m_fragment = fragment; }
    using ScopedCode = OxShaderString* (*)(const QStringList& varCallNames, const QStringList& varArgNames, int scope);
    // The code of the brick's scopes.
    void setScopedCode(ScopedCode code) { m_scopedCode = code; }
    // When a load starts, the brick's member pointers are set to null and its
    // parameters deleted, so that those of the file take their place.
    void rebuildOnLoad() { m_rebuiltOnLoad = true; }

private:
    OxMemberSection* sectionOf(short id) const;
    OxClassToken token(int index) const;

    const OxBrickDescription m_description;
    QVector<OxMemberSection*> m_sections;
    std::vector<std::unique_ptr<OxMemberPointers>> m_pointerSections;
    bool m_rebuiltOnLoad = false;
    const char* m_fragment = nullptr;
    ScopedCode m_scopedCode = nullptr;
};

// Publish a described brick's identity slots in its own meta-object, for the
// bricks whose published slot list (and its order) scripts and the mixer
// rely on; the description answers them.
#define OX_DESCRIBED_BRICK_TYPE_SLOT                                                                                             \
    int type() const override                                                                                                    \
    {                                                                                                                            \
        return OxDescribedBrick::type();                                                                                         \
    }
#define OX_DESCRIBED_BRICK_NAME_SLOT                                                                                             \
    QString getPreferredName() const override                                                                                    \
    {                                                                                                                            \
        return OxDescribedBrick::getPreferredName();                                                                             \
    }
#define OX_DESCRIBED_BRICK_CATEGORY_SLOT                                                                                         \
    QString getDefaultCategory() const override                                                                                  \
    {                                                                                                                            \
        return OxDescribedBrick::getDefaultCategory();                                                                           \
    }
#define OX_DESCRIBED_BRICK_IDENTITY_SLOTS                                                                                        \
    OX_DESCRIBED_BRICK_TYPE_SLOT                                                                                                 \
    OX_DESCRIBED_BRICK_NAME_SLOT                                                                                                 \
    OX_DESCRIBED_BRICK_CATEGORY_SLOT
