#include <numbers>
#include <optional>

#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/flight_design.h"
#include "numeric/format.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::Section;
using engine::gbj::FlightDesign;
using engine::gbj::SectionDesign;
using numeric::Ext;
using sheet::Field;

double d(Ext x) { return static_cast<double>(x.value()); }

// Writes the chapters of an original-basis design from its record: each step only when the
// design reached the quantities it shows, every result as the sheet's field shows it.
class Writer : ChapterWriting {
public:
    Writer(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep)
        : ChapterWriting(sheet, sep), d_(design) {}

    Chapters chapters() {
        loads();
        moments();
        sections();
        bars();
        return std::move(out_);
    }

private:
    // A result as its field shows it: two decimals, the sheet's separator.
    std::string two(Ext x) const { return numeric::fixedTwo(x.value(), sep_); }

    void loads() {
        section("荷载计算");
        if (!d_.loads) {
            note("计算未完成，无荷载结果");
            return;
        }
        namespace gbj = engine::gbj;
        const gbj::Inputs& in = d_.inputs;
        const gbj::DesignLoads& loads = *d_.loads;
        const auto& g = loads.parts;
        note("取 1 m 宽板带，荷载按水平投影计算");
        const std::string cos4 = f(d(g.cosSlope), 4);
        add(BookStep{"梯段倾角", "α = arctan(h/b)",
                     "arctan(" + p(d(in.riserHeight)) + "/" + p(d(in.treadWidth)) + ")",
                     f(d(g.slope) * 180.0 / std::numbers::pi, 2) + "°，cosα = " + cos4});
        add(BookStep{"栏杆荷载", "g1 = gr×1000/B", p(d(in.railing)) + "×1000/" + p(d(in.slabWidth)),
                     f(d(g.railing), 4) + " kN/m"});
        add(BookStep{
            "面层荷载", "g2 = (h/b + 1)×gf",
            "(" + p(d(in.riserHeight)) + "/" + p(d(in.treadWidth)) + " + 1)×" + p(d(in.finish)),
            f(d(g.finish), 4) + " kN/m"});
        const std::string weight = p(static_cast<double>(engine::kSelfWeightPerMm));
        add(BookStep{
            "梯板及踏步自重", "g3 = (t/cosα + h/2)×" + weight,
            "(" + p(d(in.thickness)) + "/" + cos4 + " + " + p(d(in.riserHeight)) + "/2)×" + weight,
            f(d(g.selfWeight), 4) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g4 = gp/cosα", p(d(in.plaster)) + "/" + cos4,
                     f(d(g.plaster), 4) + " kN/m"});
        const std::string deadFactor = p(static_cast<double>(gbj::kDeadLoadFactor));
        const std::string liveFactor = p(static_cast<double>(gbj::kLiveLoadFactor));
        add(BookStep{"恒荷载设计值", "G = " + deadFactor + "×(g1 + g2 + g3 + g4)",
                     deadFactor + "×(" + f(d(g.railing), 4) + " + " + f(d(g.finish), 4) + " + " +
                         f(d(g.selfWeight), 4) + " + " + f(d(g.plaster), 4) + ")",
                     f(d(loads.dead), 4) + " kN/m"});
        add(BookStep{"活荷载设计值", "Q = " + liveFactor + "qk",
                     liveFactor + "×" + p(d(in.liveLoad)), f(d(loads.live), 4) + " kN/m"});
        const std::string q = two(loads.designLoad);
        add(BookStep{"荷载设计值", "q = G + Q", f(d(loads.dead), 4) + " + " + f(d(loads.live), 4),
                     q + " kN/m"});
        add(BookStep{"梯板传给梯梁的线荷载", "R = q·L/2000", q + "×" + p(d(in.span)) + "/2000",
                     two(loads.landingLoad) + " kN/m"});
    }

    void moments() {
        section("内力计算");
        if (!d_.midSpanMoment || !d_.supportMoment) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const std::string q = two(d_.loads->designLoad);
        const std::string L = p(d(d_.inputs.span) / 1000.0);
        add(BookStep{"跨中弯矩", "M1 = k1·q·L²",
                     coefficient(Field::MidSpanCoefficient, d(*d_.midSpanCoefficient)) + "×" + q +
                         "×" + L + "²",
                     two(*d_.midSpanMoment) + " kN·m"});
        add(BookStep{"支座弯矩", "M2 = k2·q·L²",
                     coefficient(Field::SupportCoefficient, d(*d_.supportCoefficient)) + "×" + q +
                         "×" + L + "²",
                     two(*d_.supportMoment) + " kN·m"});
    }

    void sections() {
        section("正截面受弯承载力计算");
        if (!d_.concreteStrength || !d_.steel || !d_.effectiveDepth || !d_.midSpanMoment) {
            note("计算未完成，无截面设计结果");
            return;
        }
        const engine::gbj::SteelGrade& st = *d_.steel;
        const double fcm = d(*d_.concreteStrength);
        const double fy = d(st.strength);
        const double xiB = d(st.compressionLimit);
        const double a = d(st.barCentreOffset);
        const double h0 = d(*d_.effectiveDepth);
        note("混凝土 " + text(Field::ConcreteGrade) + "：fcm = " + p(fcm) + " N/mm²；钢筋 " +
             text(Field::SteelGrade) + " 级：fy = " + p(fy) + " N/mm²，ξb = " + p(xiB));
        add(BookStep{"截面有效高度", "h0 = t − c − a",
                     p(d(d_.inputs.thickness)) + " − " + p(d(d_.inputs.cover)) + " − " + p(a),
                     p(h0) + " mm"});
        if (!(h0 > 0.0) || !d_.minimumArea) {
            note("截面有效高度不足，无截面设计结果");
            return;
        }
        const std::string perMm = p(static_cast<double>(engine::gbj::kMinimumAreaPerMm));
        add(BookStep{"最小配筋面积", "As,min = " + perMm + "·h0(0.15%·b·h0)", perMm + "×" + p(h0),
                     f(d(*d_.minimumArea), 2) + " mm²"});
        designSection("跨中", Section::MidSpan, fcm, h0, xiB, fy);
        designSection("支座", Section::Support, fcm, h0, xiB, fy);
    }

    // One section, "跨中" or "支座": αs, ξ against ξb, the area the moment needs, and the
    // required area with what governs it.
    void designSection(const std::string& name, Section section, double fcm, double h0, double xiB,
                       double fy) {
        const std::string where = name + "截面";
        note(where + "：");
        const std::optional<SectionDesign>& s = d_.section(section);
        if (!s || !s->alphaS) {
            note("计算未完成，无" + where + "结果");
            return;
        }
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(fcm·b·h0²)",
                     two(s->moment) + "×10⁶/(" + p(fcm) + "×1000×" + p(h0) + "²)",
                     f(d(*s->alphaS), 4)});
        if (!s->xi) {
            note("1 − 2αs < 0，截面超筋，应加大板厚", Verdict::NotMet);
            check(name + "截面受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
            return;
        }
        if (!s->area) {
            note("计算未完成，无" + where + "结果");
            return;
        }
        const double xi = d(*s->xi);
        const bool over = s->overLimit;
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2αs)",
                     "1 − √(1 − 2×" + f(d(*s->alphaS), 4) + ")",
                     f(xi, 4) + (over ? " > " : " ≤ ") + "ξb = " + p(xiB), verdictOf(over)});
        check(name + "相对受压区高度 ξ", f(xi, 4), "≤ ξb = " + p(xiB), verdictOf(over));
        const double needed = d(*s->strengthArea);
        add(BookStep{"受弯所需钢筋面积", "As = fcm·b·ξ·h0/fy",
                     p(fcm) + "×1000×" + f(xi, 4) + "×" + p(h0) + "/" + p(fy),
                     f(needed, 2) + " mm²"});
        const std::string symbol = section == Section::MidSpan ? "As1" : "As2";
        add(BookStep{name + "计算配筋面积", symbol + " = max(As, As,min)",
                     "max(" + f(needed, 2) + ", " + f(d(*d_.minimumArea), 2) + ")",
                     two(*s->area) + " mm²(" +
                         (s->minimumGoverns ? "最小配筋控制" : "受弯承载力控制") + ")"});
    }

    void bars() {
        section("配筋选择");
        bool any = false;
        const auto arrangement = [&](const std::string& name, const std::string& where,
                                     const char* symbol, Section section) {
            const std::optional<SectionDesign>& s = d_.section(section);
            if (!s || !s->area || !s->list || !s->list->first || !s->providedArea) return;
            const std::string bars = s->picked ? printedText(*s->picked)
                                               : engine::gbj::arrangementText(
                                                     d_.steel->barLetter, s->list->first->diameter,
                                                     s->list->first->spacing, sep_);
            if (bars.empty()) return;
            const Verdict verdict = reaches(d(*s->providedArea), d(*s->area));
            const std::string provided = two(*s->providedArea);
            const std::string required = two(*s->area);
            note(where + "：" + bars + "，As = " + provided + " mm² " +
                     (verdict == Verdict::Met ? "≥ " : "< ") + symbol + " = " + required + " mm²",
                 verdict);
            check(name + "实配钢筋", bars + "，" + provided + " mm²", "≥ " + required + " mm²",
                  verdict);
            any = true;
        };
        arrangement("跨中", "跨中受力钢筋", "As1", Section::MidSpan);
        arrangement("支座", "支座上部钢筋", "As2", Section::Support);
        if (!any) note("无选定的钢筋");
        note("按 GBJ 10-89 计算，不作正常使用极限状态验算(裂缝宽度、挠度)，不计算分布钢筋");
    }

    const FlightDesign& d_;
};

}  // namespace

Chapters gbjChapters(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep) {
    return Writer(sheet, design, sep).chapters();
}

}  // namespace quendral::report::book
