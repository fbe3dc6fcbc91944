/*
 * Keeps the tree of folders and definitions, answers questions about a definition's blocks and
 * derives its paths. Folders own their children and each child points back to its folder; both
 * clean-up and the path methods rely on that link. Paths are not stored but built by walking up
 * the parents to the top category, so moving an item changes where it is saved. A definition's
 * name, its file name and the names of its root blocks belong together, and rename and duplicate
 * update them in a fixed order.
 */
#include "vdshaderdef.h"

#include "compiledshadernames.h"
#include "oxapp.h"
#include "oxfileio.h"
#include "oxmessagebox.h"
#include "shaderbuilderpaths.h"
#include "shadercodegeneration.h"
#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QFile>
#include <QObject>

namespace {

// Folder types and NoCategory have no root of their own and give None, which createDefaultBlocks
// takes as "add no root".
qint32 mainRootKindOfType(qint32 type)
{
    switch (type) {
    case VDShaderDef::Surface:
        return RootKind::Surface;
    case VDShaderDef::Light:
        return RootKind::Light;
    case VDShaderDef::Displacement:
        return RootKind::Displacement;
    case VDShaderDef::Volume:
        return RootKind::Volume;
    case VDShaderDef::Imager:
        return RootKind::Imager;
    default:
        return RootKind::None;
    }
}

bool isSubShaderKind(qint32 rootKind)
{
    // Relies on the four sub-shader kinds being consecutive. nameRootBlock depends on the same
    // order when it turns a kind into an index.
    return rootKind >= RootKind::AtmosphereSub && rootKind <= RootKind::DisplacementSub;
}

// Fixed block name of a sub-shader root, by kind 5 to 8.
const char* const subShaderBlockNames[] = {"Atmosphere", "Interior", "Exterior", "Displacement"};

QString typeFolderName(qint32 type)
{
    // NoCategory is 8, just past the accepted range, so an item outside any category gets an empty
    // folder name.
    return type >= 0 && type < 8 ? QLatin1String(shaderTypeFolderNames[type]) : QString();
}

} // namespace

VDShaderDef::VDShaderDef(const QString& caption, const QString& name, const QString& fileName, qint32 type)
    : caption(caption), name(name), fileName(fileName), type(type)
{
}

VDShaderDef::~VDShaderDef()
{
    // Inside a destructor this runs the version of this class, so an override in a derived class
    // is not reached from here.
    clearBlocks();
}

VDShaderDef* VDShaderDef::duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare)
{
    const QString base = OxFileIO::getBaseFileName(fileName);
    if (!target)
        target = new VDShaderDef(caption, name.isEmpty() ? base : name, fileName, type);
    target->icon = icon;
    // Only the pointer is set. The parent's list of children does not change, so entering the copy
    // there takes a call of addChild.
    target->parent = bare ? nullptr : parent;
    if (target->parent) {
        qint32 version = 0;
        // Reads the file on disk, so changes to this definition that were not saved do not reach
        // the copy.
        target->load(version, this->fileName);
    }
    // Has to follow the load, which names the copy after the file it read. The save below builds
    // its path from this name, so with the old name it would write over the source definition.
    target->name = base;
    target->lightType = lightType;
    for (TShaderBlock* block : qAsConst(target->blocks))
        if (auto* root = dynamic_cast<TRootBlock*>(block); root && root->name == this->name) {
            root->name = base;
            root->caption = base;
        }
    if (target->parent)
        target->save();
    return target;
}

bool VDShaderDef::writeSupportScripts(const TBlockList&, const QString&, const QString&, const QString&)
{
    return false;
}

void VDShaderDef::clearBlocks()
{
    // Ends only because each child, in its destructor, removes itself from this list through its
    // parent pointer. The list must therefore stay alive until the loop is done, and each child's
    // parent must be this folder.
    while (children && !children->isEmpty())
        delete children->first(); // its own clearing takes it out of the list
    delete children;
    children = nullptr;
    // The parent may have no list, for example when a bare pointer was set without addChild.
    if (parent && parent->children)
        parent->children->removeOne(this);
    parent = nullptr;
    deleteBlocks(blocks);
    // The icon is only let go, not deleted; duplicate shares the same pointer between definitions.
    icon = nullptr;
    thumbnail.clear();
    designerAttachment.reset();
}

void VDShaderDef::createDefaultBlocks()
{
    const qint32 rootKind = getMainRootKind();
    if (rootKind != RootKind::None)
        blocks.append(new TRootBlock(name, name, 600, 0, rootKind));
}

qint32 VDShaderDef::getMainRootKind() const
{
    return mainRootKindOfType(type);
}

TRootBlock* VDShaderDef::findRootBlock(qint32 rootKind) const
{
    if (rootKind == RootKind::None)
        rootKind = getMainRootKind();
    for (TShaderBlock* block : blocks)
        if (auto* root = dynamic_cast<TRootBlock*>(block); root && root->rootKind == rootKind)
            return root;
    return nullptr;
}

TParameterBlock* VDShaderDef::findParameterBlock() const
{
    for (TShaderBlock* block : blocks)
        if (auto* parameters = dynamic_cast<TParameterBlock*>(block))
            return parameters;
    return nullptr;
}

TRenderTimeBlock* VDShaderDef::findRenderTimeBlock(qint32 rootKind) const
{
    const TRootBlock* root = findRootBlock(rootKind);
    if (!root)
        return nullptr;
    // Inputs are tried in order and only direct connections count: a render time block further up
    // behind another block is not found.
    for (const TShaderInput* input : root->inputs)
        if (input->connectedOutput)
            if (auto* block = dynamic_cast<TRenderTimeBlock*>(input->connectedOutput->owner))
                return block;
    return nullptr;
}

QString VDShaderDef::getRenderTimeScript(qint32 rootKind) const
{
    const TRenderTimeBlock* block = findRenderTimeBlock(rootKind);
    return block ? generateRenderTimeScript(block) : QString();
}

void VDShaderDef::collectDefinitionParameters(QList<TShaderInOutBase*>& ports, qint32 rootKind)
{
    ports.clear();
    // All blocks are reset, not just the wanted root's, before any root is collected, so that
    // state from an earlier run does not carry over into this one.
    for (TShaderBlock* block : qAsConst(blocks))
        block->resetCodeGeneration();
    for (TShaderBlock* block : qAsConst(blocks))
        if (auto* root = dynamic_cast<TRootBlock*>(block); root && (rootKind == 0 || root->rootKind == rootKind))
            collectShaderParameters(root, ports, isSubShaderKind(rootKind));
}

bool VDShaderDef::rename(const QString& newName)
{
    if (newName == name)
        return true;
    // The new file stays in the folder of the current one, whatever the category path says.
    const QString newFile = OxFileIO::getFilePath(fileName) + QLatin1Char('/') + newName + QStringLiteral(".oxs");
    if (QFile::exists(newFile)) {
        OxMessageBox::critical(nullptr, QStringLiteral("Shader Creation Error"),
                               QStringLiteral("The shader named \"%1\" already exists! Please choose another name.").arg(newName),
                               QMessageBox::Ok | QMessageBox::Cancel);
        return false;
    }
    // The file moves before any member changes, so a failed rename leaves the definition as it
    // was. The name stored inside the file stays the old one, which does no harm as load takes the
    // name from the file's base name.
    if (!QFile::rename(fileName, newFile))
        return false;
    fileName = newFile;
    name = newName;
    // nameRootBlock reads the member name, so this has to come after its assignment.
    for (TShaderBlock* block : qAsConst(blocks))
        if (auto* root = dynamic_cast<TRootBlock*>(block))
            nameRootBlock(root);
    return true;
}

void VDShaderDef::nameRootBlock(TRootBlock* root) const
{
    if (isSubShaderKind(root->rootKind)) {
        // Kind 6 minus AtmosphereSub, which is 5, gives 1 and so the block name "Interior".
        const int index = root->rootKind - RootKind::AtmosphereSub;
        root->caption = name + subShaderSuffix(root->rootKind);
        root->name = QLatin1String(subShaderBlockNames[index]);
    } else {
        root->caption = name;
        root->name = name;
    }
}

// Walks up to the top category, which supplies the source path; each folder on the way adds one
// level. A shader in folder "Worn" inside "Metal" gets the source path + "/Metal/Worn", and a
// folder with an empty short name adds nothing. Without a parent the result is empty.
QString VDShaderDef::getCategoryPath() const
{
    if (type == TopCategory)
        return getShaderSourcePath(categoryType);
    if (!parent)
        return QString();
    if (type != CategoryFolder)
        return parent->getCategoryPath();
    const QString folder = OxFileIO::getShortFileName(fileName);
    return folder.isEmpty() ? parent->getCategoryPath() : parent->getCategoryPath() + QLatin1Char('/') + folder;
}

QString VDShaderDef::getRelativeCategoryPath() const
{
    // The walk builds "./" + the type's folder + the levels; the "./" is taken off.
    return relativeLevels().mid(2);
}

// Climbs like getCategoryPath but starts from the type's folder name. Each way up ends in a text
// that starts with "./", which getRelativeCategoryPath counts on when it cuts two characters; an
// item without parent ends up with an empty path.
QString VDShaderDef::relativeLevels() const
{
    if (type == TopCategory)
        return QStringLiteral("./") + typeFolderName(categoryType);
    if (!parent)
        return QStringLiteral("./");
    if (type != CategoryFolder)
        return parent->relativeLevels();
    const QString folder = OxFileIO::getShortFileName(fileName);
    return folder.isEmpty() ? parent->relativeLevels() : parent->relativeLevels() + QLatin1Char('/') + folder;
}

QString VDShaderDef::getCompiledShaderFolder() const
{
    return oxApp->getGeneratedShadersPath() + QStringLiteral("/ShaderBuilder/") + getRelativeCategoryPath();
}

QString VDShaderDef::getSupportScriptPath(const QString& subFolder) const
{
    // No slash is put between the preset path and subFolder, so one of the two has to bring it.
    return getShaderPresetPath(getRelativeCategoryPath()) + subFolder + QLatin1Char('/') + name + QStringLiteral(".kya");
}

QString VDShaderDef::definitionFilePath(const QString& extension) const
{
    return getCategoryPath() + QLatin1Char('/') + name + extension;
}

void VDShaderDef::addChild(VDShaderDef* folder, VDShaderDef* item)
{
    // The category is copied to the item alone; children it already has keep theirs.
    item->parent = folder;
    item->categoryType = folder->categoryType;
    if (!folder->children)
        folder->children = new QList<VDShaderDef*>();
    folder->children->append(item);
}

void VDShaderDef::removeChild(VDShaderDef* folder, VDShaderDef* item)
{
    Q_ASSERT(folder->children && folder->children->contains(item));
    // The folder gives up ownership here, but the item's parent and categoryType stay set.
    folder->children->removeOne(item);
}
