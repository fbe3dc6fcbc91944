#pragma once

#include "oxbasicdialog.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;
class CSkelHeader;
struct CBvhOperation;

// Shows the figure's bones before an export: the name each gets in the file
// (edited in place), which branches are written (the "E" column), stored name
// maps to load or save, and the "Second Life" option.
class CExpMapDialog : public OxBasicDialog {
    Q_OBJECT
public:
    explicit CExpMapDialog(CBvhOperation& operation, QWidget* parent = nullptr);

    bool secondLife() const;
    QTreeWidget* boneList() const { return m_list; }

public Q_SLOTS:
    void loadMapFile();
    void saveMapFile();
    void renameTname(QTreeWidgetItem* item, int column);
    void colClickedList1(QTreeWidgetItem* item, int column);
    void saveOpts();
    void reject() override;

private:
    void fillList();
    CSkelHeader* recordOf(const QTreeWidgetItem* item) const;
    void setExported(CSkelHeader& bone, bool exported);

    CBvhOperation& m_operation;
    QTreeWidget* m_list;
    QCheckBox* m_secondLife;
};
