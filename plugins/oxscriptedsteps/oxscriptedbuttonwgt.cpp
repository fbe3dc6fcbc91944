/*
 * Keeps the list of steps and shows it as a column of buttons inside a stack that holds one scroll
 * page at a time. The steps own their buttons in effect: a page only borrows them, and rebuildPage
 * moves them off the old page before destroying it. Removing steps does not lay the page out
 * again, so callers follow a removal with rebuildPage. A click is traced back from the sending
 * button to its step, whose source and type go to OxScriptedStepsPane::runStep.
 */
#include "oxscriptedbuttonwgt.h"

#include "oxscriptedstepspane.h"
#include "oxseperatorwgt.h"
#include "oxstepbutton.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The spacing between the rows of a page, and what it adds to each button's height.
const int kRowSpacing = 3;

} // namespace

OxScriptedButtonWgt::OxScriptedButtonWgt(QWidget* parent) : QWidget(parent), m_stack(new QStackedWidget(this))
{
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rebuildPage();
}

// Deleting a button takes it off its parent's child list, so the QWidget destructor does not
// delete it again.
OxScriptedButtonWgt::~OxScriptedButtonWgt()
{
    for (int i = m_steps.getNum() - 1; i >= 0; --i)
        delete m_steps.at(i).button;
}

int OxScriptedButtonWgt::margin() const
{
    return style()->pixelMetric(QStyle::PM_CustomBase);
}

void OxScriptedButtonWgt::rebuildPage()
{
    // The buttons outlive the page: they wait on this widget, hidden.
    for (int i = 0; i < m_steps.getNum(); ++i)
        if (OxStepButton* button = m_steps.at(i).button) {
            button->hide();
            button->setParent(this);
            button->move(0, 0);
        }
    // Deleting the page also deletes its box and everything still in it. That is right for the
    // separators, which are made anew below, but would leave dangling button pointers in the
    // steps.
    if (m_page) {
        m_stack->removeWidget(m_page);
        delete m_page;
    }
    const int m = margin();
    m_page = new QScrollArea(m_stack);
    // The page follows the viewport's width, so no button reaches past the pane's right edge.
    m_page->setWidgetResizable(true);
    m_box = new QWidget;
    auto* rows = new QVBoxLayout(m_box);
    rows->setContentsMargins(m, m, m, m);
    rows->setSpacing(kRowSpacing);
    int height = 0;
    for (int i = 0; i < m_steps.getNum(); ++i) {
        OxScriptStep& step = m_steps.at(i);
        if (step.seperatorBefore) {
            rows->addWidget(new OxSeperatorWgt(m_box));
            height += OxSeperatorWgt::PageHeight;
        }
        // A button is created and connected once and then reused, so a click is not delivered
        // twice after several rebuilds.
        if (!step.button) {
            step.button = new OxStepButton(m_box, step.label);
            connect(step.button, &QPushButton::clicked, this, &OxScriptedButtonWgt::stepClicked);
        }
        step.button->setParent(m_box);
        step.button->move(0, 0);
        rows->addWidget(step.button);
        // Changing a widget's parent hides it, so a reused button has to be shown again.
        step.button->show();
        // Three buttons with a height hint of 20 and one separator give 3 * (20 + 3) + PageHeight,
        // that is 69 + PageHeight.
        height += step.button->sizeHint().height() + kRowSpacing;
    }
    rows->addStretch(1);
    m_box->setFixedHeight(height);
    m_page->setWidget(m_box);
    m_stack->addWidget(m_page);
    m_stack->setCurrentWidget(m_page);
}

// The index must be in range; it is not checked here. The button goes first, while the step still
// holds its pointer.
void OxScriptedButtonWgt::removeStepAt(int index)
{
    delete m_steps.at(index).button;
    m_steps.remove(index);
}

void OxScriptedButtonWgt::removeAllSteps()
{
    for (int i = m_steps.getNum() - 1; i >= 0; --i) {
        if (OxStepButton* button = m_steps.at(i).button) {
            button->hide();
            button->setParent(nullptr);
            delete button;
        }
        m_steps.remove(i);
    }
}

void OxScriptedButtonWgt::stepClicked()
{
    auto* button = qobject_cast<OxStepButton*>(sender());
    if (!button)
        return;
    for (int i = 0; i < m_steps.getNum(); ++i)
        if (m_steps.at(i).button == button) {
            // Copied first: the step's script may change or remove the steps.
            const QString source = m_steps.at(i).source;
            const int type = m_steps.at(i).type;
            OxScriptedStepsPane::runStep(source, type);
            return;
        }
}

// The stack is in no layout, so it is sized by hand. With a margin of 8, a width of 100 gives 92,
// and a width of 5 gives 0 rather than a negative size.
void OxScriptedButtonWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int m = margin();
    m_stack->setFixedSize(qMax(0, width() - m), qMax(0, height() - m));
}
