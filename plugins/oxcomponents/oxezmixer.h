#pragma once

#include "oxbase.h"

#include <QList>

class OxEzMixerControl;
class OxEzMixerDriver;

// One shape mixer: morph properties placed as controls on a page and blended
// by radial-basis weights of the driver's position.
class OxEzMixer : public OxBase {
    Q_OBJECT
public:
    OxEzMixer();
    ~OxEzMixer() override;

    OxEzMixerDriver* getDriver() const { return m_driver; }
    // Appends the control and makes this mixer its owner.
    void addControl(OxEzMixerControl* control);
    OxEzMixerControl* getControl(int index) const { return m_controls.value(index); }
    int getNumControls() const { return m_controls.size(); }
    // Removes the control and deletes it later; nothing when it is not here.
    void removeControl(OxEzMixerControl* control);
    // A stored reference of the mixer or of one of its controls named an
    // object of the wrong class.
    bool isDamaged() const;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum MixerSection : short { SectionControls = 0x220, SectionDriver = 0x230 };

public Q_SLOTS:
    // Sets every control's property to its weight at the driver's position.
    // Coincident controls leave no unique weights: then nothing is changed.
    void drive();
    void beginEdit();
    void finishEdit();

private:
    OxEzMixerDriver* m_driver;
    QList<OxEzMixerControl*> m_controls;
    bool m_damaged = false;
};
