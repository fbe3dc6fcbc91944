#pragma once

#include "oxnaturalspline.h"

#include <QColor>
#include <QGLWidget>
#include <QMatrix4x4>
#include <QPoint>
#include <QRect>

// Draws a falloff spline with its control points and lets the user move
// (mode 0), insert (1) and delete (2) points with the left button. Edits act
// on the spline given, in place.
class OxSplineView : public QGLWidget {
    Q_OBJECT
public:
    enum Mode { MoveMode = 0, InsertMode = 1, DeleteMode = 2 };

    explicit OxSplineView(QWidget* parent = nullptr);

    OxNaturalSpline* getSpline() const { return m_spline; }
    // Edits `spline` (or nothing): no point selected, the range recomputed.
    void setSpline(OxNaturalSpline* spline);
    // The spline as it was at the last mouse press.
    const OxNaturalSpline& getBackup() const { return m_backup; }
    int getSelected() const { return m_selected; }
    int getMode() const { return m_mode; }
    bool isGridShown() const { return m_grid; }
    float getYMin() const { return m_yMin; }
    float getYMax() const { return m_yMax; }
    // The index of the control point under widget point `at`, -1 for none.
    int pickPoint(const QPoint& at);

Q_SIGNALS:
    void splineChanged();

public Q_SLOTS:
    void onGrid();
    void deleteSelectedPoint();
    void setMode(int mode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void updateRange();
    // Repaints now: the matrices that picking and un-projection use follow.
    void redraw();
    void loadProjection();
    void drawBackground() const;
    void drawCurve() const;
    void drawPoints() const;
    // The scene point under widget point `at` at window depth 0.
    bool sceneAt(const QPoint& at, QVector3D& point) const;
    void updateScene() const;

    QColor m_background = Qt::white;
    OxNaturalSpline* m_spline = nullptr;
    QPoint m_lastPosition;
    bool m_grid = true;
    bool m_picking = false;
    int m_selected = -1;
    int m_mode = MoveMode;
    QRect m_viewport;
    QMatrix4x4 m_projection;
    QMatrix4x4 m_modelView;
    float m_yMax = 1.0f;
    float m_yMin = 0.0f;
    OxNaturalSpline m_backup;
};
