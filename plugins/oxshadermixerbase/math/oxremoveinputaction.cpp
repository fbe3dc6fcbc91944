/*
 * Asks for confirmation and, on OK, calls the target brick's removal slot by name.
 */
#include "oxremoveinputaction.h"

#include "oxmessagebox.h"
#include "oxshaderbrick.h"

OxRemoveInputAction::OxRemoveInputAction(const char* brickClass, QMessageBox::StandardButton defaultButton)
    : OxVariableInputAction(QStringLiteral("Remove Input..."), brickClass), m_defaultButton(defaultButton)
{
}

void OxRemoveInputAction::doTrigger()
{
    // Without a parent widget nothing is asked and nothing is removed.
    QWidget* parent = dialogParent();
    if (!parent)
        return;
    // The call goes through the meta-object, so removeLastInput must be a slot or otherwise
    // invokable.
    if (OxMessageBox::question(parent, QStringLiteral("Remove input..."), QStringLiteral("Remove last input?"),
                               QMessageBox::Ok | QMessageBox::Cancel, m_defaultButton) == QMessageBox::Ok)
        QMetaObject::invokeMethod(getTarget(), "removeLastInput");
}
