#pragma once

#include "oxbasicdialog.h"
#include "oxnaturalspline.h"
#include "oxwarpenzone.h"

#include <QPointer>
#include <memory>

class OxNode;
class OxQ3ButtonGroup;
class OxSplineView;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Warpen Spline Editor": picks a zone of the scene and edits its falloff
// spline in place. Undo Last takes back the last mouse action, Undo All and
// cancelling restore the spline as it was when the zone was chosen.
class OxSplineDialog : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxSplineDialog(QWidget* parent = nullptr);
    ~OxSplineDialog() override;

    OxWarpenZone* getZone() const { return m_zone; }
    OxSplineView* getView() const { return m_view; }
    QComboBox* getZoneList() const { return m_zones; }
    OxQ3ButtonGroup* getActionGroup() const { return m_action; }

public Q_SLOTS:
    void onSelectPoint();
    void onInsertPoint();
    void onDeletePoint();
    void onGrid();
    void onSelectionChanged(int index);
    void onAddedNode(OxNode* node);
    void onRemovedNode(OxNode* node);
    void onSceneCleared();
    void onCopy();
    void onPaste();
    void onSplineChanged();
    void reject() override;
    void undoAll();
    void undoLast();

private:
    void refillZoneList();
    void chooseInitialZone();
    OxNaturalSpline* editedSpline() const;
    // Assigns `spline` to the edited spline and repaints.
    void restore(const OxNaturalSpline& spline);

    QComboBox* m_zones;
    OxQ3ButtonGroup* m_action;
    OxSplineView* m_view;
    QPushButton* m_undoLast;
    QPushButton* m_undoAll;
    QCheckBox* m_showGrid;
    QPointer<OxWarpenZone> m_zone;
    std::unique_ptr<OxNaturalSpline> m_clipboard;
    OxNaturalSpline m_start;
};
