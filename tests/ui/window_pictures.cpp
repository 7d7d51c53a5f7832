// Draws the geometry dialog, the About window and the landing-beam window (with the design of
// a beam on the GB 50010-2010 basis) into PNG files for the documentation, each under a plain
// caption bar with its title:
//   xvfb-run -a build-windows/tests/ui/window_pictures docs
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <utility>

#include "ui/about_window.h"
#include "ui/geometry_dialog.h"
#include "ui/landing_beam_window.h"

namespace {

QPixmap withCaption(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qWarning("window not exposed");
    QTest::qWait(100);
    const QPixmap client = window.grab();
    constexpr int kBar = 24;
    constexpr int kBorder = 2;
    // Drawn in the window's own pixels, so a picture under QT_SCALE_FACTOR=2 is twice as large.
    const QSize size = client.deviceIndependentSize().toSize();
    QPixmap framed(QSize(size.width() + 2 * kBorder, size.height() + kBar + kBorder) *
                   client.devicePixelRatio());
    framed.setDevicePixelRatio(client.devicePixelRatio());
    framed.fill(QColor(0, 0, 128));
    QPainter paint(&framed);
    paint.drawPixmap(kBorder, kBar, client);
    QFont font = window.font();
    font.setPixelSize(13);
    font.setBold(true);
    paint.setFont(font);
    paint.setPen(Qt::white);
    paint.drawText(QRect(8, 0, size.width() + 2 * kBorder - 16, kBar),
                   Qt::AlignLeft | Qt::AlignVCenter, window.windowTitle());
    window.hide();
    return framed;
}

// The worked beam: 250 x 400, span 3600, the flight's 23.46 kN/m and a uniform landing load
// of 35 kN/m, in C30 with HRB400 bars.
void designBeam(quendral::ui::LandingBeamWindow& window) {
    window.showChecks(true);  // as on a sheet of the codes in force
    window.setMainSheet([] {
        return quendral::ui::LandingBeamWindow::MainSheet{quendral::engine::beam::SheetSide{}, '.'};
    });
    for (const auto& [name, text] :
         {std::pair{"Edit1", "250"}, std::pair{"Edit2", "400"}, std::pair{"Edit5", "3600"},
          std::pair{"Edit6", "23.46"}, std::pair{"Edit3", "35"}}) {
        window.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
    }
    // q typed; a not, which the codes in force start at a quarter of the span.
    window.offerCurrentCodeStarts();
    window.design();
}

bool save(QWidget& window, const QDir& folder, const char* name) {
    const QString file = folder.filePath(QString::fromUtf8(name));
    const bool saved = withCaption(window).save(file);
    if (!saved) qWarning("cannot write %s", qPrintable(file));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    quendral::ui::GeometryDialog geometry;
    geometry.setDecimalSeparator('.');
    geometry.convert();
    quendral::ui::AboutWindow about;
    quendral::ui::LandingBeamWindow landingBeam;
    designBeam(landingBeam);

    const bool saved = save(geometry, folder, "geometry-dialog.png") &&
                       save(about, folder, "about-window.png") &&
                       save(landingBeam, folder, "landing-beam-window.png");
    return saved ? 0 : 1;
}
