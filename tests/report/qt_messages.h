#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace quendral::report::testing {

// Collects every message Qt logs while it lives (warnings about painting, fonts, layout).
class QtMessages {
public:
    QtMessages() : previous_(qInstallMessageHandler(record)) { collected().clear(); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    QStringList messages() const { return collected(); }

private:
    static QStringList& collected() {
        static QStringList messages;
        return messages;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
        collected().append(message);
    }

    QtMessageHandler previous_;
};

}  // namespace quendral::report::testing
