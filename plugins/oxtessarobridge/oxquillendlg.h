#pragma once

#include "oxbasicdialog.h"

class OxFileIOPresetWidget;
class OxMorphSourceItem;
class OxMorphSourceList;
class OxNode;
class OxQuillen;
class OxVertexMesh;
class QComboBox;
class QDomDocument;
class QDomElement;
class QTreeWidgetItem;
struct OxQuillenConfigOption;
class QTextBrowser;
class QVBoxLayout;

// The "Quillen Pro" dialog: gathers morph sources with their options, runs
// the creation of all morphs on the first accept and shows the run's log;
// the second accept closes it, as accepted only after a clean run. With a
// mesh received from the modeller it takes the bridge form: an action
// choice and one source row for that mesh. The sources and their options
// are kept in configuration files (".kyx"): an object configuration beside
// each geometry file and a project that lists the geometry files.
class OxQuillenDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxQuillenDlg(QWidget* parent, bool allowPrimarySelection, OxVertexMesh* bridgeGeometry, OxNode* bridgeNode);

    QString getAction() const { return m_action; }
    OxMorphSourceList* sourceList() const { return m_sourceList; }

    bool relativePaths() const { return m_relativePaths; }
    void setRelativePaths(bool relative) { m_relativePaths = relative; }
    bool saveObjectConfigurations() const { return m_saveObjectConfigurations; }
    void setSaveObjectConfigurations(bool save) { m_saveObjectConfigurations = save; }

    // The writers: false, after a warning naming the file, when it could not
    // be written; an older file then stays as it was.
    bool writeObjectConfiguration(QString fileName, QTreeWidgetItem* row, const QString& baseFolder);
    bool writeProjectConfiguration(QString fileName);
    // The object configuration of `row` beside its geometry file.
    bool saveItemObjectConfiguration(QTreeWidgetItem* row);
    // Reads a configuration the user chose; `folder` is its own folder.
    void readConfigurationFile(const QString& fileName, const QString& folder);
    // The path below `folder` as "/…"; else, after a warning, `path` itself and `ok` false.
    QString makeRelativePath(const QString& folder, const QString& path, bool* ok);

public Q_SLOTS:
    void accept() override;
    void chooseFiles();
    void clearList();
    void removeItem();
    void moveUp();
    void moveDown();
    void loadConfiguration();
    void saveConfiguration();
    void actionChanged(const QString& action);
    void saveObjectsOnly();

private:
    void buildStandardForm(QVBoxLayout* layout, bool allowPrimarySelection);
    void buildBridgeForm(QVBoxLayout* layout);
    QWidget* buildLogPage();
    // Adds a push button named `name` to `layout`, its click going to `slot`.
    void addButton(QLayout* layout, const QString& text, const QString& name, void (OxQuillenDlg::*slot)(),
                   const QString& whatsThis);
    void run();

    void writeItemChildren(QDomElement& parent, QTreeWidgetItem* row, QDomDocument& document, const OxQuillen* options);
    bool writeDocument(const QString& fileName, const QDomDocument& document);
    // The Object paths of a project, last to first, each file with its object configuration.
    void readProjectConfiguration(const QString& projectFile, const QStringList& objectPaths);
    void readObjectConfigurationFile(const QString& fileName, const QString& baseFolder, const QString& geometryFile);
    // Gives the options of `fileType` to the file row of `geometryFile`.
    void applyObjectConfiguration(OxQuillenConfigOption fileType, const QString& baseFolder, const QString& geometryFile);
    void applyItemConfiguration(OxMorphSourceItem* row, const OxQuillenConfigOption& scope, OxQuillen* options);

    bool m_hasRun = false;
    bool m_runClean = false;
    QWidget* m_optionsPage = nullptr;
    QWidget* m_logPage = nullptr;
    OxFileIOPresetWidget* m_presetWidget = nullptr;
    OxMorphSourceList* m_sourceList = nullptr;
    QComboBox* m_scopeCombo = nullptr;
    QTextBrowser* m_logBrowser = nullptr;
    OxVertexMesh* m_bridgeGeometry;
    QComboBox* m_actionCombo = nullptr;
    QString m_action = QStringLiteral("Create Morph");
    bool m_relativePaths = true;
    bool m_saveObjectConfigurations = true;
};
