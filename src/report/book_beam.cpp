#include <algorithm>
#include <optional>
#include <string>

#include "engine/gb50010_2010/materials.h"
#include "engine/landing_beam/bars.h"
#include "engine/landing_beam/loads.h"
#include "engine/values_behind.h"
#include "numeric/parse.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::gb2010::Concrete;
using engine::gb2010::LandingBeamValues;
using engine::gb2010::LoadShape;
using engine::gb2010::Steel;
using sheet::BeamField;

// The beam's inputs as its design reads them: the lenient scan, the point as separator.
struct BeamInputs {
    double b, h, l0, pf, q, a;
    LoadShape shape;
};

std::optional<BeamInputs> inputsOf(const sheet::BeamTexts& beam) {
    const auto shape = engine::gb2010::loadShapeOf(beam.text(BeamField::LoadShape));
    if (!shape) return std::nullopt;
    const auto read = [&beam](BeamField field) {
        return static_cast<double>(numeric::lenientScan(beam.text(field)));
    };
    BeamInputs in{read(BeamField::Width),
                  read(BeamField::Depth),
                  read(BeamField::Span),
                  read(BeamField::FlightLoad),
                  read(BeamField::SlabLoad),
                  0.0,
                  *shape};
    if (*shape == LoadShape::Trapezoid) in.a = read(BeamField::RiseLength);
    for (const double x : {in.b, in.h, in.l0, in.pf, in.q, in.a}) {
        if (!usable(x)) return std::nullopt;
    }
    return in;
}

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

// Writes the section; each step only when the quantities it shows are there. The design
// values are those of the window's own inputs (beamValuesBehind), so every result the
// window shows is the one written here.
class BeamWriter : ChapterWriting {
public:
    BeamWriter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
               const LandingBeamValues& values, char sep)
        : ChapterWriting(sheet, sep),
          beam_(beam),
          v_(values),
          in_(inputsOf(beam)),
          concrete_(engine::gb2010::concreteOf(text(sheet::Field::ConcreteGrade))),
          steel_(engine::gb2010::steelOf(text(sheet::Field::SteelGrade))) {}

    Chapters chapter() {
        section("平台梁计算");
        inputs();
        if (!in_ || !v_.p_sw || !v_.M || !v_.V) {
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
    std::string beamText(BeamField field) const { return beam_.text(field); }
    // The result field's text when it shows a number, without the minimum-steel mark.
    std::optional<std::string> beamShown(BeamField field) const {
        if (!shownNumber(beamText(field), sep_)) return std::nullopt;
        return withoutMark(beamText(field));
    }

    void inputs() {
        note(
            "计算模型：平台梁按两端简支的矩形截面梁计算，承受梯板传来的荷载、平台板传来的荷载"
            "及自重，荷载均为设计值");
        BookTable table{{"项目", "符号", "数值", "单位"}, {}};
        const auto shapes = sheet::items(BeamField::LoadShape);
        const bool trapezoid = in_ && in_->shape == LoadShape::Trapezoid;
        for (const InputRow& row : kInputs) {
            if (row.field == BeamField::RiseLength && !trapezoid) continue;
            table.rows.push_back({{row.name}, {row.symbol}, {beamText(row.field)}, {row.unit}});
            if (row.field == BeamField::FlightLoad && in_) {
                table.rows.push_back({{"平台板传来荷载形式"},
                                      {""},
                                      {std::string(shapes[static_cast<std::size_t>(in_->shape)])},
                                      {""}});
            }
        }
        add(std::move(table));
    }

    // Self weight, moment and shear with the formulas of the load's shape.
    bool actions() {
        const BeamInputs& in = *in_;
        note("1. 荷载与内力");
        add(BookStep{"平台梁自重", "p_sw = 1.3×25·b·h/10⁶",
                     "1.3×25×" + p(in.b) + "×" + p(in.h) + "/10⁶", f(*v_.p_sw, 2) + " kN/m"});
        const double line = in.pf + *v_.p_sw;
        add(BookStep{"均布线荷载", "p = p_f + p_sw", p(in.pf) + " + " + f(*v_.p_sw, 2),
                     f(line, 4) + " kN/m"});
        const std::string P = f(line, 4);
        const std::string L = p(in.l0 / 1000.0);
        const std::string q = p(in.q);
        std::string moment, shear, momentIn, shearIn;
        switch (in.shape) {
            case LoadShape::Uniform:
                moment = "M = p·L²/8 + q·L²/8";
                momentIn = P + "×" + L + "²/8 + " + q + "×" + L + "²/8";
                shear = "V = p·L/2 + q·L/2";
                shearIn = P + "×" + L + "/2 + " + q + "×" + L + "/2";
                break;
            case LoadShape::Trapezoid: {
                const std::string alpha = f(in.a / in.l0, 4);
                add(BookStep{"梯形荷载升起长度比", "α = a/l0", p(in.a) + "/" + p(in.l0), alpha});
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
        const auto M = beamShown(BeamField::Moment);
        const auto V = beamShown(BeamField::Shear);
        if (!M || !V) return false;
        add(BookStep{"跨中弯矩", moment, momentIn, *M + " kN·m"});
        add(BookStep{"支座剪力", shear, shearIn, *V + " kN"});
        return true;
    }

    // The b × h section under M: αs, ξ against ξb, the steel it needs and the least steel.
    bool flexure() {
        note("2. 正截面受弯承载力");
        if (!concrete_ || !steel_ || !v_.h0) {
            note("计算未完成(混凝土强度等级或钢筋牌号有错)，无截面设计结果");
            return false;
        }
        const BeamInputs& in = *in_;
        const Concrete& c = *concrete_;
        const Steel& st = *steel_;
        const double fyv = std::min(st.fy, 360.0);
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²；钢筋 " + std::string(st.grade) + "：fy = " + p(st.fy) +
             " N/mm²，箍筋 fyv = min(fy, 360) = " + p(fyv) + " N/mm²");
        const double h0 = *v_.h0;
        const bool deep = h0 > 0.0;
        add(BookStep{"截面有效高度", "h0 = h − 35", p(in.h) + " − 35",
                     p(h0) + " mm" + (deep ? "" : " ≤ 0"), deep ? Verdict::None : Verdict::NotMet});
        if (!deep) {
            note("平台梁有效高度不足，应加大梁高", Verdict::NotMet);
            check("平台梁有效高度 h0", p(h0) + " mm", "> 0", Verdict::NotMet);
            return false;
        }
        const double xiB = engine::gb2010::compressionLimit(st);
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     "0.8/(1 + " + p(st.fy) + "/(0.0033×" + e(st.Es, 2) + "))", f(xiB, 4)});
        const std::string sectionIn = "1.0×" + p(c.fc) + "×" + p(in.b) + "×" + p(h0) + "²)";
        if (!v_.alpha_s || !v_.xi) {
            const double alphaS = *v_.M * 1.0e6 / (c.fc * in.b * h0 * h0);
            add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                         f(*v_.M, 2) + "×10⁶/(" + sectionIn, f(alphaS, 4)});
            note("1 − 2αs < 0，截面超筋，应加大梁高", Verdict::NotMet);
            check("平台梁受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
            return false;
        }
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                     f(*v_.M, 2) + "×10⁶/(" + sectionIn, f(*v_.alpha_s, 4)});
        const double xi = *v_.xi;
        const bool over = xi > xiB;
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2αs)",
                     "1 − √(1 − 2×" + f(*v_.alpha_s, 4) + ")",
                     f(xi, 4) + (over ? " > " : " ≤ ") + "ξb = " + f(xiB, 4), verdictOf(over)});
        check("平台梁相对受压区高度 ξ", f(xi, 4), "≤ ξb = " + f(xiB, 4), verdictOf(over));
        if (!v_.As || !v_.As_min) return false;
        const double strength = c.fc * in.b * xi * h0 / st.fy;
        add(BookStep{
            "受弯所需钢筋面积", "As = α1·fc·b·ξ·h0/fy",
            "1.0×" + p(c.fc) + "×" + p(in.b) + "×" + f(xi, 4) + "×" + p(h0) + "/" + p(st.fy),
            f(strength, 2) + " mm²"});
        const double byStrength = 0.45 * c.ft / st.fy;
        const double ratio = std::max(0.002, byStrength);
        add(BookStep{
            "最小配筋率", "ρmin = max(0.20%, 0.45ft/fy)",
            "max(0.20%, 0.45×" + p(c.ft) + "/" + p(st.fy) + " = " + pc(byStrength, 3) + ")",
            pc(ratio, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·h",
                     pc(ratio, 3) + "×" + p(in.b) + "×" + p(in.h), f(*v_.As_min, 2) + " mm²"});
        const auto As = beamShown(BeamField::RequiredArea);
        if (!As) return false;
        const bool minimum = beamText(BeamField::RequiredArea).starts_with('#');
        add(BookStep{"计算配筋面积", "As = max(As, As,min)",
                     "max(" + f(strength, 2) + ", " + f(*v_.As_min, 2) + ")",
                     *As + " mm²(" + (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")"});
        return true;
    }

    // The chosen longitudinal bars: their area against As, and one layer across the width.
    void bars() {
        note("3. 纵向受力钢筋");
        const BeamInputs& in = *in_;
        const std::string As = *beamShown(BeamField::RequiredArea);
        const std::string chosen = beamText(BeamField::Bars);
        const auto bars = engine::gb2010::parseBeamBarsText(chosen);
        if (!bars) {
            std::string why = "无选定的纵向钢筋";
            if (!chosen.empty()) {
                why = "纵向钢筋“" + chosen + "”不是“根数、钢筋符号、直径”的形式，无法验算";
            } else if (engine::gb2010::longitudinalBars(*v_.As, in.b).empty()) {
                why = "梁宽 b = " + p(in.b) + " mm 放不下一排所需的纵向钢筋，应加大截面";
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
        const std::string least = "max(25, d) = " + std::to_string(std::max(25, bars->diameter));
        if (bars->count < 2) {
            note("纵向受力钢筋不应少于 2 根", Verdict::NotMet);
            check("平台梁纵筋根数", std::to_string(bars->count) + " 根", "≥ 2 根", Verdict::NotMet);
            return;
        }
        const double n = bars->count;
        const double clear = (in.b - 2.0 * 28.0 - n * bars->diameter) / (n - 1.0);
        const Verdict fits = engine::gb2010::fitsOneLayer(in.b, bars->count, bars->diameter)
                                 ? Verdict::Met
                                 : Verdict::NotMet;
        note("纵筋单排放置，两侧各扣除保护层 20 mm 及箍筋 8 mm：");
        add(BookStep{
            "纵筋净距", "sn = (b − 2×28 − n·d)/(n − 1)",
            "(" + p(in.b) + " − 56 − " + std::to_string(bars->count) + "×" +
                std::to_string(bars->diameter) + ")/(" + std::to_string(bars->count) + " − 1)",
            f(clear, 2) + " mm " + (fits == Verdict::Met ? "≥ " : "< ") + least + " mm", fits});
        check("平台梁纵筋净距", f(clear, 2) + " mm", "≥ " + least + " mm", fits);
    }

    // The section against the shear, then the stirrups it needs; false when the section is
    // too small for the shear.
    bool shear() {
        note("4. 斜截面受剪承载力");
        const BeamInputs& in = *in_;
        const Concrete& c = *concrete_;
        const double h0 = *v_.h0;
        const double V = *v_.V;
        const std::string Vshown = *beamShown(BeamField::Shear);
        const double limit = 0.25 * c.fc * in.b * h0 / 1000.0;
        const bool small = V > limit;
        add(BookStep{"受剪截面限制", "0.25·βc·fc·b·h0",
                     "0.25×1.0×" + p(c.fc) + "×" + p(in.b) + "×" + p(h0) + "/1000",
                     f(limit, 2) + " kN " + (small ? "< " : "≥ ") + "V = " + Vshown + " kN",
                     verdictOf(small)});
        check("平台梁受剪截面", "V = " + Vshown + " kN",
              "≤ 0.25βc·fc·b·h0 = " + f(limit, 2) + " kN", verdictOf(small));
        if (small) {
            note("截面尺寸不足，应加大截面", Verdict::NotMet);
            return false;
        }
        if (!v_.Vc || !v_.Asv_s || !v_.smax) return false;
        const double Vc = *v_.Vc;
        add(BookStep{"混凝土受剪承载力", "Vc = 0.7·ft·b·h0",
                     "0.7×" + p(c.ft) + "×" + p(in.b) + "×" + p(h0) + "/1000", f(Vc, 2) + " kN"});
        const auto AsvS = beamShown(BeamField::StirrupArea);
        if (!AsvS) return false;
        const double fyv = std::min(steel_->fy, 360.0);
        if (V > Vc) {
            const double byShear = (V - Vc) * 1000.0 / (fyv * h0);
            const double least = 0.24 * c.ft / fyv * in.b;
            add(BookStep{"受剪所需箍筋", "Asv/s = (V − Vc)×1000/(fyv·h0)",
                         "(" + f(V, 2) + " − " + f(Vc, 2) + ")×1000/(" + p(fyv) + "×" + p(h0) + ")",
                         f(byShear, 3) + " mm²/mm"});
            add(BookStep{"最小配箍", "Asv/s,min = 0.24·ft/fyv·b",
                         "0.24×" + p(c.ft) + "/" + p(fyv) + "×" + p(in.b),
                         f(least, 3) + " mm²/mm"});
            add(BookStep{"箍筋计算面积", "Asv/s = max(Asv/s, Asv/s,min)",
                         "max(" + f(byShear, 3) + ", " + f(least, 3) + ")",
                         *AsvS + " mm²/mm(" +
                             (byShear < least ? "最小配箍率控制" : "受剪承载力控制") + ")"});
        } else {
            note("V = " + Vshown + " kN ≤ Vc = " + f(Vc, 2) +
                 " kN，混凝土即可承受剪力，箍筋按构造配置，Asv/s = " + *AsvS + " mm²/mm");
        }
        note("箍筋最大间距 smax = " + p(*v_.smax) + " mm(h = " + p(in.h) + " mm，V " +
             (V > Vc ? ">" : "≤") + " Vc)，最小直径 " +
             std::to_string(engine::gb2010::leastStirrupDiameter(in.h)) + " mm");
        return true;
    }

    // The chosen two-legged stirrups: their Asv/s against the need, their diameter and spacing
    // against the least and the widest.
    void stirrups() {
        note("5. 箍筋");
        const BeamInputs& in = *in_;
        const std::string need = *beamShown(BeamField::StirrupArea);
        const std::string chosen = beamText(BeamField::Stirrups);
        const auto set = engine::gb2010::parseStirrupText(chosen);
        if (!set) {
            std::string why = "无选定的箍筋";
            if (!chosen.empty()) {
                why = "箍筋“" + chosen + "”不是“钢筋符号、直径@间距(肢数)”的形式，无法验算";
            } else if (engine::gb2010::stirrups(*v_.Asv_s, *v_.smax, in.h).empty()) {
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
        const int least = engine::gb2010::leastStirrupDiameter(in.h);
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
    const LandingBeamValues& v_;
    std::optional<BeamInputs> in_;
    std::optional<Concrete> concrete_;
    std::optional<Steel> steel_;
};

}  // namespace

Chapters landingBeamChapter(const sheet::SheetTexts& sheet, const sheet::BeamTexts& beam,
                            char sep) {
    const std::optional<LandingBeamValues> values = engine::beamValuesBehind(sheet, beam, sep);
    if (!values) return {};
    return BeamWriter(sheet, beam, *values, sep).chapter();
}

}  // namespace quendral::report::book
