#pragma once

#include "oxfileioframe.h"

class QRadioButton;
class QTreeWidget;

// The options of a Strinder preset save: all layers of the selected item,
// or those checked in a list of its layers (position and title). Applying
// the frame sets the process's layer selection; its choices are not stored
// between saves.
class OxStrinderFilterFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    OxStrinderFilterFrame();

    QRadioButton* getSaveAllButton() const { return m_saveAll; }
    QRadioButton* getSaveFromListButton() const { return m_saveFromList; }
    QTreeWidget* getLayerList() const { return m_layerList; }

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;

private:
    void fillLayerList();

    QRadioButton* m_saveAll;
    QRadioButton* m_saveFromList;
    QTreeWidget* m_layerList;
};
