// A thick outline nearly closes a letter's small counters (the holes of "B", "P", "8"), and what is left of
// them shows the background as a speck inside the letter. Closing those left-overs makes the counter solid
// outline, as a brush would have painted it; counters that stay clearly open keep their hole.
#pragma once

#include <cstdint>

namespace Orrindel::Platform {

// In an 8-bit coverage bitmap (rows `pitch` bytes apart), fills every region of less than full coverage
// that touches no edge of the bitmap and holds at most `maxArea` pixels.
void CloseOutlineSpecks(uint8_t* pixels, int width, int height, int pitch, int maxArea);

}  // namespace Orrindel::Platform
