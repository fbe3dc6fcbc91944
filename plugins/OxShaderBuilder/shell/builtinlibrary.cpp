/*
 * Unpacks the embedded resources into the user's folders and keeps the script templates in memory.
 * At startup installShaderBuilderLibrary compares the version stamp once and passes the answer
 * down as the overwrite flag to both installers, which go through their tables and end in
 * writeResourceFile. The templates take another path: they are copied into one shared hash, from
 * which scriptTemplate answers, so loading has to come before the first lookup.
 */
#include "builtinlibrary.h"

#include "embeddedresources.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

namespace {

// One file to unpack: the folder below the data folder, the file name there and the resource it
// comes from.
struct LibraryFile {
    const char* folder;
    const char* file;
    const char* key;
};

// The key need not resemble the file name: OxSimplePlastic.oxs comes from VDPLASTIC. Each key has
// to match a registered resource name, or its file is not written.
const LibraryFile libraryFiles[] = {
    {"Blocks/Functions", "oxClamp.oxb", "OXCLAMP_FUNC"},
    {"Blocks/Functions", "oxColorVal.oxb", "OXCOLORVAL_FUNC"},
    {"Blocks/Functions", "oxEnvironment.oxb", "OXENVIRONMENT_FUNC"},
    {"Blocks/Functions", "oxFloatToColor.oxb", "OXFLOATTOCOLOR_FUNC"},
    {"Blocks/Functions", "oxNormal.oxb", "OXNORMAL_FUNC"},
    {"Blocks/Functions", "oxTexture.oxb", "OXTEXTURE_FUNC"},
    {"Blocks/Macros", "Skin.oxb", "VDSKIN_MACRO"},
    {"Shaders/Src/Surface", "OxSimplePlastic.oxs", "VDPLASTIC"},
    {"Shaders/Src/Surface", "OxPower.oxs", "VDPOWER"},
    {"Shaders/Src/Surface", "OxSimpleSkin.oxs", "VDSKIN"},
    {"Shaders/Src/Surface/Feltmoor", "Eyeball.oxs", "KT_EYEBALL"},
    {"Shaders/Src/Surface/Feltmoor", "Veined_Marble.oxs", "KT_VEINED_MARBLE"},
    {"Shaders/Src/Surface/RenderMan Companion", "Blue_Marble.oxs", "RMC_BLUE_MARBLE"},
    {"Shaders/Src/Surface/RenderMan Companion", "Blue_Marble_Mod.oxs", "RMC_BLUE_MARBLE_MOD"},
    {"Shaders/Src/Surface/RenderMan Companion", "Checker.oxs", "RMC_CHECKER"},
    {"Shaders/Src/Surface/RenderMan Companion", "Glow.oxs", "RMC_GLOW"},
    {"Shaders/Src/Surface/RiSpec", "RI_Constant.oxs", "RI_CONSTANT"},
    {"Shaders/Src/Surface/RiSpec", "RI_Matte.oxs", "RI_MATTE"},
    {"Shaders/Src/Surface/RiSpec", "RI_Metal.oxs", "RI_METAL"},
    {"Shaders/Src/Surface/RiSpec", "RI_Plastic.oxs", "RI_PLASTIC"},
    {"Shaders/Src/Surface/RiSpec", "RI_PaintedPlastic.oxs", "RI_PAINTEDPLASTIC"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Matte_Simple.oxs", "RI_MATTE_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Metal_Simple.oxs", "RI_METAL_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_Plastic_Simple.oxs", "RI_PLASTIC_SIMPLE"},
    {"Shaders/Src/Surface/RiSpec/Simple", "RI_PaintedPlastic_Simple.oxs", "RI_PAINTEDPLASTIC_SIMPLE"},
    {"Shaders/Src/Light", "OxAmbientLight.oxs", "VDAMBIENTLIGHT"},
    {"Shaders/Src/Light", "OxAreaLight.oxs", "OXAREALIGHT"},
    {"Shaders/Src/Light", "OxDistantLight.oxs", "VDDISTANTLIGHT"},
    {"Shaders/Src/Light", "OxIBLLight.oxs", "VDIBLLIGHT"},
    {"Shaders/Src/Light", "OxPointLight.oxs", "VDPOINTLIGHT"},
    {"Shaders/Src/Light", "OxSpotLight.oxs", "VDSPOTLIGHT"},
    {"Shaders/Src/Light/Feltmoor", "Uberlight.oxs", "KT_UBERLIGHT"},
    {"Shaders/Src/Displacement", "OxDisplace.oxs", "OXDISPLACE"},
    {"Shaders/Src/Displacement/RiSpec", "RI_Bumpy.oxs", "RI_BUMPY"},
    {"Shaders/Src/Displacement/RiSpec", "RI_Ripple.oxs", "RI_RIPPLE"},
    {"Shaders/Src/Volume/RiSpec", "RI_DepthCue.oxs", "RI_DEPTHCUE"},
    {"Shaders/Src/Volume/RiSpec", "RI_Fog.oxs", "RI_FOG"},
    {"Shaders/Src/Volume/RiSpec/Simple", "RI_DepthCue_Simple.oxs", "RI_DEPTHCUE_SIMPLE"},
    {"Shaders/Src/Volume/RiSpec/Simple", "RI_Fog_Simple.oxs", "RI_FOG_SIMPLE"},
    {"Shaders/Src/Imager", "OxImager.oxs", "VDIMAGER"},
    {"Shaders/Src/Imager/RiSpec", "RI_Background.oxs", "RI_BACKGROUND"},
    {"Shaders/Src/Imager/RiSpec/Simple", "RI_Background_Simple.oxs", "RI_BACKGROUND_SIMPLE"},
};

// The folder stays empty because installSupportScripts does not read it; these files go straight
// into the support-scripts folder.
const LibraryFile supportScripts[] = {
    {"", "oxdefaultAttribs.kya", "OXDEFAULTATTRIBS"},
    {"", "oxdefaultDef.kya", "OXDEFAULTDEF"},
    {"", "oxdefaultSurf.kya", "OXDEFAULTSURF"},
};

// The one store shared by loadScriptTemplates and scriptTemplate, created on first use.
QHash<QByteArray, QByteArray>& loadedTemplates()
{
    static QHash<QByteArray, QByteArray> templates;
    return templates;
}

// Writes the resource `key` whole into `path`, or leaves the old file.
bool writeResourceFile(const QString& dir, const QString& file, const char* key, bool overwrite)
{
    forceDirectories(dir);
    const QString path = QDir(dir).filePath(file);
    // An existing file counts as success before the resource is even looked up, so user edits
    // survive a start with an unchanged version.
    if (!overwrite && QFileInfo::exists(path))
        return true;
    // The resource is fetched before the file is touched, so a missing one cannot damage an
    // existing file.
    const QByteArray bytes = embeddedResourceBytes(key);
    if (bytes.isNull())
        return false;
    return writeWholeFile(path, bytes);
}

// True unless the stamp exists, is readable and holds the current version.
bool libraryStampIsStale(const QString& stampPath)
{
    QFile stamp(stampPath);
    if (!stamp.open(QIODevice::ReadOnly))
        return true;
    // A stamp shorter than four bytes leaves zeros at the end. The bytes 08 00 09 01 match the
    // current version, while 08 00 09 alone reads as 0x00090008 and counts as stale.
    uchar bytes[4] = {0, 0, 0, 0};
    stamp.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // Tests for equality, not order, so a stamp from a newer version also causes a full rewrite.
    return qFromLittleEndian<quint32>(bytes) != builtInLibraryVersion;
}

// Must use the same byte order as libraryStampIsStale, or every start would rewrite the library.
void writeLibraryStamp(const QString& stampPath)
{
    uchar bytes[4];
    qToLittleEndian(builtInLibraryVersion, bytes);
    writeWholeFile(stampPath, QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

} // namespace

void installShaderBuilderLibrary()
{
    forceDirectories(getShaderBuilderDataPath());
    const QString stampPath = QDir(getShaderBuilderDataPath()).filePath(QStringLiteral("version.ox"));
    // Has to be read before the stamp is written; afterwards the stamp would look current and old
    // files would stay.
    const bool overwrite = libraryStampIsStale(stampPath);
    if (overwrite)
        writeLibraryStamp(stampPath);
    // With overwrite set, edited copies under the built-in names are replaced; files under other
    // names are left alone.
    installBuiltInLibrary(overwrite);
    installSupportScripts(overwrite);
    loadScriptTemplates();
}

// The folder may have several levels, such as "Shaders/Src/Light"; it is joined to the data path,
// and writeResourceFile asks for it to be created.
bool installLibraryFile(const QString& folder, const QString& file, const char* key, bool overwrite)
{
    return writeResourceFile(QDir(getShaderBuilderDataPath()).filePath(folder), file, key, overwrite);
}

void installBuiltInLibrary(bool overwrite)
{
    // The results are not collected, so one file that fails does not keep the later ones from
    // being written.
    for (const LibraryFile& entry : libraryFiles)
        installLibraryFile(QLatin1String(entry.folder), QLatin1String(entry.file), entry.key, overwrite);
}

bool installSupportScript(const QString& file, const char* key, bool overwrite)
{
    return writeResourceFile(getSupportScriptsPath(), file, key, overwrite);
}

void installSupportScripts(bool overwrite)
{
    for (const LibraryFile& entry : supportScripts)
        installSupportScript(QLatin1String(entry.file), entry.key, overwrite);
}

bool loadTemplateText(const char* key, QByteArray* text)
{
    // These bytes only point into the embedded data; building a new array from pointer and size
    // makes the copy that the caller owns.
    const QByteArray bytes = embeddedResourceBytes(key);
    if (bytes.isNull())
        return false;
    *text = QByteArray(bytes.constData(), bytes.size());
    return true;
}

void loadScriptTemplates()
{
    // Templates are recognized by the prefix "T_" alone, so a new one needs only that prefix and a
    // place in the name list. Inserting replaces an equal key, so a second call leaves no
    // duplicates.
    for (const QString& name : embeddedResourceNames()) {
        if (!name.startsWith(QLatin1String("T_")))
            continue;
        const QByteArray key = name.toLatin1();
        QByteArray text;
        if (loadTemplateText(key.constData(), &text))
            loadedTemplates().insert(key, text);
    }
}

QByteArray scriptTemplate(const char* key)
{
    // A lookup of an unknown key gives a null array and adds nothing to the hash.
    return loadedTemplates().value(QByteArray(key));
}
