#include "recording_prompts.h"

void RecordingPrompts::warning(const QString& caption, const QString& text) {
    warnings << caption + QLatin1Char('|') + text;
}

void RecordingPrompts::error(const QString& text) { errors << text; }

std::optional<QString> RecordingPrompts::askSavePath(const QString& proposedName) {
    proposedNames << proposedName;
    return savePath;
}

std::optional<QString> RecordingPrompts::askOpenDesignPath(const QString& startFolder) {
    openDesignFolders << startFolder;
    return openDesignPath;
}

std::optional<QString> RecordingPrompts::askDesignSavePath(const QString& proposedName) {
    proposedDesignNames << proposedName;
    return designSavePath;
}

quendral::ui::SaveChanges RecordingPrompts::askSaveChanges(const QString& designName) {
    saveChangesAsked << designName;
    return saveChanges;
}
