/*
 * Shows the current node as the button's text and builds a new menu for every press. A press runs
 * showMenu(), which lets owners set the list, builds the menu and waits for it; a chosen entry
 * goes through choose(). Nodes are held by QPointer, so those deleted meanwhile read as null.
 */
#include "oxnodemenu.h"

#include "oxnode.h"
#include "oxscene.h"

#include <QMenu>
#include <memory>

OxNodeMenu::OxNodeMenu(QWidget* parent, const QString& name, bool allowNone) : QPushButton(parent), m_allowNone(allowNone)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &OxNodeMenu::showMenu);
    selectNode(nullptr);
}

OxNodeMenu::~OxNodeMenu() = default;

OxNode* OxNodeMenu::getCurrent() const
{
    return m_current;
}

void OxNodeMenu::selectNode(OxNode* node)
{
    m_current = node;
    setText(node ? node->getLabel() : tr("None"));
}

void OxNodeMenu::setNodeList(const QList<OxNode*>& nodes)
{
    m_nodes.clear();
    for (OxNode* node : nodes)
        m_nodes << node;
    // Tells a list that was set empty from one never set: the first offers no nodes, the second
    // the whole scene.
    m_hasList = true;
}

QList<OxNode*> OxNodeMenu::getNodeList() const
{
    if (!m_hasList)
        return oxScene ? oxScene->getNodeList() : QList<OxNode*>();
    QList<OxNode*> nodes;
    // Nodes deleted since the list was set are passed over.
    for (const QPointer<OxNode>& node : m_nodes)
        if (node)
            nodes << node;
    return nodes;
}

QMenu* OxNodeMenu::buildMenu()
{
    auto* menu = new QMenu;
    if (m_allowNone)
        connect(menu->addAction(tr("None")), &QAction::triggered, this, [this] { choose(nullptr); });
    for (OxNode* node : getNodeList()) {
        QAction* entry = menu->addAction(node->getLabel());
        entry->setCheckable(true);
        entry->setChecked(node == m_current);
        // The entry keeps a guarded pointer, so choosing a node that was deleted while the menu
        // was open does nothing.
        connect(entry, &QAction::triggered, this, [this, target = QPointer<OxNode>(node)] {
            if (target)
                choose(target);
        });
    }
    return menu;
}

void OxNodeMenu::showMenu()
{
    // Must come before buildMenu(), or a list set in response would miss this menu.
    emit aboutToShowMenu();
    const std::unique_ptr<QMenu> menu(buildMenu());
    menu->exec(mapToGlobal(QPoint(0, height())));
}

void OxNodeMenu::choose(OxNode* node)
{
    // Updated first, so that slots of selectionChanged find the new node through getCurrent().
    selectNode(node);
    emit selectionChanged(node);
}
