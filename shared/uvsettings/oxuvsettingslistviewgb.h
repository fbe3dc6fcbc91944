#pragma once

#include <QGroupBox>

class OxUvSettingsListView;

// The UV-set page of the FBX export options: a caption over the list.
class OxUvSettingsListViewGB : public QGroupBox {
    Q_OBJECT
public:
    OxUvSettingsListViewGB(QWidget* parent, const QString& name);

    virtual void buildContents(QWidget* parent);
    OxUvSettingsListView* getListView() const { return m_listView; }

private:
    OxUvSettingsListView* m_listView = nullptr;
};
