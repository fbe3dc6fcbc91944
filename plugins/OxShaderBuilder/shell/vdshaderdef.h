#pragma once

#include "tblocklist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

class QIODevice;
class QObject;
class QPixmap;
class TParameterBlock;
class TRenderTimeBlock;
class TRootBlock;
class TShaderInOutBase;

// One shader the user builds from blocks, or a folder of the catalogue that
// holds such definitions. A definition owns its blocks and is stored as a
// definition file (".oxs") in the folder of its category; a folder owns its
// children.
class VDShaderDef {
public:
    // Definition types.
    enum : qint32 { Surface = 1, Light, Displacement, Volume, CategoryFolder, TopCategory, Imager, NoCategory };

    VDShaderDef(const QString& caption, const QString& name, const QString& fileName, qint32 type);
    virtual ~VDShaderDef();
    VDShaderDef(const VDShaderDef&) = delete;
    VDShaderDef& operator=(const VDShaderDef&) = delete;

    // A copy named after `fileName` (or `name`), read from this definition's
    // file and saved under its new name unless `bare` or without parent.
    virtual VDShaderDef* duplicate(const QString& fileName, const QString& name, VDShaderDef* target, bool bare);
    // Writes the scripts a compiled shader needs; the base has none.
    virtual bool writeSupportScripts(const TBlockList& blocks, const QString& compiledShaderFile, const QString& compiledBaseName,
                                     const QString& shaderExtension);
    // Deletes the children, leaves the parent, deletes the blocks, the
    // thumbnail and the designer attachment.
    virtual void clearBlocks();
    // Reads the definition file (`fileName`, else the own file, else the one
    // in the category folder). On any damage the definition is left without
    // blocks and false is returned.
    virtual bool load(qint32& version, const QString& fileName);
    // Writes the definition file into the category folder.
    virtual bool save();
    // Writes the definition file's bytes; false when a block cannot be written.
    bool writeTo(QIODevice* device);
    // Writes the definition as an XML document (".kyx") into the category folder.
    virtual bool exportXml();
    virtual void createDefaultBlocks();

    QString getCaption() const { return caption; }
    QString getName() const { return name; }
    QString getFileName() const { return fileName; }
    // The root kind the definition's type ends in; 0 for folders.
    qint32 getMainRootKind() const;
    // The first root of that kind; 0 asks for the main root kind.
    TRootBlock* findRootBlock(qint32 rootKind) const;
    TParameterBlock* findParameterBlock() const;
    TRenderTimeBlock* findRenderTimeBlock(qint32 rootKind) const;
    QString getRenderTimeScript(qint32 rootKind) const;
    // The ports that become parameters of the roots of that kind (all roots for 0).
    void collectDefinitionParameters(QList<TShaderInOutBase*>& ports, qint32 rootKind);
    // Renames the definition file; an existing file of the new name is refused with a message.
    bool rename(const QString& newName);

    QString getCategoryPath() const;
    QString getRelativeCategoryPath() const;
    QString getCompiledShaderFolder() const;
    QString getSupportScriptPath(const QString& subFolder) const;

    static void addChild(VDShaderDef* folder, VDShaderDef* item);
    static void removeChild(VDShaderDef* folder, VDShaderDef* item);

    qint32 lightType = -1;
    QString caption;
    QString name;
    QString fileName;
    qint32 type;
    QList<VDShaderDef*>* children = nullptr;
    VDShaderDef* parent = nullptr;
    TBlockList blocks;
    QPixmap* icon = nullptr;
    qint32 categoryType = NoCategory;
    void* galleryItem = nullptr;
    // PNG image data; empty for none.
    QByteArray thumbnail;
    std::unique_ptr<QObject> designerAttachment;
    void* outlineItem = nullptr;

private:
    // Names every root after the definition: sub-shader roots get their
    // suffix as caption and their fixed block name.
    void nameRootBlock(TRootBlock* root) const;
    QString definitionFilePath(const QString& extension) const;
    QString relativeLevels() const;
};
