/*
 * Asks for an input name in a dialog that proposes one numbered by the target's parameter count,
 * then calls the target's addInput slot by name through Qt's meta-object system. A cancelled
 * dialog or an empty name adds nothing.
 */
#include "oxaddinputaction.h"

#include "oxinputbox.h"
#include "oxshaderbrick.h"

#include <QLineEdit>

OxAddInputAction::OxAddInputAction(const char* brickClass) : OxVariableInputAction(QStringLiteral("Add input..."), brickClass) {}

QString OxAddInputAction::suggestedLabel() const
{
    return getTarget() ? QStringLiteral("param %1").arg(getTarget()->getNumParameters()) : QString();
}

void OxAddInputAction::doTrigger()
{
    QWidget* parent = dialogParent();
    if (!parent)
        return;
    bool ok = false;
    const QString label =
        OxInputBox::getText(parent, QStringLiteral("Add input..."), QStringLiteral("Input Name"), suggestedLabel(), &ok);
    if (ok && !label.isEmpty())
        QMetaObject::invokeMethod(getTarget(), "addInput", Q_ARG(QString, label));
}
