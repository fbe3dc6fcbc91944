#pragma once

#include <QListWidget>

// The album's thumbnails: one icon per picture, the row being the picture's
// album index. A dragged icon carries albumMimeType() with that index, so
// drop targets accept album pictures only and learn the icon view from the
// drag's source.
class LuRendAlbumIconView : public QListWidget {
    Q_OBJECT
public:
    explicit LuRendAlbumIconView(QWidget* parent = nullptr);

    static QString albumMimeType();
    // The album index a drag of albumMimeType() carries, or -1 for any other.
    static int albumIndex(const QMimeData* data);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
};
