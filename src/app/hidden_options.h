#pragma once

#include <QString>
#include <QStringList>

namespace quendral::app {

// The program's arguments: a design file to open at start, and options for the project's own
// tools, which the user is not told of.
//   FILE                the design file to open (the first argument that is no option; after
//                       "--", any argument is a file)
//   --screenshot FILE   calculate the default design, save a picture of the main window
//                       as FILE and quit
//   --current-code      with --screenshot: design to GB 50010-2010 instead, the flight
//                       sketch shown
//   --startup-probe     quit after the main window's first paint, reporting time and memory
struct HiddenOptions {
    QString designFile;      // empty: the start sheet
    QString screenshotFile;  // empty: no screenshot
    bool currentCode = false;
    bool startupProbe = false;
};

// Any other option, and any file after the first, is left alone.
//   {"quendral", "--screenshot", "a.png"} -> screenshotFile "a.png"
//   {"quendral", "TB-1.qdsn"}             -> designFile "TB-1.qdsn"
//   {"quendral", "--", "-TB.qdsn"}        -> designFile "-TB.qdsn"
HiddenOptions readHiddenOptions(const QStringList& arguments);

}  // namespace quendral::app
