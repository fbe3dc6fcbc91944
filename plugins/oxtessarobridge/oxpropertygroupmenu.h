#pragma once

#include "oxq3popupmenu.h"

#include <QStringList>

// The property-group paths of the selected figure (its bones' too) to pick
// from, after "Create..." which lets the user type a new path.
class OxPropertyGroupMenu : public OxQ3PopupMenu {
    Q_OBJECT
public:
    static constexpr int createId = 0x0FFFFFFF;

    OxPropertyGroupMenu(QWidget* parent, const QString& name);

    // The chosen path; `current` when the menu is dismissed or "Create..." cancelled.
    QString chooseGroup(const QString& current, const QPoint& pos);

    // The group paths of the primary selection (a bone stands for its figure)
    // and then of the figure's bones, each once, in the order first met.
    static QStringList selectionGroupPaths();

private:
    QStringList m_paths;
};
