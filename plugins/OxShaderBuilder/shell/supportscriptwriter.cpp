/*
 * Writes the scripts that accompany an installed shader by filling markers such as %NAME% in
 * built-in templates. Each writer works out its folder from the definition's category, applies the
 * caller's markers, then its own, and saves the text under the definition's name with an ending
 * for its role. The volume writer chains the four single-file writers, while the sub-shader writer
 * saves two files per sub-shader root and returns the statements that attach them to a material.
 * Success is reported as a bool, and files written before a failure stay on disk.
 */
#include "supportscriptwriter.h"

#include "builtinlibrary.h"
#include "compiledshadernames.h"
#include "oxapp.h"
#include "oxfileio.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "scriptliteral.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "shaderpropertylines.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "vdshaderdef.h"

#include <QDir>

namespace {

// The result has no slash at its end: category "Stone" gives "Stone", or "Stone/Surface/Interior"
// with a subfolder. Callers add the slash themselves.
QString dirPart(VDShaderDef& definition, const QString& subFolder)
{
    const QString category = definition.getRelativeCategoryPath();
    return subFolder.isEmpty() ? category : category + QLatin1Char('/') + subFolder;
}

QString supportFolder(const QString& dir)
{
    return getSupportScriptsPath() + QLatin1Char('/') + dir;
}

// Caller markers are replaced first and in list order, before the writers fill in their own. A
// value inserted here that contains a later marker such as %NAME% is therefore expanded too.
QString templateText(const char* key, const ScriptMarkers& markers)
{
    QString text = QString::fromLatin1(scriptTemplate(key));
    for (const auto& marker : markers)
        text.replace(marker.first, marker.second);
    return text;
}

// The folder is created before the write. Text is stored as Latin-1, so characters outside that
// set do not survive, and the result reflects the write alone.
bool writeScriptText(const QString& folder, const QString& fileName, const QString& text)
{
    forceDirectories(folder);
    return writeWholeFile(folder + QLatin1Char('/') + fileName, text.toLatin1());
}

// Kind 0 stands for one root here, whereas buildParameterLines takes 0 to mean the ports of all
// roots. Without such a root the text is empty and the %PASSES% marker simply disappears.
QString mainPasses(VDShaderDef& definition)
{
    const TRootBlock* root = definition.findRootBlock(0);
    return root ? passStatements(root->passes) : QString();
}

// Both tables are indexed by root kind minus RootKind::AtmosphereSub, so their order must follow
// the RootKind values up to DisplacementSub.
const char* const subShaderTypes[] = {"VolumeAtmosphere", "VolumeInterior", "VolumeExterior", "Displacement"};
const char* const subShaderAttributes[] = {"T_ATMOSPHERE_ATTR", "T_INTERIOR_ATTR", "T_EXTERIOR_ATTR", "T_DISPLACEMENT_ATTR"};

// The argument is escaped and quoted here, so callers pass plain text: setShaderFile with a/b
// gives oShader.setShaderFile( "a/b" ); and a line feed.
QString callStatement(const char* call, const QString& argument)
{
    return QStringLiteral("oShader.%1( %2 );\n").arg(QLatin1String(call), scriptStringLiteral(argument));
}

} // namespace

// Escapes the text but drops the two outer quotes, for markers that already stand between quotes
// in a template. A quote inside the name stays escaped, so it cannot end the surrounding string.
QString scriptLiteralText(const QString& text)
{
    return scriptStringLiteral(text).mid(1).chopped(1);
}

// Bit 1 is the shadow pass and bit 2 the beauty pass. 3 gives setActiveInShadowPass( true ), 2
// gives the same call with false, and 1 adds setOnlyInShadowPass( true ). With neither bit set no
// statement is written.
QString passStatements(qint32 passes)
{
    const bool shadow = passes & 1;
    const bool beauty = passes & 2;
    if (shadow && beauty)
        return QStringLiteral("oShader.setActiveInShadowPass( true );");
    if (beauty)
        return QStringLiteral("oShader.setActiveInShadowPass( false );");
    if (shadow)
        return QStringLiteral("oShader.setActiveInShadowPass( true );oShader.setOnlyInShadowPass( true );");
    return QString();
}

QString lightTypeText(qint32 lightType)
{
    switch (lightType) {
    case 0:
        return QStringLiteral("OxShaderLight.DistantLight");
    case 1:
        return QStringLiteral("OxShaderLight.SpotLight");
    case 2:
        return QStringLiteral("OxShaderLight.PointLight");
    default:
        return QStringLiteral("OxShaderLight.NullLight");
    }
}

// The combo values do not follow the order of the light types, so each is mapped by hand: 0, 1 and
// 2 become 4, 2 and 1. Type 4 has its own entry, 5, although lightTypeText treats it as a null
// light; everything else becomes 3.
QString comboLightType(qint32 lightType)
{
    switch (lightType) {
    case 0:
        return QStringLiteral("4");
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("1");
    case 4:
        return QStringLiteral("5");
    default:
        return QStringLiteral("3");
    }
}

// Built from the category alone, without a subfolder, unlike the %SHADER% path that
// writeDefinitionScript works out for itself.
QString presetShaderText(VDShaderDef& definition, const QString& installedShaderFile)
{
    return scriptLiteralText(definition.getRelativeCategoryPath() + QLatin1Char('/') +
                             OxFileIO::getBaseFileName(installedShaderFile));
}

bool writeShaderPresetScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder,
                             const ScriptMarkers& markers)
{
    // For a definition "Marble" in category "Stone" without a subfolder, %DIR% becomes
    // Stone/Marble and the file is Marble.kya in the preset folder for Stone.
    const QString dir = dirPart(definition, subFolder);
    const QString folder = getShaderPresetPath(dir);
    QString text = templateText(templateKey, markers);
    text.replace(QLatin1String("%NAME%"), scriptLiteralText(definition.getName()));
    text.replace(QLatin1String("%DIR%"), scriptLiteralText(dir + QLatin1Char('/') + definition.getName()));
    text.replace(QLatin1String("%PASSES%"), mainPasses(definition));
    if (!writeScriptText(folder, definition.getName() + QStringLiteral(".kya"), text))
        return false;
    // No thumbnail counts as success. If there is one and its write fails, the result is false
    // although the script is already saved.
    return definition.thumbnail.isEmpty() ||
           writeWholeFile(folder + QLatin1Char('/') + definition.getName() + QStringLiteral(".png"), definition.thumbnail);
}

bool writeDefinitionScript(VDShaderDef& definition, const QString& installedShaderFile, const char* templateKey,
                           const QString& subFolder, const ScriptMarkers& markers)
{
    const QString dir = dirPart(definition, subFolder);
    QString text = templateText(templateKey, markers);
    text.replace(QLatin1String("%NAME%"), scriptLiteralText(definition.getName()));
    // With an empty file name %SHADER% and %DIR% are left as they are. A %SHADER% supplied in
    // `markers` has already been replaced by templateText, so it wins over the path built here.
    if (!installedShaderFile.isEmpty()) {
        text.replace(QLatin1String("%SHADER%"),
                     scriptLiteralText(dir + QLatin1Char('/') + OxFileIO::getBaseFileName(installedShaderFile)));
        text.replace(QLatin1String("%DIR%"), scriptLiteralText(dir + QLatin1Char('/') + definition.getName()));
    }
    text.replace(QLatin1String("%PASSES%"), mainPasses(definition));
    return writeScriptText(supportFolder(dir), definition.getName() + QStringLiteral("Def.kya"), text);
}

bool writeParametersScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder, const QString& prefix,
                           const ScriptMarkers& markers)
{
    const QString dir = dirPart(definition, subFolder);
    QString text = templateText(templateKey, markers);
    text.replace(QLatin1String("%NAME%"), scriptLiteralText(definition.getName()));
    // Filled in last, so marker-like text inside a label or value, such as %NAME%, is kept as it
    // stands.
    text.replace(QLatin1String("%PARAMETERS%"), buildParameterLines(definition, 0, prefix));
    return writeScriptText(supportFolder(dir), definition.getName() + QStringLiteral("Params.kya"), text);
}

bool writeAttributesScript(VDShaderDef& definition, const char* templateKey, const QString& subFolder, qint32 rootKind,
                           const ScriptMarkers& markers)
{
    const QString dir = dirPart(definition, subFolder);
    QString text = templateText(templateKey, markers);
    text.replace(QLatin1String("%NAME%"), scriptLiteralText(definition.getName()));
    // The render-time script is appended after the replacements and not scanned for markers, so
    // percent signs in it stay untouched.
    text += definition.getRenderTimeScript(rootKind);
    return writeScriptText(supportFolder(dir), definition.getName() + QStringLiteral("Attribs.kya"), text);
}

// Handles the sub-shader roots in `blocks` and skips everything else. `block` must not be null;
// its previous text is overwritten, and with no sub-shaders it ends up as a single line feed.
// After a false result it holds only part of the statements and should not be used.
bool writeSubShaderScripts(VDShaderDef& definition, const TBlockList& blocks, const QString& compiledBaseName,
                           const QString& shaderExtension, QString* block)
{
    const QString category = definition.getRelativeCategoryPath();
    const OxRenderer* renderer = oxApp->getRenderMgr()->getActiveRenderer();
    const bool variant = usesVariantShaderNames(renderer, shaderExtension);
    *block = QStringLiteral("\n");
    for (TShaderBlock* candidate : blocks) {
        const auto* root = dynamic_cast<const TRootBlock*>(candidate);
        // Also guards the table lookups below: only kinds from AtmosphereSub to DisplacementSub
        // give a valid index.
        if (!root || root->rootKind < RootKind::AtmosphereSub || root->rootKind > RootKind::DisplacementSub)
            continue;
        const int index = root->rootKind - RootKind::AtmosphereSub;
        // The suffix for the root kind keeps the files of several sub-shaders of one definition
        // apart in the same folder.
        const QString base = compiledBaseName + subShaderSuffix(root->rootKind);
        *block += QStringLiteral("oShader = new OxRSLShader;\nMaterial.addShader( oShader );\n") +
                  QStringLiteral("oShader.setShaderType( OxRSLShader.%1 );\n").arg(QLatin1String(subShaderTypes[index]));
        QString parameters = templateText("T_PARAM", {});
        parameters.replace(QLatin1String("%NAME%"), scriptLiteralText(base));
        // Restricted to this root's kind, so each sub-shader gets only its own parameters, and
        // without a name prefix.
        parameters.replace(QLatin1String("%PARAMETERS%"), buildParameterLines(definition, root->rootKind, QString()));
        if (!writeScriptText(supportFolder(category), base + QStringLiteral("Params.kya"), parameters))
            return false;
        QString attributes = templateText(subShaderAttributes[index], {});
        attributes.replace(QLatin1String("%NAME%"), scriptLiteralText(base));
        attributes += definition.getRenderTimeScript(root->rootKind);
        if (!writeScriptText(supportFolder(category), base + QStringLiteral("Attribs.kya"), attributes))
            return false;
        // These paths must match the names used above. With category "Stone" and base "X" the
        // shader is ShaderBuilder/Stone/X, or ShaderBuilder/Stone/XVD for a renderer with variant
        // names, while the two script names go without VD in either case.
        const QString relative = category + QLatin1Char('/') + base;
        *block += callStatement("setShaderFile",
                                QStringLiteral("ShaderBuilder/") + relative + (variant ? QStringLiteral("VD") : QString()));
        *block += callStatement("setDefinitionFile", QStringLiteral("support/ShaderBuilder/") + relative + "Params.kya");
        *block += callStatement("setRenderTimeFile", QStringLiteral("support/ShaderBuilder/") + relative + "Attribs.kya");
        const QString passes = passStatements(root->passes);
        *block += (passes.isEmpty() ? QString() : passes + QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return true;
}

bool writeVolumeSupportScripts(VDShaderDef& definition, const QString& installedShaderFile, bool global, int volumeKind)
{
    static const char* const kinds[] = {"Atmosphere", "Interior", "Exterior"};
    static const char* const localAttributes[] = {"T_ATMOSPHERE_ATTR", "T_INTERIOR_ATTR", "T_EXTERIOR_ATTR"};
    static const char* const globalAttributes[] = {"T_ATMOSPHERE_ATTR_GLOBAL", "T_INTERIOR_ATTR_GLOBAL",
                                                   "T_EXTERIOR_ATTR_GLOBAL"};
    // Checked before the kind is used as an index. Kinds 1, 2 and 3 select atmosphere, interior
    // and exterior in the three tables, so kind 2 with `global` set writes below Global/Interior.
    if (volumeKind < 1 || volumeKind > 3)
        return false;
    const int index = volumeKind - 1;
    const QString subFolder = QLatin1String(global ? "Global/" : "Surface/") + QLatin1String(kinds[index]);
    // Passing %SHADER% here makes the preset and the definition script refer to the same path,
    // category and file name without the subfolder.
    const ScriptMarkers markers = {
        {QStringLiteral("%VOLUME_TYPE%"), QStringLiteral("OxRSLShader.Volume") + QLatin1String(kinds[index])},
        {QStringLiteral("%SHADER%"), presetShaderText(definition, installedShaderFile)}};
    // The chain stops at the first writer that fails, so later files are then not written. The
    // "Volume" prefix reaches the property names and groups of the parameters script only.
    return writeShaderPresetScript(definition, global ? "T_VOLUME_GLOBAL" : "T_VOLUME", subFolder, markers) &&
           writeDefinitionScript(definition, installedShaderFile, global ? "T_VOLUME_DEF_GLOBAL" : "T_VOLUME_DEF", subFolder,
                                 markers) &&
           writeParametersScript(definition, "T_VOLUME_SURF_GLOBAL", subFolder, QStringLiteral("Volume")) &&
           writeAttributesScript(definition, global ? globalAttributes[index] : localAttributes[index], subFolder,
                                 RootKind::Volume);
}
