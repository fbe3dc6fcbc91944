#pragma once

#include <QFrame>
#include <QPointer>

class OxEasyPosingTool;
class OxFloatSlider;
class OxIntSlider;
class OxScript;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollArea;

// The options of the physics posing tool ("MovanaOptions"): pin commands,
// pin and drag positions, the move gizmo, the simulation speed, the
// stiffness of the selected bones and the bone-dynamics file. Every control
// acts on the tool at once; the pane keeps no settings of its own and
// follows the tool and the selection when it repaints.
class OxEasyPosingPane : public QFrame {
    Q_OBJECT
public:
    OxEasyPosingPane(QWidget* parent, OxEasyPosingTool* tool);

    // The speed slider's position for a step size, computed in single
    // precision as the slider always was (0.15 gives 56).
    static int speedOption(float stepSize);

public Q_SLOTS:
    // Appends the lines that restore the tool's settings when run.
    void saveState(OxScript& script);
    void setDragPosition(int position);
    void setPinPosition(int position);
    void setAutoManipMode(bool on);
    void setGizmo(int gizmo);
    void setSpeedOption(int option);
    // Shows the tool's settings and the selection's stiffness; the stiffness
    // group only while a bone is selected. Also done when the pane paints.
    void refresh();

private Q_SLOTS:
    void setHoldDrag(bool hold);
    void setDragMode(int gizmo);
    void setSpeedOptions(int solver);
    void togglePins();
    void unPinAll();
    void setNumSteps(int steps);
    void setStepSize(float size);
    void setSpeed(int speed);
    void setSpongy(int value);
    void setSpringy(int value);
    void setStiffness(float stiffness);
    void setMass(float mass);
    void resetBoneStiffness();
    void resetFigrStiffness();
    void selectStiffnessFile();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* addGroup(const QString& title);
    QPushButton* addButton(QGroupBox* group, const char* name, const QString& text);
    QComboBox* addCombo(QGroupBox* group, const char* name, const QString& label, const QStringList& items);
    void addHelp(QWidget* widget, const QString& title, const QString& text) const;

    QPointer<OxEasyPosingTool> m_tool;
    QScrollArea* m_scroll;
    QWidget* m_contents;
    QList<QGroupBox*> m_groups;
    QList<QWidget*> m_fixedRows;
    QComboBox* m_pinPosition;
    QComboBox* m_dragPosition;
    QComboBox* m_gizmo;
    OxIntSlider* m_speed;
    QGroupBox* m_stiffnessGroup;
    OxFloatSlider* m_stiffness;
};
