#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>
#include <vector>

class LuFilterListView;
class LuImageFilter;
class LuImageLabel;
class LuImageLayer;
class LuImageWgt;
class LuLayerResultView;
class LuRendAlbumIconView;
class LuRendAlbumPane;
class LuHistogramGraphWgt;
class OxFloatSlider;
class OxQ3ButtonGroup;
class OxQ3PopupMenu;
class QGroupBox;
class QIcon;
class QImage;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSize;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class QHBoxLayout;
class QVBoxLayout;

// The render editor: a Primary and a Secondary picture from the render album,
// each adjusted on its own layer, blended into a result that is shown,
// compared with other pictures, saved or put back into the album. Closing
// the dialog deletes it.
class LuEditTextureDlg : public QDialog {
    Q_OBJECT
public:
    // `image` is not used; `albumIndex` >= 0 loads that album picture into
    // the Primary layer.
    LuEditTextureDlg(QWidget* parent, QImage* image, int albumIndex, Qt::WindowFlags flags = {});
    ~LuEditTextureDlg() override;

    LuImageLayer* activeLayer() const;
    LuImageLayer* layer(int index) const { return layers[index]; }
    int getActiveLayerId() const { return activeLayerId; }
    QImage* getResultImage() const { return resultImage; }
    int getBlendType() const { return blendType; }
    float getBlendStrength() const { return blendStrength; }
    float getBlendMin() const { return blendMin; }
    float getBlendMax() const { return blendMax; }
    float getResultsZoom() const { return resultsZoom; }
    float getCompareZoom() const { return compareZoom; }

    // Raises updateDepth for its lifetime: the result is not composed meanwhile.
    class UpdateGuard {
    public:
        explicit UpdateGuard(LuEditTextureDlg* dialog) : m_dialog(dialog) { ++m_dialog->updateDepth; }
        ~UpdateGuard() { --m_dialog->updateDepth; }
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        LuEditTextureDlg* m_dialog;
    };

    void loadControlsFromLayer(LuImageLayer* layer);
    void setActiveLayer(int layerId);
    void setActiveLayerImage(QImage* image, int albumIndex);
    void setLayerImage(QImage* image, LuImageLayer* layer);
    void loadAlbumImageToActive(int albumIndex);
    void loadAlbumImageToLayer(int albumIndex, LuImageLayer* layer);
    void refreshViews();
    void clearFilterSelection();

    void refreshAlbumStrip(LuRendAlbumPane* pane, LuRendAlbumIconView* iconView);
    void addAlbumEntriesToMenu(QMenu* menu, int firstId);
    // A new picture read from the album (the caller owns it), or null.
    QImage* loadAlbumImage(int albumIndex);
    void updateZoomLabel(float zoom, int width, int height);
    void setBlendRangeHidden(bool hide);

    void updateResult();
    void composeResult();
    // Shows `picture` in the Results view at resultsZoom, keeping the point
    // in the middle of the view that was there at `previousZoom`.
    void showResult(QImage* picture, float previousZoom);
    // The display's scaling to a size; an empty answer counts as a failure
    // for lack of memory. Null restores the plain fast scaling.
    using DisplayScaler = QImage (*)(const QImage& picture, const QSize& size);
    static void setDisplayScaler(DisplayScaler scaler);
    // Mixes `secondary` into `primary`, written to `result` (of the
    // primary's size), with the dialog's range and alignment.
    void blendLayers(const QImage* primary, const QImage* secondary, QImage* result, float strength, int mode) const;
    static void showThumbnail(QLabel* label, const QImage* image);
    // Composes the two compare pictures by the compare type and shows them
    // in the Compare view at compareZoom.
    void drawCompareView(float previousZoom);
    static void fillCheckerboard(QImage* picture);
    QImage* getCompareImage(int side) const { return compareImage[side]; }
    int getCompareType() const { return compareType; }
    int getBlendAlignH() const { return blendAlignH; }
    int getBlendAlignV() const { return blendAlignV; }

public Q_SLOTS:
    void fileSaveAs();
    void fileOpen();
    void saveToAlbum();
    void editCopyToClipboard();
    void editPasteFromClipboard();
    void slotActiveImageChanged(int selId);
    void adjustTabChanged(QWidget* newPage);
    void viewTabChanged(QWidget* newPage);
    void levelTypeChanged(int menuId);
    void levelMinChanged(float newVal);
    void levelMaxChanged(float newVal);
    void levelMidpointChanged(float newVal);
    void slotColorTypeChanged(int newType);
    void slotColorChange1(float newVal);
    void slotColorChange2(float newVal);
    void slotColorChange3(float newVal);
    void slotBrightChange1(float newVal);
    void slotBrightChange2(float newVal);
    void slotBrightChange3(float newVal);
    void slotFlipDirChanged(int newType);
    void slotRotStepChanged(int newType);
    void selFilterChanged(QTreeWidgetItem* selItem);
    void filterParmsChanged();
    void selFilterApply();
    LuImageFilter* getActiveFilterByPos(int filterPos);
    // For a script's integer property; no control is connected.
    void blendTypeChanged();
    void blendTypeChanged(int menuId);
    void blendStrengthChanged(float blendStrength);
    void blendMinChanged(float blendStrength);
    void blendMaxChanged(float blendStrength);
    void blend0Changed();
    void blend1Changed();
    void blend0IconDropped(QWidget* dropSource);
    void blend1IconDropped(QWidget* dropSource);
    void blendChannelsSwap();
    // For a script's float property; no control is connected.
    void blendPropStrengthChanged();
    void blendAlignChangedH(int choice);
    void blendAlignChangedV(int choice);
    void rendAlbumDoubleClicked(QListWidgetItem* imageItem);
    void rendAlbumContextMenuRequest(QListWidgetItem* imageItem, QPoint pos);
    void rendAlbumSelectedToLayer(int layerId);
    void rendAlbumEditPrefsIconSize();
    void rendAlbumEditPrefsRendCnt();
    void rendAlbumEditPrefsRendSize();
    void rendAlbumRemoveImage();
    void resetTabValues();
    void resetAll();
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    void imageMenu0Build();
    void imageMenu1Build();
    void imageMenu0Changed(int menuId);
    void imageMenu1Changed(int menuId);
    void compareMenu0Build();
    void compareMenu1Build();
    void compareMenu0Changed(int menuId);
    void compareMenu1Changed(int menuId);
    void compareTypeChanged(int menuId);
    void compareSliderChanged(float newVal);
    void compareToggleChanged(bool isOn);
    void compareToggleClicked();
    void compareSourceSwap();
    void renderAlbumListChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static LuRendAlbumPane* albumPane();
    // A page named `name` with a vertical box of `margin` and `spacing`.
    static QWidget* newPage(QWidget* parent, const QString& name, QVBoxLayout*& box, int margin = 5, int spacing = 5);
    // Replaces value `index` of the active layer's three (read with `get`,
    // stored with `set`) and updates the result.
    void setLayerValue(int index, float value, float (LuImageLayer::*get)(int) const,
                       void (LuImageLayer::*set)(float, float, float));
    void buildFilterSet(std::vector<std::unique_ptr<LuImageFilter>>& set);
    void buildLayout();
    QWidget* buildImageSourceArea();
    QWidget* buildBlendOptions(QWidget* parent);
    QWidget* buildBlendRange(QWidget* parent);
    QWidget* buildOrientationPage(QWidget* parent);
    QGroupBox* buildAlbumStrip(QWidget* parent);
    void buildAdjustTabs();
    void buildViewTabs();
    // Puts album picture `menuId` on `side`, naming its button after the entry.
    void imageMenuChanged(int side, int menuId);
    void iconDropped(int side, QWidget* dropSource);
    void buildSourceMenu(int side);
    void buildCompareMenu(int side);
    // A choice in `menu` names `button` after the entry, then calls `slot` with its id.
    void connectIdMenu(QMenu* menu, QPushButton* button, void (LuEditTextureDlg::*slot)(int));
    // The blend settings' way to updateResult.
    void resultChanged();
    void showResultSize(int width, int height);
    void setZoomButtons(float zoom);
    float currentZoom() const;
    // The zoom of the view shown becomes `zoom`, drawn from `previousZoom`.
    void applyZoom(float zoom, float previousZoom);
    QWidget* buildColorPage(QWidget* parent);
    QWidget* buildFiltersPage(QWidget* parent);
    LuFilterListView* buildFilterListView(QWidget* parent);
    // Selects the row of the layer's filter, or none.
    void selectLayerFilter(LuImageLayer* layer);
    QWidget* buildLevelsPage(QWidget* parent);
    QWidget* buildComparePage(QWidget* parent);
    QWidget* buildAlignOptions(QWidget* parent);
    QGroupBox* buildHelpBar(QWidget* parent);
    void compareMenuChanged(int side, int menuId);
    void refreshAlbumCompareSources(LuRendAlbumPane* pane);
    // The composition of both compare pictures by the compare type.
    QImage composeComparison() const;
    // Names the level type button after `type`.
    void showLevelType(int type);
    QWidget* buildBrightnessPage(QWidget* parent);
    QWidget* buildCommandButtons(QWidget* parent);
    QWidget* buildResultsPage(QWidget* parent);
    QPushButton* commandButton(QWidget* parent, const QString& text, const QString& name, void (LuEditTextureDlg::*slot)());
    QToolButton* resultsToolButton(QWidget* parent, const QString& text, const QString& name, const QIcon& icon,
                                   void (LuEditTextureDlg::*slot)());
    void refreshHistogramGraph();
    // Shows `source` in `view` at `zoom` (fitted when it fits or a fit was
    // asked for; lowered after a failed scaling), keeping the middle point
    // that was there at `previousZoom`.
    void showInView(const QImage& source, float& zoom, float previousZoom, LuLayerResultView* view, LuImageWgt* display);
    static QString menuText(const QMenu* menu, int id);

    int activeLayerId = 0;
    LuImageLayer* layers[2] = {nullptr, nullptr};
    QImage* resultImage = nullptr;
    int updateDepth = 0;
    OxQ3ButtonGroup* imageSrcGroup = nullptr;
    OxQ3PopupMenu* imageMenu[2] = {nullptr, nullptr};
    QPushButton* imageMenuButton[2] = {nullptr, nullptr};
    LuImageLabel* thumbnail[2] = {nullptr, nullptr};
    int blendType = 0;
    float blendStrength = 1.0f;
    QWidget* blendRangeWidget = nullptr;
    float blendMin = 0.25f;
    float blendMax = 0.75f;
    QWidget* blendAlignWidget = nullptr;
    int blendAlignH = 0;
    int blendAlignV = 0;
    QTabWidget* adjustTabs = nullptr;
    OxQ3PopupMenu* levelTypeMenu = nullptr;
    OxFloatSlider* levelMinSlider = nullptr;
    OxFloatSlider* levelMaxSlider = nullptr;
    OxFloatSlider* levelMidSlider = nullptr;
    LuHistogramGraphWgt* histogramGraph = nullptr;
    OxQ3ButtonGroup* colorTypeGroup = nullptr;
    QLabel* colorLabel[3] = {nullptr, nullptr, nullptr};
    OxFloatSlider* colorSlider[3] = {nullptr, nullptr, nullptr};
    OxFloatSlider* brightSlider[3] = {nullptr, nullptr, nullptr};
    OxQ3ButtonGroup* flipGroup = nullptr;
    OxQ3ButtonGroup* rotateGroup = nullptr;
    LuRendAlbumIconView* albumIconView = nullptr;
    QGroupBox* albumTitle = nullptr;
    QTabWidget* viewTabs = nullptr;
    LuLayerResultView* resultsScrollView = nullptr;
    LuImageWgt* resultsDisplayWgt = nullptr;
    QLabel* resultSizeLabel = nullptr;
    LuLayerResultView* compareScrollView = nullptr;
    LuImageWgt* compareDisplayWgt = nullptr;
    QImage* compareImage[2] = {nullptr, nullptr};
    bool compareImageOwned[2] = {false, false};
    OxQ3PopupMenu* compareMenu[2] = {nullptr, nullptr};
    OxQ3PopupMenu* compareTypeMenu = nullptr;
    int compareType = 1;
    int compareMenuId[2] = {-1, -1};
    int compareFixedCount = 0;
    int compareShowRight = 0;
    OxFloatSlider* compareSlider = nullptr;
    QPushButton* compareToggleBtn = nullptr;
    float resultsZoom = 1.0f;
    float compareZoom = 1.0f;
    bool fitRequested = false;
    QLabel* zoomLabel = nullptr;
    QPushButton* zoomInBtn = nullptr;
    QPushButton* zoomOutBtn = nullptr;
    QPushButton* zoomFitBtn = nullptr;
    std::vector<std::unique_ptr<LuImageFilter>> filters;
    int selFilterPos = -1;
    LuFilterListView* filterListView = nullptr;
    QWidget* filterOptionsWidget = nullptr;
    QHBoxLayout* filterOptionsLayout = nullptr;
    QWidget* filterOptionsParent = nullptr;
    std::vector<std::unique_ptr<LuImageFilter>> secondaryFilters;
};
