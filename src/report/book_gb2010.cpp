#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/gb50010_2010/bars.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gb50010_2010/flight.h"
#include "engine/gb50010_2010/flight_design.h"
#include "engine/gb50010_2010/materials.h"
#include "engine/gb50010_2010/serviceability.h"
#include "numeric/format.h"
#include "report/book_chapters.h"
#include "report/book_text.h"

namespace quendral::report::book {

namespace {

using engine::gb2010::ChosenBars;
using engine::gb2010::Concrete;
using engine::gb2010::DiameterDesign;
using engine::gb2010::FlightDesign;
using engine::gb2010::FlightInputs;
using engine::gb2010::Steel;
using sheet::Field;
namespace gb = engine::gb2010;

// Builds the chapters from the design's record; every step is written only when the design
// reached the quantities it shows, every result as the sheet's field shows it.
class Writer : ChapterWriting {
public:
    Writer(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep)
        : ChapterWriting(sheet, sep), v_(design) {}

    Chapters chapters() {
        loads();
        moments();
        materials();
        sections();
        bars();
        shear();
        serviceability();
        suggestion();
        return std::move(out_);
    }

private:
    std::string e(double x, int significant) const { return power(x, significant, sep_); }
    std::string pc(double ratio, int decimals) const { return percent(ratio, decimals, sep_); }
    // A result as its field shows it: two decimals, the sheet's separator.
    std::string two(double x) const { return numeric::fixedTwo(x, sep_); }
    std::string metres() const { return p(v_.inputs->L / 1000.0); }
    std::string d(int diameter) const { return std::to_string(diameter); }

    void loads() {
        section("荷载计算");
        if (!v_.inputs || !v_.deadLoads || !v_.gk) {
            note("计算未完成，无荷载结果");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const auto& g = *v_.deadLoads;
        note("取 1 m 宽板带，荷载按水平投影计算");
        const std::string cos4 = f(g.cosSlope, 4);
        add(BookStep{"梯段倾角", "α = arctan(h/b)", "arctan(" + p(in.h) + "/" + p(in.b) + ")",
                     f(g.slope * 180.0 / std::numbers::pi, 2) + "°，cosα = " + cos4});
        add(BookStep{"栏杆荷载", "g1 = gr×1000/B", p(in.gr) + "×1000/" + p(in.B),
                     f(g.railing, 4) + " kN/m"});
        add(BookStep{"面层荷载", "g2 = (h/b + 1)×gf",
                     "(" + p(in.h) + "/" + p(in.b) + " + 1)×" + p(in.gf),
                     f(g.finish, 4) + " kN/m"});
        const std::string weight = p(static_cast<double>(engine::kSelfWeightPerMm));
        add(BookStep{"梯板及踏步自重", "g3 = (t/cosα + h/2)×" + weight,
                     "(" + p(in.t) + "/" + cos4 + " + " + p(in.h) + "/2)×" + weight,
                     f(g.selfWeight, 4) + " kN/m"});
        add(BookStep{"板底抹灰荷载", "g4 = gp/cosα", p(in.gp) + "/" + cos4,
                     f(g.plaster, 4) + " kN/m"});
        add(BookStep{"恒荷载标准值", "gk = g1 + g2 + g3 + g4",
                     f(g.railing, 4) + " + " + f(g.finish, 4) + " + " + f(g.selfWeight, 4) + " + " +
                         f(g.plaster, 4),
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
        if (!v_.inputs || !v_.M1 || !v_.M2 || !v_.V || !v_.Mq || !v_.setting) {
            note("计算未完成，无弯矩结果");
            return;
        }
        const FlightInputs& in = *v_.inputs;
        const std::string L = metres();
        const std::string q = two(*v_.q);
        const std::string g0 = factor(in.gamma0, sep_);
        add(BookStep{
            "跨中弯矩", "M1 = γ0·k1·q·L²",
            g0 + "×" + coefficient(Field::MidSpanCoefficient, in.k1) + "×" + q + "×" + L + "²",
            two(*v_.M1) + " kN·m"});
        add(BookStep{
            "支座弯矩", "M2 = γ0·k2·q·L²",
            g0 + "×" + coefficient(Field::SupportCoefficient, in.k2) + "×" + q + "×" + L + "²",
            two(*v_.M2) + " kN·m"});
        add(BookStep{"支座剪力", "V = γ0·q·L/2", g0 + "×" + q + "×" + L + "/2",
                     two(*v_.V) + " kN"});
        add(BookStep{"准永久组合弯矩(按简支)", "Mq = (gk + ψq·qk)·L²/8",
                     "(" + f(*v_.gk, 4) + " + " + p(in.psiQ) + "×" + p(in.qk) + ")×" + L + "²/8",
                     f(*v_.Mq, 2) + " kN·m"});
        add(BookStep{"梯板斜向长度", "Ls = L/cosα", p(in.L) + "/" + f(v_.deadLoads->cosSlope, 4),
                     f(v_.setting->inclinedSpan, 1) + " mm"});
    }

    void materials() {
        section("材料与耐久性");
        if (!v_.concrete || !v_.steel) {
            note("计算未完成(混凝土强度等级或钢筋牌号有错)");
            return;
        }
        const Concrete& c = *v_.concrete;
        const Steel& st = *v_.steel;
        note("混凝土 " + std::string(c.grade) + "：fc = " + p(c.fc) + " N/mm²，ft = " + p(c.ft) +
             " N/mm²，ftk = " + p(c.ftk) + " N/mm²，Ec = " + e(c.Ec, 3) + " N/mm²；钢筋 " +
             std::string(st.grade) + "：fy = " + p(st.fy) + " N/mm²，Es = " + e(st.Es, 2) +
             " N/mm²");
        if (!v_.environment || !v_.c_min || !v_.inputs) return;
        const auto env = *v_.environment;
        const std::string envText(gb::environmentText(env));
        const int least = gb::leastConcreteStrength(env);
        const Verdict durable = v_.belowDurabilityGrade ? Verdict::NotMet : Verdict::Met;
        note("环境类别 " + envText + "：混凝土强度等级不低于 C" + std::to_string(least) + "，" +
                 std::string(c.grade) + (durable == Verdict::Met ? " ≥ " : " < ") + "C" +
                 std::to_string(least),
             durable);
        check("混凝土强度等级(耐久性)", std::string(c.grade), "≥ C" + std::to_string(least),
              durable);
        const double cover = v_.inputs->c;
        const Verdict covered = cover >= *v_.c_min ? Verdict::Met : Verdict::NotMet;
        note("最小保护层厚度 cmin = " + p(*v_.c_min) + " mm(环境类别 " + envText +
                 (c.strength <= 25 ? "，C25 及以下加 5 mm" : "") + ")，c = " + p(cover) + " mm " +
                 (covered == Verdict::Met ? "≥" : "<") + " cmin",
             covered);
        check("保护层厚度 c", p(cover) + " mm", "≥ " + p(*v_.c_min) + " mm", covered);
        note("受力钢筋直径不大于保护层厚度(d ≤ c = " + p(cover) + " mm)" +
             (st.largestDiameter < 25 ? "，" + std::string(st.grade) + " 钢筋直径不大于 " +
                                            std::to_string(st.largestDiameter) + " mm"
                                      : ""));
    }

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
        note("α1 = 1.0，β1 = " + p(gb::kBeta1) + "，εcu = " + p(gb::kUltimateStrain));
        add(BookStep{"界限相对受压区高度", "ξb = β1/(1 + fy/(εcu·Es))",
                     p(gb::kBeta1) + "/(1 + " + p(st.fy) + "/(" + p(gb::kUltimateStrain) + "×" +
                         e(st.Es, 2) + "))",
                     f(*v_.xi_b, 4)});
        add(BookStep{"界限截面抵抗矩系数", "αs,max = ξb·(1 − ξb/2)",
                     f(*v_.xi_b, 4) + "×(1 − " + f(*v_.xi_b, 4) + "/2)", f(*v_.alpha_s_max, 4)});
        const std::string factor = p(gb::kMinimumRatioByStrength);
        add(BookStep{"最小配筋率",
                     "ρmin = max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "ft/fy)",
                     "max(" + pc(st.minimumRatioFloor, 2) + ", " + factor + "×" + p(c.ft) + "/" +
                         p(st.fy) + " = " + pc(*v_.rho_strength, 3) + ")",
                     pc(*v_.rho_min, 3)});
        add(BookStep{"最小配筋面积", "As,min = ρmin·b·t", pc(*v_.rho_min, 3) + "×1000×" + p(in.t),
                     f(*v_.As_min, 2) + " mm²"});
        note("各直径按其自身有效高度 h0 = t − c − d/2 计算(跨中)：");
        diameterTable(v_.midSpanDiameters, false);
        if (v_.midSpanDiameters.empty()) {
            note(v_.stop ? std::string(v_.stop->text) : "无可用直径", Verdict::NotMet);
            check("跨中受弯承载力", "超筋或有效高度不足", "αs ≤ αs,max", Verdict::NotMet);
            return;
        }
        if (!v_.supportDiameters.empty()) {
            note(*v_.M2 > 0.0 ? "支座按 M2 及跨中实配钢筋的 1/3 计算："
                              : "M2 = 0，支座上部钢筋取跨中实配钢筋面积的 1/3：");
            diameterTable(v_.supportDiameters, true);
        } else if (v_.stop && v_.stop->text == engine::kSupportOverReinforced.text) {
            note(std::string(v_.stop->text), Verdict::NotMet);
            check("支座受弯承载力", "超筋", "αs ≤ αs,max", Verdict::NotMet);
        }
    }

    // The diameters offered, each with its depth, moment factor, compression depth and area.
    void diameterTable(const std::vector<DiameterDesign>& designs, bool support) {
        BookTable table{{"d (mm)", "h0 (mm)", "αs", "ξ", "As (mm²)", "As,req (mm²)"}, {}};
        for (const DiameterDesign& x : designs) {
            const bool moment =
                !support || x.rule != gb::SupportRule::ThirdOfMidSpan || x.alphaS > 0.0;
            table.rows.push_back({{d(x.diameter)},
                                  {p(x.h0)},
                                  {moment ? f(x.alphaS, 4) : "/"},
                                  {moment ? f(x.xi, 4) : "/"},
                                  {moment ? f(x.strengthArea, 2) : "/"},
                                  {f(x.requiredArea, 2)}});
        }
        add(std::move(table));
    }

    void bars() {
        section("配筋选择");
        bool any = false;
        if (v_.chosen && v_.chosen->design) {
            const ChosenBars& bars = *v_.chosen;
            const DiameterDesign& at = *bars.design;
            const Verdict verdict = reaches(bars.area, at.requiredArea);
            const std::string text = printedText(bars.text);
            const std::string provided = two(bars.area);
            const std::string required = two(at.requiredArea);
            note("跨中受力钢筋：" + text + "，h0 = " + p(at.h0) + " mm，As = " + provided +
                     " mm² " + (verdict == Verdict::Met ? "≥" : "<") + " As,req = " + required +
                     " mm²(" + (at.minimumGoverns ? "最小配筋率控制" : "受弯承载力控制") + ")",
                 verdict);
            check("跨中实配钢筋", text + "，" + provided + " mm²", "≥ " + required + " mm²",
                  verdict);
            governingNote();
            any = true;
        }
        if (v_.supportChosen && v_.supportChosen->design) {
            const auto& chosen = *v_.supportChosen;
            const DiameterDesign& at = *chosen.design;
            const Verdict verdict = reaches(chosen.area, at.requiredArea);
            const std::string text = printedText(chosen.text);
            const std::string provided = two(chosen.area);
            const std::string required = two(at.requiredArea);
            const char* rule = at.rule == gb::SupportRule::Moment ? "受弯承载力控制"
                               : at.rule == gb::SupportRule::MinimumSteel
                                   ? "最小配筋率控制"
                                   : "跨中实配钢筋的 1/3 控制";
            note("支座上部钢筋：" + text + "，As = " + provided + " mm² " +
                     (verdict == Verdict::Met ? "≥" : "<") + " As2,req = " + required + " mm²(" +
                     rule + ")，间距不大于 200 mm",
                 verdict);
            check("支座实配钢筋", text + "，" + provided + " mm²", "≥ " + required + " mm²",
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
             gb::barText(setting.steel.letter, light.diameter, light.spacing) +
             "(As = " + f(light.area, 2) + " mm²)，其" + failing + "，故加大配筋(" + governs + ")");
    }

    void shear() {
        section("斜截面受剪承载力及跨厚比");
        if (!v_.inputs || !v_.V) {
            note("计算未完成");
            return;
        }
        if (v_.chosen && v_.chosen->Vc && v_.chosen->design) {
            const Concrete& c = *v_.concrete;
            const double Vc = *v_.chosen->Vc;
            const Verdict verdict = *v_.V <= Vc ? Verdict::Met : Verdict::NotMet;
            add(BookStep{"受剪承载力(不配箍筋，βh = 1)", "Vc = 0.7·ft·b·h0",
                         "0.7×" + p(c.ft) + "×1000×" + p(v_.chosen->design->h0) + "/1000",
                         two(Vc) + " kN " + (verdict == Verdict::Met ? "≥" : "<") +
                             " V = " + two(*v_.V) + " kN",
                         verdict});
            check("梯板受剪承载力", "V = " + two(*v_.V) + " kN", "≤ Vc = " + two(Vc) + " kN",
                  verdict);
        }
        const FlightInputs& in = *v_.inputs;
        const double ratio = in.L / in.t;
        const Verdict slender = v_.slender ? Verdict::NotMet : Verdict::Met;
        add(BookStep{"跨厚比", "L/t", p(in.L) + "/" + p(in.t),
                     f(ratio, 1) + (v_.slender ? " > 30" : " ≤ 30"), slender});
        check("跨厚比 L/t", f(ratio, 1), "≤ 30", slender);
    }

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
        const gb::ServiceSetting& setting = *v_.setting;
        const double h0 = bars.design->h0;
        const std::string A = f(bars.area, 2);
        const std::string w = numeric::fixedThree(s.w, sep_);
        const std::string deflection = two(s.f);
        const std::string limit = two(setting.deflectionLimit);
        note("按荷载准永久组合计算，跨中钢筋 " + printedText(bars.text) + "，As = " +
             two(bars.area) + " mm²，d = " + d(bars.diameter) + " mm，h0 = " + p(h0) + " mm");

        note("1. 裂缝宽度");
        const bool stressed = *v_.Mq > 0.0;
        if (stressed) {
            add(BookStep{"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As)",
                         f(*v_.Mq, 2) + "×10⁶/(0.87×" + p(h0) + "×" + A + ")",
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
            add(BookStep{"受拉钢筋等效直径", "deq = d/ν", d(bars.diameter) + "/" + p(st.bond),
                         p(s.deq) + " mm"});
            add(BookStep{
                "最大裂缝宽度", "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte)",
                "1.9×" + f(s.psi, 3) + "×" + f(s.sigmaSq, 2) + "/" + e(st.Es, 2) + "×(1.9×" +
                    p(s.cs) + " + 0.08×" + p(s.deq) + "/" + f(s.rhoTe, 4) + ")",
                w + " mm " + (wide ? ">" : "≤") + " wlim = " + p(setting.crackLimit) + " mm",
                verdictOf(wide)});
        }
        check("最大裂缝宽度 w", w + " mm", "≤ " + p(setting.crackLimit) + " mm", verdictOf(wide));

        note("2. 挠度(梯板沿斜向长度 Ls 受弯)");
        add(BookStep{"弹性模量比", "αE = Es/Ec", e(st.Es, 2) + "/" + e(c.Ec, 3), f(s.alphaE, 3)});
        add(BookStep{"纵向受拉钢筋配筋率", "ρ = As/(b·h0)", A + "/(1000×" + p(h0) + ")",
                     f(s.rho, 5)});
        add(BookStep{"短期刚度", "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)",
                     e(st.Es, 2) + "×" + A + "×" + p(h0) + "²/(1.15×" + f(s.psi, 3) +
                         " + 0.2 + 6×" + f(s.alphaE, 3) + "×" + f(s.rho, 5) + ")",
                     e(s.Bs, 4) + " N·mm²"});
        add(BookStep{"长期刚度(θ = " + f(gb::kLongTermFactor, 1) + ")", "B = Bs/θ",
                     e(s.Bs, 4) + "/" + f(gb::kLongTermFactor, 1), e(s.B, 4) + " N·mm²"});
        const std::string divisor = std::to_string(setting.deflectionDivisor);
        add(BookStep{"挠度限值", "flim = Ls/" + divisor, f(setting.inclinedSpan, 1) + "/" + divisor,
                     limit + " mm"});
        const bool sagging = s.f > setting.deflectionLimit;
        add(BookStep{
            "跨中挠度", "f = 5/48·Mq·Ls²/B",
            "5/48×" + f(*v_.Mq, 2) + "×10⁶×" + f(setting.inclinedSpan, 1) + "²/" + e(s.B, 4),
            deflection + " mm " + (sagging ? ">" : "≤") + " flim = " + limit + " mm",
            verdictOf(sagging)});
        check("挠度 f", deflection + " mm", "≤ " + limit + " mm", verdictOf(sagging));

        note("3. 分布钢筋");
        add(BookStep{"分布钢筋最小面积",
                     "As,d = max(" + p(gb::kDistributionShare) + "As, " +
                         pc(gb::kDistributionRatio, 2) + "·b·t)",
                     "max(" + p(gb::kDistributionShare) + "×" + A + ", " +
                         pc(gb::kDistributionRatio, 2) + "×1000×" + p(in.t) + ")",
                     f(bars.distributionArea, 2) + " mm²"});
        if (bars.distribution) {
            const std::string distribution =
                gb::barText(st.letter, bars.distribution->diameter, bars.distribution->spacing);
            note("分布钢筋：" + distribution + "，As = " + f(bars.distribution->area, 2) +
                     " mm² ≥ " + f(bars.distributionArea, 2) + " mm²",
                 Verdict::Met);
            check("分布钢筋", distribution + "，" + f(bars.distribution->area, 2) + " mm²",
                  "≥ " + f(bars.distributionArea, 2) + " mm²", Verdict::Met);
        } else {
            note("直径 6、8、10 mm，间距 150、200、250 mm 的分布钢筋均小于 As,d", Verdict::NotMet);
            check("分布钢筋", "无", "≥ " + f(bars.distributionArea, 2) + " mm²", Verdict::NotMet);
        }
    }

    void suggestion() {
        if (!v_.suggestedThickness) return;
        section("建议");
        note("按本计算各项验算均能满足的最小板厚为 " + std::to_string(*v_.suggestedThickness) +
             " mm(建议值，须按该板厚重新计算复核，本计算书未对其验算)");
    }

    const FlightDesign& v_;
};

}  // namespace

Chapters gb2010Chapters(const sheet::SheetTexts& sheet, const FlightDesign& design, char sep) {
    return Writer(sheet, design, sep).chapters();
}

}  // namespace quendral::report::book
