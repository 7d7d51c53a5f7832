#pragma once

#include "engine/gb50010_2010/materials.h"

// The anchorage of bars in tension (GB 50010-2010 8.3.1), which the detailing of the flight's
// and the landing beam's bars is measured in.
namespace quendral::engine::gb2010 {

// The shape factor α of the basic anchorage length (8.3.1, Table 8.3.1): plain round bars hold
// less by bond than ribbed ones and anchor over a longer length.
inline constexpr double kPlainBarAnchorageFactor = 0.16;
inline constexpr double kRibbedBarAnchorageFactor = 0.14;

// α of the steel's bars.   anchorageFactor(HPB300) -> 0.16   anchorageFactor(HRB400) -> 0.14
double anchorageFactor(const Steel& steel);

// The basic anchorage length of a bar of diameter d (mm) in tension, lab = α·fy/ft·d
// (8.3.1-1). Concrete above C60 would take the ft of C60; the grades offered end at C50.
//   C30, HRB400, d 8  -> 0.14·360/1.43·8 = 281.96
//   C25, HPB300, d 10 -> 0.16·270/1.27·10 = 340.16
//   C40, HRB500, d 12 -> 0.14·435/1.71·12 = 427.37
double basicAnchorageLength(const Steel& steel, const Concrete& concrete, int diameter);

}  // namespace quendral::engine::gb2010
