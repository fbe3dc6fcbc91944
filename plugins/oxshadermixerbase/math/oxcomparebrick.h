/*
 * Declares a brick that compares two float parameters and holds them, its output and its operation
 * selector through QPointers, which turn null when the object they point to is deleted.
 */
#pragma once

#include "oxdescribedbrick.h"
#include "oxenumproperty.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"

#include <QPointer>

// The "Compare" brick: 1 when the chosen relation holds between its two
// floats, else 0.
class OxCompareBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxCompareBrick();

    // Section id under which the four member pointers are registered.
    enum CompareSection : short { SectionMembers = 768 };

public Q_SLOTS:
    // Runs when the watched selector's value changes.
    virtual void opChanged();
    virtual OxEnumProperty* getOperationSelectorProperty() const;
    virtual OxBrickParam* getLeftValue() const;
    virtual OxBrickParam* getRightValue() const;

public:
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;

private:
    // Makes this the one watched selector, releasing the one held before; null is accepted.
    void watchSelector(OxEnumProperty* selector);

    QPointer<OxEnumProperty> m_operationSelector;
    QPointer<OxPropertyParam> m_leftValue;
    QPointer<OxPropertyParam> m_rightValue;
    QPointer<OxOutParam> m_resultOut;
};
