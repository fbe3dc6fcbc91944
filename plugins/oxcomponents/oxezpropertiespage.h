#pragma once

#include <QFrame>
#include <QVector>

class OxEzIconGridWgt;
class OxEzPageHeaderWgt;
class OxEzPropertyListWgt;
class OxProperty;
class QStackedLayout;

// One page of the shaping pane: a header above either the image grid (eight
// properties at a time) or the list of all the page's properties.
class OxEzPropertiesPage : public QFrame {
    Q_OBJECT
public:
    // `wgt` is the pane body, also the parent: its slot setMode(int) switches
    // every page, and its "mode" property is the view mode in force.
    explicit OxEzPropertiesPage(QWidget* wgt);

    QWidget* getWgt() const { return m_wgt; }
    OxEzPageHeaderWgt* getHeader() const { return m_header; }
    OxEzIconGridWgt* getGrid() const { return m_grid; }
    OxEzPropertyListWgt* getList() const { return m_list; }
    int getFirstIndex() const { return m_firstIndex; }
    int getNumProperties() const { return m_properties.size(); }
    int getMode() const;

    void setProperties(QVector<OxProperty*> properties);
    // 0: image grid, 1: list.
    void setMode(int mode);

public Q_SLOTS:
    // Shows image-view page `index` (from 1) and refills both views.
    void gotoProperties(int index);
    void updateIconImages();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString emptyPageHint() const;

    QWidget* m_wgt;
    OxEzPageHeaderWgt* m_header;
    OxEzIconGridWgt* m_grid;
    OxEzPropertyListWgt* m_list;
    QStackedLayout* m_stack;
    QVector<OxProperty*> m_properties;
    int m_firstIndex = 0;
};
