#pragma once

#include "oxpane.h"

#include <memory>
#include <optional>
#include <vector>

class LuRendAlbumIconView;
class LuRendAlbumImageItem;
class QCheckBox;
class QImage;
class QLabel;
class QListWidgetItem;

// The render album: every finished render the render manager saved, kept as
// a JPEG picture in "RenderAlbumTmp" of the temporary folder (oldest first,
// at most getMaxImages()), shown as thumbnails from which the user saves,
// copies, removes and opens pictures. Only thumbnails stay in memory.
class LuRendAlbumPane : public OxPane {
    Q_OBJECT
public:
    LuRendAlbumPane();
    ~LuRendAlbumPane() override;

    // Stores a copy of `image` under `name` (an empty one becomes "EditImage
    // N"); the new picture's index after the oldest beyond the limit were
    // dropped, or -1 (no image, over the size limits, not written, or dropped
    // itself).
    int addImage(QImage* image, QString& name);
    // Adds the picture file `path` as "Render N" while capturing is on; its
    // index or -1.
    int captureImageFile(const QString& path);
    void removeImage(int index);
    void clearImages();
    int getImageCount() const { return int(images.size()); }
    LuRendAlbumImageItem* getImageItem(int index) const;
    // Reads the full picture at `index`; 0 on success, else -1 or the image
    // manager's error.
    int getImageData(QImage& image, int index) const;
    // Pictures handed out are copies: none is ever found in the album.
    int findImageIndex(const QImage* image) const;

    unsigned int getMaxImages() const { return maxImages; }
    void getIconSize(int& x, int& y) const;
    void setIconSize(int x, int y);
    void setMaxImages(int count);
    void setMaxDimensions(int width, int height);
    void getMaxDimensions(unsigned int& width, unsigned int& height) const;
    void rebuildThumbnails();

    // The file a picture of `name` is stored in: its name made safe as a file
    // name with the extension "jpg", in the album's folder.
    QString getTempFilePath(const QString& name) const;
    void createTempFolder();
    LuRendAlbumIconView* getIconView() const { return iconView; }

Q_SIGNALS:
    void renderImageListChanged();

public Q_SLOTS:
    void refresh() override;
    void refreshIconView();
    QString getHeaderText();
    void buildOptionsMenu(OxActionMenu* menu) override;
    void editIconSize();
    void editRendCnt();
    void editRendSize();
    void editRemoveImage(int index);

protected Q_SLOTS:
    void slotRenderFinished(bool succeeded);
    void iconContextMenuRequest(QListWidgetItem* item, QPoint pos);
    void iconDoubleClicked(QListWidgetItem* item);
    void fileSaveAs();
    void editCopyToClipboard();
    void editRemove();
    void editViewImage(QImage* image, int position);
    void editPrefsIconSize();
    void editPrefsRendCnt();
    void editPrefsMaxRendSize();
    void captureOnOff(bool onOff);
    void iconMoved();
    void editExternal();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initAlbumDefaults();
    void loadAlbumSettings();
    void saveAlbumSettings();
    void buildAlbumInterface();
    void connectRenderManager();
    QString getCaptureText() const;
    // Runs one preference dialog showing `shown`; the accepted value, none
    // after Cancel.
    std::optional<int> askPreference(int minimum, int maximum, int sensitivity, const QString& title, const QString& label,
                                     int shown, const QString& help);
    // The current icon's album index, or -1.
    int currentIndex() const;
    // A file of its own for a new picture of `name`.
    QString uniqueFilePath(const QString& name) const;
    bool isFileInUse(const QString& path) const;

    QLabel* headingLabel = nullptr;
    QCheckBox* captureCheck = nullptr;
    LuRendAlbumIconView* iconView = nullptr;
    int imageCounter = 0;
    int iconSizeX = 91;
    int iconSizeY = 91;
    unsigned int maxImages = 10;
    unsigned int maxDimX = 2048;
    unsigned int maxDimY = 2048;
    int captureRenders = 1;
    std::vector<std::unique_ptr<LuRendAlbumImageItem>> images;
};
