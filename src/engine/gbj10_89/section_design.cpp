#include "engine/gbj10_89/section_design.h"

#include "numeric/real48.h"

namespace quendral::engine::gbj {

using numeric::Ext;
using numeric::stored;

void designSection(SectionDesign& section, const SectionMaterials& materials) {
    const Ext fcm = materials.concreteStrength;
    const Ext h0 = materials.effectiveDepth;

    const Ext momentFactor = stored((section.moment * 1000.0L) / ((fcm * h0) * h0));
    section.alphaS = momentFactor;
    // Past αs = 0.5 the compression zone would need more than the whole depth: no real ξ.
    if (stored(1.0L - 2.0L * momentFactor) < 0.0L) return;
    const Ext depthRatio = stored(1.0L - numeric::sqrt(1.0L - 2.0L * momentFactor));
    section.xi = depthRatio;
    section.overLimit = depthRatio > materials.compressionLimit;

    const Ext area = stored((((depthRatio * fcm) * 1000.0L) * h0) / materials.steelStrength);
    section.strengthArea = area;
    // An area below the minimum is raised to it.
    section.minimumGoverns = area < materials.minimumArea;
    section.area = section.minimumGoverns ? materials.minimumArea : area;
}

double momentRatio(double moment, double fcm, double h0) {
    return moment * 1e6 / (fcm * 1000.0 * h0 * h0);
}

double strengthAreaOf(double xi, double fcm, double h0, double fy) {
    return fcm * 1000.0 * xi * h0 / fy;
}

}  // namespace quendral::engine::gbj
