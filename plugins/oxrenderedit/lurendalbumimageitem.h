#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class QImage;

// One picture of the render album: its name, the JPEG file that holds the
// full picture and the thumbnail kept in memory. Deleting the item deletes
// its file.
class LuRendAlbumImageItem : public QObject {
    Q_OBJECT
public:
    LuRendAlbumImageItem(const QString& filePath, const QString& name);
    ~LuRendAlbumImageItem() override;

    QString getName() const { return name; }
    QString getFilePath() const { return filePath; }
    QPixmap getThumbnail() const { return thumbnail; }
    void setThumbnail(const QPixmap& pixmap) { thumbnail = pixmap; }

    // Reads the full picture from the file; 0 on success, else the image
    // manager's error code.
    unsigned int loadImage(QImage& image) const;
    // Rebuilds the thumbnail from the file, fitting inside `width` x
    // `height`; an unreadable file gives an empty one.
    QPixmap makeThumbnail(int width, int height);

    // `image` as 32-bit RGB scaled (nearest pixel) to fit inside `width` x
    // `height`, keeping its aspect ratio.
    static QPixmap thumbnailOf(const QImage& image, int width, int height);

private:
    QString name;
    QString filePath;
    QPixmap thumbnail;
};
