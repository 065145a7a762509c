#pragma once
// The six hatch patterns of hatched brushes.
namespace tamarin {

// Whether pixel (x, y) of a hatch is a line pixel; x and y are measured from
// the brush origin and reduced to 0..7.
bool HatchBit(int hatch, int x, int y);

}  // namespace tamarin
