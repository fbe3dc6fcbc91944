/*
 * Edits, in place, the names and export marks of the bones in operation.bones. The tree is a view
 * of those records: fillList makes one row per bone and stores it in the record, and recordOf goes
 * back from a row to its bone. A rename, a click on a mark or a loaded map changes the records at
 * once, with no separate apply step. Loading and saving maps goes through CPickMapDialog, and the
 * Second Life option has its own stored setting.
 */
#include "cexpmapdialog.h"

#include "cbvhlistrows.h"
#include "cbvhnamemaps.h"
#include "cbvhoperation.h"
#include "cpickmapdialog.h"

#include "oxappsettings.h"
#include "oxskeleton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

enum Column { FigureColumn = 0, FileColumn = 1, ExportColumn = 2 };
const char kSecondLife[] = "Second Life Opt";

QLabel* nameLabel(const QString& caption, const QString& name)
{
    // Escaped because the label is rich text: a name holding "<" would otherwise be read as
    // markup.
    auto* label = new QLabel(caption + QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

CExpMapDialog::CExpMapDialog(CBvhOperation& operation, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("BVHExportDlg")), m_operation(operation), m_list(new QTreeWidget),
      m_secondLife(new QCheckBox(QStringLiteral("Second Life Compatibility")))
{
    setWindowTitle(QStringLiteral("BVH Exporter Options"));
    setMinimumSize(400, 600);
    QPushButton* load = nullptr;
    QPushButton* save = nullptr;
    addLayout(CPickMapDialog::mapButtonRow(QStringLiteral("exporting"), load, save));
    addWidget(nameLabel(QStringLiteral("Selected Figure:"), operation.skeleton ? operation.skeleton->getLabel() : QString()));
    addWidget(nameLabel(QStringLiteral("Selected File:"), operation.fileName));
    m_secondLife->setToolTip(QStringLiteral("Creates BVH files for use with 'Second Life' avatars."));
    m_secondLife->setChecked(OxAppSettings(QStringLiteral("BVHIO")).getBoolValue(QLatin1String(kSecondLife), false));
    addWidget(m_secondLife);
    m_list->setHeaderLabels({QStringLiteral("Figure Nodes"), QStringLiteral("File nodes"), QStringLiteral("E")});
    m_list->headerItem()->setToolTip(FigureColumn, QStringLiteral("A hierarchical list of the selected skeleton's bones."));
    m_list->headerItem()->setToolTip(
        FileColumn, QStringLiteral("A list of the corresponding names that will be written in the exported bvh file."));
    m_list->headerItem()->setToolTip(ExportColumn,
                                     QStringLiteral("Any column marked with an 'E' will be exported to the bvh file."));
    m_list->setWhatsThis(QStringLiteral("<b>Figure Nodes</b> are the figure's bones; <b>File nodes</b> the names written "
                                        "for them (double-click to rename); a bone marked <b>E</b> is exported; click the "
                                        "mark to switch the bone and its branch off, or on again with its parents."));
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    addWidget(m_list, 1);
    connect(load, &QPushButton::clicked, this, &CExpMapDialog::loadMapFile);
    connect(save, &QPushButton::clicked, this, &CExpMapDialog::saveMapFile);
    connect(m_secondLife, &QCheckBox::clicked, this, &CExpMapDialog::saveOpts);
    connect(m_list, &QTreeWidget::itemPressed, this, &CExpMapDialog::colClickedList1);
    fillList();
    // Connected after the fill, since setting the text of a row emits itemChanged and would call
    // renameTname for rows still being built.
    connect(m_list, &QTreeWidget::itemChanged, this, &CExpMapDialog::renameTname);
}

bool CExpMapDialog::secondLife() const
{
    return m_secondLife->isChecked();
}

void CExpMapDialog::fillList()
{
    m_list->clear();
    QList<QTreeWidgetItem*> byDepth;
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones) {
        const int depth = std::max(1, bone->depth);
        // byDepth holds the latest row of each depth, depth 1 at index 0. A bone at depth 3 takes
        // index 1 as parent; if no row stands there, it becomes a top-level row.
        QTreeWidgetItem* parent = depth >= 2 && depth - 2 < byDepth.size() ? byDepth[depth - 2] : nullptr;
        QTreeWidgetItem* item = CBvhListRows::append(m_list, parent);
        item->setText(FigureColumn, bone->name);
        item->setText(FileColumn, bone->tname);
        item->setText(ExportColumn, bone->exported ? QStringLiteral("E") : QStringLiteral(" "));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setExpanded(true);
        bone->item = item;
        // Forgets rows at this depth and deeper: going from depth 4 back to 2 keeps index 0 and
        // puts the new row at index 1.
        byDepth = byDepth.mid(0, depth - 1);
        byDepth << item;
    }
    m_list->resizeColumnToContents(FigureColumn);
}

CSkelHeader* CExpMapDialog::recordOf(const QTreeWidgetItem* item) const
{
    // The item check keeps null from matching a bone that has no row.
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        if (item && bone->item == item)
            return bone.get();
    return nullptr;
}

void CExpMapDialog::renameTname(QTreeWidgetItem* item, int column)
{
    // setExported also changes rows and lands here; its column differs, so the name is left alone.
    if (CSkelHeader* bone = recordOf(item); bone && column == FileColumn)
        bone->tname = item->text(FileColumn);
}

void CExpMapDialog::setExported(CSkelHeader& bone, bool exported)
{
    bone.exported = exported;
    if (bone.item)
        bone.item->setText(ExportColumn, exported ? QStringLiteral("E") : QStringLiteral(" "));
}

void CExpMapDialog::colClickedList1(QTreeWidgetItem* item, int column)
{
    CSkelHeader* bone = recordOf(item);
    if (!bone || column != ExportColumn)
        return;
    // The clicked bone's own mark decides the direction, whatever state the rest of its branch is
    // in.
    if (bone->exported) {
        // The bone and its branch are left out.
        QList<QTreeWidgetItem*> pending{item};
        while (!pending.isEmpty()) {
            QTreeWidgetItem* next = pending.takeLast();
            if (CSkelHeader* record = recordOf(next))
                setExported(*record, false);
            // Rows without a record are passed over, but their children are still visited.
            for (int child = 0; child < next->childCount(); ++child)
                pending << next->child(child);
        }
        return;
    }
    // The bone and its parents up to the root are written again.
    for (QTreeWidgetItem* up = item; up; up = up->parent())
        if (CSkelHeader* record = recordOf(up))
            setExported(*record, true);
}

void CExpMapDialog::saveOpts()
{
    // Stored at the click, so the choice lasts even when the dialog is cancelled.
    OxAppSettings(QStringLiteral("BVHIO")).setBoolValue(QLatin1String(kSecondLife), m_secondLife->isChecked());
}

void CExpMapDialog::saveMapFile()
{
    // Pairs hold the file's name first and the figure's second, the order loadMapFile unpacks.
    // Bones that are not exported are saved too.
    CBvhNameMaps::Entries entries;
    for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
        entries.append({bone->tname, bone->name});
    CPickMapDialog::saveMap(m_operation.mapName, entries);
}

void CExpMapDialog::loadMapFile()
{
    // Entries naming a bone the figure lacks change nothing; if two entries name the same bone,
    // the later one wins.
    for (const auto& [file, boneName] : CPickMapDialog::loadMap(m_operation.mapName))
        for (const std::unique_ptr<CSkelHeader>& bone : m_operation.bones)
            if (bone->name == boneName) {
                bone->tname = file;
                if (bone->item)
                    bone->item->setText(FileColumn, file);
            }
}

void CExpMapDialog::reject()
{
    m_list->clear();
    OxBasicDialog::reject();
}
