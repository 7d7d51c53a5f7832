#include "cli/writer_modules.h"

#include <dlfcn.h>

#include <stdexcept>
#include <system_error>

#include "cli/writer_module.h"
#include "numeric/error.h"

namespace quendral::cli {

namespace {

// A writer module as the messages name it: what it writes (计算书) and its file name.
struct ModuleKind {
    std::string_view writes;
    std::string_view name;
};
constexpr ModuleKind kReportModule{"计算报告", kReportModuleName};
constexpr ModuleKind kBookModule{"计算书", kBookModuleName};

// "“text”"
std::string quoted(const std::string& text) { return "“" + text + "”"; }

// The program's own file, wherever it was started from; none where the system does not say.
std::optional<std::filesystem::path> runningProgram() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program;
}

// dlerror's text without the file name it starts with, which the message names already.
//   "/x/quendral-calc-book.so: invalid ELF header" -> "invalid ELF header"
std::string loadFailure(const std::filesystem::path& module) {
    const char* text = ::dlerror();
    std::string cause = text ? text : "unknown error";
    const std::string prefix = module.string() + ": ";
    if (cause.starts_with(prefix)) cause.erase(0, prefix.size());
    return cause;
}

// Loads the module of `kind`, checks that it was built from the program's sources and gives
// its entry `writer`. `file` is the file the module is to write, which a refusal names.
void* loadWriter(const ModuleKind& kind, const char* writer, const std::string& file) {
    const std::string what = std::string(kind.writes) + "模块";
    const auto refuse = [&](const std::string& cause) {
        throw UserError("无法生成" + std::string(kind.writes) + quoted(file) + "：" + cause);
    };
    const auto program = runningProgram();
    if (!program) refuse("找不到" + what + "（无法确定本程序所在的文件夹）");
    const auto candidates = moduleCandidates(*program, QUENDRAL_MODULE_FROM_PROGRAMS, kind.name);
    for (const auto& module : candidates) {
        std::error_code error;
        if (!std::filesystem::exists(module, error)) continue;
        // Never closed: see writeReportWithModule.
        void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            refuse("无法载入" + what + quoted(module.string()) + "：" + loadFailure(module));
        }
        const auto stamp = reinterpret_cast<StampFunction>(::dlsym(handle, kStampSymbol));
        void* entry = ::dlsym(handle, writer);
        const char* moduleStamp = stamp ? stamp() : nullptr;
        if (moduleStamp == nullptr || entry == nullptr ||
            std::string_view(moduleStamp) != kBuildStamp) {
            refuse(what + quoted(module.string()) + "与本程序版本不符（模块 " +
                   (moduleStamp ? moduleStamp : "无版本标记") + "，程序 " + kBuildStamp + "）");
        }
        return entry;
    }
    std::string places;
    for (const auto& module : candidates) {
        places += (places.empty() ? "" : "或") + quoted(module.string());
    }
    refuse("找不到" + what + places);
    return nullptr;
}

// Throws what the module's outcome and message say.
void checkOutcome(int outcome, const std::string& message) {
    switch (static_cast<WriterOutcome>(outcome)) {
        case WriterOutcome::Written:
            return;
        case WriterOutcome::Refused:
            throw UserError(message);
        case WriterOutcome::Failed:
            break;
    }
    throw std::runtime_error(message);
}

}  // namespace

std::vector<std::filesystem::path> moduleCandidates(const std::filesystem::path& program,
                                                    const std::filesystem::path& fromPrograms,
                                                    std::string_view name) {
    const auto folder = program.parent_path();
    return {(folder / name).lexically_normal(), (folder / fromPrograms / name).lexically_normal()};
}

void writeReportWithModule(const sheet::SheetTexts& sheet, const std::string& path,
                           const std::optional<ReportTime>& at, char decimalSeparator) {
    const auto write = reinterpret_cast<ReportWriterFunction>(
        loadWriter(kReportModule, kReportWriterSymbol, path));
    std::string message;
    const ReportOrder order{.sheet = &sheet,
                            .path = &path,
                            .at = &at,
                            .decimalSeparator = decimalSeparator,
                            .message = &message};
    checkOutcome(write(&order), message);
}

void writeBookWithModule(const SheetRun& run, const std::string& path,
                         const std::optional<ReportTime>& at, char decimalSeparator,
                         const BeamRun* beam, const sheet::ProjectTexts& project) {
    const auto write =
        reinterpret_cast<BookWriterFunction>(loadWriter(kBookModule, kBookWriterSymbol, path));
    std::string message;
    const BookOrder order{.run = &run,
                          .path = &path,
                          .at = &at,
                          .decimalSeparator = decimalSeparator,
                          .beam = beam,
                          .project = &project,
                          .message = &message};
    checkOutcome(write(&order), message);
}

}  // namespace quendral::cli
