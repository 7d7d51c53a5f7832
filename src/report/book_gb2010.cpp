#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "numeric/error.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::gb2010::Concrete;
using engine::gb2010::FlightInputs;
using engine::gb2010::Steel;
using sheet::Field;

// What the steps put in besides the design's own quantities: the inputs as Calculate reads
// them, the materials and the moment coefficients, each absent when its text cannot be read.
struct Setting {
    std::optional<FlightInputs> in;
    std::optional<Concrete> concrete;
    std::optional<Steel> steel;
    std::optional<double> k1, k2;
};

template <typename Read>
auto attempt(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const UserError&) {
        return std::nullopt;
    }
}

Setting settingOf(const sheet::SheetTexts& sheet, char sep) {
    namespace gb = engine::gb2010;
    Setting s;
    if (const auto read = attempt([&] { return gb::readFlightInputs(sheet, sep); })) {
        if (const auto* in = std::get_if<FlightInputs>(&*read)) s.in = *in;
    }
    s.concrete = gb::concreteOf(sheet.text(Field::ConcreteGrade));
    s.steel = gb::steelOf(sheet.text(Field::SteelGrade));
    s.k1 = attempt([&] {
        return gb::coefficientOf(sheet.text(Field::MidSpanCoefficient), engine::Section::MidSpan,
                                 sep);
    });
    s.k2 = attempt([&] {
        return gb::coefficientOf(sheet.text(Field::SupportCoefficient), engine::Section::Support,
                                 sep);
    });
    return s;
}

// Builds the chapters; every step is written only when the quantities it shows are there.
class Writer : ChapterWriting {
public:
    Writer(const sheet::SheetTexts& sheet, const engine::DesignValues& values, char sep)
        : ChapterWriting(sheet, sep), v_(values), s_(settingOf(sheet, sep)) {}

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
    std::string metres() const { return p(s_.in->L / 1000.0); }

    void loads() {
        section("荷载计算");
        if (!s_.in || !v_.g1) {
            note("计算未完成，无荷载结果");
            return;
        }
        const FlightInputs& in = *s_.in;
        note("取 1 m 宽板带，荷载按水平投影计算");
        const double slope = std::atan(in.h / in.b);
        const double cosine = std::cos(slope);
        const std::string cos4 = f(cosine, 4);
        add(BookStep{"梯段倾角", "α = arctan(h/b)", "arctan(" + p(in.h) + "/" + p(in.b) + ")",
                     f(slope * 180.0 / std::numbers::pi, 2) + "°，cosα = " + cos4});
        add(BookStep{"栏杆荷载", "g1 = gr×1000/B", p(in.gr) + "×1000/" + p(in.B),
                     f(*v_.g1, 4) + " kN/m"});
        add(BookStep{"面层荷载", "g2 = (h/b + 1)×gf",
                     "(" + p(in.h) + "/" + p(in.b) + " + 1)×" + p(in.gf), f(*v_.g2, 4) + " kN/m"});
        add(BookStep{"梯板及踏步自重", "g3 = (t/cosα + h/2)×0.025",
                     "(" + p(in.t) + "/" + cos4 + " + " + p(in.h) + "/2)×0.025",
                     f(*v_.g3, 4) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g4 = gp/cosα", p(in.gp) + "/" + cos4,
                     f(*v_.g4, 4) + " kN/m"});
        add(BookStep{
            "恒荷载标准值", "gk = g1 + g2 + g3 + g4",
            f(*v_.g1, 4) + " + " + f(*v_.g2, 4) + " + " + f(*v_.g3, 4) + " + " + f(*v_.g4, 4),
            f(*v_.gk, 4) + " kN/m"});
        const auto q = shown(Field::DesignLoad);
        if (!q) return;
        add(BookStep{"荷载设计值", "q = 1.3gk + 1.5qk",
                     "1.3×" + f(*v_.gk, 4) + " + 1.5×" + p(in.qk), *q + " kN/m"});
        if (in.qk < 2.0) {
            note("注：活荷载 qk = " + p(in.qk) + " kN/m² 小于楼梯活荷载标准值的最小值 2.0 kN/m²");
        }
        if (const auto R = shown(Field::LandingBeamLoad)) {
            add(BookStep{"梯板传给梯梁的线荷载", "R = q·L/2000", *q + "×" + p(in.L) + "/2000",
                         *R + " kN/m"});
        }
    }

    void moments() {
        section("内力计算");
        const auto M1 = shown(Field::MidSpanMoment);
        const auto M2 = shown(Field::SupportMoment);
        const auto q = shown(Field::DesignLoad);
        if (!s_.in || !s_.k1 || !s_.k2 || !M1 || !M2 || !q || !v_.Mq || !v_.gk) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const std::string L = metres();
        add(BookStep{"跨中弯矩", "M1 = k1·q·L²",
                     coefficient(Field::MidSpanCoefficient, *s_.k1) + "×" + *q + "×" + L + "²",
                     *M1 + " kN·m"});
        add(BookStep{"支座弯矩", "M2 = k2·q·L²",
                     coefficient(Field::SupportCoefficient, *s_.k2) + "×" + *q + "×" + L + "²",
                     *M2 + " kN·m"});
        add(BookStep{"准永久组合弯矩", "Mq = k1·(gk + ψq·qk)·L²",
                     coefficient(Field::MidSpanCoefficient, *s_.k1) + "×(" + f(*v_.gk, 4) + " + " +
                         p(s_.in->psiQ) + "×" + p(s_.in->qk) + ")×" + L + "²",
                     f(*v_.Mq, 2) + " kN·m"});
    }

    void sections() {
        section("正截面受弯承载力计算");
        if (!s_.in || !s_.concrete || !s_.steel || !v_.h0 || !v_.xi_b || !v_.As_min ||
            !v_.rho_min || !v_.M1) {
            note("计算未完成，无截面设计结果");
            return;
        }
        const FlightInputs& in = *s_.in;
        const Concrete& c = *s_.concrete;
        const Steel& st = *s_.steel;
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²；钢筋 " + std::string(st.grade) + "：fy = " + p(st.fy) +
             " N/mm²，Es = " + e(st.Es, 2) + " N/mm²；α1 = 1.0，β1 = 0.8，εcu = 0.0033");
        add(BookStep{"截面有效高度", "h0 = t − c − 5", p(in.t) + " − " + p(in.c) + " − 5",
                     p(*v_.h0) + " mm(按 10 mm 钢筋)"});
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     "0.8/(1 + " + p(st.fy) + "/(0.0033×" + e(st.Es, 2) + "))", f(*v_.xi_b, 4)});
        const double byStrength = 0.45 * c.ft / st.fy;
        add(BookStep{"最小配筋率", "ρmin = max(" + pc(st.minimumRatioFloor, 2) + ", 0.45ft/fy)",
                     "max(" + pc(st.minimumRatioFloor, 2) + ", 0.45×" + p(c.ft) + "/" + p(st.fy) +
                         " = " + pc(byStrength, 3) + ")",
                     pc(*v_.rho_min, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·t", pc(*v_.rho_min, 3) + "×1000×" + p(in.t),
                     f(*v_.As_min, 2) + " mm²"});

        note("跨中截面：");
        const auto As1 = shown(Field::MidSpanArea);
        if (!v_.alpha_s1) {
            overReinforced("跨中");
            return;
        }
        if (!v_.xi1 || !v_.As1_strength || !v_.As1 || !As1) {
            note("计算未完成，无跨中截面结果");
            return;
        }
        designSteps(*v_.M1, *v_.alpha_s1, *v_.xi1, *v_.As1_strength, Field::MidSpanArea, "跨中");
        const bool minimum = *v_.As1_strength < *v_.As_min;
        add(BookStep{"跨中计算配筋面积", "As1 = max(As, As,min)",
                     "max(" + f(*v_.As1_strength, 2) + ", " + f(*v_.As_min, 2) + ")",
                     *As1 + " mm²(" + (minimum ? "最小配筋率控制" : "受弯承载力控制") + ")"});

        note("支座截面：");
        const auto As2 = shown(Field::SupportArea);
        if (v_.M2 && *v_.M2 > 0.0 && !v_.alpha_s2) {
            overReinforced("支座");
            return;
        }
        if (!v_.As2 || !As2) {
            note("计算未完成，无支座截面结果");
            return;
        }
        const double third = *v_.As1 / 3.0;
        if (v_.alpha_s2 && v_.xi2 && v_.As2_strength && v_.M2) {
            designSteps(*v_.M2, *v_.alpha_s2, *v_.xi2, *v_.As2_strength, Field::SupportArea,
                        "支座");
            const double strength = std::max(*v_.As2_strength, *v_.As_min);
            const char* governs = third > strength                 ? "跨中钢筋的 1/3 控制"
                                  : *v_.As2_strength >= *v_.As_min ? "受弯承载力控制"
                                                                   : "最小配筋率控制";
            add(BookStep{"支座计算配筋面积", "As2 = max(As, As,min, As1/3)",
                         "max(" + f(*v_.As2_strength, 2) + ", " + f(*v_.As_min, 2) + ", " +
                             f(*v_.As1, 2) + "/3)",
                         *As2 + " mm²(" + governs + ")"});
        } else {
            note("M2 = 0，支座不按受弯承载力配筋，支座上部钢筋取跨中计算钢筋的 1/3");
            add(BookStep{"支座计算配筋面积", "As2 = As1/3", f(*v_.As1, 2) + "/3", *As2 + " mm²"});
        }
    }

    // The moment needs more than the whole depth in compression: Calculate stopped here.
    void overReinforced(const std::string& where) {
        note("1 − 2αs < 0，截面超筋，应加大板厚", Verdict::NotMet);
        check(where + "截面受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
    }

    // αs, ξ against ξb (the verdict as the area field's colour shows it) and the area the
    // moment needs.
    void designSteps(double M, double alphaS, double xi, double area, Field areaField,
                     const std::string& where) {
        const Concrete& c = *s_.concrete;
        const Steel& st = *s_.steel;
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(α1·fc·b·h0²)",
                     f(M, 2) + "×10⁶/(1.0×" + p(c.fc) + "×1000×" + p(*v_.h0) + "²)", f(alphaS, 4)});
        const bool over = sheet_.isRed(areaField);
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
        const auto As1 = shown(Field::MidSpanArea);
        const auto As2 = shown(Field::SupportArea);
        const auto provided1 = shown(Field::MidSpanProvided);
        const auto provided2 = shown(Field::SupportProvided);
        bool any = false;
        if (As1 && provided1 && v_.As1_provided && v_.As1) {
            const Verdict verdict = reaches(*v_.As1_provided, *v_.As1);
            const std::string bars = text(Field::MidSpanBars);
            note("跨中受力钢筋：" + bars + "，As = " + *provided1 + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " As1 = " + *As1 + " mm²",
                 verdict);
            check("跨中实配钢筋", bars + "，" + *provided1 + " mm²", "≥ " + *As1 + " mm²", verdict);
            governingNote();
            any = true;
        }
        if (As2 && provided2 && v_.As2_provided && v_.As2) {
            const Verdict verdict = reaches(*v_.As2_provided, *v_.As2);
            const std::string bars = text(Field::SupportBars);
            note("支座上部钢筋：" + bars + "，As = " + *provided2 + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " As2 = " + *As2 + " mm²",
                 verdict);
            check("支座实配钢筋", bars + "，" + *provided2 + " mm²", "≥ " + *As2 + " mm²", verdict);
            any = true;
        }
        if (!any) note("无选定的钢筋");
    }

    // Why the mid-span bars are what they are; when crack width or deflection moved the pick
    // off the lightest bars that carry the moment, which of them and by how much.
    void governingNote() {
        if (!v_.governing) return;
        if (*v_.governing == engine::Governing::MinimumSteel) {
            note("跨中钢筋由最小配筋率控制");
            return;
        }
        if (*v_.governing == engine::Governing::Strength) {
            note("跨中钢筋由受弯承载力控制");
            return;
        }
        namespace gb = engine::gb2010;
        const auto setting = gb::midSpanSetting(sheet_, sep_);
        if (!setting || !v_.As1) {
            note("跨中选筋由正常使用验算控制(挠度控制选筋)");
            return;
        }
        const auto lightest = gb::slabBars(*v_.As1, gb::midSpanSpacingLimit(setting->thickness),
                                           [](int, double) { return true; });
        if (lightest.empty()) return;
        const gb::SlabBars& light = lightest.front();
        const gb::Service service =
            gb::serviceability(setting->service, light.diameter, light.area);
        std::string failing;
        if (service.w > setting->crackLimit) {
            failing +=
                "裂缝宽度 w = " + f(service.w, 3) + " mm > " + p(setting->crackLimit) + " mm";
        }
        if (service.f > setting->deflectionLimit) {
            if (!failing.empty()) failing += "，";
            failing +=
                "挠度 f = " + f(service.f, 2) + " mm > " + f(setting->deflectionLimit, 2) + " mm";
        }
        const char* governs =
            service.f > setting->deflectionLimit ? "挠度控制选筋" : "裂缝宽度控制选筋";
        note("按受弯承载力最省的配筋为 " +
             gb::barText(setting->steel.letter, light.diameter, light.spacing) +
             "(As = " + f(light.area, 2) + " mm²)，其" + failing + "，故加大配筋(" + governs + ")");
    }

    void serviceability() {
        section("正常使用极限状态验算");
        namespace gb = engine::gb2010;
        const auto bars = gb::parseBarText(text(Field::MidSpanBars));
        const auto w = shown(Field::CrackWidth);
        const auto deflection = shown(Field::Deflection);
        const auto limit = shown(Field::DeflectionLimit);
        const auto As = shown(Field::MidSpanProvided);
        if (!s_.in || !s_.concrete || !s_.steel || !bars || !w || !deflection || !limit || !As ||
            !v_.Mq || !v_.h0 || !v_.As1_provided || !v_.sigma_sq || !v_.psi || !v_.rho_te ||
            !v_.Bs || !v_.B) {
            note("无跨中选定钢筋，未作验算");
            return;
        }
        const FlightInputs& in = *s_.in;
        const Concrete& c = *s_.concrete;
        const Steel& st = *s_.steel;
        const double area = *v_.As1_provided;
        const std::string A = f(area, 2);
        note("按荷载准永久组合计算，跨中钢筋 " + text(Field::MidSpanBars) + "，As = " + *As +
             " mm²，d = " + std::to_string(bars->diameter) + " mm；ftk = " + p(c.ftk) +
             " N/mm²，Ec = " + e(c.Ec, 3) + " N/mm²");

        note("1. 裂缝宽度");
        const bool stressed = *v_.Mq > 0.0;
        if (stressed) {
            add(BookStep{"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As)",
                         f(*v_.Mq, 2) + "×10⁶/(0.87×" + p(*v_.h0) + "×" + A + ")",
                         f(*v_.sigma_sq, 2) + " N/mm²"});
        } else {
            note("Mq ≤ 0：σsq = 0，ψ = 0.2，w = 0，f = 0");
        }
        const double rawRhoTe = area / (0.5 * 1000.0 * in.t);
        add(BookStep{
            "有效受拉配筋率", "ρte = As/(0.5·b·t)", A + "/(0.5×1000×" + p(in.t) + ")",
            rawRhoTe < 0.01 ? f(rawRhoTe, 4) + " < 0.01，取 ρte = 0.0100" : f(*v_.rho_te, 4)});
        if (stressed) {
            const double rawPsi = 1.1 - 0.65 * c.ftk / (*v_.rho_te * *v_.sigma_sq);
            std::string psi = f(*v_.psi, 3);
            if (rawPsi < 0.2) psi = f(rawPsi, 3) + " < 0.2，取 ψ = 0.2";
            if (rawPsi > 1.0) psi = f(rawPsi, 3) + " > 1.0，取 ψ = 1.0";
            add(BookStep{
                "钢筋应变不均匀系数", "ψ = 1.1 − 0.65ftk/(ρte·σsq)",
                "1.1 − 0.65×" + p(c.ftk) + "/(" + f(*v_.rho_te, 4) + "×" + f(*v_.sigma_sq, 2) + ")",
                psi});
            const double cs = std::clamp(in.c, 20.0, 65.0);
            std::string cover = p(in.c) + " mm";
            if (in.c < 20.0) cover = p(in.c) + " mm < 20 mm，取 cs = 20 mm";
            if (in.c > 65.0) cover = p(in.c) + " mm > 65 mm，取 cs = 65 mm";
            add(BookStep{"钢筋外边缘至底边距离", "cs = c(20 ≤ cs ≤ 65)", "", cover});
            const double deq = bars->diameter / st.bond;
            add(BookStep{"受拉钢筋等效直径", "deq = d/ν",
                         std::to_string(bars->diameter) + "/" + p(st.bond), p(deq) + " mm"});
            const bool wide = sheet_.isRed(Field::CrackWidth);
            add(BookStep{
                "最大裂缝宽度", "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte)",
                "1.9×" + f(*v_.psi, 3) + "×" + f(*v_.sigma_sq, 2) + "/" + e(st.Es, 2) + "×(1.9×" +
                    p(cs) + " + 0.08×" + p(deq) + "/" + f(*v_.rho_te, 4) + ")",
                *w + " mm " + (wide ? ">" : "≤") + " wlim = " + text(Field::CrackLimit) + " mm",
                verdictOf(wide)});
        }
        const bool wide = sheet_.isRed(Field::CrackWidth);
        check("最大裂缝宽度 w", *w + " mm", "≤ " + text(Field::CrackLimit) + " mm",
              verdictOf(wide));

        note("2. 挠度");
        const double alphaE = st.Es / c.Ec;
        const double rho = area / (1000.0 * *v_.h0);
        add(BookStep{"弹性模量比", "αE = Es/Ec", e(st.Es, 2) + "/" + e(c.Ec, 3), f(alphaE, 3)});
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = As/(b·h0)", A + "/(1000×" + p(*v_.h0) + ")",
                     f(rho, 5)});
        add(BookStep{"短期刚度", "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)",
                     e(st.Es, 2) + "×" + A + "×" + p(*v_.h0) + "²/(1.15×" + f(*v_.psi, 3) +
                         " + 0.2 + 6×" + f(alphaE, 3) + "×" + f(rho, 5) + ")",
                     e(*v_.Bs, 4) + " N·mm²"});
        add(BookStep{"长期刚度(θ = 2.0)", "B = Bs/θ", e(*v_.Bs, 4) + "/2.0",
                     e(*v_.B, 4) + " N·mm²"});
        const int divisor = in.L < 7000.0 ? 200 : in.L <= 9000.0 ? 250 : 300;
        add(BookStep{"挠度限值", "flim = L/" + std::to_string(divisor),
                     p(in.L) + "/" + std::to_string(divisor), *limit + " mm"});
        const bool sagging = sheet_.isRed(Field::Deflection);
        add(BookStep{"跨中挠度", "f = 5/48·Mq·L²/B",
                     "5/48×" + f(*v_.Mq, 2) + "×10⁶×" + p(in.L) + "²/" + e(*v_.B, 4),
                     *deflection + " mm " + (sagging ? ">" : "≤") + " flim = " + *limit + " mm",
                     verdictOf(sagging)});
        check("挠度 f", *deflection + " mm", "≤ " + *limit + " mm", verdictOf(sagging));

        note("3. 分布钢筋");
        if (!v_.As_dist) return;
        add(BookStep{"分布钢筋最小面积", "As,d = max(0.15As, 0.15%·b·t)",
                     "max(0.15×" + A + ", 0.15%×1000×" + p(in.t) + ")",
                     f(*v_.As_dist, 2) + " mm²"});
        const std::string distribution = text(Field::DistributionBars);
        if (!distribution.empty() && v_.As_dist_provided) {
            note("分布钢筋：" + distribution + "，As = " + f(*v_.As_dist_provided, 2) + " mm² ≥ " +
                     f(*v_.As_dist, 2) + " mm²",
                 Verdict::Met);
            check("分布钢筋", distribution + "，" + f(*v_.As_dist_provided, 2) + " mm²",
                  "≥ " + f(*v_.As_dist, 2) + " mm²", Verdict::Met);
        } else {
            note("直径 6、8、10 mm，间距 150、200、250 mm 的分布钢筋均小于 As,d", Verdict::NotMet);
            check("分布钢筋", "无", "≥ " + f(*v_.As_dist, 2) + " mm²", Verdict::NotMet);
        }
    }

    const engine::DesignValues& v_;
    Setting s_;
};

}  // namespace

Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const engine::DesignValues& values,
                        char sep) {
    return Writer(sheet, values, sep).chapters();
}

}  // namespace quendral::report::book
