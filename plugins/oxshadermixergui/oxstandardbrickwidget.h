#pragma once

#include "oxbrickoptionsframe.h"
#include "oxshaderbrick.h"

#include <QScopedPointer>

class OxProperty;
class OxWidgetGroup;
template <typename T> class QSet;

// The parameter editor of a brick that names no editor of its own: the
// brick's parameters in collapsible groups "Outputs", "Inputs" and
// "Settings", one row per parameter (a label, or the bar of the parameter's
// group of property widgets) whose middle places its connector. Changes to
// the brick's parameters rebuild it once the event loop runs.
class OxStandardBrickWidget : public OxBrickOptionsFrame {
    Q_OBJECT
public:
    OxStandardBrickWidget();
    ~OxStandardBrickWidget() override;

    void setBrick(OxShaderBrick* brick) override;
    int getParamCenterY(OxBrickParam* param) const override;
    int getConnectorSize() const override { return 20; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void resetLayout(bool updateParent);
    void collapsedFired();
    void paramChange();
    void promptForLabel();

private:
    void rebuildGroups();
    void removeGroups();
    OxWidgetGroup* makeGroup(const QString& label);
    void buildParamGroup(const QString& groupName, int direction, OxWidgetGroup*& group);
    QWidget* createPropertyWidget(OxProperty* property, OxWidgetGroup* group);
    void addRemainingProperties(const QSet<OxProperty*>& used, OxWidgetGroup* group);
    OxBrickParam* paramOfRow(QWidget* widget) const;
    // Lays an output row's label beside the port's oval, inside the brick.
    void keepLabelClearOfPort(QWidget* row, OxBrickParam* param) const;

    struct Data;
    QScopedPointer<Data> d;
};
