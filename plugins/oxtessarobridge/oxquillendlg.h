#pragma once

#include "oxbasicdialog.h"

class OxFileIOPresetWidget;
class OxMorphSourceList;
class OxNode;
class OxVertexMesh;
class QComboBox;
class QTextBrowser;
class QVBoxLayout;

// The "Quillen Pro" dialog: gathers morph sources with their options, runs
// the creation of all morphs on the first accept and shows the run's log;
// the second accept closes it, as accepted only after a clean run. With a
// mesh received from the modeller it takes the bridge form: an action
// choice and one source row for that mesh.
class OxQuillenDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxQuillenDlg(QWidget* parent, bool allowPrimarySelection, OxVertexMesh* bridgeGeometry, OxNode* bridgeNode);

    QString getAction() const { return m_action; }
    OxMorphSourceList* sourceList() const { return m_sourceList; }

public Q_SLOTS:
    void accept() override;
    // Built with the configuration files; until then they do nothing.
    void chooseFiles() {}
    void clearList();
    void removeItem();
    void moveUp();
    void moveDown();
    void loadConfiguration() {}
    void saveConfiguration() {}
    void actionChanged(const QString& action);
    void saveObjectsOnly() {}

private:
    void buildStandardForm(QVBoxLayout* layout, bool allowPrimarySelection);
    void buildBridgeForm(QVBoxLayout* layout);
    QWidget* buildLogPage();
    // Adds a push button named `name` to `layout`, its click going to `slot`.
    void addButton(QLayout* layout, const QString& text, const QString& name, void (OxQuillenDlg::*slot)(),
                   const QString& whatsThis);
    void run();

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
