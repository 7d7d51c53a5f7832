#include "ui/project_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/support/utf8_text.h"

namespace quendral::ui {

using sheet::ProjectField;
using sheet::ProjectGroup;

ProjectDialog::ProjectDialog(const sheet::ProjectTexts& texts, QWidget* parent) : QDialog(parent) {
    setObjectName("ProjectDialog");
    setWindowTitle(QStringLiteral("工程信息"));
    auto* layout = new QVBoxLayout(this);
    // The groups as the table places their fields: rows in table order within each.
    for (const auto& [group, title] :
         {std::pair{ProjectGroup::Project, "工程"}, std::pair{ProjectGroup::SignOff, "签署"}}) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* rows = new QFormLayout(box);
        for (const sheet::ProjectFieldInfo& row : sheet::projectFields()) {
            if (row.place.group != group) continue;
            auto* edit = new QLineEdit(toQString(texts.text(row.field)), box);
            edit->setObjectName(toQString(row.name));
            edit->setToolTip(toQString(row.hint).trimmed());
            edit->setMinimumWidth(320);
            rows->addRow(toQString(row.caption), edit);
            edits_[static_cast<std::size_t>(row.field)] = edit;
        }
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

sheet::ProjectTexts ProjectDialog::texts() const {
    sheet::ProjectTexts texts;
    for (const sheet::ProjectFieldInfo& row : sheet::projectFields()) {
        texts.setText(row.field, edit(row.field)->text().toStdString());
    }
    return texts;
}

QLineEdit* ProjectDialog::edit(ProjectField field) const {
    return edits_[static_cast<std::size_t>(field)];
}

}  // namespace quendral::ui
