/*
 * Turns a stair-flight design record into report chapters of worked steps, notes, tables and
 * pass/fail checks. The single entry point, gb2010Chapters, builds a Writer over the design and
 * calls chapters(), which runs the chapter writers in a fixed order. Each chapter writer adds to
 * the accumulated output inherited from ChapterWriting and then returns it. Each chapter first
 * tests the optional results it needs and, where one is missing, writes a short "not finished"
 * note in place of the steps. The ChapterWriting step builders at the end format the section,
 * crack and stiffness formulas from engine values already computed; nothing is recalculated apart
 * from a few values derived for display.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/flight/design.h"
#include "engine/flight/detailing.h"
#include "engine/flight/inputs.h"
#include "engine/flight_steps.h"
#include "engine/gb50010_2010/anchorage.h"
#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/clauses.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::flight::ChosenBars;
using engine::flight::DiameterDesign;
using engine::flight::FlightDesign;
using engine::flight::FlightInputs;
using engine::gb2010::Concrete;
using engine::gb2010::Steel;
using sheet::Field;
namespace gb = engine::gb2010;
namespace fl = engine::flight;
namespace clause = engine::gb2010::clause;

// Two clauses cited together: "第7.1.2条、表3.4.5".
std::string both(std::string_view a, std::string_view b) {
    return std::string(a) + "、" + std::string(b);
}

// Builds the chapters from the design's record; every step is written only when the design
// reached the quantities it shows.
class Writer : ChapterWriting {
public:
    // Holds the design by reference only, so the design must outlive the Writer; gb2010Chapters
    // satisfies this by using a temporary that lives for one call.
    Writer(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep)
        : ChapterWriting(sheet, sep), v_(design) {}

    // The order fixes the order of sections in the book: loads feed moments, which feed the
    // section and bar chapters, and detailing comes last because it needs both chosen bar sets.
    // Because out_ is moved out at the end, a Writer yields its chapters once; a second call would
    // start from a moved-from value.
    Chapters chapters() {
        loads();
        moments();
        materials();
        sections();
        bars();
        shear();
        serviceability();
        detailing();
        return std::move(out_);
    }

private:
    static std::string d(int diameter) { return std::to_string(diameter); }
    // in.L is held in millimetres, as the "/2000" in the reaction step and L_s = L/cos α show, so
    // the moment steps divide by 1000 to print the span in metres.
    std::string metres() const { return p(v_.inputs->L / 1000.0); }

    // What would make a check that a thicker slab mends pass: the engine's suggested
    // thickness, said to be a suggestion, or a thicker slab.
    std::string thicker() const {
        // With no engine suggestion, the remedy is only general advice, and no thickness is named.
        if (!v_.suggestedThickness) return "加大板厚后重新计算";
        return "板厚加大至 " + std::to_string(*v_.suggestedThickness) +
               " mm（建议值，须按该板厚重新计算复核，本计算书未对其验算）";
    }

    // Every load is per 1 m strip on plan. The early return keeps every later dereference of
    // inputs, deadLoads and gk behind the guard.
    void loads() {
        section("荷载计算");
        if (!v_.inputs || !v_.deadLoads || !v_.gk) {
            note("计算未完成，无荷载结果");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const auto& g = *v_.deadLoads;
        note("取 1 m 宽板带（b = 1000 mm），荷载按水平投影计算");
        note(kUnroundedNote);
        // cos α is formatted once with ratio() and reused in the self-weight and plaster
        // substitutions, so the three printed steps show the same cos α.
        const std::string cos4 = ratio(g.cosSlope);
        // Worked example: h_s = 150 and b_s = 300 give arctan(0.5) = 26.57° and cos α = 0.8944;
        // the degrees come from g.slope converted out of radians.
        add(BookStep{"梯段倾角", "α = arctan(h_{s}/b_{s})",
                     "arctan(" + p(in.h) + "/" + p(in.b) + ")",
                     f(g.slope * 180.0 / std::numbers::pi, 2) + "°，cos α = " + cos4});
        // Railing load spread over the flight width B: a railing load of 1.0 with B = 1200 gives
        // 1.0×1000/1200 = 0.833 kN/m.
        add(BookStep{"栏杆荷载", "g_{1} = g_{r}×1000/W", p(in.gr) + "×1000/" + p(in.B),
                     load(g.railing) + " kN/m"});
        // The finish lies on both treads and risers, hence the factor h_s/b_s + 1: with 150/300
        // and g_f = 1.0 the finish becomes 1.5 kN/m.
        add(BookStep{"面层荷载", "g_{2} = (h_{s}/b_{s} + 1)·g_{f}",
                     "(" + p(in.h) + "/" + p(in.b) + " + 1)×" + p(in.gf),
                     load(g.finish) + " kN/m"});
        const std::string weight = p(engine::kReinforcedConcreteWeight);
        // Slab thickness measured square to the slope is turned into a plan depth by dividing by
        // cos α, and the triangular steps add half a riser: t = 120, cos α = 0.8944 and h_s = 150
        // give a bracket of 134.2 + 75 = 209.2 mm.
        add(BookStep{"梯板及踏步自重", "g_{3} = γ_{c}·(t/cos α + h_{s}/2)/1000",
                     weight + "×(" + p(in.t) + "/" + cos4 + " + " + p(in.h) + "/2)/1000",
                     load(g.selfWeight) + " kN/m"});
        // Plaster lies on the sloping soffit, so its plan load is g_p divided by cos α.
        add(BookStep{"板底抹灰荷载", "g_{4} = g_{p}/cos α", p(in.gp) + "/" + cos4,
                     load(g.plaster) + " kN/m"});
        add(BookStep{"恒荷载标准值", "g_{k} = g_{1} + g_{2} + g_{3} + g_{4}",
                     load(g.railing) + " + " + load(g.finish) + " + " + load(g.selfWeight) + " + " +
                         load(g.plaster),
                     load(*v_.gk) + " kN/m"});
        // The live-load note and check are written even when no design load q was reached, so a
        // live load below the least still shows up.
        liveLoad(in.qk);
        // Without q the design load and the reaction to the landing beam cannot be printed, so the
        // chapter ends after the dead and live loads.
        if (!v_.q) return;
        const std::string dead = p(gb::kDeadLoadFactor);
        const std::string live = p(gb::kLiveLoadFactor);
        add(BookStep{"荷载设计值", "q = γ_{G}·g_{k} + γ_{Q}·q_{k}",
                     dead + "×" + load(*v_.gk) + " + " + live + "×" + p(in.qk),
                     load(*v_.q) + " kN/m", Verdict::None, std::string(clause::kLoadCombination)});
        // L is in millimetres here, so q·L/2 becomes q·L/2000: q = 10 kN/m² over L = 3000 mm gives
        // 15 kN/m on each stair beam.
        add(BookStep{"梯板传给梯梁的线荷载", "R = q·L/2000", load(*v_.q) + "×" + p(in.L) + "/2000",
                     load(*v_.R) + " kN/m"});
    }

    // The live load against the least a stair takes.
    void liveLoad(double qk) {
        // The least live load is taken from the engine constant; the 3.5 kN/m² for other buildings
        // appears only as text in the note and the check.
        const double least = gb::kLeastStairLiveLoad;
        // reaches() sets the verdict, and the note shows "≥" only when that verdict is Met, so the
        // sign always agrees with the verdict.
        const Verdict verdict = reaches(qk, least);
        note("活荷载标准值 q_{k} = " + p(qk) + " kN/m² " + (verdict == Verdict::Met ? "≥" : "<") +
                 " " + p(least) + " kN/m²（楼梯活荷载标准值的最小值：多层住宅 " + p(least) +
                 " kN/m²，其他 3.5 kN/m²）",
             verdict, std::string(clause::kLiveLoad));
        check({"活荷载标准值 q_{k}", std::string(clause::kLiveLoad), p(qk) + " kN/m²",
               "≥ " + p(least) + " kN/m²", utilisation(least, qk), verdict,
               "按 GB 55001-2021 表4.2.2 取楼梯活荷载标准值（多层住宅不小于 " + p(least) +
                   " kN/m²，其他不小于 3.5 kN/m²）"});
    }

    // Every value the moment steps print is tested first, including the service setting that
    // supplies the inclined span, so the five steps never dereference an empty result.
    void moments() {
        section("内力计算");
        if (!v_.inputs || !v_.M1 || !v_.M2 || !v_.V || !v_.Mq || !v_.setting) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const std::string L = metres();
        const std::string q = load(*v_.q);
        const std::string g0 = factor(in.gamma0);
        note("弯矩、剪力中跨度 L 以 m 计");
        // γ_0, k_1, q and L are each printed in the form the step shows; coefficient() is given
        // the sheet field as well as the value of k_1 or k_2.
        add(BookStep{
            "跨中弯矩", "M_{1} = γ_{0}·k_{1}·q·L²",
            g0 + "×" + coefficient(Field::MidSpanCoefficient, in.k1) + "×" + q + "×" + L + "²",
            load(*v_.M1) + " kN·m"});
        add(BookStep{
            "支座弯矩", "M_{2} = γ_{0}·k_{2}·q·L²",
            g0 + "×" + coefficient(Field::SupportCoefficient, in.k2) + "×" + q + "×" + L + "²",
            load(*v_.M2) + " kN·m"});
        add(BookStep{"支座剪力", "V = γ_{0}·q·L/2", g0 + "×" + q + "×" + L + "/2",
                     load(*v_.V) + " kN"});
        // The quasi-permanent moment is always taken over a simple span (L²/8), whatever k_1 and
        // k_2 the strength moments used, because the deflection later uses it with 5/48.
        add(BookStep{"准永久组合弯矩(按简支)", "M_{q} = (g_{k} + ψ_{q}·q_{k})·L²/8",
                     "(" + load(*v_.gk) + " + " + p(in.psiQ) + "×" + p(in.qk) + ")×" + L + "²/8",
                     load(*v_.Mq) + " kN·m"});
        const double cosSlope = v_.deadLoads->cosSlope;
        const std::string Ls = length(v_.setting->inclinedSpan);
        // Picks how many digits of cos α to print, between kRatioDecimals and kRatioDecimals + 2,
        // by testing whether L divided by cos α rounded to k digits reproduces L_s as printed, so
        // the substitution visibly yields the result beside it.
        const int cosDigits = reproducingDigits(kRatioDecimals, kRatioDecimals + 2, [&](int k) {
            return length(in.L / fixedValue(cosSlope, k)) == Ls;
        });
        add(BookStep{"梯板斜向长度", "L_{s} = L/cos α", p(in.L) + "/" + f(cosSlope, cosDigits),
                     Ls + " mm"});
    }

    // Strengths and moduli come from the grade tables; a missing concrete or steel means the grade
    // or bar mark entered was not recognised, as the note says.
    void materials() {
        section("材料与耐久性");
        if (!v_.concrete || !v_.steel) {
            note("计算未完成(混凝土强度等级或钢筋牌号有错)");
            return;
        }
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        note("混凝土 " + std::string(c.grade) + "：f_{c} = " + p(c.fc) +
             " N/mm²，f_{t} = " + p(c.ft) + " N/mm²，f_{tk} = " + p(c.ftk) +
             " N/mm²，E_{c} = " + e(c.Ec, 3) + " N/mm²；钢筋 " + std::string(st.grade) +
             "：f_{y} = " + p(st.fy) + " N/mm²，E_{s} = " + e(st.Es, 2) + " N/mm²");
        // The durability and cover notes need the environment class, c_min and the inputs; without
        // them only the material properties are printed.
        if (!v_.environment || !v_.c_min || !v_.inputs) return;
        const auto env = *v_.environment;
        const std::string envText(gb::environmentText(env));
        // The least grade printed is the engine's result; the note explains it as the larger of
        // the durability table grade and the floor for reinforced members.
        const int least = gb::leastConcreteStrength(env);
        // The verdict follows the engine's belowDurabilityGrade flag and is not re-derived here
        // from the grade numbers.
        const Verdict durable = v_.belowDurabilityGrade ? Verdict::NotMet : Verdict::Met;
        const std::string leastGrade = "C" + std::to_string(least);
        const std::string byTable = "C" + std::to_string(gb::durabilityTableStrength(env));
        const std::string floor = "C" + std::to_string(gb::kLeastReinforcedStrength);
        const std::string gradeClauses = both(clause::kDurability, clause::kLeastReinforcedGrade);
        note("环境类别 " + envText + "：混凝土强度等级不低于 max(" + byTable + "(表3.5.3), " +
                 floor + "(钢筋混凝土结构构件)) = " + leastGrade + "，" + std::string(c.grade) +
                 (durable == Verdict::Met ? " ≥ " : " < ") + leastGrade,
             durable, gradeClauses);
        check({"混凝土强度等级(耐久性)", gradeClauses, std::string(c.grade), "≥ " + leastGrade, "—",
               durable, "混凝土强度等级提高至 " + leastGrade + " 及以上"});
        const double cover = v_.inputs->c;
        const Verdict covered = reaches(cover, *v_.c_min);
        // The "+5 mm for C25 and below" remark is shown only when the concrete strength is 25 or
        // lower, matching the c_min the engine returned.
        note("最小保护层厚度 c_{min} = " + p(*v_.c_min) + " mm(环境类别 " + envText +
                 (c.strength <= 25 ? "，C25 及以下加 5 mm" : "") + ")，c = " + p(cover) + " mm " +
                 (covered == Verdict::Met ? "≥" : "<") + " c_{min}",
             covered, std::string(clause::kCover));
        check({"保护层厚度 c", std::string(clause::kCover), p(cover) + " mm",
               "≥ " + p(*v_.c_min) + " mm", utilisation(*v_.c_min, cover), covered,
               "保护层厚度取不小于 " + p(*v_.c_min) + " mm"});
        // Only the rule d ≤ c is stated here, as an unchecked note; the extra limit on the largest
        // diameter appears only for steels whose largestDiameter is below 25.
        note("受力钢筋直径不大于保护层厚度(d ≤ c = " + p(cover) + " mm)" +
                 (st.largestDiameter < 25 ? "，" + std::string(st.grade) + " 钢筋直径不大于 " +
                                                std::to_string(st.largestDiameter) + " mm"
                                          : ""),
             Verdict::None, std::string(clause::kCoverAtLeastDiameter));
    }

    // Any missing quantity stops the chapter. An engine stop reason, if there is one, is printed
    // first as a failed note so the reader learns why.
    void sections() {
        section("正截面受弯承载力计算");
        if (!v_.inputs || !v_.concrete || !v_.steel || !v_.xi_b || !v_.alpha_s_max || !v_.As_min ||
            !v_.rho_min || !v_.rho_strength || !v_.M1) {
            if (v_.stop) note(std::string(v_.stop->text), Verdict::NotMet);
            note("计算未完成，无截面设计结果");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        note("α_{1} = 1.0，β_{1} = " + p(gb::kBeta1) + "，ε_{cu} = " + p(gb::kUltimateStrain));
        // The balanced-section steps use the same ξ_b and α_s,max the engine checked each diameter
        // against.
        balancedSection(st.fy, st.Es, *v_.xi_b, *v_.alpha_s_max);
        const std::string factor = p(gb::kMinimumRatioByStrength);
        // The least ratio is the larger of the steel's floor and the strength term; both are
        // printed, with the strength term already evaluated, so the reader sees which one governs.
        add(BookStep{
            "最小配筋率",
            "ρ_{min} = max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "f_{t}/f_{y})",
            "max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "×" + p(c.ft) + "/" + p(st.fy) +
                " = " + pc(*v_.rho_strength, 3) + ")",
            pc(*v_.rho_min, 3), Verdict::None,
            both(clause::kLeastSteel, clause::kLeastSteelGeneral)});
        add(BookStep{"最小配筋面积", "A_{s,min} = ρ_{min}·b·t",
                     pc(*v_.rho_min, 3) + "×1000×" + p(in.t), area(*v_.As_min) + " mm²"});
        // Each diameter has its own h_0: with t = 120, c = 15 and d = 10, h_0 = 120 − 15 − 5 = 100
        // mm.
        note("各直径按其自身有效高度 h_{0} = t − c − d/2 计算(跨中)：");
        diameterTable(v_.midSpanDiameters, false);
        // An empty mid-span list means no diameter passed α_s ≤ α_s,max with its own depth. The
        // failed check then proposes a thicker slab, and the support table is skipped.
        if (v_.midSpanDiameters.empty()) {
            note(v_.stop ? std::string(v_.stop->text) : "无可用直径", Verdict::NotMet,
                 std::string(clause::kFlexure));
            check({"跨中受弯承载力", std::string(clause::kFlexure), "超筋或有效高度不足",
                   "α_{s} ≤ α_{s,max}", "—", Verdict::NotMet, thicker()});
            return;
        }
        if (!v_.supportDiameters.empty()) {
            // With M_2 ≤ 0 the top bars come only from one third of the mid-span bars, so the note
            // names that rule alone.
            note(*v_.M2 > 0.0 ? "支座按 M_{2} 及跨中实配钢筋的 1/3 计算："
                              : "M_{2} = 0，支座上部钢筋取跨中实配钢筋面积的 1/3：");
            diameterTable(v_.supportDiameters, true);
        } else if (v_.stop && v_.stop->text == engine::kSupportOverReinforced.text) {
            note(std::string(v_.stop->text), Verdict::NotMet, std::string(clause::kFlexure));
            check({"支座受弯承载力", std::string(clause::kFlexure), "超筋", "α_{s} ≤ α_{s,max}",
                   "—", Verdict::NotMet, thicker()});
        }
    }

    // The diameters offered, each with its depth, moment factor, compression depth and area.
    void diameterTable(const std::vector<DiameterDesign>& designs, bool support) {
        BookTable table{{"d (mm)", "h_{0} (mm)", "α_{s}", "ξ", "A_{s} (mm²)", "A_{s,req} (mm²)"},
                        {}};
        for (const DiameterDesign& x : designs) {
            // Rows that come only from one third of the mid-span bars, with no positive α_s, have
            // no moment figures, so their α_s, ξ and strength area print as "/"; the required area
            // is always shown.
            const bool moment =
                !support || x.rule != fl::SupportRule::ThirdOfMidSpan || x.alphaS > 0.0;
            table.rows.push_back({{d(x.diameter)},
                                  {p(x.h0)},
                                  {moment ? ratio(x.alphaS) : "/"},
                                  {moment ? ratio(x.xi) : "/"},
                                  {moment ? area(x.strengthArea) : "/"},
                                  {area(x.requiredArea)}});
        }
        add(std::move(table));
    }

    // The mid-span and support blocks are independent, and each needs both the chosen bars and the
    // design row they were picked from. any records whether either was written, so that an empty
    // chapter still carries a note.
    void bars() {
        section("配筋选择");
        bool any = false;
        if (v_.chosen && v_.chosen->design) {
            const ChosenBars& bars = *v_.chosen;
            const DiameterDesign& at = *bars.design;
            // reaches() sets the verdict from the provided area against the design row's required
            // area, and the note's sign follows that verdict.
            const Verdict verdict = reaches(bars.area, at.requiredArea);
            const std::string text = printedText(bars.text);
            const std::string provided = area(bars.area);
            const std::string required = area(at.requiredArea);
            // When the least ratio governed, the least-steel clause is cited beside the flexure
            // clause, in both the note and the check.
            const std::string cited = at.minimumGoverns
                                          ? both(clause::kFlexure, clause::kLeastSteel)
                                          : std::string(clause::kFlexure);
            // Where crack width or deflection moved the pick to heavier bars, the required
            // area is still the moment's: the note says both, the next one by how much.
            const std::optional<std::string> heavier = heavierFor();
            std::string governs = at.minimumGoverns ? "最小配筋率控制" : "受弯承载力控制";
            if (heavier) {
                governs = "A_{s,req} 由" + governs + "；所配钢筋由" + *heavier + "控制选定，见下";
            }
            note("跨中受力钢筋(下部纵筋)：" + text + "，h_{0} = " + p(at.h0) +
                     " mm，A_{s} = " + provided + " mm² " + (verdict == Verdict::Met ? "≥" : "<") +
                     " A_{s,req} = " + required + " mm²(" + governs + ")",
                 verdict, cited);
            check({"跨中实配钢筋", cited, text + "，" + provided + " mm²", "≥ " + required + " mm²",
                   utilisation(at.requiredArea, bars.area), verdict,
                   "选用面积不小于 " + required + " mm² 的钢筋"});
            governingNote();
            any = true;
        }
        if (v_.supportChosen && v_.supportChosen->design) {
            const auto& chosen = *v_.supportChosen;
            const DiameterDesign& at = *chosen.design;
            const Verdict verdict = reaches(chosen.area, at.requiredArea);
            const std::string text = printedText(chosen.text);
            const std::string provided = area(chosen.area);
            const std::string required = area(at.requiredArea);
            // Each support rule has its own wording and clause: Moment cites flexure, MinimumSteel
            // cites least steel, and any other rule (one third of the mid-span bars) cites the
            // support-bar clause.
            const char* rule = at.rule == fl::SupportRule::Moment ? "受弯承载力控制"
                               : at.rule == fl::SupportRule::MinimumSteel
                                   ? "最小配筋率控制"
                                   : "跨中实配钢筋的 1/3 控制";
            const std::string cited =
                at.rule == fl::SupportRule::Moment         ? std::string(clause::kFlexure)
                : at.rule == fl::SupportRule::MinimumSteel ? std::string(clause::kLeastSteel)
                                                           : std::string(clause::kSupportBars);
            note("支座上部钢筋(上部纵筋)：" + text + "，A_{s} = " + provided + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " A_{s2,req} = " + required + " mm²(" +
                     rule + ")，间距不大于 " + p(gb::kSupportSpacingLimit) + " mm",
                 verdict, cited);
            check({"支座实配钢筋", cited, text + "，" + provided + " mm²", "≥ " + required + " mm²",
                   utilisation(at.requiredArea, chosen.area), verdict,
                   "选用面积不小于 " + required + " mm² 的钢筋"});
            any = true;
        }
        // Shown only when neither bar set had a design row.
        if (!any) note("无选定的钢筋");
    }

    // What of crack width and deflection the lightest bars that carry the moment fail.
    struct Failing {
        // Set when the lightest bars' crack width exceeds the limit; a width equal to the limit
        // passes.
        bool wide = false;
        // Set when the lightest bars' deflection exceeds the limit; equality passes.
        bool sagging = false;
    };
    Failing lightestFails() const {
        // Without the lightest bars' service results or the setting, both flags stay false, so no
        // serviceability reason is ever named.
        if (!v_.lightestService || !v_.setting) return {};
        return {v_.lightestService->w > v_.setting->crackLimit,
                v_.lightestService->f > v_.setting->deflectionLimit};
    }

    // "挠度", "裂缝宽度" or "挠度和裂缝宽度" when that moved the default pick the book goes on
    // with off the lightest bars that carry the moment; nothing otherwise.
    std::optional<std::string> heavierFor() const {
        using engine::flight::Governing;
        // An empty governing value also compares unequal to Serviceability, so an unset governing
        // reason returns nothing.
        if (v_.governing != Governing::Serviceability || !v_.lightest || !v_.chosen ||
            !v_.midSpanBars || v_.midSpanBars->empty()) {
            return std::nullopt;
        }
        const ChosenBars& chosen = *v_.chosen;
        const auto& pick = v_.midSpanBars->front();
        // The default pick is the first entry of the offered mid-span bars; a pick of the user's
        // that differs from it gets no "heavier" wording in the bar note.
        const bool defaultPick = pick.diameter == chosen.diameter && pick.spacing == chosen.spacing;
        const bool lightest =
            v_.lightest->diameter == chosen.diameter && v_.lightest->spacing == chosen.spacing;
        const Failing failing = lightestFails();
        // All three must hold: the book continues with the default pick, that pick is not the
        // lightest bars, and the lightest bars fail at least one check. With only the crack width
        // failing the result is "裂缝宽度".
        if (!defaultPick || lightest || !(failing.wide || failing.sagging)) return std::nullopt;
        return failing.wide && failing.sagging ? "挠度和裂缝宽度"
               : failing.sagging               ? "挠度"
                                               : "裂缝宽度";
    }

    // Why the mid-span bars are what they are. When crack width or deflection moved the
    // default pick off the lightest bars that carry the moment: which of them (both where both
    // fail) and by how much, and what the book goes on with: the default pick, the lightest
    // bars themselves when the user chose them, or another pick of the user's.
    void governingNote() {
        using engine::flight::Governing;
        // No governing reason means no note at all.
        if (!v_.governing) return;
        if (*v_.governing == Governing::MinimumSteel) {
            note("跨中钢筋由最小配筋率控制");
            return;
        }
        // What the lightest bars fail of the serviceability checks, each named.
        std::string failing;
        // Both flags are computed before the branches because the strength case and the
        // serviceability case each use them.
        const auto [wide, sagging] = lightestFails();
        // The failing text is built only when the service results exist; otherwise it stays empty,
        // and the strength case below then gives the plain note.
        if (v_.lightestService && v_.setting) {
            const auto& service = *v_.lightestService;
            if (wide) {
                failing += "裂缝宽度 w = " + fixed(service.w, kCrackDecimals) + " mm > " +
                           p(v_.setting->crackLimit) + " mm";
            }
            if (sagging) {
                if (!failing.empty()) failing += "，";
                // The crack width is printed with kCrackDecimals, and the deflection and its limit
                // with two decimals, the same formats the serviceability chapter uses, so the
                // figures match.
                failing += "挠度 f = " + f(service.f, 2) + " mm > " +
                           f(v_.setting->deflectionLimit, 2) + " mm";
            }
        }
        // Under strength, the failures are named only when the book goes on with the lightest
        // bars; for any other pick, the note says only that strength governs.
        if (*v_.governing == Governing::Strength) {
            // Strength kept the pick though the bars fail a serviceability check: no heavier
            // bars of the list mend it, and the book says which checks fail.
            const bool lightestChosen = v_.lightest && v_.chosen &&
                                        v_.chosen->diameter == v_.lightest->diameter &&
                                        v_.chosen->spacing == v_.lightest->spacing;
            note(failing.empty() || !lightestChosen
                     ? "跨中钢筋由受弯承载力控制"
                     : "跨中钢筋由受弯承载力控制；其" + failing +
                           "，可选配筋均不能满足，见正常使用极限状态验算");
            return;
        }
        // The serviceability case needs the lightest bars, their service results, the setting and
        // the pick; if any is missing, no reason is written.
        if (!v_.lightest || !v_.lightestService || !v_.setting || !v_.chosen) return;
        const auto& setting = *v_.setting;
        const auto& light = *v_.lightest;
        // The wording follows the flags: both failing gives "挠度和裂缝宽度", only deflection gives "挠度",
        // and every other case gives "裂缝宽度".
        const char* governs = wide && sagging ? "挠度和裂缝宽度控制选筋"
                              : sagging       ? "挠度控制选筋"
                                              : "裂缝宽度控制选筋";
        const std::string lightText =
            gb::barText(setting.steel.letter, light.diameter, light.spacing);
        const ChosenBars& chosen = *v_.chosen;
        // The user kept the lightest bars even though they fail, so the note only states their
        // failures and names no heavier pick.
        if (chosen.diameter == light.diameter && chosen.spacing == light.spacing) {
            note("所选跨中钢筋 " + printedText(chosen.text) + " 即按受弯承载力最省的配筋，其" +
                 failing);
            return;
        }
        const std::string lightest = "按受弯承载力最省的配筋为 " + lightText +
                                     "(A_{s} = " + area(light.area) + " mm²)，其" + failing;
        // This is the same default-pick test heavierFor uses. It decides whether the note says the
        // bars were increased, or that the book checks the user's own choice.
        const bool defaultPick = v_.midSpanBars && !v_.midSpanBars->empty() &&
                                 v_.midSpanBars->front().diameter == chosen.diameter &&
                                 v_.midSpanBars->front().spacing == chosen.spacing;
        if (defaultPick) {
            note(lightest + "，故加大配筋至 " + printedText(chosen.text) + "(" + governs + ")");
        } else {
            note(lightest + "；本计算书按所选钢筋 " + printedText(chosen.text) + " 验算");
        }
    }

    // Only the inputs and V are required. The shear step needs the chosen bars' V_c and design
    // row, but the span/thickness ratio is always written.
    void shear() {
        section("斜截面受剪承载力及跨厚比");
        if (!v_.inputs || !v_.V) {
            note("计算未完成");
            return;
        }
        if (v_.chosen && v_.chosen->Vc && v_.chosen->design) {
            const Concrete& c = *v_.concrete;
            const double Vc = *v_.chosen->Vc;
            // A shear exactly equal to V_c passes.
            const Verdict verdict = *v_.V <= Vc ? Verdict::Met : Verdict::NotMet;
            const std::string shearFactor = p(fl::kSlabShearFactor);
            // f_t·b·h_0 is in newtons and the division by 1000 gives kN: f_t = 1.43 and h_0 = 100
            // give, with the printed factor, that factor × 143 kN.
            add(BookStep{
                "受剪承载力(不配箍筋，β_{h} = 1)", "V_{c} = " + shearFactor + "·f_{t}·b·h_{0}",
                shearFactor + "×" + p(c.ft) + "×1000×" + p(v_.chosen->design->h0) + "/1000",
                load(Vc) + " kN " + (verdict == Verdict::Met ? "≥" : "<") + " V = " + load(*v_.V) +
                    " kN",
                verdict, std::string(clause::kSlabShear)});
            check({"梯板受剪承载力", std::string(clause::kSlabShear), "V = " + load(*v_.V) + " kN",
                   "≤ V_{c} = " + load(Vc) + " kN", utilisation(*v_.V, Vc), verdict, thicker()});
        }
        const FlightInputs& in = *v_.inputs;
        // Both values are in millimetres, so the ratio is unitless: 3300/120 gives 27.5.
        const double ratioLt = in.L / in.t;
        // The verdict comes from the engine's slender flag, and the printed ">" or "≤" follows the
        // same flag rather than comparing the ratio here.
        const Verdict slender = v_.slender ? Verdict::NotMet : Verdict::Met;
        const std::string most = p(fl::kMostSpanOverThickness);
        add(BookStep{"跨厚比", "L/t", p(in.L) + "/" + p(in.t),
                     f(ratioLt, 1) + (v_.slender ? " > " : " ≤ ") + most, slender,
                     std::string(clause::kSpanOverThickness)});
        check({"跨厚比 L/t", std::string(clause::kSpanOverThickness), f(ratioLt, 1), "≤ " + most,
               utilisation(ratioLt, fl::kMostSpanOverThickness), slender, thicker()});
    }

    // The checks use the chosen mid-span bars' service results; all inputs, the chosen design row,
    // the setting and M_q must exist.
    void serviceability() {
        section("正常使用极限状态验算");
        if (!v_.inputs || !v_.concrete || !v_.steel || !v_.chosen || !v_.chosen->service ||
            !v_.chosen->design || !v_.setting || !v_.Mq) {
            note("无跨中选定钢筋，未作验算");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        const ChosenBars& bars = *v_.chosen;
        const gb::Service& s = *bars.service;
        const fl::ServiceSetting& setting = *v_.setting;
        const double h0 = bars.design->h0;
        const std::string A = area(bars.area);
        const std::string w = fixed(s.w, kCrackDecimals);
        const std::string deflection = f(s.f, 2);
        const std::string limit = f(setting.deflectionLimit, 2);
        const std::string Mq = load(*v_.Mq);
        note("按荷载准永久组合计算，跨中钢筋 " + printedText(bars.text) + "，A_{s} = " + A +
             " mm²，d = " + d(bars.diameter) + " mm，h_{0} = " + p(h0) + " mm");

        note("1. 裂缝宽度");
        // For M_q ≤ 0 the steel-stress, ψ, cover, equivalent-diameter and crack-width steps are
        // skipped, and the zero results are stated instead; ρ_te and the crack check are still
        // written.
        const bool stressed = *v_.Mq > 0.0;
        if (stressed) {
            add(steelStressStep(Mq, h0, A, s));
        } else {
            note("M_{q} ≤ 0：σ_{sq} = 0，ψ = 0.2，w = 0，f = 0");
        }
        // ρ_te has a floor of 0.01, and the raw value is shown when the floor applied: A_s = 524
        // with t = 120 gives 524/60000 = 0.0087, so 0.01 is taken.
        add(BookStep{"有效受拉配筋率", "ρ_{te} = A_{s}/(0.5·b·t)",
                     A + "/(0.5×1000×" + p(in.t) + ")",
                     s.rhoTeRaw < 0.01 ? steelRatio(s.rhoTeRaw) + " < 0.01，取 ρ_{te} = 0.01"
                                       : steelRatio(s.rhoTe)});
        const bool wide = s.w > setting.crackLimit;
        const std::string crackClauses = both(clause::kCrackWidth, clause::kCrackLimit);
        if (stressed) {
            std::string psi = coefficientOf(s.psi);
            // ψ is held between 0.2 and 1.0. When the raw value lies outside that range, the step
            // shows it together with the bound taken; otherwise it shows the engine's ψ.
            if (s.psiRaw < 0.2) psi = coefficientOf(s.psiRaw) + " < 0.2，取 ψ = 0.2";
            if (s.psiRaw > 1.0) psi = coefficientOf(s.psiRaw) + " > 1.0，取 ψ = 1.0";
            add(strainFactorStep(c.ftk, s, psi));
            std::string cover = p(in.c) + " mm";
            // c_s is held between 20 and 65 mm. A c_s above the cover means the lower bound
            // applied, and a c_s below it means the upper bound applied; an equal value prints the
            // cover as entered.
            if (s.cs > in.c) cover = p(in.c) + " mm < 20 mm，取 c_{s} = 20 mm";
            if (s.cs < in.c) cover = p(in.c) + " mm > 65 mm，取 c_{s} = 65 mm";
            add(BookStep{"钢筋外边缘至底边距离", "c_{s} = c(20 ≤ c_{s} ≤ 65)", "", cover});
            add(equivalentDiameterStep(bars.diameter, st.bond, s));
            add(crackWidthStep(st.Es, setting.crackLimit, s, crackClauses));
        }
        // The crack check is written even when M_q ≤ 0, with the engine's w, which the note above
        // gives as 0.
        check({"最大裂缝宽度 w", crackClauses, w + " mm", "≤ " + p(setting.crackLimit) + " mm",
               utilisation(s.w, setting.crackLimit), verdictOf(wide),
               "加大板厚或钢筋面积后重新计算"});

        // The deflection steps use the inclined length L_s because the slab bends along its slope.
        note("2. 挠度(梯板沿斜向长度 L_{s} 受弯)");
        add(modulusRatioStep(st.Es, c.Ec, s));
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = A_{s}/(b·h_{0})", A + "/(1000×" + p(h0) + ")",
                     steelRatio(s.rho)});
        add(shortTermStiffnessStep(st.Es, A, h0, s));
        // The long-term stiffness step comes from the shared ChapterWriting helper and cites both
        // clauses together.
        add(longTermStiffness(s.Bs, s.B, gb::kLongTermFactor,
                              both(clause::kLongTermStiffness, clause::kLongTerm)));
        const std::string divisor = std::to_string(setting.deflectionDivisor);
        // Example: L_s = 3690 mm with a divisor of 200 gives 18.45 mm; the divisor is an integer
        // from the setting.
        add(BookStep{"挠度限值", "f_{lim} = L_{s}/" + divisor,
                     length(setting.inclinedSpan) + "/" + divisor, limit + " mm", Verdict::None,
                     std::string(clause::kDeflectionLimit)});
        const bool sagging = s.f > setting.deflectionLimit;
        const std::string sagClauses =
            both(clause::kDeflection, both(clause::kLongTermStiffness, clause::kDeflectionLimit));
        // The number of digits printed for B is chosen from M_q, L_s as printed and B itself,
        // along with f, so the printed substitution and the printed deflection agree.
        const int BDigits =
            stiffnessDigits(*v_.Mq, fixedValue(setting.inclinedSpan, kLengthDecimals), s.B, s.f);
        add(BookStep{
            "跨中挠度", "f = 5/48·M_{q}·L_{s}²/B",
            "5/48×" + Mq + "×10⁶×" + length(setting.inclinedSpan) + "²/" + over(s.B, BDigits),
            deflection + " mm " + (sagging ? ">" : "≤") + " f_{lim} = " + limit + " mm",
            verdictOf(sagging), sagClauses});
        check({"挠度 f", sagClauses, deflection + " mm", "≤ " + limit + " mm",
               utilisation(s.f, setting.deflectionLimit), verdictOf(sagging), thicker()});

        note("3. 分布钢筋");
        const std::string distClause(clause::kDistributionBars);
        // The least distribution area is the larger of a share of the main bars and a ratio of the
        // gross section b·t, both printed.
        add(BookStep{"分布钢筋最小面积",
                     "A_{s,d} = max(" + p(gb::kDistributionShare) + "A_{s}, " +
                         pc(gb::kDistributionRatio, 2) + "·b·t)",
                     "max(" + p(gb::kDistributionShare) + "×" + A + ", " +
                         pc(gb::kDistributionRatio, 2) + "×1000×" + p(in.t) + ")",
                     area(bars.distributionArea) + " mm²", Verdict::None, distClause});
        // When distribution bars were picked, the note and check are written as met. When none
        // were picked, the failed note lists the diameters and spacings the text names as tried.
        if (bars.distribution) {
            const std::string distribution =
                gb::barText(st.letter, bars.distribution->diameter, bars.distribution->spacing);
            note("分布钢筋：" + distribution + "，A_{s} = " + area(bars.distribution->area) +
                     " mm² ≥ " + area(bars.distributionArea) + " mm²",
                 Verdict::Met, distClause);
            check({"分布钢筋", distClause,
                   distribution + "，" + area(bars.distribution->area) + " mm²",
                   "≥ " + area(bars.distributionArea) + " mm²",
                   utilisation(bars.distributionArea, bars.distribution->area), Verdict::Met, ""});
        } else {
            note("直径 6、8、10 mm，间距 150、200、250 mm 的分布钢筋均小于 A_{s,d}",
                 Verdict::NotMet, distClause);
            check({"分布钢筋", distClause, "无", "≥ " + area(bars.distributionArea) + " mm²", "—",
                   Verdict::NotMet,
                   "选用直径大于 10 mm 或间距小于 150 mm 的分布钢筋，面积不小于 " +
                       area(bars.distributionArea) + " mm²"});
        }
    }

    // What the drawing needs beside the bars: the steps the flight is drawn with, how far the
    // top bars reach and how they and the bottom bars anchor (22G101-2, type AT); and the
    // flight's reinforcement in that notation for the summary.
    void detailing() {
        // No section heading is written at all unless both chosen bar sets exist and the steps can
        // be derived from the span and tread sizes.
        if (!v_.inputs || !v_.concrete || !v_.steel || !v_.chosen || !v_.supportChosen) return;
        const FlightInputs& in = *v_.inputs;
        const auto steps = engine::flightSteps(in.L, in.b, in.h);
        if (!steps) return;
        const Steel& st = *v_.steel;
        const auto& top = *v_.supportChosen;
        const auto& bottom = *v_.chosen;
        const fl::FlightDetailing x = fl::flightDetailing(
            *steps, in.L, in.k1, in.k2, st, *v_.concrete, top.diameter, bottom.diameter);
        section("构造要求(22G101-2 AT 型梯板)");
        note(
            "梯板按 22G101-2 的 AT 型绘制：两端以梯梁为支座，梯板全部由踏步段构成。踏步数由跨度和"
            "踏步宽度推算(本程序的输入中没有踏步数)：");
        // Step counts are derived, not entered: L = 3300 and b_s = 280 give m = ⌊11.79⌋ = 11
        // treads and 12 risers. With h_s = 150 that is H_s = 1800 mm and l_n = 11×280 = 3080 mm.
        add(BookStep{
            "踏步数", "m = ⌊L/b_{s}⌋", "⌊" + p(in.L) + "/" + p(in.b) + "⌋",
            std::to_string(steps->treads) + "，踏步级数 m + 1 = " + std::to_string(steps->steps)});
        add(BookStep{"踏步段总高度", "H_{s} = (m + 1)·h_{s}",
                     std::to_string(steps->steps) + "×" + p(in.h), p(steps->rise) + " mm"});
        add(BookStep{"梯板跨度(水平投影)", "l_{n} = m·b_{s}",
                     std::to_string(steps->treads) + "×" + p(in.b), p(steps->run) + " mm"});
        const std::string anchorClause(clause::kAnchorage);
        // The basic anchorage length is worked out for the top bar's diameter; the value shown is
        // the rounded integer from flightDetailing.
        add(BookStep{"受拉钢筋基本锚固长度(上部纵筋 d = " + d(top.diameter) + " mm)",
                     "l_{ab} = α_{a}·f_{y}/f_{t}·d",
                     p(gb::anchorageFactor(st)) + "×" + p(st.fy) + "/" + p(v_.concrete->ft) + "×" +
                         d(top.diameter),
                     std::to_string(x.topAnchorage) + " mm", Verdict::None, anchorClause});
        note("α_{a} 为钢筋的外形系数：光圆钢筋 " + p(gb::kPlainBarAnchorageFactor) + "，带肋钢筋 " +
             p(gb::kRibbedBarAnchorageFactor) + "；长度按整毫米向上取");
        // The top-bar reach is the larger quarter: l_n = 3080 and L = 3300 give max(770, 825) =
        // 825 mm; both candidates and the result come from flightDetailing.
        note("上部纵筋(" + printedText(top.text) +
             ")自支座边缘向跨内的水平投影长度不小于 max(l_{n}/4, l_{0}/4) = max(" + p(steps->run) +
             "/4, " + p(in.L) + "/4) = max(" + std::to_string(x.runReach) + ", " +
             std::to_string(x.spanReach) + ") = " + std::to_string(x.topBarReach) +
             " mm(l_{n}/4：22G101-2；l_{0}/4：l_{0} = L，" + std::string(clause::kSupportBars) +
             ")");
        // A hinged design, with k_1 = 1/8 and k_2 = 0 as the note states, uses the hinged share of
        // l_ab. Otherwise the share for full use of the bars' tensile strength applies, and the
        // note names the hinged share for comparison.
        const double share = x.hinged ? fl::kHingedTopBarAnchorage : fl::kFixedTopBarAnchorage;
        note("上部纵筋伸入梯梁：直段不小于 " + p(share) + "l_{ab} = " + p(share) + "×" +
             std::to_string(x.topAnchorage) + " = " + std::to_string(x.topStraight) + " mm" +
             (x.hinged ? "(k_{1} = 1/8、k_{2} = 0，按铰接设计)"
                       : "(按充分利用钢筋的抗拉强度；按铰接设计即 k_{1} = 1/8、k_{2} = 0 时为 " +
                             p(fl::kHingedTopBarAnchorage) + "l_{ab})") +
             "，末端弯折 " + std::to_string(fl::kTopBarBendDiameters) +
             "d = " + std::to_string(fl::kTopBarBendDiameters) + "×" + d(top.diameter) + " = " +
             std::to_string(x.topBend) + " mm");
        note("下部纵筋(" + printedText(bottom.text) + ")伸入支座不小于 " +
             std::to_string(fl::kBottomBarEmbedDiameters) +
             "d = " + std::to_string(fl::kBottomBarEmbedDiameters) + "×" + d(bottom.diameter) +
             " = " + std::to_string(x.bottomEmbed) + " mm，且至少伸过支座中线");
        // The notation goes to the summary rather than to this chapter, and it is written only
        // after the same guards have passed.
        notation(*steps, top.text, bottom.text);
    }

    // The flight's reinforcement as the drawing writes it (22G101-2, type AT): type and mark
    // with the thickness; total rise over step count; top bars; bottom bars; distribution bars;
    // and what the letters of the bars stand for.
    void notation(const engine::FlightSteps& steps, const std::string& top,
                  const std::string& bottom) {
        const FlightInputs& in = *v_.inputs;
        // Appends to the summary blocks of the shared output, after whatever the summary already
        // holds.
        auto& blocks = out_.summary;
        blocks.push_back(BookParagraph{"梯板平法注写(22G101-2，AT 型)："});
        BookTable table{{"注写", "含义"}, {}};
        table.rows.push_back({{text(Field::SlabMark) + "(AT)，h=" + p(in.t)},
                              {"梯板编号、类型 AT；梯板厚度 t = " + p(in.t) + " mm(图集记作 h)"}});
        // Written as total rise over step count, e.g. 1800/12 for the example in the detailing
        // steps.
        table.rows.push_back({{p(steps.rise) + "/" + std::to_string(steps.steps)},
                              {"踏步段总高度 H_{s} = " + std::to_string(steps.steps) + "×" +
                               p(in.h) + " = " + p(steps.rise) + " mm / 踏步级数 " +
                               std::to_string(steps.steps) + "(由跨度推算，见构造要求)"}});
        table.rows.push_back(
            {{printedText(top) + "；" + printedText(bottom)}, {"上部纵筋；下部纵筋"}});
        // The distribution row, prefixed "F", appears only when distribution bars were picked;
        // otherwise the table has three rows.
        if (v_.chosen->distribution) {
            const auto& dist = *v_.chosen->distribution;
            table.rows.push_back(
                {{"F " + gb::barText(v_.steel->letter, dist.diameter, dist.spacing)},
                 {"梯板分布钢筋"}});
        }
        blocks.push_back(std::move(table));
        std::string letters = "钢筋符号：";
        bool first = true;
        // The legend always lists the same three grades in this order, whatever steel the design
        // uses; entries are separated by a comma written before every entry after the first.
        for (const char* grade : {"HPB300", "HRB400", "HRB500"}) {
            const auto steel = gb::steelOf(grade);
            if (!first) letters += "，";
            letters += std::string(steel->letter) + " 表示 " + grade;
            first = false;
        }
        // The old basis's letters belong to its own book, not to a design on the codes in force.
        letters += "(图中以相应的钢筋符号绘制)";
        blocks.push_back(BookParagraph{letters});
    }

    // Borrowed reference to the design being written; every chapter reads from it and none
    // modifies it.
    const FlightDesign& v_;
};

}  // namespace

// Example: β_1 = 0.8, f_y = 360, ε_cu = 0.0033 and E_s = 2.0×10⁵ give ξ_b = 0.8/(1 + 0.5455) =
// 0.5176 and α_s,max = 0.5176×(1 − 0.2588) = 0.3836.
void ChapterWriting::balancedSection(double fy, double Es, double xi_b, double alpha_s_max) {
    namespace gb = engine::gb2010;
    namespace clause = engine::gb2010::clause;
    add(BookStep{
        "界限相对受压区高度", "ξ_{b} = β_{1}/(1 + f_{y}/(ε_{cu}·E_{s}))",
        p(gb::kBeta1) + "/(1 + " + p(fy) + "/(" + p(gb::kUltimateStrain) + "×" + e(Es, 2) + "))",
        ratio(xi_b), Verdict::None, std::string(clause::kBalancedDepth)});
    add(BookStep{"界限截面抵抗矩系数", "α_{s,max} = ξ_{b}·(1 − ξ_{b}/2)",
                 ratio(xi_b) + "×(1 − " + ratio(xi_b) + "/2)", ratio(alpha_s_max), Verdict::None,
                 std::string(clause::kFlexure)});
}

// M_q is passed already formatted, so the substitution matches the moment printed elsewhere.
// Example: M_q = 8 kN·m, h_0 = 95 and A_s = 524 give 8×10⁶/43309 = 184.7 N/mm².
BookStep ChapterWriting::steelStressStep(const std::string& Mq, double h0, const std::string& A,
                                         const engine::gb2010::Service& s) {
    return {"钢筋应力", "σ_{sq} = M_{q}×10⁶/(0.87·h_{0}·A_{s})",
            Mq + "×10⁶/(0.87×" + p(h0) + "×" + A + ")", area(s.sigmaSq) + " N/mm²"};
}

// The result text is made by the caller, so any clamping of ψ to 0.2 or 1.0 shows there; the
// substitution uses the clamped ρ_te.
BookStep ChapterWriting::strainFactorStep(double ftk, const engine::gb2010::Service& s,
                                          std::string result) {
    return {"钢筋应变不均匀系数", "ψ = 1.1 − 0.65f_{tk}/(ρ_{te}·σ_{sq})",
            "1.1 − 0.65×" + p(ftk) + "/(" + steelRatio(s.rhoTe) + "×" + area(s.sigmaSq) + ")",
            std::move(result)};
}

// Example: d = 10 with a bond factor ν of 1.0 gives d_eq = 10 mm.
BookStep ChapterWriting::equivalentDiameterStep(int diameter, double bond,
                                                const engine::gb2010::Service& s) {
    return {"受拉钢筋等效直径", "d_{eq} = d/ν", std::to_string(diameter) + "/" + p(bond),
            length(s.deq) + " mm"};
}

// The substitution uses the clamped ψ, c_s and ρ_te. The verdict and the sign both follow w >
// limit, so a width equal to the limit passes.
BookStep ChapterWriting::crackWidthStep(double Es, double crackLimit,
                                        const engine::gb2010::Service& s, std::string clauses) {
    const bool wide = s.w > crackLimit;
    return {"最大裂缝宽度",
            "w_{max} = 1.9ψ·σ_{sq}/E_{s}·(1.9c_{s} + 0.08d_{eq}/ρ_{te})",
            "1.9×" + coefficientOf(s.psi) + "×" + area(s.sigmaSq) + "/" + over(Es, 2) + "×(1.9×" +
                p(s.cs) + " + 0.08×" + length(s.deq) + "/" + steelRatio(s.rhoTe) + ")",
            fixed(s.w, kCrackDecimals) + " mm " + (wide ? ">" : "≤") +
                " w_{lim} = " + p(crackLimit) + " mm",
            verdictOf(wide),
            std::move(clauses)};
}

// Example: E_s = 2.0×10⁵ over E_c = 3.0×10⁴ gives α_E = 6.67.
BookStep ChapterWriting::modulusRatioStep(double Es, double Ec, const engine::gb2010::Service& s) {
    return {"弹性模量比", "α_{E} = E_{s}/E_{c}", e(Es, 2) + "/" + over(Ec, 3),
            coefficientOf(s.alphaE)};
}

// The substitution uses the clamped ψ and the ratio ρ = A_s/(b·h_0), which is not ρ_te; the result
// is in N·mm², the unit the deflection step divides by.
BookStep ChapterWriting::shortTermStiffnessStep(double Es, const std::string& A, double h0,
                                                const engine::gb2010::Service& s) {
    return {"短期刚度",
            "B_{s} = E_{s}·A_{s}·h_{0}²/(1.15ψ + 0.2 + 6α_{E}·ρ)",
            e(Es, 2) + "×" + A + "×" + p(h0) + "²/(1.15×" + coefficientOf(s.psi) + " + 0.2 + 6×" +
                coefficientOf(s.alphaE) + "×" + steelRatio(s.rho) + ")",
            e(s.Bs, 4) + " N·mm²",
            Verdict::None,
            std::string(engine::gb2010::clause::kStiffness)};
}

// The temporary Writer lives until the end of this statement, so its reference to the design stays
// valid while the chapters are built and moved out.
Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep) {
    return Writer(sheet, design, sep).chapters();
}

}  // namespace quendral::report::book
