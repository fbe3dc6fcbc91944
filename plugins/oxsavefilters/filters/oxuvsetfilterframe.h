#pragma once

#include "oxfileioframe.h"

class OxQ3ButtonGroup;
class OxUVSetFilter;
class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

// The options of a UV preset: which UV sets of the selected item (a selected
// bone shows its figure, with the UV sets of its first bone that has any)
// are saved, and whether the saved files are collected in a zip archive.
// Building it clears the UV sets chosen before; applyChanges stores the new
// choice for the filter's write.
class OxUVSetFilterFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxUVSetFilterFrame(OxUVSetFilter* filter);

    QTreeWidget* listView() const { return m_list; }

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;
    bool applyValid() override;
    void populateListview();
    // Makes `item`, when it is a UV-set row, the one UV set checked.
    void itemSelected(QTreeWidgetItem* item);

private:
    OxUVSetFilter* m_filter;
    OxQ3ButtonGroup* m_group;
    QTreeWidget* m_list;
    QCheckBox* m_saveZip;
    bool m_saveZipValue = false;
};
