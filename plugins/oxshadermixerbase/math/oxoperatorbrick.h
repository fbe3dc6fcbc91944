#pragma once

#include "math/oxtypedinputs.h"
#include "oxdescribedbrick.h"

#include <QStringList>
#include <initializer_list>

class OxEnumProperty;
class OxOutParam;

// Base of the operator bricks: a value-type selector, an "Operation"
// selector and a result. It keeps the three members and connects the
// selectors to the brick's valueChanged and opChanged, which
// OX_OPERATOR_BRICK_SLOTS publishes with the selectors' getters. It adds
// nothing to the meta-object.
class OxOperatorBrick : public OxDescribedBrick {
public:
    ~OxOperatorBrick() override;

    enum OperatorSection : short { SectionMembers = 768 };

protected:
    explicit OxOperatorBrick(const OxBrickDescription& description);

    OxEnumProperty* typeSelector() const { return m_typeSelector; }
    OxEnumProperty* operationSelector() const { return m_operationSelector; }
    OxOutParam* result() const { return m_result; }

    // The member pointers of the three, for the brick's member section.
    OxMemberPointer typeSelectorMember() { return m_typeSelector; }
    OxMemberPointer operationSelectorMember() { return m_operationSelector; }
    OxMemberPointer resultMember() { return m_result; }

    // The float output "result".
    void addResult();
    // The value-type selector and the "Operation" selector listing the names
    // of `operations`, a table of records with a `name`.
    template <class Operations> void addSelectors(const Operations& operations)
    {
        QStringList names;
        for (const auto& operation : operations)
            names << QLatin1String(operation.name);
        addSelectorsNamed(names);
    }

    // Stores `members` as the member section; a loaded selector is watched
    // again by `brick`.
    template <class Brick> void addOperatorMembers(Brick* brick, std::initializer_list<OxMemberPointer> members)
    {
        addMemberPointers(SectionMembers, members, [this, brick](short, OxBase*) { watchSelectors(brick); });
    }
    // Calls the brick's valueChanged and opChanged when its selectors change.
    template <class Brick> void watchSelectors(Brick* brick)
    {
        if (m_operationSelector)
            OxTypedInputs::watch(m_operationSelector, brick, &Brick::opChanged);
        if (m_typeSelector)
            OxTypedInputs::watch(m_typeSelector, brick, &Brick::valueChanged);
    }

private:
    void addSelectorsNamed(const QStringList& operations);

    OxEnumProperty* m_typeSelector = nullptr;
    OxEnumProperty* m_operationSelector = nullptr;
    OxOutParam* m_result = nullptr;
};

// The slots an operator brick publishes in its own meta-object, in this
// order: its reactions to the two selectors and their getters.
#define OX_OPERATOR_BRICK_SLOTS                                                                                                  \
    virtual void valueChanged();                                                                                                 \
    virtual void opChanged();                                                                                                    \
    virtual OxEnumProperty* getTypeSelectorProperty()                                                                            \
    {                                                                                                                            \
        return typeSelector();                                                                                                   \
    }                                                                                                                            \
    virtual OxEnumProperty* getOperationSelectorProperty()                                                                       \
    {                                                                                                                            \
        return operationSelector();                                                                                              \
    }

// The identity slots (name, category, type) and then the operator slots, the
// published order of the one-input-set operators.
#define OX_OPERATOR_BRICK_IDENTITY_FIRST_SLOTS                                                                                   \
    OX_DESCRIBED_BRICK_NAME_SLOT                                                                                                 \
    OX_DESCRIBED_BRICK_CATEGORY_SLOT                                                                                             \
    OX_DESCRIBED_BRICK_TYPE_SLOT                                                                                                 \
    OX_OPERATOR_BRICK_SLOTS
