#pragma once

#include "oxcore_export.h"

#include <QPointer>
#include <QPushButton>

class OxTexture;

// A button showing the current image; pressing it opens a menu of "None",
// the image manager's textures and "Browse..." for an image file.
class OXCORE_EXPORT OxImageMenu : public QPushButton {
    Q_OBJECT
public:
    explicit OxImageMenu(QWidget* parent = nullptr, const QString& name = QString());
    ~OxImageMenu() override;

    // Null for none, also once the texture is gone.
    OxTexture* currentImage() const;
    // Shows `texture` as the current one (null for none) without emitting selectionChanged.
    void selectImage(OxTexture* texture);
    // The menu, filled afresh; the caller owns it.
    QMenu* buildMenu();
    // Asks for an image file and makes its shared texture current; false
    // when none was chosen.
    bool browse();

Q_SIGNALS:
    // The user chose an image (null for "None").
    void selectionChanged(OxTexture* texture);

private:
    void showMenu();
    void choose(OxTexture* texture);

    QPointer<OxTexture> m_current;
};
