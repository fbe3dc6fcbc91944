/*
 * Extends the standard text menu with the block's ports; choosing one inserts its numbered marker
 * at the cursor. Without a block the input menu is empty.
 */
#include "tmyftextedit.h"

#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderoutput.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

void addPortEntry(QMenu* menu, TMyFTextEdit* edit, const TShaderInOutBase* port, int parameter)
{
    QAction* action = menu->addAction(QStringLiteral("%1 (%2)").arg(port->getName(), port->getVariable()));
    QObject::connect(action, &QAction::triggered, edit, [edit, parameter] { edit->insertVariable(parameter); });
}

} // namespace

TMyFTextEdit::TMyFTextEdit(QWidget* parent) : QTextEdit(parent)
{
    // Pasted text loses its formatting, so the code stays plain.
    setAcceptRichText(false);
}

// The caller owns the menu and has to delete it, as contextMenuEvent does.
QMenu* TMyFTextEdit::createPortMenu()
{
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    QMenu* inputs = menu->addMenu(tr("Insert Input"));
    const int inputCount = m_block ? m_block->inputs.size() : 0;
    for (int k = 0; k < inputCount; ++k)
        addPortEntry(inputs, this, m_block->inputs.at(k), k);
    if (m_block && m_block->outputs.size() > 1) {
        QMenu* outputs = menu->addMenu(tr("Insert Output"));
        for (int i = 1; i < m_block->outputs.size(); ++i)
            addPortEntry(outputs, this, m_block->outputs.at(i), inputCount + i);
    }
    return menu;
}

void TMyFTextEdit::insertVariable(int parameter)
{
    const int inputCount = m_block ? m_block->inputs.size() : 0;
    // With two inputs, parameters 0 and 1 give %1% and %2%, and output 1, passed as 3, gives %3%.
    // Output 0 would share %2% with the last input, so the menu starts at output 1.
    const int number = parameter < inputCount ? parameter + 1 : parameter;
    textCursor().insertText(QStringLiteral("%%1%").arg(number));
}

void TMyFTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createPortMenu();
    menu->exec(event->globalPos());
    delete menu;
}
