#pragma once

#include "oxpane.h"

#include <QPointer>

class OxObject;
class OxSplineDialog;
class QCheckBox;

// The pane "Warpen": creates deformers, applies them to and takes them off
// the selected nodes, bakes them into morphs and opens the spline editor.
class OxWarpenPane : public OxPane {
    Q_OBJECT
public:
    explicit OxWarpenPane(QWidget* parent = nullptr);
    QSize sizeHint() const override;

    OxSplineDialog* getSplineDialog() const;

public Q_SLOTS:
    void onSpawnWarpen();
    void onEditSpline();
    void onSpawnMorph();
    void onAddNode();
    void onRemoveWarpen();
    void onRemoveAllWarpens();
    QString getUniqueModifierName(const QString& name, OxObject* obj);

private:
    QPointer<OxSplineDialog> m_splineDialog;
    QCheckBox* m_createRootControl;
    QCheckBox* m_deleteApplied;
    QCheckBox* m_applyMorph;
};
