#pragma once

#include "oxbasicdialog.h"

class CBvhHeader;
class CSkelHeader;
class OxNode;
class OxQ3ButtonGroup;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct CBvhImportOptions;
struct CBvhOperation;

// Shows how the file's joints map to the figure's bones once the header is
// read: the joints switched on or off (with their branches), each joint's
// bone chosen in the bone list, stored name maps loaded or saved, and the
// scene options of the import.
class CImpMapDialog : public OxBasicDialog {
    Q_OBJECT
public:
    CImpMapDialog(CBvhOperation& operation, CBvhImportOptions& options, bool armsAlongX, QWidget* parent = nullptr);

    QTreeWidget* fileList() const { return m_fileList; }
    QTreeWidget* boneList() const { return m_boneList; }
    bool detailsShown() const { return m_detailsShown; }

public Q_SLOTS:
    void saveAnimOpts(int id);
    void toggleOptions();
    void loadMapFile();
    void saveMapFile();
    void clickedList1(QTreeWidgetItem* item);
    void newSelList1();
    void newSelList2();

private:
    void loadOptions();
    void fillLists();
    void addBoneItems(OxNode* node, QTreeWidgetItem* parent);
    CBvhHeader* jointOf(const QTreeWidgetItem* fileItem) const;
    CSkelHeader* boneRecordOf(const QTreeWidgetItem* boneItem) const;
    // The joint record and the channel records of the same joint that follow it.
    QList<CBvhHeader*> jointRun(const CBvhHeader* joint) const;
    void mapJoint(CBvhHeader* joint, const CSkelHeader& bone);
    void setChecked(QTreeWidgetItem* item, bool on);
    // Every record of `bone` on or off, and its joint's check mark with it.
    void switchBone(const OxNode* bone, bool on);

    CBvhOperation& m_operation;
    CBvhImportOptions& m_options;
    QWidget* m_details;
    QTreeWidget* m_fileList;
    QTreeWidget* m_boneList;
    OxQ3ButtonGroup* m_sceneOptions;
    QCheckBox* m_inPlace;
    QCheckBox* m_limits;
    QPushButton* m_detailsButton;
    bool m_detailsShown = false;
    bool m_updating = false;
};
