#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/flight_design.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "numeric/format.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::gb2010::Concrete;
using engine::gb2010::FlightDesign;
using engine::gb2010::FlightInputs;
using engine::gb2010::Steel;
using sheet::Field;

// Builds the chapters from the design's record; every step is written only when the design
// reached the quantities it shows, every result as the sheet's field shows it.
class Writer : ChapterWriting {
public:
    Writer(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep)
        : ChapterWriting(sheet, sep), v_(design) {}
    Chapters chapters() {
        loads();
        moments();
        sections();
        bars();
        serviceability();
        return std::move(out_);
    }

private:
    std::string e(double x, int significant) const { return power(x, significant, sep_); }
    std::string pc(double ratio, int decimals) const { return percent(ratio, decimals, sep_); }
    // A result as its field shows it: two decimals, the sheet's separator.
    std::string two(double x) const { return numeric::fixedTwo(x, sep_); }
    std::string metres() const { return p(v_.inputs->L / 1000.0); }

    void loads() {
        section("荷载计算");
        if (!v_.inputs || !v_.g1 || !v_.deadLoads) {
            note("计算未完成，无荷载结果");
            return;
        }
        namespace gb = engine::gb2010;
        const FlightInputs& in = *v_.inputs;
        note("取 1 m 宽板带，荷载按水平投影计算");
        const std::string cos4 = f(v_.deadLoads->cosSlope, 4);
        add(BookStep{"梯段倾角", "α = arctan(h/b)", "arctan(" + p(in.h) + "/" + p(in.b) + ")",
                     f(v_.deadLoads->slope * 180.0 / std::numbers::pi, 2) + "°，cosα = " + cos4});
        add(BookStep{"栏杆荷载", "g1 = gr×1000/B", p(in.gr) + "×1000/" + p(in.B),
                     f(*v_.g1, 4) + " kN/m"});
        add(BookStep{"面层荷载", "g2 = (h/b + 1)×gf",
                     "(" + p(in.h) + "/" + p(in.b) + " + 1)×" + p(in.gf), f(*v_.g2, 4) + " kN/m"});
        const std::string weight = p(static_cast<double>(engine::kSelfWeightPerMm));
        add(BookStep{"梯板及踏步自重", "g3 = (t/cosα + h/2)×" + weight,
                     "(" + p(in.t) + "/" + cos4 + " + " + p(in.h) + "/2)×" + weight,
                     f(*v_.g3, 4) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g4 = gp/cosα", p(in.gp) + "/" + cos4,
                     f(*v_.g4, 4) + " kN/m"});
        add(BookStep{
            "恒荷载标准值", "gk = g1 + g2 + g3 + g4",
            f(*v_.g1, 4) + " + " + f(*v_.g2, 4) + " + " + f(*v_.g3, 4) + " + " + f(*v_.g4, 4),
            f(*v_.gk, 4) + " kN/m"});
        if (!v_.q) return;
        const std::string dead = p(gb::kDeadLoadFactor);
        const std::string live = p(gb::kLiveLoadFactor);
        add(BookStep{"荷载设计值", "q = " + dead + "gk + " + live + "qk",
                     dead + "×" + f(*v_.gk, 4) + " + " + live + "×" + p(in.qk),
                     two(*v_.q) + " kN/m"});
        if (in.qk < 2.0) {
            note("注：活荷载 qk = " + p(in.qk) + " kN/m² 小于楼梯活荷载标准值的最小值 2.0 kN/m²");
        }
        add(BookStep{"梯板传给梯梁的线荷载", "R = q·L/2000", two(*v_.q) + "×" + p(in.L) + "/2000",
                     two(*v_.R) + " kN/m"});
    }

    void moments() {
        section("内力计算");
        if (!v_.inputs || !v_.k1 || !v_.k2 || !v_.M1 || !v_.M2 || !v_.q || !v_.Mq || !v_.gk) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const std::string L = metres();
        const std::string q = two(*v_.q);
        add(BookStep{"跨中弯矩", "M1 = k1·q·L²",
                     coefficient(Field::MidSpanCoefficient, *v_.k1) + "×" + q + "×" + L + "²",
                     two(*v_.M1) + " kN·m"});
        add(BookStep{"支座弯矩", "M2 = k2·q·L²",
                     coefficient(Field::SupportCoefficient, *v_.k2) + "×" + q + "×" + L + "²",
                     two(*v_.M2) + " kN·m"});
        add(BookStep{"准永久组合弯矩", "Mq = k1·(gk + ψq·qk)·L²",
                     coefficient(Field::MidSpanCoefficient, *v_.k1) + "×(" + f(*v_.gk, 4) + " + " +
                         p(v_.inputs->psiQ) + "×" + p(v_.inputs->qk) + ")×" + L + "²",
                     f(*v_.Mq, 2) + " kN·m"});
    }

    void sections() {
        section("正截面受弯承载力计算");
        if (!v_.inputs || !v_.concrete || !v_.steel || !v_.h0 || !v_.xi_b || !v_.As_min ||
            !v_.rho_min || !v_.rho_strength || !v_.M1) {
            note("计算未完成，无截面设计结果");
            return;
        }
        namespace gb = engine::gb2010;
        const FlightInputs& in = *v_.inputs;
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²；钢筋 " + std::string(st.grade) + "：fy = " + p(st.fy) +
             " N/mm²，Es = " + e(st.Es, 2) + " N/mm²；α1 = 1.0，β1 = " + p(gb::kBeta1) +
             "，εcu = " + p(gb::kUltimateStrain));
        const std::string offset = p(gb::kBarCentreOffset);
        add(BookStep{"截面有效高度", "h0 = t − c − " + offset,
                     p(in.t) + " − " + p(in.c) + " − " + offset,
                     p(*v_.h0) + " mm(按 " + p(2.0 * gb::kBarCentreOffset) + " mm 钢筋)"});
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     p(gb::kBeta1) + "/(1 + " + p(st.fy) + "/(" + p(gb::kUltimateStrain) + "×" +
                         e(st.Es, 2) + "))",
                     f(*v_.xi_b, 4)});
        const std::string factor = p(gb::kMinimumRatioByStrength);
        add(BookStep{"最小配筋率",
                     "ρmin = max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "ft/fy)",
                     "max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "×" + p(c.ft) + "/" +
                         p(st.fy) + " = " + pc(*v_.rho_strength, 3) + ")",
                     pc(*v_.rho_min, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·t", pc(*v_.rho_min, 3) + "×1000×" + p(in.t),
                     f(*v_.As_min, 2) + " mm²"});

        note("跨中截面：");
        if (!v_.alpha_s1) {
            overReinforced("跨中");
            return;
        }
        if (!v_.xi1 || !v_.As1_strength || !v_.As1) {
            note("计算未完成，无跨中截面结果");
            return;
        }
        designSteps(*v_.M1, *v_.alpha_s1, *v_.xi1, *v_.As1_strength, v_.midSpanOverLimit, "跨中");
        const bool minimum = *v_.As1_strength < *v_.As_min;
        add(BookStep{
            "跨中计算配筋面积", "As1 = max(As, As,min)",
            "max(" + f(*v_.As1_strength, 2) + ", " + f(*v_.As_min, 2) + ")",
            two(*v_.As1) + " mm²(" + (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")"});

        note("支座截面：");
        if (v_.M2 && *v_.M2 > 0.0 && !v_.alpha_s2) {
            overReinforced("支座");
            return;
        }
        if (!v_.As2 || !v_.supportRule) {
            note("计算未完成，无支座截面结果");
            return;
        }
        if (v_.alpha_s2 && v_.xi2 && v_.As2_strength && v_.M2) {
            designSteps(*v_.M2, *v_.alpha_s2, *v_.xi2, *v_.As2_strength, v_.supportOverLimit,
                        "支座");
            using engine::gb2010::SupportRule;
            const char* governs = *v_.supportRule == SupportRule::ThirdOfMidSpan
                                      ? "跨中钢筋的 1/3 控制"
                                  : *v_.supportRule == SupportRule::Moment ? "受弯承载力控制"
                                                                           : "最小配筋率控制";
            add(BookStep{"支座计算配筋面积", "As2 = max(As, As,min, As1/3)",
                         "max(" + f(*v_.As2_strength, 2) + ", " + f(*v_.As_min, 2) + ", " +
                             f(*v_.As1, 2) + "/3)",
                         two(*v_.As2) + " mm²(" + governs + ")"});
        } else {
            note("M2 = 0，支座不按受弯承载力配筋，支座上部钢筋取跨中计算钢筋的 1/3");
            add(BookStep{"支座计算配筋面积", "As2 = As1/3", f(*v_.As1, 2) + "/3",
                         two(*v_.As2) + " mm²"});
        }
    }

    // The moment needs more than the whole depth in compression: Calculate stopped here.
    void overReinforced(const std::string& where) {
        note("1 − 2αs < 0，截面超筋，应加大板厚", Verdict::NotMet);
        check(where + "截面受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
    }

    // αs, ξ against ξb and the area the moment needs.
    void designSteps(double M, double alphaS, double xi, double area, bool over,
                     const std::string& where) {
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                     f(M, 2) + "×10⁶/(1.0×" + p(c.fc) + "×1000×" + p(*v_.h0) + "²)", f(alphaS, 4)});
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2αs)", "1 − √(1 − 2×" + f(alphaS, 4) + ")",
                     f(xi, 4) + (over ? " > " : " ≤ ") + "ξb = " + f(*v_.xi_b, 4),
                     verdictOf(over)});
        check(where + "相对受压区高度 ξ", f(xi, 4), "≤ ξb = " + f(*v_.xi_b, 4), verdictOf(over));
        add(BookStep{"受弯所需钢筋面积", "As = α1·fc·b·ξ·h0/fy",
                     "1.0×" + p(c.fc) + "×1000×" + f(xi, 4) + "×" + p(*v_.h0) + "/" + p(st.fy),
                     f(area, 2) + " mm²"});
    }

    void bars() {
        section("配筋选择");
        bool any = false;
        if (v_.chosen && v_.As1) {
            const Verdict verdict = reaches(v_.chosen->area, *v_.As1);
            const std::string bars = printedText(v_.chosen->text);
            const std::string provided = two(v_.chosen->area);
            const std::string required = two(*v_.As1);
            note("跨中受力钢筋：" + bars + "，As = " + provided + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " As1 = " + required + " mm²",
                 verdict);
            check("跨中实配钢筋", bars + "，" + provided + " mm²", "≥ " + required + " mm²",
                  verdict);
            governingNote();
            any = true;
        }
        if (v_.supportChosen && v_.As2_provided && v_.As2) {
            const Verdict verdict = reaches(*v_.As2_provided, *v_.As2);
            const std::string bars = printedText(*v_.supportChosen);
            const std::string provided = two(*v_.As2_provided);
            const std::string required = two(*v_.As2);
            note("支座上部钢筋：" + bars + "，As = " + provided + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " As2 = " + required + " mm²",
                 verdict);
            check("支座实配钢筋", bars + "，" + provided + " mm²", "≥ " + required + " mm²",
                  verdict);
            any = true;
        }
        if (!any) note("无选定的钢筋");
    }

    // Why the mid-span bars are what they are; when crack width or deflection moved the pick
    // off the lightest bars that carry the moment, which of them and by how much.
    void governingNote() {
        using engine::gb2010::Governing;
        if (!v_.governing) return;
        if (*v_.governing == Governing::MinimumSteel) {
            note("跨中钢筋由最小配筋率控制");
            return;
        }
        if (*v_.governing == Governing::Strength) {
            note("跨中钢筋由受弯承载力控制");
            return;
        }
        if (!v_.lightest || !v_.lightestService || !v_.setting) return;
        const auto& setting = *v_.setting;
        const auto& light = *v_.lightest;
        const auto& service = *v_.lightestService;
        std::string failing;
        if (service.w > setting.crackLimit) {
            failing += "裂缝宽度 w = " + f(service.w, 3) + " mm > " + p(setting.crackLimit) + " mm";
        }
        if (service.f > setting.deflectionLimit) {
            if (!failing.empty()) failing += "，";
            failing +=
                "挠度 f = " + f(service.f, 2) + " mm > " + f(setting.deflectionLimit, 2) + " mm";
        }
        const char* governs =
            service.f > setting.deflectionLimit ? "挠度控制选筋" : "裂缝宽度控制选筋";
        note("按受弯承载力最省的配筋为 " +
             engine::gb2010::barText(setting.steel.letter, light.diameter, light.spacing) +
             "(As = " + f(light.area, 2) + " mm²)，其" + failing + "，故加大配筋(" + governs + ")");
    }

    void serviceability() {
        section("正常使用极限状态验算");
        if (!v_.inputs || !v_.concrete || !v_.steel || !v_.chosen || !v_.setting || !v_.Mq ||
            !v_.h0) {
            note("无跨中选定钢筋，未作验算");
            return;
        }
        namespace gb = engine::gb2010;
        const FlightInputs& in = *v_.inputs;
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        const gb::ChosenBars& bars = *v_.chosen;
        const gb::Service& s = bars.service;
        const gb::MidSpanSetting& setting = *v_.setting;
        const std::string A = f(bars.area, 2);
        const std::string w = numeric::fixedThree(s.w, sep_);
        const std::string deflection = two(s.f);
        const std::string limit = two(setting.deflectionLimit);
        note("按荷载准永久组合计算，跨中钢筋 " + printedText(bars.text) +
             "，As = " + two(bars.area) + " mm²，d = " + std::to_string(bars.diameter) +
             " mm；ftk = " + p(c.ftk) + " N/mm²，Ec = " + e(c.Ec, 3) + " N/mm²");

        note("1. 裂缝宽度");
        const bool stressed = *v_.Mq > 0.0;
        if (stressed) {
            add(BookStep{"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As)",
                         f(*v_.Mq, 2) + "×10⁶/(0.87×" + p(*v_.h0) + "×" + A + ")",
                         f(s.sigmaSq, 2) + " N/mm²"});
        } else {
            note("Mq ≤ 0：σsq = 0，ψ = 0.2，w = 0，f = 0");
        }
        add(BookStep{
            "有效受拉配筋率", "ρte = As/(0.5·b·t)", A + "/(0.5×1000×" + p(in.t) + ")",
            s.rhoTeRaw < 0.01 ? f(s.rhoTeRaw, 4) + " < 0.01，取 ρte = 0.0100" : f(s.rhoTe, 4)});
        const bool wide = s.w > setting.crackLimit;
        if (stressed) {
            std::string psi = f(s.psi, 3);
            if (s.psiRaw < 0.2) psi = f(s.psiRaw, 3) + " < 0.2，取 ψ = 0.2";
            if (s.psiRaw > 1.0) psi = f(s.psiRaw, 3) + " > 1.0，取 ψ = 1.0";
            add(BookStep{
                "钢筋应变不均匀系数", "ψ = 1.1 − 0.65ftk/(ρte·σsq)",
                "1.1 − 0.65×" + p(c.ftk) + "/(" + f(s.rhoTe, 4) + "×" + f(s.sigmaSq, 2) + ")",
                psi});
            std::string cover = p(in.c) + " mm";
            if (s.cs > in.c) cover = p(in.c) + " mm < 20 mm，取 cs = 20 mm";
            if (s.cs < in.c) cover = p(in.c) + " mm > 65 mm，取 cs = 65 mm";
            add(BookStep{"钢筋外边缘至底边距离", "cs = c(20 ≤ cs ≤ 65)", "", cover});
            add(BookStep{"受拉钢筋等效直径", "deq = d/ν",
                         std::to_string(bars.diameter) + "/" + p(st.bond), p(s.deq) + " mm"});
            add(BookStep{
                "最大裂缝宽度", "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte)",
                "1.9×" + f(s.psi, 3) + "×" + f(s.sigmaSq, 2) + "/" + e(st.Es, 2) + "×(1.9×" +
                    p(s.cs) + " + 0.08×" + p(s.deq) + "/" + f(s.rhoTe, 4) + ")",
                w + " mm " + (wide ? ">" : "≤") + " wlim = " + text(Field::CrackLimit) + " mm",
                verdictOf(wide)});
        }
        check("最大裂缝宽度 w", w + " mm", "≤ " + text(Field::CrackLimit) + " mm", verdictOf(wide));

        note("2. 挠度");
        add(BookStep{"弹性模量比", "αE = Es/Ec", e(st.Es, 2) + "/" + e(c.Ec, 3), f(s.alphaE, 3)});
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = As/(b·h0)", A + "/(1000×" + p(*v_.h0) + ")",
                     f(s.rho, 5)});
        add(BookStep{"短期刚度", "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)",
                     e(st.Es, 2) + "×" + A + "×" + p(*v_.h0) + "²/(1.15×" + f(s.psi, 3) +
                         " + 0.2 + 6×" + f(s.alphaE, 3) + "×" + f(s.rho, 5) + ")",
                     e(s.Bs, 4) + " N·mm²"});
        const std::string theta = p(gb::kLongTermFactor);
        add(BookStep{"长期刚度(θ = " + f(gb::kLongTermFactor, 1) + ")", "B = Bs/θ",
                     e(s.Bs, 4) + "/" + f(gb::kLongTermFactor, 1), e(s.B, 4) + " N·mm²"});
        const std::string divisor = std::to_string(gb::deflectionDivisor(in.L));
        add(BookStep{"挠度限值", "flim = L/" + divisor, p(in.L) + "/" + divisor, limit + " mm"});
        const bool sagging = s.f > setting.deflectionLimit;
        add(BookStep{"跨中挠度", "f = 5/48·Mq·L²/B",
                     "5/48×" + f(*v_.Mq, 2) + "×10⁶×" + p(in.L) + "²/" + e(s.B, 4),
                     deflection + " mm " + (sagging ? ">" : "≤") + " flim = " + limit + " mm",
                     verdictOf(sagging)});
        check("挠度 f", deflection + " mm", "≤ " + limit + " mm", verdictOf(sagging));

        note("3. 分布钢筋");
        if (!v_.As_dist) return;
        add(BookStep{"分布钢筋最小面积",
                     "As,d = max(" + p(gb::kDistributionShare) + "As, " +
                         pc(gb::kDistributionRatio, 2) + "·b·t)",
                     "max(" + p(gb::kDistributionShare) + "×" + A + ", " +
                         pc(gb::kDistributionRatio, 2) + "×1000×" + p(in.t) + ")",
                     f(*v_.As_dist, 2) + " mm²"});
        if (bars.distribution) {
            const std::string distribution =
                gb::barText(st.letter, bars.distribution->diameter, bars.distribution->spacing);
            note("分布钢筋：" + distribution + "，As = " + f(bars.distribution->area, 2) +
                     " mm² ≥ " + f(*v_.As_dist, 2) + " mm²",
                 Verdict::Met);
            check("分布钢筋", distribution + "，" + f(bars.distribution->area, 2) + " mm²",
                  "≥ " + f(*v_.As_dist, 2) + " mm²", Verdict::Met);
        } else {
            note("直径 6、8、10 mm，间距 150、200、250 mm 的分布钢筋均小于 As,d", Verdict::NotMet);
            check("分布钢筋", "无", "≥ " + f(*v_.As_dist, 2) + " mm²", Verdict::NotMet);
        }
    }

    const FlightDesign& v_;
};

}  // namespace

Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep) {
    return Writer(sheet, design, sep).chapters();
}

}  // namespace quendral::report::book
