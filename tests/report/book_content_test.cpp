#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <regex>

#include "book_reading.h"
#include "engine/present/pick.h"
#include "report/book.h"
#include "report/book_text.h"
#include "sheet/memory_sheet.h"

namespace quendral::report {
namespace {

using sheet::Field;
using namespace testing;

// The default flight on the codes in force, C30, HRB400, a live load of 3.5 and ψq 0.3, class
// 一, γ0 1.0. The numbers, worked by hand: α = arctan(0.5) = 26.57°, cos α = 0.8944;
// gk = 0.0625 + 1.5 + (134.164 + 75)·0.025 + 0.4472 = 7.2388; q = 1.3·7.2388 + 1.5·3.5 =
// 14.66; R = 14.66·1.6 = 23.46; M1 = 1.0·0.1·14.6605·3.2² = 15.01; V = 23.46;
// Mq = (7.2388 + 0.3·3.5)·3.2²/8 = 10.61 (simply supported); Ls = 3200/0.8944 = 3577.7;
// ξb = 0.8/(1 + 360/660) = 0.5176, αs,max = 0.5176·(1 − 0.2588) = 0.3837; As,min = 0.2 %·
// 1000·120 = 240; the 12 mm bars at h0 = 120 − 15 − 6 = 99: αs = 15.01e6/(14.3e3·99²) =
// 0.1071, ξ = 0.1136, As = 446.58. The least steel for strength, C8@110 (456.96), sags 32.69
// mm over Ls/200 = 17.89, so the deflection picks C12@125 (904.78): σsq = 10.61e6/(0.87·99·
// 904.78) = 136.15, ρte = 904.78/60000 = 0.0151, ψ = 1.1 − 0.65·2.01/(0.0151·136.15) = 0.464,
// w = 1.9·0.464·136.15/2e5·(1.9·20 + 0.08·12/0.0151) = 0.061 ≤ 0.3; ρ = 904.78/99000 =
// 0.00914, Bs = 2e5·904.78·99²/(1.15·0.464 + 0.2 + 6·6.667·0.00914) = 1.614e12, B = Bs/2,
// f = 5/48·10.61e6·3577.7²/8.071e11 = 17.53 ≤ 17.89; Vc = 0.7·1.43·1000·99 = 99.10 kN ≥ 23.46;
// L/t = 26.7 ≤ 30; the support takes a third of 904.78 = 301.59 -> C8@160 (314.16);
// distribution bars max(0.15·904.78, 180) = 180 → C6@150 (188.50).
TEST(BookContent, CurrentCodeDefaultSheetStepByStep) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    const BookContent book = bookOf(d);

    EXPECT_EQ(book.title, "梯板 TB-1 计算书");
    EXPECT_TRUE(has(allText(book), "计算时间 2001年5月8日 14:05"));
    EXPECT_EQ(titles(book),
              (std::vector<std::string>{"一、设计依据", "二、计算简图", "三、输入数据",
                                        "四、荷载计算", "五、内力计算", "六、材料与耐久性",
                                        "七、正截面受弯承载力计算", "八、配筋选择",
                                        "九、斜截面受剪承载力及跨厚比", "十、正常使用极限状态验算",
                                        "十一、构造要求(22G101-2 AT 型梯板)", "十二、验算汇总"}));
    const std::string text = allText(book);
    for (const char* code : {"GB 55001-2021", "GB 50009-2012", "GB 50068-2018",
                             "GB 50010-2010(2015年版)", "GB 55008-2021"}) {
        EXPECT_TRUE(has(text, code)) << code;
    }
    ASSERT_TRUE(std::holds_alternative<BookSketch>(book.sections[1].blocks.at(0)));
    EXPECT_EQ(std::get<BookSketch>(book.sections[1].blocks[0]).data.spanLabel, "L=3200");

    struct Expected {
        const char* name;
        const char* line;
        Verdict verdict = Verdict::None;
    };
    const Expected expected[] = {
        {"梯段倾角", "α = arctan(hs/bs) = arctan(150/300) = 26.57°，cos α = 0.8944"},
        {"栏杆荷载", "g1 = gr×1000/W = 0.1×1000/1600 = 0.06 kN/m"},
        {"梯板及踏步自重",
         "g3 = γc·(t/cos α + hs/2)/1000 = 25×(120/0.8944 + 150/2)/1000 = 5.23 kN/m"},
        {"恒荷载标准值", "gk = g1 + g2 + g3 + g4 = 0.06 + 1.50 + 5.23 + 0.45 = 7.24 kN/m"},
        {"荷载设计值", "q = γG·gk + γQ·qk = 1.3×7.24 + 1.5×3.5 = 14.66 kN/m"},
        {"梯板传给梯梁的线荷载", "R = q·L/2000 = 14.66×3200/2000 = 23.46 kN/m"},
        {"跨中弯矩", "M1 = γ0·k1·q·L² = 1.0×1/10×14.66×3.2² = 15.01 kN·m"},
        {"支座剪力", "V = γ0·q·L/2 = 1.0×14.66×3.2/2 = 23.46 kN"},
        {"准永久组合弯矩(按简支)", "Mq = (gk + ψq·qk)·L²/8 = (7.24 + 0.3×3.5)×3.2²/8 = 10.61 kN·m"},
        // cos α = 0.894427 to five decimals, so that the step works again by hand to 3577.7
        // (3200/0.8944 = 3577.8).
        {"梯板斜向长度", "Ls = L/cos α = 3200/0.89443 = 3577.7 mm"},
        {"界限相对受压区高度",
         "ξb = β1/(1 + fy/(εcu·Es)) = 0.8/(1 + 360/(0.0033×2.0×10⁵)) = 0.5176"},
        {"界限截面抵抗矩系数", "αs,max = ξb·(1 − ξb/2) = 0.5176×(1 − 0.5176/2) = 0.3837"},
        {"最小配筋面积", "As,min = ρmin·b·t = 0.200%×1000×120 = 240.00 mm²"},
        {"受剪承载力(不配箍筋，βh = 1)",
         "Vc = 0.7·ft·b·h0 = 0.7×1.43×1000×99/1000 = 99.10 kN ≥ V = 23.46 kN", Verdict::Met},
        {"跨厚比", "L/t = 3200/120 = 26.7 ≤ 30", Verdict::Met},
        {"钢筋应力", "σsq = Mq×10⁶/(0.87·h0·As) = 10.61×10⁶/(0.87×99×904.78) = 136.15 N/mm²"},
        {"有效受拉配筋率", "ρte = As/(0.5·b·t) = 904.78/(0.5×1000×120) = 0.01508"},
        {"钢筋应变不均匀系数",
         "ψ = 1.1 − 0.65ftk/(ρte·σsq) = 1.1 − 0.65×2.01/(0.01508×136.15) = 0.464"},
        {"钢筋外边缘至底边距离", "cs = c(20 ≤ cs ≤ 65) = 15 mm < 20 mm，取 cs = 20 mm"},
        {"最大裂缝宽度",
         "wmax = 1.9ψ·σsq/Es·(1.9cs + 0.08deq/ρte) = 1.9×0.464×136.15/(2.0×10⁵)×(1.9×20 + "
         "0.08×12.0/0.01508) = 0.061 mm ≤ wlim = 0.3 mm",
         Verdict::Met},
        {"短期刚度",
         "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ) = 2.0×10⁵×904.78×99²/(1.15×0.464 + 0.2 + "
         "6×6.667×0.00914) = 1.614×10¹² N·mm²"},
        // Bs = 1.61417e12: to five digits, since 1.614/2 = 0.8070 would not give 8.071.
        {"长期刚度(θ = 2.0)", "B = Bs/θ = 1.6142×10¹²/2.0 = 8.071×10¹¹ N·mm²"},
        {"挠度限值", "flim = Ls/200 = 3577.7/200 = 17.89 mm"},
        {"跨中挠度",
         "f = 5/48·Mq·Ls²/B = 5/48×10.61×10⁶×3577.7²/(8.071×10¹¹) = 17.53 mm ≤ flim = 17.89 mm",
         Verdict::Met},
        {"分布钢筋最小面积",
         "As,d = max(0.15As, 0.15%·b·t) = max(0.15×904.78, 0.15%×1000×120) = 180.00 mm²"},
    };
    for (const Expected& e : expected) {
        const std::vector<BookStep> found = steps(book, e.name);
        ASSERT_EQ(found.size(), 1u) << e.name;
        EXPECT_EQ(plainText(line(found[0])), e.line);
        EXPECT_EQ(found[0].verdict, e.verdict) << e.name;
    }

    // The results are the fields' texts.
    for (const Field field : {Field::DesignLoad, Field::LandingBeamLoad, Field::MidSpanMoment,
                              Field::MidSpanProvided, Field::SupportProvided, Field::CrackWidth,
                              Field::Deflection, Field::DeflectionLimit, Field::ShearResistance}) {
        EXPECT_TRUE(has(text, d.sheet.text(field))) << sheet::name(field);
    }
    EXPECT_TRUE(
        has(text, "最小保护层厚度 cmin = 15 mm(环境类别 一)，c = 15 mm ≥ cmin（表8.2.1） 满足"));
    // Each rule with the clause that states it.
    for (const char* piece : {
             "结构重要性系数 γ0 = 1.0(安全等级二级，GB 55001-2021 第3.1.12条)",
             "受力钢筋直径不大于保护层厚度(d ≤ c = 15 mm)（第8.2.1条）",
             "ξb = β1/(1 + fy/(εcu·Es)) = 0.8/(1 + 360/(0.0033×2.0×10⁵)) = 0.5176（第6.2.7条）",
             "B = Bs/θ = 1.6142×10¹²/2.0 = 8.071×10¹¹ N·mm²（第7.2.2条、第7.2.5条）",
             "Bs = Es·As·h0²/(1.15ψ + 0.2 + 6αE·ρ)",
             "= 17.53 mm ≤ flim = 17.89 mm（第7.2.1条、第7.2.2条、表3.4.3） 满足",
             // The drawing's ln/4 of the treads' run against the code's l0/4 of the span.
             "上部纵筋(C8@160)自支座边缘向跨内的水平投影长度不小于 max(ln/4, l0/4) = "
             "max(3000/4, 3200/4) = max(750, 800) = 800 mm(ln/4：22G101-2；l0/4：l0 = L，"
             "第9.1.6条)",
         }) {
        EXPECT_TRUE(has(text, piece)) << piece;
    }
    EXPECT_TRUE(has(text, "荷载计算\n取 1 m 宽板带（b = 1000 mm），荷载按水平投影计算 \n" +
                              std::string(book::kUnroundedNote)));
    EXPECT_TRUE(
        has(text,
            "跨中受力钢筋(下部纵筋)：C12@125，h0 = 99 mm，As = 904.78 mm² ≥ As,req = "
            "446.58 mm²(As,req 由受弯承载力控制；所配钢筋由挠度控制选定，见下)（第6.2.10条） "
            "满足"));
    // The letters of the bars on the codes in force; the old basis's are in its own book.
    EXPECT_TRUE(has(
        text, "钢筋符号：A 表示 HPB300，C 表示 HRB400，E 表示 HRB500(图中以相应的钢筋符号绘制)"));
    EXPECT_FALSE(has(text, "原程序"));
    EXPECT_TRUE(has(text,
                    "支座上部钢筋(上部纵筋)：C8@160，As = 314.16 mm² ≥ As2,req = 301.59 mm²(跨中"
                    "实配钢筋的 1/3 控制)，间距不大于 200 mm（第9.1.6条） 满足"));
    EXPECT_TRUE(has(text, "分布钢筋：C6@150，As = 188.50 mm² ≥ 180.00 mm²（第9.1.7条） 满足"));
    // Deflection, not strength, chose the mid-span bars; the book says by how much.
    EXPECT_TRUE(has(text,
                    "按受弯承载力最省的配筋为 C8@110(As = 456.96 mm²)，其挠度 f = 32.69 mm > "
                    "17.89 mm，故加大配筋至 C12@125(挠度控制选筋)"))
        << text;
    EXPECT_FALSE(has(text, "注：活荷载 qk"));

    const auto table = checks(book);
    // check, clause, value, limit, utilisation: demand over capacity, for bars the area needed
    // over the area provided (446.58/904.78 = 0.49), for the cover cmin/c, for the live load the
    // code's least value over the one taken (2/3.5 = 0.57).
    const std::vector<std::vector<std::string>> rows{
        {"活荷载标准值 qk", "GB 55001-2021 表4.2.2", "3.5 kN/m²", "≥ 2 kN/m²", "0.57"},
        {"混凝土强度等级(耐久性)", "表3.5.3、GB 55008-2021 第2.0.2条", "C30", "≥ C25", "—"},
        {"保护层厚度 c", "表8.2.1", "15 mm", "≥ 15 mm", "1.00"},
        {"跨中实配钢筋", "第6.2.10条", "C12@125，904.78 mm²", "≥ 446.58 mm²", "0.49"},
        {"支座实配钢筋", "第9.1.6条", "C8@160，314.16 mm²", "≥ 301.59 mm²", "0.96"},
        {"梯板受剪承载力", "第6.3.3条", "V = 23.46 kN", "≤ Vc = 99.10 kN", "0.24"},
        {"跨厚比 L/t", "第9.1.2条", "26.7", "≤ 30", "0.89"},
        {"最大裂缝宽度 w", "第7.1.2条、表3.4.5", "0.061 mm", "≤ 0.3 mm", "0.20"},
        {"挠度 f", "第7.2.1条、第7.2.2条、表3.4.3", "17.53 mm", "≤ 17.89 mm", "0.98"},
        {"分布钢筋", "第9.1.7条", "C6@150，188.50 mm²", "≥ 180.00 mm²", "0.95"},
    };
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t column = 0; column < 5; ++column) {
            EXPECT_EQ(plainText(table[i][column].text), rows[i][column]);
        }
        EXPECT_EQ(table[i][5].verdict, Verdict::Met) << rows[i][0];
        EXPECT_EQ(table[i][5].text, "满足");
    }
    EXPECT_TRUE(has(text, "结论：各项验算均满足要求。"));
}

// The durability note gives the table's grade for the class beside C25, the least of any
// reinforced member, and checks the larger: C25 meets class 一 (table C20), not 二b (C30).
TEST(BookContent, LeastConcreteGradeCitesTheTableAndTheFloor) {
    const struct {
        const char* environment;
        const char* crackLimit;
        const char* cover;
        const char* note;
    } cases[] = {
        {"一", "0.3", "20",
         "环境类别 一：混凝土强度等级不低于 max(C20(表3.5.3), C25(钢筋混凝土结构构件)) = C25，"
         "C25 ≥ C25（表3.5.3、GB 55008-2021 第2.0.2条） 满足"},
        {"二b", "0.2", "30",
         "环境类别 二b：混凝土强度等级不低于 max(C30(表3.5.3), C25(钢筋混凝土结构构件)) = C30，"
         "C25 < C30（表3.5.3、GB 55008-2021 第2.0.2条） 不满足"},
    };
    for (const auto& c : cases) {
        const Designed d = designed({{Field::DesignCode, kCurrentCode},
                                     {Field::ConcreteGrade, "C25"},
                                     {Field::SteelGrade, "HRB400"},
                                     {Field::EnvironmentClass, c.environment},
                                     {Field::CrackLimit, c.crackLimit},
                                     {Field::Cover, c.cover}});
        const std::string text = allText(bookOf(d));
        EXPECT_TRUE(has(text, c.note)) << text;
    }
}

// The original basis: the same chapters with its own factors, the results the fields' texts,
// and one line instead of the serviceability chapter. q = 1.2·7.2388 + 1.4·1.5 = 10.79,
// M1 = 0.1·10.78658·3.2² = 11.04546, αs = 11.04546e6/(11·1000·100²) = 0.100413,
// ξ = 0.106035 ≤ 0.614, As = 11·1000·0.106035·100/210 = 555.42 above 1.5·100. The steps carry
// M and ξ to the digits that work again to the printed αs and As: 11.05 would give 0.1005,
// 0.1060 would give 555.24.
TEST(BookContent, OriginalBasisDefaultSheet) {
    const Designed d = designed({});
    const BookContent book = bookOf(d);
    EXPECT_EQ(titles(book),
              (std::vector<std::string>{"一、设计依据", "二、计算简图", "三、输入数据",
                                        "四、荷载计算", "五、内力计算", "六、正截面受弯承载力计算",
                                        "七、配筋选择", "八、验算汇总"}));
    const std::string text = allText(book);
    EXPECT_TRUE(has(text, "GBJ 10-89"));
    EXPECT_FALSE(has(text, "GB 50010-2010"));
    EXPECT_TRUE(has(text, "原程序未作正常使用极限状态验算"));
    EXPECT_TRUE(has(text, "依据已废止规范，仅供复核原程序计算结果，不得用于施工图。"));
    // The load factors are the load codes', not GBJ 10-89's.
    EXPECT_TRUE(has(text,
                    "γG = 1.2，γQ = 1.4(《建筑结构荷载规范》GBJ 9-87、《建筑结构设计统一"
                    "标准》GBJ 68-84)"));

    const std::pair<const char*, const char*> expected[] = {
        {"恒荷载设计值",
         "G = γG·(g1 + g2 + g3 + g4) = 1.2×(0.06 + 1.50 + 5.23 + 0.45) = 8.69 kN/m"},
        {"活荷载设计值", "Q = γQ·qk = 1.4×1.5 = 2.10 kN/m"},
        {"荷载设计值", "q = G + Q = 8.69 + 2.10 = 10.79 kN/m"},
        {"梯板传给梯梁的线荷载", "R = q·L/2000 = 10.79×3200/2000 = 17.26 kN/m"},
        {"跨中弯矩", "M1 = k1·q·L² = 1/10×10.79×3.2² = 11.05 kN·m"},
        {"最小配筋面积", "As,min = 1.5·h0(0.15%·b·h0) = 1.5×100 = 150.00 mm²"},
    };
    for (const auto& [name, expectedLine] : expected) {
        const std::vector<BookStep> found = steps(book, name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(line(found[0]), expectedLine);
    }
    const std::vector<BookStep> alpha = steps(book, "截面抵抗矩系数");
    ASSERT_EQ(alpha.size(), 2u);
    EXPECT_EQ(line(alpha[0]), "αs = M×10⁶/(fcm·b·h0²) = 11.045×10⁶/(11×1000×100²) = 0.1004");
    EXPECT_EQ(line(steps(book, "受弯所需钢筋面积").at(0)),
              "As = fcm·b·ξ·h0/fy = 11×1000×0.106035×100/210 = 555.42 mm²");
    EXPECT_TRUE(has(text, book::kUnroundedNote));
    // The old program's allowance for the bar: half of a 10 mm bar for grade Ⅰ.
    EXPECT_TRUE(
        has(text,
            "h0 = t − c − a = 120 − 15 − 5 = 100 mm \na 为受拉钢筋中心至保护层内缘的距离，"
            "原程序按钢筋级别取定值 a = 5 mm，即直径 10 mm 钢筋的 d/2，不随所选钢筋直径变化"));
    const std::vector<BookStep> xi = steps(book, "相对受压区高度");
    ASSERT_EQ(xi.size(), 2u);
    EXPECT_EQ(line(xi[0]), "ξ = 1 − √(1 − 2αs) = 1 − √(1 − 2×0.1004) = 0.1060 ≤ ξb = 0.614");
    EXPECT_EQ(line(steps(book, "跨中计算配筋面积").at(0)),
              "As1 = max(As, As,min) = max(555.42, 150.00) = 555.42 mm²(受弯承载力控制)");
    EXPECT_EQ(line(steps(book, "支座计算配筋面积").at(0)),
              "As2 = max(As, As,min) = max(0.00, 150.00) = 150.00 mm²(最小配筋控制)");

    // The support bars of the original search provide a little less than required, 148.81 of
    // 150 (short by 1.19/150 = 0.8 %): the book says so and names the spacing that suffices,
    // d6@180 = 1000/180·π·3² = 157.08.
    EXPECT_TRUE(has(text, "跨中受力钢筋：d10@140，As = 561.00 mm² ≥ As1 = 555.42 mm² 满足"));
    EXPECT_TRUE(
        has(text, "支座上部钢筋：d6@190，As = 148.81 mm² < As2 = 150.00 mm²（差0.8%） 不满足"));
    EXPECT_TRUE(has(text, "满足所需面积的为 d6@180，As = 157.08 mm²"));
    const auto table = checks(book);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3][0].text, "支座实配钢筋");
    EXPECT_EQ(table[3][4].text, "1.01");
    EXPECT_EQ(table[3][5].text, "不满足（差0.8%）");
    EXPECT_EQ(table[3][5].verdict, Verdict::NotMet);
    EXPECT_EQ(table[0][5].verdict, Verdict::Met);
    EXPECT_TRUE(has(text, "结论：以下1项不满足要求：支座实配钢筋。"));
    EXPECT_TRUE(has(text, "支座实配钢筋：改用 d6@180(157.08 mm²)"));
}

// A failed check is what the design marked red, whatever the rounded texts suggest.
TEST(BookContent, VerdictsFollowTheDesign) {
    struct Case {
        std::initializer_list<std::pair<Field, const char*>> texts;
        const char* check;
        Verdict verdict;
    };
    const Case cases[] = {
        {{{Field::DesignCode, kCurrentCode}, {Field::Span, "4000"}, {Field::SlabThickness, "140"}},
         "挠度 f",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::CrackLimit, "0.001"}},
         "最大裂缝宽度 w",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "400"}},
         "分布钢筋",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode},
          {Field::LiveLoad, "250"},
          {Field::Span, "1500"},
          {Field::SlabThickness, "200"}},
         "梯板受剪承载力",
         Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode}, {Field::Span, "3900"}}, "跨厚比 L/t", Verdict::NotMet},
        {{{Field::DesignCode, kCurrentCode},
          {Field::EnvironmentClass, "二b"},
          {Field::CrackLimit, "0.2"},
          {Field::ConcreteGrade, "C25"},
          {Field::SteelGrade, "HRB400"},
          {Field::Cover, "30"}},
         "混凝土强度等级(耐久性)",
         Verdict::NotMet},
        {{{Field::SlabThickness, "64"}}, "跨中相对受压区高度 ξ", Verdict::NotMet},
        {{{Field::SlabThickness, "65"}}, "跨中相对受压区高度 ξ", Verdict::Met},
    };
    for (const Case& c : cases) {
        const BookContent book = bookOf(designed(c.texts));
        const auto table = checks(book);
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const auto& r) { return r[0].text == c.check; });
        ASSERT_NE(row, table.end()) << c.check << "\n" << allText(book);
        EXPECT_EQ((*row)[5].verdict, c.verdict) << c.check << "\n" << allText(book);
    }

    // The verdict of a check is the design's: a crack width shown as "0.082" against a limit of
    // 0.0823 may still be over it. C12@150 (753.98 mm², h0 99) under Mq = 10.61 kN·m:
    // σsq = 10.61e6/(0.87·99·753.98) = 163.38, ρte = 0.012566,
    // ψ = 1.1 − 0.65·2.01/(0.012566·163.38) = 0.46363,
    // w = 1.9·0.46363·163.38/2e5·(1.9·20 + 0.08·12/0.012566) = 0.08232.
    Designed d = designed({{Field::DesignCode, kCurrentCode}, {Field::CrackLimit, "0.0823"}});
    d.sheet.setText(Field::MidSpanBars, "C12@150");
    engine::reevaluate(d.sheet, engine::Section::MidSpan, '.', &*d.record);
    ASSERT_EQ(d.sheet.text(Field::CrackWidth), "0.082");
    const BookContent book = bookOf(d);
    EXPECT_EQ(steps(book, "最大裂缝宽度").at(0).verdict, Verdict::NotMet);
    EXPECT_TRUE(has(line(steps(book, "最大裂缝宽度").at(0)), "= 0.082 mm > wlim = 0.0823 mm"));
}

// The book rounds a number as the hand does its decimal value, half away from zero, however
// the binary value falls: 0.25×14.3×250×364/1000 is 325.325 (its double 325.3249999…) and
// 0.1 + 0.2 is 0.3 (its double 0.30000000000000004).
TEST(BookText, NumbersRoundTheirDecimalValue) {
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {book::fixed(0.25 * 14.3 * 250 * 364 / 1000, 2), "325.33"},
        {book::fixed(-0.25 * 14.3 * 250 * 364 / 1000, 2), "-325.33"},
        {book::fixed(1.005, 2), "1.01"},  // the double is 1.00499999999999989
        {book::fixed(2.675, 2), "2.68"},  // 2.67499999999999982
        {book::fixed(0.125, 2), "0.13"},  // exact: half away from zero, not to even
        {book::fixed(2.5, 0), "3"},
        {book::fixed(9.9996, 3), "10.000"},
        {book::fixed(-0.004, 2), "0.00"},
        {book::fixed(0.0, 1), "0.0"},
        {book::fixed(0.1 + 0.2, 9), "0.300000000"},
        {book::fixed(26.5651, 2), "26.57"},
        {book::plain(0.894427191), "0.894427"},
        {book::plain(2.000005), "2.00001"},  // 2.00000499999999981
        {book::plain(364), "364"},
        {book::plain(0.1 * 3), "0.3"},
        {book::power(1.2345e12, 4), "1.235×10¹²"},  // its mantissa worked in binary 1.23449999…
        {book::power(9.9996e11, 4), "1.000×10¹²"},
        {book::power(2.0e5, 2), "2.0×10⁵"},
        {book::power(0.5, 2), "5.0×10⁻¹"},
        {book::power(-3.0e4, 3), "-3.00×10⁴"},
        {book::percent(0.001785, 3), "0.179%"},  // ×100 gives 0.17849999999999999
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// A sheet typed with a decimal comma gives the same book as one typed with a point: the book
// writes its numbers with "." whatever the locale (a German locale once printed
// "max(0,15×490,87, 0,15%×1000×120)").
TEST(BookContent, NumbersAreWrittenWithAPointWhateverTheSheet) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode},
                                 {Field::QuasiPermanent, "0,4"},
                                 {Field::CrackLimit, "0,3"}},
                                ',');
    ASSERT_EQ(d.sheet.text(Field::DesignLoad), "14,66");
    const BookContent book = bookOf(d, ',');
    EXPECT_EQ(line(steps(book, "栏杆荷载").at(0)), "g1 = gr×1000/W = 0.1×1000/1600 = 0.06 kN/m");
    EXPECT_EQ(line(steps(book, "荷载设计值").at(0)),
              "q = γG·gk + γQ·qk = 1.3×7.24 + 1.5×3.5 = 14.66 kN/m");
    EXPECT_EQ(line(steps(book, "跨中弯矩").at(0)),
              "M1 = γ0·k1·q·L² = 1.0×1/10×14.66×3.2² = 15.01 kN·m");
    // ψq 0.4: Mq = (7.2388 + 0.4·3.5)·3.2²/8 = 11.06.
    EXPECT_EQ(line(steps(book, "准永久组合弯矩(按简支)").at(0)),
              "Mq = (gk + ψq·qk)·L²/8 = (7.24 + 0.4×3.5)×3.2²/8 = 11.06 kN·m");
    EXPECT_TRUE(has(line(steps(book, "分布钢筋最小面积").at(0)), "max(0.15×"));
    const std::string text = allText(book);
    EXPECT_TRUE(has(text, "γG = 1.3"));
    EXPECT_TRUE(has(text, "最大裂缝宽度限值 | wlim | 0.3 | mm"));
    EXPECT_TRUE(has(text, "栏杆自重 | gr | 0.1 | kN/m"));
    // No decimal comma anywhere: a digit, a comma and a digit ("0,4", "14,66"); a list such as
    // "max(750, 800)" keeps its blank.
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9],[0-9]"))) << text;
    // The same inputs give the same check code whichever separator they were typed with.
    const Designed point = designed({{Field::DesignCode, kCurrentCode},
                                     {Field::QuasiPermanent, "0.4"},
                                     {Field::CrackLimit, "0.3"}});
    EXPECT_EQ(particular(book, "输入校验码"), particular(bookOf(point), "输入校验码"));
}

// Any sheet gives a book: whatever Calculate reached, with no number that is not one.
TEST(BookContent, AnySheetGivesABook) {
    const std::initializer_list<std::pair<Field, const char*>> sheets[] = {
        {{Field::SlabThickness, "60"}},                                     // stops: 超筋
        {{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "40"}},  // stops: 超筋
        {{Field::DesignCode, kCurrentCode}, {Field::SlabThickness, "18"}},  // no effective depth
        {{Field::DesignCode, kCurrentCode}, {Field::TreadWidth, "0"}},
        {{Field::DesignCode, kCurrentCode}, {Field::ConcreteGrade, "C20"}},
        {{Field::DesignCode, kCurrentCode}, {Field::QuasiPermanent, "x"}},
        {{Field::DesignCode, kCurrentCode}, {Field::LiveLoad, "1e300"}},
        {{Field::DesignCode, "GB 50010"}},
        {{Field::TreadWidth, "0"}},
        {{Field::SlabWidth, "0"}},
        {{Field::ConcreteGrade, "C12"}},
        {{Field::SteelGrade, "x"}},
        {{Field::MidSpanCoefficient, "1/9"}},
        {{Field::Span, "1e30"}},
        {{Field::SlabMark, "<b>&amp;</b>"}},
    };
    for (const auto& texts : sheets) {
        const Designed d = designed(texts);
        const BookContent book = bookOf(d);
        const std::string text = allText(book);
        SCOPED_TRACE(text);
        EXPECT_GE(book.sections.size(), 3u);
        for (const char* bad : {"nan", "inf", "NAN", "INF"}) EXPECT_FALSE(has(text, bad));
        // "—" stands in the table of checks for a clause or a ratio there is none of, never for
        // a number of a step.
        EXPECT_FALSE(has(stepText(book), "—"));
        for (const Field field : {Field::DesignLoad, Field::MidSpanMoment, Field::MidSpanArea}) {
            const std::string shown = d.sheet.text(field);
            if (shown.find_first_of("0123456789") == std::string::npos) continue;
            // A field's power of ten ("1.5E+300") the book writes as one: "1.500×10³⁰⁰".
            EXPECT_TRUE(has(text, shown.find('E') != std::string::npos ? "×10"
                                  : shown.starts_with('#')             ? shown.substr(1)
                                                                       : shown))
                << sheet::name(field) << " " << shown;
        }
    }
    // Before any Calculate: the inputs, no results.
    const BookContent start = bookOf(Designed{});
    EXPECT_TRUE(has(allText(start), "计算未完成"));

    // A pick that is no arrangement clears the serviceability results; the book then has none.
    Designed picked = designed({{Field::DesignCode, kCurrentCode}});
    picked.sheet.setText(Field::MidSpanBars, "C12@");
    engine::reevaluate(picked.sheet, engine::Section::MidSpan, '.', &*picked.record);
    const std::string text = allText(bookOf(picked));
    EXPECT_TRUE(has(text, "无跨中选定钢筋，未作验算"));
    EXPECT_FALSE(has(text, "最大裂缝宽度 w"));
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A text of any length in a field is printed whole up to 100 characters, beyond that as its
// first 50 and last 20 around its length and how much is left out; the design goes on with the
// whole text.
TEST(BookContent, LongTextsPrintedAsStartEndAndLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"TB-1", "TB-1"},
        {"", ""},
        {std::string(100, 'A'), std::string(100, 'A')},
        {std::string(101, 'A'),
         std::string(50, 'A') + "…〔共 101 个字符，中间 31 个从略〕…" + std::string(20, 'A')},
        // Three bytes a character: counted and cut as characters.
        {repeated("梯", 1000),
         repeated("梯", 50) + "…〔共 1000 个字符，中间 930 个从略〕…" + repeated("梯", 20)},
        {"0." + std::string(98, '0') + "1梯", "0." + std::string(48, '0') +
                                                  "…〔共 102 个字符，中间 32 个从略〕…" +
                                                  std::string(18, '0') + "1梯"},
    };
    for (const auto& [typed, printed] : cases) EXPECT_EQ(book::printedText(typed), printed);

    // A slab mark of a million characters and a railing weight of a million zeros before its
    // 0.1: the design reads 0.1 and the book shows both texts shortened.
    for (const bool current : {false, true}) {
        Designed d = current ? designed({{Field::DesignCode, kCurrentCode}}) : designed({});
        d.sheet.setText(Field::SlabMark, std::string(1'000'000, 'A'));
        d.sheet.setText(Field::RailingWeight, std::string(1'000'000, '0') + "0.1");
        engine::calculate(d.sheet, '.', d.record);
        const BookContent book = bookOf(d);
        EXPECT_EQ(book.title, "梯板 " + std::string(50, 'A') +
                                  "…〔共 1000000 个字符，中间 999930 个从略〕…" +
                                  std::string(20, 'A') + " 计算书");
        EXPECT_TRUE(has(allText(book), "栏杆自重 | gr | " + std::string(50, '0') +
                                           "…〔共 1000003 个字符，中间 999933 个从略〕…" +
                                           std::string(17, '0') + "0.1 | kN/m"));
        EXPECT_EQ(line(steps(book, "栏杆荷载").at(0)),
                  "g1 = gr×1000/W = 0.1×1000/1600 = 0.06 kN/m");
        EXPECT_LT(longestLine(book), 500u);
    }
}

// Wherever a typed text reaches the book (the table of inputs, the title, the basis, a grade, a
// limit, a coefficient, a pick of a list), a long one is shortened: a long text in any input,
// as letters or as a number the design reads (zeros before the start text), or in a list of
// bars gives no long line.
TEST(BookContent, NoLongTextFromAnyInput) {
    const std::size_t length = 20'000;
    for (const sheet::DesignBasis basis :
         {sheet::DesignBasis::Gbj10_89, sheet::DesignBasis::Gb50010_2010}) {
        const bool current = basis == sheet::DesignBasis::Gb50010_2010;
        const auto start = [&] {
            return current ? designed({{Field::DesignCode, kCurrentCode}}) : designed({});
        };
        for (const Field field : sheet::inputsInTabOrder()) {
            for (const std::string& text :
                 {std::string(length, 'A'),
                  std::string(length, '0') + std::string(sheet::startText(field, basis))}) {
                Designed d = start();
                d.sheet.setText(field, text);
                try {
                    engine::calculate(d.sheet, '.', d.record);
                } catch (const UserError&) {
                    // The book is written of whatever the calculation reached.
                }
                EXPECT_LT(longestLine(bookOf(d)), 500u) << sheet::name(field) << " " << text[0];
            }
        }
        const std::string bars = current ? "C10@" : "d10@";
        for (const auto& [list, section] :
             {std::pair(Field::MidSpanBars, engine::Section::MidSpan),
              std::pair(Field::SupportBars, engine::Section::Support)}) {
            for (const std::string& text :
                 {std::string(length, 'A'), bars + std::string(length, '0') + "140",
                  bars + "140" + std::string(length, ' ')}) {
                Designed d = start();
                d.sheet.setText(list, text);
                engine::reevaluate(d.sheet, section, '.', &*d.record);
                EXPECT_LT(longestLine(bookOf(d)), 500u) << sheet::name(list) << " " << text[4];
            }
        }
    }
}

TEST(BookContent, ProposedNameIsTheSlabMarkAndPdf) {
    sheet::MemorySheet sheet;
    EXPECT_EQ(proposedBookName(sheet), "TB-1.pdf");
    sheet.setText(Field::SlabMark, "");
    EXPECT_EQ(proposedBookName(sheet), ".pdf");
}

}  // namespace
}  // namespace quendral::report

namespace quendral::report {
namespace {

using sheet::Field;
using sheet::ProjectField;
using namespace testing;

// The first page names the project, the mark, the basis, the program and the time, with the
// check code of the inputs; every page's footer names the project and the mark; the last
// page's sign-off holds the names given and a line where none is.
TEST(BookContent, ParticularsFooterAndSignOff) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}, {Field::SlabMark, "TB-2"}});
    sheet::ProjectTexts project;
    project.setText(ProjectField::ProjectName, "某住宅楼");
    project.setText(ProjectField::ProjectNumber, "2026-017");
    project.setText(ProjectField::SubProject, "1#楼");
    project.setText(ProjectField::Designer, "张三");
    project.setText(ProjectField::Approver, "王五");
    const QDateTime when(QDate(2026, 12, 12), QTime(10, 0, 59));
    const BookContent book =
        bookContent({.sheet = d.sheet, .record = &*d.record, .when = when, .project = &project});

    const std::pair<const char*, const char*> lines[] = {
        {"工程名称", "某住宅楼"},
        {"工程编号", "2026-017"},
        {"子项", "1#楼"},
        {"梯板编号", "TB-2"},
        {"设计依据", "GB 50010-2010(2015年版)等"},
        {"计算时间", "2026年12月12日 10:00"},
    };
    for (const auto& [label, value] : lines) EXPECT_EQ(particular(book, label), value) << label;
    EXPECT_TRUE(particular(book, "计算程序").starts_with("Quendral计算程序 "));
    const std::string code = particular(book, "输入校验码");
    EXPECT_EQ(code.size(), 16u);
    EXPECT_EQ(code.find_first_not_of("0123456789ABCDEF"), std::string::npos) << code;
    EXPECT_EQ(book.footer, "某住宅楼　梯板 TB-2 计算书");
    EXPECT_EQ(book.signOff.designer, "张三");
    EXPECT_EQ(book.signOff.checker, "");
    EXPECT_EQ(book.signOff.approver, "王五");
    EXPECT_EQ(book.banner, "");

    // The code follows the inputs, the project's texts included, and nothing else: not the
    // time, not the results.
    sheet::ProjectTexts renamed = project;
    renamed.setText(ProjectField::ProjectName, "某办公楼");
    const QDateTime later = when.addDays(1);
    EXPECT_NE(particular(bookContent({.sheet = d.sheet, .when = when, .project = &renamed}),
                         "输入校验码"),
              code);
    EXPECT_EQ(particular(bookContent({.sheet = d.sheet, .when = later, .project = &project}),
                         "输入校验码"),
              code);
    // The start sheet without a project: a fixed code a reviewer can check a book against.
    EXPECT_EQ(particular(bookOf(Designed{}), "输入校验码"), "26ED0D8CB8383B2A");

    // No project: empty lines, the footer the title alone.
    const BookContent bare = bookOf(d);
    EXPECT_EQ(particular(bare, "工程名称"), "");
    EXPECT_EQ(bare.footer, "梯板 TB-2 计算书");
    EXPECT_EQ(bare.signOff.designer, "");
}

TEST(BookContent, TimeInChineseFormToTheMinute) {
    const std::pair<QDateTime, const char*> cases[] = {
        {QDateTime(QDate(2026, 12, 12), QTime(10, 0, 59)), "2026年12月12日 10:00"},
        {QDateTime(QDate(2001, 5, 8), QTime(9, 5)), "2001年5月8日 09:05"},
        {QDateTime(QDate(1999, 1, 1), QTime(0, 0)), "1999年1月1日 00:00"},
    };
    for (const auto& [when, text] : cases) EXPECT_EQ(bookTime(when), text);
}

// The conclusion names every failed check once, and a remedy that is only a suggestion says
// so; the sentence on the chosen bars never contradicts the table.
TEST(BookContent, ConclusionNamesEveryFailedCheck) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<Field, const char*>> texts;
        const char* pick;  // mid-span bars picked after Calculate, or nullptr
        std::vector<const char*> pieces;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"all met",
         {{Field::DesignCode, kCurrentCode}},
         nullptr,
         {"结论：各项验算均满足要求。"},
         {"处理建议"}},
        // Strength gives the area needed, deflection the bars: the default pick C12@125.
        {"deflection picks the bars",
         {{Field::DesignCode, kCurrentCode}},
         nullptr,
         {"As,req = 446.58 mm²(As,req 由受弯承载力控制；所配钢筋由挠度控制选定，见下)",
          "故加大配筋至 C12@125(挠度控制选筋)"},
         {}},
        // Bars of the user's own, neither the lightest nor the default pick: nothing says
        // deflection chose them. The 10 mm bars at h0 = 120 − 15 − 5 = 100: αs = 15.01e6/
        // (14.3e3·100²) = 0.1050, ξ = 0.1111, As,req = 14.3·1000·0.1111·100/360 = 441.55.
        {"bars of the user's own",
         {{Field::DesignCode, kCurrentCode}},
         "C10@100",
         {"As = 785.40 mm² ≥ As,req = 441.55 mm²(受弯承载力控制)",
          "本计算书按所选钢筋 C10@100 验算"},
         {"所配钢筋由"}},
        // A live load of 1.5 below the code's least 2 for stairs: a row of its own, 2/1.5 = 1.33.
        {"live load below the code's value",
         {{Field::DesignCode, kCurrentCode}, {Field::LiveLoad, "1.5"}},
         nullptr,
         {"活荷载标准值 qk | GB 55001-2021 表4.2.2 | 1.5 kN/m² | ≥ 2 kN/m² | 1.33 | 不满足 |",
          "结论：以下1项不满足要求：活荷载标准值 qk。"},
         {}},
        // L 4500 over t 120 is 37.5 > 30; the bars fail both serviceability checks and the
        // text says both.
        {"three checks fail",
         {{Field::DesignCode, kCurrentCode}, {Field::Span, "4500"}, {Field::CrackLimit, "0.1"}},
         nullptr,
         {"结论：以下3项不满足要求：跨厚比 L/t、最大裂缝宽度 w、挠度 f。",
          "（建议值，须按该板厚重新计算复核，本计算书未对其验算）",
          "跨中钢筋由受弯承载力控制；其裂缝宽度 w = 0.205 mm > 0.1 mm，挠度 f = ",
          "mm²(受弯承载力控制)（第6.2.10条）"},
         {"所配钢筋由"}},
        // The user's pick is the lightest bars for strength: nothing says they were increased.
        {"lightest bars picked",
         {{Field::DesignCode, kCurrentCode}},
         "C8@110",
         {"所选跨中钢筋 C8@110 即按受弯承载力最省的配筋，其挠度 f = 32.69 mm > 17.89 mm",
          "结论：以下1项不满足要求：挠度 f。",
          // At its own h0 = 101.
          "As = 456.96 mm² ≥ As,req = 436.64 mm²(受弯承载力控制)"},
         {"加大配筋至", "所配钢筋由"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Designed d = designed(c.texts);
        if (c.pick) {
            d.sheet.setText(Field::MidSpanBars, c.pick);
            engine::reevaluate(d.sheet, engine::Section::MidSpan, '.', &*d.record);
        }
        const std::string text = allText(bookOf(d));
        for (const char* piece : c.pieces) EXPECT_TRUE(has(text, piece)) << piece << "\n" << text;
        for (const char* piece : c.absent) EXPECT_FALSE(has(text, piece)) << piece;
    }
}

// A German locale as the program's default changes nothing in the book: numbers keep their
// point ("max(0,15×490,87, …)" was once printed).
TEST(BookContent, SameBookInAGermanLocale) {
    const Designed d = designed({{Field::DesignCode, kCurrentCode}});
    const std::string before = allText(bookOf(d));
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* numeric = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string after = allText(bookOf(d));
    QLocale::setDefault(saved);
    if (numeric) std::setlocale(LC_ALL, "C");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(has(after, "max(0.15×904.78, 0.15%×1000×120)"));
}

}  // namespace
}  // namespace quendral::report
