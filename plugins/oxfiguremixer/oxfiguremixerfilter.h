#pragma once

class OxNode;
class OxSkeleton;

// Limits the figure chooser of the mixer to figures that can be mixed with
// the base; the chooser's owner brackets a filtering pass with start and
// finish.
class OxFigureMixerFilter {
public:
    explicit OxFigureMixerFilter(OxSkeleton* base);
    virtual ~OxFigureMixerFilter();

    // Status line and busy cursor while the scene is checked.
    virtual void startFiltering();
    virtual bool acceptNode(const OxNode* node);
    virtual void finishFiltering();

private:
    OxSkeleton* m_base;
};
