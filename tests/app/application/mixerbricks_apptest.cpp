// The shader mixer's "Insert Brick..." menu as a user works through it: every
// entry gives, in a window of a kind that takes it, a brick with a connector
// for each of its parameters; every pattern, math and lighting brick wired to
// the surface colour changes the rendered sphere; no port's oval covers its
// label; the catalogue shows whole brick names. The mixer's own classes are reached through their slots only.
#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxquestions.h"
#include "oxshaderbrick.h"
#include "oxshadermixerutility.h"
#include "oxtesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Compares the exact class name, so unlike QObject::inherits() it rejects subclasses. A null
// object gives false, which lets callers pass the result of a failed cast directly.
bool isA(const QObject* object, const char* className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}

// Searches children at any depth and returns the first hit. T narrows the search and sets the type
// returned, while the class name picks out mixer classes whose types are not known here.
template <class T = QObject> T* childOfClass(const QObject* parent, const char* className)
{
    for (T* child : parent->findChildren<T*>())
        if (isA(child, className))
            return child;
    return nullptr;
}

// Calls a slot of a mixer class that returns a pointer to a QObject of a
// class of the mixer (`returnType`, e.g. "OxBrickUserScene*").
QObject* slotObject(QObject* target, const char* slot, const char* returnType, QGenericArgument arg = QGenericArgument())
{
    // Qt compares `returnType` with the slot's declared return type as text, then the slot writes
    // its pointer into `result`. This works only for classes whose QObject base comes first, so
    // that both pointers hold the same address.
    QObject* result = nullptr;
    // A null target gives null, so calls can be chained and checked once at the end, as
    // renderSphere does with the button and its node.
    if (!target ||
        !QMetaObject::invokeMethod(target, slot, Qt::DirectConnection, QReturnArgument<QObject*>(returnType, result), arg))
        return nullptr;
    return result;
}

// The path joins the submenu titles and the entry's text with slashes, and rendersOnTheSurface and
// contactSheet both read it. The action still belongs to the menu and must not be deleted.
struct MenuEntry {
    QString path;
    QAction* action;
};

// The brick entries of the menu as built, with their submenu paths.
void collectEntries(QMenu* menu, const QString& prefix, QList<MenuEntry>& entries)
{
    // Submenus are followed recursively with their title added to the prefix. Separators and other
    // actions match neither branch and are left out.
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            collectEntries(sub, prefix + sub->title() + QLatin1Char('/'), entries);
        else if (isA(action, "OxBrickFactoryAction"))
            entries << MenuEntry{prefix + action->text(), action};
    }
}

// Fixture around the mixer's main widget. Windows are recognised by comparing the list before and
// after a step, and bricks in the same way, so a helper that creates something must take its
// "before" list first.
class MixerBricks : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        QWidget* pane = showPane(QStringLiteral("Shader Mixer[BETA]"));
        ASSERT_NE(pane, nullptr) << "the shader mixer pane";
        main = childOfClass<QMainWindow>(pane, "OxShaderMixerPaneMainWgt");
        ASSERT_NE(main, nullptr);
        insertMenu = childOfClass<QMenu>(main, "OxBrickFactoryMenu");
        ASSERT_NE(insertMenu, nullptr);
        // The list's elements are held by this fixture, and TearDown releases them.
        kinds = OxShaderMixerUtility::getBrickUserList();
    }
    void TearDown() override
    {
        // windows() returns a list of its own, so closing and deleting windows does not disturb
        // the loop. They are closed before the kinds are released.
        for (QDockWidget* window : windows())
            closeWindow(window);
        for (int i = kinds.size() - 1; i >= 0; --i)
            kinds.at(i)->release();
        ApplicationTest::TearDown();
    }

    // Closes a window as its close box does, answering Yes to the question.
    static void closeWindow(QDockWidget* window)
    {
        // The answer must be in the queue before close() asks. Each call leaves one unused answer
        // behind if no question comes, which the brick test detects by counting pending answers.
        OxQuestions::queueButton(QMessageBox::Yes);
        window->close();
        // Delivers the pending deletions at once, so that a closed window no longer turns up in
        // windows().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<QDockWidget*> windows() const
    {
        QList<QDockWidget*> found;
        for (QDockWidget* dock : main->findChildren<QDockWidget*>())
            if (isA(dock, "OxShaderMixerDockWidget"))
                found << dock;
        return found;
    }
    // A window on a new material, through the pane's File > New.
    QDockWidget* newMaterialWindow()
    {
        const QList<QDockWidget*> before = windows();
        auto* action = main->findChild<QAction*>(QStringLiteral("actionNew"));
        if (!action)
            return nullptr;
        // Accepts the chooser that File > New opens with its preset choice; this has to be queued
        // before the trigger.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        action->trigger();
        wait(20);
        for (QDockWidget* window : windows())
            if (!before.contains(window))
                return window;
        return nullptr;
    }
    // A window on a new element of `kind` (light, camera).
    QDockWidget* newWindowOf(IOxBrickUser* kind)
    {
        IOxBrickUser* user = kind->createNewUser();
        if (!user)
            return nullptr;
        // The new element is prepared for editing before it is handed to the window that will show
        // it.
        user->prepareForEditing();
        auto* window =
            qobject_cast<QDockWidget*>(slotObject(main, "newWindow", "OxShaderMixerDockWidget*", Q_ARG(IOxBrickUser*, user)));
        wait(20);
        return window;
    }
    static QGraphicsScene* sceneOf(QDockWidget* window)
    {
        return qobject_cast<QGraphicsScene*>(slotObject(window, "getBrickScene", "OxBrickUserScene*"));
    }
    // The brick items of a window's scene, by brick.
    static QHash<OxShaderBrick*, QGraphicsObject*> brickItems(QDockWidget* window)
    {
        // Keyed by brick, so the keys taken before and after an insertion show which brick is new.
        // A window without a scene gives an empty hash.
        QHash<OxShaderBrick*, QGraphicsObject*> items;
        if (QGraphicsScene* scene = sceneOf(window))
            for (QGraphicsItem* item : scene->items()) {
                // Gives null for items that are not graphics objects, such as plain lines or
                // texts; isA then rejects them.
                QGraphicsObject* object = item->toGraphicsObject();
                OxShaderBrick* brick = nullptr;
                if (isA(object, "OxBrickGraphicsItem") &&
                    QMetaObject::invokeMethod(object, "getBrick", Qt::DirectConnection, Q_RETURN_ARG(OxShaderBrick*, brick)))
                    items.insert(brick, object);
            }
        return items;
    }
    // Inserts the entry's brick as a right click on an empty spot of the
    // canvas and a choice in its "Insert Brick..." submenu do; returns the
    // new brick's item, or null when the window's element refused it.
    QGraphicsObject* insertThroughMenu(QDockWidget* window, QAction* entry)
    {
        auto* view = window->findChild<QGraphicsView*>();
        if (!view)
            return nullptr;
        // Taken before the menu is used. The brick whose key is absent from this list afterwards
        // is the inserted one.
        const QList<OxShaderBrick*> before = brickItems(window).keys();
        // The first empty spot from the canvas's bottom right corner.
        QPoint at(-1, -1);
        // Scans upwards from the bottom right in steps of 12 pixels; in a viewport 400 high, y
        // runs 394, 382, 370 and so on. Setting `at` ends both loops, as its x is then no longer
        // negative.
        for (int y = view->viewport()->height() - 6; y > 0 && at.x() < 0; y -= 12)
            for (int x = view->viewport()->width() - 6; x > 0 && at.x() < 0; x -= 12)
                if (!view->itemAt(QPoint(x, y)))
                    at = QPoint(x, y);
        EXPECT_GE(at.x(), 0) << "no empty spot on the canvas";
        // Set before the event is sent: a context menu that runs its own event loop holds
        // sendEvent until it closes, and only a timer already waiting can choose the entry and
        // close the popup from within. With `entry` as context, the shot is dropped if the action
        // is destroyed first.
        QTimer::singleShot(0, entry, [entry] {
            entry->trigger();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        // Sent to the viewport, not the view, because a scroll area gets its mouse-related events
        // there and `at` is in viewport coordinates.
        QApplication::sendEvent(view->viewport(), &event);
        wait(20);
        const QHash<OxShaderBrick*, QGraphicsObject*> after = brickItems(window);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!before.contains(it.key()))
                return it.value();
        return nullptr;
    }

    // The preview's sphere, shaded by `material`, `size` pixels square.
    QImage renderSphere(OxBrickMaterial* material, int size)
    {
        QObject* button = childOfClass(main, "OxPreviewButton");
        QObject* node = slotObject(button, "getPreviewNode", "OxPreviewNode*");
        // The material must be set on the preview node before renderPreview is called, which takes
        // just a file and a size. If the node or the slot is missing, the image is null.
        if (!node ||
            !QMetaObject::invokeMethod(node, "setMaterialPreview", Qt::DirectConnection, Q_ARG(OxBrickMaterial*, material)))
            return QImage();
        const QString file = oxApp->getTempFilename() + QStringLiteral(".png");
        // Stays false when the slot cannot be called, so a missing slot and a failed render both
        // end in a null image.
        bool rendered = false;
        QMetaObject::invokeMethod(node, "renderPreview", Qt::DirectConnection, Q_RETURN_ARG(bool, rendered), Q_ARG(QString, file),
                                  Q_ARG(int, size));
        const QImage image = rendered ? QImage(file).convertToFormat(QImage::Format_RGB32) : QImage();
        // The picture has been read into memory by now, so the file can go. Removing a file that
        // was not written merely returns false.
        QFile::remove(file);
        return image;
    }

    QMainWindow* main = nullptr;
    QMenu* insertMenu = nullptr;
    // Elements to create windows for, fetched in SetUp and given back with release() in TearDown.
    QList<IOxBrickUser*> kinds;
};

// The parameters of `brick` that have no connector on its item.
QStringList missingConnectors(QGraphicsObject* item, OxShaderBrick* brick)
{
    QStringList missing;
    // The parameter's index is also the connector's index on the item. An empty list means that no
    // parameter lacks its connector.
    for (int i = 0; i < brick->getNumParameters(); ++i)
        if (!slotObject(item, "getConnector", "OxConnectorItem*", Q_ARG(int, i)))
            missing << brick->getParameter(i)->getArgName();
    return missing;
}

// Where a label's text shows on the canvas of the brick item `proxy`.
QRectF shownText(const QGraphicsProxyWidget* proxy, const QLabel* label)
{
    QRect text = label->contentsRect();
    // The label may be much wider than its text, so the width is cut to that of the text.
    // Otherwise the blank part of a label next to a port would count as covered. The text is taken
    // to start at the left edge.
    text.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
    // The position passes through three systems: label to the embedded widget, which shares its
    // coordinates with the proxy, and proxy to scene. There it can be compared with the port's
    // rectangle.
    return proxy->mapRectToScene(QRectF(QRect(label->mapTo(proxy->widget(), text.topLeft()), text.size())));
}

// The labels of the parameters of `brick` whose text shows under their port's oval.
QStringList labelsUnderTheirPorts(QGraphicsObject* item, OxShaderBrick* brick)
{
    QStringList covered;
    auto* proxy = qobject_cast<QGraphicsProxyWidget*>(item);
    // An item that is no proxy, or a proxy without a widget, has no labels to check and gives an
    // empty result.
    const QList<QLabel*> labels = proxy && proxy->widget() ? proxy->widget()->findChildren<QLabel*>() : QList<QLabel*>();
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        const QString name = brick->getParameter(i)->getLabel();
        QObject* connector = slotObject(item, "getConnector", "OxConnectorItem*", Q_ARG(int, i));
        QGraphicsSimpleTextItem* type = nullptr;
        if (!connector || !QMetaObject::invokeMethod(connector, "getTextItem", Qt::DirectConnection,
                                                     Q_RETURN_ARG(QGraphicsSimpleTextItem*, type)))
            continue;
        // The text item shows the port's type, and its parent is the oval around it. The oval's
        // rectangle is taken in scene coordinates, like the label's text.
        const QRectF oval = type->parentItem()->sceneBoundingRect();
        // isVisibleTo() asks whether the label would show if the brick's widget were shown, so
        // rows hidden inside the brick are ignored while the state of the window has no effect.
        for (const QLabel* label : labels)
            if (label->isVisibleTo(proxy->widget()) && label->text() == name && shownText(proxy, label).intersects(oval))
                covered << name;
    }
    return covered;
}

// The first colour or float output of a brick, or null.
OxBrickParam* firstColourOrFloatOutput(OxShaderBrick* brick)
{
    for (int i = 0; i < brick->getNumParameters(); ++i) {
        OxBrickParam* param = brick->getParameter(i);
        // The first match in parameter order wins, whether colour or float; both kinds are wired
        // to the colour input by the test.
        if (param->isOutput() && (param->getType() == OxBrickParam::Color || param->getType() == OxBrickParam::Float))
            return param;
    }
    return nullptr;
}

// The colour input of a material's surface root.
OxBrickParam* surfaceColour(OxBrickMaterial* material)
{
    OxShaderBrick* root = material->getNumBrickSets() > 0 ? material->getBrickSet(0)->getRoot() : nullptr;
    if (!root)
        return nullptr;
    // The input with this argument name is preferred. A root without it falls back to its first
    // colour input in parameter order, and one without colour inputs gives null.
    if (OxBrickParam* diffuse = root->findParameterByArg(QStringLiteral("DiffuseColor")))
        return diffuse;
    for (int i = 0; i < root->getNumParameters(); ++i)
        if (root->getParameter(i)->isInput() && root->getParameter(i)->getType() == OxBrickParam::Color)
            return root->getParameter(i);
    return nullptr;
}

int differingPixels(const QImage& a, const QImage& b)
{
    // Pictures of different size count as differing in each pixel of `a`, which makes 2304 for a
    // sphere of 48 by 48.
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

bool rendersOnTheSurface(const QString& path)
{
    // The test goes by the start of the menu path, so the same brick listed under another submenu
    // does not qualify there.
    for (const char* branch : {"Patterns/", "Math/", "Lighting/"})
        if (path.startsWith(QStringLiteral("All Bricks/Functions/") + QLatin1String(branch)))
            return true;
    return false;
}

// Renders laid out in rows, each with its brick's name beneath.
QImage contactSheet(const QList<QPair<QString, QImage>>& renders, int size)
{
    const int columns = 10;
    const QSize cell(size + 56, size + 18);
    // The number of rows is rounded up: 41 renders need (41 + 9) / 10 = 5. With a size of 48 a
    // cell is 104 by 66, leaving room for names wider than the picture.
    QImage sheet(cell.width() * columns, cell.height() * ((renders.size() + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < renders.size(); ++i) {
        // Rows fill from left to right. Number 23 goes to column 3 of row 2, which at a size of 48
        // puts its corner at (312, 132).
        const QPoint corner((i % columns) * cell.width(), (i / columns) * cell.height());
        painter.drawImage(corner + QPoint((cell.width() - size) / 2, 2), renders.at(i).second);
        // Shows the part after the last slash; "(default)" has no slash and appears whole. At a
        // size of 48 the text runs from 51 to 65 and so stays inside the 66 pixels of its cell.
        painter.drawText(QRect(corner + QPoint(0, size + 3), QSize(cell.width(), 14)), Qt::AlignCenter,
                         renders.at(i).first.section(QLatin1Char('/'), -1));
    }
    return sheet;
}

TEST_F(MixerBricks, everyInsertBrickEntryShowsItsConnectorsAndItsPatternsChangeTheRender)
{
    QList<MenuEntry> entries;
    collectEntries(insertMenu, QString(), entries);
    ASSERT_GT(entries.size(), 90) << "the registered bricks are listed";

    const int size = 48;
    // This window stays open through the whole test, because its material gives the reference
    // picture and the clean-up after each entry spares it.
    QDockWidget* plainWindow = newMaterialWindow();
    ASSERT_NE(plainWindow, nullptr) << "File > New in the mixer";
    const QList<OxShaderBrick*> startBricks = brickItems(plainWindow).keys();
    ASSERT_FALSE(startBricks.isEmpty());
    // A brick's QObject parent is the material it belongs to, which is how the material is reached
    // from a window's items, here and for each entry below.
    auto* plainMaterial = qobject_cast<OxBrickMaterial*>(startBricks.first()->parent());
    ASSERT_NE(plainMaterial, nullptr) << "a new window edits a brick material";
    const QImage plain = renderSphere(plainMaterial, size);
    ASSERT_FALSE(plain.isNull()) << oxtest::readLog().right(2000).toStdString();

    QList<QPair<QString, QImage>> renders;
    renders << qMakePair(QStringLiteral("(default)"), plain);
    QStringList rendered;
    for (const MenuEntry& entry : entries) {
        SCOPED_TRACE(entry.path.toStdString());
        // A fresh window for each entry, so that the wiring done for one brick cannot influence
        // the picture of the next.
        QDockWidget* window = newMaterialWindow();
        ASSERT_NE(window, nullptr);
        // The spy is set up before the insertion, since the message about a refused brick is sent
        // while it runs.
        QSignalSpy status(oxApp, &OxApp::statusLineChanged);
        QGraphicsObject* item = insertThroughMenu(window, entry.action);
        if (!item) {
            // A root of another shader type: the material says so, and a
            // window of a kind that takes it gets the brick.
            ASSERT_FALSE(status.isEmpty()) << "a refused brick is reported";
            EXPECT_TRUE(status.last().at(0).toString().contains(QStringLiteral("has no place in")));
            // Tries the kinds from the second one on and stops at the first window that takes the
            // brick. The windows that refused it stay open until the clean-up at the end of the
            // round.
            for (int k = 1; k < kinds.size() && !item; ++k)
                if (QDockWidget* other = newWindowOf(kinds.at(k)))
                    item = insertThroughMenu(other, entry.action);
            ASSERT_NE(item, nullptr) << "no window kind takes the brick";
        }
        OxShaderBrick* brick = nullptr;
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "getBrick", Qt::DirectConnection, Q_RETURN_ARG(OxShaderBrick*, brick)));
        EXPECT_TRUE(missingConnectors(item, brick).isEmpty())
            << "parameters without a connector: " << missingConnectors(item, brick).join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(labelsUnderTheirPorts(item, brick).isEmpty())
            << "labels under their port: " << labelsUnderTheirPorts(item, brick).join(QStringLiteral(", ")).toStdString();

        OxBrickParam* output = firstColourOrFloatOutput(brick);
        auto* material = qobject_cast<OxBrickMaterial*>(brick->parent());
        // Bricks outside these submenus, without a suitable output or placed in something other
        // than a material are checked for connectors and labels only.
        if (rendersOnTheSurface(entry.path) && output && material) {
            OxBrickParam* colour = surfaceColour(material);
            ASSERT_NE(colour, nullptr);
            // Existing connections of the input are removed first, so the picture shows the brick
            // under test and not what was wired there before.
            colour->removeAllConnections();
            ASSERT_TRUE(colour->addConnection(output)) << colour->connectionProblem(output).toStdString();
            const QImage image = renderSphere(material, size);
            ASSERT_FALSE(image.isNull()) << oxtest::readLog().right(2000).toStdString();
            renders << qMakePair(entry.path, image);
            rendered << entry.path;
            // A single differing pixel is enough, as some bricks change the colour evenly and
            // others just in places.
            EXPECT_GT(differingPixels(image, plain), 0) << "the brick changes the rendered surface";
        }
        for (QDockWidget* other : windows())
            if (other != plainWindow)
                closeWindow(other);
        // Each close queued one Yes. Had a window closed without asking, that answer would remain
        // and reply to some later question, so the test stops here.
        ASSERT_EQ(OxQuestions::pendingAnswers(), 0) << "each close asked once";
    }
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    // Guards the selection itself: if the submenu titles changed, no entry would qualify, the loop
    // would render nothing and still pass.
    EXPECT_GT(rendered.size(), 40) << "the pattern, math and lighting bricks were rendered";
    oxtest::saveArtefact(contactSheet(renders, size), QStringLiteral("MixerBricks.contact-sheet.png"));
}

TEST_F(MixerBricks, theCatalogueShowsWholeBrickNamesAndTheDividerWidensIt)
{
    auto* tree = main->findChild<QTreeWidget*>(QStringLiteral("brickTree"));
    ASSERT_NE(tree, nullptr);
    // Items under a collapsed parent have no rectangle on the screen, so the tree is opened before
    // anything is measured.
    tree->expandAll();
    wait(50);
    QStringList cut;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect rect = tree->visualItemRect(*it);
        const int textWidth = tree->fontMetrics().horizontalAdvance((*it)->text(0));
        // A name is cut when its rectangle is narrower than the text in the tree's font. Items
        // without a valid rectangle are not laid out and are skipped.
        if (rect.isValid() && rect.width() < textWidth)
            cut << (*it)->text(0);
    }
    EXPECT_TRUE(cut.isEmpty()) << "names shown in part: " << cut.join(QStringLiteral(", ")).toStdString();

    QWidget* divider = childOfClass<QWidget>(main, "OxDynamicDivider");
    ASSERT_NE(divider, nullptr);
    const int before = tree->viewport()->width();
    // The divider is moved through its slot instead of a mouse drag. The test then asks just that
    // the catalogue grew, not that it grew by the full 120.
    ASSERT_TRUE(QMetaObject::invokeMethod(divider, "moveDivider", Qt::DirectConnection, Q_ARG(int, 120)));
    wait(50);
    EXPECT_GT(tree->viewport()->width(), before) << "the divider widens the catalogue";
    // The widest name in view for the screenshot.
    tree->scrollToItem(tree->topLevelItem(0));
    oxtest::saveArtefact(main->grab().toImage(), QStringLiteral("MixerBricks.catalogue.png"));
    screenshot(QStringLiteral("catalogue"));
}

} // namespace
