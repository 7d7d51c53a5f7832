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
            serviceability();
        }
        if (v_.lighterThanFlight && v_.sheet.flightLoad) {
            note("梯板传来荷载 p_f = " + p(*v_.pf) +
                     " kN/m 小于梯板计算所得 R = " + two(*v_.sheet.flightLoad) + " kN/m",
                 Verdict::NotMet);
            check("平台梁荷载", "p_f = " + p(*v_.pf) + " kN/m",
                  "≥ R = " + two(*v_.sheet.flightLoad) + " kN/m", Verdict::NotMet);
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
            p(engine::gb2010::kDeadLoadFactor) + "×" + p(engine::kReinforcedConcreteWeight);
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
                moment = "p·L²/8 + q·L²/8";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/8";
                shear = "p·L/2 + q·L/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/2";
                break;
            case LoadShape::Trapezoid: {
                const std::string alpha = f(*v_.a / *v_.l0, 4);
                add(BookStep{"梯形荷载升起长度比", "α = a/l0", p(*v_.a) + "/" + p(*v_.l0), alpha});
                moment = "p·L²/8 + q·L²·(3 − 4α²)/24";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²×(3 − 4×" + alpha + "²)/24";
                shear = "p·L/2 + q·L·(1 − α)/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "×(1 − " + alpha + ")/2";
                break;
            }
            case LoadShape::Triangle:
                moment = "p·L²/8 + q·L²/12";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/12";
                shear = "p·L/2 + q·L/4";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/4";
                break;
        }
        const std::string g0 = factor(*v_.gamma0, sep_);
        moment = "M = γ0·(" + moment + ")";
        momentIn = g0 + "×(" + momentIn + ")";
        shear = "V = γ0·(" + shear + ")";
        shearIn = g0 + "×(" + shearIn + ")";
        add(BookStep{"跨中弯矩", moment, momentIn, two(*v_.M) + " kN·m"});
        add(BookStep{"支座剪力", shear, shearIn, two(*v_.V) + " kN"});
        return true;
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
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²；钢筋 " + std::string(st.grade) + "：fy = " + p(st.fy) +
             " N/mm²，箍筋 fyv = min(fy, " + p(beam::kMostStirrupStrength) + ") = " + p(*v_.fyv) +
             " N/mm²");
        note("环境类别 " + std::string(gb::environmentText(*v_.environment)) +
             "，梁保护层厚度 c = " + p(*v_.c) + " mm" + (c.strength <= 25 ? "(C25 加 5 mm)" : "") +
             "，箍筋按 " + p(beam::kStirrupAllowance) + " mm 计，h0 = h − c − " +
             p(beam::kStirrupAllowance) + " − d/2");
        if (!v_.xi_b || !v_.alpha_s_max || !v_.rho_min || !v_.rho_strength || !v_.As_min) {
            return false;
        }
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     p(gb::kBeta1) + "/(1 + " + p(st.fy) + "/(" + p(gb::kUltimateStrain) + "×" +
                         e(st.Es, 2) + "))",
                     f(*v_.xi_b, 4)});
        add(BookStep{"界限截面抵抗矩系数", "αs,max = ξb·(1 − ξb/2)",
                     f(*v_.xi_b, 4) + "×(1 − " + f(*v_.xi_b, 4) + "/2)", f(*v_.alpha_s_max, 4)});
        const std::string floor = pc(beam::kLeastBeamRatio, 2);
        const std::string factor = p(gb::kMinimumRatioByStrength);
        add(BookStep{"最小配筋率", "ρmin = max(" + floor + ", " + factor + "ft/fy)",
                     "max(" + floor + ", " + factor + "×" + p(c.ft) + "/" + p(st.fy) + " = " +
                         pc(*v_.rho_strength, 3) + ")",
                     pc(*v_.rho_min, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·h",
                     pc(*v_.rho_min, 3) + "×" + p(*v_.b) + "×" + p(*v_.h),
                     f(*v_.As_min, 2) + " mm²"});
        if (v_.diameters.empty()) {
            const std::string why = v_.stop ? std::string(v_.stop->warning) : "超筋";
            note(why + "，应加大梁高", Verdict::NotMet);
            check("平台梁受弯承载力", why, "αs ≤ αs,max", Verdict::NotMet);
            return false;
        }
        BookTable table{{"d (mm)", "h0 (mm)", "αs", "ξ", "As (mm²)", "As,req (mm²)"}, {}};
        for (const auto& x : v_.diameters) {
            table.rows.push_back({{std::to_string(x.diameter)},
                                  {p(x.h0)},
                                  {f(x.alphaS, 4)},
                                  {f(x.xi, 4)},
                                  {f(x.strengthArea, 2)},
                                  {f(x.requiredArea, 2)}});
        }
        for (const auto& x : v_.overReinforced) {
            table.rows.push_back({{std::to_string(x.diameter)},
                                  {p(x.h0)},
                                  {f(x.alphaS, 4)},
                                  {"> αs,max"},
                                  {"超筋"},
                                  {"不采用"}});
        }
        add(std::move(table));
        if (!v_.at || !v_.As) return false;
        const auto& at = *v_.at;
        const bool minimum = at.strengthArea < *v_.As_min;
        note("取 d = " + std::to_string(at.diameter) + " mm：h0 = " + p(at.h0) +
             " mm，αs = " + f(at.alphaS, 4) + " ≤ αs,max，As = " + two(*v_.As) + " mm²(" +
             (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")");
        return true;
    }

    // The chosen longitudinal bars: their area against As, and one layer across the width;
    // the top and side bars.
    void bars() {
        namespace beam = engine::beam;
        note("3. 纵向受力钢筋");
        const std::string typed = v_.chosenBars ? v_.chosenBars->text : std::string();
        const auto bars = beam::parseBeamBarsText(typed);
        const std::string chosen = printedText(typed);
        const auto& own = v_.chosenBars ? v_.chosenBars->at : std::nullopt;
        if (!bars) {
            std::string why = "无选定的纵向钢筋";
            if (!chosen.empty()) {
                why = "纵向钢筋“" + chosen + "”不是“根数、钢筋符号、直径”的形式，无法验算";
            } else if (v_.bars && v_.bars->empty()) {
                why = "梁宽 b = " + p(*v_.b) + " mm 放不下一排所需的纵向钢筋，应加大截面";
            }
            note(why, Verdict::NotMet);
            check("平台梁纵向钢筋", chosen.empty() ? "无" : chosen, "≥ " + two(*v_.As) + " mm²",
                  Verdict::NotMet);
        } else if (!own) {
            // A typed diameter the section cannot take at its own depth.
            const double h0 = *v_.h - *v_.c - beam::kStirrupAllowance - bars->diameter / 2.0;
            note("纵向钢筋 " + chosen + "：h0 = " + p(h0) + " mm，" +
                     (h0 > 0.0 ? "αs > αs,max，超筋" : "有效高度不足") + "，应加大梁高",
                 Verdict::NotMet);
            check("平台梁纵向钢筋", chosen + "，" + f(bars->area, 2) + " mm²", "αs ≤ αs,max",
                  Verdict::NotMet);
        } else {
            const std::string As = two(own->requiredArea);
            const Verdict enough = reaches(bars->area, own->requiredArea);
            note("纵向受力钢筋：" + chosen + "，As = " + f(bars->area, 2) + " mm² " +
                     (enough == Verdict::Met ? "≥" : "<") + " As,req = " + As + " mm²(d = " +
                     std::to_string(bars->diameter) + " mm，h0 = " + p(own->h0) + " mm)",
                 enough);
            check("平台梁纵向钢筋", chosen + "，" + f(bars->area, 2) + " mm²", "≥ " + As + " mm²",
                  enough);
        }
        if (bars) {
            const std::string least =
                "max(" + std::to_string(beam::kLeastClearSpacing) +
                ", d) = " + std::to_string(std::max(beam::kLeastClearSpacing, bars->diameter));
            if (bars->count < 2) {
                note("纵向受力钢筋不应少于 2 根", Verdict::NotMet);
                check("平台梁纵筋根数", std::to_string(bars->count) + " 根", "≥ 2 根",
                      Verdict::NotMet);
            } else {
                const double side = *v_.c + beam::kStirrupAllowance;
                const double clear = beam::clearSpacing(*v_.b, side, bars->count, bars->diameter);
                const Verdict fits = beam::fitsOneLayer(*v_.b, side, bars->count, bars->diameter)
                                         ? Verdict::Met
                                         : Verdict::NotMet;
                note("纵筋单排放置，两侧各扣除保护层 " + p(*v_.c) + " mm 及箍筋 " +
                     p(beam::kStirrupAllowance) + " mm：");
                add(BookStep{
                    "纵筋净距",
                    "sn = (b − 2×(c + " + p(beam::kStirrupAllowance) + ") − n·d)/(n − 1)",
                    "(" + p(*v_.b) + " − " + p(2.0 * side) + " − " + std::to_string(bars->count) +
                        "×" + std::to_string(bars->diameter) + ")/(" + std::to_string(bars->count) +
                        " − 1)",
                    f(clear, 2) + " mm " + (fits == Verdict::Met ? "≥ " : "< ") + least + " mm",
                    fits});
                check("平台梁纵筋净距", f(clear, 2) + " mm", "≥ " + least + " mm", fits);
            }
        }
        if (v_.topBarDiameter && v_.at) {
            const int d = *v_.topBarDiameter;
            const double area = 2.0 * beam::barArea(d);
            const double quarter = v_.at->strengthArea / 4.0;
            const bool enough = area >= quarter;
            note("架立筋(上部构造钢筋，第 9.2.6 条)：2" + std::string(v_.steel->letter) +
                     std::to_string(d) + "，直径 " + std::to_string(d) + " mm ≥ " +
                     std::to_string(beam::leastTopBarDiameter(*v_.l0)) + " mm(l0 = " + p(*v_.l0) +
                     " mm)，面积 " + f(area, 2) + " mm² " + (enough ? "≥" : "<") +
                     " As/4 = " + f(v_.at->strengthArea, 2) + "/4 = " + f(quarter, 2) + " mm²",
                 verdictOf(!enough));
            check("平台梁架立筋",
                  "2" + std::string(v_.steel->letter) + std::to_string(d) + "，" + f(area, 2) +
                      " mm²",
                  "≥ " + f(quarter, 2) + " mm²", verdictOf(!enough));
        }
        const std::string fromDepth = p(beam::kSideBarsFromDepth);
        if (v_.sideBars) {
            const auto& side = *v_.sideBars;
            const double area = side.perSide * beam::barArea(side.diameter);
            const double needed = beam::kSideBarsRatio * *v_.b * *v_.h0;
            note("腰筋(第 9.2.13 条)：h0 = " + p(*v_.h0) + " mm ≥ " + fromDepth +
                     " mm，间距不大于 " + p(beam::kSideBarsSpacing) + " mm，每侧 " +
                     std::to_string(side.perSide) + " 根直径 " + std::to_string(side.diameter) +
                     " mm，每侧面积 " + f(area, 2) + " mm² " + (side.enough ? "≥" : "<") + " " +
                     pc(beam::kSideBarsRatio, 1) + "·b·h0 = " + f(needed, 2) + " mm²",
                 verdictOf(!side.enough));
            check("平台梁腰筋",
                  "每侧 " + std::to_string(side.perSide) + " 根，" + f(area, 2) + " mm²",
                  "≥ " + f(needed, 2) + " mm²", verdictOf(!side.enough));
        } else if (v_.h0) {
            note("腰筋：h0 = " + p(*v_.h0) + " mm < " + fromDepth + " mm，不需设置");
        }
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
        const std::string Vshown = two(V);
        const double limit = *v_.sectionLimit;
        const double factor = beam::sectionLimitFactor(h0 / *v_.b);
        const bool small = V > limit;
        add(BookStep{"受剪截面限制(h0/b = " + f(h0 / *v_.b, 2) + ")", p(factor) + "·βc·fc·b·h0",
                     p(factor) + "×1.0×" + p(c.fc) + "×" + p(*v_.b) + "×" + p(h0) + "/1000",
                     f(limit, 2) + " kN " + (small ? "< " : "≥ ") + "V = " + Vshown + " kN",
                     verdictOf(small)});
        check("平台梁受剪截面", "V = " + Vshown + " kN",
              "≤ " + p(factor) + "βc·fc·b·h0 = " + f(limit, 2) + " kN", verdictOf(small));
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
             (V > Vc ? ">" : "≤") + " Vc)，箍筋直径 8、10 mm");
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

    // The crack width and deflection of the chosen bars under the quasi-permanent bound.
    void serviceability() {
        namespace gb = engine::gb2010;
        if (!v_.Mq || !v_.chosenBars || !v_.chosenBars->service || !v_.chosenBars->bars) return;
        note("6. 正常使用极限状态验算");
        const gb::Service& s = *v_.chosenBars->service;
        const auto& bars = *v_.chosenBars->bars;
        add(BookStep{"准永久组合弯矩(上限)", "Mq = M/(1.3·γ0)",
                     two(*v_.M) + "/(1.3×" + factor(*v_.gamma0, sep_) + ")",
                     f(*v_.Mq, 2) + " kN·m"});
        const double h0 = *v_.h - *v_.c - engine::beam::kStirrupAllowance - bars.diameter / 2.0;
        const std::string A = f(bars.area, 2);
        add(BookStep{"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As)",
                     f(*v_.Mq, 2) + "×10⁶/(0.87×" + p(h0) + "×" + A + ")",
                     f(s.sigmaSq, 2) + " N/mm²"});
        std::string rhoTe = f(s.rhoTe, 4);
        if (s.rhoTeRaw < s.rhoTe) rhoTe = f(s.rhoTeRaw, 4) + " < 0.01，取 ρte = " + rhoTe;
        add(BookStep{"有效受拉配筋率", "ρte = As/(0.5·b·h)",
                     A + "/(0.5×" + p(*v_.b) + "×" + p(*v_.h) + ")", rhoTe});
        std::string psi = f(s.psi, 3);
        if (s.psiRaw != s.psi) psi = f(s.psiRaw, 3) + "，取 ψ = " + psi;
        add(BookStep{"钢筋应变不均匀系数", "ψ = 1.1 − 0.65ftk/(ρte·σsq)",
                     "1.1 − 0.65×" + p(v_.concrete->ftk) + "/(" + f(s.rhoTe, 4) + "×" +
                         f(s.sigmaSq, 2) + ")",
                     psi});
        add(BookStep{"钢筋外边缘至梁底距离", "cs = c + 10(20 ≤ cs ≤ 65)", p(*v_.c) + " + 10",
                     p(s.cs) + " mm"});
        add(BookStep{"受拉钢筋等效直径", "deq = d/ν",
                     std::to_string(bars.diameter) + "/" + p(v_.steel->bond), p(s.deq) + " mm"});
        const bool wide = s.w > *v_.crackLimit;
        add(BookStep{
            "最大裂缝宽度", "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte)",
            "1.9×" + f(s.psi, 3) + "×" + f(s.sigmaSq, 2) + "/" + e(v_.steel->Es, 2) + "×(1.9×" +
                p(s.cs) + " + 0.08×" + p(s.deq) + "/" + f(s.rhoTe, 4) + ")",
            three(s.w) + " mm " + (wide ? ">" : "≤") + " wlim = " + p(*v_.crackLimit) + " mm",
            verdictOf(wide)});
        check("平台梁裂缝宽度 w", three(s.w) + " mm", "≤ " + p(*v_.crackLimit) + " mm",
              verdictOf(wide));
        add(BookStep{"弹性模量比", "αE = Es/Ec", e(v_.steel->Es, 2) + "/" + e(v_.concrete->Ec, 3),
                     f(s.alphaE, 3)});
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = As/(b·h0)", A + "/(" + p(*v_.b) + "×" + p(h0) + ")",
                     f(s.rho, 5)});
        add(BookStep{"短期刚度", "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)",
                     e(v_.steel->Es, 2) + "×" + A + "×" + p(h0) + "²/(1.15×" + f(s.psi, 3) +
                         " + 0.2 + 6×" + f(s.alphaE, 3) + "×" + f(s.rho, 5) + ")",
                     e(s.Bs, 4) + " N·mm²"});
        add(BookStep{"长期刚度(θ = " + f(engine::gb2010::kLongTermFactor, 1) + ")", "B = Bs/θ",
                     e(s.Bs, 4) + "/" + f(engine::gb2010::kLongTermFactor, 1),
                     e(s.B, 4) + " N·mm²"});
        const bool sagging = s.f > *v_.f_limit;
        const std::string divisor = std::to_string(*v_.deflectionDivisor);
        add(BookStep{"平台梁挠度", "f = 5/48·Mq·l0²/B",
                     "5/48×" + f(*v_.Mq, 2) + "×10⁶×" + p(*v_.l0) + "²/" + e(s.B, 4),
                     two(s.f) + " mm " + (sagging ? ">" : "≤") + " l0/" + divisor + " = " +
                         two(*v_.f_limit) + " mm",
                     verdictOf(sagging)});
        check("平台梁挠度 f", two(s.f) + " mm", "≤ " + two(*v_.f_limit) + " mm",
              verdictOf(sagging));
    }

    const sheet::BeamTexts& beam_;
    const BeamDesign& v_;
};

}  // namespace

Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            const BeamDesign& design, char sep) {
    if (!engine::beam::isShownOn(design, beam,
                                 engine::beam::sheetSideOf(sheet, design.sheet.flightLoad), sep)) {
        return {};
    }
    return BeamWriter(sheet, beam, design, sep).chapter();
}

}  // namespace quendral::report::book
