#pragma once

#include <QByteArray>

#include <random>

namespace oxtest {

// Copies of a file's bytes with bits flipped at random from byte `first` on,
// the same copies for the same seed: round r flips 1 + r % 3 bits.
class BitFlips {
public:
    BitFlips(unsigned seed, int first, int size) : m_random(seed), m_position(first, size - 1) {}

    QByteArray damaged(const QByteArray& bytes, int round)
    {
        QByteArray copy = bytes;
        for (int flip = 0; flip < 1 + round % 3; ++flip) {
            const int at = m_position(m_random);
            copy[at] = char(copy.at(at) ^ (1 << m_bit(m_random)));
        }
        return copy;
    }

private:
    std::mt19937 m_random;
    std::uniform_int_distribution<int> m_position;
    std::uniform_int_distribution<int> m_bit{0, 7};
};

} // namespace oxtest
