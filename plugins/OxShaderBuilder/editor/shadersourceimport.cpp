/*
 * Turns a picked shading-language source into a block for the canvas, the macro repository or
 * both. importShaderSource is a chain of checks: a failing one shows a message and ends the
 * import, while an empty choice ends it silently. The source is copied, compiled and described by
 * the renderer, and its type must match the shader being edited before a block is made. An
 * ImportedBlock then carries the new block through filling, saving and handing over.
 * macroFromShaderSource puts the question in front of this and reloads the repository after it.
 */
#include "shadersourceimport.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfiledialog.h"
#include "oxmessagebox.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxshaderdescription.h"
#include "shaderbuilderpaths.h"
#include "shadercompilation.h"
#include "shaderinfoquery.h"
#include "shadersourcesplit.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

const char kSettingsGroup[] = "ShaderBuilder";
const char kLastSourcePath[] = "lastSourcePath";

// What a shader kind of the description makes: the definition type, the two
// outputs of the block and its evaluate code.
struct ImportKind {
    qint32 definitionType = 0;
    const char* mainOutput = nullptr;
    qint32 mainType = RslType::None;
    const char* secondOutput = nullptr;
    qint32 secondType = RslType::None;
};

// The main output is also the one the block evaluates to, so a displacement yields P and a light
// Cl, while surface, volume and imager share Ci and Oi.
ImportKind importKind(int shaderType)
{
    switch (shaderType) {
    case OxShaderDescription::Surface:
        return {VDShaderDef::Surface, "Ci", RslType::Color, "Oi", RslType::Color};
    case OxShaderDescription::Light:
        return {VDShaderDef::Light, "Cl", RslType::Color, "Ol", RslType::Color};
    case OxShaderDescription::Displacement:
        return {VDShaderDef::Displacement, "P", RslType::Point, "N", RslType::Normal};
    case OxShaderDescription::Volume:
        return {VDShaderDef::Volume, "Ci", RslType::Color, "Oi", RslType::Color};
    case OxShaderDescription::Imager:
        return {VDShaderDef::Imager, "Ci", RslType::Color, "Oi", RslType::Color};
    default:
        return {};
    }
}

// The network's type of a parameter of the description; None for a type it cannot take.
qint32 rslTypeOf(int parameterType)
{
    switch (parameterType) {
    case OxShaderParameter::Float:
        return RslType::Float;
    case OxShaderParameter::Point:
        return RslType::Point;
    case OxShaderParameter::Normal:
        return RslType::Normal;
    case OxShaderParameter::Vector:
        return RslType::Vector;
    case OxShaderParameter::Color:
        return RslType::Color;
    case OxShaderParameter::String:
        return RslType::String;
    default:
        return RslType::None;
    }
}

QString definitionTypeName(qint32 type)
{
    // The range check keeps the index within 0 to 7; another number gives an empty name in the
    // message instead of indexing the table.
    return QLatin1String(type >= 0 && type < 8 ? shaderTypeFolderNames[type] : "");
}

void showImportError(const char* title, const QString& text)
{
    OxMessageBox::critical(oxApp ? oxApp->getDialogParent() : nullptr, QLatin1String(title), text, QMessageBox::Ok);
}

// The source file the user picks; empty when cancelled or when it does not exist.
QString chooseSource(TShaderEditorClient* canvas)
{
    OxAppSettings settings{QLatin1String(kSettingsGroup)};
    const QString start = settings.getStringValue(QLatin1String(kLastSourcePath), oxApp ? oxApp->getShadersPath() : QString());
    const QString file = OxFileDialog::getOpenFileName(canvas, QStringLiteral("Choose a shader source file to open"), start,
                                                       QStringLiteral("RenderMan Shading Language files (*.sl)"));
    if (file.isEmpty())
        return QString();
    // Stores the folder, not the file, so the next dialog starts there. This happens even when the
    // existence check below then turns the name down.
    settings.setStringValue(QLatin1String(kLastSourcePath), QFileInfo(file).absolutePath());
    return QFileInfo::exists(file) ? file : QString();
}

// The copy in the import folder, replacing an older one; empty when it cannot be made.
QString copyToImportFolder(const QString& file)
{
    const QString folder = getShaderBuilderDataPath() + QStringLiteral("/Shaders/Import");
    forceDirectories(folder);
    const QString copy = folder + QLatin1Char('/') + QFileInfo(file).fileName();
    // A source picked from the import folder itself is its own copy: removing it first would
    // delete the user's file. Otherwise the old copy has to go, because QFile::copy does not
    // overwrite.
    if (QFileInfo(copy) != QFileInfo(file)) {
        QFile::remove(copy);
        if (!QFile::copy(file, copy))
            return QString();
    }
    return copy;
}

// The first free macro name: the base name, then base1, base2, … in the macro folder.
QString freeMacroName(const QString& base)
{
    const QString folder = getMacroBlocksPath();
    QString name = base;
    // With wood.oxb and wood1.oxb in the folder, "wood" is tried first, then "wood1", and "wood2"
    // is returned. The name is only checked, not reserved.
    for (int n = 1; QFile::exists(folder + QLatin1Char('/') + name + QStringLiteral(".oxb")); ++n)
        name = base + QString::number(n);
    return name;
}

QString readText(const QString& file)
{
    QFile source(file);
    // The bytes are decoded with the system's local 8-bit encoding. A file that cannot be opened
    // reads as empty text, just like an empty file.
    return source.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(source.readAll()) : QString();
}

// The new block and, for the repository, the macro that holds it as its prototype.
struct ImportedBlock {
    // makeBlock sets exactly one of the two pointers. block() only lends the block; it stays with
    // this object until release(), so an import that returns early drops it here.
    std::unique_ptr<TMacro> macro;
    std::unique_ptr<TShaderBlock> plain;
    TShaderBlock* block() const { return macro ? macro->prototype : plain.get(); }
    // The canvas takes the block; the macro object goes without it.
    TShaderBlock* release()
    {
        if (!macro)
            return plain.release();
        TShaderBlock* prototype = macro->prototype;
        // Detaches the block, since the macro object is destroyed at the end of the import while
        // the canvas goes on using the block. Afterwards block() gives null for a macro.
        macro->prototype = nullptr;
        return prototype;
    }
};

ImportedBlock makeBlock(const QString& base, bool addToRepository)
{
    ImportedBlock made;
    if (!addToRepository) {
        made.plain = std::make_unique<TShaderBlock>(base, 0, 0, BlockKind::Macro, QString(), true);
        return made;
    }
    const QString folder = getMacroBlocksPath();
    forceDirectories(folder);
    const QString name = freeMacroName(base);
    made.macro = std::make_unique<TMacro>(QString(), folder + QLatin1Char('/') + name + QStringLiteral(".oxb"), name,
                                          RslType::None, QString(), 0, QString());
    TShaderBlock* prototype = made.macro->prototype;
    // Empties the output list so that the block ends up with just the two outputs the import adds.
    // The first one is taken each time because the list shrinks as it goes.
    while (!prototype->outputs.isEmpty())
        prototype->removeOutput(prototype->outputs.first());
    return made;
}

// The inputs of the description's parameters; false after the message for a type the network cannot take.
bool addParameterInputs(TShaderBlock* block, const OxShaderDescription& description, const QList<ShaderInfoParam>& information)
{
    for (int i = 0; i < description.getNumParameters(); ++i) {
        const OxShaderParameter& parameter = description.getParameter(i);
        const qint32 type = rslTypeOf(parameter.getType());
        // Inputs added before the unsuitable parameter stay on the block, so after false the
        // caller must discard it.
        if (type == RslType::None) {
            showImportError("Shader Type Error", QStringLiteral("The arguments of the selected shader are invalid"));
            return false;
        }
        // Description and information are matched by position, not by name. Parameters beyond the
        // end of a shorter information list keep the two basic flags and get no default value
        // here.
        const bool informed = i < information.size();
        quint32 flags = PortFlag::DefaultArgument | PortFlag::MacroVariable;
        if (informed)
            flags |= information[i].flags;
        TShaderInput* input = block->addInput(parameter.getName(), type, flags);
        // replaceParameterNames looks for this variable in the source, so it has to be the
        // parameter's exact name.
        input->variable = parameter.getName();
        if (informed)
            input->defaultValue = information[i].defaultValue;
    }
    return true;
}

} // namespace

bool importShaderSource(TShaderEditorClient* canvas, bool addToRepository, bool addToCanvas)
{
    const QString file = chooseSource(canvas);
    if (file.isEmpty())
        return false;
    const QString copy = copyToImportFolder(file);
    QString compilerText;
    // A failed copy skips the compiler and ends in the same message, then with no compiler text
    // behind the colon.
    const QString compiled = copy.isEmpty() ? QString() : compileShaderSource(copy, compilerText);
    if (compiled.isEmpty() || !QFileInfo::exists(compiled)) {
        showImportError("Shader Compile Error",
                        QStringLiteral("The selected shader does not compile with the current renderer:") + compilerText);
        return false;
    }
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    // Without an application, render manager or active renderer the description is null and is
    // reported like an unreadable one.
    const std::unique_ptr<OxShaderDescription> description(renderer ? renderer->getShaderInfo(compiled) : nullptr);
    if (!description) {
        showImportError("Shader Compile Error", QStringLiteral("The description for the selected shader is invalid"));
        return false;
    }
    const ImportKind kind = importKind(description->getType());
    const VDShaderDef* definition = canvas && canvas->owner ? canvas->owner->getShaderDef() : nullptr;
    const qint32 edited = definition ? definition->type : 0;
    // The outputs and code of one shader kind do not fit another, so a light source is refused
    // while a surface is being edited. Nothing has been built at this point.
    if (kind.definitionType != edited) {
        showImportError("Shader Type Error",
                        QStringLiteral("The type of the selected shader (%1) does not match current shader type (%2)")
                            .arg(definitionTypeName(kind.definitionType), definitionTypeName(edited)));
        return false;
    }

    const QList<ShaderInfoParam> information = queryShaderInfo(compiled);
    QString header;
    const QString body = splitShaderSource(readText(copy), header);

    // Only the last suffix is dropped: "my.wood.sl" gives the base name "my.wood".
    ImportedBlock made = makeBlock(QFileInfo(file).completeBaseName(), addToRepository);
    TShaderBlock* block = made.block();
    // The menu position is in screen coordinates, so it goes through the widget's and then the
    // canvas's coordinates. Only x is used; the block is placed at the top.
    block->x = canvas ? canvas->toCanvas(canvas->mapFromGlobal(canvas->menuPosition)).x() : 0;
    block->y = 0;
    block->globalCode = header;
    block->evaluateCode.clear();
    if (!addParameterInputs(block, *description, information))
        return false;
    QString code = body;
    // Needs the inputs in place, as their order gives the markers their numbers. With Kd as the
    // first input, "{ Ci = Kd * Cs; }" becomes "{ Ci = %1% * Cs; }".
    replaceParameterNames(code, block->inputs);
    block->initializeCode = code;
    block->addOutput(0, QLatin1String(kind.mainOutput), kind.mainType, PortFlag::GlobalVariable | PortFlag::MacroVariable,
                     QString());
    block->addOutput(0, QLatin1String(kind.secondOutput), kind.secondType, PortFlag::GlobalVariable, QString());
    // The body runs as initialize code and leaves its result in the main output's variable, so
    // evaluating the block is just naming it, for example "Ci".
    block->evaluateCode = QLatin1String(kind.mainOutput);

    // Saving must come before release(), which takes the prototype away from the macro.
    if (made.macro)
        made.macro->save();
    // A block that does not go to the canvas stays in the ImportedBlock and goes with it on
    // return.
    if (addToCanvas && canvas)
        canvas->addBlock(made.release());
    return true;
}

void macroFromShaderSource(TShaderEditorClient* canvas)
{
    const QMessageBox::StandardButton answer =
        OxMessageBox::question(nullptr, QStringLiteral("Macro Block from shader source (*.sl)"),
                               QStringLiteral("Would you like to add the block to the repository?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No) {
        importShaderSource(canvas, false, true);
        return;
    }
    if (answer != QMessageBox::Yes)
        return;
    // The result is not looked at, so the reload below also runs after a cancelled or failed
    // import.
    importShaderSource(canvas, true, true);
    TShaderEditor* editor = canvas ? canvas->owner : nullptr;
    if (TUserBlockList* repository = editor ? editor->getUserBlocks() : nullptr)
        loadUserBlocks(*repository);
    // The toolbox is refilled after the user blocks are loaded, for the type of shader being
    // edited.
    if (const VDShaderDef* definition = editor ? editor->getShaderDef() : nullptr)
        editor->fillBlockToolbox(definition->type);
}
