#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class OxNode;
class OxObject;
class OxWarpenModifier;
class QWidget;

// The edits of the Warpen pane and the create action on the selected nodes:
// each stops with a "Selection Error" warning before any change, or makes
// one undo step.
class OxWarpenerEdits {
    Q_DECLARE_TR_FUNCTIONS(OxWarpenerEdits)

public:
    // A new deformer named by the user, applied to every selected node.
    static void spawnWarpener();
    // Applies the deformers the user chooses to the selected nodes' objects.
    static void addNodes();
    // Takes the deformers the user chooses off the selected nodes.
    static void removeNodes();
    // Takes every deformer off the selected nodes.
    static void removeAll();
    // `name`, or `name` with "_1", "_2", … appended: the first that no
    // modifier of `object` bears; empty without an object.
    static QString uniqueModifierName(const QString& name, const OxObject* object);
    // "Warpener_N" with the smallest N that names no node of the scene.
    static QString defaultWarpenerName();
    // Shows the pane's "Selection Error" warning.
    static void selectionError(const QString& text);

    static QWidget* dialogParent();
    static QList<OxNode*> selectedNodes();
    // The object's Warpen modifiers in stack order.
    static QList<OxWarpenModifier*> warpenModifiersOf(const OxObject* object);
};
