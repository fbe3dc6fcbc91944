/*
 * Declares the options object an FBX export consults. Node kinds, scene parts and figure parts are
 * kept as three bit masks, which the export...() style queries test bit by bit; the other choices
 * are plain values with getters and setters. Setters change memory only, so a choice lasts beyond
 * the run only after saveSettings, and the morph lists are not part of what is saved.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class OxMorph;
class OxSettings;

// The choices that steer one FBX export, kept in the settings group
// "OxFbxExport" between runs. The two morph lists live only while the
// application runs.
class LuExportOptions : public QObject {
    Q_OBJECT
public:
    // These values are stored as numbers in the settings, so changing a bit changes the meaning of
    // choices already saved. The default masks also set bits that have no name here.
    enum SceneNodeBits : unsigned { Cameras = 0x1, Lights = 0x2, Figures = 0x4, Props = 0x8 };
    enum SceneComponentBits : unsigned { TextureDefinitions = 0x2, SceneActiveMorphs = 0x4, Animations = 0x10000 };
    enum FigureComponentBits : unsigned {
        FigureActiveMorphs = 0x2,
        Rigging = 0x8,
        // Two bits that belong together; exportPoses asks for both.
        Poses = 0x30,
        LockConformers = 0x40,
        WeldGeometry = 0x80
    };

    LuExportOptions();

    void resetDefaults();
    // The kept choices; keys the group lacks take their defaults.
    void loadSettings();
    void saveSettings() const;
    // The same keys in an export's options: a script's choices over these,
    // and these into the options an export starts from.
    void takeSettings(const OxSettings& settings);
    void putSettings(OxSettings& settings) const;

    QString getSettingsPath() const { return settingsPath; }
    // Neither loads nor saves anything; the new group is used from the next loadSettings or
    // saveSettings on. resetDefaults undoes the change.
    void setSettingsPath(const QString& path) { settingsPath = path; }

    int getFileFormat() const { return fileFormat; }
    void setFileFormat(int value) { fileFormat = value; }
    int getFileBinary() const { return fileBinary; }
    void setFileBinary(int value) { fileBinary = value; }
    int getFileEmbedTex() const { return fileEmbedTex; }
    void setFileEmbedTex(int value) { fileEmbedTex = value; }
    int getFileCopyTex() const { return fileCopyTex; }
    void setFileCopyTex(int value) { fileCopyTex = value; }
    int getFileNodeSelOnly() const { return fileNodeSelOnly; }
    void setFileNodeSelOnly(int value) { fileNodeSelOnly = value; }
    int getMultiLayerTex() const { return multiLayerTex; }
    void setMultiLayerTex(int value) { multiLayerTex = value; }
    int getFigRigWeight() const { return figRigWeight; }
    void setFigRigWeight(int value) { figRigWeight = value; }
    unsigned getSceneNodes() const { return sceneNodes; }
    void setSceneNodes(unsigned value) { sceneNodes = value; }
    unsigned getSceneComponents() const { return sceneComponents; }
    void setSceneComponents(unsigned value) { sceneComponents = value; }
    unsigned getFigureComponents() const { return figureComponents; }
    void setFigureComponents(unsigned value) { figureComponents = value; }
    // Can only switch bits on; to clear one, pass a full mask to setFigureComponents.
    void addFigureComponents(unsigned bits) { figureComponents |= bits; }
    bool getSkipInvisibleGeom() const { return skipInvisibleGeom; }
    void setSkipInvisibleGeom(bool value) { skipInvisibleGeom = value; }
    QString getFileVersion() const { return fileVersion; }
    void setFileVersion(const QString& version) { fileVersion = version; }

    bool exportCameras() const { return sceneNodes & Cameras; }
    bool exportLights() const { return sceneNodes & Lights; }
    bool exportFigures() const { return sceneNodes & Figures; }
    bool exportProps() const { return sceneNodes & Props; }
    bool exportTextureDefinitions() const { return sceneComponents & TextureDefinitions; }
    bool exportSceneActiveMorphs() const { return sceneComponents & SceneActiveMorphs; }
    bool exportAnimations() const { return sceneComponents & Animations; }
    bool exportFigureActiveMorphs() const { return figureComponents & FigureActiveMorphs; }
    bool exportRigging() const { return figureComponents & Rigging; }
    // A plain & would be true with just one of the two bits: 0x10 & 0x30 is 0x10, which is not
    // zero but not equal to 0x30 either, so the answer is false.
    bool exportPoses() const { return (figureComponents & Poses) == Poses; }
    bool lockConformers() const { return figureComponents & LockConformers; }
    bool weldGeometry() const { return figureComponents & WeldGeometry; }

    // The list is returned by value, but its entries are plain pointers. This class does not
    // delete the morphs, so they must outlive their use through the list.
    QList<OxMorph*> bakeMorphs() const { return bakeMorphList; }
    void setBakeMorphs(const QList<OxMorph*>& morphs) { bakeMorphList = morphs; }
    QList<OxMorph*> exportMorphs() const { return exportMorphList; }
    void setExportMorphs(const QList<OxMorph*>& morphs) { exportMorphList = morphs; }

private:
    // Templates, so that OxAppSettings and OxSettings can share one list of keys. Their bodies are
    // in the source file, which works because the calls are there too. A new choice needs a line
    // in both, and one in resetDefaults.
    template <class Settings> void readFrom(const Settings& settings);
    template <class Settings> void writeTo(Settings& settings) const;
    QString settingsPath;
    int fileFormat = 0;
    int fileBinary = 1;
    int fileEmbedTex = 0;
    int fileCopyTex = 0;
    int fileNodeSelOnly = 0;
    int multiLayerTex = 0;
    int figRigWeight = 1;
    // The zero masks here never last: the constructor calls resetDefaults, which switches all
    // three on. The defaults that count are the ones set there.
    unsigned sceneNodes = 0;
    unsigned sceneComponents = 0;
    unsigned figureComponents = 0;
    bool skipInvisibleGeom = true;
    QString fileVersion;
    QList<OxMorph*> bakeMorphList;
    QList<OxMorph*> exportMorphList;
};
