#pragma once

#include "oxbase.h"
#include "oxtsharedpointer.h"

class OxRenderSettings;
class OxTexture;

// The picture behind the scene in renders. Renderers ask it to issue its
// own calls in place of a plain background colour when it has an image.
class OXCORE_EXPORT OxBackdrop : public OxBase {
    Q_OBJECT
public:
    OxBackdrop();
    ~OxBackdrop() override;

    Q_INVOKABLE OxTexture* getImage() const { return m_image.get(); }
    // Holds a reference; null removes the image.
    Q_INVOKABLE void setImage(OxTexture* image);
    // Whether the backdrop has something to draw.
    Q_INVOKABLE virtual bool hasImage() const;
    // Issues the background of an image of width x height pixels on the
    // settings' renderer, before the world block: the background imager with
    // the settings' background colour and the image file.
    virtual void render(const OxRenderSettings& settings, int width, int height);

Q_SIGNALS:
    void imageChanged();

private:
    OxTSharedPointer<OxTexture> m_image;
};
