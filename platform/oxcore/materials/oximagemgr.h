#pragma once

#include "oxcore_export.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

class OxRenderer;
class OxTexture;

// Reads and writes images (TIFF, PNG, JPEG, BMP and whatever else the Qt image
// plug-ins read) and keeps one shared texture per image file.
class OXCORE_EXPORT OxImageMgr : public QObject {
    Q_OBJECT
public:
    // Result codes of loadImage and saveImage.
    enum Result : unsigned int { Ok = 0, UnknownFormat = 511, CannotOpen = 512, CannotWrite = 513 };

    OxImageMgr();
    ~OxImageMgr() override;
    // The manager of the running application; null before the scene exists.
    static OxImageMgr* instance();

    // The shared texture of `path`, made on first use; the manager keeps a
    // reference until refresh() or its end.
    Q_INVOKABLE OxTexture* getImage(const QString& path);
    Q_INVOKABLE OxTexture* findImage(const QString& path) const;
    // Every shared texture, in no particular order.
    QList<OxTexture*> getImages() const { return m_textures.values(); }
    // getImage of the running application's manager; null without one or without a path.
    static OxTexture* sharedImage(const QString& path);
    // Makes `texture` the shared texture of its file unless there is one.
    void adopt(OxTexture* texture);
    // Forgets textures nobody else uses and reloads the images of the others.
    Q_INVOKABLE void refresh();

    // Has `renderer` convert every texture that has no converted copy yet and
    // waits until each is reported; a texture whose conversion fails keeps
    // its file. Throws a QString when the renderer reports none of them in time.
    void prepareAllImages(OxRenderer* renderer, int timeoutMs = 120000);

    // `format` -1 chooses by the file's extension (and contents when reading).
    static unsigned int loadImage(const QString& path, QImage& image, int format = -1);
    // `format` is an exporter's index (below), which writes its format
    // whatever the path's extension; -1 chooses by the extension. Any other
    // number outside the list gives UnknownFormat and writes nothing.
    static unsigned int saveImage(const QString& path, const QImage& image, int format = -1);
    // The formats saveImage writes ("tif", "png", "jpg", "bmp" as far as the
    // Qt image plug-ins write them), by index.
    static int getNumExporters();
    // False, and nothing set, for an index outside the list.
    static bool getExporterInfo(int index, QString& extension, QString& description);

    QString getImageOpenPath() const { return m_openPath; }
    void setImageOpenPath(const QString& path) { m_openPath = path; }
    QString getImageSavePath() const { return m_savePath; }
    void setImageSavePath(const QString& path) { m_savePath = path; }

private:
    QHash<QString, OxTexture*> m_textures;
    QString m_openPath;
    QString m_savePath;
};
