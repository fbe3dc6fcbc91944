#pragma once

#include "oxpane.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class OxElement;
class OxNode;
class OxScriptedButtonWgt;
class OxSkeleton;
class OxStepButton;
class QLabel;

// The pane "Steps": a column of buttons that scripts define, each running a
// script file, script code or an action. Four signal scripts follow the
// scene and the layouts; restoring a layout runs its step script.
class OxScriptedStepsPane : public OxPane {
    Q_OBJECT
public:
    // Any int is a value of the type: scripts may pass numbers outside the list (stored as File).
    enum SourceType : int { File = 0, Code = 1, Action = 2 };
    Q_ENUM(SourceType)

    explicit OxScriptedStepsPane(QWidget* parent = nullptr);
    ~OxScriptedStepsPane() override;

    OxScriptedButtonWgt* getButtonList() const { return m_buttons; }

    // Runs a script file (found through the scripts folders, else as given)
    // or evaluates code, with `objects` as globals under `names`. Failures go
    // to the Qt warning output and the log.
    static void executeScript(const QString& source, const QStringList& names = QStringList(),
                              const QList<QObject*>& objects = QList<QObject*>());
    static void evalScript(const QString& code, const QStringList& names = QStringList(),
                           const QList<QObject*>& objects = QList<QObject*>());
    // What a click on a step does: its source by its type.
    static void runStep(const QString& source, int type);

public Q_SLOTS:
    void clearAllSteps();
    void clearSignalScripts();
    void removeStepByLabel(const QString& label);
    void removeStep(int index);
    OxElement* getDataHolder();
    void setStep(int index, const QString& label, const QString& source, OxScriptedStepsPane::SourceType type);
    void setStep(int index, const QString& label, const QString& source);
    void addStep(const QString& label, const QString& source, OxScriptedStepsPane::SourceType type, bool seperatorBefore,
                 int index);
    void addStep(const QString& label, const QString& source, OxScriptedStepsPane::SourceType type, bool seperatorBefore);
    void addStep(const QString& label, const QString& source, OxScriptedStepsPane::SourceType type);
    void addStep(const QString& label, const QString& source);
    int getNumSteps();
    int getStep(const QString& label);
    OxStepButton* getButton(int index);
    QString getScript(int index);
    QString getLabel(int index);
    void setActivityChangeScript(const QString& source);
    void setNodeAddScript(const QString& source);
    void setSkeletonAddScript(const QString& source);
    void setSelectionChangeScript(const QString& source);
    QString getActivityChangeScript(const QString& source);
    QString getNodeAddScript(const QString& source);
    QString getSkeletonAddScript(const QString& source);
    QString getSelectionChangeScript(const QString& source);

private Q_SLOTS:
    void skeletonAdded(OxSkeleton* node);
    void nodeAdded(OxNode* node);
    void primarySelectionChanged(OxNode* node);
    void activeLayoutChanged(int which);
    void layoutRestored(const QString& filename);
    void sceneLoadStarting();
    void sceneLoaded();
    void nodeRemoved(OxNode* node);

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The event that runs the selection-change script once the changes of one turn are done.
    static constexpr int SelectionEvent = 1026;

    // Lays the button list out again after a change of the steps.
    void nudge();
    // Without steps the pane tells how to get some.
    void showHintWhenEmpty();
    // Runs a signal script, when set, with `object` as the global `name`.
    static void runSignalScript(const QString& script, const char* name, QObject* object);

    OxScriptedButtonWgt* m_buttons;
    QLabel* m_hint;
    QString m_selectionChangeScript;
    QString m_skeletonAddScript;
    QString m_nodeAddScript;
    QString m_activityChangeScript;
    // Guarded: a node deleted before the posted event is handled reaches the script as null.
    QPointer<OxNode> m_pendingNode;
    bool m_selectionPending = false;
    OxElement* m_dataHolder;
    QList<OxNode*> m_pendingNodes;
    QList<OxSkeleton*> m_pendingSkeletons;
    bool m_loading = false;
};
