#include <cmath>
#include <numbers>
#include <optional>

#include "engine/gbj10_89/loads.h"
#include "engine/gbj10_89/materials.h"
#include "numeric/error.h"
#include "numeric/parse.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using sheet::Field;

template <typename Read>
auto attempt(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const UserError&) {
        return std::nullopt;
    }
}

// The original basis worked again in double precision: the inputs as Calculate scans them,
// the table values of its grades, and every quantity the steps show. Each is absent when its
// text cannot be read or its arithmetic gives no finite number.
struct Worked {
    double b, h, t, B, L, gr, gf, gp, qk, c;
    std::optional<double> k1, k2;
    std::optional<double> fcm;
    std::optional<engine::SteelGrade> steel;
    // Loads and moments.
    double slope, cosine;
    engine::DeadLoads<double> g;
    double G, Q, q, M1, M2;
};

double scanned(const sheet::SheetTexts& sheet, Field field) {
    return static_cast<double>(numeric::lenientScan(sheet.text(field)));
}

Worked work(const sheet::SheetTexts& sheet, char sep) {
    Worked w{};
    w.b = scanned(sheet, Field::TreadWidth);
    w.h = scanned(sheet, Field::RiserHeight);
    w.t = scanned(sheet, Field::SlabThickness);
    w.B = scanned(sheet, Field::SlabWidth);
    w.L = scanned(sheet, Field::Span);
    w.gr = scanned(sheet, Field::RailingWeight);
    w.gf = scanned(sheet, Field::FinishWeight);
    w.gp = scanned(sheet, Field::PlasterWeight);
    w.qk = scanned(sheet, Field::LiveLoad);
    w.c = scanned(sheet, Field::Cover);
    const auto coefficient = [&](Field field, engine::Section section) {
        return attempt([&] {
            return static_cast<double>(
                engine::momentCoefficient(sheet.text(field), section, sep).value());
        });
    };
    w.k1 = coefficient(Field::MidSpanCoefficient, engine::Section::MidSpan);
    w.k2 = coefficient(Field::SupportCoefficient, engine::Section::Support);
    if (const auto grade = attempt(
            [&] { return engine::concreteGradeNumber(sheet.text(Field::ConcreteGrade)); })) {
        if (const auto strength = engine::concreteStrength(*grade)) {
            w.fcm = static_cast<double>(strength->value());
        }
    }
    if (const auto grade =
            attempt([&] { return numeric::strictInteger(sheet.text(Field::SteelGrade)); })) {
        w.steel = engine::steelGrade(*grade);
    }
    w.slope = std::atan(w.h / w.b);
    w.cosine = std::cos(w.slope);
    w.g = engine::deadLoads<engine::DoubleArithmetic>(w.b, w.h, w.t, w.B, w.gr, w.gf, w.gp);
    w.G = (w.g.railing + w.g.finish + w.g.selfWeight + w.g.plaster) * 1.2;
    w.Q = w.qk * 1.4;
    w.q = w.G + w.Q;
    const double metres = w.L * 0.001;
    w.M1 = w.k1 ? *w.k1 * w.q * metres * metres : NAN;
    w.M2 = w.k2 ? *w.k2 * w.q * metres * metres : NAN;
    return w;
}

class Writer : ChapterWriting {
public:
    Writer(const sheet::SheetTexts& sheet, char sep)
        : ChapterWriting(sheet, sep), w_(work(sheet, sep)) {}

    Chapters chapters() {
        loads();
        moments();
        sections();
        bars();
        return std::move(out_);
    }

private:
    void loads() {
        section("荷载计算");
        const Worked& w = w_;
        const auto q = shown(Field::DesignLoad);
        const bool worked = usable(w.q) && usable(w.cosine) && usable(w.g.railing) &&
                            usable(w.g.finish) && usable(w.g.selfWeight) && usable(w.g.plaster);
        if (!q || !worked) {
            note("计算未完成，无荷载结果");
            return;
        }
        note("取 1 m 宽板带，荷载按水平投影计算");
        const std::string cos4 = f(w.cosine, 4);
        add(BookStep{"梯段倾角", "α = arctan(h/b)", "arctan(" + p(w.h) + "/" + p(w.b) + ")",
                     f(w.slope * 180.0 / std::numbers::pi, 2) + "°，cosα = " + cos4});
        add(BookStep{"栏杆荷载", "g1 = gr×1000/B", p(w.gr) + "×1000/" + p(w.B),
                     f(w.g.railing, 4) + " kN/m"});
        add(BookStep{"面层荷载", "g2 = (h/b + 1)×gf",
                     "(" + p(w.h) + "/" + p(w.b) + " + 1)×" + p(w.gf), f(w.g.finish, 4) + " kN/m"});
        add(BookStep{"梯板及踏步自重", "g3 = (t/cosα + h/2)×0.025",
                     "(" + p(w.t) + "/" + cos4 + " + " + p(w.h) + "/2)×0.025",
                     f(w.g.selfWeight, 4) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g4 = gp/cosα", p(w.gp) + "/" + cos4,
                     f(w.g.plaster, 4) + " kN/m"});
        add(BookStep{"恒荷载设计值", "G = 1.2×(g1 + g2 + g3 + g4)",
                     "1.2×(" + f(w.g.railing, 4) + " + " + f(w.g.finish, 4) + " + " +
                         f(w.g.selfWeight, 4) + " + " + f(w.g.plaster, 4) + ")",
                     f(w.G, 4) + " kN/m"});
        add(BookStep{"活荷载设计值", "Q = 1.4qk", "1.4×" + p(w.qk), f(w.Q, 4) + " kN/m"});
        add(BookStep{"荷载设计值", "q = G + Q", f(w.G, 4) + " + " + f(w.Q, 4), *q + " kN/m"});
        if (const auto R = shown(Field::LandingBeamLoad)) {
            add(BookStep{"梯板传给梯梁的线荷载", "R = q·L/2000", *q + "×" + p(w.L) + "/2000",
                         *R + " kN/m"});
        }
    }

    void moments() {
        section("内力计算");
        const auto M1 = shown(Field::MidSpanMoment);
        const auto M2 = shown(Field::SupportMoment);
        const auto q = shown(Field::DesignLoad);
        if (!M1 || !M2 || !q || !w_.k1 || !w_.k2) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const std::string L = p(w_.L / 1000.0);
        add(BookStep{"跨中弯矩", "M1 = k1·q·L²",
                     coefficient(Field::MidSpanCoefficient, *w_.k1) + "×" + *q + "×" + L + "²",
                     *M1 + " kN·m"});
        add(BookStep{"支座弯矩", "M2 = k2·q·L²",
                     coefficient(Field::SupportCoefficient, *w_.k2) + "×" + *q + "×" + L + "²",
                     *M2 + " kN·m"});
    }

    void sections() {
        section("正截面受弯承载力计算");
        const Worked& w = w_;
        if (!w.fcm || !w.steel || !shown(Field::MidSpanMoment)) {
            note("计算未完成，无截面设计结果");
            return;
        }
        const engine::SteelGrade& st = *w.steel;
        const double fy = static_cast<double>(st.strength.value());
        const double xiB = static_cast<double>(st.compressionLimit.value());
        const double a = static_cast<double>(st.barCentreOffset.value());
        const double h0 = w.t - w.c - a;
        const double minimum = 1.5 * h0;
        note("混凝土 " + text(Field::ConcreteGrade) + "：fcm = " + p(*w.fcm) + " N/mm²；钢筋 " +
             text(Field::SteelGrade) + " 级：fy = " + p(fy) + " N/mm²，ξb = " + p(xiB));
        add(BookStep{"截面有效高度", "h0 = t − c − a", p(w.t) + " − " + p(w.c) + " − " + p(a),
                     p(h0) + " mm"});
        add(BookStep{"最小配筋面积", "As,min = 1.5·h0(0.15%·b·h0)", "1.5×" + p(h0),
                     f(minimum, 2) + " mm²"});
        if (!(h0 > 0.0)) {
            note("截面有效高度不足，无截面设计结果");
            return;
        }
        designSection("跨中", Field::MidSpanMoment, Field::MidSpanArea, w.M1, h0, minimum, xiB, fy);
        designSection("支座", Field::SupportMoment, Field::SupportArea, w.M2, h0, minimum, xiB, fy);
    }

    // One section, "跨中" or "支座": αs, ξ against ξb (the verdict as the area field's colour
    // shows it), the area the moment needs, and the required area with what governs it.
    void designSection(const std::string& name, Field momentField, Field areaField, double M,
                       double h0, double minimum, double xiB, double fy) {
        const std::string where = name + "截面";
        note(where + "：");
        const auto shownMoment = shown(momentField);
        const double fcm = *w_.fcm;
        const double alphaS = M * 1.0e6 / (fcm * 1000.0 * h0 * h0);
        if (!shownMoment || !usable(alphaS)) {
            note("计算未完成，无" + where + "结果");
            return;
        }
        add(BookStep{"截面抵抗矩系数", "αs = M×10⁶/(fcm·b·h0²)",
                     *shownMoment + "×10⁶/(" + p(fcm) + "×1000×" + p(h0) + "²)", f(alphaS, 4)});
        const auto area = shown(areaField);
        if (1.0 - 2.0 * alphaS < 0.0) {
            note("1 − 2αs < 0，截面超筋，应加大板厚", Verdict::NotMet);
            check(name + "截面受弯承载力", "超筋", "1 − 2αs ≥ 0", Verdict::NotMet);
            return;
        }
        if (!area) {
            note("计算未完成，无" + where + "结果");
            return;
        }
        const double xi = 1.0 - std::sqrt(1.0 - 2.0 * alphaS);
        const bool over = sheet_.isRed(areaField);
        add(BookStep{"相对受压区高度", "ξ = 1 − √(1 − 2αs)", "1 − √(1 − 2×" + f(alphaS, 4) + ")",
                     f(xi, 4) + (over ? " > " : " ≤ ") + "ξb = " + p(xiB), verdictOf(over)});
        check(name + "相对受压区高度 ξ", f(xi, 4), "≤ ξb = " + p(xiB), verdictOf(over));
        const double needed = fcm * 1000.0 * xi * h0 / fy;
        add(BookStep{"受弯所需钢筋面积", "As = fcm·b·ξ·h0/fy",
                     p(fcm) + "×1000×" + f(xi, 4) + "×" + p(h0) + "/" + p(fy),
                     f(needed, 2) + " mm²"});
        const bool marked = text(areaField).starts_with('#');
        const std::string symbol = areaField == Field::MidSpanArea ? "As1" : "As2";
        add(BookStep{name + "计算配筋面积", symbol + " = max(As, As,min)",
                     "max(" + f(needed, 2) + ", " + f(minimum, 2) + ")",
                     *area + " mm²(" + (marked ? "最小配筋控制" : "受弯承载力控制") + ")"});
    }

    void bars() {
        section("配筋选择");
        bool any = false;
        const auto arrangement = [&](const std::string& name, const std::string& where,
                                     const char* symbol, Field bars, Field provided,
                                     Field required) {
            const auto area = shownNumber(text(provided), sep_);
            const auto needed = shownNumber(text(required), sep_);
            if (!area || !needed || text(bars).empty()) return;
            const Verdict verdict = reaches(*area, *needed);
            const std::string providedText = withoutMark(text(provided));
            const std::string requiredText = withoutMark(text(required));
            note(where + "：" + text(bars) + "，As = " + providedText + " mm² " +
                     (verdict == Verdict::Met ? "≥ " : "< ") + symbol + " = " + requiredText +
                     " mm²",
                 verdict);
            check(name + "实配钢筋", text(bars) + "，" + providedText + " mm²",
                  "≥ " + requiredText + " mm²", verdict);
            any = true;
        };
        arrangement("跨中", "跨中受力钢筋", "As1", Field::MidSpanBars, Field::MidSpanProvided,
                    Field::MidSpanArea);
        arrangement("支座", "支座上部钢筋", "As2", Field::SupportBars, Field::SupportProvided,
                    Field::SupportArea);
        if (!any) note("无选定的钢筋");
        note("按 GBJ 10-89 计算，不作正常使用极限状态验算(裂缝宽度、挠度)，不计算分布钢筋");
    }

    Worked w_;
};

}  // namespace

Chapters gbjChapters(const sheet::SheetTexts& sheet, char sep) {
    return Writer(sheet, sep).chapters();
}

}  // namespace quendral::report::book
