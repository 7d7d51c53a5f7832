#pragma once

#include <QDialog>
#include <array>

#include "sheet/project_fields.h"

class QLineEdit;

namespace quendral::ui {

// The project dialog (文件 → 工程信息...): the design's project and who signs its calculation
// book, the six texts of the project table in its two groups, 工程 and 签署. It edits a copy of
// the texts it is given; 确定 accepts them, 取消 and Esc leave them as they were. Any text may
// stay empty; no result depends on them.
class ProjectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectDialog(const sheet::ProjectTexts& texts, QWidget* parent = nullptr);

    // The texts as the fields now show them.
    sheet::ProjectTexts texts() const;
    // The field's edit line, named by the field's component name ("Checker").
    QLineEdit* edit(sheet::ProjectField field) const;

private:
    std::array<QLineEdit*, sheet::kProjectFieldCount> edits_{};
};

}  // namespace quendral::ui
