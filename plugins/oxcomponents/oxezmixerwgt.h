#pragma once

#include <QFrame>

class OxEzMixer;
class OxEzMixerControlWgt;
class OxEzMixerDriverWgt;
class OxFloatProperty;

// One mixer page: the driver handle and a thumbnail per control, each at its
// stored centre.
class OxEzMixerWgt : public QFrame {
    Q_OBJECT
public:
    OxEzMixerWgt(QWidget* parent, OxEzMixer* mixer);

    OxEzMixer* getMixer() const { return m_mixer; }
    OxEzMixerDriverWgt* getDriverWgt() const { return m_driverWgt; }
    // Adds `property` to the mixer as a new control at the next default
    // place, with a square 85 x 85 thumbnail cut from the middle of `image`,
    // and shows its widget. Records no undo step and computes no weights.
    OxEzMixerControlWgt* addProperty(OxFloatProperty* property, const QImage& image);

private:
    OxEzMixerControlWgt* createControlWgt(int index);

    OxEzMixer* m_mixer;
    OxEzMixerDriverWgt* m_driverWgt;
};
