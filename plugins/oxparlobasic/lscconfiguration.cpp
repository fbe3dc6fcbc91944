/*
 * Supplies the fixed list of 43 phoneme names, where a name's position is the phoneme index that
 * the speech weight maps share, as "Sil" is 40.
 */
#include "lscconfiguration.h"

const QStringList& LscConfiguration::phonemeNames()
{
    static const QStringList names{"Iy", "Ih", "Eh", "Ey", "Ae", "Aa", "Aw", "Ay",  "Ah",       "Ao",  "Oy",
                                   "Ow", "Uh", "Uw", "Er", "Ax", "S",  "Sh", "Z",   "Zh",       "F",   "Th",
                                   "V",  "Dh", "M",  "N",  "Ng", "L",  "R",  "W",   "Y",        "Hh",  "B",
                                   "D",  "Jh", "G",  "P",  "T",  "K",  "Ch", "Sil", "ShortSil", "Flap"};
    return names;
}
