/*
 * Builds the frame the wizard's dialogs share: a column for the dialog's own widgets above one row
 * of buttons. The constructor installs the column, the first addButton creates the row, and finish
 * sizes the dialog. Body widgets therefore go in before the first button, and finish comes last,
 * when the contents can be measured. The helper may be a local variable, as its widgets and
 * layouts belong to the dialog through Qt's parenting.
 */
#include "oxstartupdialoglayout.h"

#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxmainwindow.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int whatsThisPixmap = 0x48;

// Null without an application, window or action; the help button then has no shortcut and no click
// handler.
OxAction* whatsThisAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    return window ? window->getActionMgr()->findAction(QStringLiteral("OxWhatsThisAction")) : nullptr;
}
} // namespace

const int OxStartupDialogLayout::windowFlags = Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

OxStartupDialogLayout::OxStartupDialogLayout(QDialog* dialog, const QString& objectName)
    : m_dialog(dialog), m_body(new QVBoxLayout(dialog))
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(QDialog::tr("Nuvora Tutorial Listing"));
    m_body->setContentsMargins(10, 10, 10, 10);
    m_body->setSpacing(10);
}

QPushButton* OxStartupDialogLayout::addButton(const QString& text, int minimumWidth, const char* whatsThis, bool isDefault)
{
    // Only the first call builds the row, so the help button and the spacer come once and the
    // dialog's buttons follow them.
    if (!m_buttons) {
        auto* box = new QGroupBox(m_dialog);
        box->setFlat(true);
        m_buttons = new QHBoxLayout(box);
        m_buttons->setContentsMargins(5, 5, 5, 5);
        m_buttons->setSpacing(5);
        auto* help = new QPushButton(box);
        help->setObjectName(QStringLiteral("OxWhatsThisButton"));
        help->setIcon(QIcon(m_dialog->style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + whatsThisPixmap))));
        help->setFixedHeight(20);
        help->setWhatsThis(
            QStringLiteral("<b>What's This? :</b><br>Click here to activate the interactive help tool, for the dialog. "));
        if (OxAction* action = whatsThisAction()) {
            help->setShortcut(action->shortcut());
            QObject::connect(help, &QPushButton::clicked, action, &QAction::trigger);
        }
        m_buttons->addWidget(help);
        m_buttons->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_body->addWidget(box);
    }
    // The group box is not kept as a member; it is reached as the widget the row is installed on.
    auto* button = new QPushButton(text, m_buttons->parentWidget());
    button->setMinimumWidth(minimumWidth);
    button->setWhatsThis(QString::fromLatin1(whatsThis));
    button->setDefault(isDefault);
    m_buttons->addWidget(button);
    return button;
}

void OxStartupDialogLayout::finish(const QSize& initial)
{
    // The fonts and metrics of the style, not the defaults, size the buttons;
    // the preferred size keeps their texts and heights whole, and a wrapped
    // question is as tall as the width it gets.
    m_dialog->ensurePolished();
    m_body->activate();
    // With an initial 320 x 0 and a size hint of 250 x 90 this gives 320 x 90; if the wrapped text
    // needs 110 at that width, the height becomes 110.
    QSize size = initial.expandedTo(m_dialog->sizeHint());
    if (m_dialog->hasHeightForWidth())
        size.setHeight(qMax(size.height(), m_dialog->heightForWidth(size.width())));
    m_dialog->resize(size);
    m_dialog->setFixedSize(size);
}
