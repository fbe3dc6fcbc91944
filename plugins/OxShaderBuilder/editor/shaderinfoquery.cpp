/*
 * Gets a compiled shader's parameter information by running an outside tool and parsing what it
 * left in a file. queryShaderInfo() picks the tool, clears away the previous output, runs the tool
 * and hands the file's text to parseShaderInfoOutput(). A missing tool, a failed run and an
 * unreadable file all end with an empty list, so the result alone does not tell a caller failure
 * from a shader without parameters.
 */
#include "shaderinfoquery.h"

#include "environmentmaps.h"
#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxutilitypath.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"

#include <QFile>

namespace {

const char kVerificationError[] = "Shader Verification Error";

OxRenderer* activeRenderer()
{
    return oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
}

void showVerificationError(const QString& text)
{
    // The box offers Ok and Cancel, but the answer is dropped: either button only closes it.
    OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, QLatin1String(kVerificationError), text,
                           QMessageBox::Ok | QMessageBox::Cancel);
}

} // namespace

QString shaderInfoTool()
{
    OxRenderer* renderer = activeRenderer();
    // Without an active renderer this branch is taken too, so the home folder's tool is the
    // fallback.
    if (!renderer || renderer->getName() != QLatin1String("Lumivane"))
        return oxHomeToolPath(QStringLiteral("shaderinfo"));
    const QString backEnd = backEndId(renderer);
    if (backEnd == QLatin1String("prman"))
        return QStringLiteral("sloinfo");
    if (backEnd == QLatin1String("3del"))
        return QStringLiteral("shaderinfo");
    if (backEnd == QLatin1String("pixie"))
        return QStringLiteral("sdrinfo");
    return QString();
}

QList<ShaderInfoParam> queryShaderInfo(const QString& compiledFile)
{
    const QString tool = shaderInfoTool();
    if (tool.isEmpty())
        return {};
    const QString folder = getShaderBuilderDataPath() + QStringLiteral("/Render");
    forceDirectories(folder);
    const QString output = folder + QStringLiteral("/shaderout.msg");
    // An old file has to go first; otherwise, after a run that wrote nothing, the previous
    // shader's parameters would be read as this one's.
    if (QFile::exists(output) && !QFile::remove(output)) {
        showVerificationError(QStringLiteral("Cannot create render process! The output file \"%1\" is used by another "
                                             "process. Please close and restart Nuvora!")
                                  .arg(output));
        return {};
    }
    // The path goes in as one argument, as it is: quotes would become part of the name.
    qint64 processId = 0;
    if (runCommandLine(tool, &processId, {compiledFile}, output) != 0) {
        showVerificationError(
            QStringLiteral("Cannot execute \"%1\".\nShader will be created anyway, parameter flags may be incomplete.")
                .arg(tool));
        return {};
    }
    QFile file(output);
    // No message here: a tool that ran but left no file counts as no information.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseShaderInfoOutput(QString::fromLocal8Bit(file.readAll()));
}
