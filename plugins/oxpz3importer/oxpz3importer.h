#pragma once

#include "oxfileiosettings.h"
#include "oximporter.h"
#include "oxpz3missinggeometry.h"
#include "oxpz3sceneitem.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"
#include "oxtstack.h"
#include "oxvec3.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class OxBasicCamera;
class OxDefaultMaterial;
class OxFloatProperty;
class OxPoserIKChain;
class OxMaterial;
class OxNode;
class OxPolyShape;
struct OxPz3GeomItem;
struct OxPz3Input;
struct OxPz3NodeItem;
// Channels, keys, morphs, links, joints, groups and deformers
class OxERCLink;
class OxElement;
class OxMorph;
class OxNumericProperty;
class OxPoserJoint;
class OxPoserJointParam;
class OxProperty;
class OxPz3GroupTree;
struct OxPz3BinMorph;
struct OxPz3DeformerChannelItem;
struct OxPz3MorphItem;

// Reads Poser scene, figure, prop, hair, pose, light, camera, face and hand
// files, plain or gzip-compressed, into the scene. One pass over the text: a
// parse mode per open block chooses the keyword handler; every handler takes
// the line's tokens (token 0 is the keyword) and returns false to stop the read.
class OxPZ3Importer : public OxImporter {
    Q_OBJECT
public:
    // Chooses the handler of the lines of the current block.
    enum ParseMode {
        TopLevelMode = 0,
        FigureMode = 1,
        ActorMode = 2,
        ChannelsMode = 3,
        ChannelBodyMode = 4,
        KeysMode = 5,
        MaterialMode = 6,
        MovieInfoMode = 7,
        DocMode = 8,
        VersionMode = 9,
        SkipMode = 10,
        MorphChannelBodyMode = 11,
        DeltasMode = 12,
        JointParamMode = 13,
        AltGeomMode = 14,
        InkyChainMode = 15,
        DeformerChannelBodyMode = 16,
        GroupsMode = 17,
        GroupNodeMode = 18
    };
    Q_ENUM(ParseMode)

    // Files that include each other through readScript deeper than this stop the read.
    static constexpr int MaxIncludeDepth = 32;
    // One Poser unit in centimetres.
    static constexpr float PoserUnit = 243.84f;

    Q_INVOKABLE OxPZ3Importer();
    ~OxPZ3Importer() override;

    // True for the 18 Poser extensions, compared exactly.
    bool acceptsFile(const QString& path) override;
    int getExtensionCount() override { return 18; }
    QString getExtension(int index) override;
    QString getFilterDescription() override { return QStringLiteral("Poser Files"); }
    // Reads the file into the scene (the options are not used). Returns
    // ReadOk when the file was read to its end, ReadFailed when a line failed
    // or the user cancelled, ReadCancelled when the hand question was
    // cancelled, CannotOpen when the file cannot be opened.
    unsigned read(const QString& path, const OxFileIOSettings& options) override;

    // The kind of file (0 scene ... 8 hand, 9 other) an extension names.
    static int fileKindOf(const QString& extension);
    // True when the third letter of the extension is 'z'.
    static bool isCompressedExtension(const QString& extension);
    // The folder that holds the path's "runtime" folder; empty when there is none.
    static QString contentFolderOf(const QString& path);
    // Cuts ":<number>" off a name and returns the number; -1 when there is none.
    static int splitFigureNumber(QString& name);

    // The text of a line from token `first`: the tokens joined by blanks, or
    // the string-table entry a GetStringRes reference names.
    QString resolveStringRes(char** tokens, int first, int count);
    // One string-table entry; empty after a warning when there is none.
    QString getStringRes(int table, int index);

private:
    // Read entry
    bool chooseTargetItem();
    bool askHandSide();
    void askToExtendPlayRange();
    void applyRecordedParents();
    void tagSourceFiles(const QString& path);
    void reportMissingGeometry();
    void resetPerRead();
    void memorizeNewFigures();

    // Parser framework
    void startParse();
    bool parseLines();
    bool processLine(char** tokens, int count);
    bool dispatchLine(char** tokens, int count);
    void openBlock();
    void closeBlock();
    void endBlockAction();
    bool atEndOfInput();
    // After a line failed: says so when the file ends inside that line.
    void reportCutShort();
    void closeAllInputs();
    bool readLine(char** tokens, int& count);
    bool readScript(char** tokens, int count);
    bool openIncludedFile(const QString& name);
    void reportError(const QString& message);
    void reportWarning(const QString& message);
    void reportNote(const QString& message);
    QString placeOf(const QString& message) const;
    void setCurrentNode(OxNode* node);
    bool parseVersion(char** tokens, int count);
    // Sets a keyed value; the first value of a read outside its property's
    // limits asks whether to turn the limits of the node's figure off.
    void setValueCheckingLimits(OxNode* node, OxFloatProperty* property, int time, float value, int interpolation);
    void turnOffLimits(OxNode* node);

    // Top level and section keywords
    bool parsePoserTopLevel(char** tokens, int count);
    bool parsePoserActor(char** tokens, int count);
    bool parseFigureResFile(char** tokens, int count);
    bool parseActorLine(char** tokens, int count, bool& section);
    bool parsePropLine(char** tokens, int count);
    bool parseLightLine(char** tokens, int count);
    bool parseDeformerPropLine(char** tokens, int count, int kind, const char* className, const QString& noName);
    void parseNameLine(char** tokens, int count);
    bool parseParentLine(char** tokens, int count);
    void parseSmartParentLine(char** tokens, int count);
    bool parseJointPointLine(char** tokens, int count, bool isOrigin);
    bool parseOrientationLine(char** tokens, int count);
    bool parseSwitchLine(char** tokens, int count, const char* keyword);
    OxNode* getSelectedFigure();
    OxNode* findOrCreateLight(const QString& name);
    OxNode* findNamedInSelectedFigure(const QString& name);
    bool isDeformerNode(const OxNode* node) const;
    static bool isSelfOrAncestor(const OxNode* node, const OxNode* of);
    OxPz3NodeItem* jointRecord(OxNode* node, bool create = true);
    OxVec3 readPoserPoint(char** tokens) const;

    // Scene items and shared materials
    OxPz3SceneItem* findSceneItem(OxNode* node);
    OxPz3SceneItem* findSceneItemByName(const QString& name);
    // The first or last item that `matches` accepts.
    OxPz3SceneItem* findItem(bool first, const std::function<bool(const OxPz3SceneItem&)>& matches);
    // Items by Poser name, or by label when they have none.
    OxPz3SceneItem* findParentItem(const QString& name, bool first);
    OxNode* getFigureItem(int number, bool create);
    OxNode* findOrCreateProp(const QString& name, int kind);
    OxNode* findPropForPose(const QString& name, int kind);
    QString makeUniqueLabel(const QString& label, OxNode* except) const;
    OxNode* findNodeByLabel(const QString& label, OxNode* except) const;
    // Plain nodes (props) and figures: the nodes whose labels are kept unique.
    static bool isLabelledNode(const OxNode* node);
    OxNode* getNode(OxNode* item, const QString& name);

    // Geometry
    OxPz3GeomItem* getGeometry(const QString& path);
    bool findGeometryFile(const QString& path, QString& resolved, bool ask);
    void loadGeometry(OxPz3GeomItem& item, const QString& path);
    // Writes the geometry map of the item's mesh as <data folder>/<name>/<name>.kym
    // when it is missing or older than the geometry file.
    static void writeGeometryMap(const OxPz3GeomItem& item, const QString& name);
    void addWholeShape(OxPz3GeomItem* item, OxNode* node, OxPz3SceneItem* sceneItem, const QString& label);
    void addGroupShape(OxPz3GeomItem* item, OxNode* node, const QString& group, OxPz3SceneItem* sceneItem);
    bool parseObjFileGeom(char** tokens, int count);
    bool parseGeomHandlerGeom(char** tokens, int count);
    bool parseAltGeom(char** tokens, int count);
    bool parseGeomCustom();
    // A material of that name on the current shape of a bone of the node's figure.
    OxMaterial* findFigureMaterial(OxNode* node, const QString& name) const;
    void addGenitalSwitch(OxNode* genital);
    // Reads a geometry file with the Poser settings; null when it gave no shape.
    static OxPolyShape* readGeometryFile(const QString& path);
    // The fixed OBJ settings of every Poser geometry read.
    static OxFileIOSettings geometrySettings();

    // Content paths. `ask` lets the user locate a file that is not found.
    bool findRuntimeFile(const QString& path, QString& resolved, bool ask = false);
    // The path below a content folder that a path as written names ("/Runtime/…").
    static QString contentPathOf(const QString& path);
    // True, after a warning naming it (once a read), when a path that names no
    // file absolutely leads out of the content folders with "..".
    bool refusesPath(const QString& path);
    bool locateMissingFile(const QString& path, QString& resolved, bool image);
    // The path as the missing-file question shows it: colons become slashes
    // unless it is a Windows path.
    static QString slashedPath(QString path);
    void addSearchFolder(const QString& requested, const QString& located);
    bool findInSearchFolders(const QString& path, QString& resolved) const;
    bool findTexturePath(const QString& path, QString& resolved, bool ask);
    // The texture of an image named in a material; shared by name; null when not found.
    OxTexture* getTexture(const QString& name);

    // Figure section, materials, lights, cameras, movie information and the
    // end of a read.
    struct OxPz3SubDNode {
        OxNode* node;
        int level;
    };
    // A folder learned from the user; `whole` appends the whole normalised
    // path (a content root), else only the file name.
    struct OxPz3SearchFolder {
        QString folder;
        bool whole;
    };
    OxNode* findActorNode(const QString& reference);
    bool parsePoserFigure(char** tokens, int count);
    bool parseInkyChain(char** tokens, int count);
    bool parseWeld(char** tokens, int count);
    bool parseLinkParms(char** tokens, int count);
    bool parseConforming(char** tokens, int count);
    bool startInkyChain(char** tokens, int count);
    bool parseConformingTarget(char** tokens, int count);
    void addSubdivision(OxNode* node, char** tokens, int count);
    bool chooseItemMaterial(const QString& name);
    bool actorMaterial(char** tokens, int count);
    bool parsePoserMaterial(char** tokens, int count);
    void setMaterialMap(const char* keyword, const QString& path);
    bool parseLightType(char** tokens, int count);
    OxBasicCamera* cameraForName(const QString& name);
    void finishCameras();
    bool parseDocument(char** tokens, int count);
    bool parseMovieInfo(char** tokens, int count);
    void parseSoundFile(char** tokens, int count);
    void finishParse();
    void placeDroppedItems();
    void convertSubdivisions();

    bool m_askForMissingFiles = true;
    QString m_lastLocateFolder;
    QVector<OxPz3SearchFolder> m_searchFolders;
    // The paths of this read refused by refusesPath, each reported once.
    QSet<QString> m_refusedPaths;
    // The textures of this read by the image name as written: two images of
    // one file name in different folders stay two textures.
    QHash<QString, OxTSharedPointer<OxTexture>> m_textures;
    QVector<OxBasicCamera*> m_cameras;
    QVector<OxPz3SubDNode> m_subdivisions;
    OxPoserIKChain* m_curIKChain = nullptr;
    OxDefaultMaterial* m_material = nullptr;
    // From the movie information block: a time, a first and a last frame; -1 when absent.
    int m_movieFrame = -1;
    int m_movieStart = -1;
    int m_movieEnd = -1;

    // ---- Channels, keys, transforms, joints, morphs, links, groups, deformers ----
public:
    // The transform values one frame of an actor sets (rotations in degrees,
    // translations in Poser units, as read); `mask` says which are set.
    struct Pz3Key {
        enum Field { Tx, Ty, Tz, Rx, Ry, Rz, S, Sx, Sy, Sz, FieldCount };
        float values[FieldCount] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        int frame = 0;
        // Per value: 1 spline, 2 linear, 3 constant.
        unsigned char interpolation[FieldCount] = {};
        int mask = 0;
    };
    // The Poser name a bound property was given by its channel line.
    struct OxChannelNameMap {
        OxProperty* property;
        QString name;
    };
    // A value operation whose source channel was missing when it was read;
    // its placeholder link stands in the target until the read ends.
    struct OxPz3ERCLink {
        OxNumericProperty* target;
        int figureNumber;
        QString actorName;
        QString channelName;
        float value;
        int type;
        OxERCLink* link;
    };
    // A linkParms entry, applied when the read ends.
    struct OxPz3LinkParm {
        OxNode* masterNode;
        OxNode* slaveNode;
        QString masterChannel;
        QString slaveChannel;
    };

private:
    // Applies the links collected by a read: the pending value operations,
    // then the linkParms entries. Called once the whole file has been read.
    void finishLinks();

    // Channels and keys
    bool parsePoserChannels(char** tokens, int count);
    bool parseChannelBody(char** tokens, int count);
    bool parseDeformerChannelBody(char** tokens, int count);
    bool parseKeys(char** tokens, int count);
    // Limits, sensitivity, clamping and hiding shared by the channel bodies;
    // false when the keyword is none of them. `units` converts lengths.
    bool parseCommonBodyLine(char** tokens, int count, bool units, bool& ok);
    // The lines a deformer's and a morph's channel body read alike: "keys",
    // "hidden" and the value operations; false for another line.
    bool parseKeysHiddenOrValueOp(char** tokens, int count, bool& ok);
    bool parsePointAtTarget(char** tokens, int count);
    bool parseValueParmChannel(char** tokens, int count);
    bool parseColorChannel(int component);
    float channelUnit() const;
    void commitKey(int interpolation);
    void addTransformKey(int frame, float value, int interpolation);
    void setKey(OxProperty* property, int frame, float value, int component, int interpolation);
    OxNode* findNodeInItem(OxNode* item, const QString& name);
    OxFloatProperty* getValueProperty(OxNode* node, const QString& name);
    OxProperty* findChannel(OxElement* element, const QString& name);
    QString getChannelName(const OxProperty* property) const;
    void addChannelName(OxProperty* property, const QString& name);

    // Transform channels
    bool rotateChannel(char** tokens, int count);
    bool translateChannel(char** tokens, int count);
    bool scaleChannel(char** tokens, int count);
    void bindTransformChannel(OxProperty* property, int kind, char** tokens, int count);
    void applyTransformKeys(OxNode* node, const QVector<Pz3Key>& keys, float fileVersion);

    // Joint records and parameters
    OxPoserJoint* poserJoint(OxNode* node) const;
    OxPoserJointParam* findOrCreateJointParam(OxPz3NodeItem* record, const QString& name, int kind);
    void setBend(OxNode* node, bool on);
    bool jointParamChannel(char** tokens, int count, int kind);
    bool curveChannel(char** tokens, int count);
    bool parseJointParam(char** tokens, int count);
    void readSphereMatrices();
    void addRotationDOF(OxNode* node, int axis);
    void fixRotationOrder(OxNode* node);

    // Morph targets
    bool targetGeomChannel(char** tokens, int count);
    OxPz3MorphItem* findOrCreateMorph(OxNode* node, const QString& name);
    bool parseMorphChannelBody(char** tokens, int count);
    bool parseDeltas(char** tokens, int count);
    void flushDeltas();
    OxPz3BinMorph* getBinaryMorph(const QString& path);
    bool loadBinaryMorphDeltas(OxPz3BinMorph* record, OxMorph* morph, OxNode* node);

    // Value operations and links
    // The link type a value-operation keyword names; -1 for other keywords.
    static int valueOpType(const char* keyword);
    bool parseValueOp(char** tokens, int count, int type);
    void createERCLink(OxNumericProperty* target, int figureNumber, const QString& actorName, const QString& channelName,
                       float value, int type, OxERCLink* existingLink, bool keepPlaceholder);
    OxNumericProperty* findSourceChannel(OxNode* node, const QString& name);
    bool wouldCreateCycle(OxNumericProperty* source, OxNumericProperty* target) const;
    void removeMatchingLink(OxNumericProperty* target, int type, OxNumericProperty* source);
    void moveDriversToMorphs(OxNumericProperty* property);
    void applyLinkParm(const OxPz3LinkParm& record);

    // Channel groups
    bool startGroups();
    bool parseGroupNodeLine(char** tokens, int count);
    void leaveGroupNode();
    void applyGroups(OxNode* node);

    // Deformers
    OxPz3DeformerChannelItem* findOrCreateDeformerModifier(OxNode* node, const QString& name);
    bool deformerPropChannel(char** tokens, int count);
    bool parseDeformerActorLine(char** tokens, int count);
    void setDeformerProp(const QString& text);
    void deformTarget(const QString& text);

    // Block ends of the channel, keys, deltas and group blocks.
    void endChannelBlock(ParseMode mode);
    // Empties what this group of handlers collects, at the start of every read.
    void resetChannelState();

    OxProperty* m_curProperty = nullptr;
    int m_channelKind = 0;
    bool m_ikTargetTranslation = false;
    int m_colorComponent = 0;
    bool m_colorLabelLocked = false;
    struct PendingKey {
        int frame = 0;
        float value = 0.0f;
        bool pending = false;
    } m_pendingKey;
    QVector<Pz3Key> m_transformKeys;
    std::vector<std::unique_ptr<OxChannelNameMap>> m_channelNames;
    OxPoserJointParam* m_curJointParam = nullptr;
    bool m_jointParamsSeen = false;
    std::vector<std::unique_ptr<OxPz3MorphItem>> m_morphItems;
    OxPz3MorphItem* m_curMorph = nullptr;
    std::vector<std::unique_ptr<OxPz3BinMorph>> m_binaryMorphs;
    OxPz3BinMorph* m_binaryMorph = nullptr;
    QVector<int> m_deltaIndices;
    QVector<OxVec3> m_deltaVectors;
    QVector<OxPz3ERCLink> m_pendingLinks;
    QVector<OxPz3LinkParm> m_linkParms;
    std::unique_ptr<OxPz3GroupTree> m_groupTree;
    std::vector<std::unique_ptr<OxPz3DeformerChannelItem>> m_deformerChannels;
    OxPz3DeformerChannelItem* m_curDeformer = nullptr;
    // ---- end of channels, keys, transforms, joints, morphs, links, groups, deformers ----

    // Geometry files read by this importer, by resolved path; kept across reads.
    std::vector<std::unique_ptr<OxPz3GeomItem>> m_geomItems;

    // The state of one read, reset by every read.
    int m_fileKind = 9;
    QVector<OxPz3SceneItem> m_sceneItems;
    std::vector<std::unique_ptr<OxPz3NodeItem>> m_nodeItems;
    QString m_contentFolder;
    int m_modifiers = 0;
    QVector<OxNode*> m_lights;
    OxNode* m_curNode = nullptr;
    std::unique_ptr<OxPz3Input> m_curFile;
    // Inputs suspended by readScript lines; owned.
    OxTStack<OxPz3Input*> m_includeStack;
    ParseMode m_parseMode = TopLevelMode;
    QVector<ParseMode> m_parseModes;
    OxNode* m_curItem = nullptr;
    OxPz3GeomItem* m_figureGeometry = nullptr;
    OxPz3MissingGeometry m_missingGeometry;
    QString m_altGeomName;
    QString m_shortFileName;
    QString m_figureBaseName;
    QString m_figureLabel;
    int m_figureVertexCount = 0;
    int m_frameOffset = 0;
    int m_lastKeyFrame = 0;
    int m_limitsAnswer = 0;
    bool m_onFollowTarget = false;
    bool m_applyToExisting = false;
    int m_handSide = 2;
    bool m_sideDiffers = false;
    float m_version = 4.0f;
    bool m_inputDamaged = false;
    // Whether the read met any block of the format (the file's own, a figure, an actor …) or an included file.
    bool m_sectionFound = false;
};
