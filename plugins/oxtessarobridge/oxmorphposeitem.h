#pragma once

#include "oxmorphsourceitem.h"

class QMimeData;

// "Pose:": the pose script run before a reversed source is loaded: "None",
// a script chosen in the file dialog, or one dropped on the row.
class OxMorphPoseItem : public OxMorphSourceItem {
public:
    OxMorphPoseItem(QTreeWidgetItem* parent, OxQuillen* options);

    // The "None" / "Browse..." menu of an enabled row.
    void editValue(const QPoint& pos, int col) override;
    void setValueText(const QString& text) override { setPoseFile(text); }
    void setPoseFile(const QString& path);
    // The first local file of a drop, when it is a script; else a warning
    // box and the pose stays. Only while the row takes drops.
    void dropped(const QMimeData* data);

private:
    // The file dialog's answer; "None" when cancelled.
    QString browse() const;
};
