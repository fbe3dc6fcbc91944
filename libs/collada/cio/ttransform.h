#pragma once

#include "icio.h"
#include "trefcounteditem.h"

#include <memory>

class FCDTransform;

// The state every transform view shares: the kit transform it reads and
// writes (owned by its scene node; a removed one leaves an empty view) and
// the animated parameter of its value, made on first request and held.
class TTransform : public ICioTransform, public TRefCountedItem {
public:
    explicit TTransform(FCDTransform* transform);
    ~TTransform() override;

protected:
    FCDTransform* kitTransform() const;
    // The parameter over the transform's animated value; its first new curve
    // goes into a new animation of the kit document. Null without transform.
    ICioAnimatedParameter* animatedParameter();

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
