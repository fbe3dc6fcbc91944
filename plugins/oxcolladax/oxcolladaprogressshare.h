#pragma once

// Spreads a number of progress steps over a larger number of work items:
// each item adds steps ÷ items, and once the sum reaches a whole step the
// progress moves by its whole part (the fraction above it is dropped).
class OxColladaProgressShare {
public:
    OxColladaProgressShare(int steps, int items);

    // The whole steps the progress takes after one more item (mostly 0).
    int advance();

private:
    float m_share;
    float m_sum = 0.0f;
};
