#pragma once

#include "oxbase.h"

#include <QImage>
#include <QPoint>
#include <QPointer>

class OxEzMixer;
class OxFloatProperty;

// One morph property placed on a shape mixer: its thumbnail, its centre in
// the mixer page and the value the property takes at weight 1.
class OxEzMixerControl : public OxBase {
    Q_OBJECT
public:
    OxEzMixerControl();

    OxEzMixer* getMixer() const { return m_mixer; }
    void setMixer(OxEzMixer* mixer) { m_mixer = mixer; }
    OxFloatProperty* getProperty() const;
    // Assigns the property and resets the scale to 1.
    void setProperty(OxFloatProperty* property);
    float getScale() const { return m_scale; }
    QImage getImage() const { return m_image; }
    void setImage(const QImage& image) { m_image = image; }
    QPoint getPosition() const { return QPoint(m_x, m_y); }
    void setPosition(int x, int y);
    // Sets the property's current value to scale x weight; nothing once the
    // property is gone.
    void applyWeight(float weight);
    void removeFromMixer();
    // A stored reference named an object of the wrong class; the control
    // cannot be used.
    bool isDamaged() const { return m_damaged; }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;

    enum ControlSection : short { SectionProperty = 0x221, SectionImage = 0x222, SectionPosition = 0x223 };

private:
    OxEzMixer* m_mixer = nullptr;
    QPointer<OxFloatProperty> m_property;
    float m_scale = 1.0f;
    QImage m_image;
    int m_x = 0;
    int m_y = 0;
    bool m_damaged = false;
};
