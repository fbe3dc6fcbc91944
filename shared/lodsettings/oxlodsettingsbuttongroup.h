#pragma once

#include <QGroupBox>

class OxLodSettingsListView;

// The level-of-detail page of the export options: a caption over the list.
class OxLodSettingsButtonGroup : public QGroupBox {
    Q_OBJECT
public:
    OxLodSettingsButtonGroup(QWidget* parent, const QString& name);

    virtual void buildContents(QWidget* parent);
    OxLodSettingsListView* getListView() const { return m_listView; }

private:
    OxLodSettingsListView* m_listView = nullptr;
};
