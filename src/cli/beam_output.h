#pragma once

#include <string>

#include "cli/beam_run.h"

namespace quendral::cli {

// The results of a landing-beam design for a person, in UTF-8: the beam mark, each result
// with its label, component name and unit, the lists and, below a field, the hint the design
// gave it; then the warnings and the error in the order they came, and whether the design
// ran to its end.
//   平台梁 PTL-1
//   跨中弯矩 (Edit13): 92.19 kN-m
//     平台梁跨中弯矩设计值(kN-m),已自动计入平台梁自重 3.25(kN/m)
//   跨中配筋 (Edit14): 787.04 mm^2
//   跨中选筋 (ComboBox5): 4C16   可选: 4C16, 3C20, 2C25, 4C18, 3C22
//     平台梁跨中实配钢筋面积As= 804.25(mm^2)
//   ...
//   计算完成
std::string beamHumanReport(const BeamRun& run);

// The JSON result of a landing-beam design, on one line without the line end, written with the
// one JSON writer (cli/json_writer.h), as --json writes a sheet's:
//   {"completed":true,"error":null,"warnings":[],"focus":null,
//    "fields":{"Edit1":"250",...,"ComboBox6":"C6@200(2)"},
//    "items":{"ComboBox5":[...],"ComboBox6":[...]},
//    "hints":{"Edit13":"...","ComboBox5":"...","ComboBox6":"..."},
//    "colours":{"Edit14":0},
//    "values":{"p_sw":3.25,"M":92.1889129168716,...,"smax":200}}
// Fields follow the window's table order; a hint or colour never set is null, and so is the
// focus when nothing moved it; values are those the design reached, at full precision.
std::string beamJson(const BeamRun& run);

}  // namespace quendral::cli
