#pragma once

#include "oxbase.h"
#include "oxrefcounteditem.h"
#include "oxtsharedpointer.h"

#include <QImage>

// An image file used as a map; shared by reference count between the
// properties that map it. The image is read when first asked for.
class OXCORE_EXPORT OxTexture : public OxBase, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxTexture(const QString& fileName = QString());

    Q_INVOKABLE QString getFilename() const { return m_fileName; }
    void setFilename(const QString& fileName);
    // A converted copy the renderer made (for instance a prepared texture).
    Q_INVOKABLE QString getTempFilename() const { return m_tempFileName; }
    Q_INVOKABLE void setTempFilename(const QString& fileName) { m_tempFileName = fileName; }
    // The image; a null image when the file cannot be read.
    const QImage& getImage() const;
    // Drops the loaded image so the next getImage() reads the file again.
    void refresh();
    unsigned int getGLTexture() const { return m_glTexture; }
    void setGLTexture(unsigned int id) { m_glTexture = id; }
    bool getGLTransparency() const { return m_glTransparency; }
    void setGLTransparency(bool transparent) { m_glTransparency = transparent; }

    OX_SAVES_SECTIONS
    // A loaded texture becomes the image manager's texture of its file when
    // that has none yet, so later look-ups share it.
    void postLoadFile(OxInFile* file) override;

    enum TextureSection : short { SectionFile = 60 };

private:
    QString m_fileName;
    QString m_tempFileName;
    mutable QImage m_image;
    mutable bool m_loaded = false;
    unsigned int m_glTexture = 0;
    bool m_glTransparency = false;
};

Q_DECLARE_METATYPE(OxTSharedPointer<OxTexture>)
