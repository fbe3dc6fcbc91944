/*
 * Keeps a variable list of colour inputs behind one output and joins their names with + or * into
 * a single assignment. The output is added before the inputs, which gives it index 0; labels,
 * removal and code generation all skip that index.
 */
#include "oxsummingbrick.h"

#include "oxbrickparam.h"
#include "oxinputlabels.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QColor>

OxSummingBrick::OxSummingBrick()
    : OxVariableInputsBrick({"Summing Brick", "Math/"},
                            {"SumBrickInputs", 1, "OxAddInputToSummingAction", "OxRemoveInputToSummingAction", 0, 0, false}),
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

QStringList OxSummingBrick::inputLabels() const
{
    QStringList labels;
    for (int i = 1; i < getNumParameters(); ++i)
        labels.append(getParameter(i)->getLabel());
    return labels;
}

void OxSummingBrick::addInput(const QString& label)
{
    // The count before adding gives the number: with only the output present the first input is
    // param_1, the next param_2.
    const QString name = QStringLiteral("param_%1").arg(getNumParameters());
    OxUndoStackLock lock;
    addColorParameter(QString(), name, label, name, QColor());
}

void OxSummingBrick::removeLastInput()
{
    // Index 0 is the output, which is kept even when no input is left.
    const int last = getNumParameters() - 1;
    if (last > 0)
        deleteParam(last);
}

// Without inputs the result is the operation's neutral colour, so that the
// statement stays valid.
OxShaderString* OxSummingBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // A missing selector means adding.
    const bool multiply = getOperationSelector() && getOperationSelector()->getValue() == Multiply;
    // mid(1) drops the output's name, so the names total, a, b, c give a+b+c or a*b*c.
    QString terms = varCallNames.mid(1).join(multiply ? QLatin1Char('*') : QLatin1Char('+'));
    if (terms.isEmpty())
        terms = multiply ? QStringLiteral("color(1)") : QStringLiteral("color(0)");
    return new OxShaderString(
        QStringLiteral("%1=%2;").arg(getVarName(QStringLiteral("total"), varCallNames, varArgNames), terms));
}
