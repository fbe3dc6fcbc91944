#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class OxEzPropertiesSlider;
class OxProperty;
class QHeaderView;
class QVBoxLayout;

// The list view of a shaping page: a "Name"/"Value" header above a scrolling
// column of property sliders. The name column's width is shared by every
// list: a change in one reaches the others when they are next shown or filled.
class OxEzPropertyListWgt : public QWidget {
    Q_OBJECT
public:
    OxEzPropertyListWgt(QWidget* parent, QWidget* owner);

    QHeaderView* getHeader() const { return m_header; }
    const QList<OxEzPropertiesSlider*>& getSliders() const { return m_sliders; }
    static int getSharedLabelWidth() { return s_sharedLabelWidth; }
    static void setSharedLabelWidth(int width) { s_sharedLabelWidth = width; }

public Q_SLOTS:
    void clear();
    // Appends a slider per float property; other properties get none.
    void addProperties(QVector<OxProperty*> properties);
    void listHeadersResized(int logicalIndex, int oldSize, int newSize);
    void resizeListLabels(int width);
    void syncHeaderAndLabelSize();
    void headerHandleDoubleClicked(int logicalIndex);
    // Fits the shared width to the longest label of this list.
    void autoResizeLabels();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int s_sharedLabelWidth;
    QWidget* m_owner;
    QHeaderView* m_header;
    QWidget* m_container;
    QVBoxLayout* m_sliderLayout;
    QList<OxEzPropertiesSlider*> m_sliders;
};
