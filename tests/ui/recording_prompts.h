#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/support/prompts.h"

// Answers the program's questions without showing anything and keeps what it was asked, so a
// test never waits in a message box's event loop.
class RecordingPrompts : public quendral::ui::Prompts {
public:
    void warning(const QString& caption, const QString& text) override;
    void error(const QString& text) override;
    std::optional<QString> askSavePath(const QString& proposedName) override;
    std::optional<QString> askOpenDesignPath(const QString& startFolder) override;
    std::optional<QString> askDesignSavePath(const QString& proposedName) override;
    quendral::ui::SaveChanges askSaveChanges(const QString& designName) override;

    QStringList warnings;  // "caption|text"
    QStringList errors;
    QStringList proposedNames;        // as proposed: a folder to start in before the name
    std::optional<QString> savePath;  // the answer of the save dialog; nullopt cancels

    // The design files' dialogs and the unsaved-changes question, answered as set here; by
    // default both dialogs are cancelled and unsaved inputs are left unsaved, so a window
    // closes as it did before it kept design files.
    std::optional<QString> openDesignPath;
    std::optional<QString> designSavePath;
    QStringList proposedDesignNames;
    QStringList openDesignFolders;  // the folder the open dialog was to start in, each time
    quendral::ui::SaveChanges saveChanges = quendral::ui::SaveChanges::Discard;
    QStringList saveChangesAsked;  // the design's name each time
};
