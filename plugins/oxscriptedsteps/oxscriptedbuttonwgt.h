#pragma once

#include "oxscriptstep.h"
#include "oxtarray.h"

#include <QWidget>

class QScrollArea;
class QStackedWidget;

// The column of step buttons: a page in a scroll area that is built afresh,
// its buttons kept, after every change of the steps.
class OxScriptedButtonWgt : public QWidget {
    Q_OBJECT
public:
    explicit OxScriptedButtonWgt(QWidget* parent = nullptr);
    ~OxScriptedButtonWgt() override;

    OxTArray<OxScriptStep>& steps() { return m_steps; }
    const OxTArray<OxScriptStep>& steps() const { return m_steps; }
    // The widget that holds the page's separators and buttons; null before the first page.
    QWidget* getPageBox() const { return m_box; }

    // Lays the steps out on a new page.
    void rebuildPage();
    // Destroys the button of step `index` and removes the step.
    void removeStepAt(int index);
    // Destroys every step and its button, last first.
    void removeAllSteps();

public Q_SLOTS:
    void stepClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int margin() const;

    QStackedWidget* m_stack;
    QScrollArea* m_page = nullptr;
    QWidget* m_box = nullptr;
    OxTArray<OxScriptStep> m_steps{8};
};
