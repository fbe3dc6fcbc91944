/*
 * Shows an image file in a scrollable label with its path below. The constructor builds the
 * widgets once, and showImage() can be called again for each new file.
 */
#include "oxrenderimagewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

OxRenderImageWindow::OxRenderImageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_picture(new QLabel), m_location(new QLabel)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("OxRenderImageWindow"));
    m_picture->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("renderImageArea"));
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_picture);
    m_location->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_location);
}

bool OxRenderImageWindow::showImage(const QString& path)
{
    // Loaded into a local first, so a failed read leaves the previous picture, path and title in
    // place.
    const QImage image(path);
    if (image.isNull())
        return false;
    m_image = image;
    m_fileName = path;
    m_picture->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size itself.
    m_picture->resize(image.size());
    m_location->setText(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
    setWindowTitle(tr("Render - %1").arg(QFileInfo(path).fileName()));
    // A window already on the screen keeps the size and place it has.
    if (isVisible())
        return true;
    // As large as the picture, within most of the screen; a larger one scrolls.
    QSize wanted = image.size() + QSize(16, 16 + m_location->sizeHint().height());
    // On an available area of 1920x1080 the window is capped at 1536x864, so a 3000x2000 picture
    // scrolls.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.8);
    resize(wanted.expandedTo(QSize(200, 150)));
    if (const QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    return true;
}
