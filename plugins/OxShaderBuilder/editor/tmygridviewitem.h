#pragma once

#include <QListWidgetItem>
#include <QObject>
#include <QPixmap>

class TMyGridView;
class VDShaderDef;

// One shader of the gallery: its definition, the caption it paints and its
// icon (the definition's ready pixmap or its thumbnail). Items sort by their
// sort key, the caption unless set.
class TMyGridViewItem : public QObject, public QListWidgetItem {
    Q_OBJECT
public:
    enum { Rtti = 0x88884321 };
    // The side of a tile's picture, in pixels.
    static constexpr int kThumbnailSide = 91;

    TMyGridViewItem(TMyGridView* view, const QString& caption, VDShaderDef* def);

    int rtti() const { return Rtti; }
    VDShaderDef* definition() const { return m_definition; }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setSortKey(const QString& key) { m_sortKey = key; }
    QString sortKey() const { return m_sortKey.isNull() ? m_caption : m_sortKey; }
    // Kept as the item's decoration, where views and tests read a tile's picture.
    QPixmap pixmap() const { return data(Qt::DecorationRole).value<QPixmap>(); }
    void setPixmap(const QPixmap& pixmap) { setData(Qt::DecorationRole, pixmap); }
    // Takes the definition's picture again, as after a save gave it a thumbnail.
    void refreshPixmap();

    bool operator<(const QListWidgetItem& other) const override;

Q_SIGNALS:
    void clicked();

private:
    VDShaderDef* m_definition;
    QString m_caption;
    QString m_sortKey;
};
