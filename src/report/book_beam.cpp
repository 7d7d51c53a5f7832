#include <algorithm>
#include <optional>
#include <string>

#include "engine/common/dead_loads.h"
#include "engine/flight/detailing.h"
#include "engine/flight/inputs.h"
#include "engine/gb50010_2010/clauses.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/design.h"
#include "engine/landing_beam/detailing.h"
#include "engine/landing_beam/loads.h"
#include "report/book_chapters.h"
#include "report/book_text.h"
#include "sheet/fields.h"

namespace quendral::report::book {

namespace {

using engine::beam::BeamDesign;
using engine::beam::LoadShape;
using engine::gb2010::Concrete;
using engine::gb2010::Steel;
using sheet::BeamField;
namespace clause = engine::gb2010::clause;

struct InputRow {
    BeamField field;
    const char* name;
    const char* symbol;
    const char* unit;
};

constexpr InputRow kInputs[] = {
    {BeamField::Mark, "平台梁编号", "", ""},
    {BeamField::Width, "平台梁截面宽度", "b", "mm"},
    {BeamField::Depth, "平台梁截面高度", "h", "mm"},
    {BeamField::Span, "计算跨度", "l_{0}", "mm"},
    {BeamField::FlightLoad, "梯板传来荷载", "p_{f}", "kN/m"},
    {BeamField::SlabLoad, "平台板传来荷载", "q_{l}", "kN/m"},
    {BeamField::RiseLength, "梯形荷载升起长度", "a", "mm"},
};

std::string both(std::string_view a, std::string_view b) {
    return std::string(a) + "、" + std::string(b);
}

// Writes the section from the beam's record; each step only when the design reached the
// quantities it shows.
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
        flightLoad();
        if (actions() && flexure()) {
            bars();
            if (shear()) stirrups();
            serviceability();
        }
        return std::move(out_);
    }

private:
    static std::string perLength(double x) { return fixed(x, kPerLengthDecimals); }
    static std::string n(int x) { return std::to_string(x); }

    // The chosen stirrups, when their text gives them.
    std::optional<engine::beam::StirrupSet> chosenStirrups() const {
        return engine::beam::parseStirrupText(v_.chosenStirrups);
    }

    void inputs() {
        note(
            "计算模型：平台梁按两端简支的矩形截面梁计算，承受梯板传来的荷载、平台板传来的荷载"
            "及自重，荷载均为设计值；b、h 为平台梁截面宽度、高度");
        note("梯板仅从平台梁一侧传来荷载，由此产生的扭矩本计算书未作计算");
        BookTable table{{"项目", "符号", "数值", "单位"}, {}};
        const auto shapes = sheet::items(BeamField::LoadShape);
        const bool trapezoid = v_.shape == LoadShape::Trapezoid;
        // A trapezoid or a triangle is given by its peak; a uniform load is the same all along.
        const bool peaked = trapezoid || v_.shape == LoadShape::Triangle;
        for (const InputRow& row : kInputs) {
            if (row.field == BeamField::RiseLength && !trapezoid) continue;
            const bool peak = row.field == BeamField::SlabLoad && peaked;
            table.rows.push_back(
                {{std::string(row.name) + (peak ? "(峰值)" : "")},
                 {row.symbol},
                 {printedText(sheet::fileText(row.field, beam_.text(row.field), sep_))},
                 {row.unit}});
            if (row.field == BeamField::FlightLoad && v_.shape) {
                table.rows.push_back({{"平台板传来荷载形式"},
                                      {""},
                                      {std::string(shapes[static_cast<std::size_t>(*v_.shape)])},
                                      {""}});
            }
        }
        add(std::move(table));
    }

    // The load the beam takes from the flight against the flight's own line load R.
    void flightLoad() {
        if (!v_.pf) return;
        if (!v_.sheet.flightLoad) {
            note("梯板传来荷载 p_{f} = " + p(*v_.pf) + " kN/m(梯板未算得 R，未作比较)");
            return;
        }
        const double R = *v_.sheet.flightLoad;
        if (v_.sheet.carriesFlightLoad) {
            const std::string r = fixed(R, kLoadDecimals);
            note("梯板传来荷载 p_{f} 取梯板计算所得 R = " + r + " kN/m", Verdict::Met);
            check({"平台梁荷载 p_{f}", "", r + " kN/m", "= R = " + r + " kN/m", "—", Verdict::Met,
                   ""});
            return;
        }
        const Verdict verdict = v_.lighterThanFlight ? Verdict::NotMet : Verdict::Met;
        // R as a load is printed, two decimals, unless that would set it on the wrong side of
        // p_f as typed: p_f 23.4567 (R taken over whole) against an R of 23.46 would read as
        // less than it; then R to the digits p_f has.
        const std::string twoDecimals = fixed(R, kLoadDecimals);
        const double shownR = shownNumber(twoDecimals, '.').value_or(R);
        const bool misleads = verdict == Verdict::Met ? *v_.pf < shownR : *v_.pf >= shownR;
        const std::string r = misleads ? p(R) : twoDecimals;
        note("梯板传来荷载 p_{f} = " + p(*v_.pf) + " kN/m " +
                 (verdict == Verdict::Met ? "≥" : "<") + " 梯板计算所得 R = " + r + " kN/m",
             verdict);
        check({"平台梁荷载 p_{f}", "", p(*v_.pf) + " kN/m", "≥ R = " + r + " kN/m",
               utilisation(R, *v_.pf), verdict, "p_{f} 取梯板传来的 R = " + r + " kN/m"});
    }

    // Self weight, moment and shear with the formulas of the load's shape.
    bool actions() {
        namespace gb = engine::gb2010;
        note("1. 荷载与内力(弯矩、剪力中 l_{0} 以 m 计)");
        const std::string dead = p(gb::kDeadLoadFactor);
        const std::string weight = p(engine::kReinforcedConcreteWeight);
        add(BookStep{"平台梁自重", "p_{sw} = γ_{G}·γ_{c}·b·h/10⁶",
                     dead + "×" + weight + "×" + p(*v_.b) + "×" + p(*v_.h) + "/10⁶",
                     load(*v_.p_sw) + " kN/m"});
        const double line = *v_.pf + *v_.p_sw;
        add(BookStep{"均布线荷载", "p = p_{f} + p_{sw}", p(*v_.pf) + " + " + load(*v_.p_sw),
                     load(line) + " kN/m"});
        const std::string P = load(line);
        const std::string L = p(*v_.l0 / 1000.0);
        const std::string q = p(*v_.q);
        std::string moment, shear, momentIn, shearIn;
        switch (*v_.shape) {
            case LoadShape::Uniform:
                moment = "p·l_{0}²/8 + q_{l}·l_{0}²/8";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/8";
                shear = "p·l_{0}/2 + q_{l}·l_{0}/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/2";
                break;
            case LoadShape::Trapezoid: {
                const std::string lambda = ratio(*v_.a / *v_.l0);
                add(BookStep{"梯形荷载升起长度比", "λ = a/l_{0}", p(*v_.a) + "/" + p(*v_.l0),
                             lambda});
                moment = "p·l_{0}²/8 + q_{l}·l_{0}²·(3 − 4λ²)/24";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²×(3 − 4×" + lambda + "²)/24";
                shear = "p·l_{0}/2 + q_{l}·l_{0}·(1 − λ)/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "×(1 − " + lambda + ")/2";
                break;
            }
            case LoadShape::Triangle:
                moment = "p·l_{0}²/8 + q_{l}·l_{0}²/12";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/12";
                shear = "p·l_{0}/2 + q_{l}·l_{0}/4";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/4";
                break;
        }
        const std::string g0 = factor(*v_.gamma0);
        moment = "M = γ_{0}·(" + moment + ")";
        momentIn = g0 + "×(" + momentIn + ")";
        shear = "V = γ_{0}·(" + shear + ")";
        shearIn = g0 + "×(" + shearIn + ")";
        add(BookStep{"跨中弯矩", moment, momentIn, load(*v_.M) + " kN·m"});
        add(BookStep{"支座剪力", shear, shearIn, load(*v_.V) + " kN"});
        return true;
    }

    // The stirrup diameters the design offers: "8、10".
    static std::string offeredStirrups() {
        std::string text;
        for (const int d : engine::beam::kStirrupDiameters)
            text += (text.empty() ? "" : "、") + n(d);
        return text;
    }

    // The cover, the stirrup the effective depth allows for, and what the chosen stirrups are
    // beside it.
    std::string stirrupAllowance() const {
        namespace beam = engine::beam;
        const std::string allowance = p(beam::kStirrupAllowance);
        std::string text = "箍筋直径按 " + allowance + " mm 计入";
        const auto stirrups = chosenStirrups();
        if (!stirrups) return text;
        const std::string chosen =
            "所选箍筋 " + printedText(v_.chosenStirrups) + " 直径 " + n(stirrups->diameter) + " mm";
        if (stirrups->diameter < beam::kStirrupAllowance) {
            return text + "(" + chosen + "，按 " + allowance + " mm 计 h_{0} 略小，偏于安全)";
        }
        if (stirrups->diameter > beam::kStirrupAllowance) {
            return text + "(" + chosen + "，大于计入值，h_{0} 应按实际箍筋直径复核)";
        }
        return text + "(即" + chosen + ")";
    }

    // The b × h section under M: the cover, each diameter at its own depth, the steel it needs
    // and the least steel.
    bool flexure() {
        namespace beam = engine::beam;
        namespace gb = engine::gb2010;
        note("2. 正截面受弯承载力");
        if (!v_.concrete || !v_.steel || !v_.fyv || !v_.c || !v_.environment) {
            note("计算未完成(混凝土强度等级、钢筋牌号或环境类别有错)，无截面设计结果");
            return false;
        }
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        note("混凝土 " + std::string(c.grade) + "：f_{c} = " + p(c.fc) +
             " N/mm²，f_{t} = " + p(c.ft) + " N/mm²；钢筋 " + std::string(st.grade) +
             "：f_{y} = " + p(st.fy) + " N/mm²，箍筋 f_{yv} = min(f_{y}, " +
             p(beam::kMostStirrupStrength) + ") = " + p(*v_.fyv) + " N/mm²");
        note("环境类别 " + std::string(gb::environmentText(*v_.environment)) +
                 "，梁保护层厚度(箍筋外缘至梁表面) c = " + p(*v_.c) + " mm" +
                 (c.strength <= 25 ? "(C25 加 5 mm)" : "") + "；" + stirrupAllowance() +
                 "，h_{0} = h − c − " + p(beam::kStirrupAllowance) + " − d/2",
             Verdict::None, std::string(clause::kCover));
        if (!v_.xi_b || !v_.alpha_s_max || !v_.rho_min || !v_.rho_strength || !v_.As_min) {
            return false;
        }
        balancedSection(st.fy, st.Es, *v_.xi_b, *v_.alpha_s_max);
        const std::string floor = pc(beam::kLeastBeamRatio, 2);
        const std::string factor = p(gb::kMinimumRatioByStrength);
        add(BookStep{"最小配筋率", "ρ_{min} = max(" + floor + ", " + factor + "f_{t}/f_{y})",
                     "max(" + floor + ", " + factor + "×" + p(c.ft) + "/" + p(st.fy) + " = " +
                         pc(*v_.rho_strength, 3) + ")",
                     pc(*v_.rho_min, 3), Verdict::None,
                     both(clause::kLeastSteel, clause::kLeastSteelGeneral)});
        add(BookStep{"最小配筋面积", "A_{s,min} = ρ_{min}·b·h",
                     pc(*v_.rho_min, 3) + "×" + p(*v_.b) + "×" + p(*v_.h),
                     area(*v_.As_min) + " mm²"});
        if (v_.diameters.empty()) {
            const std::string why = v_.stop ? std::string(v_.stop->warning) : "超筋";
            note(why + "，应加大梁高", Verdict::NotMet, std::string(clause::kFlexure));
            check({"平台梁受弯承载力", std::string(clause::kFlexure), why, "α_{s} ≤ α_{s,max}", "—",
                   Verdict::NotMet, "加大平台梁截面高度"});
            return false;
        }
        BookTable table{{"d (mm)", "h_{0} (mm)", "α_{s}", "ξ", "A_{s} (mm²)", "A_{s,req} (mm²)"},
                        {}};
        for (const auto& x : v_.diameters) {
            table.rows.push_back({{n(x.diameter)},
                                  {p(x.h0)},
                                  {ratio(x.alphaS)},
                                  {ratio(x.xi)},
                                  {area(x.strengthArea)},
                                  {area(x.requiredArea)}});
        }
        for (const auto& x : v_.overReinforced) {
            table.rows.push_back({{n(x.diameter)},
                                  {p(x.h0)},
                                  {ratio(x.alphaS)},
                                  {"> α_{s,max}"},
                                  {"超筋"},
                                  {"不采用"}});
        }
        add(std::move(table));
        if (!v_.at || !v_.As) return false;
        const auto& at = *v_.at;
        const bool minimum = at.strengthArea < *v_.As_min;
        note("取 d = " + n(at.diameter) + " mm：h_{0} = " + p(at.h0) +
             " mm，α_{s} = " + ratio(at.alphaS) + " ≤ α_{s,max}，A_{s} = " + area(*v_.As) +
             " mm²(" + (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")");
        return true;
    }

    // The chosen longitudinal bars: their area against As, and one layer across the width;
    // the top and side bars.
    void bars() {
        namespace beam = engine::beam;
        namespace gb = engine::gb2010;
        note("3. 纵向受力钢筋");
        const std::string typed = v_.chosenBars ? v_.chosenBars->text : std::string();
        const auto bars = beam::parseBeamBarsText(typed);
        const std::string chosen = printedText(typed);
        const auto& own = v_.chosenBars ? v_.chosenBars->at : std::nullopt;
        const std::string flexure(clause::kFlexure);
        if (!bars) {
            std::string why = "无选定的纵向钢筋";
            if (!chosen.empty()) {
                why = "纵向钢筋“" + chosen + "”不是“根数、钢筋符号、直径”的形式，无法验算";
            } else if (v_.bars && v_.bars->empty()) {
                why = "梁宽 b = " + p(*v_.b) + " mm 放不下一排所需的纵向钢筋，应加大截面";
            }
            note(why, Verdict::NotMet, flexure);
            check({"平台梁纵向钢筋", flexure, chosen.empty() ? "无" : chosen,
                   "≥ " + area(*v_.As) + " mm²", "—", Verdict::NotMet,
                   "选用一排放得下、面积不小于 " + area(*v_.As) + " mm² 的纵向钢筋，或加大截面"});
        } else if (!own) {
            // A typed diameter the section cannot take at its own depth.
            const double h0 = beam::beamEffectiveDepth(*v_.h, *v_.c, bars->diameter);
            note("纵向钢筋 " + chosen + "：h_{0} = " + p(h0) + " mm，" +
                     (h0 > 0.0 ? "α_{s} > α_{s,max}，超筋" : "有效高度不足") + "，应加大梁高",
                 Verdict::NotMet, flexure);
            check({"平台梁纵向钢筋", flexure, chosen + "，" + area(bars->area) + " mm²",
                   "α_{s} ≤ α_{s,max}", "—", Verdict::NotMet, "加大平台梁截面高度"});
        } else {
            const std::string As = area(own->requiredArea);
            const Verdict enough = reaches(bars->area, own->requiredArea);
            note("纵向受力钢筋：" + chosen + "，A_{s} = " + area(bars->area) + " mm² " +
                     (enough == Verdict::Met ? "≥" : "<") + " A_{s,req} = " + As +
                     " mm²(d = " + n(bars->diameter) + " mm，h_{0} = " + p(own->h0) + " mm)",
                 enough, flexure);
            check({"平台梁纵向钢筋", flexure, chosen + "，" + area(bars->area) + " mm²",
                   "≥ " + As + " mm²", utilisation(own->requiredArea, bars->area), enough,
                   "选用面积不小于 " + As + " mm² 的纵向钢筋"});
        }
        const std::string spacingClause(clause::kBeamBarSpacing);
        if (bars) {
            const std::string least = "max(" + n(beam::kLeastClearSpacing) +
                                      ", d) = " + n(beam::leastClearSpacing(bars->diameter));
            if (bars->count < 2) {
                note("纵向受力钢筋不应少于 2 根", Verdict::NotMet, spacingClause);
                check({"平台梁纵筋根数", spacingClause, n(bars->count) + " 根", "≥ 2 根", "—",
                       Verdict::NotMet, "纵向受力钢筋取不少于 2 根"});
            } else {
                const double side = *v_.c + beam::kStirrupAllowance;
                const double clear = beam::clearSpacing(*v_.b, side, bars->count, bars->diameter);
                const Verdict fits = beam::fitsOneLayer(*v_.b, side, bars->count, bars->diameter)
                                         ? Verdict::Met
                                         : Verdict::NotMet;
                const double leastClear = beam::leastClearSpacing(bars->diameter);
                note("纵筋单排放置，两侧各扣除保护层 " + p(*v_.c) + " mm 及箍筋 " +
                     p(beam::kStirrupAllowance) + " mm：");
                add(BookStep{
                    "纵筋净距",
                    "s_{n} = (b − 2×(c + " + p(beam::kStirrupAllowance) + ") − n·d)/(n − 1)",
                    "(" + p(*v_.b) + " − " + p(2.0 * side) + " − " + n(bars->count) + "×" +
                        n(bars->diameter) + ")/(" + n(bars->count) + " − 1)",
                    length(clear) + " mm " + (fits == Verdict::Met ? "≥ " : "< ") + least + " mm",
                    fits, spacingClause});
                check({"平台梁纵筋净距", spacingClause, length(clear) + " mm", "≥ " + least + " mm",
                       utilisation(leastClear, clear), fits, "减少纵筋根数(加大直径)或加大梁宽"});
            }
        }
        topBars();
        const std::string fromDepth = p(beam::kSideBarsFromDepth);
        const std::string sideClause(clause::kSideBars);
        if (v_.sideBars) {
            const auto& side = *v_.sideBars;
            const double sideArea = side.perSide * beam::barArea(side.diameter);
            const double needed = beam::kSideBarsRatio * *v_.b * *v_.h0;
            note("腰筋：h_{0} = " + p(*v_.h0) + " mm ≥ " + fromDepth + " mm，间距不大于 " +
                     p(beam::kSideBarsSpacing) + " mm，每侧 " + n(side.perSide) + " 根直径 " +
                     n(side.diameter) + " mm，每侧面积 " + area(sideArea) + " mm² " +
                     (side.enough ? "≥" : "<") + " " + pc(beam::kSideBarsRatio, 1) +
                     "·b·h_{0} = " + area(needed) + " mm²",
                 verdictOf(!side.enough), sideClause);
            check({"平台梁腰筋", sideClause,
                   "每侧 " + n(side.perSide) + " 根，" + area(sideArea) + " mm²",
                   "≥ " + area(needed) + " mm²", utilisation(needed, sideArea),
                   verdictOf(!side.enough), "加大腰筋直径或根数"});
        } else if (v_.h0) {
            note("腰筋：h_{0} = " + p(*v_.h0) + " mm < " + fromDepth + " mm，不需设置",
                 Verdict::None, sideClause);
        }
    }

    // The two top bars (架立筋) against a quarter of the bottom steel, and how far the top bars
    // reach from the support face.
    void topBars() {
        namespace beam = engine::beam;
        namespace gb = engine::gb2010;
        if (!v_.topBarDiameter || !v_.topBarArea || !v_.topBarNeed || !v_.at) return;
        const std::string topClause(clause::kBeamTopBars);
        const int d = *v_.topBarDiameter;
        const double topArea = *v_.topBarArea;
        const double quarter = *v_.topBarNeed;
        const bool enough = topArea >= quarter;
        const std::string bars = "2" + std::string(v_.steel->letter) + n(d);
        note("上部钢筋(架立筋)：" + bars + "，直径 " + n(d) + " mm ≥ " +
                 n(beam::leastTopBarDiameter(*v_.l0)) + " mm(l_{0} = " + p(*v_.l0) + " mm)，面积 " +
                 area(topArea) + " mm² " + (enough ? "≥" : "<") +
                 " A_{s,ξ}/4 = " + area(v_.at->strengthArea) + "/4 = " + area(quarter) +
                 " mm²(A_{s,ξ}：跨中下部纵筋按受弯承载力计算所需的面积，d = " + n(v_.at->diameter) +
                 " mm 时由 ξ 算得，非实配面积)",
             verdictOf(!enough), topClause);
        check({"平台梁上部钢筋", topClause, bars + "，" + area(topArea) + " mm²",
               "≥ " + area(quarter) + " mm²", utilisation(quarter, topArea), verdictOf(!enough),
               "加大上部钢筋直径"});
        note("上部钢筋自支座边缘伸入跨内的长度不小于 l_{0}/5 = " + p(*v_.l0) + "/5 = " +
             n(engine::beam::beamTopBarReach(*v_.l0)) + " mm(22G101-1，端支座按铰接设计)");
    }

    // The section against the shear, then the stirrups it needs; false when the section is
    // too small for the shear.
    bool shear() {
        namespace beam = engine::beam;
        note("4. 斜截面受剪承载力");
        if (!v_.sectionLimit || !v_.h0) return false;
        const Concrete& c = *v_.concrete;
        const double h0 = *v_.h0;
        const double V = *v_.V;
        const std::string Vshown = load(V);
        const double limit = *v_.sectionLimit;
        const double factor = beam::sectionLimitFactor(h0 / *v_.b);
        const bool small = V > limit;
        const std::string limitClause(clause::kBeamSectionLimit);
        add(BookStep{"受剪截面限制(h_{0}/b = " + f(h0 / *v_.b, 2) + ")",
                     p(factor) + "·β_{c}·f_{c}·b·h_{0}",
                     p(factor) + "×1.0×" + p(c.fc) + "×" + p(*v_.b) + "×" + p(h0) + "/1000",
                     load(limit) + " kN " + (small ? "< " : "≥ ") + "V = " + Vshown + " kN",
                     verdictOf(small), limitClause});
        check({"平台梁受剪截面", limitClause, "V = " + Vshown + " kN",
               "≤ " + p(factor) + "β_{c}·f_{c}·b·h_{0} = " + load(limit) + " kN",
               utilisation(V, limit), verdictOf(small), "加大平台梁截面"});
        if (small) {
            note("截面尺寸不足，应加大截面", Verdict::NotMet);
            return false;
        }
        if (!v_.Vc || !v_.Asv_s || !v_.smax) return false;
        const double Vc = *v_.Vc;
        const std::string concreteFactor = p(beam::kConcreteShearFactor);
        const std::string shearClause(clause::kBeamShear);
        add(BookStep{"混凝土受剪承载力", "V_{c} = " + concreteFactor + "·f_{t}·b·h_{0}",
                     concreteFactor + "×" + p(c.ft) + "×" + p(*v_.b) + "×" + p(h0) + "/1000",
                     load(Vc) + " kN", Verdict::None, shearClause});
        const std::string AsvS = perLength(*v_.Asv_s);
        const double fyv = *v_.fyv;
        if (v_.Asv_s_strength && v_.Asv_s_min) {
            const double byShear = *v_.Asv_s_strength;
            const double least = *v_.Asv_s_min;
            const std::string leastFactor = p(beam::kLeastStirrupFactor);
            add(BookStep{"受剪所需箍筋", "A_{sv}/s = (V − V_{c})×1000/(f_{yv}·h_{0})",
                         "(" + load(V) + " − " + load(Vc) + ")×1000/(" + p(fyv) + "×" + p(h0) + ")",
                         perLength(byShear) + " mm²/mm", Verdict::None, shearClause});
            add(BookStep{"最小配箍", "(A_{sv}/s)_{min} = " + leastFactor + "·(f_{t}/f_{yv})·b",
                         leastFactor + "×(" + p(c.ft) + "/" + p(fyv) + ")×" + p(*v_.b),
                         perLength(least) + " mm²/mm", Verdict::None,
                         std::string(clause::kStirrups)});
            add(BookStep{
                "箍筋计算面积", "A_{sv}/s = max(A_{sv}/s, (A_{sv}/s)_{min})",
                "max(" + perLength(byShear) + ", " + perLength(least) + ")",
                AsvS + " mm²/mm(" + (byShear < least ? "最小配箍率控制" : "受剪承载力控制") + ")"});
        } else {
            note("V = " + Vshown + " kN ≤ V_{c} = " + load(Vc) +
                     " kN，可不进行斜截面受剪承载力计算，箍筋按构造配置，A_{sv}/s = " + AsvS +
                     " mm²/mm",
                 Verdict::None, std::string(clause::kShearByConcrete));
        }
        note("箍筋最大间距 s_{max} = " + p(*v_.smax) + " mm(h = " + p(*v_.h) + " mm，V " +
                 (V > Vc ? ">" : "≤") + " V_{c})；箍筋直径不小于 " +
                 n(beam::leastStirrupDiameter(*v_.h)) + " mm(h = " + p(*v_.h) + " mm " +
                 (*v_.h > beam::kThickStirrupDepth ? ">" : "≤") + " " +
                 p(beam::kThickStirrupDepth) + " mm)，本程序从直径 " + offeredStirrups() +
                 " mm 中选用",
             Verdict::None, std::string(clause::kStirrups));
        return true;
    }

    // The chosen two-legged stirrups: their Asv/s against the need, their diameter and spacing
    // against the least and the widest.
    void stirrups() {
        namespace beam = engine::beam;
        note("5. 箍筋");
        const std::string need = perLength(*v_.Asv_s);
        const auto set = chosenStirrups();
        const std::string chosen = printedText(v_.chosenStirrups);
        const std::string shearClause = both(clause::kBeamShear, clause::kStirrups);
        if (!set) {
            std::string why = "无选定的箍筋";
            if (!chosen.empty()) {
                why = "箍筋“" + chosen + "”不是“钢筋符号、直径@间距(肢数)”的形式，无法验算";
            } else if (v_.stirrups && v_.stirrups->empty()) {
                why = "直径 10 mm 以内的箍筋均不足，应加大截面";
            }
            note(why, Verdict::NotMet, shearClause);
            check({"平台梁箍筋", shearClause, chosen.empty() ? "无" : chosen,
                   "≥ " + need + " mm²/mm", "—", Verdict::NotMet,
                   "选用 A_{sv}/s 不小于 " + need + " mm²/mm 的箍筋，或加大截面"});
            return;
        }
        const Verdict enough = reaches(set->provided, *v_.Asv_s);
        note("箍筋：" + chosen + "，A_{sv}/s = " + perLength(set->provided) + " mm²/mm " +
                 (enough == Verdict::Met ? "≥" : "<") + " " + need + " mm²/mm",
             enough, shearClause);
        check({"平台梁箍筋", shearClause, chosen + "，" + perLength(set->provided) + " mm²/mm",
               "≥ " + need + " mm²/mm", utilisation(*v_.Asv_s, set->provided), enough,
               "选用 A_{sv}/s 不小于 " + need + " mm²/mm 的箍筋"});
        const int least = beam::leastStirrupDiameter(*v_.h);
        const bool thick = set->diameter >= least;
        const bool close = set->spacing <= *v_.smax;
        const Verdict detailing = thick && close ? Verdict::Met : Verdict::NotMet;
        const std::string d = n(set->diameter);
        const std::string s = n(set->spacing);
        const std::string stirrupClause(clause::kStirrups);
        note("箍筋直径 d = " + d + " mm " + (thick ? "≥ " : "< ") + n(least) + " mm，间距 s = " +
                 s + " mm " + (close ? "≤" : ">") + " s_{max} = " + p(*v_.smax) + " mm",
             detailing, stirrupClause);
        check({"平台梁箍筋直径、间距", stirrupClause, "d = " + d + " mm，s = " + s + " mm",
               "d ≥ " + n(least) + " mm，s ≤ " + p(*v_.smax) + " mm",
               utilisation(set->spacing, *v_.smax), detailing,
               "箍筋直径不小于 " + n(least) + " mm，间距不大于 " + p(*v_.smax) + " mm"});
    }

    // The crack width and deflection of the chosen bars under the quasi-permanent bound.
    void serviceability() {
        namespace gb = engine::gb2010;
        if (!v_.Mq || !v_.chosenBars || !v_.chosenBars->service || !v_.chosenBars->bars) return;
        note("6. 正常使用极限状态验算");
        const gb::Service& s = *v_.chosenBars->service;
        const auto& bars = *v_.chosenBars->bars;
        const std::string Mq = load(*v_.Mq);
        const std::string bound = p(engine::beam::kQuasiPermanentBound);
        add(BookStep{"准永久组合弯矩(上限)", "M_{q} = M/(" + bound + "γ_{0})",
                     load(*v_.M) + "/(" + bound + "×" + factor(*v_.gamma0) + ")", Mq + " kN·m"});
        const double h0 = engine::beam::beamEffectiveDepth(*v_.h, *v_.c, bars.diameter);
        const std::string A = area(bars.area);
        add(steelStressStep(Mq, h0, A, s));
        std::string rhoTe = steelRatio(s.rhoTe);
        if (s.rhoTeRaw < s.rhoTe) rhoTe = steelRatio(s.rhoTeRaw) + " < 0.01，取 ρ_{te} = 0.01";
        add(BookStep{"有效受拉配筋率", "ρ_{te} = A_{s}/(0.5·b·h)",
                     A + "/(0.5×" + p(*v_.b) + "×" + p(*v_.h) + ")", rhoTe});
        std::string psi = coefficientOf(s.psi);
        if (s.psiRaw != s.psi) psi = coefficientOf(s.psiRaw) + "，取 ψ = " + psi;
        add(strainFactorStep(v_.concrete->ftk, s, psi));
        add(BookStep{"钢筋外边缘至梁底距离",
                     "c_{s} = c + " + p(engine::beam::kStirrupAllowance) + "(20 ≤ c_{s} ≤ 65)",
                     p(*v_.c) + " + " + p(engine::beam::kStirrupAllowance), p(s.cs) + " mm"});
        add(equivalentDiameterStep(bars.diameter, v_.steel->bond, s));
        const bool wide = s.w > *v_.crackLimit;
        const std::string crackClauses = both(clause::kCrackWidth, clause::kCrackLimit);
        add(crackWidthStep(v_.steel->Es, *v_.crackLimit, s, crackClauses));
        check({"平台梁裂缝宽度 w", crackClauses, fixed(s.w, kCrackDecimals) + " mm",
               "≤ " + p(*v_.crackLimit) + " mm", utilisation(s.w, *v_.crackLimit), verdictOf(wide),
               "加大纵向钢筋面积或平台梁截面"});
        add(modulusRatioStep(v_.steel->Es, v_.concrete->Ec, s));
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = A_{s}/(b·h_{0})",
                     A + "/(" + p(*v_.b) + "×" + p(h0) + ")", steelRatio(s.rho)});
        add(shortTermStiffnessStep(v_.steel->Es, A, h0, s));
        add(longTermStiffness(s.Bs, s.B, gb::kLongTermFactor,
                              both(clause::kLongTermStiffness, clause::kLongTerm)));
        const bool sagging = s.f > *v_.f_limit;
        const std::string divisor = n(*v_.deflectionDivisor);
        const std::string sagClauses =
            both(clause::kDeflection, both(clause::kLongTermStiffness, clause::kDeflectionLimit));
        add(BookStep{"平台梁挠度", "f = 5/48·M_{q}·l_{0}²/B",
                     "5/48×" + Mq + "×10⁶×" + p(*v_.l0) + "²/" +
                         over(s.B, stiffnessDigits(*v_.Mq, powerValue(*v_.l0, 6), s.B, s.f)),
                     f(s.f, 2) + " mm " + (sagging ? ">" : "≤") + " l_{0}/" + divisor + " = " +
                         f(*v_.f_limit, 2) + " mm",
                     verdictOf(sagging), sagClauses});
        check({"平台梁挠度 f", sagClauses, f(s.f, 2) + " mm", "≤ " + f(*v_.f_limit, 2) + " mm",
               utilisation(s.f, *v_.f_limit), verdictOf(sagging), "加大平台梁截面高度"});
    }

    const sheet::BeamTexts& beam_;
    const BeamDesign& v_;
};

}  // namespace

Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            const BeamDesign& design, std::optional<double> flightLoad, char sep) {
    if (!engine::beam::isShownOn(design, beam, engine::beam::sheetSideOf(sheet, flightLoad), sep)) {
        return {};
    }
    return BeamWriter(sheet, beam, design, sep).chapter();
}

}  // namespace quendral::report::book
