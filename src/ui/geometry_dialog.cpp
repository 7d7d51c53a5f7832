#include "ui/geometry_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "ui/support/button_icons.h"
#include "ui/support/decimal_separator.h"
#include "ui/support/error_boundary.h"
#include "ui/support/utf8_text.h"

namespace quendral::ui {

namespace {

using sheet::GeometryField;
using sheet::GeometryFieldInfo;
using sheet::GeometryFormula;

// One formula row, by the formula it is: its caption, and the operators between its fields,
// which stand at their places in the geometry field table.
struct FormulaRow {
    GeometryFormula formula;
    const char* caption;
    const char* secondOperator;
};

constexpr std::array<FormulaRow, 4> kFormulaRows{{
    {GeometryFormula::TreadWidth, "踏步宽度  =  踏步总宽度 / (踏步数-1)", " / "},
    {GeometryFormula::RiserHeight, "踏步高度  =  踏步总高度 /  踏 步 数", " / "},
    {GeometryFormula::Span, "楼梯跨度  =  踏步总宽度 +  平台梁宽", " + "},
    {GeometryFormula::SlabThickness, "梯板厚度  =  楼梯跨度   /  相关系数", " / "},
}};
constexpr int kFieldsInARow = 3;

// Pixel grid of the dialog: four rows of caption and fields, the buttons beneath.
constexpr int kClientWidth = 314;
constexpr int kClientHeight = 309;
constexpr int kLeft = 16;
constexpr int kRowTop = 10;
constexpr int kRowPitch = 62;
constexpr int kFieldTop = 24;
constexpr int kFieldWidth = 74;
constexpr int kFieldHeight = 22;
constexpr int kOperatorWidth = 29;
constexpr int kButtonTop = 262;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 33;

QLabel* label(const QString& name, const char* text, QWidget& parent) {
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);  // the blanks of a formula stay as written
    return label;
}

QPushButton* button(const char* name, const char* caption, ButtonPicture picture, int left,
                    QDialog& dialog) {
    auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
    button->setObjectName(QString::fromUtf8(name));
    button->setIcon(buttonIcon(picture));
    // Neither button answers an Enter typed in a field.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    return button;
}

}  // namespace

GeometryDialog::GeometryDialog(QWidget* parent, ContentBuild build)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TBHS");
    setWindowTitle(QStringLiteral("梯板尺寸计算"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    decimalSeparator_ = decimalSeparatorOf(QLocale::system());
    if (build == ContentBuild::Immediate) ensureContent();
}

GeometryDialog::~GeometryDialog() = default;

void GeometryDialog::buildContent() {
    WidgetForm<GeometryField>::Controls fields{};
    for (const GeometryFieldInfo& info : sheet::geometryFields()) {
        auto* field = new QLineEdit(toQString(info.startText), this);
        field->setObjectName(toQString(info.name));
        if (!info.isInput()) {
            // Results can be neither typed into nor focused; grey shows they are computed.
            field->setEnabled(false);
            QPalette grey = field->palette();
            grey.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Window));
            grey.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
            field->setPalette(grey);
        }
        fields[static_cast<std::size_t>(info.field)] = field;
    }
    form_ = std::make_unique<WidgetForm<GeometryField>>(
        fields, [this]() -> Prompts& { return prompts(); }, nullptr);

    int labelNumber = 1;
    int operatorNumber = 5;
    for (std::size_t row = 0; row < kFormulaRows.size(); ++row) {
        const FormulaRow& formula = kFormulaRows[row];
        const int top = kRowTop + static_cast<int>(row) * kRowPitch;
        label(QStringLiteral("Label%1").arg(labelNumber++), formula.caption, *this)
            ->setGeometry(kLeft, top, kClientWidth - 2 * kLeft, 18);
        // Each field at its column of the formula, an operator between two columns.
        for (const GeometryFieldInfo& info : sheet::geometryFields()) {
            if (info.place.group != formula.formula) continue;
            const int left = kLeft + info.place.column * (kFieldWidth + kOperatorWidth);
            form_->widget(info.field)
                ->setGeometry(left, top + kFieldTop, kFieldWidth, kFieldHeight);
        }
        for (int column = 1; column < kFieldsInARow; ++column) {
            QLabel* op = label(QStringLiteral("Label%1").arg(operatorNumber++),
                               column == 1 ? " = " : formula.secondOperator, *this);
            op->setAlignment(Qt::AlignCenter);
            op->setGeometry(kLeft + column * (kFieldWidth + kOperatorWidth) - kOperatorWidth,
                            top + kFieldTop, kOperatorWidth, kFieldHeight);
        }
        if (row + 1 < kFormulaRows.size()) {
            auto* rule = new QFrame(this);
            rule->setObjectName(QStringLiteral("Bevel%1").arg(row + 1));
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            rule->setGeometry(8, top + kRowPitch - 8, kClientWidth - 16, 2);
        }
    }

    QPushButton* convert = button("BitBtn1", "换算(&C)", ButtonPicture::Calculate, 56, *this);
    QPushButton* close =
        button("BitBtn2", "返回(&X)", ButtonPicture::Exit, kClientWidth - 56 - kButtonWidth, *this);
    connect(convert, &QPushButton::clicked, this, &GeometryDialog::convert);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Tab runs through the input fields row by row, then the two buttons.
    QWidget* previous = nullptr;
    for (const GeometryField field : sheet::geometryInputsInTabOrder()) {
        if (previous) setTabOrder(previous, form_->widget(field));
        previous = form_->widget(field);
    }
    setTabOrder(previous, convert);
    setTabOrder(convert, close);
}

QString GeometryDialog::fieldText(GeometryField field) const {
    if (form_) return toQString(form_->text(field));
    return toQString(sheet::info(field).startText);
}

QString GeometryDialog::treadWidthText() const { return fieldText(GeometryField::TreadWidth); }
QString GeometryDialog::riserHeightText() const { return fieldText(GeometryField::RiserHeight); }
QString GeometryDialog::slabThicknessText() const {
    return fieldText(GeometryField::SlabThickness);
}
QString GeometryDialog::spanText() const { return fieldText(GeometryField::Span); }

void GeometryDialog::convert() {
    ensureContent();
    // Whatever the conversion wrote before a failing step stays in the fields.
    reportErrors(prompts(), [&] { engine::convertGeometry(*form_, decimalSeparator_); });
}

bool GeometryDialog::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = decimalSeparatorOf(QLocale::system());
    }
    return QDialog::event(event);
}

}  // namespace quendral::ui
