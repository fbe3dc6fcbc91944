/*
 * Emits a statement that sets the result to 1 or 0 by comparing two floats, with the operator
 * taken from a table that the selector's value indexes. The selector made in the constructor and
 * one that arrives later through the member pointers both go through watchSelector(). From then on
 * a change of choice runs opChanged(), which invalidates the generated files.
 */
#include "oxcomparebrick.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxselectorindex.h"
#include "oxshaderstring.h"
#include "oxtypedinputs.h"
#include "oxundostacklock.h"

#include <iterator>
#include <utility>

namespace {
// The selector's items by value, each with the operator the code uses.
const std::pair<const char*, const char*> kOperations[] = {
    {"Greater Than", ">"}, {"Greater Than Or Equal", ">="}, {"Less Than", "<"}, {"Less Than or Equal", "<="}, {"Equal", "=="},
    {"Not Equal", "!="},
};
} // namespace

OxCompareBrick::OxCompareBrick() : OxDescribedBrick({"Compare", "Math/"})
{
    OxUndoStackLock lock;
    // Positions in this list are the indices the callback receives, so index 3 is the selector; a
    // member inserted before it would shift that test.
    addMemberPointers(SectionMembers, {m_leftValue, m_resultOut, m_rightValue, m_operationSelector},
                      [this](short index, OxBase* previous) {
                          if (index != 3)
                              return;
                          // The member already holds the new selector when this runs, so
                          // watchSelector() cannot tell that there was an earlier one. Its
                          // connections have to be dropped here, through the previous pointer.
                          if (previous && previous != m_operationSelector)
                              disconnect(previous, nullptr, this, nullptr);
                          watchSelector(m_operationSelector);
                      });
    auto* selector = new OxEnumProperty(QStringLiteral("Operation"), false, false);
    selector->setLabel(tr("Operation"));
    // Items are added in table order, which is what lets the selector's value index kOperations
    // later.
    for (const auto& operation : kOperations)
        selector->addItem(QLatin1String(operation.first));
    // Set before the selector is watched, so this first choice does not run opChanged().
    selector->setValue(0);
    addProperty(selector);
    const QString noPath = QStringLiteral("");
    m_leftValue = addFloatParameter(noPath, QStringLiteral("left"), tr("Left"), QStringLiteral("left"), 0.0f, 0.0f, -kUnbounded,
                                    kUnbounded, false, noPath);
    m_rightValue = addFloatParameter(noPath, QStringLiteral("right"), tr("Right"), QStringLiteral("right"), 0.0f, 0.0f,
                                     -kUnbounded, kUnbounded, false, noPath);
    m_resultOut = addOutParameter(OxBrickParam::Float, QStringLiteral("result"), tr("Result"), false);
    // This call also sets m_operationSelector, which is not assigned earlier in the constructor.
    watchSelector(selector);
}

void OxCompareBrick::opChanged()
{
    Q_EMIT invalidateFiles();
}

OxEnumProperty* OxCompareBrick::getOperationSelectorProperty() const
{
    return m_operationSelector;
}

OxBrickParam* OxCompareBrick::getLeftValue() const
{
    return m_leftValue;
}

OxBrickParam* OxCompareBrick::getRightValue() const
{
    return m_rightValue;
}

OxShaderString* OxCompareBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Checked against the table's size because the value is used as an array index below.
    const int operation = OxSelectorIndex::checked(m_operationSelector, int(std::size(kOperations)), getPreferredName());
    // The order of the steps matters: arg() fills the lowest marker left, so %2 must be replaced
    // before the right operand is passed or that operand would land there. With r, a, b and Less
    // Than, the text becomes "r = (a < b) ? 1 : 0;".
    return new OxShaderString(QStringLiteral("%1 = (%2 _fun_ %3) ? 1 : 0;")
                                  .arg(var("result"))
                                  .replace(QStringLiteral("%2"), var("left"))
                                  .arg(var("right"))
                                  .replace(QStringLiteral("_fun_"), QLatin1String(kOperations[operation].second)));
}

// Made or loaded, the selector's changes make the mixer build the shader again.
void OxCompareBrick::watchSelector(OxEnumProperty* selector)
{
    // Passing the selector already held keeps its connection, and passing null lets the old one go
    // and watches nothing.
    if (m_operationSelector && m_operationSelector != selector)
        disconnect(m_operationSelector, nullptr, this, nullptr);
    m_operationSelector = selector;
    if (m_operationSelector)
        connect(m_operationSelector, &OxProperty::currentValueChanged, this, &OxCompareBrick::opChanged, Qt::UniqueConnection);
}
