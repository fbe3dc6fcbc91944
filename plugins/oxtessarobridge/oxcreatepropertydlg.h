#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QListIterator>
#include <QPointer>
#include <QStringList>

class OxBoolButton;
class OxColorWgt;
class OxElement;
class OxFloatProperty;
class OxMorph;
class OxProperty;
class OxTexture;
class OxEnumSlider;
class OxFloatSlider;
class OxImageMenu;
class OxIntSlider;
class OxNode;
class OxNodeMenu;
class OxSkeleton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

// The modal dialog in which the user picks a property type, fills in that
// type's attributes and creates the property (or an empty morph) on the
// creation nodes. Its owner drives it through the public slots.
class OxCreatePropertyDlg : public QDialog {
    Q_OBJECT
public:
    // The types of the type box, by index.
    enum PropertyType {
        FloatType,
        IntType,
        BoolType,
        ColorType,
        EnumType,
        ImageType,
        NodeType,
        SkeletonType,
        NumericNodeType,
        TypeCount
    };
    // The last row of the enumeration item list, double-clicked to add an item.
    static const QString enumPlaceholder;

    OxCreatePropertyDlg(QWidget* parent, const QString& name, bool fixedType, int typeIndex, bool createOnAccept,
                        bool resetValuesOnShow);
    ~OxCreatePropertyDlg() override;

    // The creation nodes that still exist, in order.
    QList<OxNode*> getCreationNodes() const;

    // The calls of the property menus, over the slots below.
    void setGroupPaths(const QStringList& paths) { setPathDefaults(paths); }
    void setGroupPath(const QString& path) { setDefaultPath(path); }
    void setPropertyName(const QString& name) { setDefaultName(name); }
    void setPropertyLabel(const QString& label) { setDefaultLabel(label); }
    void setNodes(const QList<OxNode*>& nodes) { setCreationNodes(nodes); }

    // Every showing (show() as well as exec()) first brings the dialog up to date.
    void setVisible(bool visible) override;

public Q_SLOTS:
    void setCreateOnAccept(bool create) { m_createOnAccept = create; }
    void setResetValuesOnShow(bool reset) { m_resetValuesOnShow = reset; }
    void setDefaultName(const QString& name);
    void setDefaultLabel(const QString& name);
    void setPathDefaults(const QStringList& list);
    // The group paths of the creation nodes: every path of the first node and
    // the first of each other one, sorted.
    void setPathDefaults();
    void setDefaultPath(const QString& path);
    void setPathReadOnly(bool readOnly);
    void setCreationNodes(const QList<OxNode*>& list);
    void insertCreationNode(OxNode* node);
    void setCreationNode(OxNode* node);
    // Accepted and ignored: the node menus always list the scene's nodes or skeletons.
    void setNodeMenu(QListIterator<OxNode*>& nodes);
    void setNodeMenu(const QList<OxNode*>& nodes);
    void setSkeletonMenu(QListIterator<OxSkeleton*>& skeletons);
    void setSkeletonMenu(const QList<OxSkeleton*>& skeletons);
    // Checks the fields, then gives each creation node a property of its own
    // (or an empty morph); a node that refuses it is reported and skipped.
    void createProperties();
    // A new property of the current type made from the fields, owned by the
    // caller; null for no type. With "Create as empty morph" and an `owner`
    // to hand it to, the property is the value channel of a new morph
    // stored in `*owner`; otherwise `*owner` is set to null.
    OxProperty* createProperty(OxElement** owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // Accepts the dialog when every field is fit; else lists every problem in one warning.
    bool validate();
    void acceptButtonClicked();
    void saveCurrentValues();
    // Cancel: the fields go back to the snapshot, then the dialog closes.
    void resetValues();
    void autoFillPropLabel();
    void updateDisplay();
    void beginRenameEnum(QTreeWidgetItem* item, int col);
    void renameEnum(QTreeWidgetItem* item, int col);
    void moveEnumUp();
    void moveEnumDown();
    void removeEnum();
    void addDefaultEnumItem();

private:
    int currentType() const;
    void updateTitle();
    void fillNodeMenus(int type);
    void initValues();
    void takeSnapshot();

    // Validation and creation.
    bool checkNameAndLabel(QString& message) const;
    bool checkFloatLimits(QString& message) const;
    bool checkIntLimits(QString& message) const;
    OxProperty* newProperty(OxElement** owner) const;
    void applyFloatSettings(OxFloatProperty* property) const;
    void applyBaseAttributes(OxProperty* property) const;
    bool addModifierToNode(OxMorph* morph, OxNode* node);
    bool addPropertyToNode(OxProperty* property, OxNode* node);
    void warn(const QString& text);

    // The fields the snapshot keeps, in a fixed order.
    QList<OxBoolButton*> snapshotToggles() const;
    QList<OxFloatSlider*> floatSliders() const;
    QList<OxIntSlider*> intSliders() const;
    QStringList enumItems() const;
    void setEnumItems(const QStringList& items);

    // The groups, top to bottom.
    QWidget* buildTypeRow();
    QGroupBox* buildBaseGroup();
    QGroupBox* buildImageGroup();
    QGroupBox* buildNodeGroup();
    QGroupBox* buildNumericGroup();
    QGroupBox* buildFloatGroup();
    QGroupBox* buildNumericNodeGroup();
    QGroupBox* buildIntGroup();
    QGroupBox* buildBoolGroup();
    QGroupBox* buildColorGroup();
    QGroupBox* buildEnumGroup();
    QGroupBox* buildAdditionalOptions();
    QWidget* buildEnumButtons(QWidget* parent);
    QWidget* buildButtonRow();

    // The enumeration rows.
    bool isEnumPlaceholder(const QTreeWidgetItem* item) const;
    void appendEnumRow(const QString& intValue, const QString& text);
    void swapEnumTexts(QTreeWidgetItem* upper, QTreeWidgetItem* lower);
    void renameEnumItem(int index, const QString& text);

    bool m_fixedType;
    bool m_createOnAccept;
    bool m_resetValuesOnShow;
    bool m_defaultNameGiven = false;
    bool m_defaultLabelGiven = false;
    QList<QPointer<OxNode>> m_creationNodes;

    // The fields as the dialog was shown, which Cancel restores. The texture
    // and nodes are not owned: one removed meanwhile comes back as none.
    struct Snapshot {
        QString path, name, label;
        QList<int> toggles;
        bool createAsMorph = false;
        QList<float> floats;
        QList<int> ints;
        QStringList enumItems;
        int enumValue = -1;
        int enumDefault = -1;
        QColor color, defaultColor;
        QPointer<OxTexture> image;
        QPointer<OxNode> node, defaultNode, numericNode;
    };
    Snapshot m_snapshot;

    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_typeRow = nullptr;
    QComboBox* m_typeBox = nullptr;
    // Every attribute group but "Base Attributes", shown by the types it serves.
    struct TypedGroup {
        QGroupBox* box;
        QList<int> types;
    };
    QList<TypedGroup> m_typedGroups;

    QComboBox* m_pathDefaults = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_path = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_label = nullptr;
    OxBoolButton* m_hidden = nullptr;
    OxBoolButton* m_locked = nullptr;
    OxBoolButton* m_canAnimate = nullptr;

    OxImageMenu* m_image = nullptr;

    QGroupBox* m_nodeGroup = nullptr;
    QLabel* m_nodeLabel = nullptr;
    QLabel* m_defaultNodeLabel = nullptr;
    OxNodeMenu* m_node = nullptr;
    OxNodeMenu* m_defaultNode = nullptr;

    OxBoolButton* m_obeyLimits = nullptr;

    OxFloatSlider* m_floatValue = nullptr;
    OxFloatSlider* m_floatDefault = nullptr;
    OxFloatSlider* m_floatMin = nullptr;
    OxFloatSlider* m_floatMax = nullptr;
    OxFloatSlider* m_floatSensitivity = nullptr;
    OxBoolButton* m_displayAsPercent = nullptr;

    OxNodeMenu* m_numericNode = nullptr;
    OxBoolButton* m_requiresNode = nullptr;

    OxIntSlider* m_intValue = nullptr;
    OxIntSlider* m_intDefault = nullptr;
    OxIntSlider* m_intMin = nullptr;
    OxIntSlider* m_intMax = nullptr;
    OxIntSlider* m_intSensitivity = nullptr;

    OxBoolButton* m_boolValue = nullptr;
    OxBoolButton* m_boolDefault = nullptr;

    OxColorWgt* m_color = nullptr;
    OxColorWgt* m_defaultColor = nullptr;

    QTreeWidget* m_enumList = nullptr;
    OxEnumSlider* m_enumValue = nullptr;
    OxEnumSlider* m_enumDefault = nullptr;

    QCheckBox* m_createAsMorph = nullptr;
    QCheckBox* m_createAfterJoint = nullptr;
};
