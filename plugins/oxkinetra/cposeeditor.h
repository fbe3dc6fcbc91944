#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class CBoneSelector;
class Kinetra;
class OxFloatProperty;
class OxMorph;
class OxNode;
class OxSkeleton;
class OxUndoStackHold;
class OxViewportMgr;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The page of the template posing pane: the "Reset Pose" button, the
// template picture and hints on what drags do. It follows the scene's
// selection to choose the figure the picture drives, turns the picture's
// drags into rotation and morph values (one undo step per drag) and relays
// pins between the picture and the physics posing tool.
class CPoseEditor : public QWidget {
    Q_OBJECT
public:
    // The drag hints, in the order of their rows.
    enum Hint { LeftHorizontal = 0, LeftVertical = 1, RightHorizontal = 2, RightVertical = 3 };
    // What a drag drives: nothing, the current bone's rotations, a morph.
    enum Mode { NoMode = 0, RotationMode = 1, MorphMode = 2 };

    CPoseEditor(Kinetra* pane, const QString& templateFile, QWidget* parent = nullptr, const char* name = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~CPoseEditor() override;

    // The pane's editor while it exists, else null; the pane sets it.
    static CPoseEditor* current();
    static void setCurrent(CPoseEditor* editor);
    // Whether the physics posing tool holds `node` pinned; false without the tool.
    static bool isPinned(OxNode* node);

    bool useMDS() const { return m_useMDS; }
    void setUseMDS(bool on) { m_useMDS = on; }
    void selectBone(OxNode* node);
    // Shows a pin change made elsewhere in the picture.
    void setPinState(OxNode* node, bool pinned);

    CBoneSelector* selector() const { return m_selector; }
    QPushButton* resetButton() const { return m_resetButton; }
    QLabel* hintIcon(Hint hint) const { return m_hintIcons[hint]; }
    QLabel* hintText(Hint hint) const { return m_hintTexts[hint]; }
    OxSkeleton* figure() const;
    int mode() const { return m_mode; }

public Q_SLOTS:
    void figrSelChanged(const QString& label);
    void primSelNode(OxNode* node);
    void mouseRotIsActive();
    void mouseRotMoved(int x, int y, int z);
    void mouseRotStopped(int x, int y, int z);
    void sceneCleared();
    void blockRefresh();
    void unblockRefresh();
    void changeTemplates(const QString& file);
    void pinBtnPressd();
    void chgPinState(OxNode* node, bool nuState);
    void horizMouseStr(const QString& left, const QString& right);
    void vertMouseStr(const QString& left, const QString& right);
    void resetCtrlValue();
    void resetMCtrlValue();
    void resetFigrPose();
    void newSSelect(OxNode* node);
    void selNewTab(const QString& label);
    void newMSelect(OxMorph* morph);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildHintRow(QVBoxLayout* editorLayout, Hint horizontal, Hint vertical);
    void loadHintIcons();
    void showFigure(const QString& label);
    // Makes the figure labelled `label` the picture's; `selectIt` selects a
    // found figure in the scene instead of handing it to the physics tool.
    void takeFigure(const QString& label, bool selectIt);
    void selectInScene(OxNode* node, bool forced);
    void deselectAll();
    void setHintTexts(Hint left, const QString& leftText, Hint right, const QString& rightText);
    // A fresh undo step; one still open is dropped.
    void openStep();
    void acceptStep();
    void startManipulation();
    void endManipulation();

    QPointer<Kinetra> m_pane;
    int m_mode = NoMode;
    bool m_useMDS = true;
    bool m_busy = false;
    // Set while this editor holds the viewports in manipulation.
    bool m_manipulating = false;
    QPointer<OxViewportMgr> m_viewportMgr;
    std::unique_ptr<OxUndoStackHold> m_undoHold;
    QString m_templateFile;
    CBoneSelector* m_selector = nullptr;
    QPushButton* m_resetButton = nullptr;
    std::array<QLabel*, 4> m_hintIcons{};
    std::array<QLabel*, 4> m_hintTexts{};
    QString m_figureLabel;
    QPointer<OxSkeleton> m_figure;
    // The current bone's X, Y and Z rotations and their values when the drag began.
    std::array<QPointer<OxFloatProperty>, 3> m_rotations;
    std::array<float, 3> m_bases{};
    QPointer<OxFloatProperty> m_morphValue;
    float m_morphBase = 0.0f;
};
