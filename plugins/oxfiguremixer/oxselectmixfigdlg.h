#pragma once

#include "oxbasicdialog.h"

class OxFigureMixerHub;
class QComboBox;

// Asks which figure of a mix a change of the mixed figure belongs to: one of
// the hub's figure controls, or "All" (-1).
class OxSelectMixFigDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxSelectMixFigDlg(QWidget* parent, OxFigureMixerHub* hub);

    void setSelectedFigure(int figure);
    int getSelectedFigure() const { return m_row - 1; }

protected:
    void apply() override;

private:
    QComboBox* m_combo;
    int m_row;
};
