#include "engine/landing_beam/loads.h"

#include "engine/flight/inputs.h"

namespace quendral::engine::beam {

std::optional<LoadShape> loadShapeOf(std::string_view text) {
    if (text == "0") return LoadShape::Uniform;
    if (text == "1") return LoadShape::Trapezoid;
    if (text == "2") return LoadShape::Triangle;
    return std::nullopt;
}

double beamSelfWeight(double width, double depth) {
    return gb2010::kDeadLoadFactor * kReinforcedConcreteWeight * width * depth / 1.0e6;
}

BeamActions beamActions(double lineLoad, LoadShape shape, double slabLoad, double riseLength,
                        double span) {
    const double L = span / 1000.0;
    BeamActions slab{};
    switch (shape) {
        case LoadShape::Uniform:
            slab = {slabLoad * L * L / 8.0, slabLoad * L / 2.0};
            break;
        case LoadShape::Trapezoid: {
            const double alpha = riseLength / span;
            slab = {slabLoad * L * L * (3.0 - 4.0 * alpha * alpha) / 24.0,
                    slabLoad * L * (1.0 - alpha) / 2.0};
            break;
        }
        case LoadShape::Triangle:
            slab = {slabLoad * L * L / 12.0, slabLoad * L / 4.0};
            break;
    }
    return {lineLoad * L * L / 8.0 + slab.moment, lineLoad * L / 2.0 + slab.shear};
}

}  // namespace quendral::engine::beam
