#pragma once

#include "oxalignchoices.h"
#include "oxalignrequest.h"
#include "oxpane.h"

#include <array>

class OxAlignChoiceBox;
class OxUnitBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The pane "Align": per axis a choice, a check box with a grid size or gap
// and its unit, and Apply, which is enabled while the selection suits the
// choices.
class OxAlignPane : public OxPane {
    Q_OBJECT
public:
    explicit OxAlignPane(QWidget* parent = nullptr);

    OxAlignChoiceBox* getChoiceBox(int axis) const { return m_axes[size_t(axis)].choice; }
    QCheckBox* getCheckBox(int axis) const { return m_axes[size_t(axis)].check; }
    QLineEdit* getValueField(int axis) const { return m_axes[size_t(axis)].value; }
    OxUnitBox* getUnitBox(int axis) const { return m_axes[size_t(axis)].unit; }
    QPushButton* getApplyButton() const { return m_apply; }
    // The three requests as the controls hold them, hidden ones included,
    // values in centimetres.
    OxAlignRequests requests() const;
    // Checks the values and the selection, tells the user what is wrong,
    // else aligns the selection.
    void applyAlignment();

public Q_SLOTS:
    void reset();
    void onApply();
    virtual void updateUnitEnabled();
    void refresh() override;
    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override;

private:
    struct AxisControls {
        OxAlignChoiceBox* choice = nullptr;
        QCheckBox* check = nullptr;
        QLineEdit* value = nullptr;
        OxUnitBox* unit = nullptr;
    };
    void addAxis(OxAlignChoices::Axis axis, const QString& title, const char* objectName, OxAlignChoiceBox* choice);
    bool selectionSuitsChoices() const;

    std::array<AxisControls, OxAlignChoices::AxisCount> m_axes;
    QPushButton* m_apply = nullptr;
};
