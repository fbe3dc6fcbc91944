#pragma once

#include "oxbasicdialog.h"

#include <array>

class OxPrimitivePane;
class QComboBox;

// "Create New Primitive": the shape's type, the options of that type and,
// on OK, a new node holding the shape with a default material. Refused
// options keep the dialog open and add nothing.
class OxPrimitiveDlg : public OxBasicDialog {
    Q_OBJECT
public:
    enum Type { Cube, Cylinder, Cone, Sphere, Torus, Plane, TypeCount };

    explicit OxPrimitiveDlg(QWidget* parent = nullptr);

    QComboBox* getTypeBox() const { return m_type; }
    // The options pane of a type; null for any other index.
    OxPrimitivePane* getPane(int index) const;

    // Adds a node named `label` (or "<label> 2", "<label> 3" ... when taken)
    // holding the pane's shape with the material "Default"; false, with
    // nothing added, when the pane refuses its options.
    static bool buildPrimitiveNode(OxPrimitivePane* pane, const QString& label);

public Q_SLOTS:
    void accept() override;
    void updateType(int index);

protected:
    void apply() override;

private:
    void fixSize();

    QComboBox* m_type;
    std::array<OxPrimitivePane*, TypeCount> m_panes{};
    bool m_refused = false;
};
