#pragma once

#include "oxfileioframe.h"

class OxQ3ButtonGroup;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Save Warpen Preset Options": current frame or animation, all or chosen
// deformers (or the figure to save against), all or selected fitted items.
// Applying stores the choices in the "WarpenFilter" settings and blanks the
// rows of the filter's shared name list that are not selected.
class OxWarpenFilterFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxWarpenFilterFrame(int mode, QWidget* parent = nullptr);

    OxQ3ButtonGroup* getRangeGroup() const { return m_range; }
    OxQ3ButtonGroup* getDataGroup() const { return m_data; }
    OxQ3ButtonGroup* getFittedGroup() const { return m_fitted; }
    QListWidget* getList() const { return m_list; }
    QLineEdit* getStartField() const { return m_start; }
    QLineEdit* getEndField() const { return m_end; }

public Q_SLOTS:
    void selectionToggled(bool state);
    void rangeEnabled(int which);
    void applyChanges() override;
    void resetOptions() override;

private:
    void setUpList(int mode);
    void hideList();

    int m_mode;
    OxQ3ButtonGroup* m_range;
    OxQ3ButtonGroup* m_data;
    OxQ3ButtonGroup* m_fitted;
    QRadioButton* m_allWarpens;
    QRadioButton* m_selectedWarpens;
    QListWidget* m_list;
    QLineEdit* m_start;
    QLineEdit* m_end;
};
