#pragma once

#include "oxfileioframe.h"

class OxQ3ButtonGroup;
class QLineEdit;
class QRadioButton;
struct OxNodePresetKind;

// The options of a light or camera preset: the current frame or an animated
// range of frames, and all nodes of the kind or the selected ones. The
// choices go to the kind's settings group and range.
class OxNodePresetFrame : public OxFileIOFrame {
    Q_OBJECT
public:
    explicit OxNodePresetFrame(const OxNodePresetKind& kind);

    void setFrameOptions(OxSettings&) override {}
    void getFrameOptions(OxSettings&) override {}

public Q_SLOTS:
    void applyChanges() override;
    void resetOptions() override;
    // The range fields are open exactly for the animated range (id 1).
    virtual void rangeEnabled(int which);

private:
    void buildRangeGroup();
    void buildDataGroup();

    const OxNodePresetKind& m_kind;
    OxQ3ButtonGroup* m_rangeGroup = nullptr;
    QRadioButton* m_currentFrame = nullptr;
    QRadioButton* m_animatedRange = nullptr;
    QLineEdit* m_startField = nullptr;
    QLineEdit* m_endField = nullptr;
    OxQ3ButtonGroup* m_dataGroup = nullptr;
    QRadioButton* m_allNodes = nullptr;
    QRadioButton* m_selectedNodes = nullptr;
};
