#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class OptMultiNodeListItem;
class OxNode;
class QTreeWidget;

// "OxNodeDlg": the scene's nodes with a shape (and their ancestors) as a
// check tree under "Everything", for choosing what garments collide with.
class OxNodeListDlg : public QDialog {
    Q_OBJECT
public:
    OxNodeListDlg(QWidget* parent, const QList<OxNode*>& chosen, bool everything);
    ~OxNodeListDlg() override;

    // The nodes of the rows that are on, in tree order.
    void getChosenNodes(QList<OxNode*>& out) const;
    bool isEverythingChosen() const;
    QTreeWidget* getListView() const;
    OptMultiNodeListItem* getEverythingItem() const;

private:
    void buildLayout();
    void fillTree(const QList<OxNode*>& chosen, bool everything);

    struct Private;
    std::unique_ptr<Private> d;
};
