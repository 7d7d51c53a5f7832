/*
 * Assembles the whole calculation book of a stair flight from a BookSource. bookContent lays out
 * the sections in a fixed order: the design basis, the sketch, the input table, the design
 * chapters chosen by basis and record, an optional landing-beam chapter, and the closing summary.
 * It then numbers every title and fills the particulars, the footer and the sign-off. The
 * summary's conclusion rests on the rows of checks the chapters gather and on how the design run
 * ended. plainText, verdictText and inputCheckCode are helpers that the book and its readers
 * share.
 */
#include <QCryptographicHash>
#include <array>
#include <optional>

#include "engine/flight/inputs.h"
#include "engine/gb50010_2010/clauses.h"
#include "engine/gb50010_2010/environment.h"
#include "engine/gbj10_89/materials.h"
#include "numeric/error.h"
#include "report/book.h"
#include "report/book_chapters.h"
#include "report/book_text.h"
#include "report/program.h"
#include "sheet/design_file.h"

namespace quendral::report {

namespace {

using book::BookCheck;
using sheet::DesignBasis;
using sheet::Field;

// One row of the input table: the sheet field it reads, its label, its symbol in the "_{...}"
// subscript markup, and its unit. The grade rows have an empty symbol and unit.
struct InputRow {
    Field field;
    const char* name;
    const char* symbol;
    const char* unit;
};

// Rows shown under every basis, in this order.
constexpr std::array<InputRow, 14> kInputs{{
    {Field::TreadWidth, "踏步宽度", "b_{s}", "mm"},
    {Field::RiserHeight, "踏步高度", "h_{s}", "mm"},
    {Field::SlabThickness, "梯板厚度", "t", "mm"},
    {Field::SlabWidth, "梯板宽度", "W", "mm"},
    {Field::Span, "计算跨度(两梯梁中心距)", "L", "mm"},
    {Field::RailingWeight, "栏杆自重", "g_{r}", "kN/m"},
    {Field::FinishWeight, "面层自重", "g_{f}", "kN/m²"},
    {Field::PlasterWeight, "板底抹灰自重(斜向)", "g_{p}", "kN/m²"},
    {Field::LiveLoad, "活荷载标准值", "q_{k}", "kN/m²"},
    {Field::ConcreteGrade, "混凝土强度等级", "", ""},
    {Field::SteelGrade, "钢筋级别", "", ""},
    {Field::Cover, "保护层厚度", "c", "mm"},
    {Field::MidSpanCoefficient, "跨中弯矩系数", "k_{1}", ""},
    {Field::SupportCoefficient, "支座弯矩系数", "k_{2}", ""},
}};

// Rows appended after kInputs only when the basis is GB 50010-2010.
constexpr std::array<InputRow, 4> kCurrentCodeInputs{{
    {Field::QuasiPermanent, "活荷载准永久值系数", "ψ_{q}", ""},
    {Field::CrackLimit, "最大裂缝宽度限值", "w_{lim}", "mm"},
    {Field::EnvironmentClass, "环境类别", "", ""},
    {Field::ImportanceFactor, "结构重要性系数", "γ_{0}", ""},
}};

// The conclusion's word on a landing beam whose window holds no design for this flight.
constexpr const char* kBeamNotRecalculated =
    "平台梁未按当前梯板计算结果重新计算，本计算书不含平台梁计算，应重新计算平台梁";

// Under the title of a book on the original basis.
constexpr const char* kOriginalBasisBanner =
    "依据已废止规范，仅供复核原程序计算结果，不得用于施工图。";

// A paragraph with the default verdict and clause, for plain lines of text.
BookParagraph line(std::string text) { return {std::move(text)}; }

// The design's γ0 and environment class as the record read them, else as the sheet shows them.
struct Setting {
    std::string gamma0;
    std::string environment;
    std::optional<std::string_view> safetyClass;  // the class γ0 stands for, when read
};

// Starts from the sheet's texts, with γ0 reformatted as the GB 50010-2010 design file holds it. It
// then replaces each value the record has actually read. A null record, a GBJ record or a design
// without parsed inputs keeps the sheet's texts. γ0 and the environment are replaced
// independently.
Setting settingOf(const sheet::SheetTexts& sheet, const engine::FlightRecord* record, char sep) {
    Setting setting{book::printedText(sheet::fileText(Field::ImportanceFactor,
                                                      sheet.text(Field::ImportanceFactor), sep,
                                                      DesignBasis::Gb50010_2010)),
                    book::printedText(sheet.text(Field::EnvironmentClass)), std::nullopt};
    // get_if yields null when the record holds the other design type, so only a GB 50010-2010
    // flight overrides the sheet.
    if (const auto* design = record ? std::get_if<engine::flight::FlightDesign>(record) : nullptr) {
        if (design->inputs) {
            setting.gamma0 = book::factor(design->inputs->gamma0);
            // safetyClassOf may find no class for this γ0; basisSection then leaves the class out
            // of its sentence.
            setting.safetyClass = engine::gb2010::safetyClassOf(design->inputs->gamma0);
        }
        if (design->environment) {
            setting.environment = engine::gb2010::environmentText(*design->environment);
        }
    }
    return setting;
}

// Picks one of three lists of lines. An unknown or empty code falls through to the last branch,
// because a nullopt basis compares unequal to both enumerators.
BookSection basisSection(const std::optional<DesignBasis>& basis, const std::string& code,
                         const Setting& setting) {
    BookSection section{"设计依据", {}};
    auto& blocks = section.blocks;
    namespace clause = engine::gb2010::clause;
    namespace gb = engine::gb2010;
    // The concrete unit weight is printed once and used by both known bases.
    const std::string weight = book::plain(engine::kReinforcedConcreteWeight);
    const std::string model =
        "计算模型：梯板按两端支承于梯梁的斜板计算，取 1 m 宽板带，荷载按水平投影，弯矩 "
        "M = k·q·L²";
    if (basis == DesignBasis::Gb50010_2010) {
        blocks.push_back(line("设计规范(条文号未注明规范者均为 GB 50010-2010)："));
        blocks.push_back(line("1. 《工程结构通用规范》GB 55001-2021：荷载基本组合，γ_{G} = " +
                              book::plain(gb::kDeadLoadFactor) +
                              "，γ_{Q} = " + book::plain(gb::kLiveLoadFactor) +
                              "，γ_{L} = 1.0；楼梯活荷载标准值(表4.2.2)"));
        blocks.push_back(
            line("2. 《建筑结构荷载规范》GB 50009-2012：楼梯活荷载的准永久值系数 ψ_{q}"));
        blocks.push_back(
            line("3. 《建筑结构可靠性设计统一标准》GB "
                 "50068-2018：设计工作年限、安全等级与结构重要性系数"));
        blocks.push_back(
            line("4. 《混凝土结构设计规范》GB 50010-2010(2015年版)：承载力、裂缝宽度、挠度、锚固"
                 "及构造"));
        blocks.push_back(line("5. 《混凝土结构通用规范》GB 55008-2021：受力钢筋最小配筋率"));
        blocks.push_back(
            line("6. 《混凝土结构施工图平面整体表示方法制图规则和构造详图(现浇混凝土板式楼梯)》"
                 "22G101-2(图集)：梯板注写与构造"));
        // With a safety class this reads "γ0 = 1.0(安全等级二级，clause)". Without one it reads "γ0 =
        // 1.0(clause)".
        blocks.push_back(
            line("设计工作年限 " + std::to_string(gb::kDesignWorkingLife) +
                 " 年；结构重要性系数 γ_{0} = " + setting.gamma0 + "(" +
                 (setting.safetyClass ? "安全等级" + std::string(*setting.safetyClass) + "，"
                                      : std::string()) +
                 std::string(clause::kImportanceFactor) + ")；环境类别 " + setting.environment +
                 "；混凝土保护层最小厚度按环境类别取" + std::string(clause::kCover) +
                 "之值(C25 及以下加 5 mm)，保护层厚度自最外层钢筋外缘算起；"
                 "钢筋混凝土重度 γ_{c} = " +
                 weight + " kN/m³"));
        blocks.push_back(line(model));
        blocks.push_back(
            line("适用范围：梯板按不参与结构整体抗震计算的构件设计(框架结构中，GB 50011-2010 "
                 "第6.1.15条要求将梯板计入整体计算模型或采用滑动支座等措施，本计算书不含此类设计)；"
                 "保护层厚度、耐久性要求和可变荷载调整系数 γ_{L} 均按设计工作年限 " +
                 std::to_string(gb::kDesignWorkingLife) + " 年取用"));
    } else if (basis == DesignBasis::Gbj10_89) {
        namespace gbj = engine::gbj;
        blocks.push_back(line("设计规范：GBJ 10-89(原程序所依据，已废止)"));
        blocks.push_back(
            line("荷载分项系数 γ_{G} = 1.2，γ_{Q} = 1.4(《建筑结构荷载规范》GBJ 9-87、"
                 "《建筑结构设计统一标准》GBJ 68-84)"));
        blocks.push_back(
            line("《混凝土结构设计规范》GBJ 10-89：混凝土弯曲抗压强度设计值 f_{cm}；最小配筋面积 "
                 "A_{s,min} = 1.5·h_{0}(即 0.15%·b·h_{0})"));
        blocks.push_back(line("钢筋混凝土重度 γ_{c} = " + weight + " kN/m³"));
        blocks.push_back(line(model));
    } else {
        // The code is shown as typed, so the reader sees why no calculation follows.
        blocks.push_back(line("设计规范“" + book::printedText(code) +
                              "”不是 GBJ 10-89 或 GB 50010-2010，无计算过程"));
    }
    return section;
}

// The inputs as the design file holds them: numbers with ".", whatever the locale.
BookSection inputSection(const sheet::SheetTexts& sheet, const std::optional<DesignBasis>& basis,
                         char sep) {
    BookTable table{{"项目", "符号", "数值", "单位"}, {}};
    // With no recognised basis, the texts are still written in the GBJ 10-89 file form rather than
    // being left out.
    const DesignBasis fileBasis = basis.value_or(DesignBasis::Gbj10_89);
    auto add = [&](const InputRow& row) {
        std::string name = row.name;
        std::string value =
            book::printedText(sheet::fileText(row.field, sheet.text(row.field), sep, fileBasis));
        // The steel-grade row is the only one whose label or value depends on the basis.
        if (row.field == Field::SteelGrade) {
            if (basis == DesignBasis::Gb50010_2010) {
                name = "钢筋牌号";
            } else if (basis == DesignBasis::Gbj10_89) {
                const std::string typed = sheet.text(row.field);
                // Only the exact texts "1", "2" or "3" match, so "2" shows as "2(name)". A text
                // such as " 2" or "02" gets no name.
                for (int grade = 1; grade <= 3; ++grade) {
                    if (typed == std::to_string(grade)) {
                        value += "(" + std::string(engine::gbj::steelGrade(grade)->name) + ")";
                    }
                }
            }
        }
        table.rows.push_back({{name}, {row.symbol}, {value}, {row.unit}});
    };
    for (const InputRow& row : kInputs) add(row);
    // The extra rows follow the common ones, so the GB table has 18 rows and the GBJ table 14.
    if (basis == DesignBasis::Gb50010_2010) {
        for (const InputRow& row : kCurrentCodeInputs) add(row);
    }
    return {"输入数据", {std::move(table)}};
}

// The chapters of the design: from its record when it is one of the sheet's basis, else each
// chapter saying that the calculation is not done.
book::Chapters designChapters(const sheet::SheetTexts& sheet, const engine::FlightRecord* record,
                              DesignBasis basis, char sep) {
    // The record is used only when its type agrees with the sheet's basis. A GBJ record on a GB
    // 50010-2010 sheet, or a null record, falls through to the placeholders.
    if (record) {
        if (const auto* design = std::get_if<engine::flight::FlightDesign>(record);
            design && basis == DesignBasis::Gb50010_2010) {
            return book::gb2010Chapters(sheet, *design, sep);
        }
        if (const auto* design = std::get_if<engine::gbj::FlightDesign>(record);
            design && basis == DesignBasis::Gbj10_89) {
            return book::gbjChapters(sheet, *design, sep);
        }
    }
    // Four placeholder sections and no rows of checks, so summarySection later reports that the
    // calculation is unfinished.
    book::Chapters chapters;
    for (const char* title : {"荷载计算", "内力计算", "正截面受弯承载力计算", "配筋选择"}) {
        chapters.sections.push_back({title, {BookParagraph{"计算未完成"}}});
    }
    return chapters;
}

// Whether the design ran to its end, and if not, why it stopped.
struct Ending {
    bool completed = false;
    std::string why;
};

// A null record counts as never calculated. Otherwise the message of an error overrides a stop's
// text, since it is assigned second.
Ending endingOf(const engine::FlightRecord* record) {
    if (!record) return {false, "未计算"};
    return std::visit(
        [](const auto& design) {
            Ending ending{design.completed, ""};
            if (design.stop) ending.why = std::string(design.stop->text);
            if (design.error) ending.why = design.error->message();
            return ending;
        },
        *record);
}

// The closing table, its conclusion and what would make the failed checks pass.
BookSection summarySection(const std::vector<BookCheck>& checks, const Ending& ending,
                           const std::vector<std::string>& openItems, std::vector<BookBlock> more) {
    BookSection summary{"验算汇总", {}, true};
    // With no checks the section stops here, so any open items and the chapters' summary blocks
    // are not shown.
    if (checks.empty()) {
        summary.blocks.push_back(line("计算未完成，无验算结果"));
        return summary;
    }
    BookTable table{{"验算项目", "条文", "计算值", "限值或要求", "利用率", "结论"}, {}};
    // Pointers into checks, valid only while this call runs.
    std::vector<const BookCheck*> failed;
    for (const BookCheck& check : checks) {
        table.rows.push_back(
            {{check.name},
             {check.clause.empty() ? "—" : check.clause},
             {check.value},
             {check.limit},
             {check.utilisation},
             {std::string(verdictText(check.verdict)) + check.verdictNote, check.verdict}});
        if (check.verdict == Verdict::NotMet) failed.push_back(&check);
    }
    summary.blocks.push_back(std::move(table));
    summary.blocks.push_back(
        line("利用率：作用效应或所需值与抗力或限值之比(配筋为所需面积与实配面积之比)，"
             "大于 1.00 为不满足"));
    std::string conclusion = "结论：";
    // Example: an unfinished run with no failures gives "结论：计算未完成(why)，本计算书不能作为设计依据。". A finished
    // run failing A and B gives "结论：以下2项不满足要求：A、B。". An unfinished run with failures joins both
    // parts with "；".
    if (!ending.completed) {
        conclusion += "计算未完成" + (ending.why.empty() ? std::string() : "(" + ending.why + ")") +
                      "，本计算书不能作为设计依据";
        conclusion += failed.empty() ? "。" : "；";
    }
    // An unfinished run with no failures adds nothing here; its "。" was written above.
    if (failed.empty() && ending.completed) {
        conclusion += "各项验算均满足要求。";
    } else if (!failed.empty()) {
        conclusion += "以下" + std::to_string(failed.size()) + "项不满足要求：";
        for (std::size_t i = 0; i < failed.size(); ++i) {
            conclusion += (i > 0 ? "、" : "") + failed[i]->name;
        }
        conclusion += "。";
    }
    // Each open item becomes its own sentence after the verdict.
    for (const std::string& item : openItems) conclusion += item + "。";
    summary.blocks.push_back(line(conclusion));
    // What would make them pass, each remedy once with the checks it mends.
    std::vector<std::pair<std::string, std::string>> remedies;
    for (const BookCheck* check : failed) {
        if (check->remedy.empty()) continue;
        auto same = std::find_if(remedies.begin(), remedies.end(),
                                 [&](const auto& r) { return r.second == check->remedy; });
        if (same == remedies.end()) {
            remedies.push_back({check->name, check->remedy});
        } else {
            same->first += "、" + check->name;
        }
    }
    if (!remedies.empty()) {
        summary.blocks.push_back(line("处理建议："));
        for (const auto& [names, remedy] : remedies) {
            summary.blocks.push_back(line(names + "：" + remedy));
        }
    }
    // The chapters' own summary blocks come last, after any remedies.
    for (BookBlock& block : more) summary.blocks.push_back(std::move(block));
    return summary;
}

// Index 0 gives "一、", index 14 gives "十五、", and index 15 onward switches to Arabic numbers: 15
// gives "16、".
std::string numbered(std::size_t index, const std::string& title) {
    static constexpr std::array<const char*, 15> kNumerals{"一",   "二",   "三",   "四",   "五",
                                                           "六",   "七",   "八",   "九",   "十",
                                                           "十一", "十二", "十三", "十四", "十五"};
    const std::string numeral =
        index < kNumerals.size() ? kNumerals[index] : std::to_string(index + 1);
    return numeral + "、" + title;
}

// The name for the particulars table; an unknown basis shows the code as typed.
std::string basisName(const std::optional<DesignBasis>& basis, const std::string& code) {
    if (basis == DesignBasis::Gb50010_2010) {
        return "GB 50010-2010(2015年版)等";
    }
    if (basis == DesignBasis::Gbj10_89) return "GBJ 10-89(已废止)";
    return book::printedText(code);
}

}  // namespace

// Drops the "_{" and "}" of the subscript markup but keeps what is inside, so "γ_{0}" becomes
// "γ0". The first "}" ends a subscript, so nested braces are not supported. A "}" outside a
// subscript is kept. The U+2060 joiner, three bytes in UTF-8, is removed wherever it appears.
std::string plainText(std::string_view marked) {
    std::string out;
    out.reserve(marked.size());
    bool inSubscript = false;
    static constexpr std::string_view kJoiner = "\u2060";
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (!inSubscript && marked.substr(i, 2) == "_{") {
            inSubscript = true;
            // Together with the loop's increment this skips both "_" and "{".
            ++i;
        } else if (inSubscript && marked[i] == '}') {
            inSubscript = false;
        } else if (marked.substr(i, kJoiner.size()) == kJoiner) {
            // Skips the joiner's remaining bytes; the loop's increment skips the first.
            i += kJoiner.size() - 1;
        } else {
            out += marked[i];
        }
    }
    return out;
}

// Verdict::None gives an empty text, so a table cell shows only the verdict note, if any.
std::string_view verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Met:
            return "满足";
        case Verdict::NotMet:
            return "不满足";
        case Verdict::None:
            break;
    }
    return "";
}

// Returns the first 16 hex digits, in upper case, of the SHA-256 of the design-file text.
// Identical inputs therefore give identical codes. When writeDesignFile rejects the texts with a
// UserError, the result is empty, and the particulars show a note in its place.
std::string inputCheckCode(const sheet::SheetTexts& sheet, const sheet::BeamTexts* beam,
                           const sheet::ProjectTexts& project, char sep) {
    std::string file;
    try {
        file = sheet::writeDesignFile(sheet, beam, sep, &project);
    } catch (const UserError&) {
        return "";
    }
    // fromRawData wraps file without copying, so file must outlive the hash call, which it does
    // here.
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size())),
        QCryptographicHash::Sha256);
    return hash.toHex().left(16).toUpper().toStdString();
}

BookContent bookContent(const BookSource& source) {
    const sheet::SheetTexts& sheet = source.sheet;
    const char sep = source.decimalSeparator;
    const std::string code = sheet.text(Field::DesignCode);
    const std::optional<DesignBasis> basis = sheet::designBasisOf(code);
    // Stands in for a missing project, so every project text reads from an empty set.
    static const sheet::ProjectTexts kNoProject;
    const sheet::ProjectTexts& project = source.project ? *source.project : kNoProject;
    const auto projectText = [&](sheet::ProjectField field) {
        return book::printedText(project.text(field));
    };
    const std::string mark = book::printedText(sheet.text(Field::SlabMark));

    BookContent book;
    book.title = "梯板 " + mark + " 计算书";
    // Only a GBJ 10-89 book carries the banner.
    if (basis == DesignBasis::Gbj10_89) book.banner = kOriginalBasisBanner;
    book.sections.push_back(basisSection(basis, code, settingOf(sheet, source.record, sep)));
    book.sections.push_back({"计算简图", {BookSketch{flightSketchData(sheet)}}});
    book.sections.push_back(inputSection(sheet, basis, sep));
    bool beamChapter = false;
    std::vector<std::string> openItems;
    // Without a recognised basis the book stops after the input table: it has no design chapters,
    // no beam and no summary.
    if (basis) {
        book::Chapters chapters = designChapters(sheet, source.record, *basis, sep);
        for (BookSection& section : chapters.sections) book.sections.push_back(std::move(section));
        if (source.beam && *basis == DesignBasis::Gb50010_2010) {
            const auto* flight =
                source.record ? std::get_if<engine::flight::FlightDesign>(source.record) : nullptr;
            book::Chapters beam;
            // With no beam design the chapter stays empty, which below records the beam as still
            // to be calculated.
            if (source.beam->design) {
                beam = book::landingBeamChapter(sheet, source.beam->form, *source.beam->design,
                                                flight ? flight->R : std::optional<double>(), sep);
            }
            // landingBeamChapter returns no sections when the beam's design does not match this
            // flight's load, and that case counts the same as having no design.
            beamChapter = !beam.sections.empty();
            // A beam designed for other inputs or another flight is no part of this book; the
            // conclusion says it still waits for its calculation.
            if (!beamChapter) openItems.push_back(kBeamNotRecalculated);
            for (BookSection& section : beam.sections) book.sections.push_back(std::move(section));
            // Beam rows follow the flight's rows in the closing table.
            for (BookCheck& row : beam.checks) chapters.checks.push_back(std::move(row));
        } else if (source.beam && *basis == DesignBasis::Gbj10_89) {
            book.sections.push_back(
                {"平台梁",
                 {line(
                     "平台梁按 GB 50010-2010 设计(平台梁窗口在“设计规范”选 GB 50010-2010 后计算)；"
                     "本计算书依据 GBJ 10-89，不含平台梁计算")}});
        }
        // The summary is added last, so it receives the numeral after every chapter.
        book.sections.push_back(summarySection(chapters.checks, endingOf(source.record), openItems,
                                               std::move(chapters.summary)));
    }
    // Numbering runs after all sections are in place, because the chapters' titles carry no
    // numbers and their count varies.
    for (std::size_t i = 0; i < book.sections.size(); ++i) {
        book.sections[i].title = numbered(i, book.sections[i].title);
    }

    // The beam's texts enter the check code only when its chapter is in the book; beamChapter can
    // be true only when source.beam is set.
    const std::string checkCode =
        inputCheckCode(sheet, beamChapter ? &source.beam->form : nullptr, project, sep);
    book.particulars = {
        {"工程名称", projectText(sheet::ProjectField::ProjectName)},
        {"工程编号", projectText(sheet::ProjectField::ProjectNumber)},
        {"子项", projectText(sheet::ProjectField::SubProject)},
        {"梯板编号", mark},
        {"设计依据", basisName(basis, code)},
        {"计算程序", std::string(kProgramName) + " " + std::string(programVersion())},
        {"计算时间", bookTime(source.when)},
        {"输入校验码", checkCode.empty() ? "无(输入含有不能存入设计文件的文字)" : checkCode},
    };
    const std::string projectName = projectText(sheet::ProjectField::ProjectName);
    // Project name, a full-width space, then the title; or the title alone when the project has no
    // name.
    book.footer = (projectName.empty() ? std::string() : projectName + "　") + book.title;
    book.signOff = {projectText(sheet::ProjectField::Designer),
                    projectText(sheet::ProjectField::Checker),
                    projectText(sheet::ProjectField::Approver)};
    return book;
}

QString proposedBookName(const sheet::SheetTexts& sheet) {
    // Uses the raw slab mark, not its printedText form.
    return QString::fromStdString(sheet.text(Field::SlabMark)) + QStringLiteral(".pdf");
}

}  // namespace quendral::report
