#include "oxsummingbrick.h"

#include "oxbrickparam.h"
#include "oxinputlabels.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QColor>

namespace {
const QString kInputsGroup = QStringLiteral("SumBrickInputs");
}

OxSummingBrick::OxSummingBrick()
    : OxDescribedBrick({"Summing Brick", "Math/"}),
      m_operation(this, SectionMembers, {QStringLiteral("Add"), QStringLiteral("Multiply")})
{
    OxUndoStackLock lock;
    addMemberSection(&m_operation);
    addOutParameter(OxBrickParam::Color, QStringLiteral("total"), tr("Total"), false);
    m_operation.add(QStringLiteral("operation"), QString());
    addInput(tr("Diffuse"));
    addInput(tr("Ambient"));
    addInput(tr("Specular"));
}

OxElement* OxSummingBrick::setAttributes(const OxSettings* settings)
{
    OxInputLabels::restore(settings, kInputsGroup, *this);
    return OxShaderBrick::setAttributes(settings);
}

void OxSummingBrick::getAttributes(OxSettings* settings)
{
    QStringList labels;
    for (int i = 1; i < getNumParameters(); ++i)
        labels.append(getParameter(i)->getLabel());
    OxInputLabels::write(settings, kInputsGroup, labels, 1);
    OxShaderBrick::getAttributes(settings);
}

bool OxSummingBrick::writeConnectionsAsIndexes() const
{
    return true;
}

QStringList OxSummingBrick::getBrickActionList() const
{
    return OxInputLabels::withInputActions(OxShaderBrick::getBrickActionList(), QStringLiteral("OxAddInputToSummingAction"),
                                           QStringLiteral("OxRemoveInputToSummingAction"));
}

void OxSummingBrick::addInput(const QString& label)
{
    const QString name = QStringLiteral("param_%1").arg(getNumParameters());
    OxUndoStackLock lock;
    addColorParameter(QString(), name, label, name, QColor());
}

void OxSummingBrick::removeLastInput()
{
    const int last = getNumParameters() - 1;
    if (last > 0)
        deleteParam(last);
}

// Without inputs the result is the operation's neutral colour, so that the
// statement stays valid.
OxShaderString* OxSummingBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const bool multiply = getOperationSelector() && getOperationSelector()->getValue() == Multiply;
    QString terms = varCallNames.mid(1).join(multiply ? QLatin1Char('*') : QLatin1Char('+'));
    if (terms.isEmpty())
        terms = multiply ? QStringLiteral("color(1)") : QStringLiteral("color(0)");
    return new OxShaderString(
        QStringLiteral("%1=%2;").arg(getVarName(QStringLiteral("total"), varCallNames, varArgNames), terms));
}
