#pragma once

// The base of the pieces of one COLLADA export or import: each works on the
// state of the run it serves, which outlives it.
template <class State> class OxColladaPart {
public:
    explicit OxColladaPart(State& state) : d(state) {}

protected:
    State& d;
};
