/*
 * Lets the user pick a block file and hands it to the target brick, which rebuilds itself from it.
 */
#include "oxsetmacroaction.h"

#include "oxapp.h"
#include "oxbuildermacrobrick.h"
#include "oxfiledialog.h"

// doTrigger() casts the target without a check, so it must be of the class named here.
OxSetMacroAction::OxSetMacroAction() : OxVariableInputAction(QStringLiteral("Set Macro..."), "OxBuilderMacroBrick") {}

void OxSetMacroAction::doTrigger()
{
    QWidget* parent = dialogParent();
    if (!parent)
        return;
    const QString fileName = OxFileDialog::getOpenFileName(parent, tr("Open Macro..."),
                                                           oxApp->getAppDataPath() + QStringLiteral("/ShaderBuilder/Blocks/"),
                                                           tr("Macro or Function(*.kyx)"));
    // The brick reports its own failures.
    if (!fileName.isEmpty())
        static_cast<OxBuilderMacroBrick*>(getTarget())->setMacro(fileName);
}
