#include "oxremoveinputaction.h"

#include "oxmessagebox.h"
#include "oxshaderbrick.h"

OxRemoveInputAction::OxRemoveInputAction(const char* brickClass)
    : OxVariableInputAction(QStringLiteral("Remove Input..."), brickClass)
{
}

void OxRemoveInputAction::doTrigger()
{
    QWidget* parent = dialogParent();
    if (!parent)
        return;
    if (OxMessageBox::question(parent, QStringLiteral("Remove input..."), QStringLiteral("Remove last input?"),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        QMetaObject::invokeMethod(getTarget(), "removeLastInput");
}
