#include <cmath>
#include <numbers>
#include <optional>

#include "engine/gbj10_89/arrangement_search.h"
#include "engine/gbj10_89/flight_design.h"
#include "engine/gbj10_89/loads.h"
#include "engine/gbj10_89/section_design.h"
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

// The checks of this basis are the original program's, after GBJ 10-89.
constexpr const char* kBasis = "GBJ 10-89";

// How far a provided area falls short of the required one, as a percentage with one decimal
// (two where one would show none): (150 − 148.81)/150 -> "0.8%".
std::string shortfall(double provided, double required) {
    const double share = (required - provided) / required;
    const std::string one = percent(share, 1);
    return one == "0.0%" ? percent(share, 2) : one;
}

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
    // A result as its field shows it: two decimals.
    static std::string two(Ext x) { return numeric::fixedTwo(x.value(), '.'); }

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
        note("取 1 m 宽板带（b = 1000 mm），荷载按水平投影计算");
        note(kUnroundedNote);
        const std::string cos4 = ratio(d(g.cosSlope));
        add(BookStep{"梯段倾角", "α = arctan(h_{s}/b_{s})",
                     "arctan(" + p(d(in.riserHeight)) + "/" + p(d(in.treadWidth)) + ")",
                     f(d(g.slope) * 180.0 / std::numbers::pi, 2) + "°，cos α = " + cos4});
        add(BookStep{"栏杆荷载", "g_{1} = g_{r}×1000/W",
                     p(d(in.railing)) + "×1000/" + p(d(in.slabWidth)),
                     load(d(g.railing)) + " kN/m"});
        add(BookStep{
            "面层荷载", "g_{2} = (h_{s}/b_{s} + 1)·g_{f}",
            "(" + p(d(in.riserHeight)) + "/" + p(d(in.treadWidth)) + " + 1)×" + p(d(in.finish)),
            load(d(g.finish)) + " kN/m"});
        const std::string weight = p(engine::kReinforcedConcreteWeight);
        add(BookStep{"梯板及踏步自重", "g_{3} = γ_{c}·(t/cos α + h_{s}/2)/1000",
                     weight + "×(" + p(d(in.thickness)) + "/" + cos4 + " + " +
                         p(d(in.riserHeight)) + "/2)/1000",
                     load(d(g.selfWeight)) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g_{4} = g_{p}/cos α", p(d(in.plaster)) + "/" + cos4,
                     load(d(g.plaster)) + " kN/m"});
        const std::string deadFactor = p(static_cast<double>(gbj::kDeadLoadFactor));
        const std::string liveFactor = p(static_cast<double>(gbj::kLiveLoadFactor));
        add(BookStep{"恒荷载设计值", "G = γ_{G}·(g_{1} + g_{2} + g_{3} + g_{4})",
                     deadFactor + "×(" + load(d(g.railing)) + " + " + load(d(g.finish)) + " + " +
                         load(d(g.selfWeight)) + " + " + load(d(g.plaster)) + ")",
                     load(d(loads.dead)) + " kN/m"});
        add(BookStep{"活荷载设计值", "Q = γ_{Q}·q_{k}", liveFactor + "×" + p(d(in.liveLoad)),
                     load(d(loads.live)) + " kN/m"});
        const std::string q = two(loads.designLoad);
        add(BookStep{"荷载设计值", "q = G + Q", load(d(loads.dead)) + " + " + load(d(loads.live)),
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
        note("弯矩中跨度 L 以 m 计");
        add(BookStep{"跨中弯矩", "M_{1} = k_{1}·q·L²",
                     coefficient(Field::MidSpanCoefficient, d(*d_.midSpanCoefficient)) + "×" + q +
                         "×" + L + "²",
                     two(*d_.midSpanMoment) + " kN·m"});
        add(BookStep{"支座弯矩", "M_{2} = k_{2}·q·L²",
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
        note("混凝土 " + text(Field::ConcreteGrade) + "：f_{cm} = " + p(fcm) + " N/mm²；" +
             std::string(st.name) + " f_{y} = " + p(fy) + " N/mm²" +
             (st.ownStrength ? "（原程序取值）" : "") + "，ξ_{b} = " + p(xiB));
        add(BookStep{"截面有效高度", "h_{0} = t − c − a",
                     p(d(d_.inputs.thickness)) + " − " + p(d(d_.inputs.cover)) + " − " + p(a),
                     p(h0) + " mm"});
        // The old program took a fixed allowance for the bar by its grade, before any bar is
        // chosen: half the diameter of a bar 2a thick.
        note("a 为受拉钢筋中心至保护层内缘的距离，原程序按钢筋级别取定值 a = " + p(a) +
             " mm，即直径 " + p(2.0 * a) + " mm 钢筋的 d/2，不随所选钢筋直径变化");
        if (!(h0 > 0.0) || !d_.minimumArea) {
            note("截面有效高度不足，无截面设计结果");
            return;
        }
        const std::string perMm = p(static_cast<double>(engine::gbj::kMinimumAreaPerMm));
        add(BookStep{"最小配筋面积", "A_{s,min} = " + perMm + "·h_{0}(0.15%·b·h_{0})",
                     perMm + "×" + p(h0), area(d(*d_.minimumArea)) + " mm²"});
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
        // M carried to the decimals (two to four) that give αs as printed.
        const double moment = d(s->moment);
        const std::string alphaS = ratio(d(*s->alphaS));
        const int momentDigits = reproducingDigits(2, 4, [&](int k) {
            return ratio(engine::gbj::momentRatio(fixedValue(moment, k), fcm, h0)) == alphaS;
        });
        add(BookStep{"截面抵抗矩系数", "α_{s} = M×10⁶/(f_{cm}·b·h_{0}²)",
                     (momentDigits == 2 ? two(s->moment) : fixed(moment, momentDigits)) + "×10⁶/(" +
                         p(fcm) + "×1000×" + p(h0) + "²)",
                     alphaS});
        if (!s->xi) {
            note("1 − 2α_{s} < 0，截面超筋，应加大板厚", Verdict::NotMet);
            check({name + "截面受弯承载力", kBasis, "超筋", "1 − 2α_{s} ≥ 0", "—", Verdict::NotMet,
                   "加大板厚后重新计算"});
            return;
        }
        if (!s->area) {
            note("计算未完成，无" + where + "结果");
            return;
        }
        const double xi = d(*s->xi);
        const bool over = s->overLimit;
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2α_{s})",
                     "1 − √(1 − 2×" + ratio(d(*s->alphaS)) + ")",
                     ratio(xi) + (over ? " > " : " ≤ ") + "ξ_{b} = " + p(xiB), verdictOf(over)});
        check({name + "相对受压区高度 ξ", kBasis, ratio(xi), "≤ ξ_{b} = " + p(xiB),
               utilisation(xi, xiB), verdictOf(over), "加大板厚后重新计算"});
        const double needed = d(*s->strengthArea);
        // ξ carried to the decimals (four to seven) that give As as printed.
        const int xiDigits = reproducingDigits(kRatioDecimals, kRatioDecimals + 3, [&](int k) {
            return area(engine::gbj::strengthAreaOf(fixedValue(xi, k), fcm, h0, fy)) ==
                   area(needed);
        });
        add(BookStep{"受弯所需钢筋面积", "A_{s} = f_{cm}·b·ξ·h_{0}/f_{y}",
                     p(fcm) + "×1000×" + f(xi, xiDigits) + "×" + p(h0) + "/" + p(fy),
                     area(needed) + " mm²"});
        const std::string symbol = section == Section::MidSpan ? "A_{s1}" : "A_{s2}";
        add(BookStep{name + "计算配筋面积", symbol + " = max(A_{s}, A_{s,min})",
                     "max(" + area(needed) + ", " + area(d(*d_.minimumArea)) + ")",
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
            const auto& first = *s->list->first;
            const std::string listed = engine::gbj::arrangementText(
                d_.steel->barLetter, first.diameter, first.spacing, '.');
            const std::string bars = s->picked ? printedText(*s->picked) : listed;
            if (bars.empty()) return;
            const double provided = d(*s->providedArea);
            const double required = d(*s->area);
            const Verdict verdict = reaches(provided, required);
            const std::string shown = two(*s->providedArea);
            const std::string needed = two(*s->area);
            // The list's own arrangement short of the need: its spacing was rounded up past
            // what suffices.
            const bool listedShort =
                verdict == Verdict::NotMet && (!s->picked || *s->picked == listed);
            const std::string by =
                verdict == Verdict::NotMet ? "（差" + shortfall(provided, required) + "）" : "";
            note(where + "：" + bars + "，A_{s} = " + shown + " mm² " +
                     (verdict == Verdict::Met ? "≥ " : "< ") + symbol + " = " + needed + " mm²" +
                     by,
                 verdict);
            std::string remedy = "选用面积不小于 " + needed + " mm² 的钢筋";
            if (listedShort) {
                if (const auto spacing =
                        engine::gbj::sufficientSpacing(first.diameter, *s->area, first.spacing)) {
                    const std::string enough = engine::gbj::arrangementText(
                        d_.steel->barLetter, first.diameter, *spacing, '.');
                    const std::string enoughArea =
                        two(engine::gbj::providedArea(first.diameter, *spacing));
                    note("原程序按 10 mm 取整间距，" + listed +
                         " 的面积略小于所需；满足所需面积的为 " + enough +
                         "，A_{s} = " + enoughArea + " mm²");
                    remedy = "改用 " + enough + "(" + enoughArea + " mm²)";
                }
            }
            check({name + "实配钢筋", kBasis, bars + "，" + shown + " mm²", "≥ " + needed + " mm²",
                   utilisation(required, provided), verdict, remedy});
            if (verdict == Verdict::NotMet) out_.checks.back().verdictNote = by;
            any = true;
        };
        arrangement("跨中", "跨中受力钢筋", "A_{s1}", Section::MidSpan);
        arrangement("支座", "支座上部钢筋", "A_{s2}", Section::Support);
        if (!any) note("无选定的钢筋");
        if (d_.steel) {
            std::string letters = "钢筋符号：";
            for (int grade = 1; grade <= 3; ++grade) {
                const auto steel = engine::gbj::steelGrade(grade);
                letters += std::string(steel->barLetter) + " 表示" + std::string(steel->name) +
                           (grade < 3 ? "，" : "");
            }
            note(letters + "(原程序的钢筋级别 1、2、3)");
        }
        note("原程序未作正常使用极限状态验算(裂缝宽度、挠度)，亦未计算分布钢筋");
    }

    const FlightDesign& d_;
};

}  // namespace

Chapters gbjChapters(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep) {
    return Writer(sheet, design, sep).chapters();
}

}  // namespace quendral::report::book
