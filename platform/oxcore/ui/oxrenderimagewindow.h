#pragma once

#include "oxcore_export.h"

#include <QImage>
#include <QWidget>

class QLabel;

// The window a finished render is shown in: the picture as it was saved,
// the file it was saved to below it. Not modal; it stays beside the main
// window until the user closes it, which deletes it.
class OXCORE_EXPORT OxRenderImageWindow : public QWidget {
    Q_OBJECT
public:
    explicit OxRenderImageWindow(QWidget* parent = nullptr);

    // Reads the picture back from `path` and shows it; false, showing
    // nothing new, when the file holds no readable picture.
    bool showImage(const QString& path);
    QString getFileName() const { return m_fileName; }
    const QImage& getImage() const { return m_image; }

private:
    QLabel* m_picture;
    QLabel* m_location;
    QString m_fileName;
    QImage m_image;
};
