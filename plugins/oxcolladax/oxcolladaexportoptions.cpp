/*
 * Turns the stored export options into the plain fields that the exporter's parts work from.
 * writeDefaults() sets up the stored form, and read() makes the fields for one write, applying the
 * rules of profile 0 last. exportTime() derives the sampling time from those fields, and
 * sceneModifiers() gathers modifiers from the current scene.
 */
#include "oxcolladaexportoptions.h"

#include "oxcolladaoptionfields.h"
#include "oxcolladaoptionkeys.h"
#include "oxfileio.h"
#include "oxfileiosettings.h"
#include "oxmodifier.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"

#include <QSet>

using namespace OxColladaOptionKeys;

namespace {

QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace

// The defaults here are repeated in read() as the values for missing keys. Change both together,
// or options without a key will act differently from freshly written ones.
void OxColladaExportOptions::writeDefaults(OxFileIOSettings& options)
{
    options.setIntValue(key(RunSilent), 0);
    options.setBoolValue(key(SparseMorphs), true);
    options.setIntValue(key(ExportProfile), 0);
    options.setBoolValue(key(CopyImagesToFolder), false);
    options.setBoolValue(key(InvertAlphaImage), false);
    options.setBoolValue(key(MergeMaterials), false);
    options.setBoolValue(key(WeldGeometry), true);
    options.setBoolValue(key(RemoveUnusedVerts), true);
    options.setBoolValue(key(IgnoreInvisibleNodes), false);
    options.setBoolValue(key(ExportAnimations), false);
    options.setBoolValue(key(AnimationIncludesTransformations), false);
    options.setBoolValue(key(AnimationsIncludeMorphs), false);
    options.setBoolValue(key(UseModifierLists), true);
    options.setBoolValue(key(CombineMorphs), true);
    options.setBoolValue(key(BakeScale), false);
    // An empty path means that read() works out the folder from the name of the exported file.
    options.setStringValue(key(ImageCopyPath), QString());
    options.setBoolValue(key(CombineAlphaImageIntoDiffuse), false);
    options.setStringValue(key(CombineAlphaImageIntoDiffuseExt), QStringLiteral("png"));
    options.setBoolValue(key(MergeFollowingSkeletons), false);
    options.setBoolValue(key(FaceGroupsInGeometry), true);
}

void OxColladaExportOptions::read(OxColladaOptionFields& fields, const OxFileIOSettings& options, const QString& filename)
{
    fields.useModifierLists = options.getBoolValue(key(UseModifierLists), true);
    fields.profile = options.getIntValue(key(ExportProfile), 0);
    fields.sparseMorphs = options.getBoolValue(key(SparseMorphs), true);
    fields.combineMorphs = options.getBoolValue(key(CombineMorphs), true);
    fields.bakeScale = options.getBoolValue(key(BakeScale), false);
    fields.removeUnusedVertices = options.getBoolValue(key(RemoveUnusedVerts), true);
    fields.weld = options.getBoolValue(key(WeldGeometry), true);
    fields.copyImages = options.getBoolValue(key(CopyImagesToFolder), false);
    fields.mergeMaterials = options.getBoolValue(key(MergeMaterials), false);
    fields.invertAlpha = options.getBoolValue(key(InvertAlphaImage), false);
    fields.combineAlpha = options.getBoolValue(key(CombineAlphaImageIntoDiffuse), false);
    fields.combineAlphaFormat = options.getStringValue(key(CombineAlphaImageIntoDiffuseExt), QStringLiteral("png"));
    fields.imageCopyPath = options.getStringValue(key(ImageCopyPath));
    // Joins the exported file's own folder with its base name, so that files with different base
    // names do not share an image folder by default.
    if (fields.imageCopyPath.isEmpty())
        fields.imageCopyPath = OxFileIO::getFilePath(filename) + QLatin1Char('/') + OxFileIO::getBaseFileName(filename);

    // ExportAnimations is the master switch: while it is off, both fields below are false whatever
    // their own keys say. With it on and both keys off, nothing is animated either.
    const bool animated = options.getBoolValue(key(ExportAnimations), false);
    fields.animateTransforms = animated && options.getBoolValue(key(AnimationIncludesTransformations), false);
    fields.animateMorphs = animated && options.getBoolValue(key(AnimationsIncludeMorphs), false);

    fields.ignoreInvisible = options.getBoolValue(key(IgnoreInvisibleNodes), false);
    fields.mergeSkeletons = options.getBoolValue(key(MergeFollowingSkeletons), false);
    fields.faceGroupsInGeometry = options.getBoolValue(key(FaceGroupsInGeometry), true);

    // A file for the application itself keeps the geometry, morphs and
    // skeletons as they are; images, materials and animation stay the user's choice.
    if (fields.profile == 0) {
        // These assignments must stay after the reads above to win over them: a stored
        // WeldGeometry of true still gives weld = false here. The options object is left
        // untouched, so the user's choices count again under another profile.
        fields.weld = false;
        fields.removeUnusedVertices = false;
        fields.ignoreInvisible = false;
        fields.bakeScale = false;
        fields.sparseMorphs = true;
        fields.combineMorphs = false;
        fields.mergeSkeletons = false;
        fields.useModifierLists = false;
        // Read back here, where the groups of each polygon list travel with it.
        fields.faceGroupsInGeometry = false;
    }
}

int OxColladaExportOptions::exportTime(const OxColladaOptionFields& fields)
{
    // One animated kind is enough to give 0. A missing scene gives 0 too, so callers need no test
    // of their own.
    if (fields.animateTransforms || fields.animateMorphs || !oxScene)
        return 0;
    return oxScene->getTime();
}

QObjectList OxColladaExportOptions::sceneModifiers(bool morphsOnly)
{
    // A set, because a node can be gathered more than once below: as an entry of the scene's list
    // and as a descendant of another entry.
    QSet<QObject*> modifiers;
    if (!oxScene)
        return {};
    QList<OxNode*> nodes;
    for (OxNode* node : oxScene->getNodeList()) {
        node->getNodeChildren(nodes, true);
        nodes.append(node);
    }
    for (const OxNode* node : qAsConst(nodes)) {
        const OxObject* object = node->getObject();
        if (!object)
            continue;
        QListIterator<OxModifier*> it = object->modifierIterator();
        while (it.hasNext()) {
            OxModifier* modifier = it.next();
            // The cast also accepts classes derived from OxMorph.
            if (!morphsOnly || qobject_cast<OxMorph*>(modifier))
                modifiers.insert(modifier);
        }
    }
    // A QSet has no fixed order, so a caller that shows the modifiers has to sort them itself.
    return modifiers.values();
}
