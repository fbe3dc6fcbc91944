/*
 * Creates the result and the two selectors shared by operator bricks and keeps pointers to them.
 */
#include "oxoperatorbrick.h"

#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxoutparam.h"

OxOperatorBrick::OxOperatorBrick(const OxBrickDescription& description) : OxDescribedBrick(description) {}

OxOperatorBrick::~OxOperatorBrick() = default;

void OxOperatorBrick::addResult()
{
    m_result = addOutParameter(OxBrickParam::Float, QStringLiteral("result"), tr("Result"), false);
}

// Connects nothing: the brick has to call watchSelectors afterwards, which skips selectors that
// are still null.
void OxOperatorBrick::addSelectorsNamed(const QStringList& operations)
{
    m_typeSelector = OxTypedInputs::addTypeSelector(*this, OxBrickParam::Normal);
    m_operationSelector = OxTypedInputs::addSelector(*this, QStringLiteral("Operation"), tr("Operation"), operations);
}
