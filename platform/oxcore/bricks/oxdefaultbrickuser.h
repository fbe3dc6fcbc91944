#pragma once

#include "ioxbrickuser.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <memory>
#include <vector>

class OxClassFactory;
class OxInFile;
class OxOutFile;
class OxRenderSettings;
class OxSettings;

// The brick keeping that the kinds of brick user share: the bricks (children
// of the element, keyed by id), one brick set per shader the kind issues,
// each rooted at the user's lowest-numbered brick of the set's types, and the
// settings-tree and scene-file forms of the networks.
//
// Settings form: one entry "Brick_<id>" per brick (see writeBrickToSettings)
// and, for the links among the written bricks, "Links" holding one tree per
// link with the ids and parameter indexes of both ends ("In", "InParam",
// "Out", "OutParam"). An end inside a written group also names the ids down
// to it ("InInner", "OutInner": "3/1"), so links that leave a group are kept.
class OXCORE_EXPORT OxDefaultBrickUser : public IOxBrickUser {
public:
    // `element` is the user's element (this object's other half); each entry
    // of `setTypes` lists the shader types a set's root may have.
    OxDefaultBrickUser(OxElement* element, const QList<QSet<int>>& setTypes);
    ~OxDefaultBrickUser() override;

    // Writes the bricks with these ids and the links among them.
    // `withPosition` keeps the bricks' places on the mixer's canvas.
    static void getAttributesHelper(IOxBrickUser* user, const QList<int>& ids, OxSettings* settings, bool withPosition);
    // Makes the bricks a tree describes in `user`; each is found in `names`
    // under the key it had in the tree ("Brick_<old id>"). Entries naming no
    // brick class are skipped with a warning; with `withLinks` the links among
    // the new bricks are made again. Returns the number of bricks made.
    static int setAttributesHelper(IOxBrickUser* user, const OxSettings* settings, QHash<QString, OxShaderBrick*>& names,
                                   bool withLinks);
    // Adds the entry "Brick_<id>": "NuvoraClassName", the brick's class, then
    // the brick's attributes.
    static void writeBrickToSettings(OxShaderBrick* brick, OxSettings* settings, bool withPosition);
    // The factory of a registered class, or null.
    static OxClassFactory* getBrickClassFactory(const QString& className);
    // A new brick of the class an entry names, with the entry's attributes;
    // null (with a warning) when the class is no brick.
    static OxShaderBrick* createBrickFromSettings(const OxSettings* entry);
    // A new brick of the factory's class with the attributes; null when the class is no brick.
    static OxShaderBrick* createBrick(const OxClassFactory* factory, const OxSettings* attributes);

    void release() override;
    OxElement* getElement() override { return m_element; }
    QString getName() const override;
    void setName(const QString& name) override;
    int getNumBrickSets() const override { return int(m_sets.size()); }
    OxBrickSet* getBrickSet(int index) const override;
    QMap<int, OxShaderBrick*> getBricks() const override { return m_bricks; }
    bool acceptsBrick(OxShaderBrick* brick) const override;
    int addBrick(OxShaderBrick* brick) override;
    bool removeBrick(OxShaderBrick* brick) override;
    OxShaderBrick* getBrick(uint id) const override { return m_bricks.value(int(id)); }
    // Compiles the networks now and, for a copy of scene users, writes them
    // back to the scene users of its key as one undo step; a network that
    // does not compile (the compiler manager reports why) writes nothing.
    void applyBricks() override;
    QString getSceneKey() const override;
    void setFromScene(bool fromScene) override { m_fromScene = fromScene; }
    bool isFromScene() const { return m_fromScene; }
    void prepareForEditing() override;

    // A user made for an editor, whose release() deletes it.
    void setEditorCopy(bool editorCopy) { m_editorCopy = editorCopy; }
    bool isEditorCopy() const { return m_editorCopy; }
    // Deletes every brick.
    void clearBricks();
    // Compiles every rooted set whose network changed, now; false when one fails.
    bool compileBricks();
    // Gives `element` the attributes as an undo record of the running hold.
    static void setAttributesUndoably(OxElement* element, const OxSettings& attributes);

protected:
    // The element's attributes gain "Bricks" with all bricks and links, and
    // read them back in place of the current bricks.
    void writeBricks(OxSettings* settings);
    void readBricks(const OxSettings* settings);
    // Scene file: the bricks as objects of the section `sectionId`.
    void saveBricks(OxOutFile* file, short sectionId);
    void loadBricks(OxInFile* file);
    // Compiles the sets whose networks changed and issues them for the
    // settings' pass; false when the set at `index` had nothing to issue.
    bool issueBrickSet(const OxRenderSettings& settings, int index);
    // Hooks of the element's class, which declares the signals.
    virtual void emitBrickAdded(OxShaderBrick* brick) = 0;
    virtual void emitBrickRemoved(OxShaderBrick* brick) = 0;

private:
    void updateRoots();
    void forget(QObject* brick);

    OxElement* m_element;
    QList<QSet<int>> m_setTypes;
    std::vector<std::unique_ptr<OxBrickSet>> m_sets;
    QMap<int, OxShaderBrick*> m_bricks;
    bool m_fromScene = false;
    bool m_editorCopy = false;
};
