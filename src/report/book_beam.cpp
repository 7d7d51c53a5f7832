#include <algorithm>
#include <optional>
#include <string>

#include "engine/gb50010_2010/materials.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/design.h"
#include "engine/landing_beam/loads.h"
#include "numeric/format.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::beam::BeamDesign;
using engine::beam::LoadShape;
using engine::gb2010::Concrete;
using engine::gb2010::Steel;
using sheet::BeamField;

struct InputRow {
    BeamField field;
    const char* name;
    const char* symbol;
    const char* unit;
};

constexpr InputRow kInputs[] = {
    {BeamField::Mark, "平台梁编号", "", ""},
    {BeamField::Width, "平台梁宽度", "b", "mm"},
    {BeamField::Depth, "平台梁高度", "h", "mm"},
    {BeamField::Span, "计算跨度", "l0", "mm"},
    {BeamField::FlightLoad, "梯板传来荷载", "p_f", "kN/m"},
    {BeamField::SlabLoad, "平台板传来荷载(峰值)", "q", "kN/m"},
    {BeamField::RiseLength, "梯形荷载升起长度", "a", "mm"},
};

// Writes the section from the beam's record; each step only when the design reached the
// quantities it shows, every result as the window's field shows it.
class BeamWriter : ChapterWriting {
public:
    BeamWriter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
               const BeamDesign& design, char sep)
        : ChapterWriting(sheet, sep), beam_(beam), v_(design) {}

    Chapters chapter() {
        section("平台梁计算");
        inputs();
        if (!v_.b || !v_.p_sw || !v_.M || !v_.V) {
            note("计算未完成，无平台梁计算结果");
            return std::move(out_);
        }
        if (actions() && flexure()) {
            bars();
            if (shear()) stirrups();
        }
        return std::move(out_);
    }

private:
    std::string pc(double ratio, int decimals) const { return percent(ratio, decimals, sep_); }
    std::string e(double x, int significant) const { return power(x, significant, sep_); }
    std::string two(double x) const { return numeric::fixedTwo(x, sep_); }
    std::string three(double x) const { return numeric::fixedThree(x, sep_); }

    void inputs() {
        note(
            "计算模型：平台梁按两端简支的矩形截面梁计算，承受梯板传来的荷载、平台板传来的荷载"
            "及自重，荷载均为设计值");
        BookTable table{{"项目", "符号", "数值", "单位"}, {}};
        const auto shapes = sheet::items(BeamField::LoadShape);
        const bool trapezoid = v_.shape == LoadShape::Trapezoid;
        for (const InputRow& row : kInputs) {
            if (row.field == BeamField::RiseLength && !trapezoid) continue;
            table.rows.push_back(
                {{row.name}, {row.symbol}, {printedText(beam_.text(row.field))}, {row.unit}});
            if (row.field == BeamField::FlightLoad && v_.shape) {
                table.rows.push_back({{"平台板传来荷载形式"},
                                      {""},
                                      {std::string(shapes[static_cast<std::size_t>(*v_.shape)])},
                                      {""}});
            }
        }
        add(std::move(table));
    }

    // Self weight, moment and shear with the formulas of the load's shape.
    bool actions() {
        namespace beam = engine::beam;
        note("1. 荷载与内力");
        const std::string weight =
            p(engine::gb2010::kDeadLoadFactor) + "×" + p(beam::kConcreteUnitWeight);
        add(BookStep{"平台梁自重", "p_sw = " + weight + "·b·h/10⁶",
                     weight + "×" + p(*v_.b) + "×" + p(*v_.h) + "/10⁶", f(*v_.p_sw, 2) + " kN/m"});
        const double line = *v_.pf + *v_.p_sw;
        add(BookStep{"均布线荷载", "p = p_f + p_sw", p(*v_.pf) + " + " + f(*v_.p_sw, 2),
                     f(line, 4) + " kN/m"});
        const std::string P = f(line, 4);
        const std::string L = p(*v_.l0 / 1000.0);
        const std::string q = p(*v_.q);
        std::string moment, shear, momentIn, shearIn;
        switch (*v_.shape) {
            case LoadShape::Uniform:
                moment = "M = p·L²/8 + q·L²/8";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/8";
                shear = "V = p·L/2 + q·L/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/2";
                break;
            case LoadShape::Trapezoid: {
                const std::string alpha = f(*v_.a / *v_.l0, 4);
                add(BookStep{"梯形荷载升起长度比", "α = a/l0", p(*v_.a) + "/" + p(*v_.l0), alpha});
                moment = "M = p·L²/8 + q·L²·(3 − 4α²)/24";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²×(3 − 4×" + alpha + "²)/24";
                shear = "V = p·L/2 + q·L·(1 − α)/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "×(1 − " + alpha + ")/2";
                break;
            }
            case LoadShape::Triangle:
                moment = "M = p·L²/8 + q·L²/12";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/12";
                shear = "V = p·L/2 + q·L/4";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/4";
                break;
        }
        add(BookStep{"跨中弯矩", moment, momentIn, two(*v_.M) + " kN·m"});
        add(BookStep{"支座剪力", shear, shearIn, two(*v_.V) + " kN"});
        return true;
    }

    // The b × h section under M: αs, ξ against ξb, the steel it needs and the least steel.
    bool flexure() {
        namespace beam = engine::beam;
        note("2. 正截面受弯承载力");
        if (!v_.concrete || !v_.steel || !v_.fyv || !v_.h0) {
            note("计算未完成(混凝土强度等级或钢筋牌号有错)，无截面设计结果");
            return false;
        }
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        const double fyv = *v_.fyv;
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²；钢筋 " + std::string(st.grade) + "：fy = " + p(st.fy) +
             " N/mm²，箍筋 fyv = min(fy, " + p(beam::kMostStirrupStrength) + ") = " + p(fyv) +
             " N/mm²");
        const double h0 = *v_.h0;
        const bool deep = h0 > 0.0;
        const std::string depth = p(beam::kBarCentreDepth);
        add(BookStep{"截面有效高度", "h0 = h − " + depth, p(*v_.h) + " − " + depth,
                     p(h0) + " mm" + (deep ? "" : " ≤ 0"), deep ? Verdict::None : Verdict::NotMet});
        if (!deep) {
            note("平台梁有效高度不足，应加大梁高", Verdict::NotMet);
            check("平台梁有效高度 h0", p(h0) + " mm", "> 0", Verdict::NotMet);
            return false;
        }
        const double xiB = *v_.xi_b;
        namespace gb = engine::gb2010;
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     p(gb::kBeta1) + "/(1 + " + p(st.fy) + "/(" + p(gb::kUltimateStrain) + "×" +
                         e(st.Es, 2) + "))",
                     f(xiB, 4)});
        const std::string sectionIn = "1.0×" + p(c.fc) + "×" + p(*v_.b) + "×" + p(h0) + "²)";
        if (!v_.alpha_s || !v_.xi) {
            if (v_.alpha_s_over) {
                add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                             f(*v_.M, 2) + "×10⁶/(" + sectionIn, f(*v_.alpha_s_over, 4)});
            }
            note("1 − 2αs < 0，截面超筋，应加大梁高", Verdict::NotMet);
            check("平台梁受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
            return false;
        }
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                     f(*v_.M, 2) + "×10⁶/(" + sectionIn, f(*v_.alpha_s, 4)});
        const double xi = *v_.xi;
        const bool over = v_.overLimit;
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2αs)",
                     "1 − √(1 − 2×" + f(*v_.alpha_s, 4) + ")",
                     f(xi, 4) + (over ? " > " : " ≤ ") + "ξb = " + f(xiB, 4), verdictOf(over)});
        check("平台梁相对受压区高度 ξ", f(xi, 4), "≤ ξb = " + f(xiB, 4), verdictOf(over));
        if (!v_.As || !v_.As_min || !v_.As_strength || !v_.rho_min || !v_.rho_strength) {
            return false;
        }
        const double strength = *v_.As_strength;
        add(BookStep{
            "受弯所需钢筋面积", "As = α1·fc·b·ξ·h0/fy",
            "1.0×" + p(c.fc) + "×" + p(*v_.b) + "×" + f(xi, 4) + "×" + p(h0) + "/" + p(st.fy),
            f(strength, 2) + " mm²"});
        const std::string floor = pc(beam::kLeastBeamRatio, 2);
        const std::string factor = p(gb::kMinimumRatioByStrength);
        add(BookStep{"最小配筋率", "ρmin = max(" + floor + ", " + factor + "ft/fy)",
                     "max(" + floor + ", " + factor + "×" + p(c.ft) + "/" + p(st.fy) + " = " +
                         pc(*v_.rho_strength, 3) + ")",
                     pc(*v_.rho_min, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·h",
                     pc(*v_.rho_min, 3) + "×" + p(*v_.b) + "×" + p(*v_.h),
                     f(*v_.As_min, 2) + " mm²"});
        const bool minimum = strength < *v_.As_min;
        add(BookStep{
            "计算配筋面积", "As = max(As, As,min)",
            "max(" + f(strength, 2) + ", " + f(*v_.As_min, 2) + ")",
            two(*v_.As) + " mm²(" + (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")"});
        return true;
    }

    // The chosen longitudinal bars: their area against As, and one layer across the width.
    void bars() {
        namespace beam = engine::beam;
        note("3. 纵向受力钢筋");
        const std::string As = two(*v_.As);
        const auto bars = beam::parseBeamBarsText(v_.chosenBars);
        const std::string chosen = printedText(v_.chosenBars);
        if (!bars) {
            std::string why = "无选定的纵向钢筋";
            if (!chosen.empty()) {
                why = "纵向钢筋“" + chosen + "”不是“根数、钢筋符号、直径”的形式，无法验算";
            } else if (v_.bars && v_.bars->empty()) {
                why = "梁宽 b = " + p(*v_.b) + " mm 放不下一排所需的纵向钢筋，应加大截面";
            }
            note(why, Verdict::NotMet);
            check("平台梁纵向钢筋", chosen.empty() ? "无" : chosen, "≥ " + As + " mm²",
                  Verdict::NotMet);
            return;
        }
        const Verdict enough = reaches(bars->area, *v_.As);
        note("纵向受力钢筋：" + chosen + "，As = " + f(bars->area, 2) + " mm² " +
                 (enough == Verdict::Met ? "≥" : "<") + " " + As + " mm²",
             enough);
        check("平台梁纵向钢筋", chosen + "，" + f(bars->area, 2) + " mm²", "≥ " + As + " mm²",
              enough);
        const std::string least =
            "max(" + std::to_string(beam::kLeastClearSpacing) +
            ", d) = " + std::to_string(std::max(beam::kLeastClearSpacing, bars->diameter));
        if (bars->count < 2) {
            note("纵向受力钢筋不应少于 2 根", Verdict::NotMet);
            check("平台梁纵筋根数", std::to_string(bars->count) + " 根", "≥ 2 根", Verdict::NotMet);
            return;
        }
        const double clear = beam::clearSpacing(*v_.b, bars->count, bars->diameter);
        const Verdict fits =
            beam::fitsOneLayer(*v_.b, bars->count, bars->diameter) ? Verdict::Met : Verdict::NotMet;
        const std::string side = p(beam::kSideAllowance);
        note("纵筋单排放置，两侧各扣除保护层 20 mm 及箍筋 8 mm：");
        add(BookStep{"纵筋净距", "sn = (b − 2×" + side + " − n·d)/(n − 1)",
                     "(" + p(*v_.b) + " − " + p(2.0 * beam::kSideAllowance) + " − " +
                         std::to_string(bars->count) + "×" + std::to_string(bars->diameter) +
                         ")/(" + std::to_string(bars->count) + " − 1)",
                     f(clear, 2) + " mm " + (fits == Verdict::Met ? "≥ " : "< ") + least + " mm",
                     fits});
        check("平台梁纵筋净距", f(clear, 2) + " mm", "≥ " + least + " mm", fits);
    }

    // The section against the shear, then the stirrups it needs; false when the section is
    // too small for the shear.
    bool shear() {
        namespace beam = engine::beam;
        note("4. 斜截面受剪承载力");
        if (!v_.sectionLimit) return false;
        const Concrete& c = *v_.concrete;
        const double h0 = *v_.h0;
        const double V = *v_.V;
        const std::string Vshown = two(V);
        const double limit = *v_.sectionLimit;
        const bool small = V > limit;
        add(BookStep{"受剪截面限制", p(beam::kSectionLimitFactor) + "·βc·fc·b·h0",
                     p(beam::kSectionLimitFactor) + "×1.0×" + p(c.fc) + "×" + p(*v_.b) + "×" +
                         p(h0) + "/1000",
                     f(limit, 2) + " kN " + (small ? "< " : "≥ ") + "V = " + Vshown + " kN",
                     verdictOf(small)});
        check("平台梁受剪截面", "V = " + Vshown + " kN",
              "≤ " + p(beam::kSectionLimitFactor) + "βc·fc·b·h0 = " + f(limit, 2) + " kN",
              verdictOf(small));
        if (small) {
            note("截面尺寸不足，应加大截面", Verdict::NotMet);
            return false;
        }
        if (!v_.Vc || !v_.Asv_s || !v_.smax) return false;
        const double Vc = *v_.Vc;
        const std::string concreteFactor = p(beam::kConcreteShearFactor);
        add(BookStep{"混凝土受剪承载力", "Vc = " + concreteFactor + "·ft·b·h0",
                     concreteFactor + "×" + p(c.ft) + "×" + p(*v_.b) + "×" + p(h0) + "/1000",
                     f(Vc, 2) + " kN"});
        const std::string AsvS = three(*v_.Asv_s);
        const double fyv = *v_.fyv;
        if (v_.Asv_s_strength && v_.Asv_s_min) {
            const double byShear = *v_.Asv_s_strength;
            const double least = *v_.Asv_s_min;
            const std::string leastFactor = p(beam::kLeastStirrupFactor);
            add(BookStep{"受剪所需箍筋", "Asv/s = (V − Vc)×1000/(fyv·h0)",
                         "(" + f(V, 2) + " − " + f(Vc, 2) + ")×1000/(" + p(fyv) + "×" + p(h0) + ")",
                         f(byShear, 3) + " mm²/mm"});
            add(BookStep{"最小配箍", "Asv/s,min = " + leastFactor + "·ft/fyv·b",
                         leastFactor + "×" + p(c.ft) + "/" + p(fyv) + "×" + p(*v_.b),
                         f(least, 3) + " mm²/mm"});
            add(BookStep{
                "箍筋计算面积", "Asv/s = max(Asv/s, Asv/s,min)",
                "max(" + f(byShear, 3) + ", " + f(least, 3) + ")",
                AsvS + " mm²/mm(" + (byShear < least ? "最小配箍率控制" : "受剪承载力控制") + ")"});
        } else {
            note("V = " + Vshown + " kN ≤ Vc = " + f(Vc, 2) +
                 " kN，混凝土即可承受剪力，箍筋按构造配置，Asv/s = " + AsvS + " mm²/mm");
        }
        note("箍筋最大间距 smax = " + p(*v_.smax) + " mm(h = " + p(*v_.h) + " mm，V " +
             (V > Vc ? ">" : "≤") + " Vc)，最小直径 " +
             std::to_string(beam::leastStirrupDiameter(*v_.h)) + " mm");
        return true;
    }

    // The chosen two-legged stirrups: their Asv/s against the need, their diameter and spacing
    // against the least and the widest.
    void stirrups() {
        namespace beam = engine::beam;
        note("5. 箍筋");
        const std::string need = three(*v_.Asv_s);
        const auto set = beam::parseStirrupText(v_.chosenStirrups);
        const std::string chosen = printedText(v_.chosenStirrups);
        if (!set) {
            std::string why = "无选定的箍筋";
            if (!chosen.empty()) {
                why = "箍筋“" + chosen + "”不是“钢筋符号、直径@间距(肢数)”的形式，无法验算";
            } else if (v_.stirrups && v_.stirrups->empty()) {
                why = "直径 10 mm 以内的箍筋均不足，应加大截面";
            }
            note(why, Verdict::NotMet);
            check("平台梁箍筋", chosen.empty() ? "无" : chosen, "≥ " + need + " mm²/mm",
                  Verdict::NotMet);
            return;
        }
        const Verdict enough = reaches(set->provided, *v_.Asv_s);
        note("箍筋：" + chosen + "，Asv/s = " + f(set->provided, 3) + " mm²/mm " +
                 (enough == Verdict::Met ? "≥" : "<") + " " + need + " mm²/mm",
             enough);
        check("平台梁箍筋", chosen + "，" + f(set->provided, 3) + " mm²/mm",
              "≥ " + need + " mm²/mm", enough);
        const int least = beam::leastStirrupDiameter(*v_.h);
        const bool thick = set->diameter >= least;
        const bool close = set->spacing <= *v_.smax;
        const Verdict detailing = thick && close ? Verdict::Met : Verdict::NotMet;
        const std::string d = std::to_string(set->diameter);
        const std::string s = std::to_string(set->spacing);
        note("箍筋直径 d = " + d + " mm " + (thick ? "≥ " : "< ") + std::to_string(least) +
                 " mm，间距 s = " + s + " mm " + (close ? "≤" : ">") + " smax = " + p(*v_.smax) +
                 " mm",
             detailing);
        check("平台梁箍筋直径、间距", "d = " + d + " mm，s = " + s + " mm",
              "d ≥ " + std::to_string(least) + " mm，s ≤ " + p(*v_.smax) + " mm", detailing);
    }

    const sheet::BeamTexts& beam_;
    const BeamDesign& v_;
};

}  // namespace

Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            const BeamDesign& design, char sep) {
    if (!engine::beam::isShownOn(design, beam, sheet.text(sheet::Field::ConcreteGrade),
                                 sheet.text(sheet::Field::SteelGrade), sep)) {
        return {};
    }
    return BeamWriter(sheet, beam, design, sep).chapter();
}

}  // namespace quendral::report::book
