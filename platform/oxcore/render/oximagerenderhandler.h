#pragma once

#include "oxrenderhandler.h"

#include <QImage>
#include <QString>

// Collects a render into an image and, when given a file name, writes the
// image there at the end of each frame that rendered to its end (frames
// after the first get their number before the extension); an abandoned
// frame leaves its file untouched.
class OXCORE_EXPORT OxImageRenderHandler : public OxRenderHandler {
    Q_OBJECT
public:
    OxImageRenderHandler(const QSize& size, int startTime, const QString& fileName);

    void beginFrame(int index) override;
    void finishFrame() override;
    void passData(const OxRenderData& data) override;

    const QImage& getImage() const { return m_image; }
    QString getFileName() const { return m_fileName; }
    // The file the given frame is written to.
    QString frameFileName(int index) const;
    // Why the image file cannot be written (a missing or read-only folder, an
    // extension no image writer knows), or empty; checked before rendering.
    QString targetProblem() const;
    // False once writing a frame's file has failed.
    bool savedAll() const { return m_savedAll; }

Q_SIGNALS:
    // A frame's picture was written to `path`.
    void frameSaved(const QString& path);

private:
    QImage m_image;
    QString m_fileName;
    bool m_savedAll = true;
};
