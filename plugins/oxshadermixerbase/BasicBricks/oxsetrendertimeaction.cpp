/*
 * Lets the user pick a render-time script for a macro brick and keeps the menu text in step with
 * the choice. Triggering the entry opens a file dialog, shortens the chosen path against the two
 * script folders, stores it in the brick and rebuilds the text. Attaching an options frame
 * rebuilds the same text from the target brick.
 */
#include "oxsetrendertimeaction.h"

#include "oxapp.h"
#include "oxbuildermacrobrick.h"
#include "oxfiledialog.h"
#include "oxfileio.h"

#include <QDir>

namespace {

// Follows the usual file name comparison of the platform; a case-sensitive test on Windows would
// treat "/Scripts/a.kya" as lying outside "/scripts".
const Qt::CaseSensitivity kFileNameCase =
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

} // namespace

OxSetRenderTimeAction::OxSetRenderTimeAction()
    : OxVariableInputAction(QStringLiteral("Set RenderTimeScript(%1)..."), "OxBuilderMacroBrick")
{
}

QString OxSetRenderTimeAction::relativeToFolder(const QString& path, const QString& folder)
{
    // Cleaning makes both sides comparable: folder "/scripts/" becomes "/scripts", so path
    // "/scripts/a/b.kya" leaves "/a/b.kya" and the result is "a/b.kya".
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    if (cleanFolder.isEmpty() || !cleanPath.startsWith(cleanFolder, kFileNameCase))
        return QString();
    const QString rest = cleanPath.mid(cleanFolder.size());
    // After cleaning, only a root such as "/" still ends in a slash, and then the rest has no
    // separator to drop.
    if (cleanFolder.endsWith(QLatin1Char('/')))
        return rest;
    // "/scripts2/x" does not lie inside "/scripts"; the separator goes, so the name resolves against the folder.
    return rest.startsWith(QLatin1Char('/')) ? rest.mid(1) : QString();
}

void OxSetRenderTimeAction::setBrickOptionsFrame(OxBrickOptionsFrame* frame)
{
    OxVariableInputAction::setBrickOptionsFrame(frame);
    showScriptName(QStringLiteral("none"));
}

void OxSetRenderTimeAction::showScriptName(const QString& emptyName)
{
    const auto* brick = static_cast<const OxBuilderMacroBrick*>(getTarget());
    if (!brick)
        return;
    const QString name = brick->getRenderTimeFile();
    setText(QStringLiteral("Set RenderTimeScript(%1)...").arg(name.isEmpty() ? emptyName : OxFileIO::getShortFileName(name)));
}

void OxSetRenderTimeAction::doTrigger()
{
    QWidget* parent = dialogParent();
    if (!parent)
        return;
    const QString fileName = OxFileDialog::getOpenFileName(parent, tr("Open RenderTime Script..."), oxApp->getScriptsPath(),
                                                           tr("RenderTime Script(*.kya *.kyb *.kye)"));
    if (fileName.isEmpty())
        return;
    // The scripts folder is tried first, so it wins if the generated folder lies inside it. A file
    // outside both keeps its full path.
    QString name = relativeToFolder(fileName, oxApp->getScriptsPath());
    if (name.isEmpty())
        name = relativeToFolder(fileName, oxApp->getGeneratedScriptsPath());
    if (name.isEmpty())
        name = fileName;
    static_cast<OxBuilderMacroBrick*>(getTarget())->setRenderTimeFile(name);
    showScriptName(QString());
}
