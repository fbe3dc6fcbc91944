#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class OxEzPropertiesControl;
class OxEzPropertiesDragger;
class OxEzPropertiesPage;
class OxProperty;
class QGridLayout;
class QSpacerItem;
class QTimer;

// The image view of a shaping page: a 3 x 3 grid whose eight outer cells
// show thumbnail controls and whose centre holds the mixing handle, with the
// mixer drop target below.
class OxEzIconGridWgt : public QWidget {
    Q_OBJECT
public:
    // Delay between the last value change and the refresh of the thumbnails.
    static constexpr int kRefreshDelay = 300;

    OxEzIconGridWgt(QWidget* parent, OxEzPropertiesPage* page);

    const QList<OxEzPropertiesControl*>& getControls() const { return m_controls; }
    int getNumSpacers() const { return m_spacers.size(); }
    OxEzPropertiesDragger* getDragger() const { return m_dragger; }
    QGridLayout* getGridLayout() const { return m_gridLayout; }

    // Gives the handle the centre cell's geometry.
    void placeDragger();
    void beginMix(int x, int y);
    void mix(int x, int y);
    void endMix(int x, int y);
    bool anyChanged() const;
    // Whether a refresh of the thumbnails waits for its delay.
    bool isRefreshPending() const;
    // Where the handle's top-left corner may go: the grid less the handle's
    // size, widened to reach every control's position.
    QRect mixArea() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

public Q_SLOTS:
    void clear();
    // Shows up to eight properties from the page's first index.
    void addProperties(QVector<OxProperty*> properties);
    // Thumbnail production: one control per timer tick.
    void scheduleMakeImages();
    // Makes the thumbnails again a moment after the last change of a shown
    // value, so that they show the figure's current shape.
    void scheduleRefresh();
    void cancelMakeImages();
    void makeImageTimeout();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    OxEzPropertiesPage* m_page;
    QGridLayout* m_gridLayout;
    QList<OxEzPropertiesControl*> m_controls;
    QList<QSpacerItem*> m_spacers;
    OxEzPropertiesDragger* m_dragger = nullptr;
    QTimer* m_imageTimer;
    QTimer* m_refreshTimer;
    QList<QMetaObject::Connection> m_valueConnections;
    // A thumbnail render changes values for its picture and puts them back.
    bool m_rendering = false;
    int m_nextImage = -1;
};
