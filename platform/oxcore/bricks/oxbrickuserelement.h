#pragma once

#include "oxdefaultbrickuser.h"

#include <utility>

class OxInFile;
class OxOutFile;
class OxSettings;
class OxShaderBrick;

// An element of class `Element` that is also a brick user, its class
// `Derived` declaring the signals brickAdded and brickRemoved: the bricks are
// the section SectionBricks of its scene-file record and the entry "Bricks"
// of its attributes, after the element's own. Not a Q_OBJECT: the element's
// class stays the meta-object parent of `Derived`.
template <class Derived, class Element> class OxBrickUserElement : public Element, public OxDefaultBrickUser {
public:
    enum BrickUserSection : short { SectionBricks = 0x4B00 };

    // The element's name, under the one name both halves answer to.
    using OxDefaultBrickUser::getName;
    using OxDefaultBrickUser::setName;

    void getAttributes(OxSettings* settings) override
    {
        Element::getAttributes(settings);
        writeBricks(settings);
    }
    OxElement* setAttributes(const OxSettings* settings) override
    {
        Element::setAttributes(settings);
        readBricks(settings);
        return this;
    }
    void save(OxOutFile* file) override
    {
        Element::save(file);
        saveBricks(file, SectionBricks);
    }
    bool loadSection(OxInFile* file, short id) override
    {
        if (id != SectionBricks)
            return Element::loadSection(file, id);
        loadBricks(file);
        return true;
    }

protected:
    // `setTypes` as OxDefaultBrickUser takes them; `args` go to the element.
    template <class... Args>
    explicit OxBrickUserElement(const QList<QSet<int>>& setTypes, Args&&... args)
        : Element(std::forward<Args>(args)...), OxDefaultBrickUser(this, setTypes)
    {
    }

    void emitBrickAdded(OxShaderBrick* brick) override { emit static_cast<Derived*>(this)->brickAdded(brick); }
    void emitBrickRemoved(OxShaderBrick* brick) override { emit static_cast<Derived*>(this)->brickRemoved(brick); }
};
