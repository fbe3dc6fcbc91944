/*
 * Lets the user pick a texture from a popup menu under a button. A click builds a new menu and
 * runs it; its entries lead to choose() directly or by way of browse(), and choose() updates the
 * button before it tells listeners. selectImage is the silent half of that, for code that only
 * wants to show a texture.
 */
#include "oximagemenu.h"

#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oximagemgr.h"
#include "oxmainwindow.h"
#include "oxtexture.h"

#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <memory>

namespace {

// The file name without its folder; the full path goes into the tool tip.
QString imageCaption(const OxTexture* texture)
{
    return QFileInfo(texture->getFilename()).fileName();
}

} // namespace

OxImageMenu::OxImageMenu(QWidget* parent, const QString& name) : QPushButton(parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &OxImageMenu::showMenu);
    // Gives the button its "None" caption from the start.
    selectImage(nullptr);
}

OxImageMenu::~OxImageMenu() = default;

OxTexture* OxImageMenu::currentImage() const
{
    return m_current;
}

void OxImageMenu::selectImage(OxTexture* texture)
{
    // Held by a QPointer, which turns null by itself when the texture is destroyed.
    m_current = texture;
    setText(texture ? imageCaption(texture) : tr("None"));
    setToolTip(texture ? texture->getFilename() : QString());
}

QMenu* OxImageMenu::buildMenu()
{
    // Created without a parent, so nothing but the caller deletes it.
    auto* menu = new QMenu;
    connect(menu->addAction(tr("None")), &QAction::triggered, this, [this] { choose(nullptr); });
    QList<OxTexture*> textures = OxImageMgr::instance() ? OxImageMgr::instance()->getImages() : QList<OxTexture*>();
    // The manager keeps no order: list by file name, so the menu reads the same each time.
    std::sort(textures.begin(), textures.end(),
              [](const OxTexture* a, const OxTexture* b) { return a->getFilename() < b->getFilename(); });
    for (OxTexture* texture : textures) {
        QAction* entry = menu->addAction(imageCaption(texture));
        entry->setToolTip(texture->getFilename());
        entry->setCheckable(true);
        entry->setChecked(texture == m_current);
        // The entry holds a guarded pointer because the texture may be destroyed while the menu is
        // still open; choosing such an entry then does nothing.
        connect(entry, &QAction::triggered, this, [this, target = QPointer<OxTexture>(texture)] {
            if (target)
                choose(target);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Browse...")), &QAction::triggered, this, &OxImageMenu::browse);
    return menu;
}

bool OxImageMenu::browse()
{
    OxImageMgr* images = OxImageMgr::instance();
    const QString folder = images ? images->getImageOpenPath() : QString();
    const QString file = OxFileDialog::getOpenFileName(this, tr("Open Image"), folder, OxMainWindow::imageFilter().toString());
    // A cancelled file dialog gives an empty name and ends the same way as a file that yields no
    // texture: false, with the current image kept.
    OxTexture* texture = file.isEmpty() ? nullptr : OxImageMgr::sharedImage(file);
    if (!texture)
        return false;
    // Remembered only after a texture was obtained, so a cancelled or failed attempt leaves the
    // starting folder as it was.
    images->setImageOpenPath(QFileInfo(file).absolutePath());
    choose(texture);
    return true;
}

void OxImageMenu::showMenu()
{
    // exec() returns once the menu is closed, and the menu is deleted after that. The point (0,
    // height) is the button's lower left corner.
    const std::unique_ptr<QMenu> menu(buildMenu());
    menu->exec(mapToGlobal(QPoint(0, height())));
}

void OxImageMenu::choose(OxTexture* texture)
{
    // Set before the signal, so a slot that asks currentImage() gets the new texture. Choosing the
    // current image again emits the signal too.
    selectImage(texture);
    emit selectionChanged(texture);
}
