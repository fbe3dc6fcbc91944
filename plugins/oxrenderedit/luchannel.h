#pragma once

// A channel value truncated toward zero and limited to 0..255, without
// converting values out of the int range; not a number gives 0.
inline int limitedChannel(float value)
{
    if (!(value > 0.0f))
        return 0;
    return value >= 255.0f ? 255 : int(value);
}

// A float channel 0..1 as 8 bits: times 255, then limitedChannel.
inline int floatToChannel(float value)
{
    return limitedChannel(value * 255.0f);
}
